#pragma once
// The desktop run of the game: checks the package and the data folder, opens the window and the
// sound device, starts the app, runs frames until the window closes or SIGINT or SIGTERM comes,
// and quits in good order (App::Quit, then everything torn down in reverse order).
#include <functional>
#include <memory>

#include "desktop/options.h"
#include "engine/runtime/app.h"

namespace desktop {

using AppFactory = std::function<std::unique_ptr<engine::App>()>;

// The process's exit code: 0 after a good quit; otherwise one line on standard error says why.
int RunHost(const HostOptions& options, const AppFactory& make_app);

}  // namespace desktop
