/*
 * Resets the progress state while keeping its store handle.
 */
#include "state/my_var.h"

namespace sr {

void MyVar::reset_fun() {
  // The fresh MyVar assigned below carries a null `so`.
  KeyValueStore* store = so;
  *this = MyVar{};
  so = store;
}

}  // namespace sr
