#!/usr/bin/env bash
# fuzz.sh [-j N | --parallel N] [SECONDS [TARGET...]]: builds the fuzz preset and runs every fuzz
# target (or the TARGETs named, e.g. manifest for fuzz/fuzz_manifest.cpp) for SECONDS (default 60)
# each, printing per target its executions, run time and findings.
#
# By default the targets run one after the other; -j N runs N of them at a time (each target is
# one process, so N is about the number of cores to give it). Each target keeps its corpus under
# build/fuzz/runs/<name>/corpus (grown run after run and started from the seeds the build writes)
# and its findings (crash-, leak-, timeout-, oom- files, the input that did it) under
# build/fuzz/runs/<name>/findings. libFuzzer stops a target at its first finding; its log is
# build/fuzz/runs/<name>/last.log. Exit status 1 when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=1
case ${1:-} in
  -j|--parallel) jobs=${2:?"$1 needs a number of targets to run at a time"}; shift 2 ;;
  -j*) jobs=${1#-j}; shift ;;
esac
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: the number of parallel targets must be a positive whole number, not '$jobs'" >&2
  exit 2
fi
seconds=${1:-60}
shift || true
build=build/fuzz

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset fuzz >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target fuzz_all

# A smaller quarantine than AddressSanitizer's 256 MB, so that freed memory it holds back does not
# count toward the 512 MB each input may take (a picture may take 256 MB itself).
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:quarantine_size_mb=32}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

count_findings() {
  find "$1" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l
}

# Runs one target and writes its line of the table to build/fuzz/runs/<name>/result; the line
# starts with "!" when the run found something.
run_target() {
  local exe=$1 name=${1##*/fuzz_}
  local run=$build/runs/$name
  mkdir -p "$run/corpus" "$run/findings"
  local before
  before=$(count_findings "$run/findings")
  # Inputs may grow to 16 KiB (or the largest seed), so that songs and pictures are not held to
  # the size of the small seeds; manifests and scores to 128 KiB, where deeply nested keys and
  # long lines live; the player's settings and records files to 1 MiB, past the settings' cap
  # and deep enough to nest a value tens of thousands of times.
  local largest floor=16384
  largest=$(find "$build/fuzz/seeds/$name" -type f -printf '%s\n' | sort -n | tail -1)
  case $name in manifest|score) floor=131072 ;; settings|records) floor=1048576 ;; esac
  local max_len=$(( ${largest:-0} > floor ? largest : floor ))
  # -timeout: an input taking more than 2 s is a finding; -rss_limit_mb: so is one needing more
  # than 512 MB. The targets that unpack songs get 5 s instead, because one legal input, a song
  # unpacking to the unpacker's 16 MiB cap, takes 1.3 to 2.5 s under the sanitizers (a tenth of
  # that in a release build; kvx info and extract unpack every level's song, so a pack of such
  # songs can still pass 5 s there); the unpacker's own target also has a memory budget of its
  # own, no single allocation above 64 MB (its output is at most 16 MiB).
  local timeout=2
  local extra=()
  case $name in
    decrunch) timeout=5 extra=(-malloc_limit_mb=64) ;;
    song|song_file|tool_pack) timeout=5 ;;
  esac
  local start elapsed
  start=$(date +%s)
  "$exe" -max_total_time="$seconds" -max_len="$max_len" -timeout="$timeout" -rss_limit_mb=512 "${extra[@]}" \
    -print_final_stats=1 -artifact_prefix="$run/findings/" "$run/corpus" "$build/fuzz/seeds/$name" \
    >"$run/last.log" 2>&1 || true
  elapsed=$(( $(date +%s) - start ))
  local execs rate after
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/last.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run/last.log" | tail -1)
  after=$(count_findings "$run/findings")
  local new=$(( after - before ))
  if [ "$new" -gt 0 ]; then
    local what
    what=$(grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|SUMMARY' "$run/last.log" || true)
    printf '!%-12s %12s %10s %9s  %s (%s), see %s\n' "$name" "${execs:-?}" "${rate:-?}" "$elapsed" "$new" "$what" "$run/last.log"
  else
    printf ' %-12s %12s %10s %9s  0\n' "$name" "${execs:-?}" "${rate:-?}" "$elapsed"
  fi >"$run/result"
}

targets=("$build"/bin/fuzz_*)
if [ $# -gt 0 ]; then
  targets=()
  for name in "$@"; do
    if [ ! -x "$build/bin/fuzz_$name" ]; then
      echo "fuzz.sh: no fuzz target '$name' (fuzz/fuzz_$name.cpp)" >&2
      exit 2
    fi
    targets+=("$build/bin/fuzz_$name")
  done
fi
found=0
print_result() {
  local line
  line=$(cat "$build/runs/${1##*/fuzz_}/result")
  [ "${line:0:1}" = "!" ] && found=1
  printf '%s\n' "${line:1}"
}
printf '%-12s %12s %10s %9s  %s\n' target executions "exec/s" seconds findings
if [ "$jobs" -eq 1 ]; then
  for exe in "${targets[@]}"; do run_target "$exe"; print_result "$exe"; done
else
  # At most $jobs targets at a time: the next one starts as soon as any finishes; the table is
  # printed when all have.
  for exe in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    run_target "$exe" &
  done
  wait
  for exe in "${targets[@]}"; do print_result "$exe"; done
fi
exit $found
