#pragma once
// What the board earns: the output per second of the items standing, working or dragged, the
// output of those at work for the HUD, and the pay for a time away, which falls by time band and
// stops rising at 20 hours.
namespace GameProject {

class BoardGrid;

namespace OfflineEarnings {

// Coins for `seconds` away at `output` coins per second.
double CalcOfflineOutPut(double output, int seconds);
// Coins per second of the items on cells that stand, work, are dragged or appear.
double GetItemBonusOutPut(const BoardGrid& grid, int scene);
// The same over the items at work only.
double WorkingOutPut(const BoardGrid& grid, int scene);
// Opens the reward screen when the pay is a coin or more; otherwise stamps the last-play time
// at once. A negative `seconds` is read from the stamp.
void CkeckShowOffLineLayer(double output, int seconds);

}  // namespace OfflineEarnings
}  // namespace GameProject
