// Build step: checks every language table of the game before it is embedded, naming file and line.
//   keyhole_tablecheck TABLES_DIR
#include <fstream>
#include <iostream>
#include <sstream>

#include "i18n/Languages.h"
#include "i18n/LookedUpKeys.h"
#include "i18n/TableCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: keyhole_tablecheck TABLES_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  const auto keys = i18n::lookedUpKeys();
  int problems = 0;
  for (const auto& language : i18n::kLanguages) {
    const std::string file = dir + "/" + std::string(language.table) + ".txt";
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in || in.bad()) {
      std::cerr << file << ":0: the table of " << language.name << " cannot be read\n";
      ++problems;
      continue;
    }
    for (const auto& p : i18n::checkTable(bytes.str(), file, keys)) {
      std::cerr << p << "\n";
      ++problems;
    }
  }
  return problems == 0 ? 0 : 1;
}
