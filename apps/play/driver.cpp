/*
 * Moves virtual time and sends finger events to the stage, so a script acts through the same input
 * path as a touch. Views are looked up by path first and then tapped at a point the stage reports
 * as reachable.
 */
#include "driver.h"

namespace sr::play {

void Driver::waitMs(double ms) { stage_.scheduler().advanceBy(millis(ms)); }

void Driver::settle() {
  Scheduler& s = stage_.scheduler();
  const Micros limit = s.now() + millis(120'000);
  auto busy = [&] {
    return stage_.inputLocked() || stage_.tweens().active() > 0 || stage_.anyPlaying() ||
           s.pendingDelays() > 0;
  };
  // Checked again after every tick, so an animation started by a delay that just ended prolongs
  // the wait.
  while (busy()) {
    if (s.now() >= limit) {
      throw CommandError("settle: still busy after 120 s (input locked: " +
                         std::string(stage_.inputLocked() ? "yes" : "no") + ")");
    }
    s.advanceTo(s.nextTickTime());
  }
}

View& Driver::reachable(const std::string& path) {
  View* root = stage_.root();
  auto all = root ? root->findAll(path) : std::vector<View*>{};
  if (all.empty()) throw CommandError("no view '" + path + "'");
  std::vector<View*> reachable;
  // Views out of reach are dropped before counting, so hidden namesakes do not make a path
  // ambiguous.
  for (View* v : all) {
    double x, y;
    if (stage_.reachablePoint(*v, x, y)) reachable.push_back(v);
  }
  if (reachable.empty()) throw CommandError("view '" + path + "' is not reachable");
  if (reachable.size() > 1) {
    throw CommandError("view '" + path + "' is ambiguous: " + std::to_string(reachable.size()) +
                       " reachable views have that name");
  }
  return *reachable.front();
}

void Driver::tap(View& view) {
  double x, y;
  if (!stage_.reachablePoint(view, x, y)) {
    throw CommandError("view '" + view.name() + "' is not reachable");
  }
  tapAt(x, y);
}

// Both events come at the same virtual time; the scheduler is not advanced here.
void Driver::tapAt(double x, double y) {
  stage_.pointerDown(x, y);
  stage_.pointerUp(x, y);
}

}  // namespace sr::play
