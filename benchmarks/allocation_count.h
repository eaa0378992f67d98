#pragma once
// Every allocation through operator new in the benchmark's process is counted: all threads
// together, and the calling thread's own.
#include <cstddef>

namespace bench {

std::size_t Allocations();
std::size_t ThisThreadAllocations();

}  // namespace bench
