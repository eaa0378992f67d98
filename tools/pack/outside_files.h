#pragma once
// Inputs that come from the system rather than the content folder: the soundfont and fonts.
// pack.yaml names them; they are looked up when first needed, and a missing one is an error that
// names the package that brings it.
#include <map>
#include <mutex>
#include <string>

#include "pack/content_tree.h"

namespace pack {

class OutsideFiles {
 public:
  explicit OutsideFiles(const ContentTree& tree) : tree_(tree) {}
  // The file a pack.yaml setting names, searched in the folders it lists.
  std::string File(const std::string& setting);
  // Path, size and time of that file, for the input hash of the bundles that use it.
  std::string Identity(const std::string& setting);
  // The font file a .font.yaml source asks for, and its identity.
  std::string FontIdentity(const std::string& font_source);

 private:
  const ContentTree& tree_;
  std::mutex mutex_;
  std::map<std::string, std::string> found_;
};

// The installed font of that family and style, found through fontconfig and checked with
// FreeType; a SourceError at `file` naming `package` when it is not installed.
std::string FindFontFile(const std::string& family, const std::string& style,
                         const std::string& package, const std::string& file, int line);

}  // namespace pack
