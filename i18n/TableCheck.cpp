/*
 * Tests a table's bytes against what the lookup and the text format need, gathering problems in
 * one list instead of stopping at the first. checkTable strips the mark, walks the lines once
 * while ticking off the keys it finds, then reports the keys left over; firstInvalidUtf8 locates a
 * bad sequence within each line.
 */
#include "i18n/TableCheck.h"

namespace i18n {
namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence that starts with `lead`, 0 if no sequence starts so.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

size_t firstInvalidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t n = sequenceLength(lead);
    // Also catches a sequence cut off by the end of the text, which keeps the reads of text[i + k]
    // below in range.
    if (n == 0 || i + n > text.size()) return i;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
    }
    if (n >= 3) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      // Overlong forms, UTF-16 surrogates and code points above U+10FFFF.
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
          (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return i;
      }
    }
    i += n;
  }
  return std::string_view::npos;
}

std::vector<std::string> checkTable(std::string_view bytes, const std::string& fileName,
                                    const std::vector<std::string>& keys) {
  std::vector<std::string> problems;
  auto at = [&](size_t line) { return fileName + ":" + std::to_string(line) + ": "; };
  if (bytes.substr(0, kMark.size()) != kMark) {
    problems.push_back(at(1) + "does not begin with the byte-order mark EF BB BF");
  } else {
    bytes.remove_prefix(kMark.size());
  }
  std::vector<bool> found(keys.size(), false);
  size_t lineNo = 0, start = 0;
  // A final line feed leaves start at the size, so it adds no empty last line.
  while (start < bytes.size()) {
    ++lineNo;
    const size_t end = bytes.find('\n', start);
    const std::string_view line =
        bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? bytes.size() : end + 1;
    if (const size_t cr = line.find('\r'); cr != std::string_view::npos) {
      problems.push_back(at(lineNo) + "carriage return at column " + std::to_string(cr + 1) +
                         " (lines end with a line feed only)");
    }
    if (const size_t bad = firstInvalidUtf8(line); bad != std::string_view::npos) {
      problems.push_back(at(lineNo) + "not UTF-8 at column " + std::to_string(bad + 1));
    }
    // The lookup's own rule: the usable part (before any '|') begins with the key, and the key
    // occurs there only once.
    const std::string_view usable = line.substr(0, line.find('|'));
    for (size_t k = 0; k < keys.size(); ++k) {
      if (!found[k] && usable.rfind(keys[k]) == 0) found[k] = true;
    }
  }
  if (lineNo == 0) problems.push_back(at(1) + "holds no lines");
  for (size_t k = 0; k < keys.size(); ++k) {
    if (!found[k]) {
      // An absent key has no place of its own, so the last line's number is given.
      problems.push_back(at(lineNo) + "no line holds " + keys[k] + ", which the game looks up");
    }
  }
  return problems;
}

}  // namespace i18n
