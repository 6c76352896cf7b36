#include "solver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "backends/native/file_store.h"
#include "backends/native/regular_file.h"
#include "driver.h"
#include "inventory/inventory.h"
#include "rooms/pickup_spot.h"
#include "runner.h"
#include "state/state_list.h"
#include "use_table.h"

namespace sr::solve {

namespace {

namespace fs = std::filesystem;

constexpr int kRooms = 7;
constexpr int kFirstRoomScreen = 4;
// How many taps in a row that change nothing saved are followed inside one container.
constexpr int kDeepest = 5;
// Moves that change the record; the whole game takes about two hundred.
constexpr int kMostMoves = 1000;

// A store file copied into a folder of its own, removed at the end. What cannot be a store
// (a folder, a device, a FIFO, a file too large or unreadable) is refused, as the store
// refuses it, before any folder is made.
class ScratchStore {
 public:
  explicit ScratchStore(const std::string& from) {
    ReadResult store = readRegularFile(from, FileStore::kMostBytes);
    if (!store.problem.empty()) throw std::runtime_error(from + " " + store.problem);
    std::string pattern = (fs::temp_directory_path() / "sevenrooms-solve-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
    path_ = (dir_ / "progress.json").string();
    if (!store.missing) std::ofstream(path_, std::ios::binary) << store.bytes;
  }
  ~ScratchStore() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  fs::path dir_;
  std::string path_;
};

play::Options optionsFor(const std::string& store) {
  play::Options options;
  options.storePath = store;
  options.servicesOffered = false;
  return options;
}

// A touch target found on screen: the command that touches it and its name in the tables.
struct Target {
  std::string command;
  std::string child;
  bool pickup = false;
};

class Solver {
 public:
  explicit Solver(const std::string& store)
      : scratch_(store), runner_(optionsFor(scratch_.path())) {}

  Solution run() {
    Solution result;
    if (!start(result.reason)) return result;
    while (!finished()) {
      if (result.moves >= kMostMoves) {
        result.reason = "no end after " + std::to_string(kMostMoves) + " moves";
        return result;
      }
      if (!move()) {
        result.reason = "no move changes the saved progress any more";
        result.trials = trials_;
        return result;
      }
      ++result.moves;
    }
    result.escaped = true;
    result.trials = trials_;
    result.script = committed_;
    return result;
  }

  const std::vector<std::string>& transcript() const { return transcript_; }

 private:
  // --- Playing commands ---

  // Runs a command and keeps it in the transcript; a command that fails is left out of it.
  bool run(const std::string& command) {
    try {
      runner_.perform(command);
    } catch (const std::exception&) {
      return false;
    }
    transcript_.push_back(command);
    return true;
  }

  void settle() {
    if (!run("settle")) {
      run("dismiss");
      run("settle");
    }
  }

  bool start(std::string& why) {
    settle();
    View* load = shell().find("loadbtn");
    if (!load || !load->hasHandler(TouchKind::Tap) || !run("tap loadbtn")) {
      why = "Continue is not offered for this store";
      return false;
    }
    settle();
    if (!inRoom() && !finished()) {
      why = "Continue shows no room";
      return false;
    }
    committed_ = transcript_;
    settled();
    return true;
  }

  // --- What the screen shows ---

