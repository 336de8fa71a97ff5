#include "experiments/physics/current_electricity/MeterBridge_Controller.h"

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/holders/TabHolders.h"
#include "experiments/physics/current_electricity/CircuitMath.h"

namespace CurrentElectricity {

void MeterBridge_Controller::OnEnable() {
    if (engine::GameObject* board = kit::FindAnyIfAny("BackBoardText"))
        kit::SetText(
            kit::FindTextComponent(board),
            "Objective:\nTo find resistance of a given wire using metre bridge and hence determine the "
            "resistivity(specific resistance) of its material.");
}

void MeterBridge_Controller::TakePanel() {
    if (panelTaken_) return;
    // The jockey's slider and button are in the panel's copy, which may come alive after this one.
    kit::UseLiveCopy(jockeyPosition);
    kit::UseLiveCopy(JockeySlider);
    panelTaken_ = JockeySlider && JockeySlider->gameObject()->activeInHierarchy();
    if (!panelTaken_) return;
    JockeySlider->onValueChanged.AddListener([this](float) { ChangeShapeJockeyone(); });
    if (jockeyPosition) jockeyPosition->interactable = keyIn && Jockey1 && Jockey1->activeSelf();
}

void MeterBridge_Controller::Start() {
    std::mt19937 draw(seed != 0 ? static_cast<unsigned>(seed) : std::random_device{}());
    ResistanceInwire = std::uniform_real_distribution<float>(2.f, 10.f)(draw);
    TakePanel();
}

float MeterBridge_Controller::JockeyAt() const { return JockeySlider ? JockeySlider->value() : 0.f; }

void MeterBridge_Controller::Update() {
    TakePanel();
    R1 = engine::ParseFloat(ResistanceText ? kit::GetText(ResistanceText.get()) : "").value_or(0.f);
    Divisions = R1 + ResistanceInwire;
    constant = Divisions != 0 ? 100.f / Divisions : 0.f;
    // The galvanometer reads only with the jockey on the wire.
    bool onWire = keyIn && Jockey1 && Jockey1->activeSelf();
    DeflectionNeedle = onWire ? BridgeDeflection(ResistanceInwire, R1, JockeyAt()) : 0.f;
}

void MeterBridge_Controller::EnableJockey() {
    if (!keyIn) return;
    kit::Show(Jockey, false);
    kit::Show(Jockey1, true);
    TakePanel();
    if (jockeyPosition) jockeyPosition->interactable = true;
    ChangeShapeJockeyone();
}

void MeterBridge_Controller::EnableKey(engine::GameObject* key) {
    if (keyIn || !key) return;
    StartCoroutine(KeyIn(key));
}

engine::Routine MeterBridge_Controller::KeyIn(engine::Ref<engine::GameObject> key) {
    if (auto* a = key->GetComponent<engine::Animator>()) a->Play("plug_key");
    co_await engine::WaitForSeconds(2.f);
    keyIn = true;
    if (engine::GameObject* grip = Jockey ? kit::ChildIfAny(Jockey.get(), 0) : nullptr)
        if (auto* c = grip->GetComponent<engine::Collider>()) c->set_enabled(true);
}

void MeterBridge_Controller::ChangeShapeJockeyone() {
    if (!Jockey1 || !JockeySlider) return;
    engine::Vector3 p = Jockey1->transform()->localPosition;
    p.x = wireStartX + (wireEndX - wireStartX) * JockeySlider->value() / 100.f;
    Jockey1->transform()->localPosition = p;
}

}  // namespace CurrentElectricity
