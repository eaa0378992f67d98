/*
 * Turns CBOR bytes into a BundleData, checking shapes, sizes and index ranges on the way.
 * DecodeBundle measures nesting first, then decodes the document, hands each list element to
 * ReadAsset, and last links sprites to their textures. The per-type readers pull fields through
 * small helpers that throw ShapeError with the place in the document, and the outer functions
 * catch it and fill the error text. ReadManifest goes through the same path and then parses one
 * text asset as JSON. A failure anywhere drops the whole bundle, so callers never get a partly
 * filled one.
 */
#include "engine/scene/bundle_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

using json = nlohmann::json;

// Thrown inside this file only, for data of the wrong shape; the readers turn it into a message.
struct ShapeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Lists and maps of a bundle nest far less deeply than this (a node's children are three levels
// below it); the decoder and the copies of node trees recurse once per level, so a damaged file
// that nests deeper is refused before it can exhaust the stack.
constexpr std::size_t kMaxNesting = 512;

// Whether no list, map or tagged item of the CBOR in `bytes` lies more than `limit` levels deep.
// Reads only the heads of the items; a file that is cut short or malformed passes, for the
// decoder to refuse with its own message.
bool NestsWithin(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
  // Marks a list, map or string that ends at a break byte instead of after a known count. Such an
  // entry is never counted down; only 0xff removes it.
  constexpr std::uint64_t kIndefinite = UINT64_MAX;
  std::vector<std::uint64_t> open;  // the items still due in each open list or map
  std::size_t at = 0;
  while (at < bytes.size()) {
    // The top three bits give the kind of item and the low five its argument or the argument's
    // width. For example, 0x83 has major 4 and info 3: a list of three items.
    const std::uint8_t head = bytes[at++];
    const int major = head >> 5;
    const int info = head & 0x1f;
    if (head == 0xff) {  // the end of an indefinite list, map or string
      if (open.empty() || open.back() != kIndefinite) return true;
      // There is no continue here: the item just closed is itself one item of whatever encloses
      // it, so it must go through the count at the end of the loop.
      open.pop_back();
    } else {
      std::uint64_t argument = static_cast<std::uint64_t>(info);
      // Info 24 to 27 puts the argument in the next 1, 2, 4 or 8 bytes, highest byte first. The
      // bytes 0x19 0x01 0x00 have info 25, so width 2 and argument 256.
      if (info >= 24 && info <= 27) {
        const std::size_t width = std::size_t{1} << (info - 24);
        if (bytes.size() - at < width) return true;
        argument = 0;
        for (std::size_t i = 0; i < width; ++i) argument = (argument << 8) | bytes[at++];
      } else if (info >= 28 && (info == 31 ? major < 2 || major == 6 : true)) {
        return true;
      }
      const bool indefinite = info == 31;
      if (major == 2 || major == 3) {
        if (indefinite) {
          // Its pieces follow; the decoder reads a piece that is itself in pieces by recursion.
          open.push_back(kIndefinite);
          if (open.size() > limit) return false;
        } else if (argument > bytes.size() - at) {
          return true;
        } else {
          at += static_cast<std::size_t>(argument);
        }
      } else if (major == 4 || major == 5) {
        std::uint64_t items = argument;  // a huge count runs out of bytes first
        if (indefinite) {
          items = kIndefinite;
        } else if (major == 5) {
          // A map of n pairs holds 2n items. A count too large to double is held one below
          // kIndefinite, so it is still treated as a counted map.
          items = argument > UINT64_MAX / 2 ? kIndefinite - 1 : argument * 2;
        }
        if (items == 0) {
          // An empty list or map closes at once.
        } else {
          // For the bytes 82 81 05 06 the stack becomes 2, then 2 and 1. Item 05 closes the inner
          // list and lowers the outer count to 1, and 06 closes the outer list.
          open.push_back(items);
          if (open.size() > limit) return false;
          continue;  // its first item follows
        }
      } else if (major == 6) {
        // A tag wraps exactly one item, so it is tracked like a list of one. A long chain of tags
        // therefore reaches the limit just as nested lists do.
        open.push_back(1);
        if (open.size() > limit) return false;
        continue;
      }
    }
    // One item is complete: count it off the lists and maps it closes.
    while (!open.empty() && open.back() != kIndefinite && --open.back() == 0) open.pop_back();
  }
  return true;
}

// Never returns, so callers can use a value straight after its check. The place grows as readers
// descend, giving messages such as: asset 3 "hero".joints[2]: expected a map.
[[noreturn]] void Bad(const std::string& where, const std::string& what) {
  throw ShapeError(where + ": " + what);
}

// For required keys. The result refers into the given object, so that object must outlive it.
const json& Field(const json& object, const char* key, const std::string& where) {
  const auto it = object.find(key);
  if (it == object.end()) Bad(where, std::string("no \"") + key + "\"");
  return *it;
}

std::string String(const json& value, const std::string& where) {
  if (!value.is_string()) Bad(where, "expected text");
  return value.get<std::string>();
}
std::string StringField(const json& object, const char* key, const std::string& where,
                        const char* fallback = nullptr) {
  // The fallback covers only a missing key; a key that is present with something other than text
  // still fails. Without a fallback the key is required.
  if (fallback && !object.contains(key)) return fallback;
  return String(Field(object, key, where), where + "." + key);
}

float Number(const json& value, const std::string& where) {
  if (!value.is_number()) Bad(where, "expected a number");
  return value.get<float>();
}
float NumberField(const json& object, const char* key, const std::string& where, float fallback) {
  const auto it = object.find(key);
  return it == object.end() ? fallback : Number(*it, where + "." + key);
}
int IntField(const json& object, const char* key, const std::string& where, int fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number_integer()) Bad(where + "." + key, "expected a whole number");
  return it->get<int>();
}
bool BoolField(const json& object, const char* key, const std::string& where, bool fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_boolean()) Bad(where + "." + key, "expected true or false");
  return it->get<bool>();
}

