/*
 * Drives a room's hotspots and zoom views from the saved state. `registerManager` adds the
 * symbols; the manager's frame-1 cue then runs `MoveFun1`, which sets the hotspots' frames from
 * the room's list and ends in `TopcountFun`. A tap goes through `m_fun1` to `setFun`, which raises
 * the zoom view and opens it, and `endFun` undoes that and refreshes. `TopCount` names the open
 * hotspot and `HitClip` turns further taps away. `endFun` clears both before its refresh, since a
 * leftover `TopCount` would reopen the view just closed.
 */
#include "rooms/hotspot_manager.h"

#include <string>

#include "content/names.h"
#include "rooms/records.h"
#include "rooms/twins.h"
#include "state/state_list.h"

namespace sr::rooms {

using namespace content;

namespace {

// A hotspot with a last look shows it (its last frame) while the look's condition holds.
void showLastLook(View& d, Context& ctx) {
  const HotspotNum* num = d.expectBehaviour<HotspotNum>();
  if (!num) return;
  const std::optional<LastLook>& last = num->lastLook;
  const MyVar& s = ctx.state();
  // In room 4, hotspot 3 has `shown` = black(9) and `until` = obj(44): it stands on frame 3 from
  // the ninth piece record being done until item 44 is taken.
  if (last && isDone(s, last->shown) && !isDone(s, last->until)) d.gotoAndStop(d.totalFrames());
}

// The loops over a hotspot list start at index 1; slot 0 is not read as a hotspot.
int entry(const StoreList& list, std::size_t i) { return static_cast<int>(num(list, i)); }

}  // namespace

View* Manager::hotspot(int k) const { return dor_.child("d" + std::to_string(k)); }
View* Manager::zoomView(int k) const { return dor_.child("m" + std::to_string(k)); }
MyVar& Manager::state() { return ctx_.state(); }
StoreList& Manager::list() { return hotspotList(state(), room_); }

void Manager::showArrows(bool shown) {
  for (const char* name : {"Right_btn", "Left_btn"}) {
    if (View* arrow = dor_.root().child(name)) arrow->visible = shown;
  }
}

void Manager::showBackButton(bool shown) {
  if (View* frame = dor_.parent()) {
    if (View* back = frame->child("Down_btn")) back->visible = shown;
  }
}

// Two passes: every hotspot goes to frame 2, then the listed ones return to frame 1 and get their
// tap. With five hotspots and a list of 1 and 3 after slot 0, hotspots 2, 4 and 5 stay on frame 2
// without a new handler.
void Manager::MoveFun1() {
  int n = hotspotCount(room_);
  for (int k = 1; k <= n; ++k) {
    View* d = hotspot(k);
    if (!d) continue;
    if (HotspotNum* num = d->expectBehaviour<HotspotNum>()) num->num = k;
    d->gotoAndStop(2);
  }
  const StoreList& listed = list();
  for (std::size_t i = 1; i < listed.size(); ++i) {
    int k = entry(listed, i);
    View* d = hotspot(k);
    if (!d) continue;
    d->gotoAndStop(1);
    d->on(TouchKind::Tap, [](View& tapped) {
      if (Manager* m = managerOf(tapped)) m->m_fun1(tapped);
    });
    if (HotspotNum* num = d->expectBehaviour<HotspotNum>()) {
      num->num = k;
      // An empty `glintsOnce` counts as all done, so such a hotspot glints from the start.
      num->glints = allDone(state(), num->glintsOnce);
    }
    View* m = zoomView(k);
    if (ZoomSlot* slot = m ? m->expectBehaviour<ZoomSlot>() : nullptr) {
      // `endFun` puts the view back at this index after `setFun` has raised it.
      slot->ind = static_cast<int>(dor_.childIndex(*m));
    }
  }
  // This must follow both passes, which would otherwise overwrite the last look with frame 1 or 2.
  // Unlisted hotspots are included, so a retired one can still show it.
  for (int k = 1; k <= n; ++k) {
    if (View* d = hotspot(k)) showLastLook(*d, ctx_);
  }
  // Reopening comes last because it raises a zoom view, whose stacking position has to be recorded
  // by then.
  TopcountFun();
}

// Repeats the opening steps of `m_fun1` for the saved hotspot, but without the `HitClip` test and
// without announcing it. A `TopCount` below 1 means that nothing was open.
void Manager::TopcountFun() {
  MyVar& s = state();
  const StoreList& listed = list();
  for (std::size_t i = 1; i < listed.size(); ++i) {
    int k = entry(listed, i);
    View* d = hotspot(k);
    View* m = zoomView(k);
    if (s.TopCount < 1 || s.TopCount != k || !d || !m) continue;
    mclip_ = m->ref();
    dclip_ = d->ref();
    d->gotoAndStop(2);
    s.HitClip = true;
    showArrows(false);
    showBackButton(true);
    setFun();
  }
}

void Manager::m_fun1(View& d) {
  MyVar& s = state();
  // One zoom view at a time: a tap that arrives while another is open changes nothing.
  if (s.HitClip) return;
  const HotspotNum* num = d.expectBehaviour<HotspotNum>();
  if (!num) return;
  int k = num->num;
  View* m = zoomView(k);
  if (!m) return;
  d.gotoAndStop(2);
  dclip_ = d.ref();
  mclip_ = m->ref();
  s.TopCount = k;
  s.HitClip = true;
  showArrows(false);
  showBackButton(true);
  setFun();
  ctx_.announce(std::string(content::hotspotName(room_, k)));
}

// Works on `mclip_`, so callers set that first. Frame 2 is where the zoom content is placed, so
// going there brings it into being.
void Manager::setFun() {
  View* m = mclip_.get();
  if (!m) return;
  dor_.setChildIndex(*m, dor_.children().size());
  m->gotoAndStop(2);
  // The room's notice speaks of the room and its arrows: it ends under an open zoom view.
  if (View* notice = dor_.root().child("ntxt")) notice->gotoAndStop("end");
}

void Manager::endFun() {
  MyVar& s = state();
  s.TopCount = 0;
  s.down_num = 0;
  showArrows(true);
  showBackButton(false);
  for (int k = 1; k <= hotspotCount(room_); ++k) {
    if (View* m = zoomView(k)) m->gotoAndStop(1);
  }
  // The view goes back before `MoveFun1` runs, because that records the stacking positions afresh
  // and would otherwise take the raised position for the view's own.
  if (View* m = mclip_.get()) {
    if (const ZoomSlot* slot = m->expectBehaviour<ZoomSlot>()) {
      dor_.setChildIndex(*m, static_cast<std::size_t>(slot->ind));
    }
  }
  s.HitClip = false;
  MoveFun1();
  for (const auto& child : dor_.children()) refreshTwin(*child);
}

// Retires hotspot k for good by taking it off the saved list; an unlisted k changes nothing. The
// open-view record is cleared too, so the retired hotspot is not reopened on the next entry. The
// zoom view itself stays on its frame until `endFun` closes it.
void Manager::arrSpliceFun(int k) {
  MyVar& s = state();
  StoreList& listed = list();
  for (std::size_t i = 1; i < listed.size(); ++i) {
    if (entry(listed, i) != k) continue;
    if (View* d = hotspot(k)) d->off(TouchKind::Tap);
    listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(i));
    s.TopCount = 0;
    s.down_num = 0;
    s.HitClip = false;
    // Leaves at once, as the erase has shifted the later entries down; only the first match is
    // removed.
    return;
  }
}

