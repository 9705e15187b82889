// How many levels the game has.
#pragma once

namespace i18n {

// Every language table names each level and says it is completed (IDS_TR_LEVEL_N and
// IDS_TR_LEVELCOM_N), and the tables are checked for those keys when the game is built, so the
// count is kept here, below every layer that counts levels (they use progress::kLevels).
inline constexpr int kLevelCount = 3;

}  // namespace i18n