const json& Array(const json& value, const std::string& where) {
  if (!value.is_array()) Bad(where, "expected a list");
  return value;
}
const json& ArrayField(const json& object, const char* key, const std::string& where) {
  // Static because the function returns a reference: a missing list reads as an empty one that
  // outlives the call, and callers can loop over it without a check.
  static const json empty = json::array();
  const auto it = object.find(key);
  return it == object.end() ? empty : Array(*it, where + "." + key);
}

template <int N>
glm::vec<N, float> VecField(const json& object, const char* key, const std::string& where,
                            glm::vec<N, float> fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  const std::string at = where + "." + key;
  // The count must match exactly; a short list is not padded from the fallback.
  if (!it->is_array() || it->size() != N) Bad(at, "expected " + std::to_string(N) + " numbers");
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) v[i] = Number((*it)[i], at);
  return v;
}

const std::vector<std::uint8_t>& Bytes(const json& value, const std::string& where) {
  if (!value.is_binary()) Bad(where, "expected bytes");
  return value.get_binary();
}

TextureData ReadTexture(const json& a, const std::string& at) {
  TextureData t;
  // The fallback of 0 makes a missing width or height fail the size check below, so both are in
  // effect required.
  t.width = IntField(a, "width", at, 0);
  t.height = IntField(a, "height", at, 0);
  if (t.width <= 0 || t.height <= 0) Bad(at, "texture without a size");
  t.png = Bytes(Field(a, "png", at), at + ".png");
  return t;
}

// Takes only the texture's name. DecodeBundle sets texture_data once every asset has been read, so
// a sprite may stand before its texture in the file.
SpriteData ReadSprite(const json& a, const std::string& at) {
  SpriteData s;
  s.texture = StringField(a, "texture", at);
  s.rect = VecField<4>(a, "rect", at, Vec4(0));
  s.pivot = VecField<2>(a, "pivot", at, Vec2(0.5f));
  s.border = VecField<4>(a, "border", at, Vec4(0));
  return s;
}

// One stored vertex: position 12 bytes, normal 12, color 4 and joint 4. ReadLod copies field by
// field at these offsets, so the file layout does not depend on how MeshVertex is padded. Values
// are taken in the machine's own byte order.
constexpr std::size_t kVertexBytes = 32;
static_assert(sizeof(float) == 4);

