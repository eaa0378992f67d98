#pragma once
// The generator that every random draw of the game shares (the running World's), and the local
// wall clock in whole seconds that chance draws reseed it with. Main thread only.
#include <cstdint>

namespace engine {
class Random;
}

namespace GameFrameWork {

// The running World's generator; without a World, one of the run's own.
engine::Random& SharedRandom();
// Whole seconds since 1970 by the local wall clock of this frame (the system clock without a
// World).
std::int64_t CurrentLocalSecond();

}  // namespace GameFrameWork
