#!/usr/bin/env bash
# Includes point down the layers of DESIGN.md: a file of src/<folder>/ includes only its own
# folder and the folders above it in this list (platform's backend subfolders count as
# platform). Fails with the offending lines if an include points up.
set -uo pipefail
cd "$(dirname "$0")/.."

layers="platform state content shell inventory rooms services audio art game"

grep -rnE '^ *# *include *"[^"/]+/' src | awk -v layers="$layers" '
  BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
  {
    split($0, path, "/"); from = path[2]
    to = $0; sub(/^[^"]*"/, "", to); sub(/\/.*/, "", to)
    if (!(to in rank)) next
    if (!(from in rank) || rank[to] > rank[from]) {
      if (!bad) print "Includes that point up the layers (" layers "):"
      print; bad = 1
    }
  }
  END {
    if (bad) exit 1
    print "Includes point down the layers."
  }'
