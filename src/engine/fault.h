#pragma once
// A fault of the program itself (a content table against the rules of its format, a part used
// before it was given what it needs), reported where it is found instead of played through.
// Where exceptions are on (the headless build and its tests) it is thrown as E; the web build
// has none, so there it is written to the debug log and the program stops.
#include <stdexcept>
#include <string>

namespace sr {

[[noreturn]] void stopOnFault(const std::string& what);

template <class E = std::logic_error>
[[noreturn]] void fault(const std::string& what) {
#if defined(__cpp_exceptions)
  throw E(what);
#else
  stopOnFault(what);
#endif
}

}  // namespace sr
