#pragma once
// What the page's debug hooks report, as JSON text: the clock, the input lock and every
// view of the tree, and a stage point at which a finger reaches a named view.
#include <string>
#include <string_view>

#include "backends/web/web_host.h"

namespace sr::web {

// {"timeMs", "presented", "locked", "views": [{"path", "frame", "label", "visible", "x",
// "y", "alpha", "text"}], "log": [recent debug lines], "services": {"active", "ended",
// "store": {the record}, "banner", "interstitial", "video"}}, views in tree order, each path
// the `/`-joined names from the root; "services" once the platform has started.
std::string debugState(WebHost& host);

// {"x", "y"} in stage coordinates for the one view that the path names, or {"error"}.
std::string viewPoint(WebHost& host, std::string_view path);
// {"path": "Ads/menubg/fit_btn"}: the view a touch at stage point x, y would reach ("" none).
std::string viewAt(WebHost& host, double x, double y);

// Puts each key of `record` (a store record's JSON) into the started platform's store, as the
// game would; returns "" or why nothing was put.
std::string debugStorePut(std::string_view record);

}  // namespace sr::web
