/*
 * Checks the language tables built into the program. The parameterized tests run once for each
 * language number: the first looks at the stored bytes, then at the decoded text and its keys, and
 * the second holds each value against the English one under the same key. The plain tests pin down
 * single English texts and the line order of two tables. A key is written with its closing "=",
 * and lookup gives an empty string when the table lacks it.
 */
#include <gtest/gtest.h>

#include <set>

#include "i18n/EmbeddedTables.h"
#include "i18n/LanguageTables.h"
#include "i18n/Languages.h"
#include "i18n/LookedUpKeys.h"
#include "i18n/StringLookup.h"

namespace i18n {
namespace {

class ShippedTable : public ::testing::TestWithParam<int> {};

TEST_P(ShippedTable, HasTheStoredFormAndEveryKey) {
  const Language& lang = language(GetParam());
  const std::string_view stored = embeddedTable(lang.table);
  // Must stop the test on failure, because back() below needs at least one character.
  ASSERT_FALSE(stored.empty()) << lang.table;
  EXPECT_EQ(stored.substr(0, 3), "\xEF\xBB\xBF") << "byte-order mark";
  EXPECT_EQ(stored.back(), '\n') << "ends with a line feed";
  EXPECT_EQ(stored.find('\r'), std::string_view::npos) << "carriage return";
  EXPECT_EQ(stored.find('|'), std::string_view::npos) << "'|'";
  const std::string text = LanguageTables::decode(stored);
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("IDS_TR_", 0), 0u) << "the mark is dropped";
  // The text ends with a line feed, so counting the feeds counts the lines.
  const auto lines = std::count(text.begin(), text.end(), '\n');
  EXPECT_GE(lines, 95);
  EXPECT_LE(lines, 101);
  std::set<std::string> values;
  for (const auto& key : lookedUpKeys()) {
    const std::string value = lookup(text, key);
    EXPECT_FALSE(value.empty()) << lang.table << " " << key;
    if (key.rfind("IDS_TR_STAGE_", 0) == 0) values.insert(value);
  }
  // A set keeps equal captions once, so two stages with the same wording would bring the count
  // down to 16.
  EXPECT_EQ(values.size(), 17u) << lang.table << ": the 17 stage captions differ";
}

// The rules a translation keeps whatever its words: spaces at the ends exactly as in English (the
// screens join values with numbers), no tab, and the exit question asked as a question.
TEST_P(ShippedTable, KeepsTheShapeOfTheEnglishValues) {
  const LanguageTables tables;
  const Language& lang = language(GetParam());
  const std::string& text = tables.table(GetParam());
  for (const auto& key : lookedUpKeys()) {
    const std::string english = lookup(tables.table(1), key);
    const std::string value = lookup(text, key);
    // Both values must begin with a space or neither. An English value shaped like " 1 level "
    // therefore needs a translation with a space at both ends.
    EXPECT_EQ(value.front() == ' ', english.front() == ' ') << lang.table << " " << key;
    EXPECT_EQ(value.back() == ' ', english.back() == ' ') << lang.table << " " << key;
  }
  EXPECT_EQ(text.find('\t'), std::string::npos) << lang.table << ": a tab";
  // English keeps the game's own words; Thai asks with its particle, not a mark.
  if (lang.table == "EN" || lang.table == "TI") return;
  const std::string question = lookup(text, "IDS_TR_ARE_YOU_SURE=");
  // Besides the plain mark this accepts the full-width one, the Arabic one and the semicolon,
  // which serves as the question mark in Greek.
  const bool asks = question.ends_with("?") || question.ends_with("\uFF1F") ||
                    question.ends_with("\u061F") || question.ends_with(";");
  EXPECT_TRUE(asks) << lang.table << ": " << question;
  if (lang.table == "SP") {
    EXPECT_TRUE(question.starts_with("\u00BF")) << question;
  }
}

// Range leaves out its end, so the + 1 brings in the last language. The table code becomes part of
// the test name, so codes must differ and hold only characters allowed there.
INSTANTIATE_TEST_SUITE_P(AllLanguages, ShippedTable, ::testing::Range(1, kLanguageCount + 1),
                         [](const auto& info) { return std::string(language(info.param).table); });

TEST(ShippedTables, EnglishValuesAreTheGamesOwnTexts) {
  const LanguageTables tables;
  const std::string& en = tables.table(1);
  // The "=" keeps level 1 and level 11 apart, although one key's name begins with the other's.
  EXPECT_EQ(lookup(en, "IDS_TR_LEVEL_11="), "level 11 ");
  EXPECT_EQ(lookup(en, "IDS_TR_LEVEL_1="), "level 1 ");
  EXPECT_EQ(lookup(en, "IDS_TR_1_LEVEL="), " 1 level ");
  EXPECT_EQ(lookup(en, "IDS_TR_SOUND_OFF="), "sound off");
  EXPECT_EQ(lookup(en, "IDS_TR_MORE_GAMES1="), "More Escape Games");
  EXPECT_EQ(lookup(en, "IDS_TR_LEVELCOM_2="), "level 2 completed");
  EXPECT_EQ(lookup(en, "IDS_TR_NOTHING="), "");
}

TEST(ShippedTables, ItalianAndJapaneseBeginWithNextAndHoldPlayOnTheSeventhLine) {
  const LanguageTables tables;
  for (int n : {6, 7}) {
    const std::string& t = tables.table(n);
    EXPECT_EQ(t.rfind("IDS_TR_NEXT=", 0), 0u) << language(n).table;
    size_t at = 0;
    for (int line = 1; line < 7; ++line) at = t.find('\n', at) + 1;
    // 12 is the length of "IDS_TR_PLAY=", so only the key is compared and the translation may be
    // anything.
    EXPECT_EQ(t.compare(at, 12, "IDS_TR_PLAY="), 0) << language(n).table;
  }
}

}  // namespace
}  // namespace i18n
