#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time; a crash fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="$(bash "$root/scripts/jobs.sh")"
seconds="${FUZZ_SECONDS:-60}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_FUZZ=ON \
  -DKV_BENCH=OFF -DBUILD_TESTING=OFF -DKV_APP=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
shopt -s nullglob
for target in build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus_seed="fuzz/corpus/${name#fuzz_}"
  work="$(mktemp -d)"
  [ -d "$corpus_seed" ] && cp -r "$corpus_seed"/. "$work"/
  # The body decoder gets large inputs and a tight memory limit, so that a body
  # that costs more than its length warrants shows up as a finding (the target
  # also checks what each body held).
  options=(-rss_limit_mb=2048)
  case "$name" in
    fuzz_xml_body) options=(-max_len=1048576 -rss_limit_mb=1024 -malloc_limit_mb=128) ;;
  esac
  echo "fuzzing $name for ${seconds}s"
  # The targets' own standard output (traces of the code under test) is not kept.
  "$target" -max_total_time="$seconds" "${options[@]}" -print_final_stats=1 "$work" >/dev/null
  rm -rf "$work"
done
