#include "services/walkthrough_place.h"

#include <algorithm>

#include "content/texts.h"
#include "services/settings.h"
#include "shell/screens.h"

namespace sr::services {

namespace {

using Step = content::WalkthroughStep;

bool leavesDone(const Step& s) { return s.done != 0; }

bool isDoneIn(const MyVar& v, const Step& s) {
  const std::size_t k = s.number;
  switch (s.done) {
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

bool toDo(const MyVar& v, const Step& s) { return leavesDone(s) && !isDoneIn(v, s); }

class Walkthrough {
 public:
  Walkthrough(const MyVar& state, std::span<const Step> table) : v_(state), steps_(table) {}

  WalkthroughPlace place() const {
    if (steps_.empty()) return {};
    const std::size_t next = firstToDo(0);
    if (next == steps_.size()) return {number(next - 1), false};  // everything done
    const bool ownWay =
        std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(next), steps_.end(),
                    [this](const Step& s) { return isDoneIn(v_, s); });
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
    while (s > 0 && !leavesDone(steps_[s - 1])) --s;
    return std::min(s, steps_.size() - 1);
  }

  int room() const {
    return v_.lastFrame >= shell::kFirstRoomScreen ? v_.lastFrame - shell::kFirstRoomScreen + 1 : 0;
  }

  // On the way: the first step of the stretch to `next` that starts where the player stands,
  // else the last one that starts in the player's room (the player is part way through it).
  std::size_t onTheWay(std::size_t next) const {
    const std::size_t last = std::min(next, steps_.size() - 1);
    const std::size_t start = stretchStart(next);
    for (std::size_t s = start; s <= last; ++s) {
      if (steps_[s].room == room() && steps_[s].zoom == v_.TopCount) return s;
    }
    for (std::size_t s = last + 1; s-- > start;) {
      if (steps_[s].room == room()) return s;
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
    for (const std::uint8_t id : steps_[j].needs) {
      if (id != 0 && !contains(v_.array, id)) return false;
    }
    const Step& from = steps_[entry(j)];
    return from.zoom == 0 || from.room < 1 || from.room > 7 ||
           contains(hotspotListOf(v_, from.room), from.zoom);
  }

  const MyVar& v_;
  std::span<const Step> steps_;
};

}  // namespace

WalkthroughPlace walkthroughPlace(const MyVar& state,
                                  std::span<const content::WalkthroughStep> table) {
  return Walkthrough(state, table).place();
}

std::string walkthroughAddress(const WalkthroughPlace& place) {
  return walkthroughAddress() + "#step-" + std::to_string(place.step) +
         (place.ownWay ? "-own" : "");
}

std::string walkthroughAnnouncement(const WalkthroughPlace& place) {
  std::string line(content::texts().text("hint.step"));
  const std::string mark = "{n}";
  if (const std::size_t at = line.find(mark); at != std::string::npos) {
    line.replace(at, mark.size(), std::to_string(place.step));
  }
  return line;
}

}  // namespace sr::services
