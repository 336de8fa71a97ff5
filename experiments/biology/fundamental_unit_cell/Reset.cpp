#include "experiments/biology/fundamental_unit_cell/Reset.h"

#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/WayBack.h"

namespace FundamentalUnitCell {

void Reset::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void Reset::SetChildFalse() {
    engine::GameObject* p = parent.get();
    if (!p) return kit::ReportMissing("the parent whose children Reset closes", this);
    engine::Transform* t = p->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::Transform* child = t->GetChild(i)) child->gameObject()->SetActive(false);
}

// The scene the viewer was opened from is the app's: its way back restores what the viewer changed
// and shows the experiment list, where loading that scene by itself would not.
void Reset::ResetScence() { kit::TakeTheWayBack(kModule); }

}  // namespace FundamentalUnitCell
