#pragma once
// Where the tests find the baked package: $OREBRIGHT_PACKAGE, which the build sets for every
// test, else "package" in the working folder.
#include <cstdlib>
#include <string>

namespace testing_support {

inline std::string PackageFolder() {
  const char* folder = std::getenv("OREBRIGHT_PACKAGE");
  return folder ? folder : "package";
}

}  // namespace testing_support
