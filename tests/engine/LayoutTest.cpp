/*
 * Checks how layout text is read, from both sides. A table of faulty texts goes through parse and
 * validate, and each must end in a LayoutError that names the file and line at fault. One correct
 * text that uses many options together is then read back value by value. In both, parse comes
 * first and validate second, and symbols are looked up only after that.
 */
#include <gtest/gtest.h>

#include "engine/Layout.h"

namespace engine {
namespace {

struct BadLayout {
  const char* text;
  const char* message;  // the error must contain this, file and line included
};

class LayoutErrors : public ::testing::TestWithParam<BadLayout> {};

TEST_P(LayoutErrors, NameFileAndLine) {
  Layout layout;
  // Stands outside the try on purpose: parse has to return even for a faulty text, and the error
  // must come from validate. A throw here would fail the test.
  layout.parse(GetParam().text, "screens.layout");
  try {
    layout.validate();
    // Reached only when validate accepts the faulty text.
    FAIL() << "no error for:\n" << GetParam().text;
  } catch (const LayoutError& e) {
    // Looks for a part of the message, so a case may give just its beginning, as "expected: text
    // SIZE" does.
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutErrors,
    ::testing::Values(
        BadLayout{"symbol A\n  size 10\n", "screens.layout:2: expected: box X Y W H"},
        BadLayout{"states 3\n", "screens.layout:1: 'states' outside a symbol"},
        BadLayout{"symbol A\n  states 2\n  label 3 x\n", "screens.layout:3: state 3 out of range"},
        BadLayout{"symbol A\n  states 2\n  label 1 x\n  label 2 x\n",
                  "screens.layout:4: label x is used twice"},
        BadLayout{"symbol A\n  child b Missing 0 0\n",
                  "screens.layout:2: unknown symbol 'Missing' for child b"},
        BadLayout{"symbol A\nsymbol A\n", "screens.layout:2: symbol A is already defined"},
        BadLayout{"symbol A\n  child b A 0 0\n",
                  "screens.layout:2: child b makes symbol A contain"},
        BadLayout{"symbol B\nsymbol A\n  child b B 0 0 in 1-x\n",
                  "screens.layout:3: bad state range"},
        BadLayout{"symbol B\nsymbol A\n  states 2\n  child b B 0 0 in 1-3\n",
                  "screens.layout:4: child b is placed in state 3 but A has 2 states"},
        BadLayout{"symbol B\nsymbol A\n  child b B 0 0\n  child b B 5 5\n",
                  "screens.layout:4: child b is placed twice"},
        BadLayout{"symbol B\nsymbol A\n  child b B 0 0 state open\n",
                  "screens.layout:3: symbol B has no state labelled 'open'"},
        BadLayout{"symbol A\n  text 20 #12345\n", "screens.layout:2: expected: text SIZE"},
        BadLayout{"symbol A\n  text 20 center inset\n", "screens.layout:2: expected: text SIZE"},
        BadLayout{"symbol A\n  text 20 inset -4\n", "screens.layout:2: expected: text SIZE"},
        BadLayout{"symbol A\n  wobble\n", "screens.layout:2: unknown word 'wobble'"},
        BadLayout{"symbol A\n  child t A 0 0 text \"open\n", "screens.layout:2: unterminated"}));

TEST(Layout, ReadsSymbolsStatesChildrenAndOptions) {
  Layout layout;
  layout.parse(R"(# a comment
symbol Door
  size 100 200 centered
  states 3
  label 1 closed
  label 3 open
  art door.svg
  art 3 door_open.svg#open
  text 30 #fff8e8 right bold inset 56
symbol Room
  states 2
  child door Door 10.5 -20 in 1,2 hidden alpha 0.5 scale 2 state open hand text "a \"b\""
)",
               "rooms.layout");
  layout.validate();
  const Symbol& door = layout.get("Door");
  // A centered box has its origin in the middle: width 100 puts the left edge at -50.
  EXPECT_EQ(door.box.x, -50);
  EXPECT_EQ(door.box.h, 200);
  EXPECT_EQ(door.stateOf("open"), 3);
  EXPECT_EQ(door.states[0].art, "door.svg");
  // The vector counts from 0 and the layout from 1, so states[2] holds what "art 3" set.
  EXPECT_EQ(door.states[2].art, "door_open.svg#open");
  // Must stop the test on failure, since the next lines dereference text.
  ASSERT_TRUE(door.text);
  EXPECT_EQ(door.text->color, 0xfff8e8u);
  EXPECT_EQ(door.text->align, TextAlign::Right);
  EXPECT_TRUE(door.text->bold);
  EXPECT_EQ(door.text->inset, 56.0f);
  const ChildSpec& c = layout.get("Room").children.at(0);
  EXPECT_EQ(c.x, 10.5f);
  EXPECT_FALSE(c.visible);
  EXPECT_EQ(c.alpha, 0.5f);
  // One scale number sets the vertical scale as well.
  EXPECT_EQ(c.scaleY, 2.0f);
  // The label "open" is resolved in Door, the child's symbol, where it names state 3.
  EXPECT_EQ(c.state, 3);
  EXPECT_TRUE(c.hand);
  EXPECT_EQ(*c.text, "a \"b\"");
  EXPECT_TRUE(c.presentIn(2));
}

}  // namespace
}  // namespace engine
