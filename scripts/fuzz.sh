#!/usr/bin/env bash
# Fuzzes the progress store's codec and the record loader with libFuzzer (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer) for SECONDS (default 60), starting from the
# seed corpus: the real saves in tests/records and the damaged ones in tests/fuzz/corpus. New
# inputs that grow the coverage are kept in build/fuzz/corpus; a crashing input is written to
# build/fuzz/ and fails the script. For a long campaign: scripts/fuzz.sh 36000.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 8 --target sr_record_fuzz
mkdir -p build/fuzz/corpus
build/fuzz/sr_record_fuzz -max_total_time="$seconds" -timeout=10 -max_len=16384 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build/fuzz/ \
  build/fuzz/corpus tests/records tests/fuzz/corpus
