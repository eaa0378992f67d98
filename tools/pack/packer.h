#pragma once
// Bakes a content folder into a package folder: one file per bundle key and the manifest.
// Only bundles whose inputs changed are baked again; the others are left untouched.
#include <string>

namespace pack {

struct PackOptions {
  std::string content;
  std::string out;
  std::string only;  // a bundle name: bake that one (and any dependency never baked)
  int jobs = 1;
};

// 0 when the package is complete; otherwise the first bad source was printed to standard error.
int RunPacker(const PackOptions& options);

}  // namespace pack
