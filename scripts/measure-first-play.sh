#!/usr/bin/env bash
# Measures the first command from a fresh clone: clones this repository's HEAD into a temporary
# folder, runs scripts/play.sh there and prints the seconds until its server answers, then
# stops it. With --cold the clone gets an empty cache of its own (scripts/made-once.sh), as on
# a machine that never built the game; by default it uses this user's cache.
# Usage: bash scripts/measure-first-play.sh [--cold] [PORT] (default port 18080)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--cold" ]; then
  SR_CACHE_DIR="$(mktemp -d)"
  export SR_CACHE_DIR
  shift
fi
port="${1:-18080}"
clone="$(mktemp -d)/sevenrooms"
git clone -q . "$clone"
start=$(date +%s%N)
setsid bash "$clone/scripts/play.sh" --port "$port" >"$clone.log" 2>&1 </dev/null &
pid=$!
trap 'kill -- -"$pid" 2>/dev/null || true' EXIT
until curl -sf -o /dev/null "http://localhost:$port/"; do
  kill -0 "$pid" 2>/dev/null || { echo "play.sh ended before serving; see $clone.log" >&2; exit 1; }
  sleep 0.5
done
end=$(date +%s%N)
echo "served after $(((end - start) / 1000000)) ms (load average $(cut -d' ' -f1-3 /proc/loadavg)); log $clone.log"
