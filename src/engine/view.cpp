/*
 * Runs the display tree: each view owns its children, follows its symbol's timeline and maps
 * points to and from its parent. Every frame change goes through enterFrame, which first makes the
 * placed children match the frame and then runs the cue and the new children's first frames. Cues,
 * handlers and construct hooks may navigate or discard views while this is under way, so
 * entrySerial_ tells an entry that a newer one has overtaken it, and the shared life_ flag tells a
 * ViewRef that its view is gone. Discarded views are handed to the stage instead of being
 * destroyed on the spot.
 */
#include "engine/view.h"

#include <algorithm>
#include <deque>
#include <numbers>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/stage.h"

namespace sr {

ViewRef::ViewRef(View* v) : view_(v) {
  // Shares the view's flag, so the handle can be tested without touching the view itself.
  if (v) life_ = v->life_;
}

View::View(Stage& stage, const Symbol& symbol, std::string name)
    : stage_(stage), symbol_(symbol), name_(std::move(name)), art_(stage.art().find(symbol.name)) {
  ++alive_;
}

View::~View() { --alive_; }

View* View::child(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

View* View::expectChild(std::string_view name) const {
  View* found = child(name);
  if (!found) reportMissing("child " + std::string(name));
  return found;
}

void View::reportMissing(std::string_view what) const {
  std::string path(name_);
  // Walks up to the root, putting each name in front, which gives a path such as
  // "root/panel/button".
  for (const View* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  debugLog("view " + path + " (symbol " + symbol_.name + "): no " + std::string(what) +
           " where the game expects one; skipped");
}

namespace {
// Whether `v` has ancestors (nearest first, in reverse path order) matching the names of
// `path` before its last one.
bool matchesAncestors(const View& v, const std::vector<std::string_view>& names, const View* top) {
  size_t need = names.size() - 1;
  // Levels may be skipped: "a/c" matches a view c inside b inside a. `top` itself may supply a
  // name, but nothing above it.
  for (const View* a = v.parent(); need > 0 && a && a != top->parent(); a = a->parent()) {
    if (a->name() == names[need - 1]) --need;
  }
  return need == 0;
}

std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    // Empty parts are dropped, so "/a//b" gives a and b.
    if (slash > start) names.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return names;
}
}  // namespace

std::vector<View*> View::findAll(std::string_view path) const {
  std::vector<View*> found;
  auto names = splitPath(path);
  if (names.empty()) return found;
  // The search starts with this view, so it can be among its own results; nearer levels come
  // first.
  std::deque<const View*> queue{this};
  while (!queue.empty()) {
    const View* v = queue.front();
    queue.pop_front();
    if (v->name_ == names.back() && matchesAncestors(*v, names, this)) {
      found.push_back(const_cast<View*>(v));
    }
    for (const auto& c : v->children_) queue.push_back(c.get());
  }
  return found;
}

View* View::find(std::string_view path) const {
  auto all = findAll(path);
  return all.empty() ? nullptr : all.front();
}

View& View::root() {
  View* v = this;
  while (v->parent_) v = v->parent_;
  return *v;
}

View& View::addChild(const std::string& symbol, const std::string& name) {
  auto owned = std::make_unique<View>(stage_, stage_.library().get(symbol), name);
  View& v = *owned;
  v.parent_ = this;
  children_.push_back(std::move(owned));
  // The view is linked into the tree before its construct hook runs, so the hook can reach its
  // parent and root. Its frame-1 cue then runs at once, whereas a placed child waits for its
  // parent's cue.
  v.initialise();
  v.runInitialEntry();
  return v;
}

void View::removeChild(View& child) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) {
      discard(i);
      return;
    }
  }
}

size_t View::childIndex(const View& child) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &child) return i;
  }
  return children_.size();
}

