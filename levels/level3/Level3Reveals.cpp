/*
 * Builds the table of named reveal configurations for one level and returns it by value. Most
 * entries give a kind with its last state and what is offered there, such as pickups, pictures or
 * scene links; the switches name a child and what it affects instead.
 */
#include "levels/level3/Level3Reveals.h"

namespace levels {

room::RevealTable level3Reveals() {
  using C = room::RevealConfig;
  using room::cut;
  using room::pickup;
  using room::picture;
  using room::sceneLink;
  room::RevealTable t;
  // configuration          kind, last state                 holding state: holds
  t.add("item-3-and-4-reveal", C::blockingSteps(6).holds({pickup("object3"), pickup("object4")}));
  t.add("item-3-and-4-view", C::holder(6, 6).holds({picture("object3", 3), picture("object4", 4)}));
  t.add("item-7-reveal", C::blockingSteps(5).holds({pickup("object7")}));
  t.add("item-7-view", C::holder(5, 5).holds({picture("ulc", 7)}));
  t.add("plain-reveal", C::blockingSteps(5));
  // The gear machine turns by itself from the gear put in (2) to open (4), without blocking.
  t.add("item-6-holder", C::quietSteps(4).holds({pickup("object6")}));
  t.add("item-6-view", C::holder(2, 2).holds({picture("rtb", 6)}));
  // The way to s2 is given here because the scene row of s1 lists no links.
  t.add("board", C::holder(2, 2).holds({sceneLink("hita1", "s2"), picture("scrw", 1)}));
  t.add("lamp", C::holder(3, 3).holds({sceneLink("hita7", "s15")}));
  t.add("lamp-switch", C::switchOf({.child = "son", .moves = "lght", .movesTo = 3}));
  // This switch carries rti, the flag without which the chair's check stops early.
  t.add("clue-switch", C::switchOf({.child = "clu1", .flag = "rti"}));
  // States 10 and 11 are also the ones the scene rules set on the screens for use1 and vt, so
  // change both places together.
  t.add("screen",
        C::blockingSteps(11).stepsUpTo(9).holdsIn(10, {cut("cut", "vt", 11)}).leads(11, "s3"));
  t.add("lights-holder", C::holder(2, 2).holds({pickup("object5")}));
  t.add("lights-view", C::holder(2, 2).holds({picture("object5", 5)}));
  t.add("item-2-holder", C::holder(2, 2).holds({pickup("object2")}));
  t.add("item-8-holder", C::holder(2, 2).holds({pickup("object8")}));
  t.add("item-8-view", C::holder(2, 2).holds({picture("object8", 8)}));
  t.add("item-9-holder", C::holder(2, 2).holds({pickup("object9")}));
  t.add("exit-level-3", C::exitDoor(5, false));
  return t;
}

}  // namespace levels
