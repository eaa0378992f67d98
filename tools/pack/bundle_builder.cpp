/*
 * Gathers a bundle's assets as JSON objects, refusing a repeated type and name, and turns the list
 * into one CBOR document under the key "assets".
 */
#include "pack/bundle_builder.h"

#include "pack/source_error.h"

namespace pack {

void BundleBuilder::Add(engine::AssetType type, const std::string& name, json fields,
                        const std::string& file, int line) {
  if (!provided_.insert({type, name}).second) {
    Fail(file, line,
         "a second " + std::string(engine::AssetTypeName(type)) + " named \"" + name + "\"");
  }
  // Set last, so they replace any "name" or "type" the caller put in fields.
  fields["name"] = name;
  fields["type"] = engine::AssetTypeName(type);
  assets_.push_back(std::move(fields));
}

void BundleBuilder::Require(engine::AssetType type, const std::string& name,
                            const std::string& file, int line) {
  references_.push_back({{type, name}, file, line});
}

std::vector<std::uint8_t> BundleBuilder::Encode() const {
  return json::to_cbor(json{{"assets", assets_}});
}

}  // namespace pack
