// The root's level clocks, scores, progress record and what rooms use of it.
#include <charconv>

#include "app/Main.h"
#include "progress/Scores.h"
#include "room/Room.h"

namespace app {

void Main::timerFunc(int level) {
  if (level < 1 || level > 3) return;
  // Every level's clock stands still in the background and while the options panel is open.
  if (gamePauseVar_ || optionsVar_) return;
  // The count stays at kMaxSeconds once it gets there. Ticks skipped above are not made up later.
  if (p_.timeCount[level] < progress::kMaxSeconds) ++p_.timeCount[level];
}

void Main::startLevelClock(int level) {
  if (level < 1 || level > 3) return;
  // One tick per 1000 ms makes timeCount a number of seconds. The handle is kept by level so that
  // cancelLevelClock can stop this timer.
  tId_[level] = rt().clock().every(1000, [this, level] { timerFunc(level); });
}

void Main::cancelLevelClock(int level) {
  if (level >= 1 && level <= 3) tId_[level].cancel();
}

void Main::scoreFunc(int level) {
  if (level < 1 || level > 3) return;
  // The clock is stopped first, so the score is worked out from a time that no longer changes.
  cancelLevelClock(level);
  p_.gameScore[level] = progress::scoreOf(p_.timeCount[level]);
}

void Main::totalScrCalculation() {
  const auto totals = progress::totalScrCalculation(p_);
  overallScore_ = totals.overallScore;
  overallTime_ = totals.overallTime;
}

void Main::incFunc() {
  store_->incFunc(p_, lev_);
}

void Main::final_refresh() {
  store_->final_refresh(p_);
}

void Main::loadcook() {
  store_->loadcook(p_);
}

void Main::startFunc() {
  auto* container = find("cont_mc");
  if (container == nullptr || lev_ < 1 || lev_ > kLevels) return;
  const std::string name = roomSymbol(lev_);
  // The previous room is removed through its own parent before the new one is added, so two rooms
  // do not run side by side. Level 2 uses "level2" both as symbol and as element name.
  if (auto* old = roomNode_.get()) old->parent()->removeChild(*old);
  roomNode_ = &container->addChild(rt().create(name, name));
}

room::Room* Main::bgClip() {
  auto* n = roomNode_.get();
  return n != nullptr ? n->behaviorAs<room::Room>() : nullptr;
}

void Main::setOphideVisible(bool shown) {
  if (auto* cover = find("ophide")) cover->setVisible(shown);
}

void Main::hideOptions() {
  if (auto* options = find("options")) options->hide();
}

engine::RandomSource& Main::random() {
  return *services().random;
}

void Main::levelSelected(const engine::PointerEvent& event) {
  const std::string& name = event.current->name();  // "levl" and the level number
  int n = 0;
  // Reading starts after the four letters, so "levl12" gives 12. Without digits there n stays 0, a
  // level for which startFunc builds no room.
  std::from_chars(name.data() + 4, name.data() + name.size(), n);
  // The level is set before the screen changes, because the room is chosen from it.
  lev_ = n;
  rt().effects().play(engine::Effect::Button);
  showScreen("addlevel");
}

}  // namespace app
