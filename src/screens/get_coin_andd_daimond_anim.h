#pragma once
// Currency arriving at a counter: coin or gem icons appear around a start point, fly along curved
// paths into the counter's icon, make the counter and its icon pop as each lands, and the
// counter's number rolls up in steps to its new value. It decides nothing about amounts: the
// caller has saved the new balance already and asks only for the show. Several flights and
// count-ups may run at once; each icon destroys itself when it lands, and everything in flight
// ends with this component or with the node the icons were put under.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "merge/state/merge_coin.h"

namespace engine {
class Node;
}

namespace GameProject {

class GetCoinAnddDaimondAnim : public engine::Component {
 public:
  // Flies showNum coin icons from the world point startpos, placed under coinRoot, into the
  // counter's icon targetRoot; the label numRoot pops with it. Nothing for 0 or fewer.
  void GetCoinsAnim(engine::Vec3 startpos, int showNum, engine::Node& coinRoot,
                    engine::Node& targetRoot, engine::Node& numRoot);
  // The same for gems: as many icons as the smallest whole number not below showNum.
  void GetDaimondAnim(engine::Vec3 startpos, float showNum, engine::Node& daimondRoot,
                      engine::Node& targetRoot, engine::Node& numRoot);

  // Sets IfShowNumAnim and rolls the coin label from start by added in `steps` steps.
  void GetCoinsNumAnim(engine::Node& numRoot, MergeCoin start, MergeCoin added, int steps);
  void GetDaimNumAnim(engine::Node& numRoot, int start, int added, int steps);
  // The coin count-up: its last step shows the saved balance of that moment, so coins credited
  // meanwhile show at its end; then IfShowNumAnim is cleared. The caller sets the flag.
  void StartCoinsNumAnim(engine::Node& numRoot, MergeCoin start, MergeCoin added, int steps);
  // The gem count-up: whole steps of added / steps, the last one showing start + added.
  void StartDaimNumAnim(engine::Node& numRoot, int start, int added, int steps);

  // Forget the icons made so far; those in flight go on until they land.
  void StopDaimond() { daimondList.clear(); }
  void StopCoin() { coinList.clear(); }

  // True while a coin count-up runs: the HUD leaves the coin label alone meanwhile.
  bool IfShowNumAnim = false;

  // Every icon made since the last stop, landed ones included (their references read empty).
  const std::vector<engine::Ref<engine::Node>>& Daimonds() const { return daimondList; }
  const std::vector<engine::Ref<engine::Node>>& Coins() const { return coinList; }

 private:
  struct Flight;
  void Fly(const Flight& kind, engine::Vec3 startpos, int count, engine::Node& root,
           engine::Node& targetRoot, engine::Node& numRoot);
  void Pop(engine::Node& targetRoot, engine::Node& numRoot);
  engine::Routine CoinsNumSteps(engine::Ref<engine::Node> numRoot, MergeCoin start, MergeCoin added,
                                int steps);
  engine::Routine DaimNumSteps(engine::Ref<engine::Node> numRoot, int start, int added, int steps);

  std::vector<engine::Ref<engine::Node>> daimondList;
  std::vector<engine::Ref<engine::Node>> coinList;
};

}  // namespace GameProject
