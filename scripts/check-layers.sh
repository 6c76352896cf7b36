#!/usr/bin/env bash
# Includes follow the layer graph: the sr_layer lines of the build (CMakeLists.txt, cmake/*.cmake)
# name each folder's library and the libraries it uses. A file of a folder may include only its
# own folder and the folders its library reaches through them. Fails with the offending lines.
# Usage: check-layers.sh [ROOT] (the tree to check; default: this repository).
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

graph=$(grep -hE '^ *sr_layer\(' CMakeLists.txt cmake/*.cmake | sed -E 's/^ *sr_layer\(//; s/\).*//')
if [ -z "$graph" ]; then
  echo "No sr_layer lines found in $root" >&2
  exit 2
fi

# Each include line of src/ as "file:line:text", checked against the graph.
grep -rnE '^ *# *include *"[^"]+/' src | awk -v graph="$graph" '
  BEGIN {
    n = split(graph, lines, "\n")
    for (i = 1; i <= n; i++) {
      k = split(lines[i], w, /[ \t]+/)
      name = w[1]; folder[name] = w[2]; folders[w[2]] = name
      uses = 0
      for (j = 3; j <= k; j++) {
        if (w[j] == "USES") { uses = 1; continue }
        if (w[j] ~ /^[A-Z]+$/) { uses = 0; continue }
        if (uses && w[j] ~ /^sr_/) edges[name] = edges[name] " " substr(w[j], 4)
      }
    }
  }
  # The layer a path lies in: the longest layer folder that is a prefix of it.
  function layer_of(path,    f, best) {
    best = ""
    for (f in folders)
      if ((index(path, f "/") == 1) && length(f) > length(best)) best = f
    return best == "" ? "" : folders[best]
  }
  function reaches(from, to,    seen, queue, head, tail, cur, m, nx, i) {
    if (from == to) return 1
    head = 1; tail = 1; queue[1] = from; seen[from] = 1
    while (head <= tail) {
      cur = queue[head++]
      m = split(edges[cur], nx, " ")
      for (i = 1; i <= m; i++) {
        if (nx[i] == to) return 1
        if (!(nx[i] in seen)) { seen[nx[i]] = 1; queue[++tail] = nx[i] }
      }
    }
    return 0
  }
  {
    file = $0; sub(/:.*/, "", file); sub(/^src\//, "", file)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    from = layer_of(file); to = layer_of(inc)
    if (to == "") next
    if (from == "" || !reaches(from, to)) {
      if (!bad) print "Includes the layer graph does not allow (library: file):"
      print (from == "" ? "(no layer)" : "sr_" from) ": " $0 "   <- sr_" from " does not reach sr_" to
      bad = 1
    }
  }
  END {
    if (bad) exit 1
    print "Includes follow the layer graph."
  }'
