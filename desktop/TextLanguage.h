// Which language a text is shaped as, and which fonts draw it.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desktop {

enum class Script {
  Common,
  Latin,
  Cyrillic,
  Greek,
  Arabic,
  Hebrew,
  Devanagari,
  Thai,
  Hangul,
  Kana,
  Han
};

Script scriptOf(char32_t c);

// The main script of a UTF-8 text (Kana or Hangul decide over Han); Common if none.
Script mainScript(std::string_view text);

// The tag to shape `text` with: for a language's own name (the picker shows each in its own
// script), that language; else the current language's when the text is written in a script of
// that language; else a language of the text's own script.
std::string textLanguage(std::string_view text, std::string_view currentTag);

// Byte ranges of `text` inside which a line must not break, for languages whose words the
// general rules would split: Korean breaks only at spaces, Japanese keeps a word together with
// the kana that follow it (so no line starts with a particle). Empty for the other languages.
std::vector<std::pair<size_t, size_t>> unbreakableRuns(std::string_view text, std::string_view tag);

// A fontconfig family list for a language: its own script's Noto font first, then the rest.
std::string fontFamilies(std::string_view tag);

}  // namespace desktop
