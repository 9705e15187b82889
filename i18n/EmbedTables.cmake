# Writes OUT, a C++ file holding every DIR/*.txt as bytes, for embeddedTable().
file(GLOB tables "${DIR}/*.txt")
list(SORT tables)
set(body "")
set(index "")
set(n 0)
foreach(path IN LISTS tables)
  get_filename_component(name "${path}" NAME_WE)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND body "constexpr char kTable${n}[] = \"${escaped}\";\n")
  string(APPEND index "    {\"${name}\", std::string_view(kTable${n}, sizeof kTable${n} - 1)},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE "${OUT}.tmp" "// Generated from i18n/tables by EmbedTables.cmake; do not edit.
#include \"i18n/EmbeddedTables.h\"

#include <utility>

namespace i18n {
namespace {
${body}
constexpr std::pair<std::string_view, std::string_view> kIndex[] = {
${index}};
}  // namespace

std::string_view embeddedTable(std::string_view name) {
  for (const auto& [key, bytes] : kIndex) {
    if (key == name) return bytes;
  }
  return {};
}

}  // namespace i18n
")
file(RENAME "${OUT}.tmp" "${OUT}")
