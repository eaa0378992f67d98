// Templates and scenes: YAML node trees, expanded into the NodeData the engine instantiates.
//
// A node may start from another template (`base:`, with parameters in `with:`); its own fields,
// components (matched by type) and children (matched by name) are then laid over the base's.
// `${name}` in any text is replaced by a parameter. Tagged values are references: `!node path`
// names a node of the same tree by its path from the root of the file it is written in;
// `!sprite name`, `!mesh name` and the like name assets that must exist in the bundle or its
// dependencies.
#include <algorithm>
#include <functional>
#include <map>

#include "pack/pack_context.h"
#include "pack/template_library.h"
#include "pack/yaml_source.h"

namespace pack {
namespace {

using engine::AssetType;

// Marks a node reference until the whole tree is known; removed before the tree is stored.
constexpr const char* kRefFile =
    "\x01"
    "file";
// Both marks begin with a control character to stay apart from ordinary field names. This one is
// also the test for a reference: PrefixJson and ResolveReferences treat a map that has it as a
// `!node` value.
constexpr const char* kRefLine =
    "\x01"
    "line";
// Counts bases built on bases, not the depth of the node tree: ExpandNode hands its own depth to
// children and depth + 1 to a base. A template that leads back to itself stops here instead of
// recursing without end.
constexpr int kMaxBaseDepth = 32;

// One component as written. `file` and `line` tell where, for a removal that turns out to match
// nothing.
struct Component {
  std::string type;
  json fields = json::object();
  bool remove = false;
  std::string file;
  int line = 0;
};

// A node between YAML and the stored JSON. It stays a struct while bases are laid under it, since
// matching needs names, types and removal flags that ToJson no longer carries.
struct Node {
  std::string name;
  json properties = json::object();  // active, tag, layer, position, rotation, scale
  std::vector<Component> components;
  std::vector<Node> children;
  bool remove = false;
  bool replaces = false;  // written with a base of its own: takes the place of a base's child
  std::string file;
  int line = 0;
};

// What a value is converted against. Each template is expanded in an Env of its own, so it sees
// its declared parameters and not those of the template that builds on it. `source` must be set
// even when there are no parameters, since errors and reference marks take the file from it.
struct Env {
  std::map<std::string, json> params;
  const TemplateSource* source = nullptr;
};

// Writes `type` only when it returns true. `!node` is not in the table because Convert handles it
// before asking here.
bool ReferenceTag(const std::string& tag, AssetType& type) {
  static const std::pair<const char*, AssetType> tags[] = {
      {"!sprite", AssetType::Sprite},
      {"!texture", AssetType::Texture},
      {"!mesh", AssetType::Mesh},
      {"!clip", AssetType::Clip},
      {"!controller", AssetType::Controller},
      {"!audio", AssetType::Audio},
      {"!template", AssetType::Template},
      {"!font", AssetType::Font},
      {"!text", AssetType::Text},
      {"!curve", AssetType::Curve},
  };
  for (const auto& [name, t] : tags) {
    if (tag == name) {
      type = t;
      return true;
    }
  }
  return false;
}

// An empty path stands for the root, so no stray slash may appear: "arm" and "hand" give
// "arm/hand", while "arm" and "" give "arm".
std::string JoinPath(const std::string& prefix, const std::string& path) {
  if (prefix.empty()) return path;
  if (path.empty()) return prefix;
  return prefix + "/" + path;
}

// ExpandTemplate and ExpandNode call each other until no base is left, then Finish checks the
// whole tree and turns it into JSON. Asset requirements are reported to the context along the way,
// by Convert.
class Expander {
 public:
  Expander(PackContext& context) : context_(context) {}

