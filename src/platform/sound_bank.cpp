/*
 * Keeps sounds by name and supplies their samples. A player gets a take from nextTake() and passes
 * it with the same name to samples(), which renders it once and keeps the result. The -1 for an
 * unknown name can be passed on as it is, since samples() answers it with null.
 */
#include "platform/sound_bank.h"

#include <utility>

#include "engine/log.h"

namespace sr {

void SoundBank::add(const std::string& name, SoundSource source) {
  if (source.takes < 1 || !source.render) {
    debugLog("sound: " + name + " has nothing to play; not registered");
    return;
  }
  const auto takes = static_cast<std::size_t>(source.takes);
  // Replacing an entry destroys its rendered samples, so pointers that samples() gave out for the
  // old source must no longer be used.
  sounds_[name] = Entry{std::move(source), std::vector<std::optional<Pcm>>(takes), -1};
}

int SoundBank::takes(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? 0 : it->second.source.takes;
}

std::vector<std::string> SoundBank::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : sounds_) out.push_back(name);
  return out;
}

int SoundBank::nextTake(const std::string& name) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) {
    debugLog("sound: nothing registered as " + name);
    return -1;
  }
  Entry& e = it->second;
  int take = 0;
  if (e.source.takes > 1 && e.last < 0) {
    take = static_cast<int>(pick_() % static_cast<unsigned>(e.source.takes));
  } else if (e.source.takes > 1) {
    // One of the takes other than the last one, each as likely.
    take = static_cast<int>(pick_() % static_cast<unsigned>(e.source.takes - 1));
    // With 3 takes and last 1, the draw is 0 or 1; 0 stays and 1 becomes 2, so 1 cannot repeat.
    if (take >= e.last) ++take;
  }
  e.last = take;
  return take;
}

const Pcm* SoundBank::samples(const std::string& name, int take) {
  auto it = sounds_.find(name);
  if (it == sounds_.end() || take < 0 || take >= it->second.source.takes) return nullptr;
  std::optional<Pcm>& slot = it->second.rendered[static_cast<std::size_t>(take)];
  if (!slot) slot = it->second.source.render(take);
  return &*slot;
}

}  // namespace sr
