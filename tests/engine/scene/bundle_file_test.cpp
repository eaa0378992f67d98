/*
 * Writes bundles of assets to a temporary folder and reads them back, checking both the decoded
 * data and the messages for unusable files. GoodAssets builds the asset list as JSON with binary
 * blobs, the fixture encodes it as CBOR and writes it, and ReadBundleFile or ReadManifest takes
 * the path and an error string. The failing cases are mostly the good list with one thing changed,
 * so the fault named in the message is the one put there. Curve evaluation and the type names are
 * tested directly, without a file.
 */
#include "engine/scene/bundle_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Packs each vertex into 32 bytes: position at 0, normal at 12, color at 24, joint at 28. Copying
// field by field keeps the layout independent of the order and padding of MeshVertex in memory.
// Numbers keep the machine's byte order.
json::binary_t VertexBytes(const std::vector<MeshVertex>& vertices) {
  std::vector<std::uint8_t> bytes(vertices.size() * 32);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    std::uint8_t* p = bytes.data() + i * 32;
    std::memcpy(p, &vertices[i].position, 12);
    std::memcpy(p + 12, &vertices[i].normal, 12);
    std::memcpy(p + 24, &vertices[i].color, 4);
    std::memcpy(p + 28, &vertices[i].joint, 4);
  }
  return json::binary_t(bytes);
}

// Copies the elements as they lie in memory, so T must be trivially copyable. On a little-endian
// machine the 16-bit sample 300 becomes the bytes 2c 01.
template <class T>
json::binary_t RawBytes(const std::vector<T>& values) {
  std::vector<std::uint8_t> bytes(values.size() * sizeof(T));
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return json::binary_t(bytes);
}

// The order of this list matters: the failing cases change entries by index, such as 2 for the
// sprite, 4 for the mesh and 7 for the audio. New assets belong at the end, and the expected count
// of 10 has to follow.
json GoodAssets() {
  // The vertices refer to joints 0 and 1, so a mesh using this data needs at least two joints. The
  // fine and the coarse level share it.
  const json lod = {{"vertices", VertexBytes({{{0, 0, 0}, {0, 1, 0}, 0xff0000ffu, 0},
                                              {{1, 0, 0}, {0, 1, 0}, 0xff00ff00u, 1},
                                              {{0, 1, 0}, {0, 1, 0}, 0xffff0000u, 1}})},
                    {"indices", RawBytes(std::vector<std::uint32_t>{0, 1, 2})}};
  // Spelled out as an array because the JSON library turns a brace list of pairs that each begin
  // with a string into an object.
  return json::array({
      {{"name", "Popup"},
       {"type", "Template"},
       {"root", {{"name", "Popup"}, {"children", json::array({{{"name", "Ok"}}})}}}},
      {{"name", "ui_0"},
       {"type", "Texture"},
       {"width", 64},
       {"height", 32},
       {"png", json::binary_t({0x89, 'P', 'N', 'G'})}},
      {{"name", "button"},
       {"type", "Sprite"},
       {"texture", "ui_0"},
       {"rect", {2, 3, 20, 10}},
       {"border", {4, 4, 4, 6}}},
      // The same name as the sprite: both are kept.
      {{"name", "button"}, {"type", "Text"}, {"text", "a,b\n1,2\n"}},
      {{"name", "worker1"},
       {"type", "Mesh"},
       {"joints", {{{"name", "Hips"}}, {{"name", "Head"}, {"parent", 0}, {"position", {0, 1, 0}}}}},
       {"fine", lod},
       {"coarse", lod},
       {"bounds", {{0, 0, 0}, {1, 1, 0}}}},
      {{"name", "stand"},
       {"type", "Clip"},
       {"length", 0.5},
       {"loop", true},
       {"curves",
        {{{"path", "Hips/Head"},
          {"property", "RotationZ"},
          {"keys", {{0, 0}, {0.5, 10, 1, 1, 1}}}}}},
       {"events", {{{"time", 0.25}, {"function", "Step"}, {"argument", 2}}}}},
      {{"name", "worker"},
       {"type", "Controller"},
       {"default", "stand"},
       {"states", {{{"name", "stand"}, {"clip", "stand"}, {"next", "stand"}}}},
       {"triggers", {{{"name", "go"}, {"to", "stand"}}}}},
      {{"name", "click"},
       {"type", "Audio"},
       {"rate", 44100},
       {"channels", 2},
       {"pcm", RawBytes(std::vector<std::int16_t>{1, -1, 300, -300})}},
      {{"name", "Dosis"}, {"type", "Font"}, {"data", json::binary_t({1, 2, 3})}},
      {{"name", "ease"}, {"type", "Curve"}, {"keys", {{0, 0, 0, 0}, {1, 1, 0, 0}}}},
  });
}

