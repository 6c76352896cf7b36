#include "rooms/twins.h"

#include <stdexcept>

#include "rooms/markers.h"
#include "rooms/records.h"

namespace sr::rooms {

namespace {

void hideIfTaken(View& twin, const Twin& t) {
  if (t.child.empty()) return;
  if (View* item = twin.child(t.child); item && isDone(stateOf(twin), t.item)) {
    item->visible = false;
  }
}

// A stage of a chained twin: on to `next` once its record is done.
View::Cue stageCue(Rec rec, int next) {
  return [rec, next](View& v) {
    v.stop();
    if (isDone(stateOf(v), rec)) v.gotoAndStop(next);
  };
}

// Frame 1: the done forms go to their last frame once the mirrored record is done.
void doneCue(View& twin, const Twin& t) {
  twin.stop();
  MyVar& s = stateOf(twin);
  if (View* between = t.between.empty() ? nullptr : twin.child(t.between)) {
    between->visible = false;
    if (!isDone(s, t.mirrors.front()) && isDone(s, t.betweenIf)) between->visible = true;
  }
  if (isDone(s, t.mirrors.front())) twin.gotoAndStop(twin.totalFrames());
}

// The frame-1 cue of a twin of that form: it reads the state and goes on to the frame that
// shows it.
View::Cue firstCue(const Twin& t) {
  if (t.form == TwinForm::Item) {
    return [t](View& v) {
      v.stop();
      hideIfTaken(v, t);
    };
  }
  if (t.form == TwinForm::Chained) return stageCue(t.mirrors.front(), 3);
  return [t](View& v) { doneCue(v, t); };
}

// What a twin is, so that the room can have it read the state again.
struct TwinLook : Behaviour {
  explicit TwinLook(Twin t) : twin(std::move(t)) {}
  Twin twin;
};

void attachCues(View& twin, const Twin& t) {
  twin.setCue(1, firstCue(t));
  int last = twin.totalFrames();
  switch (t.form) {
    case TwinForm::Item:
    case TwinForm::Done:
      return;
    case TwinForm::Finishing:
      twin.setCue(last, finishGame);
      return;
    case TwinForm::Chained:
      // Frame 3, 4 ...: each goes on to the next once its stage's record is done.
      for (std::size_t i = 1; i < t.mirrors.size(); ++i) {
        int at = static_cast<int>(i) + 2;
        twin.setCue(at, stageCue(t.mirrors[i], at + 1));
      }
      break;
    case TwinForm::DoneWithItem:
      break;
  }
  twin.setCue(last, [t](View& v) {
    v.stop();
    hideIfTaken(v, t);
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

Placement registerTwin(Library& library, const std::string& symbol, const Twin& t) {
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
               .construct = [t](View& v) {
                 v.mouseEnabled = false;
                 v.mouseChildren = false;
                 v.setBehaviour(std::make_unique<TwinLook>(t));
                 attachCues(v, t);
               }});
  return {t.name, symbol, 1, 1, t.area.x, t.area.y};
}

void refreshTwin(View& twin) {
  const TwinLook* look = twin.behaviour<TwinLook>();
  if (!look) return;
  if (twin.currentFrame() != 1) {
    twin.gotoAndStop(1);  // its cue reads the state
  } else {
    firstCue(look->twin)(twin);
  }
}

}  // namespace sr::rooms
