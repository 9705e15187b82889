#include "levels/Levels.h"

#include "levels/level1/Level1Classes.h"
#include "levels/level2/Level2.h"

namespace levels {

void registerLevelClasses(engine::ClassRegistry& classes, room::RoomHost& host) {
  registerLevel1Classes(classes, host);
  registerLevel2Classes(classes, host);
}

room::RevealTable revealTable() {
  return room::RevealTable::builtIn().merged(level2Reveals());
}

}  // namespace levels
