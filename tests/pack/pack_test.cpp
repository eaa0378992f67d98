/*
 * Runs the packer inside the test process on small content folders and reads the result back
 * through the engine's own bundle reader, so the written format and its reader are tested
 * together. Each test writes its sources, packs them, and only then opens bundles by their key in
 * the package; the packer's messages from the latest run are kept for the assertions. The tests
 * cover template inheritance, figures with clips and portraits, sprite atlases, rendered scores,
 * and the manifest with partial rebaking. The last one feeds in broken sources and expects an
 * error that names the place and the reason.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <stb_image.h>

#include "engine/scene/bundle_file.h"
#include "pack/packer.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::BundleData;
using nlohmann::json;

// A content folder written by the test, and the package baked from it.
class PackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own, so that runs side by side never share one.
    std::string pattern = (fs::temp_directory_path() / "pack_test_XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so it needs the string's own writable
    // data; afterwards the pattern is the real folder name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    Write("pack.yaml",
          "soundfont:\n  file: FluidR3Mono_GM.sf3\n  package: fluidr3mono-gm-soundfont\n"
          "  folders: [/usr/share/sounds/sf3, /usr/share/sounds/sf2]\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& rel, const std::string& text) {
    const fs::path path = root_ / "content" / rel;
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the packer reads it. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string Content(const std::string& rel) const {
    return (root_ / "content" / rel).generic_string();
  }

  // Runs the packer; its messages are kept in `messages`.
  int Pack(const std::string& only = "") {
    ::testing::internal::CaptureStderr();
    const int code = RunPacker({(root_ / "content").string(), Out(), only, 2});
    // The capture must be ended on every run, failed or not, since the error tests read the
    // messages of a run that returned 1.
    messages = ::testing::internal::GetCapturedStderr();
    return code;
  }
  std::string Out() const { return (root_ / "package").string(); }

  // A read failure is recorded here and null is returned without stopping the test, so callers
  // assert on the result before they use it.
  std::unique_ptr<BundleData> Bundle(const std::string& key) {
    std::string error;
    auto bundle = engine::ReadBundleFile(Out() + "/" + key, error);
    EXPECT_TRUE(bundle) << error;
    return bundle;
  }

  fs::path root_;
  std::string messages;
};

// Returns the first child of that name, or null if there is none. The pointer leads into the given
// tree and is good only while the bundle that owns the tree lives. Each child must have a name,
// since a const JSON object cannot be indexed by a key it lacks.
const json* Child(const json& node, const std::string& name) {
  if (!node.contains("children")) return nullptr;
  for (const json& c : node["children"]) {
    if (c["name"] == name) return &c;
  }
  return nullptr;
}

// Finds the first component of the type, null if there is none; like Child, it points into the
// tree and expects the key on each entry.
const json* Component(const json& node, const std::string& type) {
  if (!node.contains("components")) return nullptr;
  for (const json& c : node["components"]) {
    if (c["type"] == type) return &c;
  }
  return nullptr;
}

TEST_F(PackTest, TemplatesBuildOnBasesWithParameters) {
  // The dependency lets the template in ui name the sprite dot, which lives in tex.
  Write("ui/bundle.yaml", "dependencies: [tex]\n");
  Write("tex/bundle.yaml", "");
  Write("tex/dot.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' "
        "height='8' fill='#FF0000'/></svg>\n");
  Write("ui/frame.template.yaml", R"(abstract: true
params: {title: Title, width: 900}
root:
  name: frame
  components:
    - {type: Rect, size: ["${width}", 1200]}
  children:
    - name: title
      components:
        - {type: Text, text: "${title}", size: 40}
    - name: ok
      components:
        - {type: Button, target: !node title, look: !sprite dot}
        - {type: Hint, text: tap}
      children:
        - name: icon
        - name: badge
    - name: close
      layer: ChestBox
)");
  // shop lays its own tree over frame's. Children with the same name are merged: title gets a new
  // size and keeps its text, ok loses Hint and icon but keeps Button and badge, and close goes
  // altogether. body is new, and its child inner is a second, independent use of frame with its
  // own title.
  Write("ui/shop.template.yaml", R"(params: {n: 3}
root:
  name: shop
  base: frame
  with: {title: "Shop ${n}", width: 1000}
  children:
    - name: title
      components:
        - {type: Text, size: 50}
    - name: close
      remove: true
    - name: ok
      components:
        - {type: Hint, remove: true}
      children:
        - {name: icon, remove: true}
    - name: body
      children:
        - {name: inner, base: frame, with: {title: inner}}
)");
  // One source makes three templates: level runs over 1, 2, 3, and each value goes into the name
  // as well as the fields.
  Write("ui/items.template.yaml", R"(params: {level: 1}
instances: {name: "item_${level}", level: "1..3"}
root:
  name: "item_${level}"
  components:
    - {type: Item, level: "${level}", label: "L${level}"}
)");
  ASSERT_EQ(Pack(), 0) << messages;
  const auto ui = Bundle("multi/ui");
  ASSERT_TRUE(ui);
  EXPECT_FALSE(ui->Find<engine::NodeData>("frame")) << "abstract templates are only bases";

  const json& shop = *ui->Find<engine::NodeData>("shop");
  EXPECT_EQ(shop["name"], "shop");
  // The width passed by shop replaces the default 900. It arrives as the number 1000, not as text,
  // or the comparison would fail.
  EXPECT_EQ((*Component(shop, "Rect"))["size"], json({1000, 1200}));
  const json& title = *Component(*Child(shop, "title"), "Text");
  EXPECT_EQ(title["text"], "Shop 3") << "the base's field stays, with the caller's parameter";
  EXPECT_EQ(title["size"], 50) << "the derived field wins";
  EXPECT_FALSE(Child(shop, "close"));
  const json& ok = *Child(shop, "ok");
  EXPECT_FALSE(Component(ok, "Hint")) << "a child laid over the base's can remove its parts";
  EXPECT_FALSE(Child(ok, "icon"));
  EXPECT_TRUE(Child(ok, "badge"));
  const json& inner = *Child(*Child(shop, "body"), "inner");
  EXPECT_EQ((*Component(*Child(inner, "title"), "Text"))["text"], "inner");
  // The same "!node title" in frame gives two paths: "title" for shop's own button, and
  // "body/inner/title" for the copy placed two levels down. Paths count from the root of the
  // finished template.
  EXPECT_EQ((*Component(*Child(inner, "ok"), "Button"))["target"],
            json({{"node", "body/inner/title"}}))
      << "a reference follows its tree to where it is placed";
  EXPECT_EQ((*Component(*Child(shop, "ok"), "Button"))["target"], json({{"node", "title"}}));
  EXPECT_EQ((*Component(*Child(shop, "ok"), "Button"))["look"], "dot");
  // Children lie side by side in one array, so the difference of the pointers is the index. title
  // is 0, ok is 1 and close was removed, which puts body at 2.
  EXPECT_EQ(Child(shop, "body") - &shop["children"][0], 2) << "new children come after the base's";
  EXPECT_EQ((*Child(*Child(*Child(shop, "body"), "inner"), "close"))["layer"], "ChestBox")
      << "a layer may be named";

  const std::pair<const char*, const char*> items[] = {
      {"item_1", "L1"}, {"item_2", "L2"}, {"item_3", "L3"}};
  for (int level = 1; level <= 3; ++level) {
    const auto& [name, label] = items[level - 1];
    const json* item = ui->Find<engine::NodeData>(name);
    ASSERT_TRUE(item) << name;
    // "${level}" on its own stays a number, while "L${level}" has text around it and becomes a
    // string.
    EXPECT_EQ((*Component(*item, "Item"))["level"], level) << "a whole parameter keeps its type";
    EXPECT_EQ((*Component(*item, "Item"))["label"], label);
  }
}

TEST_F(PackTest, FigureBakesOneMeshWithJointsClipsAndPortraits) {
  Write("model/bundle.yaml", "");
  // Three joints are declared, and mirroring arm_l adds a fourth, arm_r, with x changed from -0.5
  // to 0.5. The badge has coarse set to false, so it belongs to the fine mesh only.
  Write("model/doll.figure.yaml", R"(detail: {fine: 16, coarse: 6}
joints:
  - {name: root}
  - {name: head, parent: root, position: [0, 1, 0]}
  - {name: arm_l, parent: root, position: [-0.5, 0.5, 0], mirror: true}
parts:
  - {name: body, joint: root, color: "#3C86E8", size: [0.4, 0.5, 0.3], position: [0, 0.5, 0]}
  - {name: head, joint: head, color: "#F5C9A0", size: [0.3, 0.3, 0.3], position: [0, 0.3, 0]}
  - {name: arm_l, joint: arm_l, color: "#3C86E8", size: [0.1, 0.3, 0.1], position: [0, -0.3, 0], mirror: true}
  - {name: badge, joint: root, color: "#FFCE2E", size: [0.05, 0.05, 0.02], position: [0, 0.7, 0.3], coarse: false}
)");
  // Keys are written relative to the joint's rest pose. The clip and the controller end up in the
  // model bundle, the clip under the name doll.nod.
  Write("model/doll.anim.yaml", R"(figure: doll
clips:
  nod:
    length: 1
    curves:
      head: {position.y: [[0, 0], [0.5, 0.1, linear], [1, 0]], rotation.x: {ease: step, keys: [[0, 0], [0.5, 20]]}}
    events:
      - {time: 0.5, function: Nodded, argument: 2}
controllers:
  doll:
    default: rest
    states:
      rest: {}
      nod: {clip: nod, next: rest, fade: 0.2}
    triggers: [nod, {name: stop, from: nod, to: rest}]
)");
  // The portrait is drawn from the figure of another bundle and then handled as a sprite, so it
  // can be given a border by its name.
  Write("icons/bundle.yaml",
        "portraits:\n  - {name: doll_icon, figure: doll, size: [64, 64], outline: 2}\n"
        "sprites:\n  borders: {doll_icon: [4, 4, 4, 4]}\n");
  ASSERT_EQ(Pack(), 0) << messages;

  const auto model = Bundle("multi/model");
  ASSERT_TRUE(model);
  const engine::MeshData& mesh = *model->Find<engine::MeshData>("doll");
  ASSERT_EQ(mesh.joints.size(), 4u);
  // Joint order is root, head, arm_l, arm_r; the checks below use these indices, so moving a joint
  // in the source moves them too.
  EXPECT_EQ(mesh.joints[3].name, "arm_r");
  EXPECT_EQ(mesh.joints[3].position, engine::Vec3(0.5f, 0.5f, 0));
  // Every joint carries vertices of its own parts, in its own space.
  std::map<std::uint32_t, int> per_joint;
  // A joint enters the map only when a vertex names it, so a size of 4 means that no joint is left
  // without geometry.
  for (const engine::MeshVertex& v : mesh.fine.vertices) ++per_joint[v.joint];
  EXPECT_EQ(per_joint.size(), 4u);
  EXPECT_EQ(per_joint[2], per_joint[3]) << "a mirrored part is as fine as its twin";
  // Sizes are measured from the centre: the head part sits 0.3 above its joint and reaches 0.3
  // further, which gives 0.6. The joint itself is at height 1, so the bounds of the whole figure
  // end at 1.6.
  float head_top = -1;
  for (const engine::MeshVertex& v : mesh.fine.vertices) {
    if (v.joint == 1) head_top = std::max(head_top, v.position.y);
  }
  EXPECT_NEAR(head_top, 0.6f, 1e-3f) << "head vertices stand in the head joint's space";
  EXPECT_NEAR(mesh.bounds_max.y, 1.6f, 1e-3f);
  EXPECT_LT(mesh.coarse.indices.size(), mesh.fine.indices.size() / 2);
  for (std::size_t i = 0; i < mesh.fine.indices.size(); i += 3) {
    // Wound so that cross(b - a, c - a) points away from the part's centre.
    const auto& a = mesh.fine.vertices[mesh.fine.indices[i]];
    const auto& b = mesh.fine.vertices[mesh.fine.indices[i + 1]];
    const auto& c = mesh.fine.vertices[mesh.fine.indices[i + 2]];
    // The three normals stand for the outward direction. A triangle wound the other way gives a
    // negative product, and one without area gives 0, which fails as well.
    ASSERT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position),
                       a.normal + b.normal + c.normal),
              0);
  }

  const engine::ClipData& nod = *model->Find<engine::ClipData>("doll.nod");
  // One curve for each animated property of the head: position.y comes first, rotation.x second.
  ASSERT_EQ(nod.curves.size(), 2u);
  EXPECT_EQ(nod.curves[0].path, "root/head");
  EXPECT_EQ(nod.curves[0].property, engine::ClipProperty::PositionY);
  // The head rests at y = 1, so the key 0.1 is stored as 1.1. The slope does not depend on that
  // offset: 0.1 over 0.5 s is 0.2.
  EXPECT_FLOAT_EQ(nod.curves[0].keys[1].value, 1.1f) << "joint keys are offsets from the rest pose";
  EXPECT_FLOAT_EQ(nod.curves[0].keys[1].in_tangent, 0.2f) << "a linear key takes the slope";
  EXPECT_TRUE(nod.curves[1].keys[0].step);
  ASSERT_EQ(nod.events.size(), 1u);
  EXPECT_EQ(nod.events[0].function, "Nodded");
  EXPECT_TRUE(nod.events[0].has_argument);
  const engine::ControllerData& doll = *model->Find<engine::ControllerData>("doll");
  EXPECT_EQ(doll.default_state, "rest");
  EXPECT_EQ(doll.states[1].clip, "doll.nod");
  // The list keeps its order: entry 0 is the plain nod, entry 1 the stop trigger, which applies
  // only from the state nod.
  EXPECT_EQ(doll.triggers[1].from, "nod");

  const auto icons = Bundle("multi/icons");
  ASSERT_TRUE(icons);
  const engine::SpriteData& icon = *icons->Find<engine::SpriteData>("doll_icon");
  ASSERT_TRUE(icon.texture_data);
  EXPECT_EQ(icon.border, engine::Vec4(4));
  EXPECT_EQ(icon.rect.z, 64);
  // The portrait's rectangle must lie within the width of the atlas picture it is cut from.
  EXPECT_LE(icon.rect.x + icon.rect.z, icon.texture_data->width);
  int w, h, n;
  // The last argument asks for four channels whatever the PNG holds, so the pixel lookup below can
  // step by 4 bytes.
  stbi_uc* pixels = stbi_load_from_memory(icon.texture_data->png.data(),
                                          int(icon.texture_data->png.size()), &w, &h, &n, 4);
  ASSERT_TRUE(pixels);
  auto at = [&](int x, int y) { return pixels + (y * w + x) * 4; };
  // Row 44 of 64 is below the middle, where the body is, clear of the head and the yellow badge.
  // Blue above red tells the body from both of these, whose red is the stronger.
  const int cx = int(icon.rect.x + 32), cy = int(icon.rect.y + 44);
  EXPECT_EQ(at(cx, cy)[3], 255) << "the figure fills its portrait";
  EXPECT_GT(at(cx, cy)[2], at(cx, cy)[0]) << "and shows its blue body";
  EXPECT_EQ(at(int(icon.rect.x), int(icon.rect.y))[3], 0) << "the corner stays clear";
  stbi_image_free(pixels);
}

TEST_F(PackTest, SpritesAreAtlasedWithBleedingEdges) {
  Write("tex/bundle.yaml",
        "sprites:\n  padding: 2\n  borders: {wide: [2, 0, 2, 0]}\n  pivots: {wide: [0, 1]}\n");
  Write("tex/wide.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='10'><rect width='40' "
        "height='10' fill='#00FF00'/></svg>\n");
  Write("tex/icons/star.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><circle cx='8' cy='8' "
        "r='6' fill='#0000FF'/></svg>\n");
  ASSERT_EQ(Pack(), 0) << messages;
  const auto tex = Bundle("multi/tex");
  ASSERT_TRUE(tex);
  const engine::SpriteData& wide = *tex->Find<engine::SpriteData>("wide");
  EXPECT_EQ(wide.texture, "tex");
  EXPECT_EQ(wide.rect.z, 40);
  EXPECT_EQ(wide.pivot, engine::Vec2(0, 1));
  // Sprites directly in the bundle's folder share an atlas named after the bundle, here tex; star
  // lies in icons and gets an atlas of that name.
  EXPECT_EQ(tex->Find<engine::SpriteData>("star")->texture, "icons") << "a subfolder is an atlas";
  int w, h, n;
  const auto& png = wide.texture_data->png;
  stbi_uc* pixels = stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(w, wide.texture_data->width);
  // The pixel just left of the sprite, in the middle of its 10 rows. It lies in the padding and
  // must be opaque green like the edge beside it, so that filtering at the border does not mix in
  // empty pixels.
  const stbi_uc* outside = pixels + ((int(wide.rect.y) + 5) * w + int(wide.rect.x) - 1) * 4;
  EXPECT_EQ(outside[1], 255) << "the padding repeats the sprite's edge";
  EXPECT_EQ(outside[3], 255);
  stbi_image_free(pixels);
}

TEST_F(PackTest, ScoreRendersSoundThatStartsAtOnceAndEndsQuietly) {
  // With each_file the score becomes a bundle of its own, found under single/audio/tap and not
  // single/audio.
  Write("audio/bundle.yaml", "kind: single\neach_file: true\n");
  Write("audio/tap.score",
        "# two eighths at 300 beats a minute: 0.2 s\ntempo 300\ntail 0.3\n"
        "voice m 13 vel 100\n  C5/8 G5/8\n");
  ASSERT_EQ(Pack(), 0) << messages;
  const auto bundle = Bundle("single/audio/tap");
  ASSERT_TRUE(bundle);
  const engine::AudioData& tap = *bundle->Find<engine::AudioData>("tap");
  EXPECT_EQ(tap.rate, 44100);
  EXPECT_EQ(tap.channels, 2);
  // At 300 beats a minute a quarter lasts 0.2 s and an eighth 0.1 s, so the notes take 0.2 s. The
  // tail of 0.3 s brings the sound to about 0.5 s, under the limit of 0.55.
  EXPECT_GT(tap.length(), 0.2f);
  EXPECT_LT(tap.length(), 0.55f);
  int peak = 0;
  // The size of the buffer stands for "nothing loud found yet". A silent rendering keeps that
  // value and fails the check on the start.
  std::size_t first_loud = tap.pcm.size();
  for (std::size_t i = 0; i < tap.pcm.size(); ++i) {
    peak = std::max(peak, std::abs(int(tap.pcm[i])));
    if (first_loud == tap.pcm.size() && std::abs(int(tap.pcm[i])) > 300) first_loud = i;
  }
  EXPECT_GT(peak, 10000);
  EXPECT_LT(peak, 32767) << "nothing clips";
  // Left and right samples alternate, so half the index is the frame; 441 frames at 44100 a second
  // are 10 ms.
  EXPECT_LT(first_loud / 2, 441u) << "sound within the first 10 ms";
  EXPECT_LT(std::abs(int(tap.pcm.back())), 50) << "the tail fades out";

  // Rendering again gives the same samples.
  const auto before = tap.pcm;
  // The package is deleted first, because a run on unchanged sources writes nothing and would only
  // show the old samples again.
  fs::remove_all(Out());
  ASSERT_EQ(Pack(), 0) << messages;
  EXPECT_EQ(Bundle("single/audio/tap")->Find<engine::AudioData>("tap")->pcm, before);
}

TEST_F(PackTest, LoopFoldsItsTailOverTheStart) {
  Write("music/bundle.yaml", "kind: single\neach_file: true\n");
  Write("music/bgm.score",
        "tempo 120\nloop\ntail 1\nrate 22050\nmono\nvoice m 13\n  C5/4 r/4 r/4 E5/4\n");
  ASSERT_EQ(Pack(), 0) << messages;
  const auto bundle = Bundle("single/music/bgm");
  ASSERT_TRUE(bundle);
  const engine::AudioData& bgm = *bundle->Find<engine::AudioData>("bgm");
  EXPECT_EQ(bgm.channels, 1);
  // Four quarters at 120 beats a minute last 2 s, and 2 * 22050 = 44100 samples in mono. The tail
  // of 1 s must not lengthen the loop, or there would be 66150.
  EXPECT_EQ(bgm.pcm.size(), 44100u) << "exactly two seconds at 22050";
  // The last note rings on past the end; its tail is heard again at the start.
  int early = 0;
  for (std::size_t i = 0; i < 2000; ++i) early = std::max(early, std::abs(int(bgm.pcm[i])));
  EXPECT_GT(early, 1000);
}

TEST_F(PackTest, ManifestAndRebakingOnlyWhatChanged) {
  Write("a/bundle.yaml", "dependencies: [b]\n");
  Write("a/t.txt", "a");
  Write("b/bundle.yaml", "dependencies: [c]\n");
  Write("b/t.txt", "b");
  Write("c/bundle.yaml", "kind: single\n");
  Write("c/c.json", "{\"x\": 1}");
  ASSERT_EQ(Pack(), 0) << messages;
  std::string error;
  const auto manifest = engine::ReadManifest(Out() + "/StreamingAssets", error);
  ASSERT_TRUE(manifest) << error;
  // a names only b, but the manifest also lists what b needs, and each bundle stands after those
  // it depends on: c before b.
  EXPECT_EQ(manifest->dependencies.at("multi/a"),
            (std::vector<std::string>{"single/c", "multi/b"}));
  EXPECT_TRUE(manifest->dependencies.at("single/c").empty());
  EXPECT_EQ(Bundle("multi/a")->Find<engine::TextData>("t")->text, "a");

  // Takes the write time of each file in the package by relative path. Comparing two such maps
  // also shows files that were added or have gone.
  auto times = [&] {
    std::map<std::string, fs::file_time_type> t;
    for (const auto& e : fs::recursive_directory_iterator(Out())) {
      if (e.is_regular_file()) t[fs::relative(e.path(), Out()).string()] = e.last_write_time();
    }
    return t;
  };
  const auto first = times();
  ASSERT_EQ(Pack(), 0) << messages;
  EXPECT_EQ(times(), first) << "nothing changed, nothing written";
  EXPECT_EQ(messages, "");

  // The pause keeps the next write apart from the first in file time, so that a rewritten bundle
  // cannot carry the same stamp.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Write("a/t.txt", "a2");
  ASSERT_EQ(Pack(), 0) << messages;
  const auto second = times();
  EXPECT_NE(second.at("multi/a"), first.at("multi/a"));
  EXPECT_EQ(second.at("multi/b"), first.at("multi/b"));
  // Only a text in a changed and no dependency did, so the manifest keeps its old file.
  EXPECT_EQ(second.at("StreamingAssets"), first.at("StreamingAssets"));

  // One bundle alone: the others are left as they are, and rebaking it alone changes nothing.
  Write("b/t.txt", "b2");
  // b has changed as well but was not asked for, so packing a, which is up to date, must leave the
  // whole package as it was, the outdated b included.
  ASSERT_EQ(Pack("a"), 0) << messages;
  EXPECT_EQ(times(), second);
  ASSERT_EQ(Pack("b"), 0) << messages;
  EXPECT_EQ(Bundle("multi/b")->Find<engine::TextData>("t")->text, "b2");
  EXPECT_EQ(times().at("multi/a"), second.at("multi/a"));

  // No other bundle depends on a, so the rest still packs without it.
  fs::remove_all(root_ / "content" / "a");
  ASSERT_EQ(Pack(), 0) << messages;
  EXPECT_FALSE(fs::exists(Out() + "/multi/a")) << "a bundle that is gone leaves the package";
}

TEST_F(PackTest, BadSourcesStopWithFileLineAndReason) {
  // The stick hangs from the arm joint at height 1 down to 0.4. The clip's last key turns it by
  // -170 degrees, almost straight up, and its tip comes to about 1.59, within the head, which
  // spans 1.1 to 1.7. keep_apart names the pair that must not meet.
  const std::string figure = R"(joints:
  - {name: root}
  - {name: arm, parent: root, position: [0.2, 1, 0]}
parts:
  - {name: head, joint: root, color: "#FFFFFF", size: [0.3, 0.3, 0.3], position: [0, 1.4, 0]}
  - {name: stick, joint: arm, color: "#B07A4C", size: [0.03, 0.3, 0.03], position: [0, -0.3, 0]}
keep_apart: [[stick, head]]
)";
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    std::string where;  // file:line
    const char* reason;
  };
  const Case cases[] = {
      {"YAML syntax",
       {{"ui/bundle.yaml", ""}, {"ui/a.template.yaml", "root:\n  name: a\n  children: [b\n"}},
       "ui/a.template.yaml:4",
       ""},
      {"missing sprite",
       {{"ui/bundle.yaml", ""},
        {"ui/a.template.yaml",
         "root:\n  name: a\n  components:\n    - {type: Image, sprite: !sprite gone}\n"}},
       "ui/a.template.yaml:4",
       "no Sprite \"gone\" in ui or its dependencies"},
      {"missing base",
       {{"ui/bundle.yaml", ""},
        {"ui/a.template.yaml", "root:\n  name: a\n  children:\n    - {name: b, base: nothing}\n"}},
       "ui/a.template.yaml:4",
       "no template nothing"},
      {"node path",
       {{"ui/bundle.yaml", ""},
        {"ui/a.template.yaml",
         "root:\n  name: a\n  components:\n    - {type: B, to: !node x/y}\n"}},
       "ui/a.template.yaml:4",
       "no node \"x/y\" in the tree"},
      {"removal that matches nothing in the base",
       {{"ui/bundle.yaml", ""},
        {"ui/base.template.yaml",
         "abstract: true\nroot:\n  name: base\n  children:\n    - name: b\n"},
        {"ui/a.template.yaml",
         "root:\n  name: a\n  base: base\n  children:\n    - name: b\n      children:\n"
         "        - {name: gone, remove: true}\n"}},
       "ui/a.template.yaml:7",
       "there is no child gone to remove"},
      {"misspelt field",
       {{"ui/bundle.yaml", ""}, {"ui/a.template.yaml", "root:\n  name: a\n  chidlren: []\n"}},
       "ui/a.template.yaml:3",
       "unknown field \"chidlren\""},
      {"layer neither number nor name",
       {{"ui/bundle.yaml", ""}, {"ui/a.template.yaml", "root:\n  name: a\n  layer: [1]\n"}},
       "ui/a.template.yaml:3",
       "layer must be a whole number or a layer's name"},
      {"unknown dependency",
       {{"ui/bundle.yaml", "dependencies: [nope]\n"}, {"ui/a.txt", "x"}},
       "ui/bundle.yaml:1",
       "no bundle nope"},
      {"bad note",
       {{"s/bundle.yaml", ""}, {"s/a.score", "tempo 100\nvoice m 13\n  C5/4 H5/4\n"}},
       "s/a.score:3",
       "no pitch \"H5\""},
      {"clip into the head",
       {{"m/bundle.yaml", ""},
        {"m/f.figure.yaml", figure},
        {"m/a.anim.yaml",
         "figure: f\nclips:\n  lift:\n    length: 1\n    curves:\n      arm: {rotation.z: [[0, 0], "
         "[1, -170]]}\n"}},
       "m/a.anim.yaml:3",
       "the stick of f pokes its head"},
      {"bad SVG",
       {{"t/bundle.yaml", ""},
        {"t/a.svg",
         "<svg xmlns='http://www.w3.org/2000/svg'\n width='4' height='4'>\n<rect></svg>\n"}},
       "t/a.svg:",
       ""},
      {"border of no sprite",
       {{"t/bundle.yaml", "sprites:\n  borders:\n    gone: [1, 1, 1, 1]\n"},
        {"t/a.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>\n"}},
       "t/bundle.yaml:3",
       "no sprite gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "content");
    // Gives the case a new root with its own pack.yaml, so neither sources nor output of the case
    // before can affect it.
    SetUp();
    for (const auto& [rel, text] : c.files) Write(rel, text);
    EXPECT_EQ(Pack(), 1);
    // The place is looked for together with the full path of the content folder, so the message
    // must name the source file itself and not just its bundle.
    EXPECT_NE(messages.find(Content("") + c.where), std::string::npos) << messages;
    EXPECT_NE(messages.find(c.reason), std::string::npos) << messages;
  }
}

}  // namespace
}  // namespace pack
