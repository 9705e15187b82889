// A room subclass's own operation as a table action: act::op<&Level1::unlockDoor>() in a rule, with
// any arguments the operation takes, so a level's tables name its operations without casts.
#pragma once

#include "room/Room.h"
#include "room/Rules.h"

namespace room {

template <class MemberPointer>
struct OperationOf;

template <class Level, class... Params>
struct OperationOf<void (Level::*)(Params...)> {
  using LevelType = Level;
};

namespace act {

// Runs `Op` on the room when it is of the operation's class; on any other room it does nothing.
template <auto Op, class... Args>
Action op(Args... args) {
  using Level = typename OperationOf<decltype(Op)>::LevelType;
  return call([args...](Room& r) {
    if (auto* level = dynamic_cast<Level*>(&r)) (level->*Op)(args...);
  });
}

}  // namespace act
}  // namespace room
