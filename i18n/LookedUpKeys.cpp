/*
 * Builds the key list from fixed names and numbered families; only the per-level family follows
 * kLevelCount, so a raised count brings its keys along.
 */
#include "i18n/LookedUpKeys.h"

#include "i18n/LevelCount.h"

namespace i18n {

std::vector<std::string> lookedUpKeys() {
  std::vector<std::string> keys = {"IDS_TR_PLAY=",
                                   "IDS_TR_NEXT=",
                                   "IDS_TR_OPTION=",
                                   "IDS_TR_MENU=",
                                   "IDS_TR_LEVEL_SELECT=",
                                   "IDS_TR_WALKTHROUGH=",
                                   "IDS_TR_SOUND_ON=",
                                   "IDS_TR_SOUND_OFF=",
                                   "IDS_TR_ARE_YOU_SURE=",
                                   "IDS_TR_YES=",
                                   "IDS_TR_NO=",
                                   "IDS_TR_REPLAY=",
                                   "IDS_TR_CONGRATULATION=",
                                   "IDS_TR_MORE_GAMES1=",
                                   "IDS_TR_OVER_ALL_TIME=",
                                   "IDS_TR_GAME_SCORE=",
                                   "IDS_TR_LEVEL_SCORE=",
                                   "IDS_TR_Title=",
                                   "IDS_TR_RATE_THIS_GAME="};
  // With kLevelCount at 3 this adds six keys. LocalizedLabel::key() builds the LEVELCOM form
  // itself from the host's level number, so the two spellings must stay alike.
  for (int n = 1; n <= kLevelCount; ++n) {
    keys.push_back("IDS_TR_LEVEL_" + std::to_string(n) + "=");
    keys.push_back("IDS_TR_LEVELCOM_" + std::to_string(n) + "=");
  }
  // The closing '=' keeps IDS_TR_STAGE_1= from matching the line of IDS_TR_STAGE_10=.
  for (int n = 1; n <= 17; ++n) keys.push_back("IDS_TR_STAGE_" + std::to_string(n) + "=");
  // The number stands before _LEVEL here, as in IDS_TR_5_LEVEL=, and the set has gaps, so it is
  // listed.
  for (int n : {1, 2, 3, 5, 7, 9}) keys.push_back("IDS_TR_" + std::to_string(n) + "_LEVEL=");
  return keys;
}

}  // namespace i18n
