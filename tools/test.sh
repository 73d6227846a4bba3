#!/usr/bin/env bash
# The full test command. First the quick gates (formatting, the generated content, the layers of the
# includes), then everything built with warnings as errors (-Wshadow among them) and all tests, then the
# unit tests again under AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer.
# JCYL_JOBS sets the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=${JCYL_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

# Runs one step; on failure says which one and stops the run. Each step's time goes to stderr.
step() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name" >&2
  if ! "$@"; then
    echo "tools/test.sh: FAILED: $name" >&2
    exit 1
  fi
  echo "== $name: ok ($((SECONDS - start)) s)" >&2
}

quiet() { "$@" >/dev/null; }

# Every C++ file of the tree, build folders and hidden folders left out.
cxx_files() {
  find . \( -path './build*' -o -path './.*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
}

check_format() {
  local tool=clang-format out
  command -v clang-format-14 >/dev/null && tool=clang-format-14
  if ! out=$(cxx_files | xargs -0 "$tool" --dry-run -Werror 2>&1); then
    echo "$out" | head -n 60 >&2
    echo "Not formatted by the repo's .clang-format (fix with: $tool -i FILE...):" >&2
    echo "$out" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/  \1/p' | sort -u >&2
    return 1
  fi
}

check_content() {
  python3 tools/content/generate.py --check || {
    echo "The resource files differ from tools/content; run python3 tools/content/generate.py" >&2
    return 1
  }
}

step "clang-format" check_format
step "content generator check" check_content
step "layers of the includes (tools/check-layers.py)" python3 tools/check-layers.py

# The store's test hook (JCYL_TEST_HOOKS) is for this tree only: it lets the write-walk test kill jcyl-cli at
# each disk write of a player action.
step "configure" quiet cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJCYL_WERROR=ON \
  -DJCYL_SANITIZE=OFF -DJCYL_BUILD_APP=ON -DJCYL_BUILD_TESTS=ON -DJCYL_BUILD_BENCH=ON -DJCYL_TEST_HOOKS=ON
step "build (warnings as errors, -Wshadow among them)" cmake --build build-ci -j "$jobs"
step "qmllint" tools/check-qml.sh build-ci
step "tests" ctest --test-dir build-ci -j "$jobs" --output-on-failure

step "configure the sanitizer build" quiet cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DJCYL_WERROR=ON -DJCYL_SANITIZE=ON -DJCYL_BUILD_APP=OFF -DJCYL_BUILD_TESTS=ON -DJCYL_BUILD_BENCH=OFF
step "sanitizer build" cmake --build build-asan -j "$jobs" --target jcyl_tests jcyl-cli
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
step "unit tests under ASan (leaks included) and UBSan" \
  ctest --test-dir build-asan -j "$jobs" -L unit --output-on-failure

# The browser tests (tests/web, headless Chromium): the game's web build played by touch when the WebAssembly
# Qt is in its cache (tools/web.sh fills it), else the page, its service worker and server on a stand-in module.
if [ -x tools/web.sh ] && [ -x tools/web/qt-wasm-prefix.sh ] && tools/web/qt-wasm-prefix.sh >/dev/null 2>&1; then
  step "web build (tools/web.sh --build-only)" tools/web.sh --build-only
  step "browser tests of the web build" python3 tests/web/run.py --site build-web/site
else
  echo "== web: the WebAssembly Qt is not in its cache (tools/web.sh builds it): the page's browser tests run on a stand-in module" >&2
  step "browser tests of the page on a stand-in module" python3 tests/web/run.py
fi
