#!/usr/bin/env python3
"""Compiles every header of the tree, and every header the build writes, alone (-fsyntax-only), with the
flags the build gives the sources beside it, so that no header works only because of what happened to be
included before it.

    check_headers.py SOURCE_DIR BUILD_DIR [JOBS]
"""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

SKIPPED_BUILD_PARTS = ("_autogen", "CMakeFiles", ".rcc", "_CPack_Packages", "_deps")


def headers(source, build):
    found = []
    for top in ("src", "app", "cli", "fixture", "bench", "tests", "fuzz"):
        for root, _, files in os.walk(os.path.join(source, top)):
            found += [os.path.join(root, f) for f in files if f.endswith(".h")]
    for root, dirs, files in os.walk(build):
        dirs[:] = [d for d in dirs if not any(part in d for part in SKIPPED_BUILD_PARTS)]
        found += [os.path.join(root, f) for f in files if f.endswith(".h")]
    return sorted(found)


def flags_of(entry):
    args = shlex.split(entry["command"])
    kept = [args[0]]
    skip = False
    for a in args[1:]:
        if skip:
            skip = False
        elif a in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif a in ("-MD", "-MMD") or a == entry["file"]:
            pass
        else:
            kept.append(a)
    return kept


def command_for(header, commands, source, build):
    """The flags of a source in the header's folder, or in the nearest folder above it that has one; a
    header the build wrote takes those of a source whose include path holds its folder."""
    folder = os.path.dirname(header)
    if folder.startswith(build + os.sep) or folder == build:
        for entry in commands:
            if "-I" + folder in entry["command"].split():
                return flags_of(entry)
        return None
    while folder.startswith(source):
        same = [e for e in commands if os.path.dirname(e["file"]) == folder]
        if same:
            base = os.path.splitext(os.path.basename(header))[0]
            same.sort(key=lambda e: os.path.splitext(os.path.basename(e["file"]))[0] != base)
            return flags_of(same[0])
        folder = os.path.dirname(folder)
    return None


def check(header, flags, build):
    # A file of one include line, so that the header is not the main file (#pragma once would warn there).
    run = subprocess.run(flags + ["-fsyntax-only", "-x", "c++", "-"], cwd=build, capture_output=True,
                         text=True, input=f'#include "{header}"\n')
    return header, run.returncode, run.stderr


def main():
    source, build = (os.path.realpath(p) for p in sys.argv[1:3])
    jobs = int(sys.argv[3]) if len(sys.argv) > 3 else 2
    with open(os.path.join(build, "compile_commands.json")) as f:
        commands = json.load(f)
    work, failures = [], []
    for header in headers(source, build):
        flags = command_for(header, commands, source, build)
        if flags is None:
            # A folder the build does not compile (fuzz/ without JCYL_FUZZ) has no flags to check it with.
            print(f"skipped (no source of the build beside it): {os.path.relpath(header, source)}")
            continue
        work.append((header, flags))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for header, code, errors in pool.map(lambda w: check(w[0], w[1], build), work):
            if code != 0:
                failures.append(header)
                print(f"FAILED: {header}\n{errors}")
    print(f"{len(work) - len(failures)} of {len(work)} headers compile alone")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