// Gives each test an empty folder and removes it with all its contents afterwards. The write
// helpers return the full path, which the readers take and which error messages must contain.
class BundleFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own, so that runs side by side never share one.
    std::string pattern = (fs::temp_directory_path() / "bundle_file_test_XXXXXX").string();
    // mkdtemp replaces the six X's in the buffer it is given, so it needs a writable string, and
    // afterwards pattern holds the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path path = dir_ / name;
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before a reader opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path.string();
  }
  std::string WriteBundle(const std::string& name, const json& assets) {
    // CBOR is used because it has a byte string type for the binary blobs, which JSON text lacks.
    return Write(name, json::to_cbor(json{{"assets", assets}}));
  }

  fs::path dir_;
};

TEST_F(BundleFileTest, GoodFileDecodesEveryAssetType) {
  std::string error;
  const auto bundle = ReadBundleFile(WriteBundle("good", GoodAssets()), error);
  ASSERT_TRUE(bundle) << error;
  // Both assets named "button" count, which makes ten.
  EXPECT_EQ(bundle->order.size(), 10u);

  const NodeData* popup = bundle->Find<NodeData>("Popup");
  ASSERT_TRUE(popup);
  EXPECT_EQ((*popup)["children"][0]["name"], "Ok");

  const SpriteData* button = bundle->Find<SpriteData>("button");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->rect, Vec4(2, 3, 20, 10));
  // The sprite gives no pivot, so this is the default, the middle.
  EXPECT_EQ(button->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(button->border, Vec4(4, 4, 4, 6));
  // The texture was given by name; reading turns the name into a pointer to the very texture held
  // by this bundle.
  ASSERT_EQ(button->texture_data, bundle->Find<TextureData>("ui_0"));
  EXPECT_EQ(button->texture_data->width, 64);
  // Lookup goes by type and name together, so the text is found although a sprite has the same
  // name.
  ASSERT_TRUE(bundle->Find<TextData>("button"));
  EXPECT_EQ(bundle->Find<TextData>("button")->text, "a,b\n1,2\n");

  const MeshData* mesh = bundle->Find<MeshData>("worker1");
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->joints.size(), 2u);
  EXPECT_EQ(mesh->joints[1].parent, 0);
  // Neither joint gives a scale, and a missing scale must become 1, since 0 would collapse the
  // mesh.
  EXPECT_EQ(mesh->joints[1].scale, Vec3(1));
  ASSERT_EQ(mesh->fine.vertices.size(), 3u);
  EXPECT_EQ(mesh->fine.vertices[1].position, Vec3(1, 0, 0));
  EXPECT_EQ(mesh->fine.vertices[1].color, 0xff00ff00u);
  EXPECT_EQ(mesh->fine.vertices[2].joint, 1u);
  EXPECT_EQ(mesh->coarse.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  EXPECT_EQ(mesh->bounds_max, Vec3(1, 1, 0));

  const ClipData* clip = bundle->Find<ClipData>("stand");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->loop);
  ASSERT_EQ(clip->curves.size(), 1u);
  EXPECT_EQ(clip->curves[0].property, ClipProperty::RotationZ);
  // The second key ends in a fifth number, 1, and is read as a step. The first key has just two
  // numbers, so its step stays false.
  EXPECT_TRUE(clip->curves[0].keys[1].step);
  EXPECT_FALSE(clip->curves[0].keys[0].step);
  ASSERT_EQ(clip->events.size(), 1u);
  EXPECT_TRUE(clip->events[0].has_argument);
  EXPECT_EQ(clip->events[0].argument, 2);

  const ControllerData* controller = bundle->Find<ControllerData>("worker");
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->default_state, "stand");
  EXPECT_EQ(controller->states[0].next, "stand");
  EXPECT_EQ(controller->triggers[0].from, "");

  const AudioData* click = bundle->Find<AudioData>("click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->pcm, (std::vector<std::int16_t>{1, -1, 300, -300}));
  // Four samples in two channels are two frames, so the length is 2/44100 s; counting samples
  // would double it.
  EXPECT_FLOAT_EQ(click->length(), 2.0f / 44100);
  EXPECT_EQ(bundle->Find<FontData>("Dosis")->data.size(), 3u);
  EXPECT_FLOAT_EQ(bundle->Find<CurveData>("ease")->Evaluate(0.5f), 0.5f);
  // "worker" exists, but as a controller. Asking for another type gives null, not a pointer to the
  // wrong data.
  EXPECT_EQ(bundle->Find<ClipData>("worker"), nullptr);
}

