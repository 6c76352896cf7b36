#pragma once
// Values of the progress store as JSON, for `expect` and `dump`.
#include <nlohmann/json.hpp>

#include "platform/key_value_store.h"

namespace sr::play {

nlohmann::json toJson(const StoreValue& v);

}  // namespace sr::play
