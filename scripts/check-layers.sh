#!/usr/bin/env bash
# Includes follow the layer graph: the sr_layer lines of the build (CMakeLists.txt, cmake/*.cmake)
# name each folder's library and the libraries it uses (scripts/layer-graph.sh reads them). A file
# of a folder may include only its own folder and the folders its library reaches through them.
# Fails with the offending lines.
# Usage: check-layers.sh [ROOT] (the tree to check; default: this repository).
set -uo pipefail
graph_script="$(dirname "$0")/layer-graph.sh"
root="${1:-$(dirname "$0")/..}"
graph=$(bash "$graph_script" "$root") || exit 2
cd "$root" || exit 2

# Each include line of src/ as "file:line:text", checked against the graph.
grep -rnE '^ *# *include *"[^"]+/' src | awk -v graph="$graph" '
  BEGIN {
    n = split(graph, lines, "\n")
    for (i = 1; i <= n; i++) {
      k = split(lines[i], w, " ")
      folders[w[2]] = w[1]
      for (j = 3; j <= k; j++) reach[w[1], w[j]] = 1
    }
  }
  # The layer a path lies in: the longest layer folder that is a prefix of it.
  function layer_of(path,    f, best) {
    best = ""
    for (f in folders)
      if ((index(path, f "/") == 1) && length(f) > length(best)) best = f
    return best == "" ? "" : folders[best]
  }
  {
    file = $0; sub(/:.*/, "", file); sub(/^src\//, "", file)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    from = layer_of(file); to = layer_of(inc)
    if (to == "" || from == to || (from, to) in reach) next
    if (!bad) print "Includes the layer graph does not allow (library: file):"
    print (from == "" ? "(no layer)" : "sr_" from) ": " $0 "   <- sr_" from " does not reach sr_" to
    bad = 1
  }
  END {
    if (bad) exit 1
    print "Includes follow the layer graph."
  }'
