#pragma once
// Property tweens: a step in time feeds an eased value of t in 0..1.
#include <vector>

#include "engine/scheduler.h"
#include "engine/shared_fn.h"
#include "engine/view.h"

namespace sr {

enum class Prop { X, Y, Alpha, ScaleX, ScaleY };

using Easing = double (*)(double t);
double easeOutQuad(double t);
double easeLinear(double t);

double& property(View& v, Prop p);

class Tweens {
 public:
  explicit Tweens(Scheduler& scheduler) : scheduler_(scheduler) {}

  // Tweens a property of `view` from its value now to `target` over `seconds`. A tween of the
  // same property on the same view is replaced (its callback never runs). The callback runs
  // once, after the final value is set; the tween dies with its view, callback unrun.
  void to(View& view, Prop prop, double target, double seconds, SharedFn<void()> onComplete = {},
          Easing easing = easeOutQuad);
  void cancel(View& view);  // every tween of that view
  // Sets every tween to its value at the scheduler's time; completes the finished ones in
  // the order they were started.
  void step();
  size_t active() const;

 private:
  struct Tween {
    ViewRef view;
    Prop prop;
    double from, target;
    Micros start, duration;
    Easing easing;
    SharedFn<void()> onComplete;
  };
  Scheduler& scheduler_;
  std::vector<Tween> tweens_;
};

}  // namespace sr
