/*
 * Makes the resource front on first use, one for each run.
 */
#include "framework/resources_mgr.h"

#include "framework/run_scope.h"

namespace GameFrameWork {

ResourcesMgr& ResourcesMgr::GetInstance() { return RunInstance<ResourcesMgr>(); }

}  // namespace GameFrameWork
