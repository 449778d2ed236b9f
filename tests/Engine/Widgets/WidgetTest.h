/*
 * Gives widget tests a canvas filled from JSON, access to its nodes by path, and simulated
 * touches. Show has to come first, since the lookups dereference what they find and so need an
 * existing node and component.
 */
#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/Display.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/WidgetSystem.h"
#include "Support/EngineTest.h"

namespace Dunvark {

/// A screen on which a canvas unit is a pixel.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Screen().Resize(1920, 1080); }

    /// Puts the nodes, JSON objects separated by commas, on a canvas.
    void Show(const std::string& nodes) {
        // The nodes become the children array of one template, which has to be written before
        // Require loads it by name.
        WriteAsset("Screen.template.json", R"({"components": {"Canvas": {}}, "children": [)" + nodes + "]}");
        Instantiate(*Assets().Require<Template>("Screen"));
    }

    // Includes hidden nodes, so a test can still reach one it has deactivated.
    Node& NodeAt(std::string_view path) const { return *world.Find(path, Hidden::Include); }

    template <class T>
    T& Get(std::string_view path) const {
        return *NodeAt(path).Get<T>();
    }

    Vec2 Middle(std::string_view path) const { return Get<Rect>(path).ScreenBounds().Center(); }

    void ExpectBounds(std::string_view path, Vec2 min, Vec2 max) const {
        const Area actual = Get<Rect>(path).ScreenBounds();
        EXPECT_THAT((std::array{actual.min.x, actual.min.y, actual.max.x, actual.max.y}),
                    testing::Pointwise(testing::FloatNear(0.01f), std::array{min.x, min.y, max.x, max.y}))
            << path;
    }

    // Runs a frame after each phase, so a tap's press and release fall in separate frames.
    void Touch(TouchPhase phase, Vec2 position, int finger = 0) {
        Input().SendTouch(finger, phase, position);
        RunFrames(1);
    }

    void Tap(Vec2 position) {
        Touch(TouchPhase::Down, position);
        Touch(TouchPhase::Up, position);
    }
    // Touches the middle of the node's bounds; another node lying on top there may take the touch.
    void Tap(std::string_view path) { Tap(Middle(path)); }
};

}  // namespace Dunvark
