// A room with nothing in it but its exit, standing in for a level whose room is not built yet.
#pragma once

#include "engine/Inspectable.h"
#include "engine/VisualNode.h"
#include "room/RoomHost.h"

namespace app {

class StandInRoom : public engine::Behavior, public engine::Inspectable {
 public:
  StandInRoom(engine::VisualNode& node, room::RoomHost& host) : node_(node), host_(host) {}

  void attached() override;
  std::optional<std::string> field(const std::string& name) const override;

 private:
  void exitPressed();

  engine::VisualNode& node_;
  room::RoomHost& host_;
  int level_ = 0;
  bool gameStart_ = false;
  bool leaving_ = false;
};

}  // namespace app