  // Two files are in play: the template is read and reported through its own reader, while faults
  // in the call, such as a wrong parameter, are reported by `caller` at `with_at`.
  Node ExpandTemplate(const TemplateSource& source, const std::map<std::string, json>& with,
                      const YAML::Node& with_at, const YamlReader& caller, int depth) {
    if (depth > kMaxBaseDepth) caller.Fail(with_at, "bases go round in a circle");
    const YamlReader yaml(source.file);
    Env env{Params(source, with, with_at, caller), &source};
    const YAML::Node root = source.doc["root"];
    if (!root.IsDefined()) yaml.Fail(source.doc, "a template needs a root");
    // The path starts over at the empty root because a template writes its references from its own
    // root. The ExpandNode that asked for it as a base moves them to the right place afterwards.
    return ExpandNode(root, env, "", depth);
  }

  // Parameters of a template: its defaults, with the caller's values laid over them.
  std::map<std::string, json> Params(const TemplateSource& source,
                                     const std::map<std::string, json>& with,
                                     const YAML::Node& with_at, const YamlReader& caller) {
    const YamlReader yaml(source.file);
    std::map<std::string, json> params;
    const YAML::Node declared = source.doc["params"];
    if (declared.IsDefined() && !declared.IsNull()) {
      yaml.RequireMap(declared, "params");
      // Defaults are converted with no parameters in reach, so a default that uses `${other}`
      // fails as an unknown parameter.
      Env none;
      none.source = &source;
      for (const auto& p : declared) params[p.first.Scalar()] = Convert(p.second, none);
    }
    // Only declared names are accepted, so a misspelled parameter is an error rather than a value
    // nobody reads.
    for (const auto& [name, value] : with) {
      if (!params.count(name)) {
        caller.Fail(with_at, "the template " + source.name + " takes no parameter " + name);
      }
      params[name] = value;
    }
    // A parameter declared with nothing after the colon has a null default, which makes it
    // required. The test has to follow the caller's values, or required parameters would be
    // refused even when given.
    for (const auto& [name, value] : params) {
      if (value.is_null()) {
        caller.Fail(with_at, "the template " + source.name + " needs a value for " + name);
      }
    }
    return params;
  }

  // One node at `path` from the root of env's file, with references relative to that root.
  Node ExpandNode(const YAML::Node& at, const Env& env, const std::string& path, int depth) {
    const YamlReader yaml(env.source->file);
    yaml.RequireMap(at, "a node");
    yaml.OnlyKeys(at, {"name", "base", "with", "active", "tag", "layer", "position", "rotation",
                       "scale", "components", "children", "remove"});
    Node node;
    // The base comes first, because everything read further down is laid over what it yields.
    if (const YAML::Node base = at["base"]; base.IsDefined()) {
      // The base's name may itself hold parameters, so one template can build on different bases
      // from one instance to the next.
      const std::string base_name = Text(base, env, "base");
      const TemplateSource* source =
          context_.templates.Find(base_name, context_.bundle.name, context_.dependencies);
      if (!source) {
        yaml.Fail(base, "no template " + base_name + " in " + context_.bundle.name +
                            " or its dependencies");
      }
      // These values are converted with this file's parameters: `size: ${width}` passes this
      // template's width on as the base's size.
      std::map<std::string, json> with;
      if (const YAML::Node w = at["with"]; w.IsDefined()) {
        yaml.RequireMap(w, "with");
        for (const auto& p : w) with[p.first.Scalar()] = Convert(p.second, env);
      }
      // Without a `with:` the base's own line is given as the place, so a missing required
      // parameter can still be reported there.
      node = ExpandTemplate(*source, with, at["with"].IsDefined() ? at["with"] : base, yaml,
                            depth + 1);
      // The base's root now stands at `path`, so a reference to "hand" in a base placed at
      // "body/arm" becomes "body/arm/hand". This must come before the node's own fields are read:
      // those are already written from this file's root and would otherwise be prefixed too.
      PrefixReferences(node, path);
    } else if (at["with"].IsDefined()) {
      yaml.Fail(at["with"], "with: gives parameters to a base, and this node has none");
    }
    // From here on the node is reported at the place that uses the base, not at the base's root.
    node.file = env.source->file;
    node.line = LineOf(at);
    if (const YAML::Node name = at["name"]; name.IsDefined()) {
      node.name = Text(name, env, "name");
      // PathExists splits paths at '/', so a name holding one could never be reached by a
      // reference.
      if (node.name.empty() || node.name.find('/') != std::string::npos) {
        yaml.Fail(name, "a node name must be non-empty and without '/'");
      }
    }
    // Tested after the base is expanded, so a node without `name:` may keep the name of its base's
    // root.
    if (node.name.empty()) yaml.Fail(at, "a node needs a name");
    node.remove = yaml.Bool(at, "remove", false);
    // Only fields that are written are stored, so a later overlay changes just those and leaves
    // the base's others alone. Checks run on the converted value, when parameters have been filled
    // in.
    for (const char* key : {"active", "tag", "layer", "position", "rotation", "scale"}) {
      if (const YAML::Node v = at[key]; v.IsDefined()) {
        node.properties[key] = Convert(v, env);
        CheckProperty(key, node.properties[key], v, yaml);
      }
    }
    // Without a base, what the node says is kept as it stands, removals included: it may yet be
    // laid over a base's child of the same name. Removals that find nothing are refused once
    // the whole tree stands.
    const bool based = at["base"].IsDefined();
    if (const YAML::Node list = at["components"]; list.IsDefined() && !list.IsNull()) {
      yaml.RequireList(list, "components");
      std::vector<Component> own;
      for (const auto& c : list) own.push_back(ReadComponent(c, env));
      if (based) {
        LayComponents(node, std::move(own), yaml);
      } else {
        node.components = std::move(own);
      }
    }
    if (const YAML::Node list = at["children"]; list.IsDefined() && !list.IsNull()) {
      yaml.RequireList(list, "children");
      std::vector<Node> own;
      for (const auto& c : list) {
        // The name is needed before the child is expanded, to give it the path that its base's
        // references are prefixed with. A child that is not a map gets an empty name here and is
        // refused by ExpandNode.
        const std::string child_name =
            c.IsMap() && c["name"].IsDefined() ? Text(c["name"], env, "name") : std::string();
        own.push_back(ExpandNode(c, env, JoinPath(path, child_name), depth));
        own.back().replaces = c.IsMap() && c["base"].IsDefined();
      }
      if (based) {
        LayChildren(node, std::move(own), yaml);
      } else {
        node.children = std::move(own);
      }
    }
    return node;
  }

