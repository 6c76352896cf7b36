#include "runner.h"

#include "content/texts.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "arguments.h"
#include "backends/native/cairo_canvas.h"
#include "backends/native/picture_folder.h"
#include "content/texts.h"
#include "derived_state.h"
#include "driver.h"
#include "sound_state.h"
#include "store_json.h"

namespace sr::play {

namespace {

// The line up to its comment, which starts at a '#' outside a double-quoted text.
std::string withoutComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (quoted && line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted) {
      return line.substr(0, i);
    }
  }
  return line;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(withoutComment(line));
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// stod stops at the first character it can't use, so "12ms" reads as 12 with 2 of 4 characters
// used and is refused. It also accepts "inf" and "nan", hence isfinite.
double number(const std::string& word, const std::string& what) {
  try {
    size_t used = 0;
    double v = std::stod(word, &used);
    if (used == word.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  throw CommandError(what + " must be a finite number, not '" + word + "'");
}

// The value `expect` wants: the words as they stand, or the text a double-quoted JSON string
// spells (so that an empty text or white space can be named).
std::string wanted(const std::vector<std::string>& w) {
  std::string value = w[2];
  for (size_t i = 3; i < w.size(); ++i) value += " " + w[i];
  if (!value.starts_with('"')) return value;
  // With exceptions off, malformed JSON or text after the closing quote gives a discarded value,
  // which is no string and so ends in the error below.
  nlohmann::json quoted = nlohmann::json::parse(value, nullptr, /*allow_exceptions=*/false);
  if (!quoted.is_string()) throw CommandError("expect: " + value + " is not a JSON string");
  return quoted.get<std::string>();
}

// `at` indexes the whole line with the command at 0; a line that ends before it means once.
int count(const std::vector<std::string>& w, size_t at) {
  return w.size() <= at ? 1 : wholeNumber(w[0], w[at], 1, 9999, "a count");
}

void arity(const std::vector<std::string>& w, size_t least, size_t most) {
  expectArgs(w[0], {w.begin() + 1, w.end()}, least, most);
}

// A value as `expect` compares it: whole numbers without a decimal point, texts bare.
std::string text(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    // 3.0 becomes "3", while 2.5 fails the test and is dumped as it is.
    if (d == static_cast<long long>(d)) return std::to_string(static_cast<long long>(d));
  }
  return v.dump();
}

}  // namespace

Runner::Runner(Options options)
    : options_(std::move(options)),
      art_{loadPictures(options_.artDir), options_.debugLabels},
      pictures_(options_.artDir) {
  if (options_.storePath.empty()) {
    // A folder of its own, new for this run, so no earlier store is ever picked up.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sevenrooms-play-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's, so `pattern` holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) {
      throw std::runtime_error("cannot make a temporary folder for the progress store");
    }
    // Set only for a folder made here. It stays empty for a store path given by the caller, and
    // the destructor then deletes nothing.
    tempDir_ = pattern;
    options_.storePath = (tempDir_ / "progress.json").string();
  }
  start();
}

Runner::~Runner() {
  // The app and its store must be gone before their folder is removed.
  stopApp();
  if (!tempDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
  }
}

void Runner::start() {
  store_ = std::make_unique<FileStore>(options_.storePath);
  store_->claim();
  HeadlessOptions platformOptions;
  platformOptions.architecture = options_.arch;
  platformOptions.servicesOffered = options_.servicesOffered;
  platformOptions.networkOn = options_.networkOn;
  if (!options_.language.empty()) platformOptions.deviceLanguages = {options_.language};
  platform_ = std::make_unique<HeadlessPlatform>(platformOptions, *store_);
  platform_->locale().keepLanguage(keptLanguage_);
  if (ratingMemory_) {
    platform_->rating().remember(*ratingMemory_);
  } else {
    // The first start: the answers to the requests made before the script's first line.
    if (options_.startupAds) platform_->ads().interstitialScript().push(*options_.startupAds);
    if (options_.startupVideo) platform_->videoAds().script().push(*options_.startupVideo);
  }
  app_ = startApp(platform_->platform(), art_);
  platform_->attachClock(app_->stage().scheduler());
  platform_->lifecycle().invoke();  // the launch
}

