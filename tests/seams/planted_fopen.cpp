// Game code that opens a file itself: must not compile with the game's forced header.
#include <cstdio>

void readSave() {
  std::FILE* f = std::fopen("save.json", "r");
  (void)f;
}
