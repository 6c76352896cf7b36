#!/usr/bin/env bash
# scripts/made-once.sh against a scratch tree and cache: what it makes is reused while the
# inputs and keys are unchanged, wherever the tree lies, and made again as soon as one byte, one
# file or one key differs; a failed command leaves no entry behind.
set -euo pipefail
repo="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SR_CACHE_DIR="$tmp/cache"
runs="$tmp/runs"

# Makes OUT (a folder holding one file with the input's text) with made-once, counting runs.
make() {  # TREE [--key TEXT] -> prints the made file's text
  local tree="$1"
  shift
  bash "$repo/scripts/made-once.sh" "$@" sample "$tree/out" "$tree/in" -- \
    bash -c 'echo run >>"$1"; mkdir -p "$2"; cat "$3"/* >"$2/made.txt"' _ "$runs" "$tree/out" "$tree/in" \
    >/dev/null
  cat "$tree/out/made.txt"
}
runs_so_far() { wc -l <"$runs" 2>/dev/null || echo 0; }
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$tmp/a/in"
echo one >"$tmp/a/in/x"
# case | change before the call | runs expected after | text expected
check() {
  local what="$1" expect_runs="$2" expect_text="$3"
  shift 3
  local text
  text=$(make "$@")
  [ "$(runs_so_far)" -eq "$expect_runs" ] || fail "$what: $(runs_so_far) runs, expected $expect_runs"
  [ "$text" = "$expect_text" ] || fail "$what: made '$text', expected '$expect_text'"
}
check "first call makes it" 1 one "$tmp/a"
check "same inputs reuse it" 1 one "$tmp/a"
cp -r "$tmp/a" "$tmp/b" && rm -rf "$tmp/b/out"
check "a copy of the tree elsewhere reuses it" 1 one "$tmp/b"
echo two >"$tmp/a/in/x"
check "a changed byte makes it again" 2 two "$tmp/a"
echo more >"$tmp/a/in/y"
check "an added file makes it again" 3 "$(printf 'two\nmore')" "$tmp/a"
check "a new key makes it again" 4 "$(printf 'two\nmore')" "$tmp/a" --key "tool 2"
rm "$tmp/a/in/y"
check "back to earlier inputs reuses their entry" 4 two "$tmp/a"
echo one >"$tmp/a/in/x"
check "older entries beyond the newest three are gone" 5 one "$tmp/a"

# A command that fails stores nothing: the next call runs it again.
mkdir -p "$tmp/c/in" && echo three >"$tmp/c/in/x"
if bash "$repo/scripts/made-once.sh" sample "$tmp/c/out" "$tmp/c/in" -- false >/dev/null 2>&1; then
  fail "a failing command was reported as made"
fi
check "after a failure it is made" 6 three "$tmp/c"
if bash "$repo/scripts/made-once.sh" sample "$tmp/c/out" "$tmp/c/missing" -- true 2>/dev/null; then
  fail "a missing input was accepted"
fi
[ "$(ls "$SR_CACHE_DIR/sample" | wc -l)" -le 3 ] || fail "more than three entries kept"
echo "made-once reuses and remakes as its inputs say."
