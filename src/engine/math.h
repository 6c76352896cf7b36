#pragma once
// Sine, cosine and the floating remainder. The web build takes the page's own (Math.sin,
// Math.cos and the `%` operator, the same algorithms and results), so its module carries no
// argument reduction or remainder loop of its own; the other builds take the C library's.
#ifdef __EMSCRIPTEN__
#include <emscripten/em_math.h>
#else
#include <cmath>
#endif

namespace sr {

#ifdef __EMSCRIPTEN__
inline double sine(double radians) { return emscripten_math_sin(radians); }
inline double cosine(double radians) { return emscripten_math_cos(radians); }
inline double remainderOf(double x, double y) { return emscripten_math_fmod(x, y); }
#else
inline double sine(double radians) { return std::sin(radians); }
inline double cosine(double radians) { return std::cos(radians); }
inline double remainderOf(double x, double y) { return std::fmod(x, y); }
#endif

}  // namespace sr
