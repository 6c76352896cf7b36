/*
 * Writes a 44-byte header, then the samples, with every number going through put().
 */
#include "backends/headless/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace sr {

namespace {

// Lowest byte first on any host: 300 in two bytes goes out as 44, then 1.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int b = 0; b < bytes; ++b) out.put(static_cast<char>((value >> (8 * b)) & 0xff));
}

}  // namespace

bool writeWav(const std::string& path, const Pcm& pcm) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || pcm.rate <= 0) return false;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(pcm.rate);
  out << std::string_view("RIFF", 4);
  // Counts what follows this field: 36 header bytes and the samples, so 38 for one sample.
  put(out, 36 + dataBytes, 4);
  out << std::string_view("WAVEfmt ", 8);
  put(out, 16, 4);  // size of the format block
  put(out, 1, 2);   // integer samples
  put(out, 1, 2);   // one channel
  put(out, rate, 4);
  put(out, rate * 2, 4);  // bytes a second
  put(out, 2, 2);         // bytes a frame
  put(out, 16, 2);        // bits a sample
  out << std::string_view("data", 4);
  put(out, dataBytes, 4);
  for (float s : pcm.samples) {
    // Full scale is 32767 both ways, and 0.5 becomes 16384 after rounding.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
    put(out, static_cast<std::uint16_t>(v), 2);
  }
  // Brings out a late write error before the stream state is returned.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace sr