void Runner::stopApp() {
  // What the device's rating service keeps across runs of the app.
  if (platform_) {
    ratingMemory_ = platform_->rating().memory();
    keptLanguage_ = platform_->locale().keptLanguage();
  }
  app_.reset();
  platform_.reset();
  store_.reset();
}

int Runner::run(std::istream& script, std::ostream& out, std::ostream& err) {
  std::string line;
  // Blank and comment lines count too, so n matches the line in the script. The first failing
  // command ends the run.
  for (int n = 1; std::getline(script, line); ++n) {
    auto w = words(line);
    if (w.empty()) continue;
    try {
      execute(w, out);
    } catch (const std::exception& e) {
      err << "line " << n << ": " << e.what() << '\n';
      return 1;
    }
  }
  return 0;
}

int Runner::writeSounds(const std::filesystem::path& dir, std::ostream& err) {
  std::error_code failed;
  // The result is false for a folder that already exists, so the error code is what tells failure.
  std::filesystem::create_directories(dir, failed);
  std::optional<std::string> problem =
      failed ? "cannot make " + dir.string() : play::writeSounds(platform_->sound().bank(), dir);
  if (!problem) return 0;
  err << "sevenrooms-play: " << *problem << '\n';
  return 1;
}

// Output of dump is dropped here, and exceptions go on to the caller.
void Runner::perform(const std::string& line) {
  std::ostringstream ignored;
  if (auto w = words(line); !w.empty()) execute(w, ignored);
}

void Runner::execute(const std::vector<std::string>& w, std::ostream& out) {
  const std::string& cmd = w[0];
  Driver driver(app_->stage());
  if (cmd == "wait") {
    arity(w, 1, 1);
    double ms = number(w[1], "the time");
    if (ms < 0 || ms > kLongestWaitMs) {
      throw CommandError("wait takes 0 to " +
                         std::to_string(static_cast<long long>(kLongestWaitMs)) + " ms, not " +
                         w[1]);
    }
    driver.waitMs(ms);
  } else if (cmd == "settle") {
    arity(w, 0, 0);
    driver.settle();
  } else if (cmd == "tap") {
    arity(w, 1, 2);
    for (int i = count(w, 2); i > 0; --i) driver.tap(driver.reachable(w[1]));
  } else if (cmd == "tapxy") {
    arity(w, 2, 2);
    driver.tapAt(number(w[1], "x"), number(w[2], "y"));
  } else if (cmd == "background" || cmd == "foreground") {
    arity(w, 0, 0);
    if (cmd == "background") {
      platform_->lifecycle().deactivate();
    } else {
      platform_->lifecycle().activate();
    }
  } else if (cmd == "offline" || cmd == "online") {
    arity(w, 0, 0);
    // The network stays as it is across a restart, as a device's would.
    options_.networkOn = cmd == "online";
    platform_->network().setAllActive(options_.networkOn);
  } else if (cmd == "restart") {
    arity(w, 0, 0);
    stopApp();
    start();
  } else if (cmd == "dismiss") {
    arity(w, 0, 0);
    platform_->dismiss();
  } else if (cmd == "expect") {
    if (w.size() < 3) throw CommandError("'expect' takes a path and a value");
    const std::string want = wanted(w);
    std::string got = text(value(w[1]));
    if (got != want) {
      throw CommandError("expected " + w[1] + " to be " + want + ", but it is " + got);
    }
  } else if (cmd == "dump") {
    arity(w, 0, 0);
    out << dump().dump() << '\n';
  } else if (cmd == "texts") {
    arity(w, 0, 0);
    Canvas canvas;
    app_->stage().render(canvas);
    out << nlohmann::json(canvas.texts()).dump() << '\n';
  } else if (cmd == "shot") {
    arity(w, 1, 1);
    if (!w[1].ends_with(".png")) throw CommandError("shot needs a FILE.png");
    // A name within the shots folder, never a path that leads elsewhere.
    if (w[1].find('/') != std::string::npos || w[1].starts_with("."))
      throw CommandError("shot needs a file name, not the path '" + w[1] + "'");
    Canvas canvas;
    app_->stage().render(canvas);
    std::filesystem::path file = options_.shotsDir / w[1];
    if (!writePng(canvas, file.string(), static_cast<int>(Stage::kWidth),
                  static_cast<int>(Stage::kHeight), &pictures_)) {
      throw CommandError("could not write " + file.string());
    }
  } else if (!app_->command(cmd, {w.begin() + 1, w.end()}, driver)) {
    throw CommandError("unknown command '" + cmd + "'");
  }
}