void View::setChildIndex(View& child, size_t index) {
  size_t from = childIndex(child);
  if (from == children_.size()) return;
  auto owned = std::move(children_[from]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts positions after the child has been taken out: moving A to 1 in [A, B, C]
  // gives [B, A, C].
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

std::optional<int> View::frameOf(std::string_view label) const {
  auto it = symbol_.labels.find(std::string(label));
  if (it == symbol_.labels.end()) return std::nullopt;
  return it->second;
}

std::string View::currentLabel() const {
  // The map is sorted by name, so of several labels on one frame the alphabetically first is
  // given.
  for (const auto& [label, frame] : symbol_.labels) {
    if (frame == frame_) return label;
  }
  return "";
}

void View::gotoAndStop(int frame) {
  playing_ = false;
  frame = std::clamp(frame, 1, symbol_.frames);
  // Going to the current frame enters nothing: its cue does not run again, and only the playing
  // state changes.
  if (frame != frame_) enterFrame(frame);
}

void View::gotoAndPlay(int frame) {
  playing_ = true;
  frame = std::clamp(frame, 1, symbol_.frames);
  if (frame != frame_) enterFrame(frame);
}

void View::gotoAndStop(std::string_view label) {
  if (auto f = frameOf(label)) gotoAndStop(*f);
}

void View::gotoAndPlay(std::string_view label) {
  if (auto f = frameOf(label)) gotoAndPlay(*f);
}

void View::advance() {
  if (!playing_) return;
  if (frame_ < symbol_.frames) {
    int next = frame_ + 1;
    // Cleared before the frame is entered, so that a play() or gotoAndPlay() in the last frame's
    // cue still has effect.
    if (next == symbol_.frames && !symbol_.loop) playing_ = false;
    enterFrame(next);
  } else if (symbol_.loop && symbol_.frames > 1) {
    enterFrame(1);
  } else {
    playing_ = false;
  }
}

void View::setCue(int frame, Cue cue) { cues_[frame] = std::move(cue); }

void View::on(TouchKind kind, Handler handler) {
  Handler& slot = kind == TouchKind::Press ? press_ : tap_;
  if (!slot) slot = std::move(handler);
}

void View::off(TouchKind kind) { (kind == TouchKind::Press ? press_ : tap_) = nullptr; }

bool View::hasHandler(TouchKind kind) const {
  return static_cast<bool>(kind == TouchKind::Press ? press_ : tap_);
}

void View::dispatch(TouchKind kind) {
  // A copy, so the handler may remove itself or its view while it runs.
  Handler h = kind == TouchKind::Press ? press_ : tap_;
  if (h) h(*this);
}

void View::toParent(double& px, double& py) const {
  // Scale, then rotation, then offset; fromParent undoes them in the opposite order. With y
  // pointing down, a rotation of 90 takes (1, 0) to (0, 1), which is clockwise on screen.
  double sx = px * scaleX, sy = py * scaleY;
  if (rotation != 0) {
    const double r = rotation * std::numbers::pi / 180, c = cosine(r), s = sine(r);
    const double rx = sx * c - sy * s;
    sy = sx * s + sy * c;
    sx = rx;
  }
  px = x + sx;
  py = y + sy;
}

void View::fromParent(double& px, double& py) const {
  double dx = px - x, dy = py - y;
  if (rotation != 0) {
    const double r = rotation * std::numbers::pi / 180, c = cosine(r), s = sine(r);
    const double rx = dx * c + dy * s;
    dy = -dx * s + dy * c;
    dx = rx;
  }
  // A scale of zero has no inverse; dividing by 1 instead keeps the result finite.
  px = dx / (scaleX == 0 ? 1 : scaleX);
  py = dy / (scaleY == 0 ? 1 : scaleY);
}

void View::localToGlobal(double& px, double& py) const {
  for (const View* v = this; v; v = v->parent_) v->toParent(px, py);
}

void View::globalToLocal(double& px, double& py) const {
  std::vector<const View*> chain;
  for (const View* v = this; v; v = v->parent_) chain.push_back(v);
  // The outermost view's transform is undone first, the reverse of localToGlobal.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->fromParent(px, py);
}

// Frame entry: discard, construct, the frame's cue, then frame 1 of each new child.
void View::enterFrame(int frame) {
  // A goto inside a cue or hook raises the serial again, and that is how finishEntry learns that
  // this entry is out of date.
  std::uint64_t serial = ++entrySerial_;
  frame_ = frame;
  auto fresh = syncChildren(frame);
  finishEntry(serial, fresh);
}

std::vector<ViewRef> View::syncChildren(int frame) {
  // Goes backwards because discard() erases from children_, which would shift the indices still to
  // be visited. Children added by code have no placement and stay.
  for (size_t i = children_.size(); i-- > 0;) {
    const Placement* p = children_[i]->placement_;
    if (p && (frame < p->from || frame > p->to)) discard(i);
  }
  std::vector<ViewRef> fresh;
  const auto& placements = symbol_.children;
  for (size_t k = 0; k < placements.size(); ++k) {
    const Placement& p = placements[k];
    if (frame < p.from || frame > p.to) continue;
    // Matched by the placement's address, so two placements may share a name and a child spanning
    // both frames keeps its state.
    auto existing = std::find_if(children_.begin(), children_.end(),
                                 [&](const auto& c) { return c->placement_ == &p; });
    if (existing != children_.end()) {
      (*existing)->takePose(frame);
      // Built by an entry that a cue abandoned: its frame 1 is still to be entered.
      if ((*existing)->initialPending_) fresh.push_back((*existing)->ref());
      continue;
    }
    // Stack it above the children of earlier placements.
    size_t at = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
      const Placement* q = children_[i]->placement_;
      // The placements lie in one vector, so address order is list order. With children of
      // placements 0 and 2 present, placement 1 goes in at index 1.
      if (q && q < &p) at = i + 1;
    }
    auto owned = std::make_unique<View>(stage_, stage_.library().get(p.symbol), p.name);
    View& v = *owned;
    v.parent_ = this;
    v.placement_ = &p;
    v.x = p.x;
    v.y = p.y;
    v.takePose(frame);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
    // The construct hook runs here, but frame 1's cue waits in `fresh` until the parent's own cue
    // has run.
    v.initialise();
    fresh.push_back(v.ref());
  }
  return fresh;
}

void View::takePose(int parentFrame) {
  if (!placement_ || placement_->keyframes.empty()) return;
  const Pose p = poseAt(placement_->keyframes, parentFrame);
  x = p.x;
  y = p.y;
  rotation = p.rotation;
  scaleX = p.scaleX;
  scaleY = p.scaleY;
  alpha = p.alpha;
}

void View::initialise() {
  // The serial restarts at 1 to stand for the frame-1 entry. If the construct hook moves to
  // another frame, enterFrame raises it to 2 or more and completes that entry itself, so frame 1's
  // cue is no longer pending.
  entrySerial_ = 1;
  frame_ = 1;
  playing_ = symbol_.autoplay && symbol_.frames > 1;
  freshAtBuild_ = syncChildren(1);
  if (symbol_.construct) symbol_.construct(*this);
  initialPending_ = entrySerial_ == 1;
  if (!initialPending_) freshAtBuild_.clear();
}

void View::runInitialEntry() {
  if (!initialPending_) return;
  // Cleared before any cue runs, so frame 1 is entered at most once even if a cue leads back here.
  initialPending_ = false;
  auto fresh = std::move(freshAtBuild_);
  freshAtBuild_.clear();
  finishEntry(1, fresh);
}

void View::finishEntry(std::uint64_t serial, const std::vector<ViewRef>& fresh) {
  ViewRef self = ref();
  // `self` is tested first, as the cue may have discarded this view. If entry 5 runs a cue that
  // goes to another frame, the serial becomes 6 and entry 5 stops without touching its remaining
  // children.
  auto abandoned = [&] { return !self || entrySerial_ != serial; };
  if (auto it = cues_.find(frame_); it != cues_.end()) {
    // A copy, because the cue may replace itself through setCue() or discard the view, which
    // clears cues_.
    Cue cue = it->second;
    cue(*this);
    if (abandoned()) return;
  }
  for (const ViewRef& k : fresh) {
    if (View* c = k.get()) c->runInitialEntry();
    if (abandoned()) return;
  }
}

void View::discard(size_t index) {
  auto owned = std::move(children_[index]);
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  owned->kill();
  owned->parent_ = nullptr;
  // The stage takes ownership because this view's own cue or handler may be what is discarding it,
  // with its methods still on the call stack.
  stage_.bury(std::move(owned));
}

void View::kill() {
  // Turns every ViewRef to this view null at once, and dropping the flag makes handles taken later
  // null too. Releasing the handlers and cues also frees whatever they captured.
  if (life_) *life_ = false;
  life_ = nullptr;
  press_ = nullptr;
  tap_ = nullptr;
  cues_.clear();
  playing_ = false;
  // Descendants stay attached to this view but are dead as well, so handles to them turn null
  // together with its own.
  for (auto& c : children_) c->kill();
}

}  // namespace sr
