/*
 * Ties the display tree to time, touch and drawing. Each display tick steps the tweens, advances
 * the playing views and then frees the discarded ones; a touch goes through hitTest to find its
 * target, and through bubble to dispatch from there up to the root. Handlers and timelines may
 * change the tree, so those walks gather ViewRefs first and skip any that no longer resolve.
 * Buried views stay in graveyard_ until collect, which keeps them alive while calls into them may
 * still be running.
 */
#include "engine/stage.h"

#include <algorithm>
#include <numbers>

namespace sr {

Stage::Stage(Library& library, ArtRegistry& art) : library_(library), art_(art) {
  // The order inside a display tick: tweens, then timelines; drawing is the caller's.
  scheduler_.onTick([this] {
    tweens_.step();
    tickTimelines();
    collect();
  });
}

Stage::~Stage() {
  // Left to the members' own reverse order, graveyard_ would be destroyed before root_, and a view
  // buried while the root goes would land in a dead vector.
  root_.reset();
  graveyard_.clear();
}

View& Stage::setRoot(const std::string& symbol, const std::string& name) {
  if (root_) {
    root_->kill();
    // The old root is buried, not deleted, so it lives until the collect() below, after the new
    // root has entered its first frame.
    bury(std::move(root_));
  }
  root_ = std::make_unique<View>(*this, library_.get(symbol), name);
  // root_ is already set here, so code run by these two calls finds the new view through root().
  root_->initialise();
  root_->runInitialEntry();
  collect();
  return *root_;
}

void Stage::collect() { graveyard_.clear(); }

namespace {

bool ownShapeHit(const View& v, double lx, double ly) {
  if (!v.art() || !v.art()->hit) return false;
  for (const HitShape& s : v.art()->hit(v)) {
    if (s.contains(lx, ly)) return true;
  }
  return false;
}

void toLocal(const View& v, double& px, double& py) { v.fromParent(px, py); }

// Whether any visible view of the subtree has a shape at the point (parent coordinates).
bool subtreeHit(const View& v, double px, double py) {
  // A zero scale flattens the view to nothing and has no inverse to map the point through.
  if (!v.visible || v.scaleX == 0 || v.scaleY == 0) return false;
  toLocal(v, px, py);
  if (ownShapeHit(v, px, py)) return true;
  return std::any_of(v.children().begin(), v.children().end(),
                     [&](const auto& c) { return subtreeHit(*c, px, py); });
}

// The deepest target at a point given in the parent's coordinates. A view with
// `mouseChildren` off is hit as a whole (on its own or any descendant's shape).
View* hitView(View& v, double px, double py) {
  if (!v.visible || v.scaleX == 0 || v.scaleY == 0) return nullptr;
  // Comes before toLocal because subtreeHit does its own conversion from parent coordinates;
  // converting first would apply it twice.
  if (!v.mouseChildren) return v.mouseEnabled && subtreeHit(v, px, py) ? &v : nullptr;
  toLocal(v, px, py);
  const auto& kids = v.children();
  // Backwards, since renderView draws children in order and the last one lies on top.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (View* t = hitView(**it, px, py)) return t;
  }
  // With mouseEnabled off the result is null, so the search goes on to the siblings beneath and
  // then to the parent.
  return v.mouseEnabled && ownShapeHit(v, px, py) ? &v : nullptr;
}

void bubble(View& target, TouchKind kind) {
  std::vector<ViewRef> path;
  // The path is fixed before the first dispatch, so a handler that moves or removes views does not
  // change who else is asked.
  for (View* v = &target; v; v = v->parent()) path.push_back(v->ref());
  for (const ViewRef& r : path) {
    if (View* v = r.get()) v->dispatch(kind);
  }
}

bool isWithin(const View* v, const View& ancestor) {
  for (; v; v = v->parent()) {
    if (v == &ancestor) return true;
  }
  return false;
}

// The hit shapes of a subtree, in stage space: a polygon by its corners, the others by the
// box around their transformed bounding box.
void collectShapes(const View& v, std::vector<HitShape>& out) {
  if (!v.visible) return;
  if (v.art() && v.art()->hit) {
    for (HitShape s : v.art()->hit(v)) {
      if (s.kind == HitShape::Kind::Polygon) {
        for (auto& [px, py] : s.points) v.localToGlobal(px, py);
        out.push_back(polygonShape(std::move(s.points)));
        continue;
      }
      std::vector<std::pair<double, double>> corners{
          {s.x, s.y}, {s.x + s.w, s.y}, {s.x, s.y + s.h}, {s.x + s.w, s.y + s.h}};
      // All four corners are needed, as after a rotation any of them may be the outermost: a 40 by
      // 10 box turned by 90 degrees spans 10 by 40.
      for (auto& [px, py] : corners) v.localToGlobal(px, py);
      HitShape box = polygonShape(std::move(corners));
      s.x = box.x;
      s.y = box.y;
      s.w = box.w;
      s.h = box.h;
      out.push_back(s);
    }
  }
  for (const auto& c : v.children()) collectShapes(*c, out);
}

}  // namespace

