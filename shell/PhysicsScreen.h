#pragma once
// The experiment list of the "UI" scene. For now it is a screen like the others; the list of the
// chosen subject's experiments (read from "moduleDetails") and the bundle download come with it later.
#include "shell/UIView.h"

namespace shell {

class PhysicsScreen : public UIView {
  public:
    static inline engine::Ref<PhysicsScreen> instance;

    void Awake() override;
};

}  // namespace shell
