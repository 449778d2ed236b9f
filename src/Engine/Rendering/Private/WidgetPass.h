#pragma once

#include "Engine/Rendering/DrawStats.h"
#include "Engine/Rendering/Private/WidgetAtlas.h"
#include "Engine/Rendering/Private/WidgetMesh.h"

namespace Dunvark {

class Image;
class Text;
struct PlacedGraphic;

/// Draws every widget, in one draw, over the bound framebuffer, which has the size of the screen.
class WidgetPass {
public:
    WidgetPass();

    void Draw(DrawStats& stats);

private:
    /// One drawing of a whole text: its shadow, its outline or its face.
    struct TextLayer {
        Color color;
        Vec2 offset{0};     ///< canvas units
        float outline = 0;  ///< canvas units
    };

    void BuildMesh();
    void Submit(DrawStats& stats);

    void AddImage(const Image& image, const PlacedGraphic& placed, WidgetBox box);
    void AddSprite(const Image& image, const WidgetBox& box, const WidgetPaint& paint);
    void AddShape(const WidgetBox& box, const WidgetPaint& paint, float cornerRadius, float border);

    void AddText(const Text& text, const PlacedGraphic& placed, const WidgetBox& box);
    void AddTextLayer(const Text& text, Vec2 boxUnits, const WidgetBox& box, const TextLayer& layer);

    Gl::Program program_{"Widget"};
    Gl::VertexArray vertexArray_;
    Gl::Buffer vertices_;
    WidgetAtlas atlas_;
    WidgetMesh mesh_;
};

}  // namespace Dunvark
