#pragma once
// State paths worked out from other paths, for checks that one stored value cannot make:
//   held.ID          whether item ID is in the inventory bar (`MyVar.array`)
//   taken.count      how many distinct item ids have been taken: the ids 1..`total` whose
//                    `ObjArr` entry is 0, and item 3 once, as soon as any of its three pieces
//                    (`BlackArr` places 1 to 3) has been taken
//   score.perSecond  `Ads.score` divided by `Ads.timerunss`; null before the first counted second
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "play_app.h"

namespace sr::play {

// The value at a derived path, or nothing when `path` is not one.
std::optional<nlohmann::json> derivedState(const std::string& path, PlayApp& app);

}  // namespace sr::play