  // The order matters. Removals are checked while the nodes still carry their flags and lines,
  // which ToJson drops. References wait for the complete tree, since one may name a node that
  // comes later or that an overlay adds.
  json Finish(Node& root) {
    RefuseLeftRemovals(root);
    json tree = ToJson(root);
    ResolveReferences(tree, tree);
    return tree;
  }

  // For values that are always text: `name: 5` gives "5", where Convert would let the scalar be
  // typed.
  std::string Text(const YAML::Node& at, const Env& env, const char* what) {
    const YamlReader yaml(env.source->file);
    if (!at.IsScalar()) yaml.Fail(at, std::string(what) + " must be text");
    return Substitute(at.Scalar(), at, env);
  }

  // "${name}" replaced by the parameter's text.
  std::string Substitute(const std::string& text, const YAML::Node& at, const Env& env) {
    // With n = 3, "door_${n}_l" finds `${` at 5 and `}` at 8, copies "door_", adds "3" and goes on
    // at 9, giving "door_3_l". Inserted text is not scanned again, so a `${` inside a parameter's
    // value stays as it is.
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t open = text.find("${", i);
      if (open == std::string::npos) break;
      const std::size_t close = text.find('}', open);
      const YamlReader yaml(env.source->file);
      if (close == std::string::npos) yaml.Fail(at, "an unclosed ${ in \"" + text + "\"");
      const std::string name = text.substr(open + 2, close - open - 2);
      const auto param = env.params.find(name);
      if (param == env.params.end()) yaml.Fail(at, "no parameter " + name);
      out += text.substr(i, open - i);
      // A string goes in bare, because dump would put quotes around it; other values use their
      // JSON text, such as 3 or true.
      out += param->second.is_string() ? param->second.get<std::string>() : param->second.dump();
      i = close + 1;
    }
    return out + text.substr(i);
  }

