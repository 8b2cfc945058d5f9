#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the fuzz preset and runs every fuzz target for SECONDS (default 60)
# each, one after the other, printing per target its executions, run time and findings.
#
# Each target keeps its corpus under build/fuzz/runs/<name>/corpus (grown run after run and
# started from the seeds the build writes) and its findings (crash-, leak-, timeout-, oom-
# files, the input that did it) under build/fuzz/runs/<name>/findings. libFuzzer stops a target
# at its first finding; its log is build/fuzz/runs/<name>/last.log. Exit status 1 when anything
# was found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/fuzz

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset fuzz >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target fuzz_all

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

found=0
printf '%-10s %12s %10s %9s  %s\n' target executions "exec/s" seconds findings
for exe in "$build"/bin/fuzz_*; do
  name=${exe##*/fuzz_}
  run=$build/runs/$name
  mkdir -p "$run/corpus" "$run/findings"
  before=$(find "$run/findings" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  # Inputs may grow to 16 KiB (or the largest seed), so that songs and pictures are not held to
  # the size of the small seeds.
  largest=$(find "$build/fuzz/seeds/$name" -type f -printf '%s\n' | sort -n | tail -1)
  max_len=$(( ${largest:-0} > 16384 ? largest : 16384 ))
  start=$(date +%s)
  # -timeout: one input may take at most 10 s (a hang); -rss_limit_mb: bounded memory.
  "$exe" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$run/findings/" "$run/corpus" "$build/fuzz/seeds/$name" \
    >"$run/last.log" 2>&1 || true
  elapsed=$(( $(date +%s) - start ))
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/last.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$run/last.log" | tail -1)
  after=$(find "$run/findings" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  new=$(( after - before ))
  if [ "$new" -gt 0 ]; then
    found=1
    what=$(grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|SUMMARY' "$run/last.log" || true)
    printf '%-10s %12s %10s %9s  %s (%s), see %s\n' "$name" "${execs:-?}" "${rate:-?}" "$elapsed" "$new" "$what" "$run/last.log"
  else
    printf '%-10s %12s %10s %9s  0\n' "$name" "${execs:-?}" "${rate:-?}" "$elapsed"
  fi
done
exit $found
