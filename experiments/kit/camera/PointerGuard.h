#pragma once
// Records whether the last press of the left button fell on the screen overlay, so the camera does
// not orbit while the student uses a control. A module subclasses it as its MouseCursor.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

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
    // The share of the way from its own place to the camera it stands at, shrunk by that share: the
    // same place and size on the screen, but in front of whatever lies between its place and the
    // eye (a name card beside a flask that the stand's rod would otherwise cross from a side view).
    float towardEye = 0;
    void Update() override;

  protected:
    // The camera to face; the module may name another (the car's own camera).
    virtual engine::GameObject* CameraToFace() const;

  private:
    void StandTowardEye(const engine::GameObject& cam);
    bool restTaken_ = false;
    engine::Vector3 restPosition_;  // in the parent's space, as the scene placed it
    engine::Vector3 restScale_;
};

}  // namespace kit
