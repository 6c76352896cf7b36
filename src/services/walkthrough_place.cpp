#include "services/walkthrough_place.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/log.h"
#include "services/hint_texts.h"
#include "services/settings.h"
#include "shell/screens.h"

namespace sr::services {

namespace {

// One thing a step leaves done: an entry of a state list.
struct Fact {
  char list = 0;  // o ObjArr, h HitArr, p openArr, b BlackArr, z PuzzleArr
  int index = 0;
};

struct Step {
  int room = 0;  // before the step: 1 to 7, 0 before any room
  int zoom = 0;  // the open close-up's hotspot, 0 for none
  std::vector<Fact> effects;
  std::vector<int> needs;  // held item ids
};

std::vector<Step> parseTable(std::string_view table) {
  std::vector<Step> steps;
  while (!table.empty()) {
    const std::size_t end = std::min(table.find('\n'), table.size());
    std::string_view line = table.substr(0, end);
    table.remove_prefix(std::min(end + 1, table.size()));
    Step step;
    bool first = true;
    while (!line.empty()) {
      const std::size_t space = std::min(line.find(' '), line.size());
      const std::string_view token = line.substr(0, space);
      line.remove_prefix(std::min(space + 1, line.size()));
      if (first) {
        first = false;
        if (token.size() == 2) {
          step.room = token[0] - '0';
          step.zoom = token[1] - '0';
        }
        continue;
      }
      int number = 0;
      const char* tokenEnd = token.data() + token.size();
      const bool wellFormed = token.size() >= 2 && [&] {
        const auto [rest, error] = std::from_chars(token.data() + 1, tokenEnd, number);
        return error == std::errc() && rest == tokenEnd;
      }();
      if (!wellFormed) {
        debugLog("walkthrough: step " + std::to_string(steps.size() + 1) + " has a bad token '" +
                 std::string(token) + "'");
      } else if (token[0] == '+') {
        step.needs.push_back(number);
      } else {
        step.effects.push_back({token[0], number});
      }
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

bool isDoneIn(const MyVar& v, const Fact& f) {
  const auto k = static_cast<std::size_t>(f.index);
  switch (f.list) {
    case 'o':
      return isDone(v.ObjArr, k);
    case 'h':
      return isDone(v.HitArr, k);
    case 'p':
      return isDone(v.openArr, k);
    case 'b':
      return isDone(v.BlackArr, k);
    case 'z':
      return isSolved(v.PuzzleArr, k);
    default:
      return false;
  }
}

bool allDone(const MyVar& v, const Step& s) {
  return std::all_of(s.effects.begin(), s.effects.end(),
                     [&v](const Fact& f) { return isDoneIn(v, f); });
}
bool anyDone(const MyVar& v, const Step& s) {
  return std::any_of(s.effects.begin(), s.effects.end(),
                     [&v](const Fact& f) { return isDoneIn(v, f); });
}
bool toDo(const MyVar& v, const Step& s) { return !s.effects.empty() && !allDone(v, s); }

class Walkthrough {
 public:
  Walkthrough(const MyVar& state, std::string_view table) : v_(state), steps_(parseTable(table)) {}

  WalkthroughPlace place() const {
    if (steps_.empty()) return {};
    const std::size_t next = firstToDo(0);
    if (next == steps_.size()) return {number(next - 1), false};  // everything done
    const bool ownWay = std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(next),
                                    steps_.end(), [this](const Step& s) { return anyDone(v_, s); });
    if (!ownWay) return {number(onTheWay(next)), false};
    for (std::size_t j = next; j < steps_.size(); j = firstToDo(j + 1)) {
      if (playable(j)) return {number(entry(j)), true};
    }
    return {number(entry(std::min(next, steps_.size() - 1))), true};
  }

 private:
  static int number(std::size_t index) { return static_cast<int>(index) + 1; }

  // The first step from `from` on that leaves something not yet done; the end when none.
  std::size_t firstToDo(std::size_t from) const {
    while (from < steps_.size() && !toDo(v_, steps_[from])) ++from;
    return from;
  }

  // The first step of the stretch that leads to step `j`: the one after the step before it
  // that leaves something done.
  std::size_t stretchStart(std::size_t j) const {
    std::size_t s = std::min(j, steps_.size());
    while (s > 0 && steps_[s - 1].effects.empty()) --s;
    return std::min(s, steps_.size() - 1);
  }

  bool standsAt(const Step& s) const {
    const int room =
        v_.lastFrame >= shell::kFirstRoomScreen ? v_.lastFrame - shell::kFirstRoomScreen + 1 : 0;
    return s.room == room && s.zoom == v_.TopCount;
  }

  // On the way: the first step of the stretch to `next` that starts where the player stands.
  std::size_t onTheWay(std::size_t next) const {
    const std::size_t last = std::min(next, steps_.size() - 1);
    for (std::size_t s = stretchStart(next); s <= last; ++s) {
      if (standsAt(steps_[s])) return s;
    }
    return entry(last);
  }

  // Where a player coming from elsewhere starts on step `j`: the last step of its stretch
  // that stands in its room with no close-up open, else the first one in its room.
  std::size_t entry(std::size_t j) const {
    const Step& target = steps_[j];
    const std::size_t start = stretchStart(j);
    for (std::size_t s = j + 1; s-- > start;) {
      if (steps_[s].room == target.room && steps_[s].zoom == 0) return s;
    }
    for (std::size_t s = start; s <= j; ++s) {
      if (steps_[s].room == target.room) return s;
    }
    return j;
  }

  // Its needed items are held and the close-up its entry opens from is still listed.
  bool playable(std::size_t j) const {
    const Step& s = steps_[j];
    if (!std::all_of(s.needs.begin(), s.needs.end(),
                     [this](int id) { return contains(v_.array, id); })) {
      return false;
    }
    const Step& from = steps_[entry(j)];
    return from.zoom == 0 || from.room < 1 || from.room > 7 ||
           contains(hotspotListOf(v_, from.room), from.zoom);
  }

  const MyVar& v_;
  std::vector<Step> steps_;
};

}  // namespace

WalkthroughPlace walkthroughPlace(const MyVar& state, std::string_view table) {
  return Walkthrough(state, table).place();
}

std::string walkthroughAddress(const WalkthroughPlace& place) {
  return std::string(my_VIDEO_ID) + "#step-" + std::to_string(place.step) +
         (place.ownWay ? "-own" : "");
}

std::string walkthroughAnnouncement(const WalkthroughPlace& place) {
  std::string line = kWalkthroughOpensAt;
  const std::string mark = "{step}";
  if (const std::size_t at = line.find(mark); at != std::string::npos) {
    line.replace(at, mark.size(), std::to_string(place.step));
  }
  return line;
}

}  // namespace sr::services
