#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/AssetFieldContext.h"
#include "Engine/Scene/Private/RecipeIndex.h"

namespace Dunvark {

/// Turns recipes into nodes that are in no world, at once or in slices. It makes every node first and reads the
/// components' fields after, so a reference may point anywhere. Throws a DataError that names the node.
class TreeBuilder final : private AssetFieldContext {
public:
    explicit TreeBuilder(std::vector<NodeRecipe> roots);

    /// Makes, or reads the fields of, at most that many nodes.
    void Advance(size_t steps);
    /// 0..1
    float Progress() const { return static_cast<float>(stepsDone_) / static_cast<float>(StepCount()); }
    bool IsDone() const { return stepsDone_ == StepCount(); }
    /// Does what is left and hands over the roots.
    std::vector<std::unique_ptr<Node>> Finish();

private:
    size_t StepCount() const { return 2 * index_.Size(); }
    void MakeNode(size_t index);
    void ReadComponents(size_t index);
    Referable* ResolveReference(std::string_view path, const ReferenceType& wanted) override;

    std::vector<NodeRecipe> recipes_;
    RecipeIndex index_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Node*> nodes_;  ///< numbered as in index_
    size_t stepsDone_ = 0;
    size_t reading_ = RecipeIndex::Top;
};

}  // namespace Dunvark
