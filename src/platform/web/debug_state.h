#pragma once
// What the page's debug hooks report, as JSON text: the clock, the input lock and every
// view of the tree, and a stage point at which a finger reaches a named view.
#include <string>
#include <string_view>

#include "platform/web/web_host.h"

namespace sr::web {

// {"timeMs", "presented", "locked", "views": [{"path", "frame", "label", "visible", "x",
// "y", "alpha", "text"}]}, views in tree order, each path the `/`-joined names from the root.
std::string debugState(WebHost& host);

// {"x", "y"} in stage coordinates for the one view that the path names, or {"error"}.
std::string viewPoint(WebHost& host, std::string_view path);

}  // namespace sr::web
