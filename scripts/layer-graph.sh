#!/usr/bin/env bash
# Prints the layer graph that the build declares in its sr_layer lines (CMakeLists.txt,
# cmake/*.cmake), in the order they are declared. By default one library a line,
# "NAME FOLDER REACHED...": the libraries it may use directly or through others (names without
# "sr_"), which scripts/check-layers.sh reads. With --table, the Markdown table of
# docs/architecture.md: each library, its folder, what it uses directly and all it reaches.
# Usage: layer-graph.sh [--table] [ROOT] (the tree to read; default: this repository).
set -uo pipefail
mode=lines
if [ "${1:-}" = "--table" ]; then
  mode=table
  shift
fi
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

declared=$(grep -hE '^ *sr_layer\(' CMakeLists.txt cmake/*.cmake | sed -E 's/^ *sr_layer\(//; s/\).*//')
if [ -z "$declared" ]; then
  echo "No sr_layer lines found in $root" >&2
  exit 2
fi

awk -v mode="$mode" '
  # sr_layer(NAME FOLDER [OBJECT] [USES lib...] [EXCLUDE regex])
  {
    n++; name[n] = $1; folder[n] = $2; direct[n] = ""; inner[$1] = ""
    uses = 0
    for (j = 3; j <= NF; j++) {
      if ($j == "USES") { uses = 1; continue }
      if ($j ~ /^[A-Z]+$/) { uses = 0; continue }
      if (!uses) continue
      direct[n] = direct[n] (direct[n] == "" ? "" : ", ") "`" $j "`"
      if ($j ~ /^sr_/) inner[$1] = inner[$1] " " substr($j, 4)
    }
  }
  # Every library reached from `from` (not itself), in the order first met.
  function reached(from,    seen, queue, head, tail, cur, m, next_, i, out) {
    head = 1; tail = 1; queue[1] = from; seen[from] = 1; out = ""
    while (head <= tail) {
      cur = queue[head++]
      m = split(inner[cur], next_, " ")
      for (i = 1; i <= m; i++) {
        if (next_[i] in seen) continue
        seen[next_[i]] = 1; queue[++tail] = next_[i]; out = out " " next_[i]
      }
    }
    return substr(out, 2)
  }
  END {
    if (mode == "table") {
      print "| library | folder | uses | reaches |"
      print "|---|---|---|---|"
    }
    for (i = 1; i <= n; i++) {
      all = reached(name[i])
      if (mode != "table") { print name[i] " " folder[i] (all == "" ? "" : " " all); continue }
      gsub(/[^ ]+/, "`sr_&`", all); gsub(/ /, ", ", all)
      printf "| `sr_%s` | `src/%s` | %s | %s |\n", name[i], folder[i],
        (direct[i] == "" ? "nothing" : direct[i]), (all == "" ? "nothing" : all)
    }
  }' <<<"$declared"
