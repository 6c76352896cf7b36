#include "content/names.h"

#include <string>

#include "content/texts.h"

namespace sr::content {

namespace {

std::string_view named(const std::string& id) { return texts().text(id); }

}  // namespace

std::string_view itemName(int id) {
  return id >= 1 && id <= 61 ? named("item." + std::to_string(id)) : std::string_view();
}
std::string_view cluePageName(int page) {
  return page >= 2 && page <= 37 ? named("page." + std::to_string(page)) : std::string_view();
}
std::string_view roomName(int room) {
  return room >= 1 && room <= 7 ? named("room." + std::to_string(room)) : std::string_view();
}
std::string_view hotspotName(int room, int k) {
  return named("spot." + std::to_string(room) + "." + std::to_string(k));
}

}  // namespace sr::content
