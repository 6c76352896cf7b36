#pragma once
// The stage: the root of the display tree with everything that drives it (the symbol
// library, the art, the one scheduler, tweens, touch and drawing).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/art.h"
#include "engine/canvas.h"
#include "engine/scheduler.h"
#include "engine/symbol.h"
#include "engine/tween.h"
#include "engine/view.h"

namespace sr {

class Stage {
 public:
  static constexpr double kWidth = 800;
  static constexpr double kHeight = 480;

  Stage(Library& library, ArtRegistry& art);
  ~Stage();

  Library& library() { return library_; }
  const ArtRegistry& art() const { return art_; }
  Scheduler& scheduler() { return scheduler_; }
  Tweens& tweens() { return tweens_; }

  // Creates the root view from a symbol and enters its frame 1.
  View& setRoot(const std::string& symbol, const std::string& name);
  View* root() const { return root_.get(); }

  // The input lock: while locked no press or tap reaches any view.
  void setInputLocked(bool locked) { inputLocked_ = locked; }
  bool inputLocked() const { return inputLocked_; }

  // Touch at stage coordinates. A press acts on the way down; a tap when the finger comes
  // up on the view it went down on.
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerCancel() { downOn_ = ViewRef(); }
  // The deepest view that takes a touch at a stage point, or null.
  View* hitTest(double x, double y) const;
  // A stage point at which a hit test finds `v` or one of its descendants, if any.
  bool reachablePoint(View& v, double& x, double& y) const;

  // Records the whole tree as drawing commands.
  void render(Canvas& canvas) const;

  // Views playing a timeline that is not a loop (anywhere in the tree).
  bool anyPlaying() const;
  // Whether the next display tick may change the picture: a tween runs or a view plays.
  bool animating() const;

  // Frees discarded views; runs after each event, when no handler or cue is on the stack.
  void collect();
  void bury(std::unique_ptr<View> v) { graveyard_.push_back(std::move(v)); }

 private:
  void tickTimelines();
  Library& library_;
  ArtRegistry& art_;
  Scheduler scheduler_;
  Tweens tweens_{scheduler_};
  std::unique_ptr<View> root_;
  std::vector<std::unique_ptr<View>> graveyard_;
  ViewRef downOn_;
  bool inputLocked_ = false;
};

// Records one view and everything under it as drawing commands, in its parent's coordinates
// (a picture that shows part of the tree again, such as the room around a close-up).
void renderView(const View& view, Canvas& canvas);

}  // namespace sr
