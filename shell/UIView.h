#pragma once
// Base of the screens of the "UI" scene: a screen owns a camera and its canvases and shows or hides
// them together.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace shell {

class UIView : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<engine::Canvas>> canvases;

    // The creation step: the camera on this object and every canvas under it.
    void Awake() override;
    virtual void Show();
    virtual void Hide();

    // Whether the screen is shown: its canvases are on.
    bool IsShown() const;
};

}  // namespace shell
