#pragma once
// The soak tool's counts on its command line: whole numbers in range, or nothing.
#include <optional>

namespace sr::soak {

// Steps of play, runs and records are counted in whole numbers up to this.
inline constexpr long long kMostSteps = 1'000'000'000'000;

// `text` as a whole number from 1 to `most`: digits only, nothing before or after them
// ("1e3", "12abc", " 5" and a number past `most` are refused, not cut short or wrapped).
std::optional<long long> wholeNumber(const char* text, long long most);

}  // namespace sr::soak
