// The web entry of the game the players get. main() returns at once; the runtime stays up and
// the page drives the game from then on.
#include "web_game.h"

int main() {
  sr::web::startWebGame();
  return 0;
}
