// Fails when a file includes a layer above its own, or when anything that does not draw
// includes SDL, cairo, pango or librsvg: keyhole_layercheck SOURCE_ROOT
#include <iostream>
#include <string>

#include "tools/layercheck/LayerRules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: keyhole_layercheck SOURCE_ROOT\n";
    return 2;
  }
  int files = 0;
  const auto findings = layercheck::checkTree(argv[1], &files);
  for (const auto& f : findings) {
    std::cerr << f.file;
    if (f.line > 0) std::cerr << ":" << f.line;
    std::cerr << ": " << f.message << "\n";
  }
  if (files == 0) {
    std::cerr << "keyhole_layercheck: no source files under " << argv[1] << "\n";
    return 2;
  }
  if (!findings.empty()) return 1;
  std::cout << files << " files, every include within its layer\n";
  return 0;
}
