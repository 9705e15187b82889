#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/PointerInput.h"

namespace engine {
namespace {

using testing::EngineFixture;

constexpr const char* kPanel = R"(
symbol Button
  size 100 50
  child label Caption 10 10
symbol Caption
  size 80 30
symbol Cover
  size 1280 720
  blocker
symbol Decor
  size 1280 720
  passive
symbol Panel
  size 1280 720
  child back Button 0 0
  child front Button 50 0
  child decor Decor 0 0
  child cover Cover 0 0 hidden
)";

struct Log {
  std::vector<std::string> lines;
  void on(VisualNode& n, PointerType type, const std::string& what) {
    n.on(type, what, [this, what](const PointerEvent& e) {
      lines.push_back(what + "@" + e.current->name() + "<-" + e.target->name());
    });
  }
};

TEST(PointerInput, TopmostElementFirstThenEachParent) {
  EngineFixture f(kPanel);
  VisualNode& panel = f.place("Panel", "panel");
  Log log;
  log.on(*panel.child("front"), PointerType::Down, "down");
  log.on(*panel.child("back"), PointerType::Down, "down");
  log.on(panel, PointerType::Down, "down");
  f.press(75, 45);  // both buttons cover this point; front is on top
  EXPECT_EQ(log.lines, (std::vector<std::string>{"down@front<-front", "down@panel<-front"}));
  log.lines.clear();
  f.press(15, 15);  // only the back button, on its caption
  EXPECT_EQ(log.lines, (std::vector<std::string>{"down@back<-label", "down@panel<-label"}));
}

TEST(PointerInput, HiddenElementsGetNothingAndBlockersSwallow) {
  EngineFixture f(kPanel);
  VisualNode& panel = f.place("Panel", "panel");
  Log log;
  log.on(*panel.child("front"), PointerType::Down, "down");
  panel.child("front")->hide();
  f.press(75, 45);
  EXPECT_TRUE(log.lines.empty());
  panel.child("front")->show();
  panel.child("cover")->show();
  f.press(75, 45);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(f.runtime->pointer().hitTest(75, 45)->name(), "cover");
}

TEST(PointerInput, PassiveElementsLetPressesThrough) {
  EngineFixture f(kPanel);
  f.place("Panel", "panel");
  EXPECT_EQ(f.runtime->pointer().hitTest(145, 45)->name(), "front");
}

TEST(PointerInput, ClickNeedsDownAndUpOnTheSameElement) {
  EngineFixture f(kPanel);
  VisualNode& panel = f.place("Panel", "panel");
  Log log;
  log.on(*panel.child("front"), PointerType::Click, "click");
  log.on(*panel.child("back"), PointerType::Click, "click");
  auto& p = f.runtime->pointer();
  p.down(145, 45);
  p.up(400, 400);  // released off the button
  p.down(400, 400);
  p.up(145, 45);  // pressed elsewhere, released on it
  EXPECT_TRUE(log.lines.empty());
  p.down(15, 15);  // on the caption
  p.up(5, 45);     // on the button around it
  p.down(145, 45);
  p.up(145, 5);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"click@back<-back", "click@front<-front"}));
}

TEST(PointerInput, AHandlerRegisteredTwiceRunsOnce) {
  EngineFixture f(kPanel);
  VisualNode& panel = f.place("Panel", "panel");
  int runs = 0;
  for (int i = 0; i < 3; ++i) {
    panel.child("front")->on(PointerType::Down, "count", [&](const PointerEvent&) { ++runs; });
  }
  f.press(120, 20);
  EXPECT_EQ(runs, 1);
  panel.child("front")->off(PointerType::Down, "count");
  f.press(120, 20);
  EXPECT_EQ(runs, 1);
}

