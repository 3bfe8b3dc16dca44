#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/core/ResourceKind.h"

namespace engine {

class Component;
class LoadContext;
class Node;

// A JSON number as a float; none when it is no number or would not stay finite as a float (1e39,
// which a double holds). Every float read from a scene, template, clip or skeleton file goes here.
std::optional<float> FiniteFloat(const nlohmann::json& v);
// A JSON number as an int, truncated toward zero; none when it is no number or the int cannot hold it.
std::optional<int> IntFromNumber(const nlohmann::json& v);

// Readers of one JSON value of a bound field; each throws SceneError naming the expected kind and
// the value it got.
namespace field_readers {
int ReadInt(const nlohmann::json& v);
float ReadFloat(const nlohmann::json& v);
bool ReadBool(const nlohmann::json& v);
std::string ReadString(const nlohmann::json& v);
Vec3 ReadVec3(const nlohmann::json& v);
Color ReadColor(const nlohmann::json& v);
bool IsNull(const nlohmann::json& v);
// A node path; null gives null.
Node* ReadNode(const nlohmann::json& v, LoadContext& context);
// The node path's node must carry a component of the type; `find` tests and returns it.
Component* ReadComponent(const nlohmann::json& v, LoadContext& context, const std::type_info& type,
                         const std::function<Component*(Node&)>& find);
std::string ReadTemplate(const nlohmann::json& v, LoadContext& context);
// A resource path of the kind; null and "" give "" (none). A template is checked as ReadTemplate
// checks it, any other kind through the context's CheckResource.
std::string ReadResourcePath(const nlohmann::json& v, ResourceKind kind, LoadContext& context);
void ForEachElement(const nlohmann::json& v, const std::function<void(const nlohmann::json&)>& each);
}  // namespace field_readers

}  // namespace engine
