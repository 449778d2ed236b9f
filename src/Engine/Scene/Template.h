#pragma once

#include <memory>
#include <string_view>

#include "Engine/Scene/Node.h"

namespace Dunvark {

struct AssetFile;
struct TemplateRecipe;

/// A tree of nodes to make instances of (see Instantiate.h). The format is in docs/assets.md.
class Template {
public:
    static constexpr std::string_view Extension = ".template.json";
    static std::shared_ptr<Template> Load(const AssetFile& file);

    /// In no world: its components hold their fields and never run.
    const Node& Prototype() const { return *prototype_; }
    /// For the files that place this template.
    const TemplateRecipe& Recipe() const { return *recipe_; }

private:
    std::shared_ptr<const TemplateRecipe> recipe_;
    std::unique_ptr<Node> prototype_;
};

}  // namespace Dunvark