TEST_F(BundleFileTest, UnusableFilesGiveOneMessageNamingFileAndFault) {
  const auto good = json::to_cbor(json{{"assets", GoodAssets()}});
  // The list is taken by value, so a change stays in this case's copy and no fault leaks into the
  // next one.
  auto with = [](json assets, std::size_t index, const char* key, json value) {
    assets[index][key] = std::move(value);
    return assets;
  };
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  // Some faults lie between two parts. Cutting the joints to one leaves vertices that still name
  // joint 1, and three bytes of sound cannot fill a frame of two 16-bit channels, which takes
  // four.
  const Case cases[] = {
      {"empty", {}, "not a bundle file"},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),
       "not a bundle file"},
      {"garbage", {'h', 'e', 'l', 'l', 'o', 0xff, 0x00}, "not a bundle file"},
      {"no asset list", json::to_cbor(json{{"things", 1}}), "no asset list"},
      {"unknown type", json::to_cbor(json{{"assets", with(GoodAssets(), 0, "type", "Thing")}}),
       "unknown type Thing"},
      {"sprite of a missing page",
       json::to_cbor(json{{"assets", with(GoodAssets(), 2, "texture", "ui_9")}}),
       "no texture \"ui_9\""},
      {"vertex on a missing joint",
       json::to_cbor(json{
           {"assets", with(GoodAssets(), 4, "joints", json::array({{{"name", "Hips"}}}))}}),
       "joint 1 of 1"},
      {"odd pcm",
       json::to_cbor(json{{"assets", with(GoodAssets(), 7, "pcm", json::binary_t({1, 2, 3}))}}),
       "not whole frames"},
      {"text that is a number", json::to_cbor(json{{"assets", with(GoodAssets(), 3, "text", 7)}}),
       "expected text"},
      {"same name and type twice", json::to_cbor(json{{"assets", [] {
                                     json a = GoodAssets();
                                     // The appended copy of the template repeats both name and
                                     // type. Two assets may share a name as long as their types
                                     // differ.
                                     a.push_back(a[0]);
                                     return a;
                                   }()}}),
       "a second asset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the same file; opening it for output empties it first, so no bytes of a
    // longer case stay behind.
    const std::string path = Write("bad", c.bytes);
    std::string error;
    EXPECT_EQ(ReadBundleFile(path, error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }

  std::string error;
  // A path that cannot be opened gets a message of its own, apart from the one for a file with bad
  // contents.
  EXPECT_EQ(ReadBundleFile((dir_ / "missing").string(), error), nullptr);
  EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

TEST_F(BundleFileTest, ManifestGivesDependenciesInOrder) {
  // The manifest is JSON text stored inside a Text asset, so it is parsed twice: first the bundle,
  // then the text. The empty list is written as json::array() because bare braces would not give
  // an array.
  const json text = {
      {"bundles",
       {{"multi/merge_ui_1", {{"dependencies", {"multi/fonts", "multi/merge_ui_tex"}}}},
        {"multi/fonts", {{"dependencies", json::array()}}}}}};
  const json assets = {{{"name", kManifestAssetName}, {"type", "Text"}, {"text", text.dump()}}};
  std::string error;
  const auto manifest = ReadManifest(WriteBundle("StreamingAssets", assets), error);
  ASSERT_TRUE(manifest) << error;
  EXPECT_EQ(manifest->dependencies.at("multi/merge_ui_1"),
            (std::vector<std::string>{"multi/fonts", "multi/merge_ui_tex"}));
  EXPECT_TRUE(manifest->dependencies.at("multi/fonts").empty());

  // The bundle itself is sound here and the text inside it is cut short, so the fault must come
  // from the second parse.
  const json not_json = {{{"name", kManifestAssetName}, {"type", "Text"}, {"text", "{bundles"}}};
  EXPECT_FALSE(ReadManifest(WriteBundle("broken", not_json), error));
  EXPECT_NE(error.find("not JSON"), std::string::npos) << error;
  EXPECT_FALSE(ReadManifest(WriteBundle("other", GoodAssets()), error));
  EXPECT_NE(error.find("no AssetBundleManifest"), std::string::npos) << error;
}

TEST(CurveData, HermiteBetweenKeysClampedOutside) {
  // A rise with flat ends eases in and out; a constant slope stays a straight line.
  const CurveData ease{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
  // Both keys have slope 1 and lie on the line from (0, 0) to (2, 2), so the cubic between them
  // reduces to that line and returns its own input.
  const CurveData line{{{0, 0, 1, 1}, {2, 2, 1, 1}}};
  EXPECT_FLOAT_EQ(ease.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // The cubic gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 here, below the straight line's 0.25.
  EXPECT_LT(ease.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(ease.Evaluate(3), 1);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 1.5f);
  // A curve without keys has nothing to clamp to and evaluates to 0.
  EXPECT_FLOAT_EQ(CurveData{}.Evaluate(1), 0);
}

TEST(AssetTypes, NamesRoundTrip) {
  // Counting up by cast relies on Curve being the last value here and Float below; one added after
  // them is not tried until the bound moves.
  for (int i = 0; i <= int(AssetType::Curve); ++i) {
    AssetType back;
    ASSERT_TRUE(AssetTypeFromName(AssetTypeName(AssetType(i)), back));
    EXPECT_EQ(back, AssetType(i));
  }
  for (int i = 0; i <= int(ClipProperty::Float); ++i) {
    ClipProperty back;
    ASSERT_TRUE(ClipPropertyFromName(ClipPropertyName(ClipProperty(i)), back));
    EXPECT_EQ(back, ClipProperty(i));
  }
  AssetType type;
  // A name that merely begins like a known one is refused.
  EXPECT_FALSE(AssetTypeFromName("Texture2D", type));
}

}  // namespace
}  // namespace engine
