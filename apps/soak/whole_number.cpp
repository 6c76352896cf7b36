/*
 * Parses an entire C string as one decimal count, giving nothing on failure.
 */
#include "whole_number.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace sr::soak {

std::optional<long long> wholeNumber(const char* text, long long most) {
  long long value = 0;
  const char* end = text + std::strlen(text);
  auto [at, error] = std::from_chars(text, end, value);
  // "-5" parses, so the lower bound must refuse it.
  if (error != std::errc() || at != end || value < 1 || value > most) return std::nullopt;
  return value;
}

}  // namespace sr::soak
