#include "experiments/kit/organism/adolescence/CloseUp.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void GlandCloseUp::Start() {
    // A gland whose scene names its renderer keeps it; else the one on its own object.
    if (rendererd) return;
    ModelTint::Start();
}

void GlandCloseUp::OnMouseDown() {
    if (hidesSceneCamera) Show(sceneCam, false);
    Show(CameraHormonal, true);
    Show(ModelMain, true);
    Show(CanvasM, true);
    Show(Canvas1, false);
    Show(Model1, false);
    Show(Model2, false);
    Show(label, true);
    for (auto& control : roomControls) Show(control, false);
}

void GlandCloseUp::OnDisable() { OnMouseExit(); }

namespace {
void Toward(engine::Transform* self, const engine::Ref<engine::Transform>& to, float speed) {
    if (!to) return;
    self->SetPosition(engine::Vector3::MoveTowards(self->position(), to->position(), speed * engine::Time::deltaTime));
}
}  // namespace

void CentreMove::SetAlpha(float a) {
    if (img) img->color = engine::Color{1, 1, 1, a};
}

void CentreMove::onClickX() {
    if (click == 1) return;  // a second choice goes on with the move and its fade
    click = 1;
    started_ = false;
}

void CentreMove::Update() {
    if (fading_) {
        // From opaque at the start of the move to clear after about a second; the last alpha kept
        // is the last one still 0 or more.
        alpha_ -= engine::Time::deltaTime;
        if (alpha_ >= 0)
            SetAlpha(alpha_);
        else
            fading_ = false;
    }
    if (click != 1) return;
    Toward(transform(), targetEnd, speed);
    if (!started_) {
        started_ = true;
        fading_ = true;
        alpha_ = 1;
        SetAlpha(1);
    }
    if (targetEnd && transform()->position() == targetEnd->position()) Show(Comb, true);
}

void CentreMove::OnExit() {
    click = 0;
    fading_ = false;
    started_ = false;
    Toward(transform(), targetStart, speed1);
    SetAlpha(1);
}

void CentreMoveUI::Update() { Toward(transform(), targetEnd, speed); }

void CentreMoveUI::OnExit() { Toward(transform(), targetStart, speed1); }

}  // namespace kit
