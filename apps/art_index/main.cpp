// sevenrooms-art-index ART_DIR OUT: writes the picture index of an art folder (view boxes and
// touch areas), which the web build ships in place of reading the files at start-up.
#include <fstream>
#include <iostream>

#include "backends/native/picture_folder.h"
#include "engine/log.h"
#include "engine/picture_index.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sevenrooms-art-index ART_DIR OUT\n";
    return 2;
  }
  int refused = 0;
  sr::setDebugLogSink([&](std::string_view line) {
    std::cerr << line << '\n';
    ++refused;
  });
  const sr::Pictures pictures = sr::loadPictures(argv[1]);
  if (refused > 0 || pictures.all().empty()) {
    std::cerr << "sevenrooms-art-index: " << argv[1] << " holds no pictures or broken ones\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << sr::pictureIndex(pictures);
  if (!out.flush()) {
    std::cerr << "sevenrooms-art-index: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
