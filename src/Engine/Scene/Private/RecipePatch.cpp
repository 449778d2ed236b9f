/*
 * Applies the keys of a scene or template file to a node recipe. PatchNode handles one key at a
 * time and passes "components" on to PatchComponents, which adds, changes or removes components by
 * key. FindOverridden picks out the node below a root that such a patch is meant for. Errors
 * collect the names of the fields they pass through by way of InField.
 */
#include "Engine/Scene/Private/RecipePatch.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Assets/Layers.h"
#include "Engine/Core/Codec.h"

namespace Dunvark {
namespace {

// Objects merge key by key, and anything else, arrays included, is replaced whole: {"a": {"x": 1,
// "y": 2}} patched with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}.
void Merge(Value& target, const Value& patch) {
    for (const auto& [key, value] : patch.AsObject()) {
        Value* present = target.Find(key);
        if (present && present->IsObject() && value.IsObject()) {
            Merge(*present, value);
        } else {
            target.Set(key, value);
        }
    }
}

ComponentRecipe NewComponent(const std::string& key) {
    // "Light#2" looks up the type "Light". Without a '#', find gives npos and substr keeps the
    // whole key.
    const ComponentType* type = ComponentType::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type) throw DataError("unknown component");
    return {key, type, true, std::make_shared<Value>(Value::Object{})};
}

void PatchComponent(std::vector<ComponentRecipe>& components, const std::string& key, const Value& patch) {
    const auto present = std::ranges::find(components, key, &ComponentRecipe::key);
    // Null removes a component, which has to be there; any other patch changes it or adds it if it
    // is absent.
    if (patch.IsNull()) {
        if (present == components.end()) throw DataError("there is no such component to remove");
        components.erase(present);
        return;
    }
    ComponentRecipe& component = present != components.end() ? *present : components.emplace_back(NewComponent(key));
    // Works on a copy, because other recipes copied from the same template may share these fields.
    // Writing in place would change them too.
    Value fields = *component.fields;
    Merge(fields, patch);
    if (const Value* enabled = fields.Find("enabled")) component.enabled = enabled->AsBool();
    // The flag lives in the recipe and not among the fields. A later patch that doesn't mention it
    // finds no "enabled" here and leaves the flag as it was.
    fields.Erase("enabled");
    component.fields = std::make_shared<Value>(std::move(fields));
}

void PatchComponents(std::vector<ComponentRecipe>& components, const Value& patches) {
    for (const auto& [key, patch] : patches.AsObject()) {
        try {
            PatchComponent(components, key, patch);
        } catch (const DataError& error) {
            throw error.InField(key);
        }
    }
}

int ReadLayer(const Value& value) {
    return value.IsString() ? LayerByName(value.AsString()) : static_cast<int>(ReadInteger(value, 0, LayerCount - 1));
}

void CollectNamed(NodeRecipe& node, std::string_view name, bool deep, std::vector<NodeRecipe*>& matches) {
    for (NodeRecipe& child : node.children) {
        if (child.name == name) matches.push_back(&child);
        // Goes on below a match as well, so that the caller's count includes nested nodes of the
        // same name.
        if (deep) CollectNamed(child, name, deep, matches);
    }
}

}  // namespace

void PatchNode(NodeRecipe& node, std::string_view key, const Value& value) {
    try {
        if (key == "name") {
            node.name = value.AsString();
        } else if (key == "tag") {
            node.tag = value.AsString();
        } else if (key == "layer") {
            node.layer = ReadLayer(value);
        } else if (key == "active") {
            node.active = value.AsBool();
        } else if (key == "position") {
            node.position = FromValue<Vec3>(value);
        } else if (key == "rotation") {
            node.rotation = FromValue<Quat>(value);
        } else if (key == "scale") {
            node.scale = FromValue<Vec3>(value);
        } else if (key == "components") {
            PatchComponents(node.components, value);
        } else {
            // The keys "children", "overrides", "template", "params" and "repeat" also end up here
            // unless the caller has kept them back.
            throw DataError("unknown key, or one that has no place here");
        }
    } catch (const DataError& error) {
        throw error.InField(key);
    }
}

NodeRecipe& FindOverridden(NodeRecipe& root, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const bool deep = first.starts_with('#');
    std::vector<NodeRecipe*> matches;
    CollectNamed(root, first.substr(deep ? 1 : 0), deep, matches);
    if (matches.size() != 1) {
        throw DataError(fmt::format("overrides: \"{}\" names {} nodes below {}", first, matches.size(), root.name));
    }
    // Each part must be unique by itself: with two children "Arm", "Arm/Hand" fails even if only
    // one of them has a "Hand". The pointers lead into the children vectors, so the result holds
    // only until one of those vectors changes.
    return slash == path.npos ? *matches[0] : FindOverridden(*matches[0], path.substr(slash + 1));
}

}  // namespace Dunvark
