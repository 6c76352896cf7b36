// Forced into every file of the game's layers (state up to game): the calls that the platform
// layer exists to hide, poisoned, so game code that makes one does not compile. Time comes from
// the scheduler, files and settings from the store, randomness from the game's own seeds, and
// text out from the log.
#pragma once
// The standard headers that declare these names come first: later mentions of a poisoned name,
// even inside a standard header, fail to compile.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <ios>

#pragma GCC poison fopen freopen tmpfile tmpnam
#pragma GCC poison printf fprintf vprintf puts perror
#pragma GCC poison time rand srand getenv setenv system popen
#pragma GCC poison cout cerr clog
#pragma GCC poison chrono thread fstream ifstream ofstream filesystem
