/*
 * Looks up the model's work rate through its owning worker, 0 without worker or row.
 */
#include "workers/worker_config.h"

#include "workers/collect_global_data.h"
#include "workers/collect_worker_base.h"

namespace CollectLogic {

float WorkerConfig::WorkPosRate() const {
  return Worker != nullptr && Worker->info != nullptr ? Worker->info->mWorkRate : 0;
}

}  // namespace CollectLogic
