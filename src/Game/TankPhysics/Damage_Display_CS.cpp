/*
 * Shows a tank's remaining durability as a text that follows its body and fades out. Each hit
 * starts a new routine under a new number, and an older routine stops when it sees that the number
 * has changed. Placement is worked out afresh every frame, so the text can hide and come back as
 * the camera turns.
 */
#include "Game/TankPhysics/Damage_Display_CS.h"

#include <fmt/format.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Rect.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"
#include "Game/TankPhysics/Damage_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

namespace {

constexpr float BottomRow = 100;  // pixels up from the bottom edge

}  // namespace

REGISTER_COMPONENT(Damage_Display_CS);

void Damage_Display_CS::DeclareFields(Fields& fields) {
    FIELD(offset);
    FIELD(time);
    FIELD(zoomScale);
}

void Damage_Display_CS::OnStart() {
    thisText = GetNode().Get<Text>();
    thisText->takesTouches = false;
    thisText->SetEnabled(false);
}

void Damage_Display_CS::Get_Damage(float currentDurability, float initialDurability) {
    // Rounded up, so a tank with 0.4 left shows 1 and not 0.
    thisText->text = fmt::format("{}/{}", std::ceil(currentDurability), initialDurability);
    StartRoutine(*this, Display(++displayingID));
}

Routine Damage_Display_CS::Display(int id) {
    for (float shown = 0; shown < time; shown += Time().Delta()) {
        // Leaves without hiding the text, which now belongs to the newer routine.
        if (displayingID != id) co_return;
        if (!damageControlScript || !damageControlScript->bodyTransform) break;
        // Fades evenly: 0.375 s into 1.5 s the opacity is 0.75.
        Place(1 - shown / time);
        co_yield Wait::NextFrame();
    }
    displayingID = 0;
    thisText->SetEnabled(false);
}

void Damage_Display_CS::Place(float opacity) {
    const Ref<Camera> camera = Camera_Manager_CS::MainCamera();
    const Node& body = *damageControlScript->bodyTransform;
    // Without a camera z is 0, which leads to the lower branch and hides the text.
    const Vec3 point = camera ? camera->WorldToScreen(body.Position()) : Vec3(0);
    thisText->SetAlpha(opacity);
    Rect& rect = Rect::Of(GetNode());
    if (point.z > 0) {
        // Half the height of the view at the body's depth. At 60 degrees and depth 20 it is about
        // 11.5, so an offset of 256 lifts the text by about 55 pixels; at depth 40, by half that.
        const float halfHeight = point.z * std::tan(glm::radians(camera->fieldOfView / 2));
        rect.SetScreenPosition({point.x, point.y + offset * 5 / (2 * halfHeight)});
        GetNode().SetLocalScale(Vec3(1));
        thisText->SetEnabled(true);
    } else {
        const bool selected = damageControlScript->isSelected && camera;
        thisText->SetEnabled(selected);
        if (!selected) return;
        rect.SetScreenPosition({point.x, BottomRow});
        GetNode().SetLocalScale(zoomScale);
    }
}

}  // namespace Dunvark::Maruvel::Dravik
