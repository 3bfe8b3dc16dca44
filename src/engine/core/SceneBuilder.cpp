/*
 * Turns scene or template JSON into a detached node tree in two passes. Build walks the objects,
 * makes nodes and components and queues each component in pending_. ReadProperties then walks that
 * queue with current_ set to the component's node, and a component may call back through
 * ResolveNode, CheckTemplate and CheckResource to have its references checked. Fail puts the file
 * and the node path in front of an error. TakeRoot moves the tree out and leaves the builder
 * without a root, so it has to be the last call.
 */
#include "engine/core/SceneBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/SceneError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Templates already checked, or being checked further up (a template may refer to itself).
std::set<std::string>& TemplatesBeingChecked() {
  // One set for the whole process, because CheckTemplate recurses through a new SceneBuilder each
  // time and a member would not see the outer checks.
  static std::set<std::string> set;
  return set;
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, std::string file)
    : world_(world), file_(std::move(file)), root_(std::make_unique<Node>(world, "")) {
  root_->isRoot_ = true;
}

SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::Fail(const std::string& nodePath, const std::string& what) const {
  if (nodePath.empty()) throw SceneError(fmt::format("{}: {}", file_, what));
  throw SceneError(fmt::format("{}: node '{}': {}", file_, nodePath, what));
}

void SceneBuilder::BuildNodes(const nlohmann::json& nodes) {
  if (!nodes.is_array()) Fail("", fmt::format("'nodes' expects an array, got {}", nodes.dump()));
  for (const auto& n : nodes) Build(n, *root_, "");
}

// Makes nodes and components only; the caller still has to run ReadProperties, as CheckTemplate
// does below.
void SceneBuilder::BuildNode(const nlohmann::json& node) { Build(node, *root_, ""); }

void SceneBuilder::BuildSceneFile(const nlohmann::json& scene) {
  if (!scene.is_object()) Fail("", "a scene file holds an object");
  for (auto it = scene.begin(); it != scene.end(); ++it)
    if (it.key() != "nodes") Fail("", fmt::format("key '{}' is not a scene key", it.key()));
  if (auto nodes = scene.find("nodes"); nodes != scene.end()) BuildNodes(*nodes);
  ReadProperties();
}

void SceneBuilder::Build(const nlohmann::json& object, Node& parent, const std::string& parentPath) {
  if (!object.is_object()) Fail(parentPath, fmt::format("a node must be an object, got {}", object.dump()));
  if (auto part = object.find("include"); part != object.end()) {
    BuildPart(object, *part, parent, parentPath);
    return;
  }
  auto name = object.find("name");
  if (name == object.end() || !name->is_string())
    Fail(parentPath, fmt::format("a node needs a string 'name', got {}", object.dump().substr(0, 80)));
  // The path serves error messages: a node "Title" under "Page" is reported as "Page/Title".
  std::string path = parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();

  auto owned = std::make_unique<Node>(world_, name->get<std::string>());
  Node& node = *owned;
  // Ownership moves to the parent but the node stays where it is in memory, so the reference taken
  // above remains good.
  parent.AdoptChild(std::move(owned));

  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    const auto& value = it.value();
    try {
      if (key == "name") {
      } else if (key == "active") {
        node.active_ = field_readers::ReadBool(value);
        node.VoidActiveCaches();
        Node::StructureChanged();
      } else if (key == "position") {
        node.SetLocalPosition(field_readers::ReadVec3(value));
      } else if (key == "rotation") {
        node.SetLocalEuler(field_readers::ReadVec3(value));
      } else if (key == "scale") {
        node.SetLocalScale(field_readers::ReadVec3(value));
      } else if (key == "components" || key == "children") {
        // Only the shape is checked here; the contents are built after this loop, when the node's
        // own keys have all been read.
        if (!value.is_array()) throw SceneError(fmt::format("expects an array, got {}", value.dump()));
      } else {
        throw SceneError("is not a node key");
      }
    } catch (const SceneError& e) {
      Fail(path, fmt::format("key '{}': {}", key, e.what()));
    }
  }

  if (auto comps = object.find("components"); comps != object.end()) {
    for (const auto& c : *comps) {
      auto type = c.is_object() ? c.find("type") : c.end();
      if (!c.is_object() || type == c.end() || !type->is_string())
        Fail(path, fmt::format("a component needs a string 'type', got {}", c.dump().substr(0, 80)));
      const ClassInfo* info = TypeRegistry::Instance().Find(type->get<std::string>());
      if (!info) Fail(path, fmt::format("key 'type': no component class named {}", type->dump()));
      // An abstract class, or one without a default constructor, is registered without a factory.
      if (!info->create) Fail(path, fmt::format("key 'type': {} cannot be created from a file", type->dump()));
      std::unique_ptr<Component> created;
      try {
        created = info->create();
      } catch (const std::exception& e) {
        Fail(path, fmt::format("key 'type': {} cannot be made: {}", type->dump(), e.what()));
      }
      Component* comp = node.Attach(std::move(created));
      // The queue holds a pointer into the JSON, not a copy, so the document must stay alive and
      // unchanged until ReadProperties is done.
      pending_.push_back({comp, &c, path});
    }
  }
  if (auto kids = object.find("children"); kids != object.end())
    for (const auto& k : *kids) Build(k, node, path);
}

