// Building node trees from template data, and copying live nodes through the same data.
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

// State shared by one Instantiate call. Errors are gathered here instead of stopping at the first,
// so that one log message can list them all.
struct BuildContext {
  FieldReadContext fields;
  std::vector<std::string> errors;
  std::vector<Component*> built;  // tree order
  std::string where;              // node path being built, for messages
};

// The world's slot owns the node, while the parent's child list holds a plain pointer to it.
Node& World::NewDetachedNode(std::string name, Node* parent) {
  auto owned = std::unique_ptr<Node>(new Node(*this, std::move(name)));
  Node& node = *owned;
  Register(node);
  // Register comes first because the slot number is read from the node's id. Moving the unique_ptr
  // does not move the node, so the reference stays good.
  slots_[node.id_.slot].node = std::move(owned);
  ++live_nodes_;
  ++made_nodes_;
  if (parent) {
    node.parent_ = parent;
    parent->children_.push_back(&node);
  }
  // Left false even under an active parent, so that a later UpdateActiveInHierarchy sees a change
  // instead of returning early.
  node.active_in_hierarchy_ = false;
  return node;
}

namespace {

// A missing key counts as success and leaves out as it was: a new node keeps position 0 and scale
// 1.
bool ReadVec3(const nlohmann::json& data, const char* key, Vec3& out, BuildContext& ctx) {
  auto it = data.find(key);
  if (it == data.end()) return true;
  FieldReadContext scratch;
  if (!FieldCodec<Vec3>::Read(*it, out, scratch)) {
    ctx.errors.push_back(ctx.where + ": " + key + ": " + scratch.error);
    return false;
  }
  return true;
}

}  // namespace

// Builds a node, its components, then its children by recursion. Data that is not a map gives
// nullptr; a bad field or an unknown component is recorded and the building goes on.
Node* World::BuildNode(const NodeData& data, Node* parent, BuildContext& ctx) {
  if (!data.is_object()) {
    ctx.errors.push_back(ctx.where + ": a node must be a map");
    return nullptr;
  }
  const std::string name = data.value("name", std::string("Node"));
  const std::string outer = ctx.where;
  // With "Body" outside and "Arm" here, messages say "Body/Arm"; the old value is put back at the
  // end so that the next sibling starts from "Body" again.
  ctx.where = outer.empty() ? name : outer + "/" + name;
  Node& node = NewDetachedNode(name, parent);
  // The outermost call gets here before its children do, so this is the top of the tree.
  if (!ctx.fields.root) ctx.fields.root = &node;
  node.active_self_ = data.value("active", true);
  node.tag_ = data.value("tag", std::string());
  if (auto layer = data.find("layer"); layer != data.end()) {
    if (layer->is_string()) {
      node.layer_ = LayerIndex(layer->get<std::string>());
    } else if (layer->is_number_integer()) {
      node.layer_ = layer->get<int>();
    }
  }
  ReadVec3(data, "position", node.local_position_, ctx);
  ReadVec3(data, "scale", node.local_scale_, ctx);
  if (auto rotation = data.find("rotation"); rotation != data.end()) {
    FieldReadContext scratch;
    if (!FieldCodec<Quat>::Read(*rotation, node.local_rotation_, scratch)) {
      ctx.errors.push_back(ctx.where + ": rotation: " + scratch.error);
    }
  }
  if (auto components = data.find("components"); components != data.end()) {
    for (const auto& c : *components) {
      const std::string type_name = c.value("type", std::string());
      const ComponentType* type = types_.Find(type_name);
      if (!type) {
        ctx.errors.push_back(ctx.where + ": unknown component \"" + type_name + "\"");
        continue;
      }
      Component& component = type->add(node);
      ctx.built.push_back(&component);
      for (const auto& [key, value] : c.items()) {
        if (key == "type") continue;
        // Not looked up among the type's fields; a value that is not a boolean counts as enabled.
        if (key == "enabled") {
          component.enabled_ = value.is_boolean() ? value.get<bool>() : true;
          continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) {
          ctx.errors.push_back(ctx.where + ": " + type_name + ": unknown field \"" + key + "\"");
          continue;
        }
        // The error text is shared by all fields, so an earlier message must not leak into this
        // one.
        ctx.fields.error.clear();
        if (!field->read(component, value, ctx.fields)) {
          ctx.errors.push_back(ctx.where + ": " + type_name + "." + key + ": " + ctx.fields.error);
        }
      }
    }
  }
  if (auto children = data.find("children"); children != data.end()) {
    for (const auto& child : *children) BuildNode(child, &node, ctx);
  }
  // The placement was written straight into the members, without the setters that mark it dirty.
  node.world_dirty_ = true;
  ctx.where = outer;
  return &node;
}

