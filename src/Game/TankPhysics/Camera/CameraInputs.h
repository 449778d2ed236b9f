#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

class Camera_Rotate_CS;
class Camera_Zoom_CS;
class GunCamera_Control_CS;

/// Follows the finger that holds an on-screen button.
class ButtonDrag {
public:
    /// Screen widths that it has moved to the right since the last call; 0 while the button is up.
    float Read(bool pressing, Vec2 startPosition, int fingerID);

private:
    bool isDown_ = false;
    float previousX_ = 0;
};

class Camera_Rotate_Input_00_Base_CS : public Component {
public:
    virtual void Prepare(Ref<Camera_Rotate_CS> arm) { owner = arm; }
    virtual void Get_Input() {}

protected:
    Ref<Camera_Rotate_CS> owner;
};

class Camera_Rotate_Input_01_Desktop_CS : public Camera_Rotate_Input_00_Base_CS {};

class Camera_Rotate_Input_02_Mobile_CS : public Camera_Rotate_Input_00_Base_CS {
public:
    void Get_Input() override;

private:
    ButtonDrag drag_;
};

/// A slow automatic orbit.
class Camera_Rotate_Input_88_Demo_CS : public Camera_Rotate_Input_00_Base_CS {
public:
    void Get_Input() override;
};

class Camera_Zoom_Input_00_Base_CS : public Component {
public:
    Ref<Camera_Zoom_CS> owner;

    virtual void Get_Input() {}
};

class Camera_Zoom_Input_01_Desktop_CS : public Camera_Zoom_Input_00_Base_CS {};

class Camera_Zoom_Input_02_Mobile_CS : public Camera_Zoom_Input_00_Base_CS {
public:
    void Get_Input() override;

private:
    ButtonDrag drag_;
};

class GunCamera_Control_Input_00_Base_CS : public Component {
public:
    Ref<GunCamera_Control_CS> owner;

    virtual void Get_Input() {}
};

class GunCamera_Control_Input_01_Desktop_CS : public GunCamera_Control_Input_00_Base_CS {};

class GunCamera_Control_Input_02_Mobile_CS : public GunCamera_Control_Input_00_Base_CS {
public:
    void Get_Input() override;

private:
    ButtonDrag drag_;
    bool isAimButtonDown = false;
    float pressingCount = 0;  ///< s that the aim button has been held
};

}  // namespace Dunvark::Maruvel::Dravik
