#!/usr/bin/env bash
# Builds tavrin_bench for the working tree and for an earlier commit (a temporary git worktree with its own
# build folder), runs the two in turn and prints, per benchmark, the median time of each and their ratio.
# Usage: tools/bench-compare.sh BASE_COMMIT [ROUNDS] [-- extra tavrin_bench options, e.g. --benchmark_filter=Play]
# A ratio above 1 is a slowdown of the working tree. A last row times the whole process, exec to a clean quit
# of "tavrin --headless --frames 1" (median of 15 runs a round). Rounds alternate the two binaries so a busy machine
# slows both alike; the medians are over rounds. Extra build folders: build/bench-base-<commit>.
set -euo pipefail
cd "$(dirname "$0")/.."
base="${1:?usage: tools/bench-compare.sh BASE_COMMIT [ROUNDS] [-- bench options]}"
shift
rounds=5
if [ $# -gt 0 ] && [ "$1" != "--" ]; then rounds="$1"; shift; fi
[ "${1:-}" = "--" ] && shift
extra=("$@")

sha="$(git rev-parse --verify "$base^{commit}")"
short="${sha:0:12}"
jobs="${JOBS:-8}"
head_build="build/bench-head"
base_build="$PWD/build/bench-base-$short"
tree="${TMPDIR:-/tmp}/tavrin-bench-$short"
out="$(mktemp -d)"
cleanup() {
  git worktree remove --force "$tree" >/dev/null 2>&1 || true
  rm -rf "$out"
}
trap cleanup EXIT

configure_and_build() {  # source folder, build folder
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCH=ON >/dev/null
  cmake --build "$2" --target tavrin_bench tavrin -- -j"$jobs" >/dev/null
}

echo "bench-compare: building the working tree in $head_build"
configure_and_build . "$head_build"
echo "bench-compare: building $short in $base_build"
git worktree remove --force "$tree" >/dev/null 2>&1 || true
git worktree add --detach "$tree" "$sha" >/dev/null 2>&1
configure_and_build "$tree" "$base_build"

for round in $(seq 1 "$rounds"); do
  echo "bench-compare: round $round of $rounds"
  "$base_build/bench/tavrin_bench" --benchmark_format=json "${extra[@]}" >"$out/base-$round.json" 2>/dev/null
  "$head_build/bench/tavrin_bench" --benchmark_format=json "${extra[@]}" >"$out/head-$round.json" 2>/dev/null
  python3 - "$base_build/tavrin" "$out/base-start-$round" "$head_build/tavrin" "$out/head-start-$round" <<'EOF'
import subprocess, sys, tempfile, time
runs = {sys.argv[1]: [], sys.argv[3]: []}
with tempfile.TemporaryDirectory() as data:
    for _ in range(15):
        for binary, times in runs.items():
            start = time.perf_counter()
            subprocess.run([binary, "--headless", "--frames", "1", "--data-dir", data], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, check=True)
            times.append((time.perf_counter() - start) * 1e9)
for binary, file in ((sys.argv[1], sys.argv[2]), (sys.argv[3], sys.argv[4])):
    with open(file, "w") as f:
        f.write(" ".join(str(t) for t in runs[binary]))
EOF
done

python3 - "$out" "$rounds" "$short" <<'EOF'
import json, statistics, sys
folder, rounds, short = sys.argv[1], int(sys.argv[2]), sys.argv[3]
def medians(side):
    times = {}
    for r in range(1, rounds + 1):
        with open(f"{folder}/{side}-{r}.json") as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type", "iteration") != "iteration":
                    continue
                scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
                times.setdefault(b["name"], []).append(b["real_time"] * scale)
        with open(f"{folder}/{side}-start-{r}") as f:
            times.setdefault("process: --headless --frames 1", []).extend(float(t) for t in f.read().split())
    return {name: statistics.median(v) for name, v in times.items()}
def show(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= size:
            return f"{ns / size:.3f} {unit}"
    return f"{ns:.1f} ns"
base, head = medians("base"), medians("head")
names = [n for n in head if n in base] + [n for n in base if n not in head]
width = max([len(n) for n in names + list(head)] + [9])
print(f"{'benchmark':<{width}}  {short + ' (base)':>16}  {'working tree':>16}  {'ratio':>7}")
for name in names:
    if name not in head:
        print(f"{name:<{width}}  {show(base[name]):>16}  {'(gone)':>16}")
        continue
    print(f"{name:<{width}}  {show(base[name]):>16}  {show(head[name]):>16}  {head[name] / base[name]:>7.3f}")
for name in head:
    if name not in base:
        print(f"{name:<{width}}  {'(new)':>16}  {show(head[name]):>16}")
EOF
