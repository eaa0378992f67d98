#pragma once
// Currency arriving at a counter: coin or gem icons appear around a start point, fly along curved
// paths into the counter's icon, make the counter pop as each lands, and the counter's number
// rolls up in steps to its new value. It decides nothing about amounts: the caller has saved the
// new balance already and asks only for the show. Several flights and count-ups may run at once.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "merge/state/merge_coin.h"

namespace engine {
class Node;
}

namespace GameProject {

class GetCoinAnddDaimondAnim : public engine::Component {
 public:
  // Flies showNum coin icons from the world point startpos, placed under coinRoot, into
  // targetRoot; numRoot pops with it. Nothing for 0 or fewer.
  void GetCoinsAnim(engine::Vec3 startpos, int showNum, engine::Node& coinRoot,
                    engine::Node& targetRoot, engine::Node& numRoot);
  // The same for gems: as many icons as the smallest whole number not below showNum.
  void GetDaimondAnim(engine::Vec3 startpos, float showNum, engine::Node& daimondRoot,
                      engine::Node& targetRoot, engine::Node& numRoot);

  // Sets IfShowNumAnim and rolls the coin label from start by added in `steps` steps; the last
  // step shows the saved balance.
  void GetCoinsNumAnim(engine::Node& numRoot, MergeCoin start, MergeCoin added, int steps);
  // Rolls the gem label from start by added in `steps` steps, ending on start + added.
  void GetDaimNumAnim(engine::Node& numRoot, int start, int added, int steps);
  void StartCoinsNumAnim(engine::Node& numRoot, MergeCoin start, MergeCoin added, int steps);
  void StartDaimNumAnim(engine::Node& numRoot, int start, int added, int steps);

  // Forget the icons made so far; those in flight go on until they land.
  void StopDaimond() { daimondList.clear(); }
  void StopCoin() { coinList.clear(); }

  // True while a coin count-up runs: the HUD leaves the coin label alone meanwhile.
  bool IfShowNumAnim = false;

  const std::vector<engine::Ref<engine::Node>>& Daimonds() const { return daimondList; }
  const std::vector<engine::Ref<engine::Node>>& Coins() const { return coinList; }

 private:
  std::vector<engine::Ref<engine::Node>> daimondList;
  std::vector<engine::Ref<engine::Node>> coinList;
};

}  // namespace GameProject
