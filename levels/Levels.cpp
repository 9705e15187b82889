#include "levels/Levels.h"

#include "levels/level1/Level1Classes.h"

namespace levels {

void registerLevelClasses(engine::ClassRegistry& classes, room::RoomHost& host) {
  registerLevel1Classes(classes, host);
}

}  // namespace levels