TEST(PointerInput, MovingOntoAListOpenedByHoverKeepsItOpen) {
  // A picker opens its list on enter and closes it on leave, for both the picker and the list.
  EngineFixture f(R"(
symbol Box
  size 100 40
symbol Picker
  size 1280 720
  child combo Box 0 0
  child list Box 0 40 hidden
)");
  VisualNode& picker = f.place("Picker", "picker");
  VisualNode* combo = picker.child("combo");
  VisualNode* list = picker.child("list");
  std::vector<std::string> order;
  for (VisualNode* n : {combo, list}) {
    n->on(PointerType::Enter, "open", [&, n](const PointerEvent&) {
      order.push_back("enter " + n->name());
      list->show();
    });
    n->on(PointerType::Leave, "close", [&, n](const PointerEvent&) {
      order.push_back("leave " + n->name());
      list->hide();
    });
  }
  auto& p = f.runtime->pointer();
  p.move(50, 20);
  EXPECT_TRUE(list->visible());
  p.move(50, 60);  // from the picker onto the list
  EXPECT_TRUE(list->visible());
  EXPECT_EQ(order, (std::vector<std::string>{"enter combo", "leave combo", "enter list"}));
  p.move(50, 300);
  EXPECT_FALSE(list->visible());
}

TEST(PointerInput, AnElementRemovedByItsHandlerGetsNoMoreAndParentsStillHear) {
  EngineFixture f(kPanel);
  VisualNode& panel = f.place("Panel", "panel");
  int parent = 0, second = 0;
  VisualNode* front = panel.child("front");
  front->on(PointerType::Down, "remove", [&](const PointerEvent&) { panel.removeChild(*front); });
  front->on(PointerType::Down, "second", [&](const PointerEvent&) { ++second; });
  panel.on(PointerType::Down, "parent", [&](const PointerEvent&) { ++parent; });
  int any = 0;
  f.runtime->pointer().onAnyDown("any", [&] { ++any; });
  f.press(120, 20);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(parent, 1);
  EXPECT_EQ(any, 1);
}

// Whether a press in an area met an element that acts on it, as things stood when it went down:
// a handler that removes itself still answered it, and the area's own handlers do not count.
TEST(PointerInput, HitTestFollowsMovedScaledAndMirroredParents) {
  EngineFixture f(kPanel);
  VisualNode& panel = f.place("Panel", "panel");
  panel.setPosition(200, 100);
  panel.setScale(2, 2);
  // Mirrored: back's box lies left of its origin, at stage x 0..200.
  panel.child("back")->setScale(-1, 1);
  struct Case {
    float x, y;
    const char* hit;
  };
  const Case cases[] = {
      {400, 150, "panel/front/label"},  // front at stage 300..500, its label 320..480
      {310, 150, "panel/front"},
      {100, 150, "panel/back/label"},  // back's label at 20..180 once mirrored
      {190, 150, "panel/back"},        // right of the mirrored label
      {150, 110, "panel/back"},        // above the label, which starts 20 px down
      {600, 400, "panel"},             // through the passive decoration
  };
  for (const auto& c : cases) {
    const VisualNode* hit = f.runtime->pointer().hitTest(c.x, c.y);
    ASSERT_NE(hit, nullptr) << c.x << "," << c.y;
    EXPECT_EQ(hit->path(), c.hit) << c.x << "," << c.y;
  }
}

TEST(PointerInput, LandingTellsWhetherAPressInAnAreaMetAHandler) {
  EngineFixture f(kPanel);
  VisualNode& panel = f.place("Panel", "panel");
  VisualNode* front = panel.child("front");
  front->on(PointerType::Down, "once",
            [front](const PointerEvent&) { front->off(PointerType::Down, "once"); });
  panel.on(PointerType::Down, "area", [](const PointerEvent&) {});
  auto& p = f.runtime->pointer();
  struct Case {
    float x, y;
    const VisualNode* area;
    bool inside, answered;
  };
  const Case cases[] = {
      {120, 20, &panel, true, true},                 // on front, which removed its handler
      {20, 20, &panel, true, false},                 // on back: no handler, only the area's
      {120, 20, panel.child("back"), false, false},  // not within back
      {600, 400, &panel, true, false},               // through the passive decoration to the panel
  };
  for (const auto& c : cases) {
    f.press(c.x, c.y);
    const auto landing = p.landing(*c.area);
    EXPECT_EQ(landing.inside, c.inside) << c.x << "," << c.y;
    EXPECT_EQ(landing.answered, c.answered) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace engine
