#!/usr/bin/env bash
# Kills the runner with SIGKILL in the middle of its saves, ROUNDS times (default 10,000), and
# checks after each kill that the store holds a whole record Continue accepts. Uses the Release
# build (builds it first).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-10000}"
cmake --preset release >/dev/null
cmake --build --preset release -j 8 --target sr_tests sevenrooms-play
SR_KILL_ROUNDS="$rounds" build/release/tests/sr_tests --gtest_filter='KillNine.*'
