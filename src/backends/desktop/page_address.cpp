/*
 * Resolves a link against a base address by cutting both into parts and taking from the base what
 * the link lacks. Paths are joined as text first, then cleaned of dot segments; query and fragment
 * are added after that, so dots inside them stay untouched.
 */
#include "backends/desktop/page_address.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace sr::desktop {

namespace {

// The length of the reference's scheme with its ":", or 0 where it has none.
size_t schemeLength(std::string_view s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return 0;
  for (size_t i = 1; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ':') return i + 1;
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return 0;
  }
  return 0;
}

// An absolute path with its "." and ".." segments worked out ("/a/b/../c/." is "/a/c/").
std::string removeDotSegments(std::string_view path) {
  std::vector<std::string_view> kept;
  bool endsInFolder = false;
  size_t start = 1;
  // The bound includes the end, so "/a/" yields a last empty segment, which keeps its closing
  // slash.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    endsInFolder = segment == "." || segment == "..";
    if (segment == "..") {
      // A ".." above the root is dropped: "/../a" becomes "/a".
      if (!kept.empty()) kept.pop_back();
    } else if (segment != ".") {
      kept.push_back(segment);
    }
    start = end + 1;
  }
  std::string out;
  for (std::string_view segment : kept) (out += '/') += segment;
  if (out.empty() || endsInFolder) out += '/';
  return out;
}

}  // namespace

std::optional<std::string> resolveAddress(std::string_view base, std::string_view reference) {
  // Decided before the base is looked at, so a full address resolves even with an unusable base.
  if (schemeLength(reference) > 0) return std::string(reference);
  const size_t scheme = schemeLength(base);
  if (scheme == 0 || base.substr(scheme, 2) != "//") return std::nullopt;
  // The base's parts: scheme with ":", host (after "//"), path and query; its fragment goes.
  base = base.substr(0, base.find('#'));
  // With no "/" or "?" after the host, the search finds nothing and the minimum turns that into
  // the end of the base.
  const size_t hostEnd = std::min(base.find_first_of("/?", scheme + 2), base.size());
  const std::string_view head = base.substr(0, scheme);
  const std::string_view host = base.substr(scheme, hostEnd - scheme);
  const size_t queryAt = std::min(base.find('?', hostEnd), base.size());
  std::string_view path = base.substr(hostEnd, queryAt - hostEnd);
  const std::string_view query = base.substr(queryAt);
  if (path.empty()) path = "/";

  if (reference.starts_with("//")) return std::string(head) + std::string(reference);
  const size_t refPathEnd = std::min(reference.find_first_of("?#"), reference.size());
  const std::string_view refPath = reference.substr(0, refPathEnd);
  const std::string_view refRest = reference.substr(refPathEnd);
  std::string out = std::string(head) + std::string(host);
  if (refPath.empty()) {
    out += path;
    // An empty reference or a bare "#part" keeps the base's query; "?x" replaces it.
    if (!refRest.starts_with('?')) out += query;
  } else if (refPath.starts_with('/')) {
    out += removeDotSegments(refPath);
  } else {
    // The path starts with "/" here, so a slash is always found. From "/game/index.html" the
    // folder is "/game/", and "../help.html" gives "/game/../help.html", then "/help.html".
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    out += removeDotSegments(std::string(folder) + std::string(refPath));
  }
  return out + std::string(refRest);
}

std::string pagesBase() {
  const char* set = std::getenv(kPagesBaseVariable);
  return set != nullptr && *set != '\0' ? set : SR_PAGES_BASE;
}

}  // namespace sr::desktop
