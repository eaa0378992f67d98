#include "screens/screen_services.h"

#include "engine/core/log.h"
#include "framework/ab_audio_manager_depend.h"
#include "framework/run_scope.h"
#include "framework/single.h"

namespace GameProject {

ScreenServices& ScreenServices::GetInstance() {
  return GameFrameWork::RunInstance<ScreenServices>();
}

ScreenServices::ScreenServices()
    : playSound_([](std::string_view clip) {
        GameFrameWork::Single<GameFrameWork::ABAudioManagerDepend>::m_Instance().AddSound(clip, 1);
      }),
      quit_([] { engine::LogError("The application cannot quit: the host installed no quit"); }) {}

}  // namespace GameProject
