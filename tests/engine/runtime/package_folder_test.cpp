// Where the program finds its baked content: beside it as the build leaves it, else where an
// installed game keeps it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/temp_folder.h"
#include "engine/runtime/host_options.h"

namespace {

namespace fs = std::filesystem;

TEST(PackageFolder, BesideTheProgramElseInstalledElseBeside) {
  engine::test_support::TempFolder root;
  const fs::path bin = fs::path(root.path()) / "bin";
  fs::create_directories(bin);
  const fs::path installed = fs::path(root.path()) / "share" / "orebright" / "package";
  EXPECT_EQ(engine::PackageFolderFor(bin.string()), (bin / "package").string())
      << "with neither, the message names the folder beside the program";
  fs::create_directories(installed);
  EXPECT_EQ(engine::PackageFolderFor(bin.string()), installed.string());
  fs::create_directories(bin / "package");
  EXPECT_EQ(engine::PackageFolderFor(bin.string()), (bin / "package").string());
}

}  // namespace
