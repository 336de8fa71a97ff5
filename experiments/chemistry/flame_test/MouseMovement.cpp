#include "experiments/chemistry/flame_test/MouseMovement.h"

#include "engine/input/Input.h"
#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/kit/common/Children.h"

namespace FlameTest {

void MouseMovement::SetZoom(float fov) {
    if (instance)
        instance->SetFovAndSlider(fov, true);
    else
        kit::ReportMissing("the bench camera's orbit control on the main camera");
}

void MouseMovement::OrbitReleased() {
    // A finger let go; the mouse button's release (every click) leaves the card to its Next.
    if (engine::Input::touchCount == 0 || !Instructions::CardShown(&Instructions::orbitI)) return;
    isMouseOrbit = true;
    Instructions::instance->onOrbitNext();
}

}  // namespace FlameTest