Node* World::Instantiate(const NodeData& data, Node* parent, std::string_view source) {
  BuildContext ctx;
  ctx.fields.assets = &assets_;
  const NodeData& root_data = data.contains("root") ? data["root"] : data;
  // Built without the parent even when one is given, so that the tree joins it after fields,
  // fixups and preparation are done.
  Node* root = BuildNode(root_data, nullptr, ctx);
  if (root) {
    for (auto& fixup : ctx.fields.fixups) {
      ctx.fields.error.clear();
      if (!fixup(ctx.fields)) ctx.errors.push_back(ctx.fields.error);
    }
  }
  if (!ctx.errors.empty()) {
    std::string message = "cannot build " + std::string(source.empty() ? "a template" : source);
    for (const std::string& e : ctx.errors) message += "\n  " + e;
    LogError(message);
    // When not strict, a tree with errors is still used, with the bad parts left out. A null root
    // has always recorded an error, so the code below can rely on root.
    if (strict_ || !root) {
      if (root) Destroy(root);
      return nullptr;
    }
  }
  // Every field and reference is in place: components may prepare (animators bind) before any
  // creation step runs.
  for (Component* c : ctx.built) {
    if (!c->destroyed()) PrepareComponent(*c);
  }
  // Joining comes last because it may activate components. The local placement from the template
  // is kept; under an inactive parent the tree stays inactive.
  if (parent) {
    root->SetParent(parent, false);
  } else {
    AddRoot(*root);
    root->UpdateActiveInHierarchy(true);
  }
  return root;
}

namespace {

// Writes the form that BuildNode reads. Active state, tag and layer are left out when they equal
// the defaults BuildNode fills in.
nlohmann::json Serialize(const Node& node, FieldWriteContext& ctx) {
  nlohmann::json out;
  out["name"] = node.name();
  if (!node.active_self()) out["active"] = false;
  if (!node.tag().empty()) out["tag"] = node.tag();
  if (node.layer() != 0) out["layer"] = node.layer();
  const Vec3 p = node.local_position(), s = node.local_scale();
  const Quat r = node.local_rotation();
  out["position"] = {p.x, p.y, p.z};
  out["rotation"] = {r.x, r.y, r.z, r.w};
  out["scale"] = {s.x, s.y, s.z};
  nlohmann::json components = nlohmann::json::array();
  for (const auto& c : node.components()) {
    // A component without a registered type has no name by which BuildNode could find it again.
    if (c->destroyed() || !c->type()) continue;
    nlohmann::json cj;
    cj["type"] = c->type()->name;
    if (!c->enabled()) cj["enabled"] = false;
    for (const ComponentType* t = c->type(); t; t = t->base) {
      for (const FieldInfo& f : t->fields) {
        // The walk goes from the derived type to its bases, so the derived field wins when a base
        // has one of the same name.
        if (!cj.contains(f.name)) cj[f.name] = f.write(*c, ctx);
      }
    }
    components.push_back(std::move(cj));
  }
  out["components"] = std::move(components);
  nlohmann::json children = nlohmann::json::array();
  for (const Node* child : node.children()) children.push_back(Serialize(*child, ctx));
  out["children"] = std::move(children);
  return out;
}

}  // namespace

Node* World::Clone(const Node& original, Node* parent) {
  // With the original as root, references inside the tree become paths and resolve to the copied
  // nodes, not to the original ones.
  FieldWriteContext ctx{&assets_, &original};
  const nlohmann::json data = Serialize(original, ctx);
  return Instantiate(data, parent, original.name());
}

}  // namespace engine
