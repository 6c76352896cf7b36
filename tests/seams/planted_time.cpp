// Game code that reads the wall clock: must not compile with the game's forced header.
#include <ctime>

long secondsNow() { return static_cast<long>(std::time(nullptr)); }
