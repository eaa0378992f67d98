// orebright-pack: bakes the content folder into the package the game loads.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "pack/packer.h"

namespace {

// Shows a baked file as JSON, bytes as their count, for a person checking what was baked.
int Dump(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  // Strict and with exceptions off: broken CBOR or bytes left over at the end give a discarded
  // value instead of a throw. A file that cannot be opened reads as no bytes and ends the same
  // way.
  nlohmann::json doc = nlohmann::json::from_cbor(bytes, true, false);
  if (doc.is_discarded()) {
    std::fprintf(stderr, "error: %s: not a bundle file\n", path.c_str());
    return 1;
  }
  // A std::function, so that the lambda can call itself by name. Binary values become strings
  // before the structure test, and the walk goes on only into arrays and objects.
  std::function<void(nlohmann::json&)> shorten = [&](nlohmann::json& j) {
    if (j.is_binary()) j = std::to_string(j.get_binary().size()) + " bytes";
    if (j.is_structured()) {
      for (auto& item : j) shorten(item);
    }
  };
  shorten(doc);
  std::printf("%s\n", doc.dump(1).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Bakes content sources into bundles and their manifest."};
  pack::PackOptions options;
  std::string dump;
  // hardware_concurrency may give 0 when the count is unknown, which becomes 1 here. A machine
  // with 16 threads gets 4 unless --jobs says otherwise.
  options.jobs = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  app.add_option("--content", options.content, "content folder");
  app.add_option("--out", options.out, "package folder");
  app.add_option("--only", options.only, "bake only this bundle");
  app.add_option("--jobs", options.jobs, "bundles baked at once");
  app.add_option("--dump", dump, "print a baked bundle file as JSON and stop");
  // The macro returns from main by itself on a bad argument and for --help.
  CLI11_PARSE(app, argc, argv);
  // Comes before the folder check because a dump needs neither folder.
  if (!dump.empty()) return Dump(dump);
  if (options.content.empty() || options.out.empty()) {
    std::fprintf(stderr, "error: --content and --out are needed\n");
    return 2;
  }
  return pack::RunPacker(options);
}
