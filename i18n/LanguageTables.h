// The 33 language tables, decoded from the resources built into the program.
#pragma once

#include <array>
#include <string>

#include "i18n/Languages.h"

namespace i18n {

class LanguageTables {
 public:
  // Decodes every built-in table (UTF-8, the leading byte-order mark dropped).
  LanguageTables();
  // Table of language n, 1 to 33.
  const std::string& table(int n) const {
    return tables_.at(static_cast<size_t>(n - 1));
  }

  // Drops a leading UTF-8 byte-order mark.
  static std::string decode(std::string_view resource);

 private:
  std::array<std::string, kLanguageCount> tables_;
};

}  // namespace i18n
