#pragma once
// A small scene for trying the host without the game: a canvas with a button (an image with a
// text) that plays the button sound when clicked. It reports what it hears on standard output,
// one word a line ("started", "clicked", "paused", "resumed", "quit"), for the host's tests.
#include <memory>

#include "engine/runtime/app.h"

namespace desktop {

std::unique_ptr<engine::App> CreateDemoApp();

}  // namespace desktop
