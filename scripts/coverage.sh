#!/usr/bin/env bash
# coverage.sh: line coverage of the code that reads outside data, measured over the fuzz corpora.
#
# Builds the coverage preset (the fuzz targets with clang's source coverage, no sanitizers) into
# build/coverage, replays through each target every input of its seeds (the ones that build
# writes), of the corpus its fuzz runs grew (build/fuzz/runs/<target>/corpus, kept there by
# scripts/fuzz.sh) and of its saved reproducers (tests/hostile/regressions/<target>), then prints
# the line coverage of each file in FILES below and of them all together. The table is also left
# in build/coverage/report.txt, and every line with its count in build/coverage/lines.txt (a
# line never reached shows a count of 0 there).
set -euo pipefail
cd "$(dirname "$0")/.."

# The files that parse outside data: gamepacks, archives and their headers, the unpacker, songs
# and their sequencing, pictures, manifests and scores. Globs, so that split files join in.
FILES=(gamepack/*.cpp gamepack/*.h lha/*.cpp lha/*.h music/decruncher.* music/ymsong*
  music/sequencer* picture/*.cpp picture/*.h tools/manifest.* tools/mml.*)

build=build/coverage
# Built without a compiler cache: an object compiled in another checkout would name that
# checkout's files in its coverage map.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset coverage >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target fuzz_all

# The LLVM tools of the clang that built the targets (Debian names them with the version).
major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
tool() {
  local name
  for name in "$1-$major" "$1"; do
    if command -v "$name" >/dev/null; then echo "$name"; return; fi
  done
  echo "coverage.sh: $1 not found (Debian package llvm-$major)" >&2
  exit 2
}
profdata=$(tool llvm-profdata)
cov=$(tool llvm-cov)

shopt -s nullglob
files=()
for file in "${FILES[@]}"; do files+=("$PWD/$file"); done
rm -rf "$build/profiles"
mkdir -p "$build/profiles"
objects=()
printf '%-12s %8s\n' target inputs
for exe in "$build"/bin/fuzz_*; do
  name=${exe##*/fuzz_}
  inputs=()
  for dir in "$build/fuzz/seeds/$name" "build/fuzz/runs/$name/corpus" "tests/hostile/regressions/$name"; do
    [ -d "$dir" ] && inputs+=("$dir")
  done
  count=$(find "${inputs[@]}" -type f | wc -l)
  printf '%-12s %8s\n' "$name" "$count"
  # -runs=0: run each input once and stop; no time or memory limit, a slow input counts too.
  if ! LLVM_PROFILE_FILE="$build/profiles/$name-%p.profraw" \
      "$exe" -runs=0 -timeout=0 -rss_limit_mb=0 "${inputs[@]}" >"$build/profiles/$name.log" 2>&1; then
    echo "coverage.sh: $name stopped on an input (see $build/profiles/$name.log); its lines are not counted" >&2
  fi
  objects+=(-object "$exe")
done

# llvm-cov warns of "functions with mismatched data": every target defines its own
# LLVMFuzzerTestOneInput, under the same name in each binary; the files measured are the same
# objects in all of them.
"$profdata" merge -sparse "$build"/profiles/*.profraw -o "$build/coverage.profdata"
# The first -object is the binary itself, the others follow it.
"$cov" report -instr-profile "$build/coverage.profdata" "${objects[@]:1}" \
  -show-region-summary=false -show-branch-summary=false -show-instantiation-summary=false \
  "${files[@]}" | tee "$build/report.txt"
"$cov" show -instr-profile "$build/coverage.profdata" "${objects[@]:1}" "${files[@]}" \
  >"$build/lines.txt"
