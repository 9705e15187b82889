#include "room/RoomClasses.h"

#include <iostream>
#include <memory>

#include "engine/Entrance.h"
#include "room/RevealClip.h"

namespace room {

void registerRoomClasses(engine::ClassRegistry& classes, RoomHost& host) {
  registerRoomClasses(classes, host, RevealTable::builtIn());
}

void registerRoomClasses(engine::ClassRegistry& classes, RoomHost& /*host*/, RevealTable table) {
  // Pictures that come in as a scene is entered (the door unlocking): a scene's motion that
  // changes no rule.
  classes.add("Entrance", [](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
    return std::make_unique<engine::Entrance>(n);
  });
  // Reveals reach the root through their room (Room::host), found up the tree.
  auto shared = std::make_shared<const RevealTable>(std::move(table));
  classes.add("RevealClip", [shared](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
    const std::string name = n.param("config");
    const RevealConfig* config = shared->find(name);
    if (config == nullptr) {
      // RevealTable::check reports this with its file and line; here the element
      // stays a plain one.
      std::cerr << n.symbol().file << ":" << n.symbol().line << ": RevealClip " << n.name()
                << ": unknown configuration '" << name << "'\n";
      return nullptr;
    }
    return std::make_unique<RevealClip>(n, *config);
  });
}

}  // namespace room
