// Every key of the language tables that the game looks up, by the screens' labels and the root.
#pragma once

#include <string>
#include <vector>

namespace i18n {

// With their '=' ("IDS_TR_PLAY="), as the lookup takes them.
std::vector<std::string> lookedUpKeys();

}  // namespace i18n
