#include "rooms/twins.h"

#include <stdexcept>

#include "rooms/markers.h"
#include "rooms/records.h"

namespace sr::rooms {

namespace {

void hideIfTaken(View& twin, const Twin& t, Context& ctx) {
  if (t.child.empty()) return;
  if (View* item = twin.child(t.child); item && isDone(ctx.state(), t.item)) {
    item->visible = false;
  }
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

void attachCues(View& twin, const Twin& t, Context& ctx) {
  int last = twin.totalFrames();
  switch (t.form) {
    case TwinForm::Item:
      twin.setCue(1, [t, &ctx](View& v) {
        v.stop();
        hideIfTaken(v, t, ctx);
      });
      return;
    case TwinForm::Done:
      twin.setCue(1, [t, &ctx](View& v) { doneCue(v, t, ctx); });
      return;
    case TwinForm::DoneWithItem:
      twin.setCue(1, [t, &ctx](View& v) { doneCue(v, t, ctx); });
      twin.setCue(last, [t, &ctx](View& v) {
        v.stop();
        hideIfTaken(v, t, ctx);
      });
      return;
    case TwinForm::Finishing:
      twin.setCue(1, [t, &ctx](View& v) { doneCue(v, t, ctx); });
      twin.setCue(last, [&ctx](View& v) { finishGame(v, ctx); });
      return;
    case TwinForm::Chained:
      // Frame 1, then 3, 4 ...: each goes on to the next once its stage's record is done.
      for (std::size_t i = 0; i < t.mirrors.size(); ++i) {
        int at = i == 0 ? 1 : static_cast<int>(i) + 2;
        twin.setCue(at, [&ctx, rec = t.mirrors[i], next = static_cast<int>(i) + 3](View& v) {
          v.stop();
          if (isDone(ctx.state(), rec)) v.gotoAndStop(next);
        });
      }
      twin.setCue(last, [t, &ctx](View& v) {
        v.stop();
        hideIfTaken(v, t, ctx);
      });
      return;
  }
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
    throw std::invalid_argument("twin " + symbol + " mirrors no record");
  }
  int frames = twinFrames(t.form, t.mirrors.size());
  int itemFrom = t.form == TwinForm::Item ? 1 : frames;
  std::vector<Placement> children;
  double cx = t.area.w / 2, cy = t.area.h / 2;
  if (!t.between.empty()) {
    children.push_back({t.between, symbol + "." + t.between, 1, 1, cx, cy});
  }
  if (!t.child.empty()) {
    children.push_back({t.child, symbol + "." + t.child, itemFrom, frames, cx, cy});
  }
  for (const Placement& p : children) library.add({.name = p.symbol});
  library.add({.name = symbol,
               .frames = frames,
               .children = std::move(children),
               .construct = [t, &ctx](View& v) {
                 v.mouseEnabled = false;
                 v.mouseChildren = false;
                 attachCues(v, t, ctx);
               }});
  return {t.name, symbol, 1, 1, t.area.x, t.area.y};
}

}  // namespace sr::rooms