MeshLod ReadLod(const json& a, const char* key, const std::string& where, std::size_t joints) {
  const std::string at = where + "." + key;
  const json& lod = Field(a, key, where);
  if (!lod.is_object()) Bad(at, "expected a map");
  const auto& vb = Bytes(Field(lod, "vertices", at), at + ".vertices");
  const auto& ib = Bytes(Field(lod, "indices", at), at + ".indices");
  if (vb.size() % kVertexBytes != 0) Bad(at, "vertex bytes are not whole vertices");
  // A triangle is three indices of 4 bytes each. 36 index bytes pass as 9 indices, or three
  // triangles, while 40 bytes are refused although they hold whole indices.
  if (ib.size() % 12 != 0) Bad(at, "index bytes are not whole triangles");
  MeshLod out;
  out.vertices.resize(vb.size() / kVertexBytes);
  for (std::size_t i = 0; i < out.vertices.size(); ++i) {
    const std::uint8_t* p = vb.data() + i * kVertexBytes;
    MeshVertex& v = out.vertices[i];
    std::memcpy(&v.position, p, 12);
    std::memcpy(&v.normal, p + 12, 12);
    std::memcpy(&v.color, p + 24, 4);
    std::memcpy(&v.joint, p + 28, 4);
    // With 3 joints only 0 to 2 pass, so code that uses the mesh can index the joint list by a
    // vertex's joint without checking again.
    if (v.joint >= joints)
      Bad(at,
          "a vertex hangs on joint " + std::to_string(v.joint) + " of " + std::to_string(joints));
  }
  out.indices.resize(ib.size() / 4);
  std::memcpy(out.indices.data(), ib.data(), ib.size());
  for (std::uint32_t index : out.indices) {
    if (index >= out.vertices.size()) Bad(at, "an index past the last vertex");
  }
  return out;
}

MeshData ReadMesh(const json& a, const std::string& at) {
  MeshData m;
  const json& joints = ArrayField(a, "joints", at);
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const std::string jat = at + ".joints[" + std::to_string(i) + "]";
    const json& j = joints[i];
    if (!j.is_object()) Bad(jat, "expected a map");
    MeshJoint joint;
    joint.name = StringField(j, "name", jat);
    joint.parent = IntField(j, "parent", jat, -1);
    // Joint 2 may name -1 (no parent), 0 or 1. This rules out cycles and lets a single pass in
    // list order find each parent already handled.
    if (joint.parent < -1 || joint.parent >= int(i))
      Bad(jat, "a parent must come before its child");
    joint.position = VecField<3>(j, "position", jat, Vec3(0));
    joint.rotation = VecField<3>(j, "rotation", jat, Vec3(0));
    joint.scale = VecField<3>(j, "scale", jat, Vec3(1));
    m.joints.push_back(std::move(joint));
  }
  // Checked before the two levels are read, since ReadLod measures every vertex's joint against
  // this count.
  if (m.joints.empty()) Bad(at, "a mesh without joints");
  m.fine = ReadLod(a, "fine", at, m.joints.size());
  m.coarse = ReadLod(a, "coarse", at, m.joints.size());
  const json& bounds = Field(a, "bounds", at);
  if (!bounds.is_array() || bounds.size() != 2) Bad(at + ".bounds", "expected [min, max]");
  // VecField finds its value by key, so the two list elements are put under names first. A bad one
  // is then reported as .bounds.min or .bounds.max.
  const json wrapped = {{"min", bounds[0]}, {"max", bounds[1]}};
  m.bounds_min = VecField<3>(wrapped, "min", at + ".bounds", Vec3(0));
  m.bounds_max = VecField<3>(wrapped, "max", at + ".bounds", Vec3(0));
  return m;
}

ClipData ReadClip(const json& a, const std::string& at) {
  ClipData c;
  c.length = NumberField(a, "length", at, 1);
  c.loop = BoolField(a, "loop", at, false);
  const json& curves = ArrayField(a, "curves", at);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const std::string cat = at + ".curves[" + std::to_string(i) + "]";
    const json& j = curves[i];
    if (!j.is_object()) Bad(cat, "expected a map");
    ClipCurve curve;
    curve.path = StringField(j, "path", cat, "");
    const std::string property = StringField(j, "property", cat);
    if (!ClipPropertyFromName(property, curve.property)) Bad(cat, "no property " + property);
    curve.param = StringField(j, "param", cat, "");
    for (const json& k : ArrayField(j, "keys", cat)) {
      // Only time and value are required. A key [0.5, 2] leaves the tangents and step at the
      // defaults of ClipKey; a fifth number other than 0 turns step on.
      if (!k.is_array() || k.size() < 2 || k.size() > 5) Bad(cat, "a key is [time, value, ...]");
      ClipKey key;
      key.time = Number(k[0], cat);
      key.value = Number(k[1], cat);
      if (k.size() > 2) key.in_tangent = Number(k[2], cat);
      if (k.size() > 3) key.out_tangent = Number(k[3], cat);
      if (k.size() > 4) key.step = Number(k[4], cat) != 0;
      // Equal times are allowed: 0, 1, 1 passes and 0, 1, 0.5 fails.
      if (!curve.keys.empty() && key.time < curve.keys.back().time) Bad(cat, "keys out of order");
      curve.keys.push_back(key);
    }
    c.curves.push_back(std::move(curve));
  }
  for (const json& e : ArrayField(a, "events", at)) {
    if (!e.is_object()) Bad(at + ".events", "expected a map");
    ClipEvent event;
    event.time = NumberField(e, "time", at + ".events", 0);
    event.function = StringField(e, "function", at + ".events");
    if (e.contains("argument")) {
      // Recorded apart from the value, so that an argument of 0 can be told from no argument.
      event.has_argument = true;
      event.argument = Number(e["argument"], at + ".events.argument");
    }
    c.events.push_back(std::move(event));
  }
  return c;
}

