// The lookup of one key in a language table's text.
#pragma once

#include <string>
#include <string_view>

namespace i18n {

// Scans the table line by line (split at line feeds); each line is cut at its first '|'. The
// result is written as the line without its first key-length characters, and the scan stops at
// the first line whose last occurrence of the key is at its very start. So a match yields the
// value after the key (spaces kept), and no match yields the tail of the last line (empty when
// the table ends with a line feed). The key includes its '=': "IDS_TR_PLAY=".
std::string lookup(std::string_view table, std::string_view key);

}  // namespace i18n
