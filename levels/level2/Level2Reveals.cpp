// The study's reveal configurations: compartments, the four use targets, the switch elements,
// the clock and the door.
#include "levels/level2/Level2.h"

namespace levels {

room::RevealTable level2Reveals() {
  using C = room::RevealConfig;
  using room::pickup;
  using room::picture;
  using room::piece;
  room::RevealTable t;
  // configuration          kind, last state                 holding state: holds
  t.add("item-2-reveal", C::blockingSteps(6).holds({pickup("rowdyy2")}));
  t.add("item-2-view", C::blockingSteps(6).holds({picture("rowdyy2", 2)}));
  t.add("item-4-reveal", C::quietSteps(3).holds({pickup("object4")}));
  t.add("item-3-holder", C::holder(2, 2).holds({pickup("object3")}));
  t.add("item-3-view", C::holder(2, 2).holds({picture("object3", 3)}));
  t.add("item-5-holder", C::holder(2, 2).holds({pickup("object5")}));
  t.add("item-5-view", C::holder(2, 2).holds({picture("object5", 5)}));
  t.add("item-1-view", C::holder(2, 2).holds({picture("object1", 1)}));
  t.add("item-7-view-level-2", C::holder(2, 2).holds({picture("ylky", 7)}));
  t.add("item-10-view", C::holder(1, 1).holds({picture("object10", 10)}));
  t.add("item-13-holder", C::holder(2, 2).holds({pickup("object13")}));
  t.add("item-13-view", C::holder(2, 2).holds({picture("object13", 13)}));
  t.add("one-step-reveal", C::quietSteps(3));
  t.add("exit-level-2", C::exitDoor(7, true));
  t.add("piece-12-reveal", C::blockingSteps(6).holds({piece("object12")}));
  t.add("piece-12-view", C::holder(6, 6).holds({picture("object12", 12)}));
  t.add("table-switch",
        C::switchOf({.child = "chpl", .flag = "brcrt"}).holdsIn(2, {pickup("object7")}));
  t.add("cup-switch", C::switchOf({.child = "cup", .flag = "cpb"}).holdsIn(2, {piece("object9")}));
  // Once the cup is moved its view in s16 can no longer be entered, so the moved cup seen from
  // s17 offers the piece too: otherwise leaving s16 before taking it would lose it for good.
  t.add("cup-view", C::holder(2, 2).holds({piece("object9")}));
  t.add("panel-4-switch",
        C::switchOf({.child = "bk", .flag = "hhk"}).holdsIn(2, {piece("object11")}));
  t.add("item-4-clue-switch", C::switchOf({.child = "ccl2", .flag = "gd"}));
  t.add("item-2-clue-switch", C::switchOf({.child = "clu1", .flag = "cll"}));
  // crpz: its switch shows state 3; the press-count puzzle shows state 2, which offers a piece.
  t.add("press-count-reward", C::switchOf({.child = "gd", .flag = "yoo", .shows = 3}, 3)
                                  .holdsIn(2, {piece("object8")})
                                  .setsOnHold("asas"));
  return t;
}

}  // namespace levels
