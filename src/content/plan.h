#pragma once
// How a content table becomes a symbol: each block adds its actions to a plan (per-frame cue
// actions, set-ups of children when they are created, the roles of its children), and the
// builder turns the plan into the content's symbol and the symbols of its children.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/content.h"
#include "engine/shared.h"
#include "engine/shared_fn.h"
#include "engine/symbol.h"
#include "engine/view.h"

namespace sr::content {

// What a child of a content is, for its symbol's frames and its placeholder look.
enum class Role { Plain, Pickup, Piece, Target, Overlay, Hint, Dial, Button, Place, Marker };
struct ChildRole {
  Role role = Role::Plain;
  std::string label;  // e.g. "item 9", "mc1", "d3"
  int frames = 1;
};

class Plan {
 public:
  using Action = SharedFn<void(View& content)>;
  using ChildAction = SharedFn<void(View& child)>;

  explicit Plan(ZoomContent content) : content_(std::move(content)) {}
  ZoomContent& content() { return content_; }
  const ZoomContent& content() const { return content_; }

  // The frame number of a frame reference; an unknown label or a frame out of range is an
  // error of the table.
  int frame(const FrameRef& ref) const;
  // A frame given as 0 means none.
  bool given(const FrameRef& ref) const;

  // An action of a frame's cue; a frame's actions run in the order they were added, until
  // one leaves the frame.
  void onFrame(const FrameRef& ref, Action action);
  // A set-up run on a child each time it is created (from its symbol's construct hook).
  void onChild(std::string_view child, ChildAction action);
  // Runs once per instance of the content, before the cue of its frame 1.
  void onCreate(Action action) { create_.push_back(std::move(action)); }
  // Declares what a child is; the child must be placed.
  void role(std::string_view child, ChildRole role);
  // Places a child unless the table placed it already.
  void place(Placement p);
  // A cue of `frame` reaches the child: some placement of it must span that frame.
  void requireOn(std::string_view child, int frame) const;

  const std::map<int, std::vector<Action>>& cues() const { return cues_; }
  const std::map<std::string, std::vector<ChildAction>>& childSetups() const {
    return childSetups_;
  }
  const std::vector<Action>& creates() const { return create_; }
  const std::map<std::string, ChildRole>& roles() const { return roles_; }

 private:
  ZoomContent content_;
  std::map<int, std::vector<Action>> cues_;
  std::map<std::string, std::vector<ChildAction>> childSetups_;
  std::vector<Action> create_;
  std::map<std::string, ChildRole> roles_;
};

// The symbol a content gives a child placed without one: "<content symbol>.<child name>".
std::string ownSymbol(const ZoomContent& content, const std::string& child);
// The placement's symbol is the content's own for that child (not one the table named).
bool hasOwnSymbol(const ZoomContent& content, const Placement& p);

// The content that a block's child sits in: a content's children are its own, so a handler on
// a child reaches the content through the child it is given.
inline View& contentOf(View& child) { return *child.parent(); }

// Adds one block's actions to a plan. The format holds no behaviour: whoever registers a
// content gives the planner of every block kind (the rooms' `planBlock`).
using BlockPlanner = SharedFn<void(Plan& plan, const Block& block)>;

// Plans every block of a content (a dial lock first, so the other blocks can use the frames
// and children it sets): afterwards every child the blocks need is placed and every placement
// without a symbol names its own, "<content symbol>.<child name>".
Shared<const Plan> prepare(ZoomContent content, const BlockPlanner& planBlock);

// Registers a planned content's symbol and the symbols of its children.
void registerPlanned(Library& library, const Shared<const Plan>& plan);
// Plans and registers a content; returns its symbol's name.
std::string registerZoomContent(Library& library, ZoomContent content,
                                const BlockPlanner& planBlock);

}  // namespace sr::content
