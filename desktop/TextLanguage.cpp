#include "desktop/TextLanguage.h"

#include <array>
#include <utility>

#include "i18n/Languages.h"

namespace desktop {
namespace {

struct Range {
  char32_t first, last;
  Script script;
};

// Letters only: digits, punctuation and combining marks are Common and follow the text.
constexpr std::array<Range, 26> kRanges = {{
    {U'A', U'Z', Script::Latin},          {U'a', U'z', Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x024F, Script::Latin},      {0x1E00, 0x1EFF, Script::Latin},
    {0x0370, 0x03FF, Script::Greek},      {0x1F00, 0x1FFF, Script::Greek},
    {0x0400, 0x052F, Script::Cyrillic},   {0x0590, 0x05FF, Script::Hebrew},
    {0xFB1D, 0xFB4F, Script::Hebrew},     {0x0600, 0x06FF, Script::Arabic},
    {0x0750, 0x077F, Script::Arabic},     {0x08A0, 0x08FF, Script::Arabic},
    {0xFB50, 0xFDFF, Script::Arabic},     {0xFE70, 0xFEFF, Script::Arabic},
    {0x0900, 0x097F, Script::Devanagari}, {0x0E00, 0x0E7F, Script::Thai},
    {0x1100, 0x11FF, Script::Hangul},     {0x3130, 0x318F, Script::Hangul},
    {0xAC00, 0xD7AF, Script::Hangul},     {0x3040, 0x30FF, Script::Kana},
    {0x31F0, 0x31FF, Script::Kana},       {0x3400, 0x4DBF, Script::Han},
    {0x4E00, 0x9FFF, Script::Han},        {0xF900, 0xFAFF, Script::Han},
}};

// Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes decode as U+FFFD.
char32_t nextCodePoint(std::string_view text, size_t& i) {
  const auto b = static_cast<unsigned char>(text[i++]);
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) >> 6) != 2) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
}

bool isPersianLetter(char32_t c) {
  // Letters Persian writes and Arabic does not: peh, tcheh, jeh, gaf, keheh, farsi yeh.
  return c == 0x067E || c == 0x0686 || c == 0x0698 || c == 0x06AF || c == 0x06A9 || c == 0x06CC;
}

// The scripts a language is written in (a language not listed is written in Latin).
bool writes(std::string_view tag, Script s) {
  if (tag == "ru" || tag == "sr" || tag == "uk" || tag == "bg") return s == Script::Cyrillic;
  if (tag == "el") return s == Script::Greek;
  if (tag == "ar" || tag == "fa") return s == Script::Arabic;
  if (tag == "he") return s == Script::Hebrew;
  if (tag == "hi") return s == Script::Devanagari;
  if (tag == "th") return s == Script::Thai;
  if (tag == "ja") return s == Script::Kana || s == Script::Han;
  if (tag == "ko") return s == Script::Hangul || s == Script::Han;
  if (tag.rfind("zh", 0) == 0) return s == Script::Han;
  return s == Script::Latin;
}

}  // namespace

Script scriptOf(char32_t c) {
  for (const auto& r : kRanges) {
    if (c >= r.first && c <= r.last) return r.script;
  }
  if (c >= 0x20000 && c <= 0x2FFFF) return Script::Han;
  return Script::Common;
}

Script mainScript(std::string_view text) {
  std::array<int, 11> counts{};
  for (size_t i = 0; i < text.size();)
    ++counts[static_cast<size_t>(scriptOf(nextCodePoint(text, i)))];
  if (counts[static_cast<size_t>(Script::Kana)] > 0) return Script::Kana;
  if (counts[static_cast<size_t>(Script::Hangul)] > 0) return Script::Hangul;
  size_t best = 0;
  for (size_t s = 1; s < counts.size(); ++s) {
    if (counts[s] > counts[best] || (best == 0 && counts[s] > 0)) best = s;
  }
  return counts[best] > 0 ? static_cast<Script>(best) : Script::Common;
}

std::string textLanguage(std::string_view text, std::string_view currentTag) {
  const Script script = mainScript(text);
  // A language's own name (the picker's rows) is that language.
  for (const auto& language : i18n::kLanguages) {
    if (language.name == text) return std::string(language.tag);
  }
  if (script == Script::Common || writes(currentTag, script)) return std::string(currentTag);
  switch (script) {
    case Script::Cyrillic:
      return "ru";
    case Script::Greek:
      return "el";
    case Script::Arabic:
      for (size_t i = 0; i < text.size();) {
        if (isPersianLetter(nextCodePoint(text, i))) return "fa";
      }
      return "ar";
    case Script::Hebrew:
      return "he";
    case Script::Devanagari:
      return "hi";
    case Script::Thai:
      return "th";
    case Script::Hangul:
      return "ko";
    case Script::Kana:
      return "ja";
    case Script::Han:
      return "zh-cn";
    default:
      return "en";
  }
}

std::vector<std::pair<size_t, size_t>> unbreakableRuns(std::string_view text,
                                                       std::string_view tag) {
  const bool korean = tag == "ko";
  const bool japanese = tag == "ja";
  std::vector<std::pair<size_t, size_t>> runs;
  if (!korean && !japanese) return runs;
  const auto isSpace = [](char32_t c) { return c == U' ' || c == 0x3000; };
  const auto isHiragana = [](char32_t c) { return c >= 0x3041 && c <= 0x309F; };
  // A Japanese word may begin only where kana give way to kanji, katakana or Latin again; every
  // other break (the general rules allow one between any two ideographs or kana) is withdrawn.
  size_t runStart = 0;
  int runLength = 0;  // code points; a run of one has nothing inside it to keep whole
  char32_t previous = U' ';
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const char32_t c = nextCodePoint(text, i);
    const bool wordStart =
        isSpace(previous) || isSpace(c) ||
        (japanese && isHiragana(previous) && !isHiragana(c) && scriptOf(c) != Script::Common);
    if (wordStart) {
      if (runLength > 1) runs.emplace_back(runStart, at);
      runStart = at;
      runLength = 0;
    }
    ++runLength;
    previous = c;
  }
  if (runLength > 1) runs.emplace_back(runStart, text.size());
  return runs;
}

std::string fontFamilies(std::string_view tag) {
  static const std::array<std::pair<std::string_view, std::string_view>, 9> kFirst = {{
      {"ar", "Noto Sans Arabic"},
      {"fa", "Noto Sans Arabic"},
      {"he", "Noto Sans Hebrew"},
      {"hi", "Noto Sans Devanagari"},
      {"th", "Noto Sans Thai"},
      {"ja", "Noto Sans CJK JP"},
      {"ko", "Noto Sans CJK KR"},
      {"zh-cn", "Noto Sans CJK SC"},
      {"zh-tw", "Noto Sans CJK TC"},
  }};
  std::string families = "Noto Sans";
  for (const auto& [t, family] : kFirst) {
    if (t == tag) families = std::string(family) + ", Noto Sans";
  }
  // Whatever the language, text in another script still finds its glyphs.
  return families +
         ", Noto Sans Arabic, Noto Sans Hebrew, Noto Sans Devanagari, Noto Sans Thai, "
         "Noto Sans CJK SC, Noto Sans CJK JP, Noto Sans CJK KR, sans-serif";
}

}  // namespace desktop
