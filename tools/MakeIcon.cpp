// Writes the game's icon as PNG files for the desktop's menu: shoreline_icon FOLDER SIZE...
// makes FOLDER/<size>x<size>/apps/shoreline.png for each size (the hicolor theme's layout).
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameIcon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: shoreline_icon FOLDER SIZE...\n");
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    std::string text = argv[i];
    int size = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
      std::fprintf(stderr, "shoreline_icon: bad size %s\n", argv[i]);
      return 2;
    }
    auto folder = std::filesystem::path(argv[1]) / (text + "x" + text) / "apps";
    std::filesystem::create_directories(folder);
    if (!PaintGameIcon(size).WritePng((folder / "shoreline.png").string())) return 1;
  }
  return 0;
}
