#include "experiments/biology/respiration/SceneHelpers.h"

#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Respiration {

// --- LabelShowHide -------------------------------------------------------------------------------

void LabelShowHide::Awake() {
    Thin::Awake();
    gameObject()->SetActive(false);
}

void LabelShowHide::Start() {
    BackButtonHandler::Register(this, [this] { OnBackButtonPressed(); });
    ApplyToggle();
}

void LabelShowHide::Caption(const std::string& s) { kit::SetText(info.get(), s); }

void LabelShowHide::LabelVisible(engine::GameObject* labelID, int labelType) {
    targetUI = labelID;
    Caption("Hide Label");
    currentType = labelType;
    gameObject()->SetActive(true);
}

void LabelShowHide::ApplyToggle() {
    kit::Show(targetUI, isVisible);
    Caption(isVisible ? "Hide Label" : "Show Label");
}

void LabelShowHide::Toggle() {
    isVisible = !isVisible;
    ApplyToggle();
}

void LabelShowHide::LabelInvisible() {
    if (currentType == int(LableType::staticType)) kit::Show(targetUI, true);
    gameObject()->SetActive(false);
    Caption("Hide Label");
    currentType = -1;
    targetUI = nullptr;
}

void LabelScript::OnEnable() {
    if (LabelShowHide::instance)
        LabelShowHide::instance->LabelVisible(gameObject(), int(type));
    else
        kit::ReportMissing("LabelShowHide", this);
}

// --- BodyTransparent -----------------------------------------------------------------------------

void BodyTransparent::Start() { Collect(); }

void BodyTransparent::Collect() {
    if (collected_) return;
    collected_ = true;
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        skinnedMeshRenderer.emplace_back(r);
        for (auto& m : r->materials()) {
            materials.push_back(m);
            own_.push_back(m ? m->color() : engine::Color::white());
        }
    }
}

void BodyTransparent::Apply(bool seeThrough) {
    Collect();
    const engine::Color& look = seeThrough ? transparent : opaque;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        auto& m = materials[i];
        if (!m) continue;
        m->SetInt("_SrcBlend", 1);                    // one
        m->SetInt("_DstBlend", seeThrough ? 10 : 0);  // one minus source alpha, or zero
        m->SetInt("_ZWrite", seeThrough ? 0 : 1);
        m->DisableKeyword("_ALPHATEST_ON");
        m->DisableKeyword("_ALPHABLEND_ON");
        if (seeThrough)
            m->EnableKeyword("_ALPHAPREMULTIPLY_ON");
        else
            m->DisableKeyword("_ALPHAPREMULTIPLY_ON");
        m->renderQueue = seeThrough ? 3000 : -1;
        engine::Color c = own_[i];
        c.a = look.a;
        m->set_color(c);
    }
}

void BodyTransparent::MakeTransparent() { Apply(true); }
void BodyTransparent::MakeOpaque() { Apply(false); }

// --- ToggleGameObject ----------------------------------------------------------------------------

void ToggleGameObject::OnEnable() {
    isOriginal = true;
    ApplyToggle();
}

void ToggleGameObject::Toggle() {
    isOriginal = !isOriginal;
    ApplyToggle();
}

void ToggleGameObject::ApplyToggle() {
    kit::Show(originalImage, isOriginal);
    kit::Show(hintImage, !isOriginal);
}

}  // namespace Respiration
