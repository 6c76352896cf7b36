/*
 * Moves view properties towards their targets over the scheduler's time. to() records the starting
 * value and time, and each step() works out every value afresh from those, so uneven steps add up
 * no error. Tweens hold their views by ViewRef, so one whose view is discarded drops out at the
 * next step().
 */
#include "engine/tween.h"

#include <algorithm>

namespace sr {

// Fast at first, then slowing: t = 0.5 gives 0.75.
double easeOutQuad(double t) { return t * (2 - t); }
double easeLinear(double t) { return t; }

double& property(View& v, Prop p) {
  switch (p) {
    case Prop::X:
      return v.x;
    case Prop::Y:
      return v.y;
    case Prop::Alpha:
      return v.alpha;
    case Prop::ScaleX:
      return v.scaleX;
    case Prop::ScaleY:
      return v.scaleY;
  }
  return v.x;
}

void Tweens::to(View& view, Prop prop, double target, double seconds, SharedFn<void()> onComplete,
                Easing easing) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.view.get() == &view && t.prop == prop; });
  // The duration is at least one microsecond, so step() never divides by zero; a tween of zero
  // seconds ends at the first step after time moves on.
  tweens_.push_back(Tween{view.ref(), prop, property(view, prop), target, scheduler_.now(),
                          std::max<Micros>(1, millis(seconds * 1000.0)), easing,
                          std::move(onComplete)});
}

void Tweens::cancel(View& view) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.view.get() == &view; });
}

size_t Tweens::active() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return bool(t.view); }));
}

void Tweens::step() {
  // Must come first: the loop below uses each view without a null check.
  std::erase_if(tweens_, [](const Tween& t) { return !t.view; });
  std::vector<Tween> finished;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    View* v = it->view.get();
    double t = std::min(
        1.0, static_cast<double>(scheduler_.now() - it->start) / static_cast<double>(it->duration));
    property(*v, it->prop) = it->from + (it->target - it->from) * it->easing(t);
    if (t >= 1.0) {
      finished.push_back(std::move(*it));
      it = tweens_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks run after every value of this step is set; a callback may start new tweens.
  for (Tween& t : finished) {
    // Checked again because an earlier callback may have discarded this view.
    if (t.view && t.onComplete) t.onComplete();
  }
}

}  // namespace sr
