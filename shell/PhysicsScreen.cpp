#include "shell/PhysicsScreen.h"

namespace shell {

void PhysicsScreen::Awake() {
    UIView::Awake();
    instance = this;
}

}  // namespace shell
