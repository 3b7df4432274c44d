#!/usr/bin/env bash
# Runs every fuzz target of fuzz/targets.txt (or the ones named) in parallel for SECONDS each (30 by
# default) from its seeds, and fails when any of them finds a crash, a leak, a timeout or a broken
# property. New inputs collect in build/fuzz/work/NAME; a failing input is kept in build/fuzz/artifacts and
# belongs, once fixed, in fuzz/corpus/NAME as a regression input.
#   tools/fuzz.sh [SECONDS] [NAME...]        e.g. tools/fuzz.sh 600 save
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
out=build/fuzz
mapfile -t lines < <(grep -E '^[a-z]' fuzz/targets.txt)

# Copies the target's regression inputs and shipped seeds into one folder, as libFuzzer wants folders.
gather_seeds() {
  local name=$1 dir=$out/seeds/$1
  shift 2
  rm -rf "$dir" && mkdir -p "$dir"
  for src in "fuzz/corpus/$name" "$@"; do
    [ "$src" = - ] && continue
    [ -e "$src" ] || continue
    find "$src" -type f -print0 | while IFS= read -r -d '' f; do cp "$f" "$dir/$(echo "$f" | tr / _)"; done
  done
}

run_one() {
  local name=$1 dict=$2
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$out/artifacts/$name/")
  [ "$dict" != - ] && args+=(-dict="fuzz/dict/$dict")
  mkdir -p "$out/work/$name" "$out/artifacts/$name"
  "$out/fuzz/fuzz_$name" "${args[@]}" "$out/work/$name" "$out/seeds/$name" >"$out/$name.log" 2>&1
}

names=()
for line in "${lines[@]}"; do
  read -r name dict seeds <<<"$line"
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then continue; fi
  # shellcheck disable=SC2086
  gather_seeds "$name" "$dict" $seeds
  run_one "$name" "$dict" &
  pids+=($!)
  names+=("$name")
done

status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$name.log")
  printf 'fuzz %-16s %-6s %10s execs  %8s execs/s\n' "$name" "$result" "${execs:-?}" "$(( ${execs:-0} / seconds ))"
  if [ $result = FAILED ]; then tail -n 30 "$out/$name.log"; fi
done
exit $status