void Manager::addObjFun(int k) {
  list().push_back(static_cast<long long>(k));
  MoveFun1();
}

void MarrSpliceFun40(int k, StoreList& list) { eraseValue(list, k); }

// The search starts at `v` itself and climbs, so the manager's own view finds its manager too.
Manager* managerOf(View& v) {
  for (View* p = &v; p; p = p->parent()) {
    if (auto* m = p->behaviour<Manager>()) return m;
  }
  return nullptr;
}

// The order of the pushes into `children` is the stacking order. Each per-hotspot vector of the
// layout needs at least `hotspotCount(room)` entries, as `at` throws on a shorter one. The
// callbacks keep a reference to `ctx`, which must outlive the views made from these symbols.
void registerManager(Library& library, int room, const ManagerLayout& layout, Context& ctx) {
  std::string prefix = "room" + std::to_string(room) + ".";
  int n = hotspotCount(room);
  std::vector<Placement> children = layout.below;
  for (int k = 1; k <= n; ++k) {
    std::string d = "d" + std::to_string(k);
    std::optional<LastLook> last = layout.lastLooks.at(static_cast<std::size_t>(k - 1));
    Recs glintsOnce = layout.glintsOnce.at(static_cast<std::size_t>(k - 1));
    // The third frame exists only for a last look; `showLastLook` reaches it as the total frame
    // count.
    library.add({.name = prefix + d,
                 .frames = last ? 3 : 2,
                 .construct = [last, glintsOnce, &ctx](View& v) {
                   auto num = std::make_unique<HotspotNum>();
                   num->lastLook = last;
                   num->glintsOnce = glintsOnce;
                   num->glints = allDone(ctx.state(), glintsOnce);
                   v.setBehaviour(std::move(num));
                   // Its own frame-1 cue makes the manager's test of the last look too.
                   if (last) v.setCue(1, [&ctx](View& d) { showLastLook(d, ctx); });
                 }});
    Box area = layout.hotspots.at(static_cast<std::size_t>(k - 1));
    children.push_back({d, prefix + d, 1, 1, area.x, area.y});
  }
  children.insert(children.end(), layout.above.begin(), layout.above.end());
  for (int k = 1; k <= n; ++k) {
    std::string m = "m" + std::to_string(k);
    // The content is placed on frame 2 alone, so closing the view to frame 1 removes it and the
    // next opening builds it anew.
    library.add(
        {.name = prefix + m,
         .frames = 2,
         .children = {{"zoom", layout.zooms.at(static_cast<std::size_t>(k - 1)), 2, 2, 0, 0}},
         .construct = [](View& v) { v.setBehaviour(std::make_unique<ZoomSlot>()); }});
    children.push_back({m, prefix + m, 1, 1, 0, 0});
  }
  library.add(
      {.name = prefix + "dor", .children = std::move(children), .construct = [room, &ctx](View& v) {
         v.setBehaviour(std::make_unique<Manager>(v, room, ctx));
         // Room entry: no zoom view is open yet, whatever the record says; `TopcountFun`
         // opens the saved one again (a record naming no listed hotspot opens none).
         v.setCue(1, [&ctx](View& self) {
           ctx.state().HitClip = false;
           if (Manager* m = self.expectBehaviour<Manager>()) m->MoveFun1();
         });
       }});
}

}  // namespace sr::rooms
