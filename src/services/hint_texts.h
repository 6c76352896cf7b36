#pragma once
// The hint's words to the player, in one place; `{step}` stands for the step's number.
namespace sr::services {

inline constexpr const char* kWalkthroughOpensAt = "Hint: the walkthrough opens at step {step}";

}  // namespace sr::services
