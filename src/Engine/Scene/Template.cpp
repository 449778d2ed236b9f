/*
 * Loads a template file into two forms that are kept together: the recipe as read, and a prototype
 * tree built from a copy of its root.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Assets/AssetKind.h"
#include "Engine/Scene/Private/RecipeReader.h"
#include "Engine/Scene/Private/TreeBuilder.h"

namespace Dunvark {

REGISTER_ASSET(Template);

std::shared_ptr<Template> Template::Load(const AssetFile& file) {
    auto loaded = std::make_shared<Template>();
    loaded->recipe_ = std::make_shared<TemplateRecipe>(ReadTemplateRecipe(file));
    loaded->prototype_ = std::move(TreeBuilder({loaded->recipe_->root}).Finish().front());
    return loaded;
}

}  // namespace Dunvark
