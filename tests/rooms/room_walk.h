#pragma once
// Helpers for the room tests beyond playing: records done elsewhere, the hotspot list less
// one retired hotspot, and the stage chain of a staged zoom view with its chained twin.
#include <string>
#include <vector>

#include "rooms/records.h"
#include "rooms/room_play.h"

namespace sr::testing {

// A staged zoom view opened after some of its items were used elsewhere or before.
struct StageCase {
  const char* what;
  std::vector<int> used;  // items whose use records are done
  int zoomFrame;          // the frame the zoom view opens on
  int twinFrame;          // the frame its chained twin shows
};

class RoomWalk : public RoomPlay {
 protected:
  // Marks a record done as another room or the inspection panel would.
  void markDone(content::Rec rec) { rooms::setDone(state(), rec); }
  // A room's hotspot list at a new game, less hotspot k.
  std::vector<long long> listedWithout(int room, int k) {
    std::vector<long long> rest;
    for (int h = 1; h <= hotspotCount(room); ++h) {
      if (h != k) rest.push_back(h);
    }
    return rest;
  }
  // Each case in a fresh game: the zoom view of hotspot k opens on its first unfinished stage,
  // without locking input, and the twin shows the stages done.
  void expectStageChain(int room, int k, const std::string& twin,
                        const std::vector<StageCase>& cases) {
    for (const StageCase& c : cases) {
      SCOPED_TRACE(c.what);
      enter(room);
      for (int id : c.used) markDone(content::hit(id));
      reenter(room);
      EXPECT_EQ(this->room(twin).currentFrame(), c.twinFrame);
      ASSERT_TRUE(tapHotspot(k));
      EXPECT_EQ(zoom(k).currentFrame(), c.zoomFrame);
      EXPECT_FALSE(locked());
    }
  }
};

}  // namespace sr::testing
