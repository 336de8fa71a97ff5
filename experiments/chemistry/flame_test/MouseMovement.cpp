#include "experiments/chemistry/flame_test/MouseMovement.h"

#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/FieldAccess.h"

namespace FlameTest {

void MouseMovement::SetZoom(float fov) {
    if (instance)
        instance->SetFovAndSlider(fov, true);
    else
        kit::ReportMissing("the bench camera's orbit control on the main camera");
}

}  // namespace FlameTest
