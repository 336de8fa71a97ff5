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
    // Turns about the world's up only, square to the camera's line of sight: an upright part (a
    // bench clock) that stays standing and faces each fixed view straight on.
    bool uprightAlongView = false;
    // Turns with the camera itself: square to its line of sight from every view, straight down
    // included, its top to the screen's top. A name card that must read from above as from the side.
    bool squareToView = false;
    void Update() override;

  protected:
    // The camera to face; the module may name another (the car's own camera).
    virtual engine::GameObject* CameraToFace() const;
};

}  // namespace kit
