#include "state/my_var.h"

namespace sr {

int piecesHeld(const StoreList& BlackArr) {
  int held = 0;
  for (std::size_t k : kPieceFoundPlaces) held += isDone(BlackArr, k) ? 1 : 0;
  for (std::size_t k : kPiecePutPlaces) held -= isDone(BlackArr, k) ? 1 : 0;
  return held;
}

void MyVar::reset_fun() {
  KeyValueStore* store = so;
  *this = MyVar{};
  so = store;
}

}  // namespace sr
