#pragma once

#include <string>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Rendering/Effects/Effect.h"
#include "Engine/Rendering/Effects/EffectBatch.h"
#include "Engine/Rendering/Sprite.h"

namespace Dunvark {

/// A flat picture in the world: a sprite, a text, or a text over a sprite. It is read looking along the node's z axis.
class WorldSign : public Effect {
public:
    AssetRef<Sprite> sprite;  ///< stretched over the whole sign
    std::string text;         ///< bold and centred; shrinks to fit
    Vec2 size{1};             ///< m, times the node's scale
    float textSize = 0.6f;    ///< as a share of the sign's height
    Color textColor;
    Color color;  ///< tints the whole sign; free to change every frame
    bool faceCamera = false;
    /// m; nearer to the eye than this the sign thins out, and at half of it it is gone. 0 keeps it whole.
    float fadeNear = 0;

    void DeclareFields(Fields& fields) override;
    void Draw(EffectBatch& batch) const override;

private:
    Bitmap Compose() const;

    mutable std::shared_ptr<const Bitmap> picture_;
    /// What the picture was composed from.
    mutable std::tuple<AssetRef<Sprite>, std::string, Vec2, float, Color> composed_;
};

}  // namespace Dunvark
