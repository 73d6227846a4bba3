#!/usr/bin/env python3
"""The browser tests: the page's own (server, assembly, page and service worker on the stand-in module),
and with --site the game's, played in headless Chromium on the real web build's site.

    python3 tests/web/run.py [--site build-web/site] [-k PATTERN] [-v]
"""

import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PAGE_TESTS = ["test_serve", "test_assemble", "test_page"]
GAME_TESTS = ["test_game", "test_http"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", help="the web build's site folder: also run the game's browser tests on it")
    parser.add_argument("-k", dest="patterns", action="append", help="only tests whose name holds this")
    parser.add_argument("-v", dest="verbosity", action="store_const", const=2, default=1)
    args = parser.parse_args()
    if not harness.find_chromium():
        sys.exit("run.py: no Chromium (tools/install-deps.sh installs Debian's chromium; or set JCYL_CHROMIUM)")
    names = PAGE_TESTS
    if args.site:
        if not os.path.isfile(os.path.join(args.site, "jcyl.wasm")):
            sys.exit(f"run.py: {args.site} holds no jcyl.wasm")
        os.environ["JCYL_WEB_SITE"] = os.path.abspath(args.site)
        names = names + GAME_TESTS
    loader = unittest.TestLoader()
    if args.patterns:
        loader.testNamePatterns = [f"*{p}*" for p in args.patterns]
    suite = loader.loadTestsFromNames(names)
    result = unittest.TextTestRunner(verbosity=args.verbosity).run(suite)
    failed = len(result.failures) + len(result.errors)
    print(f"web: {result.testsRun - failed - len(result.skipped)} passed, {failed} failed, "
          f"{len(result.skipped)} skipped")
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
