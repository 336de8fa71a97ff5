#pragma once
// Records whether the last press of the left button fell on the screen overlay, so the camera does
// not orbit while the student uses a control. A module subclasses it as its MouseCursor.
#include "engine/core/Behaviour.h"

namespace kit {

class PointerGuard : public engine::Behaviour {
  public:
    static inline bool obstacle = false;
    void Update() override;
    static bool IsPointerOverUIObject();
};

// Turns its object to face the main camera every frame. A module subclasses it as CameraLookAt.
class FaceCamera : public engine::Behaviour {
  public:
    void Update() override;

  protected:
    // The camera to face; the module may name another (the car's own camera).
    virtual engine::GameObject* CameraToFace() const;
};

}  // namespace kit
