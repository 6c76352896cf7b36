#pragma once
// The addresses of the game's pages on the desktop. The game names its pages relative to the
// web game's page; the desktop reads them against a base address: the environment's
// SEVENROOMS_PAGES_BASE where set, else the build's SR_PAGES_BASE (CMake cache variable).
#include <optional>
#include <string>
#include <string_view>

namespace sr::desktop {

inline constexpr const char* kPagesBaseVariable = "SEVENROOMS_PAGES_BASE";

// The address `reference` names on a page at `base`, as a browser reads a link: an address
// with a scheme stands as it is; "//host/path", "/path", "?query" and a relative path take
// what they lack from the base, a relative path from the base's folder (up to its last "/"),
// with "." and ".." segments worked out. Nothing when the base is not of the form
// scheme://host/path.
std::optional<std::string> resolveAddress(std::string_view base, std::string_view reference);

// The base address in use now: SEVENROOMS_PAGES_BASE unless it is unset or empty.
std::string pagesBase();

}  // namespace sr::desktop
