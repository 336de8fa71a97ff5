#include "experiments/kit/parts/HandleLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

void HandleLabel::Start() { lastPos = transform()->position(); }

void HandleLabel::Update() {
    curPos = transform()->position();
    bool still = (curPos - lastPos).sqrMagnitude() < 1e-10f;
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>()) r->set_enabled(still);
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(still);
    lastPos = curPos;
}

}  // namespace kit
