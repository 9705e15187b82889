// The 33 languages, in the order of their numbers (picker rows, rate pictures, tables).
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace i18n {

struct Language {
  std::string_view name;   // as the picker shows it
  std::string_view flag;   // label of the flag picture's state
  std::string_view table;  // resource name of its table
  std::string_view tag;    // language tag for text shaping
};

inline constexpr int kLanguageCount = 33;

inline constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"english", "en", "EN", "en"},
    {"português", "pt", "PT", "pt"},
    {"русский", "ru", "RU", "ru"},
    {"Română", "ro", "RO", "ro"},
    {"Deutsch", "rm", "RM", "de"},
    {"italiano", "it", "IT", "it"},
    {"日本語", "jb", "JP", "ja"},
    {"français", "fr", "FR", "fr"},
    {"中文", "ch", "CH", "zh-cn"},
    {"العربية", "ar", "AR", "ar"},
    {"Bahasa Indonesia", "in", "IN", "id"},
    {"Español", "sp", "SP", "es"},
    {"हिंदी", "hi", "HI", "hi"},
    {"Nederlands", "ne", "NE", "nl"},
    {"한국어", "ko", "KO", "ko"},
    {"čeština", "cz", "CZ", "cs"},
    {"Polski", "po", "PO", "pl"},
    {"svenska", "sv", "SV", "sv"},
    {"dansk", "da", "DA", "da"},
    {"עברית", "he", "HE", "he"},
    {"Türkçe", "tr", "TR", "tr"},
    {"Tiếng Việt", "vi", "VI", "vi"},
    {"eesti", "ea", "EA", "et"},
    {"Filipino", "fp", "FP", "fil"},
    {"Ελληνικά", "gk", "GK", "el"},
    {"Kurdî", "kh", "KH", "ku"},
    {"Latviešu", "la", "LA", "lv"},
    {"Bahasa Melayu", "my", "MY", "ms"},
    {"فارسی", "pn", "PN", "fa"},
    {"Српски", "sa", "SA", "sr"},
    {"Slovenčina", "sk", "SK", "sk"},
    {"ไทย", "ti", "TI", "th"},
    {"Українська", "un", "UN", "uk"},
}};

// Names the picker once showed, before each became the one its speakers use. A record saved then
// holds the old name as the picked language's name; it is shown as the mended one.
inline constexpr std::array<std::pair<std::string_view, int>, 10> kFormerNames = {{
    {"Deutsche", 5},
    {"Indonesian", 11},
    {"Polskie", 17},
    {"עִברִית", 20},
    {"Türk", 21},
    {"Pilipino", 24},
    {"Latvijas", 27},
    {"Malay", 28},
    {"slovenský", 31},
    {"український", 33},
}};

// Language n, 1 to 33.
inline const Language& language(int n) {
  return kLanguages.at(static_cast<size_t>(n - 1));
}

inline bool isLanguageNumber(long long n) {
  return n >= 1 && n <= kLanguageCount;
}

// The name to show for a stored language name: the mended one for a former name, else as stored.
inline std::string_view shownLanguageName(std::string_view stored) {
  for (const auto& [former, n] : kFormerNames) {
    if (former == stored) return language(n).name;
  }
  return stored;
}

}  // namespace i18n