void SceneBuilder::BuildPart(const nlohmann::json& object, const nlohmann::json& part, Node& parent,
                             const std::string& parentPath) {
  // A scene part is one node kept in a file of its own (a page's layout), built in place; its
  // references name nodes of the whole scene, so it is read with the scene, never on its own.
  const std::string where = parentPath.empty() ? "" : parentPath;
  if (object.size() != 1) Fail(where, "key 'include': a scene part stands alone (no other keys beside it)");
  if (!part.is_string() || part.get<std::string>().empty())
    Fail(where, fmt::format("key 'include': expects a scene part's path, got {}", part.dump()));
  const std::string path = part.get<std::string>() + ".json";
  // Only parts still open are on the stack. A including B including A fails at the second A, while
  // the same part used twice side by side passes, since its first use has been popped by then.
  if (std::find(includeStack_.begin(), includeStack_.end(), path) != includeStack_.end())
    Fail(where, fmt::format("key 'include': '{}' includes itself", path));
  const nlohmann::json* content = nullptr;
  try {
    content = &world_.AssetJson(path);
  } catch (const std::exception& e) {
    Fail(where, fmt::format("key 'include': {}", e.what()));
  }
  includeStack_.push_back(path);
  try {
    // The content takes the place of the include object, with the same parent and path, so a
    // part's file may itself be just another include.
    Build(*content, parent, parentPath);
  } catch (const SceneError& e) {
    includeStack_.pop_back();
    throw SceneError(fmt::format("{} (in the part '{}')", e.what(), path));
  }
  includeStack_.pop_back();
}

void SceneBuilder::ReadProperties() {
  for (const Pending& p : pending_) {
    // This is the node that "." and "./" paths start from while its component reads its fields.
    current_ = &p.component->GetNode();
    try {
      p.component->ReadProperties(*p.object, *this);
    } catch (const std::exception& e) {
      // Also a reader of its own that trips on a value: the line still names the file and the node.
      Fail(p.nodePath, fmt::format("{}: {}", p.component->TypeName(), e.what()));
    }
  }
  current_ = nullptr;
}

std::unique_ptr<Node> SceneBuilder::TakeRoot() { return std::move(root_); }

Node& SceneBuilder::ResolveNode(std::string_view path) {
  Node* found = nullptr;
  if (path == ".") {
    found = current_;
  } else if (path.substr(0, 2) == "./") {
    found = current_ ? current_->FindChild(path.substr(2)) : nullptr;
  } else {
    auto slash = path.find('/');
    std::string_view top = path.substr(0, slash);
    // Top-level names may repeat: for "A/B" with two nodes named "A", the second is tried when the
    // first has no child "B".
    for (const auto& n : root_->children_)
      if (n->Name() == top) {
        found = slash == std::string_view::npos ? n.get() : n->FindChild(path.substr(slash + 1));
        if (found) break;
      }
  }
  if (!found) throw SceneError(fmt::format("node path '{}' does not resolve", path));
  return *found;
}

void SceneBuilder::CheckTemplate(std::string_view path) {
  std::string key(path);
  auto& checking = TemplatesBeingChecked();
  // A template met again while its own check is running counts as fine here. If T refers to T, the
  // inner call returns at once and the outer check decides the result, which is what ends the
  // recursion.
  if (checking.count(key) || world_.checkedTemplates_.count(key)) return;
  checking.insert(key);
  try {
    // Building it once proves every reference inside; the copy is thrown away unawakened.
    SceneBuilder inner(world_, key + ".json");
    // Passed on so that sprite and skeleton paths inside nested templates are held to the same
    // check.
    inner.resourceCheck_ = resourceCheck_;
    inner.BuildNode(world_.AssetJson(key + ".json"));
    inner.ReadProperties();
  } catch (const std::exception& e) {
    // Whatever failed, the template is no longer being checked: a later build must check it again.
    checking.erase(key);
    throw SceneError(fmt::format("template '{}' cannot be built: {}", key, e.what()));
  }
  checking.erase(key);
  // Remembered in the world, not in this builder, so later scenes skip the work until the asset
  // reader is replaced.
  world_.checkedTemplates_.insert(key);
}

void SceneBuilder::CheckResource(ResourceKind kind, std::string_view path) {
  if (!resourceCheck_) return;
  const std::string why = resourceCheck_(kind, path);
  // The text becomes the whole error here; ReadProperties adds the file, node and component type
  // when it catches it.
  if (!why.empty()) throw SceneError(why);
}

}  // namespace engine
