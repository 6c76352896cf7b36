#pragma once
// Walks a recorded canvas command by command, handing each opcode and its arguments on.
#include <cstddef>
#include <span>

#include "engine/canvas.h"

namespace sr {

template <class Seen>
void forEachCommand(const Canvas& canvas, Seen&& seen) {
  const std::vector<float>& b = canvas.buffer();
  for (std::size_t i = 0; i < b.size();) {
    const Op op = static_cast<Op>(static_cast<int>(b[i]));
    std::size_t n = static_cast<std::size_t>(argumentCount(op));
    if (op == Op::FillLinear || op == Op::FillRadial) n += 5 * static_cast<std::size_t>(b[i + n]);
    seen(op, std::span<const float>(b.data() + i + 1, n));
    i += 1 + n;
  }
}

}  // namespace sr
