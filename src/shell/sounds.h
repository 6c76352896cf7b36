#pragma once
// The name of the game's music; the effects are played by their names ("Button", "object",
// "click").

namespace sr::shell {

// The music, played as a loop during a game.
inline constexpr const char* kMusic = "bgSound";

}  // namespace sr::shell
