/*
 * Finds a key's value by scanning the table text from its start on each call, measuring the key in
 * UTF-8 characters rather than bytes.
 */
#include "i18n/StringLookup.h"

namespace i18n {
namespace {

// The part of UTF-8 text after its first n characters.
std::string_view dropCharacters(std::string_view text, size_t n) {
  size_t i = 0;
  while (n > 0 && i < text.size()) {
    // Steps over one lead byte, then its continuation bytes (10xxxxxx), so the cut never splits a
    // character.
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    --n;
  }
  return text.substr(i);
}

size_t characterCount(std::string_view text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string lookup(std::string_view table, std::string_view key) {
  const size_t keyLength = characterCount(key);
  std::string_view result;
  size_t start = 0;
  while (true) {
    const size_t end = table.find('\n', start);
    std::string_view line =
        table.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    line = line.substr(0, line.find('|'));
    // Set before the test, so the last line's tail remains when nothing matches. From
    // IDS_TR_NO=No, dropping ten characters leaves No.
    result = dropCharacters(line, keyLength);
    if (!key.empty() && line.rfind(key) == 0) break;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return std::string(result);
}

}  // namespace i18n
