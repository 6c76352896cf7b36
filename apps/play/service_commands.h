#pragma once
// The runner's view of the services: commands that script the headless services' answers and
// the state paths that tell what was asked of them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/platform.h"
#include "services/services.h"

namespace sr::play {

// Runs a services command; false when `name` is not one. The platform must be the headless one.
//   ads interstitial|banner fill|fail|refuse [always]   outcome of the next (or every) request
//   video fill|fail|refuse [always]                     the same for video requests
//   video close | video expire                          the player closes the video / ads expire
//   rating rate|later|never [always]                    the player's answer to the prompt
//   key back|CODE                                       a device key goes down
//   invoke                                              the app is invoked again
bool serviceCommand(const std::string& name, const std::vector<std::string>& args,
                    Platform& platform);

// The services' run state, for the "Ads." paths: adStatus, ftxt, RequestFilled,
// hasWifi.
nlohmann::json serviceFields(const services::Services& services);

// The value at a services path, or nothing: banner (none|smart|standard), interstitial
// (none|ready|shown), video (none|playing), asked.ads|video|rating (the last request made of
// that service, "" for none) and asked.ads|video|rating.count, rating.launches, app.quit,
// app.awake.
std::optional<nlohmann::json> serviceState(const std::string& path, Platform& platform);

// Every services path with its value, for `dump`.
nlohmann::json serviceDump(Platform& platform);

}  // namespace sr::play