  // Turns any YAML value into JSON, with parameters filled in for map keys as well as values. The
  // order of the scalar cases matters: reference and asset tags first, then a lone `${name}`, and
  // last text that may have parameters within it.
  json Convert(const YAML::Node& at, const Env& env) {
    const YamlReader yaml(env.source->file);
    switch (at.Type()) {
      case YAML::NodeType::Map: {
        json out = json::object();
        for (const auto& e : at)
          out[Substitute(e.first.Scalar(), e.first, env)] = Convert(e.second, env);
        return out;
      }
      case YAML::NodeType::Sequence: {
        json out = json::array();
        for (const auto& e : at) out.push_back(Convert(e, env));
        return out;
      }
      case YAML::NodeType::Scalar:
        break;
      default:
        // An empty value becomes null, which Params takes as a parameter without a default.
        return nullptr;
    }
    const std::string& tag = at.Tag();
    const std::string& raw = at.Scalar();
    if (tag == "!node") {
      std::string path = Substitute(raw, at, env);
      // The root is kept as an empty path, so that in a base placed at "arm" it becomes "arm" and
      // not "arm/.".
      if (path == ".") path.clear();
      return {{"node", path}, {kRefFile, env.source->file}, {kRefLine, LineOf(at)}};
    }
    AssetType type;
    if (ReferenceTag(tag, type)) {
      const std::string name = Substitute(raw, at, env);
      // The JSON keeps only the asset's name; its type goes to Require, along with the place it
      // was written.
      context_.out.Require(type, name, env.source->file, LineOf(at));
      return name;
    }
    // yaml-cpp gives quoted scalars the tag "!" and plain ones "?", so these are no tags of the
    // author's and pass on.
    if (tag != "!" && tag != "?" && !tag.empty()) yaml.Fail(at, "unknown tag " + tag);
    // A value that is only "${name}" takes the parameter's value whole: a number stays a number.
    if (raw.size() > 3 && raw.rfind("${", 0) == 0 && raw.back() == '}' &&
        raw.find("${", 2) == std::string::npos) {
      // "${size}" has 7 characters, so 4 are taken from position 2: "size". This comes before the
      // test for quotes, so a quoted "${size}" also yields the whole value, be it a number, list
      // or map.
      const auto param = env.params.find(raw.substr(2, raw.size() - 3));
      if (param == env.params.end()) yaml.Fail(at, "no parameter " + raw.substr(2, raw.size() - 3));
      return param->second;
    }
    const std::string text = Substitute(raw, at, env);
    // Quoted text stays text. Plain text is typed only after its parameters are filled in: `${n}0`
    // with n = 2 reaches ScalarToJson as 20.
    if (tag == "!") return text;
    return ScalarToJson(YAML::Node(text));
  }

 private:
  // None of these properties accepts a map, so none can hold a node reference; PrefixReferences
  // relies on that and looks only at components. A new property that takes references would have
  // to be added there.
  void CheckProperty(const std::string& key, const json& value, const YAML::Node& at,
                     const YamlReader& yaml) {
    if (key == "active" && !value.is_boolean()) yaml.Fail(at, "active must be true or false");
    // The engine takes a layer by number or by name; a name is given its number when built.
    if (key == "layer" && !value.is_number_integer() && !(value.is_string() && !value.empty())) {
      yaml.Fail(at, "layer must be a whole number or a layer's name");
    }
    if (key == "tag" && !value.is_string()) yaml.Fail(at, "tag must be text");
    if (key == "position" || key == "rotation" || key == "scale") {
      const bool ok =
          value.is_array() && value.size() == 3 &&
          std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
      if (!ok) yaml.Fail(at, key + " must be a list of 3 numbers");
    }
  }