// The text of `id` in the language in use where the screen shows it now, else null.
nlohmann::json Runner::drawnText(const std::string& id) {
  const std::string wanted(content::texts().text(id));
  if (wanted.empty()) throw CommandError("no text '" + id + "'");
  Canvas canvas;
  app_->stage().render(canvas);
  const std::vector<std::string>& drawn = canvas.strings();
  if (std::find(drawn.begin(), drawn.end(), wanted) == drawn.end()) return nullptr;
  return wanted;
}

nlohmann::json Runner::value(const std::string& path) {
  Stage& stage = app_->stage();
  if (path == "locked") return stage.inputLocked();
  if (auto v = soundState(path, platform_->sound())) return *v;
  if (path == "browser.last") return platform_->browser().last();
  if (path == "announce.last") return platform_->announcer().last();
  if (path == "language") return content::texts().current();
  if (path.starts_with("text.")) return drawnText(path.substr(5));
  if (path.starts_with("announced.")) {
    return platform_->announcer().last() == content::texts().text(path.substr(10));
  }
  if (path == "store.size") return store_->size();
  if (path.starts_with("store.")) {
    auto v = store_->get(path.substr(6));
    return v ? toJson(*v) : nlohmann::json(nullptr);
  }
  if (path.starts_with("view.")) {
    size_t dot = path.rfind('.');
    std::string name = path.substr(5, dot - 5), prop = path.substr(dot + 1);
    View* root = stage.root();
    auto all = root ? root->findAll(name) : std::vector<View*>{};
    if (all.empty()) throw CommandError("no view '" + name + "'");
    if (all.size() > 1) throw CommandError("view '" + name + "' is ambiguous");
    const View& v = *all.front();
    if (prop == "frame") return v.currentFrame();
    if (prop == "visible") return v.visible;
    if (prop == "alpha") return v.alpha;
    if (prop == "x") return v.x;
    if (prop == "y") return v.y;
    if (prop == "text") return v.text;
    throw CommandError("views have no property '" + prop + "'");
  }
  if (auto v = app_->state(path)) return *v;
  if (auto v = derivedState(path, *app_)) return *v;
  throw CommandError("unknown state path '" + path + "'");
}

nlohmann::json Runner::dump() {
  nlohmann::json d = app_->dump();
  d["locked"] = app_->stage().inputLocked();
  d.update(soundDump(platform_->sound()));
  d["browser.last"] = platform_->browser().last();
  d["announce.last"] = platform_->announcer().last();
  nlohmann::json store = nlohmann::json::object();
  // Relies on each key from keys() having a value. The keys nest under "store" here, whereas
  // value() reads them as store.KEY.
  for (const std::string& key : store_->keys()) store[key] = toJson(*store_->get(key));
  d["store"] = store;
  d["store.size"] = store_->size();
  return d;
}

}  // namespace sr::play
