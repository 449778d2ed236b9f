/*
 * Turns template and scene files into finished node recipes. One RecipeReader reads one file with
 * one set of params: Patch applies a node's own keys, then its overrides, then its children, and
 * AppendChild places templates and spreads out repeats. A template placed with other than its
 * default params is read afresh by a nested reader, which is told how deep it stands. Along the
 * way trail_ holds the names down to the current node, for error messages and the depth limit.
 */
#include "Engine/Scene/Private/RecipeReader.h"

#include <fmt/ranges.h>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Private/Params.h"
#include "Engine/Scene/Private/RecipePatch.h"
#include "Engine/Scene/Private/Repeat.h"
#include "Engine/Scene/Template.h"

namespace Dunvark {
namespace {

// Params can tie a loop that the asset store does not see, and nested repeats multiply.
constexpr size_t MaxDepth = 64;
constexpr size_t MaxNodes = 200'000;

const TemplateRecipe& RecipeOf(const Value& path) { return Assets().Require<Template>(path.AsString())->Recipe(); }

DataError UnknownParam(std::string_view label, const TemplateRecipe& recipe) {
    return DataError(fmt::format("unknown param \"{}\" of {}", label, recipe.path));
}

/// Reads one file with one set of params.
class RecipeReader {
public:
    RecipeReader(Value params, size_t depth) : params_(std::move(params)), depth_(depth) {}

    NodeRecipe ReadTemplate(const TemplateRecipe& file) {
        return NamingTheNode([&] {
            // "Props/Lamp" gives "Lamp". Without a slash, rfind gives npos, and npos + 1 wraps to
            // 0, which keeps the whole path.
            const std::string name = file.path.substr(file.path.rfind('/') + 1);
            Enter(file.body, name);
            const Value* base = file.body.Find("template");
            NodeRecipe root = base ? PlaceBase(RecipeOf(*base)) : NodeRecipe{};
            // Replaces the name that came with the base, but goes before Patch so that a "name" in
            // the file still wins.
            root.name = name;
            Patch(root, file.body, {"template"});
            // Has to come last, since only Patch shows which params this file uses.
            if (base) RejectIdleParams(RecipeOf(*base));
            return root;
        });
    }

    std::vector<NodeRecipe> ReadScene(const Value& file) {
        return NamingTheNode([&] {
            for (const auto& member : file.AsObject()) {
                if (member.key != "children") throw DataError(member.key + ": a scene has only \"children\"");
            }
            NodeRecipe scene;
            Patch(scene, file, {});
            // The move is spelt out because a member of a local, unlike the local itself, would be
            // copied on return.
            return std::move(scene.children);
        });
    }

private:
    /// An error leaves `trail_` as it was where it arose.
    template <class Read>
    std::invoke_result_t<Read> NamingTheNode(Read read) {
        try {
            return read();
        } catch (const DataError& error) {
            // An empty trail means that the error belongs to the file as a whole, so there is no
            // node to name.
            if (trail_.empty()) throw;
            throw DataError(fmt::format("node {}: {}", fmt::join(trail_, "/"), error.what()));
        }
    }

    void Enter(const Value& source, const std::string& fallbackName) {
        const Value* name = source.IsObject() ? source.Find("name") : nullptr;
        trail_.push_back(name && name->IsString() ? name->AsString() : fallbackName);
        // Counts the levels of the readers above as well as this one's. A template that places
        // itself through a param therefore ends in an error instead of endless recursion.
        if (depth_ + trail_.size() > MaxDepth) throw DataError("nested too deeply: does a template place itself?");
    }

    /// `handled` are the keys that the caller sees to.
    void Patch(NodeRecipe& node, const Value& source, std::initializer_list<std::string_view> handled) {
        for (const auto& [key, value] : source.AsObject()) {
            if (key == "children" || key == "overrides" || std::ranges::find(handled, key) != handled.end()) continue;
            PatchNode(node, key, params_.Substitute(value));
        }
        // Overrides go before children, so their paths are looked up among the nodes that came
        // with the template, not among those this source adds.
        if (const Value* overrides = source.Find("overrides")) Override(node, Shallow(*overrides));
        if (const Value* children = source.Find("children")) AppendChildren(node, Shallow(*children));
    }

    /// Nested nodes substitute their own params, so that an error names the right one.
    Value Shallow(const Value& value) { return value.IsString() ? params_.Substitute(value) : value; }