  // `type` and `remove` steer the overlay and stay out of the fields. Any other key is taken as a
  // field, with no check here that the type has it.
  Component ReadComponent(const YAML::Node& at, const Env& env) {
    const YamlReader yaml(env.source->file);
    yaml.RequireMap(at, "a component");
    Component c;
    c.file = env.source->file;
    c.line = LineOf(at);
    if (!at["type"].IsDefined()) yaml.Fail(at, "a component needs a type");
    c.type = Text(at["type"], env, "type");
    for (const auto& e : at) {
      const std::string key = e.first.Scalar();
      if (key == "type") continue;
      if (key == "remove") {
        c.remove = yaml.Bool(e.second, "remove");
        continue;
      }
      c.fields[key] = Convert(e.second, env);
    }
    return c;
  }

  // Lays components over those a node has from its base: one of the same type is matched (each
  // at most once) and takes the new fields, or goes with `remove: true`; the rest are added.
  void LayComponents(Node& node, std::vector<Component> over, const YamlReader& yaml) {
    // Matching is limited to what the base brought, so components added in this pass are not
    // matched by later ones. With two colliders in the base and three laid over it, the first two
    // pair up in order and the third is added.
    const std::size_t from_base = node.components.size();
    std::vector<bool> used(from_base, false), removed(from_base, false);
    for (Component& c : over) {
      std::size_t match = from_base;
      for (std::size_t i = 0; i < from_base && match == from_base; ++i) {
        if (!used[i] && node.components[i].type == c.type) match = i;
      }
      if (match == from_base) {
        if (c.remove) pack::Fail(c.file, c.line, "there is no " + c.type + " to remove");
        node.components.push_back(std::move(c));
        continue;
      }
      used[match] = true;
      removed[match] = c.remove;
      // A field is replaced whole: a map or list given here takes the place of the base's and is
      // not merged with it.
      for (auto& [key, value] : c.fields.items()) node.components[match].fields[key] = value;
    }
    // Removals wait until matching is done and run from the back, since `removed` goes by the
    // original positions: to drop 0 and 2, 2 goes first and 0 has not moved.
    for (std::size_t i = from_base; i-- > 0;) {
      if (removed[i]) node.components.erase(node.components.begin() + i);
    }
  }

  // Lays children over those a node has from its base, matched by name.
  void LayChildren(Node& node, std::vector<Node> over, const YamlReader& yaml) {
    const std::size_t from_base = node.children.size();
    std::vector<bool> removed(from_base, false);
    for (Node& child : over) {
      std::size_t match = from_base;
      // The search goes on after a match to find a second child of that name, since the overlay
      // could not tell which is meant. Twins in a base are refused only when something is laid
      // over them.
      for (std::size_t i = 0; i < from_base; ++i) {
        if (node.children[i].name != child.name) continue;
        if (match != from_base) {
          pack::Fail(child.file, child.line, "the base has two children named " + child.name);
        }
        match = i;
      }
      if (match == from_base) {
        if (child.remove) {
          pack::Fail(child.file, child.line, "there is no child " + child.name + " to remove");
        }
        // Removals nested inside an added child have no base to act on; RefuseLeftRemovals reports
        // them at the end.
        node.children.push_back(std::move(child));
      } else if (child.remove) {
        removed[match] = true;
      } else if (child.replaces) {
        // The new child takes the old one's position among its siblings, and nothing of the old
        // one remains.
        node.children[match] = std::move(child);
      } else {
        MergeNodes(node.children[match], std::move(child), yaml);
      }
    }
    for (std::size_t i = from_base; i-- > 0;) {
      if (removed[i]) node.children.erase(node.children.begin() + i);
    }
  }

  // A removal still in the finished tree matched nothing in any base.
  static void RefuseLeftRemovals(const Node& node) {
    for (const Component& c : node.components) {
      if (c.remove) pack::Fail(c.file, c.line, "there is no " + c.type + " to remove");
    }
    for (const Node& child : node.children) {
      if (child.remove) {
        pack::Fail(child.file, child.line, "there is no child " + child.name + " to remove");
      }
      RefuseLeftRemovals(child);
    }
  }

  // LayChildren calls back here, so an overlay reaches any depth: naming body, arm and hand with
  // one new position changes only the hand.
  void MergeNodes(Node& target, Node over, const YamlReader& yaml) {
    for (auto& [key, value] : over.properties.items()) target.properties[key] = value;
    LayComponents(target, std::move(over.components), yaml);
    LayChildren(target, std::move(over.children), yaml);
  }

