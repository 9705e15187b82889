/*
 * Tests labels that fetch their text by key from a host, here FakeRoot with two small tables. The
 * host holds one question and one answer at a time: askForText stores the key, lookUpAskedTexts
 * fills the answer from the current language, and answerText hands it out, so the calls work only
 * in that order. Labels fill on the turn after they are placed or change state, hence the runDue
 * before a new text is expected.
 */
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "i18n/LocalizedLabel.h"
#include "i18n/StringLookup.h"

namespace i18n {
namespace {

// A root with two tiny tables; `language` picks one.
struct FakeRoot : LookupHost {
  void askForText(const std::string& key) override {
    asked = key;
  }
  void lookUpAskedTexts() override {
    // Counted so that a test can show that no lookup took place.
    ++lookups;
    answer =
        lookup(language == 1 ? "IDS_TR_YES=yes\nIDS_TR_SOUND_ON=sound on\nIDS_TR_SOUND_OFF=sound "
                               "off\nIDS_TR_LEVELCOM_2=level 2 completed\n"
                             : "IDS_TR_YES=ja\nIDS_TR_SOUND_ON=Ton an\nIDS_TR_SOUND_OFF=Ton aus\n",
               asked);
  }
  const std::string& answerText() const override {
    return answer;
  }
  int levelNumber() const override {
    return 2;
  }
  int language = 1;
  int lookups = 0;
  std::string asked, answer;
};

constexpr const char* kLabels = R"(
symbol Yes
  size 100 40
  text 20
  class LocalizedLabel
  param key IDS_TR_YES=
symbol Toggle
  size 100 40
  states 2
  text 20
  class LocalizedLabel
  param key1 IDS_TR_SOUND_OFF=
  param key2 IDS_TR_SOUND_ON=
symbol Completed
  size 100 40
  text 20
  class LocalizedLabel
  param levelcom 1
)";

struct Labels : ::testing::Test {
  Labels() : f(kLabels) {
    // The factory keeps a pointer to the fixture and runs only when a label is placed, by which
    // time the fixture is complete.
    f.runtime->classes().add("LocalizedLabel", [this](engine::VisualNode& n) {
      return std::make_unique<LocalizedLabel>(n, root);
    });
  }
  // Declared before f, so the labels, which are given root, are destroyed before it.
  FakeRoot root;
  engine::testing::EngineFixture f;
};

TEST_F(Labels, FillOnceOnTheNextTurnAndDoNotFollowALaterLanguageChange) {
  auto& yes = f.place("Yes", "yes");
  EXPECT_EQ(yes.text(), "");  // not yet: the fill is deferred to the next turn
  f.runtime->clock().runDue();
  EXPECT_EQ(yes.text(), "yes");
  root.language = 2;
  // Asks the last key again, so the host's answer is now "ja" while the label must keep "yes".
  root.lookUpAskedTexts();
  f.runtime->clock().advance(1000);
  EXPECT_EQ(yes.text(), "yes");
  auto& again = f.place("Yes", "again");  // placed anew: fills in the new language
  f.runtime->clock().runDue();
  EXPECT_EQ(again.text(), "ja");
}

TEST_F(Labels, TheTwoStateLabelFillsFromTheKeyOfEachStateItEnters) {
  auto& toggle = f.place("Toggle", "sound");
  f.runtime->clock().runDue();
  EXPECT_EQ(toggle.text(), "sound off");
  toggle.showState(2);
  // Until the next turn the label still shows the text of the state it left.
  EXPECT_EQ(toggle.text(), "sound off");
  f.runtime->clock().runDue();
  EXPECT_EQ(toggle.text(), "sound on");
  toggle.showState(1);
  f.runtime->clock().runDue();
  EXPECT_EQ(toggle.text(), "sound off");
}

TEST_F(Labels, TheLevelCompletedLabelComposesItsKeyFromTheLevel) {
  auto& done = f.place("Completed", "levelcom");
  f.runtime->clock().runDue();
  // The symbol has no key parameter: its levelcom parameter and the host's level 2 lead to this
  // key.
  EXPECT_EQ(root.asked, "IDS_TR_LEVELCOM_2=");
  EXPECT_EQ(done.text(), "level 2 completed");
}

TEST_F(Labels, ALabelRemovedBeforeItsTurnNeverFills) {
  auto& yes = f.place("Yes", "yes");
  f.runtime->stage().removeChild(yes);
  f.runtime->clock().runDue();
  // Removing the label also drops its pending fill, so the host is not asked at all.
  EXPECT_EQ(root.lookups, 0);
}

}  // namespace
}  // namespace i18n
