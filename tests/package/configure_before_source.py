#!/usr/bin/env python3
"""Configures a build of the tree in a folder whose path sorts before the sources' (a build in /srv/b of a
tree under /usr/src, or an in-tree _build): the order of paths decides the order of the build's generated
files, and nothing may depend on it.

    configure_before_source.py SOURCE_DIR [CMAKE]
"""
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    source = os.path.realpath(sys.argv[1])
    cmake = sys.argv[2] if len(sys.argv) > 2 else "cmake"
    # A folder in the system's temporary folder when its path sorts before the sources' folders, else one in
    # the tree whose name sorts before theirs (an in-tree _build).
    build = tempfile.mkdtemp(prefix="_build-")
    if build >= os.path.join(source, "app"):
        shutil.rmtree(build)
        build = tempfile.mkdtemp(prefix="_build-", dir=source)
    try:
        run = subprocess.run([cmake, "-S", source, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                              "-DJCYL_BUILD_TESTS=OFF", "-DJCYL_BUILD_BENCH=OFF"],
                             capture_output=True, text=True)
        print(run.stdout[-2000:], run.stderr[-4000:])
        if run.returncode != 0:
            print(f"FAILED: configuring in {build}")
            return 1
        print(f"configured in {build}")
        return 0
    finally:
        shutil.rmtree(build, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
