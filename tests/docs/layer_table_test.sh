#!/usr/bin/env bash
# The layer table of docs/architecture.md is the graph the build declares: the table between
# its markers equals what scripts/layer-graph.sh prints from the sr_layer lines. Also the
# script on a small tree of its own, so that a flag word or a library from outside the graph
# is never read as a layer.
set -euo pipefail
repo="$1"
page="$repo/docs/architecture.md"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/tree/cmake"
cat >"$tmp/tree/CMakeLists.txt" <<'CMAKE'
sr_layer(base base)
sr_layer(mid mid OBJECT USES sr_base Threads::Threads)
  sr_layer(top top USES sr_mid EXCLUDE "/x_[^/]*\\.cpp$")
CMAKE
echo 'sr_layer(side ends/side USES sr_base)' >"$tmp/tree/cmake/more.cmake"
expected='base base
mid mid base
top top mid base
side ends/side base'
got=$(bash "$repo/scripts/layer-graph.sh" "$tmp/tree")
[ "$got" = "$expected" ] || { printf 'FAIL: the graph of the small tree is\n%s\nexpected\n%s\n' "$got" "$expected"; exit 1; }
grep -qF '| `sr_top` | `src/top` | `sr_mid` | `sr_mid`, `sr_base` |' <(bash "$repo/scripts/layer-graph.sh" --table "$tmp/tree") ||
  { echo "FAIL: the small tree's table lacks the row of sr_top"; exit 1; }

begin='<!-- layer table: bash scripts/layer-graph.sh --table -->'
end='<!-- end of layer table -->'
grep -qxF "$begin" "$page" && grep -qxF "$end" "$page" || { echo "FAIL: $page lacks the layer table's markers"; exit 1; }
sed -n "\\|^$begin\$|,\\|^$end\$|p" "$page" | sed '1d;$d' >"$tmp/page.md"
bash "$repo/scripts/layer-graph.sh" --table "$repo" >"$tmp/graph.md"
if ! diff -u "$tmp/page.md" "$tmp/graph.md"; then
  echo "FAIL: the layer table of docs/architecture.md is not the build's graph; put in the output of"
  echo "  bash scripts/layer-graph.sh --table"
  exit 1
fi
echo "The architecture page's layer table is the build's graph."
