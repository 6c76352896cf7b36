#include "rooms/twins.h"

#include "engine/fault.h"
#include "rooms/markers.h"
#include "rooms/records.h"

namespace sr::rooms {

using namespace content;

namespace {

void hideIfTaken(View& twin, const Twin& t, Context& ctx) {
  if (t.child.empty()) return;
  if (View* item = twin.child(t.child); item && isDone(ctx.state(), t.item)) {
    item->visible = false;
  }
}

// A stage of a chained twin: on to `next` once its record is done.
View::Cue stageCue(Rec rec, int next, Context& ctx) {
  return [rec, next, &ctx](View& v) {
    v.stop();
    if (isDone(ctx.state(), rec)) v.gotoAndStop(next);
  };
}

// Frame 1: the done forms go to their last frame once the mirrored record is done.
void doneCue(View& twin, const Twin& t, Context& ctx) {
  twin.stop();
  MyVar& s = ctx.state();
  if (View* between = t.between.empty() ? nullptr : twin.child(t.between)) {
    between->visible = false;
    if (!isDone(s, t.mirrors.front()) && isDone(s, t.betweenIf)) between->visible = true;
  }
  if (isDone(s, t.mirrors.front())) twin.gotoAndStop(twin.totalFrames());
}

// The frame-1 cue of a twin of that form: it reads the state and goes on to the frame that
// shows it.
View::Cue firstCue(const Twin& t, Context& ctx) {
  if (t.form == TwinForm::Item) {
    return [t, &ctx](View& v) {
      v.stop();
      hideIfTaken(v, t, ctx);
    };
  }
  if (t.form == TwinForm::Chained) return stageCue(t.mirrors.front(), 3, ctx);
  return [t, &ctx](View& v) { doneCue(v, t, ctx); };
}

// What a twin is, so that the room can have it read the state again.
struct TwinLook : Behaviour {
  TwinLook(Twin t, Context& c) : twin(std::move(t)), ctx(c) {}
  Twin twin;
  Context& ctx;
};

void attachCues(View& twin, const Twin& t, Context& ctx) {
  twin.setCue(1, firstCue(t, ctx));
  int last = twin.totalFrames();
  switch (t.form) {
    case TwinForm::Item:
    case TwinForm::Done:
      return;
    case TwinForm::Finishing:
      twin.setCue(last, [&ctx](View& v) { finishGame(v, ctx); });
      return;
    case TwinForm::Chained:
      // Frame 3, 4 ...: each goes on to the next once its stage's record is done.
      for (std::size_t i = 1; i < t.mirrors.size(); ++i) {
        int at = static_cast<int>(i) + 2;
        twin.setCue(at, stageCue(t.mirrors[i], at + 1, ctx));
      }
      break;
    case TwinForm::DoneWithItem:
      break;
  }
  twin.setCue(last, [t, &ctx](View& v) {
    v.stop();
    hideIfTaken(v, t, ctx);
  });
}

}  // namespace

int twinFrames(TwinForm form, std::size_t stages) {
  switch (form) {
    case TwinForm::Item:
      return 1;
    case TwinForm::Chained:
      return static_cast<int>(stages) + 2;
    default:
      return 3;
  }
}

Placement registerTwin(Library& library, const std::string& symbol, const Twin& t, Context& ctx) {
  if (t.form != TwinForm::Item && t.mirrors.empty()) {
    fault<std::invalid_argument>("twin " + symbol + " mirrors no record");
  }
  int frames = twinFrames(t.form, t.mirrors.size());
  int itemFrom = t.form == TwinForm::Item ? 1 : frames;
  std::vector<Placement> children;
  double cx = t.area.w / 2, cy = t.area.h / 2;
  if (!t.between.empty()) {
    children.push_back(
        {std::string(t.between), symbol + "." + std::string(t.between), 1, 1, cx, cy});
  }
  if (!t.child.empty()) {
    children.push_back(
        {std::string(t.child), symbol + "." + std::string(t.child), itemFrom, frames, cx, cy});
  }
  for (const Placement& p : children) library.add({.name = p.symbol});
  library.add({.name = symbol,
               .frames = frames,
               .children = std::move(children),
               .construct = [t, &ctx](View& v) {
                 v.mouseEnabled = false;
                 v.mouseChildren = false;
                 v.setBehaviour(std::make_unique<TwinLook>(t, ctx));
                 attachCues(v, t, ctx);
               }});
  return {std::string(t.name), symbol, 1, 1, t.area.x, t.area.y};
}

void refreshTwin(View& twin) {
  const TwinLook* look = twin.behaviour<TwinLook>();
  if (!look) return;
  if (twin.currentFrame() != 1) {
    twin.gotoAndStop(1);  // its cue reads the state
  } else {
    firstCue(look->twin, look->ctx)(twin);
  }
}

bool isTwin(const View& view) { return view.behaviour<TwinLook>() != nullptr; }

}  // namespace sr::rooms
