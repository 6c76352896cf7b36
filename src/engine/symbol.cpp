/*
 * Gives the pose of a keyed motion at a frame and keeps the symbols by name, in maps whose entries
 * sit behind pointers so that references handed out survive later insertions.
 */
#include "engine/symbol.h"

namespace sr {

Pose poseAt(const std::vector<Keyframe>& keys, int frame) {
  if (frame <= keys.front().frame) return keys.front().pose;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (frame > b.frame) continue;
    // Here a.frame < frame <= b.frame, so the divisor is never zero. Keys at frames 1 and 5 give t
    // = 0.25 for frame 2.
    const double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return {mix(a.pose.x, b.pose.x),
            mix(a.pose.y, b.pose.y),
            mix(a.pose.rotation, b.pose.rotation),
            mix(a.pose.scaleX, b.pose.scaleX),
            mix(a.pose.scaleY, b.pose.scaleY),
            mix(a.pose.alpha, b.pose.alpha)};
  }
  return keys.back().pose;
}

Symbol& Library::add(Symbol symbol) {
  // Adding a name again replaces the symbol in place, so views made from it stay valid.
  auto& slot = symbols_[symbol.name];
  if (slot) {
    *slot = std::move(symbol);
  } else {
    slot = std::make_unique<Symbol>(std::move(symbol));
  }
  return *slot;
}

const Symbol& Library::get(const std::string& name) const {
  if (auto it = symbols_.find(name); it != symbols_.end()) return *it->second;
  // Kept apart from symbols_ so that has() still answers false for a name that was only looked up.
  auto& plain = plain_[name];
  if (!plain) {
    plain = std::make_unique<Symbol>();
    plain->name = name;
  }
  return *plain;
}

}  // namespace sr
