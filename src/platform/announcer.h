#pragma once
// The announcer: one short line naming what the player just looked at, took or chose, for a
// player who listens to the screen (the web page reads it out through a live region).
#include <string>

namespace sr {

class Announcer {
 public:
  virtual ~Announcer() = default;
  // Replaces the line said last; nothing is reported back.
  virtual void announce(const std::string& line) = 0;
};

}  // namespace sr
