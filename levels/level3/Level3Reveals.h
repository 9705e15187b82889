// The reveal configurations that only the workshop of level 3 uses.
#pragma once

#include "room/RevealTable.h"

namespace levels {

// Level 3's configurations (the screen, the lamp, the board, the puzzles' rewards...).
room::RevealTable level3Reveals();

}  // namespace levels
