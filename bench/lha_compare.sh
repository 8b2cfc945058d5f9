#!/usr/bin/env bash
# lha_compare.sh [BUILD_DIR]: our "-lh5-" packer and unpacker against this machine's jlha and
# lhasa, in one run, on machine code, text and YM register dumps of 1, 4 and 16 MiB.
#
# For every input it prints the archive size of `kvx pack` over that of `jlha a0o5q` (at most
# 1 is the goal), jlha's packing time over ours (start-up included; at least 1 is the goal) and
# lhasa's unpacking time over ours (`lhasa -pq` against `kvx unpack`, both on our archive,
# whole processes; at least 1.5 is the goal), then kvx's start-up time and the in-process
# unpacking speed of bench_unpack on the same archives. Times are hyperfine medians.
#
# The inputs are built once under BUILD_DIR/lha-bench (default build/release): machine code and
# text are the first bytes of this system's shared libraries and C headers in name order, the
# YM dumps come from bench_unpack --write-input. KVX_LHA_SIZES="1 4" limits the sizes (MiB);
# KVX_LHA_PACK_RUNS sets the packing runs per tool (default 3); KVX=PATH times another kvx.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
kvx=$(realpath "${KVX:-$build/bin/kvx}")
bench=$(realpath "$build/bin/bench_unpack")
sizes=${KVX_LHA_SIZES:-1 4 16}
pack_runs=${KVX_LHA_PACK_RUNS:-3}
for tool in hyperfine lhasa jlha; do
  command -v "$tool" >/dev/null || { echo "lha_compare.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
[ -x "$kvx" ] && [ -x "$bench" ] || { echo "lha_compare.sh: build $build first" >&2; exit 1; }

data=$build/lha-bench
mkdir -p "$data"
data=$(realpath "$data")
scratch=$(mktemp -d /dev/shm/kvx-lha.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# The first BYTES bytes of the files that `find DIR -name PATTERN` lists, in name order.
first_bytes() {
  local bytes=$1 dir=$2 pattern=$3
  find "$dir" -type f -name "$pattern" -print0 | LC_ALL=C sort -z >"$scratch/list"
  (set +o pipefail; xargs -0 cat <"$scratch/list" 2>/dev/null | head -c "$bytes")
}

inputs=()
for mib in $sizes; do
  bytes=$((mib * 1048576))
  for kind in code text busy loop held; do
    file=$data/$kind-${mib}M
    if [ ! -s "$file" ]; then
      case $kind in
        code) first_bytes "$bytes" /usr/lib/x86_64-linux-gnu 'lib*.so.*' >"$file" ;;
        text) first_bytes "$bytes" /usr/include '*.h' >"$file" ;;
        *) "$bench" "--write-input=$kind:$bytes:$file" ;;
      esac
    fi
    inputs+=("$file")
  done
done

# Median time in seconds of the single command given, from hyperfine's CSV export.
median() {
  local runs=$1
  shift
  hyperfine -N --style none --warmup 1 --runs "$runs" --export-csv "$scratch/t.csv" "$@" >/dev/null 2>&1
  awk -F, 'NR == 2 { print $4 }' "$scratch/t.csv"
}

printf '%-9s %10s %10s %10s %7s %8s %8s %6s %8s %8s %6s\n' input bytes kvx jlha size \
  "pack s" "jlha s" speed "unpack s" "lhasa s" speed
archives=()
for file in "${inputs[@]}"; do
  name=${file##*/}
  ours=$scratch/$name.lzh
  theirs=$scratch/$name-jlha.lzh
  # Both archivers see the same bare member name, so the headers are the same size.
  cp "$file" "$scratch/$name"
  (cd "$scratch" && "$kvx" pack "$name" "$ours" >/dev/null && rm -f "$theirs" && jlha a0o5q "$theirs" "$name" >/dev/null)
  pack_ours=$(cd "$scratch" && median "$pack_runs" "$kvx pack $name $ours")
  pack_jlha=$(cd "$scratch" && median "$pack_runs" --prepare "rm -f $theirs" "jlha a0o5q $theirs $name")
  unpack_ours=$(median 10 "$kvx unpack $ours $scratch/out")
  unpack_lhasa=$(median 10 "lhasa -pq $ours")
  lhasa -pq "$ours" | cmp -s - "$file" || { echo "lha_compare.sh: lhasa does not unpack our $name" >&2; exit 1; }
  cmp -s "$scratch/out" "$file" || { echo "lha_compare.sh: kvx unpack does not restore $name" >&2; exit 1; }
  ours_bytes=$(stat -c %s "$ours")
  jlha_bytes=$(stat -c %s "$theirs")
  awk -v n="$name" -v b="$(stat -c %s "$file")" -v o="$ours_bytes" -v j="$jlha_bytes" \
    -v po="$pack_ours" -v pj="$pack_jlha" -v uo="$unpack_ours" -v ul="$unpack_lhasa" 'BEGIN {
      printf "%-9s %10d %10d %10d %7.4f %8.3f %8.3f %6.2f %8.4f %8.4f %6.2f\n",
        n, b, o, j, o / j, po, pj, pj / po, uo, ul, ul / uo }'
  cp "$ours" "$data/$name.lzh"
  archives+=("--archive=$data/$name.lzh")
  rm -f "$scratch/$name" "$scratch/out"
done

startup=$(median 30 "$kvx --help")
awk -v s="$startup" 'BEGIN { printf "\nkvx start-up (kvx --help): %.2f ms\n", s * 1000 }'
echo
"$bench" --benchmark_filter=BM_DecrunchFile "${archives[@]}" 2>/dev/null |
  awk '/^BM_DecrunchFile/ { sub("BM_DecrunchFile/", ""); for (i = 1; i <= NF; ++i) if ($i ~ /^bytes_per_second=/) { split($i, v, "="); print "in-process", $1, v[2] } }'
