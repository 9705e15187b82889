// The language tables as built into the program from i18n/tables/*.txt.
#pragma once

#include <string_view>

namespace i18n {

// The stored bytes of a table by its resource name ("EN", "JP", ...); empty if there is none.
std::string_view embeddedTable(std::string_view name);

}  // namespace i18n