  // Runs once for each base a reference passes through, so paths grow from the inside out: "hand"
  // becomes "arm/hand" and then "body/arm/hand".
  static void PrefixJson(json& value, const std::string& prefix) {
    if (value.is_object()) {
      if (value.contains(kRefLine)) {
        value["node"] = JoinPath(prefix, value["node"].get<std::string>());
        return;
      }
      for (auto& [k, v] : value.items()) PrefixJson(v, prefix);
    } else if (value.is_array()) {
      for (json& v : value) PrefixJson(v, prefix);
    }
  }

  static void PrefixReferences(Node& node, const std::string& prefix) {
    if (prefix.empty()) return;
    for (Component& c : node.components) PrefixJson(c.fields, prefix);
    for (Node& child : node.children) PrefixReferences(child, prefix);
  }

  // Drops the flags and source places, and leaves out empty lists. Reference marks inside the
  // fields remain until ResolveReferences.
  static json ToJson(const Node& node) {
    json out = node.properties;
    out["name"] = node.name;
    json components = json::array();
    for (const Component& c : node.components) {
      json fields = c.fields;
      fields["type"] = c.type;
      components.push_back(std::move(fields));
    }
    json children = json::array();
    for (const Node& child : node.children) children.push_back(ToJson(child));
    if (!components.empty()) out["components"] = std::move(components);
    if (!children.empty()) out["children"] = std::move(children);
    return out;
  }

  // Follows a path one name at a time: "arm/hand" looks for "arm" under the root, then for "hand"
  // under that. An empty path is the root and always exists.
  static bool PathExists(const json& root, const std::string& path) {
    const json* node = &root;
    std::size_t start = 0;
    while (start < path.size()) {
      std::size_t slash = path.find('/', start);
      if (slash == std::string::npos) slash = path.size();
      const std::string part = path.substr(start, slash - start);
      const json* next = nullptr;
      // ToJson writes no `children` for a leaf, so the key must be tested before it is read.
      if (node->contains("children")) {
        for (const json& child : (*node)["children"]) {
          if (child["name"] == part) {
            next = &child;
            break;
          }
        }
      }
      if (!next) return false;
      node = next;
      start = slash + 1;
    }
    return true;
  }

  // `root` is the same tree that is being changed. That works because only reference maps in
  // component fields are rewritten, while PathExists reads just `name` and `children`.
  static void ResolveReferences(json& value, const json& root) {
    if (value.is_object()) {
      if (value.contains(kRefLine)) {
        const std::string path = value["node"];
        if (!PathExists(root, path)) {
          Fail(value[kRefFile], value[kRefLine], "no node \"" + path + "\" in the tree");
        }
        // Replacing the whole map drops both marks, leaving only the path for the engine.
        value = {{"node", path}};
        return;
      }
      for (auto& [k, v] : value.items()) ResolveReferences(v, root);
    } else if (value.is_array()) {
      for (json& v : value) ResolveReferences(v, root);
    }
  }

  // Held by reference, so the context must outlive the Expander.
  PackContext& context_;
};

// The values a name pattern takes: a list, or "first..last" for whole numbers.
std::vector<json> InstanceValues(const YAML::Node& at, const YamlReader& yaml) {
  // Ranges include both ends: "1..3" gives 1, 2 and 3, and "5..5" gives just 5. An empty list
  // gives no values, and so no instances.
  std::vector<json> values;
  if (at.IsSequence()) {
    for (const auto& v : at) values.push_back(ScalarToJson(v));
  } else if (at.IsScalar() && at.Scalar().find("..") != std::string::npos) {
    const std::string& s = at.Scalar();
    const auto dots = s.find("..");
    const int first = yaml.Int(YAML::Node(s.substr(0, dots)), "first");
    const int last = yaml.Int(YAML::Node(s.substr(dots + 2)), "last");
    if (last < first) yaml.Fail(at, "a range must not run backwards");
    for (int i = first; i <= last; ++i) values.push_back(i);
  } else {
    yaml.Fail(at, "instance values are a list or \"first..last\"");
  }
  return values;
}

}  // namespace

