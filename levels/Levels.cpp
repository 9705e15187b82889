/*
 * Gathers the three levels' class registrations and the reveal tables behind two calls.
 */
#include "levels/Levels.h"

#include "levels/level1/Level1Classes.h"
#include "levels/level2/Level2.h"
#include "levels/level3/Level3Classes.h"
#include "levels/level3/Level3Reveals.h"

namespace levels {

void registerLevelClasses(engine::ClassRegistry& classes, room::RoomHost& host) {
  registerLevel1Classes(classes, host);
  registerLevel2Classes(classes, host);
  registerLevel3Classes(classes, host);
}

room::RevealTable revealTable() {
  // Level 1 adds no table here; only levels 2 and 3 are merged in.
  return room::RevealTable::builtIn().merged(level2Reveals()).merged(level3Reveals());
}

}  // namespace levels
