// Text as the player reads it: the language it is shaped as, fonts for every table, fitting.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "desktop/TextLanguage.h"
#include "desktop/TextRasterizer.h"
#include "i18n/LanguageTables.h"
#include "i18n/Languages.h"
#include "i18n/StringLookup.h"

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

// Where a raster's ink lies: its rows and columns with any alpha.
struct InkBox {
  int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 if nothing is drawn
  int height() const {
    return top < 0 ? 0 : bottom - top + 1;
  }
  double centreY() const {
    return (top + bottom + 1) / 2.0;
  }
};

InkBox inkBox(cairo_surface_t* s) {
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  InkBox box;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Faint antialiasing is not ink a reader sees.
      if ((reinterpret_cast<const std::uint32_t*>(d + y * stride)[x] >> 24) < 48) continue;
      if (box.top < 0) box.top = y;
      box.bottom = y;
      box.left = box.left < 0 ? x : std::min(box.left, x);
      box.right = std::max(box.right, x);
    }
  }
  return box;
}

// Labels of every screen (title, picker, options, level select, more games, escaped, totals,
// completion, exit question), in every language, drawn in their boxes as the screens lay them out.
TEST(TextSizeTest, EveryLanguageFillsItsBoxesAlike) {
  TextRasterizer text;
  const i18n::LanguageTables tables;
  engine::Layout layout;
  layout.loadFile(std::filesystem::path(KEYHOLE_ASSET_DIR) / "layout" / "screens.layout");
  const std::pair<const char*, const char*> labels[] = {
      {"TitleLabel", "IDS_TR_Title="},
      {"PlayButtonCaption", "IDS_TR_PLAY="},
      {"RateCaption", "IDS_TR_RATE_THIS_GAME="},
      {"LanguageRowName", nullptr},
      {"OptionsHeading", "IDS_TR_OPTION="},
      {"WalkthroughButtonCaption", "IDS_TR_WALKTHROUGH="},
      {"SoundToggle", "IDS_TR_SOUND_OFF="},
      {"SoundToggle", "IDS_TR_SOUND_ON="},
      {"MenuButtonCaption", "IDS_TR_MENU="},
      {"LevelSelectButtonCaption", "IDS_TR_LEVEL_SELECT="},
      {"LevelCompletedLabel", "IDS_TR_LEVELCOM_2="},
      {"LevelScoreLabel", "IDS_TR_LEVEL_SCORE="},
      {"NextButtonCaption", "IDS_TR_NEXT="},
      {"OverallTimeLabel", "IDS_TR_OVER_ALL_TIME="},
      {"GameScoreLabel", "IDS_TR_GAME_SCORE="},
      {"ExitQuestion", "IDS_TR_ARE_YOU_SURE="},
      {"YesButtonCaption", "IDS_TR_YES="},
      {"NoButtonCaption", "IDS_TR_NO="},
      {"LevelCaption1", "IDS_TR_LEVEL_1="},
      {"PromoCaption2", "IDS_TR_2_LEVEL="},
      {"MoreGamesHeading", "IDS_TR_MORE_GAMES1="},
      {"StageCaption17", "IDS_TR_STAGE_17="},
      {"CongratulationLabel", "IDS_TR_CONGRATULATION="},
      {"ReplayButtonCaption", "IDS_TR_REPLAY="},
  };
  const engine::TextStyle& scoreStyle = *layout.get("ScoreText").text;
  int latinDigits = 0;
  for (int n = 1; n <= i18n::kLanguageCount; ++n) {
    const i18n::Language& language = i18n::language(n);
    const std::string tag(language.tag);
    // The totals' figures are the same text in every language, so they must come out alike.
    const Raster digits = text.rasterize("31055", scoreStyle, 700, 90, 1, tag);
    const int digitsHeight = inkBox(digits.get()).height();
    if (n == 1) latinDigits = digitsHeight;
    EXPECT_NEAR(digitsHeight, latinDigits, latinDigits * 0.05) << tag << ": the totals' figures";
    for (const auto& [symbol, key] : labels) {
      const engine::Symbol& sym = layout.get(symbol);
      const std::string value =
          key != nullptr ? i18n::lookup(tables.table(n), key) : std::string(language.name);
      const int w = static_cast<int>(sym.box.w), h = static_cast<int>(sym.box.h);
      TextFit fit;
      const Raster drawn =
          text.rasterize(value, *sym.text, w, h, 1, textLanguage(value, tag), &fit);
      const InkBox ink = inkBox(drawn.get());
      const std::string what = tag + " " + symbol + " \"" + value + "\"";
      ASSERT_GT(ink.height(), 0) << what;
      // A margin in every box: two pixels at least, more for larger letters.
      const int inset = static_cast<int>(sym.text->inset);
      EXPECT_GE(ink.left, std::max(2, inset)) << what;
      EXPECT_LE(ink.right, w - 1 - std::max(2, inset)) << what;
      EXPECT_GE(ink.top, 2) << what;
      EXPECT_LE(ink.bottom, h - 3) << what;
      // The letters, not the font's line box, decide the size: a text is shrunk only when its
      // ink would not fit the box's width or height.
      if (fit.shrunk) {
        const double usedW = (ink.right - ink.left + 1) / (w - 2.0 * inset);
        const double usedH = ink.height() / static_cast<double>(h);
        EXPECT_TRUE(usedW > 0.75 || usedH > 0.6)
            << what << " shrunk to " << fit.fontPx << " px with room to spare";
      }
      // A one-line caption sits on its box's middle, whatever the script's marks.
      if (fit.lines == 1 && key == nullptr) {
        EXPECT_NEAR(ink.centreY(), h / 2.0, 1.5) << what;
      }
    }
  }
}

