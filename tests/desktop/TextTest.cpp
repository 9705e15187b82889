// Text as the player reads it: the language it is shaped as, fonts for every table, fitting.
#include <gtest/gtest.h>

#include <sstream>

#include "desktop/TextLanguage.h"
#include "desktop/TextRasterizer.h"
#include "i18n/LanguageTables.h"
#include "i18n/Languages.h"

namespace desktop {
namespace {

struct LanguageCase {
  const char* text;
  const char* current;
  const char* want;
};

TEST(TextLanguageTest, TextsInAnotherScriptFindTheirOwnLanguage) {
  const LanguageCase cases[] = {
      {"Play", "en", "en"},     {"Jouer 3", "fr", "fr"},    {"123 %", "ar", "ar"},
      {"english", "ar", "en"},  {"Tiếng Việt", "ja", "vi"}, {"Play", "ja", "en"},
      {"العربية", "en", "ar"},  {"فارسی", "en", "fa"},      {"كتاب", "fa", "fa"},
      {"מפתח", "en", "he"},     {"हिंदी", "en", "hi"},       {"ไทย", "en", "th"},
      {"Ελληνικά", "en", "el"}, {"Српски", "en", "sr"},     {"ключ", "en", "ru"},
      {"ключ", "uk", "uk"},     {"日本語", "en", "ja"},     {"かぎ", "zh-cn", "ja"},
      {"中文", "ko", "zh-cn"},  {"钥匙", "en", "zh-cn"},    {"钥匙", "ja", "ja"},
      {"한국어", "en", "ko"},   {"열쇠 鍵", "en", "ko"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textLanguage(c.text, c.current), c.want) << c.text << " under " << c.current;
  }
}

// Every text of every table, shaped as the game shapes it, finds a glyph for each character.
TEST(TextFontsTest, EveryTableTextHasAllItsGlyphs) {
  TextRasterizer text;
  i18n::LanguageTables tables;
  const engine::TextStyle style{24, 0xffffff, engine::TextAlign::Center, false, true};
  for (int n = 1; n <= i18n::kLanguageCount; ++n) {
    const std::string tag(i18n::language(n).tag);
    std::istringstream lines(tables.table(n));
    std::string line;
    while (std::getline(lines, line)) {
      const auto eq = line.find('=');
      if (eq == std::string::npos || eq + 1 >= line.size()) continue;
      const std::string value = line.substr(eq + 1);
      const auto fit = text.measure(value, style, 600, 200, 1, textLanguage(value, tag));
      EXPECT_EQ(fit.unknownGlyphs, 0) << tag << ": " << value;
    }
    // The picker shows every language's name whatever the current language is.
    for (const auto& other : i18n::kLanguages) {
      const std::string name(other.name);
      EXPECT_EQ(text.measure(name, style, 200, 40, 1, textLanguage(name, tag)).unknownGlyphs, 0)
          << name << " under " << tag;
    }
  }
}

struct FitCase {
  const char* name;
  const char* text;
  bool wrap;
  int w, h;
  bool shrinks;
  int lines;  // 0: any number above one
};

TEST(TextFitTest, TextsShrinkOnlyWhenTheyDoNotFit) {
  TextRasterizer text;
  const FitCase cases[] = {
      {"short stays", "Play", false, 270, 70, false, 1},
      {"long line shrinks onto one line", "Play the whole game again from the first room", false,
       270, 70, true, 1},
      {"wrapping breaks between words", "Play the whole game again", true, 270, 200, false, 0},
      {"a word never breaks inside", "Unbreakablewordwaytoolong", true, 270, 150, true, 1},
      {"tall text shrinks to the height", "Up", false, 270, 20, true, 1},
  };
  for (const auto& c : cases) {
    const engine::TextStyle style{40, 0, engine::TextAlign::Center, false, c.wrap};
    const auto fit = text.measure(c.text, style, c.w, c.h, 1, "en");
    EXPECT_EQ(fit.shrunk, c.shrinks) << c.name;
    if (c.lines > 0) {
      EXPECT_EQ(fit.lines, c.lines) << c.name;
    } else {
      EXPECT_GT(fit.lines, 1) << c.name;
    }
  }
}

double inkOf(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  double sum = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      sum += reinterpret_cast<const std::uint32_t*>(d + y * stride)[x] >> 24;
  }
  return sum;
}

// Drawn in a tight box and again, at the size it was fitted to, in a roomy one: the same ink,
// so nothing of it was cut off.
TEST(TextFitTest, NothingIsCutOffInAnyScript) {
  TextRasterizer text;
  const std::pair<const char*, const char*> samples[] = {
      {"Play the whole game again from the first room", "en"},
      {"Chơi lại toàn bộ trò chơi từ căn phòng đầu tiên", "vi"},
      {"العب اللعبة بأكملها مرة أخرى من الغرفة الأولى", "ar"},
      {"पहले कमरे से पूरा खेल फिर से खेलें", "hi"},
      {"เล่นเกมทั้งหมดอีกครั้งจากห้องแรก", "th"},
      {"最初の部屋からもう一度ゲーム全体をプレイする", "ja"},
      {"ÅÉÎÕÜ ĄĘĮŲ ŠŽČ ŘŮĚ ÝÁÍ ÖÄÜ", "cs"},
  };
  for (const bool wrap : {false, true}) {
    for (const auto& [sample, tag] : samples) {
      const engine::TextStyle style{36, 0xffffff, engine::TextAlign::Center, false, wrap};
      TextFit fit;
      Raster tight = text.rasterize(sample, style, 300, 60, 1, tag, &fit);
      ASSERT_TRUE(tight);
      EXPECT_TRUE(fit.shrunk) << sample;
      const engine::TextStyle fitted{static_cast<float>(fit.fontPx), 0xffffff,
                                     engine::TextAlign::Center, false, wrap};
      TextFit roomyFit;
      Raster roomy = text.rasterize(sample, fitted, 300, 400, 1, tag, &roomyFit);
      ASSERT_EQ(roomyFit.lines, fit.lines) << sample;
      EXPECT_NEAR(inkOf(tight.get()), inkOf(roomy.get()), inkOf(roomy.get()) * 0.01)
          << sample << (wrap ? " wrapped" : "");
    }
  }
}

// Which half of a wide box holds a text's ink.
double inkCentreX(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  double sum = 0, weighted = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double a = reinterpret_cast<const std::uint32_t*>(d + y * stride)[x] >> 24;
      sum += a;
      weighted += a * x;
    }
  }
  return sum > 0 ? weighted / sum / w : -1;
}

// Right-to-left text runs from the right, but where a field's text sits is the layout's choice.
TEST(TextFitTest, AlignmentIsTheStylesInEveryScript) {
  TextRasterizer text;
  for (const auto align : {engine::TextAlign::Left, engine::TextAlign::Right}) {
    const engine::TextStyle style{24, 0xffffff, align, false, false};
    for (const auto& [sample, tag] : {std::pair{"english", "en"}, std::pair{"العربية", "ar"},
                                      std::pair{"עברית", "he"}, std::pair{"هل أنت متأكد؟", "ar"}}) {
      const double x = inkCentreX(text.rasterize(sample, style, 400, 40, 1, tag).get());
      if (align == engine::TextAlign::Left) {
        EXPECT_LT(x, 0.35) << sample;
      } else {
        EXPECT_GT(x, 0.65) << sample;
      }
    }
  }
}

}  // namespace
}  // namespace desktop
