#pragma once
// The small components the mirrors lab's scenes carry besides the frame and the activities.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "experiments/physics/mirrors/Frame.h"
#include "experiments/physics/mirrors/LabFrame.h"
#include "framework/camera/PointerDrag.h"

namespace Mirrors {

// On Android, the enlarged copy of a control while the pointer is over it (the framework's).
class PointerDrag : public Lab::Thin<PointerDrag, framework::PointerDrag, "PointerDrag"> {};

// Sets its animation controller's bool `defalutAnimation` on its first frame.
class HandCursor : public Lab::Thin<HandCursor, engine::Behaviour, "HandCursor"> {
  public:
    std::string defalutAnimation;
    void Start() override;
};

// Opens the chemistry lab's scene in place of this one on its first frame.
class Loader : public Lab::Thin<Loader, engine::Behaviour, "Loader"> {
  public:
    void Start() override;
};

// The lab's own singleton marker (no relation to the framework's event bus).
class EventManager : public Lab::Thin<EventManager, engine::Behaviour, "EventManager"> {
  public:
    void Awake() override {
        if (!instance) Thin::Awake();
    }
};

struct GameUtils {
    // The colour of 0-255 channels, opaque.
    static engine::Color ConvertColor(float r, float g, float b) {
        return {r / 255.f, g / 255.f, b / 255.f, 1};
    }
};

// After all updates of each frame, faces the same way as the camera (its labels stay readable as
// the camera turns).
class Billboard : public Lab::Thin<Billboard, engine::Behaviour, "Billboard"> {
  public:
    engine::Ref<engine::Transform> cameraTransform;
    void LateUpdate() override;
};

}  // namespace Mirrors
