#pragma once
// Playing a real room's table as a player: use an item on a hotspot's use spot, turn the dials
// of a lock, take a pickup by its item, and look at the views of the room picture.
#include <functional>
#include <string>
#include <vector>

#include "rooms/pickup_spot.h"
#include "rooms/room_fixture.h"

namespace sr::testing {

class RoomPlay : public RoomTest {
 protected:
  bool reachable(View& v) {
    double x, y;
    return stage.reachablePoint(v, x, y);
  }
  // A view of the room picture (a twin, a free pickup) by name.
  View& room(const std::string& name) {
    View* v = frame().child("dor")->child(name);
    if (!v) ADD_FAILURE() << "no " << name << " in the room picture";
    return *v;
  }
  // Opens hotspot k, selects the held item and taps `mc1` with it, then lets the use end.
  void useOn(int k, int id, const std::string& spot = "mc1") {
    if (!zoomView(k).child("zoom")) {
      ASSERT_TRUE(tapHotspot(k));
    }
    select(id);
    ASSERT_TRUE(tapOn(part(k, spot)));
    settle();
  }
  // Turns the dials of the open close-up of hotspot k from frame 1 to the given frames.
  void dialTo(int k, const std::vector<int>& frames) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      View& dial = part(k, "d" + std::to_string(i + 1));
      for (int f = 1; f < frames[i]; ++f) ASSERT_TRUE(tapOn(dial));
    }
  }
  // Taps the clue spot of `page` in the open zoom view k: true if the clue viewer shows that
  // page; then closes it.
  bool readClue(int k, int page) {
    View* spot = zoom(k).child("clue" + std::to_string(page));
    if (!spot || !spot->child("mc") || !tapOn(*spot->child("mc"))) return false;
    bool shown = view("panel1").currentFrame() == page;
    return touch("panel1/close_btn") && shown;
  }
  // Presses the reachable pickup spot holding item `id`; false if there is none.
  bool take(int id) {
    View* found = nullptr;
    std::function<void(View&)> walk = [&](View& v) {
      auto* tag = v.behaviour<rooms::PickupTag>();
      if (tag && tag->item == id && reachable(v)) found = &v;
      for (const auto& c : v.children()) walk(*c);
    };
    walk(root());
    return found && tapOn(*found);
  }
};

}  // namespace sr::testing
