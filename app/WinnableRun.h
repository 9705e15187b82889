// Runs the winnability checker over the rooms the command line names.
#pragma once

#include "app/CommandLine.h"

namespace app {

// 0 no dead end and no failed action (a proof when no state limit stopped the exploration), 1 a
// dead end or an action the runner could not carry out, 2 an unknown level or unreadable layout.
int checkWinnable(const CommandLine& commandLine);

}  // namespace app
