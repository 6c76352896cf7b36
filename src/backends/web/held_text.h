#pragma once
// A text that a call into the page leaves for C++ in Module.srHeldText; the call answers its
// length in UTF-8 bytes (negative when there is none).
#include <optional>
#include <string>

namespace sr::web {

// The held text of `length` bytes, which the page then lets go.
std::optional<std::string> takeHeldText(int length);

}  // namespace sr::web
