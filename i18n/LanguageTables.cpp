/*
 * Decodes all tables once at construction; language n lands at index n - 1.
 */
#include "i18n/LanguageTables.h"

#include "i18n/EmbeddedTables.h"

namespace i18n {

std::string LanguageTables::decode(std::string_view resource) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  // substr stops at the end, so an empty or shorter resource passes through unchanged.
  if (resource.substr(0, kMark.size()) == kMark) resource.remove_prefix(kMark.size());
  return std::string(resource);
}

LanguageTables::LanguageTables() {
  for (int n = 1; n <= kLanguageCount; ++n) {
    tables_[static_cast<size_t>(n - 1)] = decode(embeddedTable(language(n).table));
  }
}

}  // namespace i18n
