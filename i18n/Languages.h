// The 33 languages, in the order of their numbers (picker rows, rate pictures, tables).
#pragma once

#include <array>
#include <string_view>

namespace i18n {

struct Language {
  std::string_view name;   // as the picker shows it
  std::string_view flag;   // label of the flag picture's state
  std::string_view table;  // resource name of its table
  std::string_view tag;    // language tag for text shaping
};

inline constexpr int kLanguageCount = 33;

inline constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"english", "en", "EN", "en"},     {"português", "pt", "PT", "pt"},
    {"русский", "ru", "RU", "ru"},     {"Română", "ro", "RO", "ro"},
    {"Deutsche", "rm", "RM", "de"},    {"italiano", "it", "IT", "it"},
    {"日本語", "jb", "JP", "ja"},      {"français", "fr", "FR", "fr"},
    {"中文", "ch", "CH", "zh-cn"},     {"العربية", "ar", "AR", "ar"},
    {"Indonesian", "in", "IN", "id"},  {"Español", "sp", "SP", "es"},
    {"हिंदी", "hi", "HI", "hi"},        {"Nederlands", "ne", "NE", "nl"},
    {"한국어", "ko", "KO", "ko"},      {"čeština", "cz", "CZ", "cs"},
    {"Polskie", "po", "PO", "pl"},     {"svenska", "sv", "SV", "sv"},
    {"dansk", "da", "DA", "da"},       {"עִברִית", "he", "HE", "he"},
    {"Türk", "tr", "TR", "tr"},        {"Tiếng Việt", "vi", "VI", "vi"},
    {"eesti", "ea", "EA", "et"},       {"Pilipino", "fp", "FP", "fil"},
    {"Ελληνικά", "gk", "GK", "el"},    {"Kurdî", "kh", "KH", "ku"},
    {"Latvijas", "la", "LA", "lv"},    {"Malay", "my", "MY", "ms"},
    {"فارسی", "pn", "PN", "fa"},       {"Српски", "sa", "SA", "sr"},
    {"slovenský", "sk", "SK", "sk"},   {"ไทย", "ti", "TI", "th"},
    {"український", "un", "UN", "uk"},
}};

// Language n, 1 to 33.
inline const Language& language(int n) {
  return kLanguages.at(static_cast<size_t>(n - 1));
}

inline bool isLanguageNumber(long long n) {
  return n >= 1 && n <= kLanguageCount;
}

}  // namespace i18n
