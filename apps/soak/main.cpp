// sevenrooms-soak: random play for many steps with the game's checks after every step, or
// (--records) the softlock check: every record random play saves goes to the solver.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/store_codec.h"
#include "random_player.h"
#include "solver.h"
#include "whole_number.h"

namespace {

constexpr const char* kUsage =
    "usage: sevenrooms-soak [--steps N] [--seed S] [--run-steps N] [--records N] [--draw]\n"
    "  --steps N      steps of random play in all (default 10000000)\n"
    "  --seed S       seed of the first run; each further run takes the next (default 1)\n"
    "  --run-steps N  steps of one run, from the launch (default 100000; 2000 with --records)\n"
    "  --records N    the softlock check: play until N distinct records are saved and give\n"
    "                 each to the solver\n"
    "  --draw         record the picture at every display tick, as a screen would (to measure\n"
    "                 what skipping the drawing saves)\n";

// Resident memory of this process in MiB.
double residentMiB() {
  // The second field of statm is the resident size in pages, counted here as 4096 bytes: 25600
  // pages give 100 MiB. If the file cannot be read the result is 0.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// The steady clock never goes back, so a change of the system time does not distort the result.
double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// A record as the softlock check tells records apart: without the clocks.
std::string progressOf(const sr::KeyValueStore& store) {
  sr::StoreRecord record;
  for (const std::string& key : store.keys()) {
    // Left in, these values would let two saves of the same progress count as distinct records.
    if (key == "timerunss" || key == "score" || key == "timeCnt" || key == "min" || key == "sec") {
      continue;
    }
    record.emplace(key, *store.get(key));
  }
  return sr::encodeRecord(record);
}

// A save kept until its run has ended, with its own copy of the actions that led to it.
struct Found {
  std::string bytes;  // the whole record, as the store file holds it
  std::uint32_t seed;
  long long step;
  std::deque<std::string> actions;
};

int soak(long long steps, std::uint32_t seed, long long runSteps, bool draw) {
  const auto start = std::chrono::steady_clock::now();
  const double startMiB = residentMiB();
  long long played = 0;
  double playedMs = 0, longestLockMs = 0, peakMiB = startMiB;
  int faults = 0, runs = 0;
  for (std::uint32_t s = seed; played < steps; ++s, ++runs) {
    // The last run is cut to what remains: 250000 steps in runs of 100000 give 100000, 100000 and
    // 50000.
    const long long n = std::min(runSteps, steps - played);
    // Seeds 3, 7, 11 and so on play without services; the others have them.
    sr::soak::RandomPlayer player({s, s % 4 != 3, n, draw});
    // A fault ends its own run only. The next seed still plays, and the exit status tells of the
    // fault at the end.
    if (std::string fault = player.play(); !fault.empty()) {
      ++faults;
      std::cout << "FAULT " << fault << std::flush;
    }
    played += n;
    playedMs += player.playedMs();
    longestLockMs = std::max(longestLockMs, player.longestLockMs());
    peakMiB = std::max(peakMiB, residentMiB());
  }
  const double wall = secondsSince(start);
  std::printf(
      "%lld steps in %d runs (seeds %u..%u): %.1f s wall, %.0f s of game time (%.0f game s per "
      "wall s), %d faults, longest input lock with the game on screen %.1f s, resident memory "
      "%.1f MiB at start, %.1f MiB at the end, %.1f MiB at most\n",
      played, runs, seed, seed + static_cast<std::uint32_t>(runs) - 1, wall, playedMs / 1000,
      playedMs / 1000 / wall, faults, longestLockMs / 1000, startMiB, residentMiB(), peakMiB);
  return faults == 0 ? 0 : 1;
}

int softlocks(long long wanted, std::uint32_t seed, long long runSteps) {
  const auto start = std::chrono::steady_clock::now();
  const auto dir =
      std::filesystem::temp_directory_path() / ("sevenrooms-soak-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "record.json").string();
  std::set<std::string> seen;
  long long solved = 0, deadEnds = 0, moves = 0;
  int runs = 0;
  for (std::uint32_t s = seed; static_cast<long long>(seen.size()) < wanted; ++s, ++runs) {
    sr::soak::RandomPlayer player({s, s % 4 != 3, runSteps});
    std::vector<Found> fresh;
    // Set before play(), which calls it during the run. It only collects; solving waits until
    // play() has returned.
    player.onSaved = [&](const sr::KeyValueStore& store, long long step) {
      // The count is tested first, so one run with many saves cannot push `seen` past `wanted`.
      // insert() then reports false for progress already met, in this run or an earlier one.
      if (static_cast<long long>(seen.size()) >= wanted || !seen.insert(progressOf(store)).second) {
        return;
      }
      // The clocks are kept this time, since the solver is given the complete record.
      sr::StoreRecord record;
      for (const std::string& key : store.keys()) record.emplace(key, *store.get(key));
      fresh.push_back({sr::encodeRecord(record), s, step, player.lastActions()});
    };
    if (std::string fault = player.play(); !fault.empty()) std::cout << "FAULT " << fault;
    for (const Found& f : fresh) {
      // The temporary stream is closed at the end of this statement, so the bytes are in the file
      // before the solver opens it. Truncating removes the previous record.
      std::ofstream(file, std::ios::trunc) << f.bytes;
      sr::solve::Solution way = sr::solve::solve(file);
      ++solved;
      moves += way.moves;
      if (way.escaped) continue;
      ++deadEnds;
      std::cout << "DEAD END (" << way.reason << ") in the record saved at step " << f.step
                << " of seed " << f.seed << "; the last actions:\n";
      for (const std::string& a : f.actions) std::cout << "    " << a << '\n';
      std::cout << "  the record: " << f.bytes << '\n' << std::flush;
    }
  }
  std::filesystem::remove_all(dir);
  // The comparison in the divisor adds 1 when no record escaped, which avoids a division by zero:
  // 5 solved with 5 dead ends divides by 1.
  std::printf(
      "%lld distinct records from %d runs of %lld steps (seeds %u..%u) given to the solver in "
      "%.1f s: %lld escape (%.1f moves each on average), %lld dead ends\n",
      solved, runs, runSteps, seed, seed + static_cast<std::uint32_t>(runs) - 1,
      secondsSince(start), solved - deadEnds,
      solved ? static_cast<double>(moves) /
                   static_cast<double>(solved - deadEnds + (solved == deadEnds))
             : 0.0,
      deadEnds);
  // Dead ends alone decide the status; a fault met during play is printed, and the records saved
  // before it are still solved.
  return deadEnds == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Zero for runSteps or records means the option was not given, as accepted values start at 1.
  long long steps = 10'000'000, runSteps = 0, records = 0, draw = 0;
  std::uint32_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--draw") {
      draw = 1;
      continue;
    }
    // Every option but --draw needs a value, so a lone last word such as --help also ends here
    // with the usage.
    if (i + 1 >= argc) {
      std::cerr << kUsage;
      return 2;
    }
    // The seed's lower limit keeps its later cast to 32 bits from losing anything.
    const long long most =
        arg == "--seed" ? std::numeric_limits<std::uint32_t>::max() : sr::soak::kMostSteps;
    // Moves i on to the value, so argv[i] in the message below is the rejected word.
    const std::optional<long long> value = sr::soak::wholeNumber(argv[++i], most);
    if (!value) {
      std::cerr << "sevenrooms-soak: " << arg << " needs a whole number from 1 to " << most
                << ", not '" << argv[i] << "'\n"
                << kUsage;
      return 2;
    }
    if (arg == "--steps") {
      steps = *value;
    } else if (arg == "--seed") {
      seed = static_cast<std::uint32_t>(*value);
    } else if (arg == "--run-steps") {
      runSteps = *value;
    } else if (arg == "--records") {
      records = *value;
    } else {
      // Reached only once the value has parsed: `--foo 5` is reported here, `--foo bar` as a bad
      // number above.
      std::cerr << "sevenrooms-soak: unknown option " << arg << '\n' << kUsage;
      return 2;
    }
  }
  // --records takes precedence, and --steps and --draw then have no effect. The default run length
  // depends on the mode, so it is filled in here.
  if (records > 0) return softlocks(records, seed, runSteps ? runSteps : 2000);
  return soak(steps, seed, runSteps ? runSteps : 100'000, draw != 0);
}