// Only the top-level keys are checked here; parameters and nodes are checked when a template is
// expanded. Names must be unique within a bundle, but two bundles may share one.
TemplateLibrary::TemplateLibrary(const ContentTree& tree) {
  for (const BundleSource& b : tree.bundles) {
    for (const SourceFile& f : b.files) {
      if (f.kind != SourceKind::Template) continue;
      TemplateSource source{f.stem, f.path, LoadYamlFile(f.path)};
      const YamlReader yaml(f.path);
      yaml.RequireMap(source.doc, "a template");
      yaml.OnlyKeys(source.doc, {"params", "abstract", "instances", "root", "note"});
      if (!by_bundle_[b.name].emplace(f.stem, std::move(source)).second) {
        Fail(f.path, 0, "a second template named " + f.stem + " in " + b.name);
      }
    }
  }
}

// The order of `dependencies` decides between templates of the same name. The pointer leads into
// the library's own map and is good only while the library lives.
const TemplateSource* TemplateLibrary::Find(const std::string& name, const std::string& bundle,
                                            const std::vector<std::string>& dependencies) const {
  auto look = [&](const std::string& b) -> const TemplateSource* {
    const auto in = by_bundle_.find(b);
    if (in == by_bundle_.end()) return nullptr;
    const auto it = in->second.find(name);
    return it == in->second.end() ? nullptr : &it->second;
  };
  if (const TemplateSource* found = look(bundle)) return found;
  for (const std::string& d : dependencies) {
    if (const TemplateSource* found = look(d)) return found;
  }
  return nullptr;
}

// Each file must be a template of the context's bundle that the library has read, since the result
// of Find is used directly. No dependencies are passed, so a namesake elsewhere cannot be picked
// up.
void PackTemplates(PackContext& context, const std::vector<const SourceFile*>& files) {
  for (const SourceFile* file : files) {
    const TemplateSource* source = context.templates.Find(file->stem, context.bundle.name, {});
    const YamlReader yaml(file->path);
    // An abstract template is not stored by itself, but remains in the library as a base for
    // others.
    if (yaml.Bool(source->doc, "abstract", false)) continue;
    const YAML::Node instances = source->doc["instances"];
    std::vector<std::pair<std::string, std::map<std::string, json>>> made;
    if (!instances.IsDefined()) {
      // A single asset named after the file, with no values given, so every parameter needs a
      // default.
      made.push_back({file->stem, {}});
    } else {
      yaml.RequireMap(instances, "instances");
      if (!instances["name"].IsDefined()) yaml.Fail(instances, "instances need a name pattern");
      const std::string pattern = yaml.String(instances["name"], "name");
      std::vector<std::pair<std::string, std::vector<json>>> axes;
      for (const auto& e : instances) {
        if (e.first.Scalar() == "name") continue;
        axes.push_back({e.first.Scalar(), InstanceValues(e.second, yaml)});
      }
      if (axes.size() != 1) yaml.Fail(instances, "instances vary exactly one parameter");
      // The pattern "crate_${size}" with `size: 1..3` makes crate_1, crate_2 and crate_3. Only the
      // varied parameter is known to the pattern; naming another one fails, even if it has a
      // default.
      for (const json& value : axes[0].second) {
        std::map<std::string, json> with{{axes[0].first, value}};
        Env env;
        env.source = source;
        env.params = with;
        Expander namer(context);
        made.push_back({namer.Substitute(pattern, instances["name"], env), with});
      }
    }
    for (auto& [name, with] : made) {
      // Each instance is expanded afresh from the source, because a parameter can change node
      // names and bases, not just field values.
      Expander expander(context);
      Node root = expander.ExpandTemplate(*source, with, source->doc["instances"], yaml, 0);
      json tree = expander.Finish(root);
      context.out.Add(engine::AssetType::Template, name, {{"root", std::move(tree)}}, file->path,
                      LineOf(source->doc["root"]));
    }
  }
}

}  // namespace pack
