#pragma once
// A node of the display tree with its timeline.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shared.h"
#include "engine/shared_fn.h"
#include "engine/symbol.h"

namespace sr {

class Stage;
class View;
struct Art;

// A handle that turns null when its view is discarded.
class ViewRef {
 public:
  ViewRef() = default;
  explicit ViewRef(View* v);
  View* get() const { return life_ && *life_ ? view_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  View* operator->() const { return get(); }

 private:
  View* view_ = nullptr;
  Shared<bool> life_;  // the view's flag, false once it is discarded
};

enum class TouchKind { Press, Tap };

class View {
 public:
  using Handler = SharedFn<void(View&)>;
  using Cue = SharedFn<void(View&)>;

  View(Stage& stage, const Symbol& symbol, std::string name);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Views alive in this process, in every tree and waiting to be freed (soak checks that a
  // discarded view, with its handlers, goes).
  static std::size_t alive() { return alive_; }

  // Display properties.
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  double rotation = 0;  // degrees, clockwise on screen, about the view's origin
  bool visible = true;
  bool mouseEnabled = true;   // the view itself can be the target of a touch
  bool mouseChildren = true;  // its descendants can be targets
  std::string text;           // shown by text art

  const std::string& name() const { return name_; }
  const Symbol& symbol() const { return symbol_; }
  Stage& stage() const { return stage_; }
  View* parent() const { return parent_; }
  ViewRef ref() { return ViewRef(this); }
  const Art* art() const { return art_; }

  // Children, bottom of the stacking order first.
  const std::vector<std::unique_ptr<View>>& children() const { return children_; }
  View* child(std::string_view name) const;
  // A child that the symbols place, looked up by code that relies on it: a missing one (a
  // renamed placement) is reported in the debug log and gives null, so the caller skips it.
  View* expectChild(std::string_view name) const;
  // The first descendant (breadth first) with that name, or a `/` path of names.
  View* find(std::string_view path) const;
  // The descendant (or this) reached by a `/` path whose first name may be any ancestor.
  std::vector<View*> findAll(std::string_view path) const;
  // The root of the tree this view is in.
  View& root();

  // Children added by code persist across frames until removed.
  View& addChild(const std::string& symbol, const std::string& name);
  void removeChild(View& child);
  // Moves a child to a stacking position (0 is the bottom; past the end means the top).
  void setChildIndex(View& child, size_t index);
  size_t childIndex(const View& child) const;

  // Timeline.
  int currentFrame() const { return frame_; }
  int totalFrames() const { return symbol_.frames; }
  bool playing() const { return playing_; }
  std::optional<int> frameOf(std::string_view label) const;
  std::string currentLabel() const;  // "" where the frame has no label
  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  // Moves one frame forward as a display tick does (loops or stops at the end).
  void advance();
  void setCue(int frame, Cue cue);

  // Touch: at most one handler per kind. Registering while one is set changes nothing;
  // off() first to replace it.
  void on(TouchKind kind, Handler handler);
  void off(TouchKind kind);
  bool hasHandler(TouchKind kind) const;
  void dispatch(TouchKind kind);  // runs this view's handler of that kind, if any

  // The code behind this instance, if its symbol gave one; behaviour<T>() finds it by the
  // type it was given as.
  template <class T>
  void setBehaviour(std::unique_ptr<T> b) {
    behaviourTag_ = behaviourTag<T>();
    behaviour_ = std::move(b);
  }
  template <class T>
  T* behaviour() const {
    return behaviourTag_ == behaviourTag<T>() ? static_cast<T*>(behaviour_.get()) : nullptr;
  }
  // The behaviour that code relies on this view having; a missing one is reported in the debug
  // log and gives null, so the caller skips it.
  template <class T>
  T* expectBehaviour() const {
    T* found = behaviour<T>();
    if (!found) reportMissing("behaviour");
    return found;
  }

  // Geometry between the stage and this view's local coordinates.
  void localToGlobal(double& px, double& py) const;
  void globalToLocal(double& px, double& py) const;
  // A point of this view's coordinates in its parent's, and back.
  void toParent(double& px, double& py) const;
  void fromParent(double& px, double& py) const;

 private:
  static inline std::size_t alive_ = 0;
  friend class Stage;
  friend class ViewRef;
  void reportMissing(std::string_view what) const;
  void enterFrame(int frame);
  std::vector<ViewRef> syncChildren(int frame);
  // A placed child with keyframes takes its pose for its parent's frame.
  void takePose(int parentFrame);
  void finishEntry(std::uint64_t serial, const std::vector<ViewRef>& fresh);
  void initialise();
  void runInitialEntry();
  void discard(size_t index);
  void kill();

  Stage& stage_;
  const Symbol& symbol_;
  std::string name_;
  View* parent_ = nullptr;
  const Art* art_ = nullptr;
  const Placement* placement_ = nullptr;  // null for children added by code
  std::vector<std::unique_ptr<View>> children_;
  int frame_ = 1;
  bool playing_ = false;
  std::uint64_t entrySerial_ = 0;
  bool initialPending_ = false;        // frame 1's cue has not run yet
  std::vector<ViewRef> freshAtBuild_;  // children made with this view, their cues pending
  std::map<int, Cue> cues_;
  Handler press_, tap_;
  std::unique_ptr<Behaviour> behaviour_;
  BehaviourTag behaviourTag_ = nullptr;
  Shared<bool> life_ = Shared<bool>::make(true);
};

}  // namespace sr
