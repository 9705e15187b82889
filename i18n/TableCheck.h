// Checks the stored form of a language table before it is built into the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// Problems of one table's bytes, each "FILE:LINE: message": a missing byte-order mark, a carriage
// return, text that is not UTF-8, a key of `keys` that no line holds. Empty when it is sound.
std::vector<std::string> checkTable(std::string_view bytes, const std::string& fileName,
                                    const std::vector<std::string>& keys);

// Byte offset of the first invalid UTF-8 sequence in `text`, or npos.
size_t firstInvalidUtf8(std::string_view text);

}  // namespace i18n
