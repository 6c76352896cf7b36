#!/usr/bin/env bash
# Makes a folder once for a set of inputs and reuses it while they are unchanged. The digest of
# the inputs (every file's path and bytes) and of the KEY texts (the versions of the tools that
# make it) names an entry of the cache; when that entry exists it is copied to OUT_DIR, else
# COMMAND makes OUT_DIR and a copy of it becomes the entry. An entry is named by what it was
# made from, so a changed input makes a new entry and an old one is never served for it.
#
# Usage: made-once.sh [--key TEXT]... NAME OUT_DIR INPUT... -- COMMAND...
#   INPUT: files or folders; COMMAND makes OUT_DIR.
# The cache lies outside every build folder, so a fresh build folder or a fresh clone reuses
# it: $SR_CACHE_DIR, else ${XDG_CACHE_HOME:-~/.cache}/sevenrooms. SR_CACHE_DIR=off makes every
# time. Each NAME keeps its most recently used entries (SR_CACHE_KEEP, default 3).
set -euo pipefail
usage="usage: made-once.sh [--key TEXT]... NAME OUT_DIR INPUT... -- COMMAND..."
keys=()
while [ "${1:-}" = "--key" ]; do
  keys+=("${2:?$usage}")
  shift 2
done
name="${1:?$usage}"
out="$(realpath -m "${2:?$usage}")"
shift 2
inputs=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  inputs+=("$1")
  shift
done
[ "${1:-}" = "--" ] && [ $# -gt 1 ] && [ ${#inputs[@]} -gt 0 ] || { echo "$usage" >&2; exit 2; }
shift
for input in "${inputs[@]}"; do
  [ -e "$input" ] || { echo "made-once: no input $input" >&2; exit 2; }
done

cache="${SR_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/sevenrooms}"
if [ "$cache" = off ]; then
  exec "$@"
fi

# Each input by its contents and its files' paths within it, never by where it lies, so that
# two clones of one tree share their entries.
digest=$(
  {
    printf 'key %s\n' "${keys[@]}"
    for input in "${inputs[@]}"; do
      echo "input"
      if [ -d "$input" ]; then
        (cd "$input" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum)
      else
        sha256sum <"$input"
      fi
    done
  } | sha256sum | cut -c1-32
)
entry="$cache/$name/$digest"

if [ -d "$entry" ]; then
  echo "made-once: $name reused from $entry"
  rm -rf "$out"
  mkdir -p "$(dirname "$out")"
  cp -a "$entry" "$out"
  touch "$entry"
  exit 0
fi

rm -rf "$out"  # made afresh, so nothing left from before joins the entry
"$@"
[ -d "$out" ] || { echo "made-once: the command made no $out" >&2; exit 1; }
# Laid out beside the entry and renamed into place, so a reader never finds half an entry and
# two makers at once leave one whole entry.
mkdir -p "$cache/$name"
partial=$(mktemp -d "$cache/$name/.partial.XXXXXX")
cp -a "$out/." "$partial/"
mv -T "$partial" "$entry" 2>/dev/null || rm -rf "$partial"
# The older entries beyond the newest few go.
ls -1t "$cache/$name" | tail -n +"$((${SR_CACHE_KEEP:-3} + 1))" |
  while read -r old; do rm -rf "${cache:?}/$name/$old"; done
