#pragma once
// A content table that breaks the rules of its format is a fault of the program, found as the
// tables are registered at start. Where exceptions are on (the headless build and its tests)
// it is thrown as std::invalid_argument; the web build has none, so there it is written to the
// debug log and the program stops.
#include <string>

namespace sr::content {

[[noreturn]] void contentError(const std::string& what);

}  // namespace sr::content
