#include "derived_state.h"

#include <algorithm>

#include "arguments.h"
#include "driver.h"
#include "inventory/inventory.h"

namespace sr::play {

namespace {

using nlohmann::json;

constexpr int kPiecePlaces = 3;

json needed(PlayApp& app, const std::string& path) {
  auto v = app.state(path);
  if (!v) throw CommandError("the game has no state path '" + path + "'");
  return *v;
}

// An index past the end, or an entry that is not a number, counts as not zero; callers pass
// indexes from 1 up.
bool isZero(const json& list, int index) {
  return list.is_array() && index < static_cast<int>(list.size()) && list[index].is_number() &&
         list[index] == 0;
}

json held(PlayApp& app, const std::string& id) {
  const int item = wholeNumber("held", id, 1, needed(app, "MyVar.total").get<int>(), "an item id");
  json array = needed(app, "MyVar.array");
  return std::any_of(array.begin(), array.end(), [item](const json& v) { return v == item; });
}

json takenCount(PlayApp& app) {
  json objArr = needed(app, "MyVar.ObjArr");
  json blackArr = needed(app, "MyVar.BlackArr");
  const int total = needed(app, "MyVar.total").get<int>();
  int count = 0;
  for (int id = 1; id <= total; ++id) {
    bool taken = isZero(objArr, id);
    for (int place = 1; id == kCountedItem && place <= kPiecePlaces; ++place) {
      taken = taken || isZero(blackArr, place);
    }
    count += taken ? 1 : 0;
  }
  return count;
}

json scorePerSecond(PlayApp& app) {
  const double seconds = needed(app, "Ads.timerunss").get<double>();
  // Guards the division and yields a JSON null; otherwise a score of 300 over 120 seconds gives
  // 2.5.
  if (seconds <= 0) return nullptr;
  return needed(app, "Ads.score").get<double>() / seconds;
}

}  // namespace

std::optional<json> derivedState(const std::string& path, PlayApp& app) {
  if (path.starts_with("held.")) return held(app, path.substr(5));
  if (path == "taken.count") return takenCount(app);
  if (path == "score.perSecond") return scorePerSecond(app);
  return std::nullopt;
}

}  // namespace sr::play
