// Linked into the test programs that draw with GL. Mesa's software driver keeps a few
// allocations until it is unloaded, which the leak checker cannot tell from ours, so sanitizer
// builds of these programs, and the game programs they start, check memory errors but not leaks.
#include <cstdlib>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
const bool kChildrenToo = [] { return setenv("ASAN_OPTIONS", "detect_leaks=0", 0) == 0; }();
}  // namespace
