#include "rooms/dial_lock.h"

#include "content/house_ids.h"
#include "content/rooms.h"
#include "engine/fault.h"
#include "engine/stage.h"
#include "inventory/inventory.h"
#include "rooms/blocks.h"
#include "rooms/hotspot_manager.h"
#include "rooms/records.h"
#include "rooms/room_frame.h"

namespace sr::rooms {

using namespace content;

namespace {

const std::vector<LockParams> kLocks = {
    {.lock = 1,
     .answers = {5, 4, 9, 3, 6, 10},
     .preconditions = {open(2), hit(kMatchbox)},
     .retires = {{4, 1}, {1, 1}},
     .reward = PiecePickup{.child = "pt2", .place = 1, .retires = 6},
     .rewardY = 305,  // in the bureau's open flap, as the room has it
     .shut = {.x = 391.67, .gap = 21.33, .scale = 0.34}},
    {.lock = 2,
     .answers = {2, 4, 3, 5},
     .preconditions = {hit(kDiaryKey)},
     .removes = {kDiary},
     .reward = PickupSpot{.child = "pt1", .item = kTinMouse, .retires = 4},
     .shut = {.x = 409, .gap = 24, .scale = 0.36}},
    {.lock = 3,
     .answers = {4, 6, 3, 5},
     .preconditions = {open(21), open(9)},
     .retires = {{6, 3}, {6, 5}},
     .removes = {kLocket},
     .reward = PickupSpot{.child = "pt1",
                          .item = kCrankArm,
                          .retires = 2,
                          .retireIf = {obj(kWoodenWalnut), obj(kCrankArm)}},
     .shut = {.x = 409, .gap = 24, .scale = 0.36}},
    {.lock = 4,
     .answers = {3, 6, 2, 4, 5},
     .preconditions = {open(26)},
     .retires = {{5, 3}},
     .removes = {kMusicBoxCrank},
     .reward = PickupSpot{.child = "pt1", .item = kOldPenny, .retires = 2},
     .shut = {.x = 397, .gap = 24, .scale = 0.36}},
    {.lock = 6,
     .answers = {1, 8, 1, 7, 1, 9, 1, 5, 1},
     .preconditions = {hit(kBattery)},
     .retires = {{6, 2}},
     .reward = PickupSpot{.child = "pt1", .item = kTackHammer, .retires = 1},
     .tagX = 548,
     .tagY = 382,
     .rewardX = 445,
     .rewardY = 361,  // in the doll's house's open front door
     .shut = {.x = 388.11, .gap = 14.22, .scale = 0.2}},
    {.lock = 8,
     .answers = {4},
     .preconditions = {open(24)},
     .removes = {kSpyglass},
     .reward = PickupSpot{.child = "pt1", .item = kFrontDoorKey, .retires = 2},
     .shut = {.x = 445, .gap = 0, .scale = 0.63}},
};

// The close-up's run-time data: the answers and the dial tapped last.
struct LockState final : Behaviour {
  // Counted from 1, like the dial names: answer i is at index i, and entry 0 is a filler.
  StoreList crctArr;
  ViewRef Dclip;
};

std::string dialName(std::size_t i) { return "d" + std::to_string(i); }

// Does nothing when the content has no room frame around it or the frame has no back button.
void setRoomBackButton(View& content, bool enabled) {
  RoomFrame* frame = roomFrameOf(content);
  if (View* back = frame ? frame->backButton() : nullptr) back->mouseEnabled = enabled;
}

bool preconditionsHold(const LockParams& p, Context& ctx) {
  return allDone(ctx.state(), p.preconditions);
}

// The close-up shows what the lock waits for: a tag for each thing not yet done, or, once
// all are, the lit telltale.
void showWhatIsMissing(View& content, const LockParams& p, Context& ctx) {
  for (std::size_t i = 1; i <= p.preconditions.size(); ++i) {
    if (View* tag = content.expectChild(waitingTag(i)))
      tag->visible = !isDone(ctx.state(), p.preconditions[i - 1]);
  }
  if (View* hint = content.expectChild("hint")) hint->visible = preconditionsHold(p, ctx);
}

void forEachDial(View& content, const LockParams& p, const SharedFn<void(View&)>& fn) {
  for (std::size_t i = 1; i <= p.answers.size(); ++i) {
    if (View* d = content.child(dialName(i))) fn(*d);
  }
}

void openLock(View& content, const LockParams& p, Context& ctx) {
  MyVar& s = ctx.state();
  setDone(s, puzzle(p.lock));
  ctx.lockInput();
  // The retired hotspots may belong to other rooms, so just the saved lists change here; no view
  // is touched.
  for (RoomHotspot h : p.retires) MarrSpliceFun40(h.hotspot, hotspotList(s, h.room));
  inventory::Bar& bar = ctx.bar();
  for (int id : p.removes) {
    inventory::PanelSpliceFun(bar, id);
    inventory::loopFun(bar);
  }
  // With their handlers gone the dials keep the solved position, and the lock cannot be opened a
  // second time during the delay.
  forEachDial(content, p, [](View& d) { d.off(TouchKind::Tap); });
  // The content may be gone when the delay ends; the ViewRef then gives null and nothing is
  // played.
  ViewRef self = content.ref();
  content.stage().scheduler().after(kOpeningDelayMs, [self] {
    if (View* c = self.get()) c->gotoAndPlay(3);
  });
}

// Steps the dial tapped last and tests the answers.
void DiscountFunDone(View& content, const LockParams& p, Context& ctx) {
  LockState* st = content.expectBehaviour<LockState>();
  View* dial = st ? st->Dclip.get() : nullptr;
  if (!dial) return;
  ctx.playSound("click");
  // The remainder makes the last frame wrap: from frame 3, 3 % 10 + 1 gives 4; from frame 10, 10 %
  // 10 + 1 gives 1.
  dial->gotoAndStop(dial->currentFrame() % kDialFrames + 1);
  std::size_t right = 0;
  for (std::size_t i = 1; i <= p.answers.size(); ++i) {
    View* d = content.child(dialName(i));
    // A dial that is missing from the content never counts as right, so the lock cannot open
    // without it.
    if (d && d->currentFrame() == num(st->crctArr, i)) ++right;
  }
  // Correct dials alone do not open the lock: while a precondition is missing, the tap just turns
  // the dial.
  if (right == p.answers.size() && preconditionsHold(p, ctx)) openLock(content, p, ctx);
}

// A dial tapped.
void FunCall(View& dial, const LockParams& p, Context& ctx) {
  View& content = contentOf(dial);
  // Must come before DiscountFunDone, which takes the dial to step from Dclip and returns at once
  // if there is none.
  if (LockState* st = content.expectBehaviour<LockState>()) st->Dclip = dial.ref();
  DiscountFunDone(content, p, ctx);
}

// The dials wait for taps (once each: they outlive a return to the shut lock).
void DiscountFun(View& content, const LockParams& p, Context& ctx) {
  forEachDial(content, p, [&p, &ctx](View& d) {
    d.mouseEnabled = true;
    d.off(TouchKind::Tap);
    d.on(TouchKind::Tap, [&p, &ctx](View& tapped) { FunCall(tapped, p, ctx); });
  });
}

// On the shut lock the dials are only its picture: the lock's `mc1` takes the finger.
void stillDials(View& content, const LockParams& p) {
  forEachDial(content, p, [](View& d) {
    d.off(TouchKind::Tap);
    d.mouseEnabled = false;
  });
}

// The closed lock's tap target `mc1`: opens the lock's close-up (not an openable's mc1_Fun).
void mc1_Fun(View& content) {
  // Disabled so that in the close-up only the lock's own Down_btn leads back; dfun and the cue of
  // frame 3 enable it again.
  setRoomBackButton(content, false);
  content.gotoAndStop(2);
}

// The lock close-up's own back button `Down_btn`: back to the closed lock, the room's back
// button shown again (not the room frame's dfun, which closes the whole zoom view).
void dfun(View& content) {
  setRoomBackButton(content, true);
  content.gotoAndStop(1);
}

void placeChildren(Plan& plan, const LockParams& p) {
  constexpr double kCx = 445, kCy = 240, kDialGap = 62;
  double first = kCx - kDialGap * static_cast<double>(p.answers.size() - 1) / 2;
  plan.place({.name = "mc1", .from = 1, .to = 1, .x = kCx, .y = kCy});
  // Each dial lives on frames 1 and 2, small on the shut lock's wheel and full size in the
  // close-up, so the shut lock shows the faces last set.
  for (std::size_t i = 1; i <= p.answers.size(); ++i) {
    const double step = static_cast<double>(i - 1);
    const ShutWheels& s = p.shut;
    plan.place({.name = dialName(i),
                .from = 1,
                .to = 2,
                .keyframes = {
                    {1, {.x = s.x + s.gap * step, .y = kCy, .scaleX = s.scale, .scaleY = s.scale}},
                    {2, {.x = first + kDialGap * step, .y = kCy}}}});
  }
  // Below the top band of the shell's buttons.
  plan.place({.name = "Down_btn", .from = 2, .to = 2, .x = 700, .y = 100});
  plan.place({.name = "hint", .from = 2, .to = 2, .x = 200, .y = 80});
  constexpr double kTagGap = 62;
  for (std::size_t i = 1; i <= p.preconditions.size(); ++i) {
    plan.place({.name = waitingTag(i),
                .from = 2,
                .to = 2,
                .x = p.tagX + kTagGap * static_cast<double>(i - 1),
                .y = p.tagY});
  }
  std::string reward(std::visit([](const auto& r) { return r.child; }, p.reward));
  plan.place({.name = reward, .from = 5, .to = 5, .x = p.rewardX, .y = p.rewardY});
}

}  // namespace

std::string waitingTag(std::size_t i) { return "want" + std::to_string(i); }

const LockParams* lockParams(int lock) {
  // Searched by number because the entries are not consecutive: there is no lock 5 or 7, so a lock
  // number is no index into the table.
  for (const LockParams& p : kLocks) {
    if (p.lock == lock) return &p;
  }
  return nullptr;
}

const std::vector<LockParams>& allLocks() { return kLocks; }

const LockParams* lockAt(int room, int hotspot) {
  for (const HotspotData& h : roomContent(room).hotspots) {
    if (h.number != hotspot) continue;
    for (const Block& b : blocksOf(h.zoom)) {
      if (const auto* lock = std::get_if<DialLock>(&b)) return lockParams(lock->lock);
    }
  }
  return nullptr;
}

RoomHotspot lockPlace(int lock) {
  for (int room = 1; room <= kRoomCount; ++room) {
    for (int k = 1; k <= hotspotCount(room); ++k) {
      const LockParams* p = lockAt(room, k);
      if (p && p->lock == lock) return {room, k};
    }
  }
  return {};
}

void planBlock(Plan& plan, const DialLock& b, Context& ctx) {
  const LockParams* found = lockParams(b.lock);
  if (!found) fault<std::invalid_argument>("no dial lock " + std::to_string(b.lock));
  const LockParams& p = *found;
  plan.content().frames = kLockFrames;
  placeChildren(plan, p);
  // The cues below reach these children on their frames.
  plan.requireOn("mc1", 1);
  plan.requireOn("Down_btn", 2);
  plan.requireOn("hint", 2);
  for (std::size_t i = 1; i <= p.preconditions.size(); ++i) {
    plan.requireOn(waitingTag(i), 2);
    plan.role(waitingTag(i), {Role::Hint, waitingTag(i)});
  }
  plan.role("mc1", {Role::Target, "lock " + std::to_string(p.lock)});
  for (std::size_t i = 1; i <= p.answers.size(); ++i) {
    plan.role(dialName(i), {Role::Dial, dialName(i), kDialFrames});
  }
  plan.role("Down_btn", {Role::Button, "button.close"});
  plan.role("hint", {Role::Hint, "hint"});
  std::visit([&plan, &ctx](const auto& reward) { planBlock(plan, reward, ctx); }, p.reward);

  plan.onCreate([](View& content) { content.setBehaviour(std::make_unique<LockState>()); });
  plan.onFrame(1, [&p, &ctx](View& content) {
    content.stop();
    if (isSolved(ctx.state().PuzzleArr, static_cast<std::size_t>(p.lock))) {
      content.gotoAndStop(kLockFrames);
      return;
    }
    stillDials(content, p);
    if (View* v = content.expectChild("mc1"))
      v->on(TouchKind::Tap, [](View& mc1) { mc1_Fun(contentOf(mc1)); });
  });
  plan.onFrame(2, [&p, &ctx](View& content) {
    content.stop();
    if (LockState* st = content.expectBehaviour<LockState>()) {
      st->crctArr = {""};
      for (int a : p.answers) st->crctArr.emplace_back(static_cast<long long>(a));
    }
    if (View* v = content.expectChild("Down_btn"))
      v->on(TouchKind::Tap, [](View& back) { dfun(contentOf(back)); });
    showWhatIsMissing(content, p, ctx);
    DiscountFun(content, p, ctx);
  });
  plan.onFrame(3, [](View& content) { setRoomBackButton(content, true); });
  plan.onFrame(4, [&ctx](View&) { ctx.unlockInput(); });
  plan.onFrame(kLockFrames, [](View& content) { content.stop(); });
}

}  // namespace sr::rooms
