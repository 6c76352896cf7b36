// Until the game exists, the runner drives the engine's demo scene.
#include "../demo/demo_scene.h"
#include "play_app.h"

namespace sr::play {

namespace {

// Serves the demo scene through the runner's interface: the root's frame is the one state value,
// and no command is its own.
class DemoApp final : public PlayApp {
 public:
  DemoApp() {
    buildDemoScene(library_, art_);
    // The root can be set only after buildDemoScene has registered the "demo" symbol.
    stage_.setRoot("demo", "demo");
  }
  Stage& stage() override { return stage_; }
  std::optional<nlohmann::json> state(const std::string& path) override {
    if (path == "screen") return stage_.root()->currentFrame();
    return std::nullopt;
  }
  nlohmann::json dump() override { return {{"screen", stage_.root()->currentFrame()}}; }
  bool command(const std::string&, const std::vector<std::string>&, Driver&) override {
    return false;
  }

 private:
  // Declared before the stage, whose initialiser uses both of them.
  Library library_;
  ArtRegistry art_;
  Stage stage_{library_, art_};
};

}  // namespace

std::unique_ptr<PlayApp> startApp(Platform&) { return std::make_unique<DemoApp>(); }

}  // namespace sr::play
