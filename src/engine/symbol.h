#pragma once
// Symbols: the data that describes a kind of view. A symbol names its frames, labels and the
// child placements of its timeline; the optional `construct` hook is the code behind the
// symbol (it attaches cues, handlers and a behaviour to each new instance).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/shared_fn.h"

namespace sr {

class View;

// Code attached to a view for its whole life; destroyed with the view.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
};

// Tells one behaviour type from another without run-time type information (the web build has
// none): each type's tag is the address of its own variable.
using BehaviourTag = const void*;
template <class T>
BehaviourTag behaviourTag() {
  static char tag;
  return &tag;
}

// Where a placed child stands, as one keyframe gives it.
struct Pose {
  double x = 0, y = 0;
  double rotation = 0;  // degrees, clockwise on screen
  double scaleX = 1, scaleY = 1;
  double alpha = 1;
};

struct Keyframe {
  int frame = 1;
  Pose pose;
};

// The pose at `frame`: linear between the keyframes around it, the first or last keyframe's
// pose before or after them. `keys` is in frame order and not empty.
Pose poseAt(const std::vector<Keyframe>& keys, int frame);

// A child that exists while its parent's current frame lies in [from, to].
struct Placement {
  std::string name;
  std::string symbol;
  int from = 1;
  int to = 1;
  double x = 0;
  double y = 0;
  // Motion over the range as data: when given, the child takes the pose of its parent's
  // frame on every frame entry (x and y above are then unused).
  std::vector<Keyframe> keyframes;
};

struct Symbol {
  std::string name;
  int frames = 1;
  bool loop = false;      // a playing view goes from its last frame back to frame 1
  bool autoplay = false;  // a new instance plays from frame 1 instead of stopping there
  std::map<std::string, int> labels;
  std::vector<Placement> children;  // in stacking order, bottom first
  // Runs once per instance, after its frame-1 children exist and before its frame-1 cue.
  SharedFn<void(View&)> construct;
};

// All symbols of a program, by name.
class Library {
 public:
  Symbol& add(Symbol symbol);
  // The symbol of that name; a plain one-frame symbol if none was added.
  const Symbol& get(const std::string& name) const;
  bool has(const std::string& name) const { return symbols_.count(name) != 0; }

 private:
  std::map<std::string, std::unique_ptr<Symbol>> symbols_;
  mutable std::map<std::string, std::unique_ptr<Symbol>> plain_;
};

}  // namespace sr