// State and clip names are kept as plain text and not matched against the states or clips that
// were read. An optional name that is missing becomes empty text.
ControllerData ReadController(const json& a, const std::string& at) {
  ControllerData c;
  c.default_state = StringField(a, "default", at, "");
  for (const json& s : ArrayField(a, "states", at)) {
    if (!s.is_object()) Bad(at + ".states", "expected a map");
    ControllerState state;
    state.name = StringField(s, "name", at + ".states");
    state.clip = StringField(s, "clip", at + ".states", "");
    state.speed = NumberField(s, "speed", at + ".states", 1);
    state.next = StringField(s, "next", at + ".states", "");
    state.next_fade = NumberField(s, "next_fade", at + ".states", 0);
    c.states.push_back(std::move(state));
  }
  for (const json& t : ArrayField(a, "triggers", at)) {
    if (!t.is_object()) Bad(at + ".triggers", "expected a map");
    ControllerTrigger trigger;
    trigger.name = StringField(t, "name", at + ".triggers");
    trigger.from = StringField(t, "from", at + ".triggers", "");
    trigger.to = StringField(t, "to", at + ".triggers");
    trigger.fade = NumberField(t, "fade", at + ".triggers", 0);
    c.triggers.push_back(std::move(trigger));
  }
  return c;
}

AudioData ReadAudio(const json& a, const std::string& at) {
  AudioData d;
  d.rate = IntField(a, "rate", at, 44100);
  d.channels = IntField(a, "channels", at, 2);
  if (d.rate <= 0 || d.channels <= 0) Bad(at, "audio needs a rate and channels");
  const auto& bytes = Bytes(Field(a, "pcm", at), at + ".pcm");
  // A sample takes 2 bytes, so a stereo frame takes 4. 4096 bytes at 2 channels become 2048
  // entries in pcm, or 1024 frames.
  if (bytes.size() % (2 * std::size_t(d.channels)) != 0) Bad(at, "pcm is not whole frames");
  d.pcm.resize(bytes.size() / 2);
  std::memcpy(d.pcm.data(), bytes.data(), bytes.size());
  return d;
}

CurveData ReadCurve(const json& a, const std::string& at) {
  CurveData c;
  for (const json& k : ArrayField(a, "keys", at)) {
    if (!k.is_array() || k.size() != 4) Bad(at, "a key is [time, value, in, out]");
    c.keys.push_back({Number(k[0], at), Number(k[1], at), Number(k[2], at), Number(k[3], at)});
    // The new key is already in the list, so the comparison is between the last two entries and
    // needs at least two.
    if (c.keys.size() > 1 && c.keys.back().time < c.keys[c.keys.size() - 2].time) {
      Bad(at, "keys out of order");
    }
  }
  return c;
}

template <class T>
void Keep(std::map<std::string, T>& table, const std::string& name, T value,
          const std::string& at) {
  // emplace leaves the first asset in place and reports the clash, which then fails the whole
  // bundle. The same name under another type goes to another table and does not clash.
  if (!table.emplace(name, std::move(value)).second)
    Bad(at, "a second asset of this name and type");
}