struct BreakCase {
  const char* name;
  const char* text;
  const char* tag;
  int w, h;
  float size;
  std::vector<std::string> lines;
};

// Lines break where a reader of the language expects, and a short caption shrinks instead.
TEST(TextBreakTest, LinesBreakWhereTheLanguageAllows) {
  TextRasterizer text;
  const BreakCase cases[] = {
      {"Korean breaks at spaces only",
       "레벨을 선택하고 다시 도전하세요",
       "ko",
       260,
       120,
       30,
       {"레벨을 선택하고 ", "다시 도전하세요"}},
      {"a Japanese line never starts with a particle",
       "このゲームを評価",
       "ja",
       110,
       60,
       20,
       {"このゲームを", "評価"}},
      {"a no-break space keeps a compound whole",
       "Thoát Qua Lỗ\u00A0Khóa",
       "vi",
       560,
       170,
       76,
       {"Thoát Qua ", "Lỗ\u00A0Khóa"}},
      {"even lines leave no word alone",
       "rate this game now",
       "en",
       180,
       90,
       28,
       {"rate this ", "game now"}},
      {"a short caption shrinks rather than break", "sound off", "en", 150, 60, 30, {"sound off"}},
  };
  for (const auto& c : cases) {
    const engine::TextStyle style{c.size, 0, engine::TextAlign::Center, false, true};
    const TextFit fit = text.measure(c.text, style, c.w, c.h, 1, c.tag);
    EXPECT_EQ(fit.lineTexts, c.lines) << c.name;
  }
}

TEST(TextBreakTest, RunsThatMustStayWhole) {
  using Runs = std::vector<std::pair<size_t, size_t>>;
  const std::string ko = "게임 평가하기";  // 3-byte syllables
  EXPECT_EQ(unbreakableRuns(ko, "ko"), (Runs{{0, 6}, {7, 19}}));
  const std::string ja = "この脱出ゲームを評価";
  // この | 脱出ゲームを | 評価
  EXPECT_EQ(unbreakableRuns(ja, "ja"), (Runs{{0, 6}, {6, 24}, {24, 30}}));
  EXPECT_TRUE(unbreakableRuns("rate this game", "en").empty());
  EXPECT_TRUE(unbreakableRuns("游戏评分", "zh-cn").empty());
}

}  // namespace
}  // namespace desktop
