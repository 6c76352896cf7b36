// Turns a content table into its symbol and the symbols of its children.
#include <variant>

#include "content/plan.h"
#include "engine/fault.h"

namespace sr::content {

namespace {

// Being noreturn, it lets callers go on as if their check had held: frame() reads the label's
// entry right after it.
[[noreturn]] void tableError(const ZoomContent& c, const std::string& what) {
  fault<std::invalid_argument>("content " + c.symbol + ": " + what);
}

// Runs a frame's actions in order, until one leaves the frame or discards the view.
void runActions(View& v, int frame, const std::vector<Plan::Action>& actions) {
  // An action may destroy the view, so the reference is tested before v is touched again. If an
  // action on frame 1 moves the view to frame 12, the remaining actions of frame 1 are dropped.
  ViewRef self = v.ref();
  for (const auto& action : actions) {
    action(v);
    if (!self || v.currentFrame() != frame) return;
  }
}

}  // namespace

// Resolves a label or number to a frame counted from 1. A label's frame is range-checked too: with
// 42 frames, a label set to 43 faults just as the number 43 or 0 does.
int Plan::frame(const FrameRef& ref) const {
  int f = 0;
  if (const auto* label = std::get_if<std::string_view>(&ref)) {
    auto it = content_.labels.find(std::string(*label));
    if (it == content_.labels.end()) tableError(content_, "no label " + std::string(*label));
    f = it->second;
  } else {
    f = std::get<int>(ref);
  }
  if (f < 1 || f > content_.frames) {
    tableError(content_,
               "frame " + std::to_string(f) + " out of 1.." + std::to_string(content_.frames));
  }
  return f;
}

// The number 0 stands for a frame left out. A label always counts as given, even an unknown one,
// which faults only in frame().
bool Plan::given(const FrameRef& ref) const {
  const int* f = std::get_if<int>(&ref);
  return !f || *f != 0;
}

// The reference is resolved at once, so labels and the frame count must be set before this call. A
// label for frame 12 and the number 12 share one list, run in the order added.
void Plan::onFrame(const FrameRef& ref, Action action) {
  cues_[frame(ref)].push_back(std::move(action));
}

void Plan::onChild(std::string_view child, ChildAction action) {
  childSetups_[std::string(child)].push_back(std::move(action));
}

// The child must be placed already; a second role for the same child replaces the first.
void Plan::role(std::string_view child, ChildRole role) {
  bool placed = false;
  for (const Placement& p : content_.children) placed = placed || p.name == child;
  if (!placed) tableError(content_, "child " + std::string(child) + " is not placed");
  roles_[std::string(child)] = std::move(role);
}

// The first placement of a name wins, so a table's own placement overrides one that a block adds
// later. Appending may move the children, so no reference to one may be held across this call.
void Plan::place(Placement p) {
  for (const Placement& q : content_.children) {
    if (q.name == p.name) return;
  }
  content_.children.push_back(std::move(p));
}

// Both ends of a placement's range count: from 2 to 5 covers frames 2 and 5.
void Plan::requireOn(std::string_view child, int frame) const {
  for (const Placement& p : content_.children) {
    if (p.name == child && p.from <= frame && frame <= p.to) return;
  }
  tableError(content_,
             "child " + std::string(child) + " is not placed on frame " + std::to_string(frame));
}

std::string ownSymbol(const ZoomContent& content, const std::string& child) {
  return content.symbol + "." + child;
}

bool hasOwnSymbol(const ZoomContent& content, const Placement& p) {
  return p.symbol == ownSymbol(content, p.name);
}

// The plan can be changed only in here; callers get it as const, which lets the views' closures
// share it.
Shared<const Plan> prepare(ZoomContent content, const BlockPlanner& planBlock) {
  if (content.symbol.empty()) fault<std::invalid_argument>("content without a symbol name");
  auto plan = Shared<Plan>::make(std::move(content));
  // A dial lock places its children and sets the frames first, so other blocks can use them.
  for (const Block& b : plan->content().blocks) {
    if (std::holds_alternative<DialLock>(b)) planBlock(*plan, b);
  }
  for (const Block& b : plan->content().blocks) {
    if (!std::holds_alternative<DialLock>(b)) planBlock(*plan, b);
  }
  // Runs after the blocks so that children they placed are covered and roles they gave are kept.
  for (Placement& p : plan->content().children) {
    // "hint", and "hint2", "hint3" ... for the tags of a content's later stages.
    if (p.name.starts_with("hint") && !plan->roles().count(p.name))
      plan->role(p.name, {Role::Hint, p.name});
    // Child "mc1" of content "desk" becomes "desk.mc1". A symbol already named is left alone.
    if (p.symbol.empty()) p.symbol = ownSymbol(plan->content(), p.name);
  }
  return plan;
}

std::string registerZoomContent(Library& library, ZoomContent table,
                                const BlockPlanner& planBlock) {
  auto plan = prepare(std::move(table), planBlock);
  registerPlanned(library, plan);
  return plan->content().symbol;
}

void registerPlanned(Library& library, const Shared<const Plan>& plan) {
  const ZoomContent& content = plan->content();
  for (const Placement& p : content.children) {
    // A child showing some other symbol gets none registered here, so a role or setup planned for
    // it has no effect through this loop.
    if (!hasOwnSymbol(content, p)) continue;
    auto role = plan->roles().find(p.name);
    auto setups = plan->childSetups().find(p.name);
    Symbol child{.name = p.symbol};
    if (role != plan->roles().end()) child.frames = role->second.frames;
    if (setups != plan->childSetups().end()) {
      // The actions are held by reference into the plan; the captured plan keeps them alive for as
      // long as the symbol can construct views.
      child.construct = [plan, &actions = setups->second](View& v) {
        for (const auto& a : actions) a(v);
      };
    }
    library.add(std::move(child));
  }
  library.add({.name = content.symbol,
               .frames = content.frames,
               .labels = content.labels,
               .children = content.children,
               .construct = [plan](View& v) {
                 // Runs for each view constructed: the create actions first, then the cues are
                 // set.
                 for (const auto& a : plan->creates()) a(v);
                 for (const auto& cue : plan->cues()) {
                   // Not a structured binding: the web compiler cannot capture those.
                   const int frame = cue.first;
                   const auto& actions = cue.second;
                   // The cue holds the plan itself, since it may run long after this constructor
                   // has returned.
                   v.setCue(frame, [plan, frame, &actions](View& self) {
                     runActions(self, frame, actions);
                   });
                 }
               }});
}

}  // namespace sr::content
