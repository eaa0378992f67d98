#include "screens/get_coin_andd_daimond_anim.h"

#include "engine/scene/node.h"

namespace GameProject {

void GetCoinAnddDaimondAnim::GetCoinsAnim(engine::Vec3, int, engine::Node&, engine::Node&,
                                          engine::Node&) {}

void GetCoinAnddDaimondAnim::GetDaimondAnim(engine::Vec3, float, engine::Node&, engine::Node&,
                                            engine::Node&) {}

void GetCoinAnddDaimondAnim::GetCoinsNumAnim(engine::Node& numRoot, MergeCoin start,
                                             MergeCoin added, int steps) {
  IfShowNumAnim = true;
  StartCoinsNumAnim(numRoot, start, added, steps);
}

void GetCoinAnddDaimondAnim::GetDaimNumAnim(engine::Node& numRoot, int start, int added,
                                            int steps) {
  StartDaimNumAnim(numRoot, start, added, steps);
}

void GetCoinAnddDaimondAnim::StartCoinsNumAnim(engine::Node&, MergeCoin, MergeCoin, int) {}

void GetCoinAnddDaimondAnim::StartDaimNumAnim(engine::Node&, int, int, int) {}

}  // namespace GameProject
