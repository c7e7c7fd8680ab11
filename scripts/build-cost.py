#!/usr/bin/env python3
"""Compile cost of the record areas, read from the builds' .ninja_log files.

    scripts/build-cost.py [build dir ...]      (default: build build-asan build-fuzz)

For each build directory, takes the last entry per output of .ninja_log (the
time ninja measured for the command that made it), keeps the outputs that
still belong to the build, and sums the seconds of the object files of the
record areas (model/, with the precompiled header they share) and of their
test programs (tests/model/). Divides by the number of records declared in
model/. On a machine that runs nothing else, with one compile per core, a
command's time is the CPU time it took.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def count_records():
    pattern = re.compile(r"^\s*KV_RECORD(?:_BEGIN)?\(\s*(\w+)", re.M)
    names = set()
    for folder, _, files in os.walk(os.path.join(ROOT, "model")):
        for name in files:
            if name.endswith(".h"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    names.update(pattern.findall(f.read()))
    return len(names)


def current_outputs(build):
    try:
        out = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True, text=True,
                             check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    return {line.rsplit(":", 1)[0] for line in out.splitlines() if ":" in line}


def last_entries(build):
    entries = {}
    with open(os.path.join(build, ".ninja_log"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 4:
                entries[parts[3]] = (int(parts[1]) - int(parts[0])) / 1000.0
    return entries


def is_object(path):
    return path.endswith(".o") or path.endswith(".gch")


def main(argv):
    builds = argv[1:] or ["build", "build-asan", "build-fuzz"]
    records = count_records()
    print(f"records declared in model/: {records}")
    total_lib = total_test = 0.0
    for build in builds:
        build = os.path.join(ROOT, build) if not os.path.isabs(build) else build
        if not os.path.exists(os.path.join(build, ".ninja_log")):
            print(f"{build}: no .ninja_log")
            continue
        outputs = current_outputs(build)
        lib = test = everything = 0.0
        for path, seconds in last_entries(build).items():
            if outputs is not None and path not in outputs:
                continue
            everything += seconds
            if not is_object(path):
                continue
            if path.startswith("model/") or "kv_record_pch" in path:
                lib += seconds
            elif path.startswith("tests/model/"):
                test += seconds
        total_lib += lib
        total_test += test
        print(f"{os.path.basename(build):12s} model/ {lib:8.1f} s   tests/model/ {test:8.1f} s   "
              f"all commands {everything:8.1f} s")
    if records:
        print(f"per record: model/ {total_lib / records:.2f} s, tests/model/ {total_test / records:.2f} s "
              f"(summed over {len(builds)} builds)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
