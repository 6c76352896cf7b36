#pragma once
// How the stage fits the screen: stretched over all of it (the default), or scaled evenly with
// its proportions kept and bands beside it. The player's choice; the platform remembers it,
// outside the progress record.
namespace sr {

class Display {
 public:
  virtual ~Display() = default;
  virtual bool keepsProportions() const = 0;
  virtual void keepProportions(bool on) = 0;
};

}  // namespace sr
