#!/usr/bin/env bash
# The softlock check: random play over many seeds saves its record at random moments, and
# every distinct record goes to the solver; a record with no way to the final screen is
# printed with its seed, step and last actions. RECORDS (default 10,000) records in all, split
# over three processes of the Release build (built first).
set -euo pipefail
cd "$(dirname "$0")/.."
records="${1:-10000}"
cmake --preset release >/dev/null
cmake --build --preset release -j 8 --target sevenrooms-soak
out="$(mktemp -d)"
pids=()
for i in 0 1 2; do
  build/release/sevenrooms-soak --records $(((records + 2) / 3)) --seed $((i * 1000000 + 1)) \
    >"$out/$i.txt" 2>/dev/null &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
cat "$out"/*.txt
rm -rf "$out"
exit "$status"
