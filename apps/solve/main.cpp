// sevenrooms-solve: prints the way from a saved game to the final screen as a runner script,
// or says that there is none (exit status 3).
#include <exception>
#include <iostream>
#include <string>

#include "solver.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).starts_with("-")) {
    std::cerr << "usage: sevenrooms-solve STORE\n"
                 "  prints a script that `sevenrooms-play --services none --store COPY` plays\n"
                 "  from the launch to the final screen (COPY: a copy of STORE)\n";
    return 2;
  }
  sr::solve::Solution s;
  try {
    s = sr::solve::solve(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "sevenrooms-solve: " << e.what() << '\n';
    return 2;
  }
  if (!s.escaped) {
    std::cout << "# no way out: " << s.reason << " (" << s.trials << " moves tried)\n";
    return 3;
  }
  std::cout << "# " << s.moves << " moves to the final screen (" << s.trials << " tried"
            << (s.movesAlone ? "" : "; the script holds every move tried") << ")\n";
  for (const std::string& line : s.script) std::cout << line << '\n';
  return 0;
}
