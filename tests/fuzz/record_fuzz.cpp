// Fuzz target of the progress store's codec and the loading of a record: no input may crash or
// hang, and whatever a record loads into must be a record this game could have saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/log.h"
#include "platform/memory_store.h"
#include "platform/store_codec.h"
#include "state/progress.h"

namespace {

int logged = 0;

void fail() { std::abort(); }

// Every key of a record with its value, so that two records can be compared.
sr::StoreRecord everything(const sr::KeyValueStore& store) {
  sr::StoreRecord out;
  for (const std::string& key : store.keys()) out.emplace(key, *store.get(key));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sr::setDebugLogSink([](std::string_view) { ++logged; });
  std::string error;
  auto record = sr::decodeRecord({reinterpret_cast<const char*>(data), size}, error);
  if (!record) return 0;
  sr::MemoryStore store;
  for (auto& [key, value] : *record) store.put(key, value);
  sr::MyVar state;
  sr::ShellRecord shell;
  sr::loadFun(store, state, shell);
  // Continue is offered only for a record that loads, and shows its room; without it the
  // record is never loaded.
  auto room = sr::storedRoomScreen(store);
  if (!room) return 0;
  if (state.lastFrame != *room) fail();

  // Saved again and loaded into a new game, what was loaded passes every check with nothing
  // ignored or repaired, and comes back the same.
  sr::MemoryStore saved;
  sr::saveFun(saved, state, shell, true);
  sr::MyVar again;
  sr::ShellRecord againShell;
  logged = 0;
  sr::loadFun(saved, again, againShell);
  if (logged != 0) fail();
  sr::MemoryStore resaved;
  sr::saveFun(resaved, again, againShell, true);
  if (everything(saved) != everything(resaved)) fail();
  return 0;
}