    void Override(NodeRecipe& root, const Value& overrides) {
        for (const auto& [path, patch] : overrides.AsObject()) {
            // Looked up afresh for each key, because an earlier override may have renamed nodes or
            // added children. One that renames a node changes the path by which later ones reach
            // it.
            NodeRecipe& node = FindOverridden(root, path);
            // An empty value has no name to offer, so the override's path goes on the trail.
            Enter({}, path);
            Patch(node, patch, {});
            trail_.pop_back();
        }
    }

    void AppendChildren(NodeRecipe& parent, const Value& children) {
        size_t index = 0;
        for (const Value& child : children.AsArray()) {
            Enter(child, fmt::format("[{}]", index++));
            AppendChild(parent, Shallow(child));
            trail_.pop_back();
        }
    }

    void AppendChild(NodeRecipe& parent, const Value& source) {
        const size_t countBefore = nodeCount_;
        NodeRecipe node;
        if (const Value* path = source.Find("template")) {
            const Value* given = source.Find("params");
            // The params handed over are substituted here with this file's own, so "$size" in them
            // means the placing file's size and not the placed template's.
            node = Place(RecipeOf(params_.Substitute(*path)), given ? params_.Substitute(*given) : Value::Object{});
            Patch(node, source, {"template", "params", "repeat"});
        } else {
            Patch(node, source, {"repeat"});
        }

        const Value* repeat = source.Find("repeat");
        const auto spots = repeat ? ReadRepeat(params_.Substitute(*repeat)) : std::vector<RepeatSpot>(1);
        // Replaces what nested AppendChild calls have added since countBefore, as NodeCount
        // includes those nodes already. A node of 3 in all, repeated 4 times, adds 12. The check
        // comes before the copies are made, so an oversized repeat costs no memory.
        nodeCount_ = countBefore + node.NodeCount() * spots.size();
        if (nodeCount_ > MaxNodes) throw DataError("too many nodes");
        if (!repeat) return parent.children.push_back(std::move(node));
        // A count of 0 adds nothing, though the node has been read by then and its errors have
        // been reported.
        for (size_t i = 0; i < spots.size(); ++i) parent.children.push_back(RepeatedCopy(node, spots[i], i));
    }

    NodeRecipe Place(const TemplateRecipe& placed, const Value& given) const {
        Value values = placed.defaults;
        for (const auto& [label, value] : given.AsObject()) {
            if (!values.Find(label)) throw UnknownParam(label, placed);
            values.Set(label, value);
        }
        // With the default params the recipe worked out on loading serves as it is, which saves
        // reading the template again.
        if (values == placed.defaults) return placed.root;
        try {
            return RecipeReader(std::move(values), depth_ + trail_.size()).ReadTemplate(placed);
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}{}: {}", placed.path, Template::Extension, error.what()));
        }
    }

    /// A variant hands its base the params that the base declares.
    NodeRecipe PlaceBase(const TemplateRecipe& base) const {
        Value given = base.defaults;
        // Each label is there to be found, because ReadTemplateRecipe starts a variant's defaults
        // from those of its base. If the base declares color = "red" and the variant sets it to
        // "blue", the base is placed with "blue".
        for (auto& [label, value] : given.AsObject()) value = params_.Values().At(label);
        return Place(base, given);
    }

    /// A variant's param that neither it nor its base uses is a misspelt one.
    void RejectIdleParams(const TemplateRecipe& base) const {
        for (const auto& member : params_.Values().AsObject()) {
            if (!base.defaults.Find(member.key) && !params_.WasUsed(member.key)) throw UnknownParam(member.key, base);
        }
    }

    Params params_;
    size_t depth_;
    size_t nodeCount_ = 0;
    std::vector<std::string> trail_;
};

}  // namespace

TemplateRecipe ReadTemplateRecipe(const AssetFile& file) {
    TemplateRecipe recipe{file.path, file.Parse(), Value::Object{}, {}};
    // The base's defaults go in first, so that the file's own declarations replace them or add to
    // them.
    if (const Value* base = recipe.body.Find("template")) recipe.defaults = RecipeOf(*base).defaults;
    if (const Value* declared = recipe.body.Find("params")) {
        for (const auto& [label, value] : declared->AsObject()) recipe.defaults.Set(label, value);
    }
    // The declarations have done their work, and Patch would pass the key on to PatchNode, which
    // rejects it.
    recipe.body.Erase("params");
    recipe.root = RecipeReader(recipe.defaults, 0).ReadTemplate(recipe);
    return recipe;
}

std::vector<NodeRecipe> ReadSceneRecipe(const AssetFile& file) {
    // A scene has no params, so a "$label" in it is an unknown param and throws.
    return RecipeReader(Value::Object{}, 0).ReadScene(file.Parse());
}

}  // namespace Dunvark
