#pragma once
// A small stage for engine tests: symbols are added per test, boxes take touch.
#include <string>
#include <vector>

#include "engine/stage.h"

namespace sr::testing {

struct EngineFixture {
  Library library;
  ArtRegistry art;
  Stage stage{library, art};
  std::vector<std::string> log;  // what cues and handlers did, in order

  EngineFixture() {
    // "box": a 100 x 100 square at the view's origin that takes touch on every frame.
    art.add("box", Art{{}, [](const View&) {
                         return std::vector<HitShape>{{HitShape::Kind::Rect, 0, 0, 100, 100}};
                       }});
  }
  Symbol& symbol(Symbol s) { return library.add(std::move(s)); }
  void advanceMs(double ms) { stage.scheduler().advanceBy(millis(ms)); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) stage.scheduler().advanceTo(stage.scheduler().nextTickTime());
  }
  void tapAt(double x, double y) {
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
  }
};

}  // namespace sr::testing
