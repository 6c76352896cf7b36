#pragma once
// The room hotspot manager `dor`: which hotspots respond, opening and closing the zoom views,
// retiring and adding hotspots, and reopening the zoom view that was open when progress was
// saved.
#include <optional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "rooms/context.h"
#include "rooms/tables.h"
#include "state/my_var.h"

namespace sr::rooms {

class Manager final : public Behaviour {
 public:
  Manager(View& dor, int room, Context& ctx) : dor_(dor), room_(room), ctx_(ctx) {}

  int room() const { return room_; }
  View& view() { return dor_; }
  View* hotspot(int k) const;
  View* zoomView(int k) const;

  void MoveFun1();
  void TopcountFun();
  void m_fun1(View& d);
  void setFun();
  // Closes the open zoom view: no hotspot open, arrows shown, back button hidden, every zoom
  // view at frame 1 and back in its place (the bar's scrolling has an endFun of its own).
  void endFun();
  void arrSpliceFun(int k);
  void addObjFun(int k);

 private:
  MyVar& state();
  StoreList& list();
  void showArrows(bool shown);
  void showBackButton(bool shown);

  View& dor_;
  int room_;
  Context& ctx_;
  ViewRef mclip_, dclip_;
};

// A hotspot's own index `num`, the last look its room's table gives it, and whether it glints
// now (its close-up answers now), as of the manager's last refresh.
struct HotspotNum final : Behaviour {
  int num = 0;
  std::optional<content::LastLook> lastLook;
  content::Recs glintsOnce;
  bool glints = true;
};
// A zoom view's recorded stacking position `ind`.
struct ZoomSlot final : Behaviour {
  int ind = 0;
};

// The manager holding `v` (a zoom content or a view of the room picture), or null outside a
// room (an item close-up).
Manager* managerOf(View& v);

// What a room's manager holds, bottom first: the room twins, the hotspots, the room-level
// spots and free pickups, the zoom views.
struct ManagerLayout {
  std::vector<Placement> below;        // views of the room picture under the hotspots
  std::vector<content::Box> hotspots;  // where hotspot k lies: entry k - 1
  std::vector<std::optional<content::LastLook>> lastLooks;  // hotspot k's last look: entry k - 1
  std::vector<content::Recs> glintsOnce;                    // when hotspot k glints: entry k - 1
  std::vector<Placement> above;    // views of the room picture over the hotspots
  std::vector<std::string> zooms;  // the content symbol of zoom view k: entry k - 1
};
// Registers the manager "room<r>.dor", its hotspots "room<r>.d<k>" and its zoom views
// "room<r>.m<k>", whose frame 2 holds the zoom content `zoom`.
void registerManager(Library& library, int room, const ManagerLayout& layout, Context& ctx);

// The cross-room retire: removes hotspot k from a room's list and changes nothing else.
void MarrSpliceFun40(int k, StoreList& list);

}  // namespace sr::rooms