  bool reachable(const std::string& path) {
    try {
      play::Driver(runner_.stage()).reachable(path);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  View& shell() { return *runner_.stage().root(); }
  bool finished() { return runner_.value("screen") == "finalpages"; }
  int screen() { return shell().currentFrame(); }
  bool inRoom() { return screen() >= kFirstRoomScreen && screen() < kFirstRoomScreen + kRooms; }
  int room() { return screen() - kFirstRoomScreen + 1; }

  bool overlayOpen() {
    for (const char* name : {"panel", "panel1"}) {
      View* v = shell().child(name);
      if (v && v->currentFrame() != 1) return true;
    }
    return false;
  }

  bool zoomOpen() {
    View* frame = shell().child("room");
    View* back = frame ? frame->child("Down_btn") : nullptr;
    return back && back->visible;
  }

  std::optional<int> selected() {
    const MyVar& v = runner_.progress();
    for (const ListElement& e : v.array) {
      int id = static_cast<int>(std::get<long long>(e));
      View* icon = shell().find("pannals/md" + std::to_string(id));
      if (icon && icon->currentFrame() == 2) return id;
    }
    return std::nullopt;
  }

  std::vector<int> held() {
    std::vector<int> out;
    for (const ListElement& e : runner_.progress().array) {
      out.push_back(static_cast<int>(std::get<long long>(e)));
    }
    return out;
  }

  // The progress record, without the clocks, the position and what is open.
  std::string progressKey() {
    const MyVar& v = runner_.progress();
    std::ostringstream key;
    auto put = [&key](const StoreList& l) {
      for (const ListElement& e : l) {
        if (const auto* n = std::get_if<long long>(&e)) {
          key << *n << ',';
        } else {
          key << std::get<std::string>(e) << ',';
        }
      }
      key << ';';
    };
    for (const StoreList* l :
         {&v.ObjArr, &v.HitArr, &v.openArr, &v.PuzzleArr, &v.BlackArr, &v.MArr1, &v.MArr2, &v.MArr3,
          &v.MArr4, &v.MArr5, &v.MArr6, &v.MArr7}) {
      put(*l);
    }
    std::vector<int> bar = held();
    std::sort(bar.begin(), bar.end());
    for (int id : bar) key << id << ',';
    key << ';' << v.BlackCount << ';' << finished();
    return key.str();
  }

  // --- Bringing the game to a settled room ---

  void normalize() {
    settle();
    run("dismiss");
    for (int i = 0; i < 3 && overlayOpen(); ++i) {
      run("close");
      settle();
    }
    if (zoomOpen()) {
      if (reachable("zoom/Down_btn")) {
        run("tap zoom/Down_btn");
        settle();
      }
      run("back");
      settle();
    }
    if (std::optional<int> s = selected()) {
      run("item " + std::to_string(*s));
      settle();
      if (overlayOpen()) {
        run("close");
        settle();
      }
    }
  }

  bool goTo(int target) {
    normalize();
    while (inRoom() && room() != target) {
      const int before = room();
      run(room() < target ? "right" : "left");
      settle();
      if (!inRoom() || room() == before) return false;
    }
    return inRoom() && room() == target;
  }

  // --- Finding touch targets ---

  std::vector<Target> targets(View& container, const std::string& containerName) {
    std::vector<Target> found;
    std::vector<View*> stack{&container};
    while (!stack.empty()) {
      View* v = stack.back();
      stack.pop_back();
      for (const auto& c : v->children()) stack.push_back(c.get());
      if (v == &container || !takesTouch(*v, containerName)) continue;
      double x, y;
      if (!runner_.stage().reachablePoint(*v, x, y)) continue;
      Target t;
      t.child = v->parent() == &container ? v->name() : v->parent()->name() + "/" + v->name();
      if (auto* tag = v->behaviour<rooms::PickupTag>()) {
        t.command = "take " + std::to_string(tag->item);
        t.pickup = true;
      } else {
        std::string path = containerName + "/" + t.child;
        if (!reachable(path)) continue;
        t.command = "tap " + path;
      }
      found.push_back(t);
    }
    std::reverse(found.begin(), found.end());
    return found;
  }

  static bool isNumbered(const View& v, char prefix) {
    const std::string& n = v.name();
    return n.size() > 1 && n[0] == prefix &&
           n.find_first_not_of("0123456789", 1) == std::string::npos;
  }

  static bool takesTouch(const View& v, const std::string& containerName) {
    if (!v.hasHandler(TouchKind::Press) && !v.hasHandler(TouchKind::Tap)) return false;
    if (v.name() == "Down_btn" || v.name() == "close_btn") return false;
    // Dials are turned by the lock's answers; hotspots are opened one by one.
    if (isNumbered(v, 'd') && v.parent() &&
        (v.parent()->name() == "zoom" || v.parent()->name() == "dor")) {
      return false;
    }
    return !(containerName == "room" && isNumbered(v, 'm'));
  }

  std::string signature(View& container, const std::string& name) {
    std::string s = std::to_string(container.currentFrame());
    for (const Target& t : targets(container, name)) s += "|" + t.command;
    return s;
  }

  // --- Moves ---

  // What to open to reach a container from a settled room.
  struct Place {
    Container where;
    std::vector<std::string> open;  // commands from the settled room
    std::string name;               // the container's view name in paths
  };

  View* containerView(const Place& p) {
    if (p.name == "closeup") {
      View* panel = shell().child("panel");
      return panel ? panel->child("closeup") : nullptr;
    }
    View* frame = shell().child("room");
    if (!frame) return nullptr;
    if (p.name == "room") return frame;
    View* m = frame->find("dor/m" + std::to_string(p.where.hotspot));
    return m ? m->child("zoom") : nullptr;
  }

  // Plays the way into a place from a settled room of the place's room, and `steps` after it.
  bool enter(const Place& p, int inRoom, const std::vector<std::string>& steps) {
    if (!goTo(inRoom)) return false;
    arrived_ = transcript_.size();
    for (const std::string& c : p.open) {
      if (!run(c)) return false;
      settle();
    }
    for (const std::string& c : steps) run(c);
    return containerView(p) != nullptr;
  }

  // Whether the last move changed the record; if so it joins the moves: the walk from the
  // room the moves left the player in, what was played since arriving, then a settled room.
  bool progressed(const std::string& before) {
    if (progressKey() == before) return false;
    const int from = movesRoom_, to = trialRoom_;
    for (int r = from; r != to; r += from < to ? 1 : -1) {
      committed_.push_back(from < to ? "right" : "left");
      committed_.push_back("settle");
    }
    committed_.insert(committed_.end(), transcript_.begin() + static_cast<std::ptrdiff_t>(arrived_),
                      transcript_.end());
    settled();
    return true;
  }

  // Settles the game after a move and keeps those commands with the moves.
  void settled() {
    const std::size_t from = transcript_.size();
    normalize();
    committed_.insert(committed_.end(), transcript_.begin() + static_cast<std::ptrdiff_t>(from),
                      transcript_.end());
    movesRoom_ = inRoom() ? room() : movesRoom_;
  }

  std::vector<std::string> tryTarget(const Target& t, int item, bool inPanel) {
    std::vector<std::string> steps;
    auto step = [&](const std::string& c) {
      if (run(c)) steps.push_back(c);
    };
    if (item != 0) {
      step("select " + std::to_string(item));
      if (!inPanel && overlayOpen()) step("close");
    }
    step(t.command);
    step("settle");
    return steps;
  }

  // Tries every target of a place, `steps` deep already; true once a move changed the record.
  bool explore(const Place& p, int inRoom, const std::vector<std::string>& steps, int depth,
               const std::string& before) {
    View* c = containerView(p);
    if (!c) return false;
    std::vector<Target> found = targets(*c, p.name);
    const std::string was = signature(*c, p.name);
    std::vector<std::pair<Target, int>> tries;
    if (p.name == "zoom") {
      if (auto answers = table_.lockAnswers(p.where.room, p.where.hotspot);
          answers && reachable("zoom/d1")) {
        Target dials;
        for (std::size_t i = 0; i < answers->size(); ++i) {
          if ((*answers)[i] <= 1) continue;
          if (!dials.command.empty()) dials.command += "\n";
          dials.command +=
              "dial " + std::to_string(i + 1) + " " + std::to_string((*answers)[i] - 1);
        }
        tries.push_back({dials, 0});
      }
    }
    const std::vector<int> bar = held();
    for (const Target& t : found) {
      tries.push_back({t, 0});
      if (t.pickup) continue;
      for (int item : table_.itemsFor(p.where, t.child)) {
        if (std::find(bar.begin(), bar.end(), item) != bar.end()) tries.push_back({t, item});
      }
    }
    for (const auto& [target, item] : tries) {
      ++trials_;
      if (!enter(p, inRoom, steps)) return false;
      std::vector<std::string> more;
      std::istringstream lines(target.command);
      for (std::string line; std::getline(lines, line);) {
        Target one = target;
        one.command = line;
        std::vector<std::string> done = tryTarget(one, item, p.name == "closeup");
        more.insert(more.end(), done.begin(), done.end());
      }
      if (progressed(before)) return true;
      View* after = containerView(p);
      if (depth < kDeepest && after && signature(*after, p.name) != was) {
        std::vector<std::string> deeper = steps;
        deeper.insert(deeper.end(), more.begin(), more.end());
        if (explore(p, inRoom, deeper, depth + 1, before)) return true;
      }
    }
    return false;
  }

  // One move that changes the record, searched from the room the player stands in outwards.
  bool move() {
    normalize();
    const int here = inRoom() ? room() : 1;
    const std::string before = progressKey();
    std::vector<int> order{here};
    for (int d = 1; d < kRooms; ++d) {
      if (here + d <= kRooms) order.push_back(here + d);
      if (here - d >= 1) order.push_back(here - d);
    }
    if (tryRoom(here, before) || tryPanel(here, before)) return true;
    for (std::size_t i = 1; i < order.size(); ++i) {
      if (tryRoom(order[i], before)) return true;
    }
    return false;
  }

  bool tryRoom(int r, const std::string& before) {
    trialRoom_ = r;
    if (!goTo(r)) return false;
    arrived_ = transcript_.size();
    if (progressed(before)) return true;  // entering the room was a move itself
    if (explore({{r, 0, 0}, {}, "room"}, r, {}, 0, before)) return true;
    StoreList listed = hotspotListOf(runner_.progress(), r);
    for (std::size_t i = 1; i < listed.size(); ++i) {
      int k = static_cast<int>(num(listed, i));
      Place zoom{{r, k, 0}, {"hotspot " + std::to_string(k)}, "zoom"};
      if (!enter(zoom, r, {})) continue;
      if (progressed(before)) return true;  // the zoom view records that it was seen
      if (explore(zoom, r, {}, 0, before)) return true;
    }
    return false;
  }

  bool tryPanel(int r, const std::string& before) {
    trialRoom_ = r;
    for (int item : held()) {
      if (!contains(MyVar::InwArr, item)) continue;
      Place closeup{{0, 0, item}, {"item " + std::to_string(item)}, "closeup"};
      if (!enter(closeup, r, {})) continue;
      if (progressed(before)) return true;
      if (explore(closeup, r, {}, 0, before)) return true;
    }
    return false;
  }

  ScratchStore scratch_;
  play::Runner runner_;
  UseTable table_;
  std::vector<std::string> transcript_;  // every command played
  std::vector<std::string> committed_;   // the moves that changed the record, with their way there
  int trials_ = 0;
  int movesRoom_ = 1;        // the room the moves so far leave the player in
  int trialRoom_ = 1;        // the room of the move being tried
  std::size_t arrived_ = 0;  // where in the transcript the move being tried reached its room
};

}  // namespace

bool reachesFinalScreen(const std::string& storePath, const std::vector<std::string>& script,
                        std::string& why) {
  ScratchStore scratch(storePath);
  play::Runner runner(optionsFor(scratch.path()));
  for (std::size_t i = 0; i < script.size(); ++i) {
    try {
      runner.perform(script[i]);
    } catch (const std::exception& e) {
      why = "line " + std::to_string(i + 1) + " (" + script[i] + "): " + e.what();
      return false;
    }
  }
  if (runner.value("screen") == "finalpages") return true;
  why = "the script ends on screen " + runner.value("screen").dump();
  return false;
}

Solution solve(const std::string& storePath) {
  Solver solver(storePath);
  Solution found = solver.run();
  if (!found.escaped) return found;
  // The moves alone, each played from a settled room, make the short script; should they not
  // replay (play went differently with less time passing), everything played is the script.
  std::string why;
  found.movesAlone = reachesFinalScreen(storePath, found.script, why);
  if (!found.movesAlone) found.script = solver.transcript();
  return found;
}

}  // namespace sr::solve
