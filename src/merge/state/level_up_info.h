#pragma once
// What one merge's experience did, for the HUD's level bar (sent with MSG_EXP_UP).

namespace GameProject {

struct LevelUpInfo {
  bool ifLevelUp = false;    // the player went up one level
  int curLevel = 0;          // the level before the gain, or the new level after a level-up
  double curExp = 0;         // experience within the level before the gain
  double curUpNeedExp = 0;   // experience the level before the gain needed
  double addExp = 0;         // experience gained
  double nextUpNeedExp = 0;  // what the next level needs; 0 at the top level
  int ifUnlockNewRole = 0;
  double levelUpCoins = 0;  // after a level-up: the coin reward of the level-up screen
};

}  // namespace GameProject
