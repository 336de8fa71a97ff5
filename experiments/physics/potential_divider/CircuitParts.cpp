/*
 * Gives the circuit's parts their starting values, their meter lead markers and their changes of
 * appearance. Each Start fills in the lead positions through FindLeads, and the battery and
 * resistors also set their electrical values there. Battery::Update reacts once to an explosion
 * flag set on the battery, while ResetLook restores the case colours.
 */
#include "experiments/physics/potential_divider/CircuitParts.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/InstructionDataScriptPotentialDivider.h"

namespace PotentialDivider {

// Looks at direct children only, in child order, so a tagged object deeper down is not found. A
// null parent gives null.
engine::GameObject* FirstChildTagged(engine::GameObject* parent, const std::string& tag) {
    if (!parent) return nullptr;
    engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* c = t->GetChild(i)->gameObject(); c->CompareTag(tag)) return c;
    return nullptr;
}

namespace {
// Works for any part type with these two members. It overwrites them without checking the result,
// so a missing marker leaves a null reference.
template <class Part>
void FindLeads(Part& p) {
    p.blackWirePosition = FirstChildTagged(p.gameObject(), "BlackWire");
    p.redWirePosition = FirstChildTagged(p.gameObject(), "RedWire");
}

// Does nothing when the renderer or its material is missing.
void Colour(const engine::Ref<engine::Renderer>& r, engine::Color c) {
    if (r)
        if (auto m = r->material()) m->set_color(c);
}
}  // namespace

// ---- battery ----

void Battery::Start() {
    // Start replaces whatever voltage was set before it ran, so a different value has to be set
    // afterwards.
    voltageValue = 9;
    // The 9 V model's own current value (the frame's battery table), so a battery measured before
    // any edit reads a current that belongs to it.
    currentValue = 1.5f;
    FindLeads(*this);
}

void Battery::Update() {
    // particleSystemPlayed limits the effect to one run; without it the explosion would start
    // again on each frame while isExploded stays true.
    if (!isExploded || particleSystemPlayed) return;
    if (explosionEffect) explosionEffect->Play();
    // The index follows the order of the colour lists: 9 V is 0, 12 V is 1, 15 V is 2. Another
    // voltage gives -1, which skips the scorched colour but still plays the effect.
    const int model = voltageValue == 9 ? 0 : voltageValue == 12 ? 1 : voltageValue == 15 ? 2 : -1;
    if (model >= 0 && model < static_cast<int>(batteryMaterials.size()) &&
        model < static_cast<int>(batteryDamagedTexture.size()))
        Colour(batteryMaterials[model], batteryDamagedTexture[model]);
    particleSystemPlayed = true;
}

void Battery::ShowModel(float volts) {
    if (volts != 9 && volts != 12 && volts != 15) return;
    kit::Show(battery9v, volts == 9);
    kit::Show(battery12v, volts == 12);
    kit::Show(battery15v, volts == 15);
}

engine::GameObject* Battery::ShownModel() const {
    for (auto* m : {&battery9v, &battery12v, &battery15v})
        if (*m && (*m)->activeSelf()) return m->get();
    return nullptr;
}

// Stops at the shorter of the two lists. Only colours change; isExploded and particleSystemPlayed
// keep their values.
void Battery::ResetLook() {
    for (size_t i = 0; i < batteryMaterials.size() && i < batteryDefaultTexture.size(); ++i)
        Colour(batteryMaterials[i], batteryDefaultTexture[i]);
}

// ---- resistors ----

void Resistor::Start() {
    resistance = 10;
    FindLeads(*this);
}

void Resistor::SetColorCode(int index) {
    AppManager* app = AppManager::instance.get();
    // A bad index is reported and leaves the bands as they are, and the guided tour is not told of
    // a change.
    if (!app || index < 0 || index >= static_cast<int>(app->resistorColorCode.size())) {
        kit::ReportMissing("colour code " + std::to_string(index) + " in AppManager.resistorColorCode", this);
        return;
    }
    if (resistorBody) {
        const auto& bands = app->resistorColorCode[index].bands;
        engine::Transform* body = resistorBody->transform();
        int band = 0;
        for (int i = 0; i < body->childCount() && band < static_cast<int>(bands.size()); ++i) {
            engine::GameObject* c = body->GetChild(i)->gameObject();
            // Only children whose names start with "Band" use up a colour, so other pieces of the
            // body can stand between them.
            if (c->name.rfind("Band", 0) != 0) continue;
            if (auto* r = c->GetComponent<engine::Renderer>())
                if (auto m = r->material()) m->set_color(bands[band]);
            // Counts a band even if it has no renderer, so the later bands keep their own colours.
            ++band;
        }
    }
    if (auto* tour = InstructionDataScriptPotentialDivider::Guided()) tour->ColourBandsChanged();
}

// Switches renderers rather than objects, so the lead markers stay active and keep their positions
// while hidden.
void Resistor::ShowLeads(bool on) {
    for (auto* lead : {&blackWirePosition, &redWirePosition})
        if (*lead)
            for (auto* r : (*lead)->GetComponentsInChildren<engine::Renderer>(true)) r->set_enabled(on);
}

void SimplifiedResistor::Start() {
    resistance = 10;
    FindLeads(*this);
}

void CurrentPoint::Start() { FindLeads(*this); }

}  // namespace PotentialDivider