View* Stage::hitTest(double x, double y) const {
  if (!root_) return nullptr;
  return hitView(*root_, x, y);
}

// Tries candidate points with the real hit test, so a view covered by another at one point may
// still be found at the next. `x` and `y` are written only on success.
bool Stage::reachablePoint(View& v, double& x, double& y) const {
  std::vector<HitShape> shapes;
  collectShapes(v, shapes);
  constexpr int kGrid = 7;
  for (const HitShape& s : shapes) {
    // The centre first, then a grid over the shape.
    std::vector<std::pair<double, double>> points{{s.x + s.w / 2, s.y + s.h / 2}};
    for (int i = 0; i < kGrid; ++i) {
      for (int j = 0; j < kGrid; ++j) {
        // Takes the middle of each grid cell, off the edges: a shape at 0 that is 70 wide is tried
        // at 5, 15 and so on to 65.
        points.emplace_back(s.x + s.w * (i + 0.5) / kGrid, s.y + s.h * (j + 0.5) / kGrid);
      }
    }
    for (auto [px, py] : points) {
      // The points spread over the bounding box, so some may lie outside an ellipse or polygon, or
      // off the stage.
      if (px < 0 || py < 0 || px >= kWidth || py >= kHeight || !s.contains(px, py)) continue;
      if (isWithin(hitTest(px, py), v)) {
        x = px;
        y = py;
        return true;
      }
    }
  }
  return false;
}

void Stage::pointerDown(double x, double y) {
  // Forgotten before the lock is looked at, so a press made while locked cannot pair with an
  // earlier target.
  downOn_ = ViewRef();
  if (inputLocked_) return;
  View* target = hitTest(x, y);
  if (!target) return;
  downOn_ = target->ref();
  bubble(*target, TouchKind::Press);
  collect();
}

void Stage::pointerUp(double x, double y) {
  // Taken and cleared first, so a release ends its press even when locked or off target.
  ViewRef down = downOn_;
  downOn_ = ViewRef();
  if (inputLocked_) return;
  View* target = hitTest(x, y);
  // A target destroyed since the press resolves to null, which matches no view, so no tap follows.
  if (!target || target != down.get()) return;
  bubble(*target, TouchKind::Tap);
  collect();
}

void renderView(const View& v, Canvas& c) {
  // Only drawing looks at alpha: a fully transparent view is not drawn, yet hitView can still find
  // it.
  if (!v.visible || v.alpha <= 0) return;
  c.save();
  // Position comes first, in the parent's units, so the view's own rotation and scale do not move
  // its origin.
  c.translate(v.x, v.y);
  if (v.rotation != 0) c.rotate(v.rotation * std::numbers::pi / 180);
  if (v.scaleX != 1 || v.scaleY != 1) c.scale(v.scaleX, v.scaleY);
  if (v.alpha < 1) c.alpha(v.alpha);
  // Own art goes down before the children, which therefore appear over it.
  if (v.art() && v.art()->draw) v.art()->draw(c, v);
  for (const auto& child : v.children()) renderView(*child, c);
  c.restore();
}

void Stage::render(Canvas& canvas) const {
  if (root_) renderView(*root_, canvas);
}

namespace {
void collectPlaying(View& v, std::vector<ViewRef>& out) {
  if (v.playing()) out.push_back(v.ref());
  for (const auto& c : v.children()) collectPlaying(*c, out);
}
}  // namespace

namespace {
bool playingNonLoop(const View& v) {
  // A looping view is passed over, but its children are still searched.
  if (v.playing() && !v.symbol().loop) return true;
  return std::any_of(v.children().begin(), v.children().end(),
                     [](const auto& c) { return playingNonLoop(*c); });
}
}  // namespace

bool Stage::anyPlaying() const { return root_ && playingNonLoop(*root_); }

namespace {
bool playingAny(const View& v) {
  return v.playing() || std::any_of(v.children().begin(), v.children().end(),
                                    [](const auto& c) { return playingAny(*c); });
}
}  // namespace

// Loops count here, unlike in anyPlaying, because they change the picture too.
bool Stage::animating() const { return tweens_.active() > 0 || (root_ && playingAny(*root_)); }

void Stage::tickTimelines() {
  // The list is made before any view advances, so a view that starts playing during this pass
  // waits for the next tick.
  std::vector<ViewRef> playing;
  if (root_) collectPlaying(*root_, playing);
  for (const ViewRef& r : playing) {
    if (View* v = r.get()) v->advance();
  }
}

}  // namespace sr
