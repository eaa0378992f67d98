/*
 * Keeps the platform services in one run object, made empty by whichever call comes first, set or
 * get.
 */
#include "framework/platform_services.h"

#include "framework/run_scope.h"

namespace GameFrameWork {
namespace {

struct RunServices {
  PlatformServices services;
};

}  // namespace

void SetPlatformServices(PlatformServices services) {
  // Assigns into the existing object, so a reference from GetPlatformServices stays valid and sees
  // the new values until ResetForNewRun.
  RunInstance<RunServices>().services = std::move(services);
}

const PlatformServices& GetPlatformServices() { return RunInstance<RunServices>().services; }

std::optional<std::string> LoadTextResource(std::string_view path) {
  const PlatformServices& services = GetPlatformServices();
  if (!services.load_text_resource) return std::nullopt;
  return services.load_text_resource(path);
}

}  // namespace GameFrameWork