void ReadAsset(BundleData& bundle, const json& a, std::size_t index) {
  std::string at = "asset " + std::to_string(index);
  if (!a.is_object()) Bad(at, "expected a map");
  const std::string name = StringField(a, "name", at);
  // From here on messages carry both the position and the name; before this the name may itself be
  // what is wrong.
  at += " \"" + name + "\"";
  const std::string type_name = StringField(a, "type", at);
  AssetType type;
  if (!AssetTypeFromName(type_name, type)) Bad(at, "unknown type " + type_name);
  switch (type) {
    case AssetType::Template: {
      const json& root = Field(a, "root", at);
      if (!root.is_object()) Bad(at + ".root", "expected a node");
      // Only the root's being a map is checked here; its contents are kept as they are.
      Keep(bundle.templates, name, NodeData(root), at);
      break;
    }
    case AssetType::Texture:
      Keep(bundle.textures, name, ReadTexture(a, at), at);
      break;
    case AssetType::Sprite:
      Keep(bundle.sprites, name, ReadSprite(a, at), at);
      break;
    case AssetType::Mesh:
      Keep(bundle.meshes, name, ReadMesh(a, at), at);
      break;
    case AssetType::Clip:
      Keep(bundle.clips, name, ReadClip(a, at), at);
      break;
    case AssetType::Controller:
      Keep(bundle.controllers, name, ReadController(a, at), at);
      break;
    case AssetType::Audio:
      Keep(bundle.audio, name, ReadAudio(a, at), at);
      break;
    case AssetType::Font:
      Keep(bundle.fonts, name, FontData{Bytes(Field(a, "data", at), at + ".data")}, at);
      break;
    case AssetType::Text:
      Keep(bundle.texts, name, TextData{StringField(a, "text", at)}, at);
      break;
    case AssetType::Curve:
      Keep(bundle.curves, name, ReadCurve(a, at), at);
      break;
  }
  // A duplicate throws before this line, so a pair of name and type appears in the order only
  // once.
  bundle.order.push_back({name, type});
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": cannot be read";
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<BundleData> DecodeBundle(const std::vector<std::uint8_t>& bytes,
                                         const std::string& what, std::string& error) {
  try {
    // Must come before from_cbor, which recurses with the nesting and would already be deep in the
    // stack by the time its result could be checked.
    if (!NestsWithin(bytes, kMaxNesting)) {
      error = what + ": not a bundle file (nested more than " + std::to_string(kMaxNesting) +
              " levels deep)";
      return nullptr;
    }
    // The first flag demands that the document use up all the bytes, so trailing data is refused
    // too. The second turns off exceptions for malformed input, which comes back as a discarded
    // value instead.
    const json doc = json::from_cbor(bytes, true, false);
    if (doc.is_discarded()) {
      error = what + ": not a bundle file (damaged or cut short)";
      return nullptr;
    }
    if (!doc.is_object() || !doc.contains("assets") || !doc["assets"].is_array()) {
      error = what + ": not a bundle file (no asset list)";
      return nullptr;
    }
    auto bundle = std::make_unique<BundleData>();
    const json& assets = doc["assets"];
    for (std::size_t i = 0; i < assets.size(); ++i) ReadAsset(*bundle, assets[i], i);
    // A second pass, because only now is the texture table complete.
    for (auto& [name, sprite] : bundle->sprites) {
      const auto page = bundle->textures.find(sprite.texture);
      if (page == bundle->textures.end()) {
        Bad("sprite \"" + name + "\"", "no texture \"" + sprite.texture + "\" in the bundle");
      }
      // std::map does not move its elements and the BundleData stays in one heap object when the
      // unique_ptr is handed on, so this pointer holds as long as the texture stays in the table.
      sprite.texture_data = &page->second;
    }
    return bundle;
  } catch (const std::exception& e) {
    error = what + ": " + e.what();
    return nullptr;
  }
}

std::unique_ptr<BundleData> ReadBundleFile(const std::string& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFile(path, bytes, error)) return nullptr;
  return DecodeBundle(bytes, path, error);
}

std::optional<BundleManifest> ReadManifest(const std::string& path, std::string& error) {
  const auto bundle = ReadBundleFile(path, error);
  if (!bundle) return std::nullopt;
  // Points into the decoded bundle, which must therefore live until the text has been parsed.
  const TextData* text = bundle->Find<TextData>(kManifestAssetName);
  if (!text) {
    error = path + ": no " + std::string(kManifestAssetName) + " text";
    return std::nullopt;
  }
  try {
    const json doc = json::parse(text->text, nullptr, false);
    if (doc.is_discarded()) Bad(kManifestAssetName, "not JSON");
    const json& bundles = Field(doc, "bundles", kManifestAssetName);
    if (!bundles.is_object()) Bad("bundles", "expected a map");
    BundleManifest manifest;
    for (const auto& [key, entry] : bundles.items()) {
      const std::string at = "bundles." + key;
      if (!entry.is_object()) Bad(at, "expected a map");
      // Creates the entry even when the bundle needs nothing, so a known bundle without
      // dependencies has an empty list while an unknown key is absent from the map.
      std::vector<std::string>& deps = manifest.dependencies[key];
      for (const json& dep : ArrayField(entry, "dependencies", at)) deps.push_back(String(dep, at));
    }
    return manifest;
  } catch (const std::exception& e) {
    error = path + ": " + e.what();
    return std::nullopt;
  }
}

}  // namespace engine
