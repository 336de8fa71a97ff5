/*
 * Runs the bench's decays: a single decay of the chosen parent, or the uranium chain one press at
 * a time. A press reaches StartDecay, which asks DecayTypes for the mode, then shows the new
 * nucleus and starts the particle system, the path and the animator flag that suit the current
 * field. The chain's place is kept in Decay::decaySteps, which a choice of field puts back to 1.
 * The classes find each other through Get(), which may give null, so the result is tested before
 * use. Progress goes out to the guidance steps and, when a tour is on, to its handlers.
 */
#include "experiments/physics/radioactivity/Decay.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/radioactivity/Frame.h"
#include "experiments/physics/radioactivity/Isotopes.h"

namespace Radioactivity {

namespace {
using kit::Show;
// Null while no tour is on, so the tour calls below are skipped on a bench in free use.
InstructionDataScriptRadioactivity* Tour() { return InstructionDataScriptRadioactivity::On(); }
RadioactiveComponentSelection* Selection() { return RadioactiveComponentSelection::Get(); }

void Flag(engine::GameObject* particle, const std::string& name, bool on) {
    if (!particle) return;
    if (auto* a = particle->GetComponent<engine::Animator>()) a->SetBool(name, on);
}
// An index past the end is ignored, so an array with fewer particles than the chain has steps only
// loses those animations.
void Flag(const std::vector<engine::Ref<engine::GameObject>>& particles, std::size_t i, const std::string& name,
          bool on) {
    if (i < particles.size()) Flag(particles[i].get(), name, on);
}
// The magnetic animations carry the electric name with a suffix: "Alpha3Bool" becomes
// "Alpha3Bool_Magnetic". Carbon's flags and "GammaBool" do not follow this, so they are spelled
// out where they are set.
std::string Field(const std::string& electric) { return TypesFields::Electric() ? electric : electric + "_Magnetic"; }
void Play(engine::ParticleSystem* p) {
    if (p) p->Play();
}
void Stop(engine::Animator* a) {
    if (a) a->set_enabled(false);
}
}  // namespace

void Tint(engine::GameObject* button, bool selected) {
    if (!button) return;
    auto* ui = UIManagerRadioactivity::Get();
    // The two colours belong to the screen manager; without it, or without an Image on the button,
    // the picture keeps its colour.
    if (auto* img = button->GetComponent<engine::Image>(); img && ui)
        img->color = selected ? ui->buttonClickColor : ui->buttonColor;
}

void Usable(engine::GameObject* control, bool on) {
    if (!control) return;
    if (auto* s = control->GetComponent<engine::Selectable>()) s->interactable = on;
}

const std::vector<ChainStep>& Chain() {
    // In each row particle is digit - 1. The eight alpha rows use alpha[0] to alpha[7] and the six
    // beta rows use beta[1] to beta[6]; beta[0] is carbon's particle. ChangeAnimationState clears
    // the flags by the same numbering, so change the two together.
    static const std::vector<ChainStep> chain = {
        {"Thorium-234", true, 0, 1},  {"Protactinium-234", false, 1, 2}, {"Uranium-234", false, 2, 3},
        {"Thorium-230", true, 1, 2},  {"Radium-226", true, 2, 3},        {"Radon-222", true, 3, 4},
        {"Polonium-218", true, 4, 5}, {"Lead-214", true, 5, 6},          {"Bismuth-214", false, 3, 4},
        {"Polonium-214", false, 4, 5}, {"Lead-210", true, 6, 7},         {"Bismuth-210", false, 5, 6},
        {"Polonium-210", false, 6, 7}, {"Lead-206", true, 7, 8}};
    return chain;
}

std::pair<int, int> ChainNumbers(int k) {
    const IsotopeAtomicMassAndnumberData* n = IsotopeAtomicMassAndnumberData::Get();
    if (!n) return {0, 0};
    using D = IsotopeAtomicMassAndnumberData;
    // Rows name the members rather than copy values, so each call reads the scene's current table.
    // Their order must match Chain(): k = 5 takes row 4, the mass and number of radium. A k
    // outside 1 to 14, or no table, gives {0, 0}.
    static const std::pair<int D::*, int D::*> rows[] = {
        {&D::thAtomicMass, &D::thAtomicNumber},   {&D::paAtomicMass, &D::paAtomicNumber},
        {&D::u1AtomicMass, &D::u1AtomicNumber},   {&D::th1AtomicMass, &D::th1AtomicNumber},
        {&D::raAtomicMass, &D::raAtomicNumber},   {&D::rnAtomicMass, &D::rnAtomicNumber},
        {&D::poAtomicMass, &D::poAtomicNumber},   {&D::pb1AtomicMass, &D::pb1AtomicNumber},
        {&D::biAtomicMass, &D::biAtomicNumber},   {&D::po1AtomicMass, &D::po1AtomicNumber},
        {&D::pb2AtomicMass, &D::pb2AtomicNumber}, {&D::bi1AtomicMass, &D::bi1AtomicNumber},
        {&D::po2AtomicMass, &D::po2AtomicNumber}, {&D::pbAtomicMass, &D::pbAtomicNumber}};
    if (k < 1 || k > 14) return {0, 0};
    return {n->*rows[k - 1].first, n->*rows[k - 1].second};
}

// --- the decay button ----------------------------------------------------------------------------------

void Decay::DecayButton(bool on) { Usable(startDecayButton.get(), on); }

void Decay::Caption(const char* text) {
    if (startDecayButton) kit::SetText(kit::FindTextComponent(startDecayButton.get()), text);
}

// The order is alpha, beta, gamma; SingleStage and ChainStepNow pick paths by that index.
std::vector<engine::GameObject*> Decay::Paths(bool electric) const {
    if (electric) return {alphaRay_Electric.get(), betaRay_Electric.get(), gammaRay_Electric.get()};
    return {alphaRay_Magnetic.get(), betaRay_Magnetic.get(), gammaRay_Magnetic.get()};
}

// Both fields are covered, so paths shown under one field also go after a switch to the other.
void Decay::HidePaths() {
    for (bool electric : {true, false})
        for (engine::GameObject* p : Paths(electric)) Show(p, false);
}

// Clears the electric and the magnetic flag of each particle, since the field may have changed
// after the flag was set.
void Decay::ChangeAnimationState() {
    for (int k = 1; k <= 8; ++k) {
        const std::string n = "Alpha" + std::to_string(k) + "Bool";
        Flag(alpha, k - 1, n, false);
        Flag(alpha, k - 1, n + "_Magnetic", false);
    }
    Flag(beta, 0, "BetaCarbonElectric", false);
    Flag(beta, 0, "BetaCarbonMagnetic", false);
    // Starts at 2 because beta[0] has carbon's own flag names, cleared above, and digit 1 belongs
    // to the separate cobalt particle.
    for (int k = 2; k <= 7; ++k) {
        const std::string n = "Beta" + std::to_string(k) + "Bool";
        Flag(beta, k - 1, n, false);
        Flag(beta, k - 1, n + "_Magnetic", false);
    }
    Flag(betaCobalt.get(), "Beta1Bool", false);
    Flag(betaCobalt.get(), "Beta1Bool_Magnetic", false);
    Flag(gamma.get(), "GammaBool", false);
}

void Decay::StartDecay() {
    // Lets ComponentMovePathDraw::Update begin its work; until the first decay it returns at once.
    isDecay = true;
    RadioactiveComponentSelection* s = Selection();
    if (s && s->okResetButton) s->okResetButton->interactable = false;
    if (!DecayTypes::Multi()) {
        DecayButton(false);
        SingleStage();
        // Tested before reporting, so the delayed watch report is queued only for a decay made
        // while the guidance stood at this step.
        if (kit::AtStep(kDecayStep)) {
            kit::ReportStep(kDecayStep);
            Invoke("ReportWatch", 10);
        }
        return;
    }
    // Must come before ChainStepNow: the fourteenth step stops this animator, and enabling it
    // afterwards would set it going again.
    if (uraniumAnim) uraniumAnim->set_enabled(true);
    // The count names the step about to run and rises after it: the first press runs step 1 and
    // leaves 2. Past 14 no step runs, which keeps the index into Chain() within the table.
    if (decaySteps <= 14) ChainStepNow();
    ++decaySteps;
    kit::ReportStep(kChainPressStep);
    kit::ReportStepAtGate(kChainOnStep);
}

void Decay::ReportWatch() { kit::ReportStep(kWatchStep); }

// Stops the parent's animator, shows the daughter nucleus with its numbers, then launches the
// particle on the current field's path. Without the selection or the table of numbers nothing is
// launched.
void Decay::SingleStage() {
    RadioactiveComponentSelection* s = Selection();
    const IsotopeAtomicMassAndnumberData* n = IsotopeAtomicMassAndnumberData::Get();
    if (!s || !n) return;
    const bool electric = TypesFields::Electric();
    const std::vector<engine::GameObject*> paths = Paths(electric);
    switch (s->Chosen()) {
        case Parent::Uranium:
            Stop(uraniumAnim.get());
            s->ShowNucleus("Thorium", n->thAtomicMass, n->thAtomicNumber);
            Play(alphaDecay.get());
            Show(paths[0], true);
            Flag(alpha, 0, Field("Alpha1Bool"), true);
            break;
        case Parent::Carbon:
            Stop(carbonAnim.get());
            s->ShowNucleus("Nitrogen", n->nAtomicMass, n->nAtomicNumber);
            Play(betaDecay.get());
            Show(paths[1], true);
            Flag(beta, 0, electric ? "BetaCarbonElectric" : "BetaCarbonMagnetic", true);
            // The tour's carbon lesson belongs to the electric field, so a decay in the magnetic
            // field does not move it on.
            if (auto* t = Tour(); t && electric) t->CarbonDecayed();
            break;
        case Parent::Cobalt:
            Stop(cobaltAnim.get());
            s->ShowNucleus("Nickel", n->niAtomicMass, n->niAtomicNumber);
            Play(gamaDecay.get());
            Show(paths[2], true);
            // Cobalt gives off a beta particle as well as gamma, so both paths are shown and two
            // particles are flagged.
            Show(paths[1], true);
            Flag(betaCobalt.get(), Field("Beta1Bool"), true);
            Flag(gamma.get(), "GammaBool", true);
            break;
    }
}

// Runs step k from row k - 1 of the chain. For k = 5 in the electric field it shows Radium-226,
// the alpha path and components[4], and sets "Alpha3Bool" on alpha[2]. Steps before this one keep
// their components and arrows, so the chart fills up press by press.
void Decay::ChainStepNow() {
    const int k = decaySteps;
    const ChainStep& step = Chain()[k - 1];
    const auto [mass, number] = ChainNumbers(k);
    if (RadioactiveComponentSelection* s = Selection()) s->ShowNucleus(step.nucleus, mass, number);
    if (static_cast<std::size_t>(k - 1) < components.size()) Show(components[k - 1], true);
    if (static_cast<std::size_t>(k - 1) < arrows.size()) Show(arrows[k - 1], true);
    const std::vector<engine::GameObject*> paths = Paths(TypesFields::Electric());
    Play(step.alpha ? alphaDecay.get() : betaDecay.get());
    Show(paths[0], step.alpha);
    Show(paths[1], !step.alpha);
    const std::string name = (step.alpha ? "Alpha" : "Beta") + std::to_string(step.digit) + "Bool";
    Flag(step.alpha ? alpha : beta, static_cast<std::size_t>(step.particle), Field(name), true);
    if (k == 1) Caption("Continue");
    // Lead-206 is the end of the chain: the button is locked so that no further press comes, and
    // the tour hears that the chain is over.
    if (k == 14) {
        Stop(uraniumAnim.get());
        DecayButton(false);
        if (auto* t = Tour()) t->ChainEnded();
    }
}

// --- the decay type ------------------------------------------------------------------------------------

void DecayTypes::Start() {
    // The tour calls Start itself while locking the bench. A second run would throw the bench back
    // to the single-stage choice, so only the first one counts.
    if (started_) return;
    started_ = true;
    SingleStageDecay();
    Tint(singleStageButton.get(), true);
}

void DecayTypes::SingleStageDecay() {
    Decay* d = Decay::Get();
    if (d) {
        d->ChangeAnimationState();
        d->Caption("Start Decay");
    }
    // Both flags change before the selection is called, so whatever asks Multi() from there
    // already gets the new type.
    isSingleStageD = true;
    isMultiStageD = false;
    Tint(singleStageButton.get(), true);
    Tint(multiStageButton.get(), false);
    RadioactiveComponentSelection* s = Selection();
    if (s) {
        Show(s->carbonButton, true);
        Show(s->cobaltButton, true);
        Show(s->uraniumButton, true);
        Show(s->uraniumButtonMult, false);
        s->UraniumSelectedSingle();
    }
    if (d)
        for (engine::GameObject* p : d->Paths(true)) Show(p, false);
    Show(multiStageGraph, false);
}

// Leaves decaySteps alone, so a chain interrupted by a visit to the single stage can go on: with
// decaySteps at 4, three steps are done and the next press runs the fourth.
void DecayTypes::MultiStageDecay() {
    Decay* d = Decay::Get();
    if (d) {
        Flag(d->alpha, 0, "Alpha1Bool", false);
        d->Caption("Start Decay");
    }
    isSingleStageD = false;
    isMultiStageD = true;
    Tint(singleStageButton.get(), false);
    Tint(multiStageButton.get(), true);
    RadioactiveComponentSelection* s = Selection();
    if (s) {
        Show(s->carbonButton, false);
        Show(s->cobaltButton, false);
        Show(s->uraniumButton, false);
        Show(s->uraniumButtonMult, true);
        s->UraniumSelectedMulti();
    }
    if (d) {
        for (engine::GameObject* p : d->Paths(true)) Show(p, false);
        // The chain goes on where it stood: its button reads so.
        if (d->decaySteps > 1) d->Caption("Continue");
    }
    Show(multiStageGraph, true);
    if (auto* t = Tour()) t->ChainChosen();
    Invoke("ReportChain", 10);
}

void DecayTypes::ReportChain() { kit::ReportStep(kChainStep); }

// --- the field -----------------------------------------------------------------------------------------

void TypesFields::Start() {
    Tint(electricFieldB.get(), isElectricField);
    Tint(magneticFieldB.get(), !isElectricField);
}

void TypesFields::ElectrciFieldSelected() { Select(true); }
void TypesFields::MagneticFieldSelected() { Select(false); }

// Choosing a field restarts the bench on uranium in the current decay type, even when the same
// field is chosen again. The field flag is set first because Electric() decides which paths and
// animation names are used from then on.
void TypesFields::Select(bool electric) {
    isElectricField = electric;
    Decay* d = Decay::Get();
    // The chain starts over in the new field; its components and arrows are hidden further down to
    // agree with this.
    if (d) d->decaySteps = 1;
    Tint(electricFieldB.get(), electric);
    Tint(magneticFieldB.get(), !electric);
    Show(electricCkt, electric);
    Show(magneticCkt, !electric);
    RadioactiveComponentSelection* s = Selection();
    if (s) s->ComponentSwitch();
    if (d) d->ChangeAnimationState();
    const bool multi = DecayTypes::Multi();
    if (s) {
        if (multi)
            s->UraniumSelectedMulti();
        else
            s->UraniumSelectedSingle();
    }
    if (!electric) kit::ReportStep(multi ? kChainMagneticStep : kMagneticStep);
    if (d) {
        for (auto& a : d->arrows) Show(a, false);
        for (auto& c : d->components) Show(c, false);
    }
    if (auto* ui = UIManagerRadioactivity::Get()) Show(ui->powerSupplyLabel, electric);
    if (auto* t = Tour(); t && !electric) t->MagneticChosen();
}

// --- the curved track ------------------------------------------------------------------------------------

std::vector<engine::Vector3> BezierPoints(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float n) {
    std::vector<engine::Vector3> out;
    if (!(n > 0)) return out;
    // Samples the middle of each of n equal parts, so neither a nor c is itself a point. For n =
    // 12, t runs 0.042, 0.125 and so on to 0.958, twelve points in all. An n of 0.5 or less starts
    // at t = 1 or beyond and gives none.
    for (float t = 0.5f / n; t < 1; t += 1 / n) {
        const float u = engine::Mathf::Clamp01(t);
        out.push_back(engine::Vector3::Lerp(engine::Vector3::Lerp(a, b, u), engine::Vector3::Lerp(b, c, u), u));
    }
    return out;
}

// Redraws the track each frame from the control points' present positions, so the curve follows
// them when they move.
void ComponentMovePathDraw::Update() {
    Decay* d = Decay::Get();
    if (!d || !d->isDecay || !point1 || !point2 || !point3) return;
    std::vector<engine::Vector3> points =
        BezierPoints(point1->transform()->position(), point2->transform()->position(), point3->transform()->position(),
                     vertexCount);
    // The empty test also protects points.back() below.
    if (points.empty() || DecayTypes::Multi()) return;
    ratio = 1 - 0.5f / vertexCount;
    RadioactiveComponentSelection* s = Selection();
    if (!s) return;
    switch (s->Chosen()) {
        case Parent::Uranium:
            if (lrAlpha) lrAlpha->SetPositions(points);
            break;
        case Parent::Carbon:
            if (betaObject) {
                engine::Transform* t = betaObject->transform();
                // Moves at most componentMoveSpeed units per second whatever the frame rate, and
                // stops at the last sample without passing it.
                t->SetPosition(engine::Vector3::MoveTowards(t->position(), points.back(),
                                                            componentMoveSpeed * engine::Time::deltaTime));
            }
            if (lrAlpha) lrAlpha->SetPositions(points);
            break;
        case Parent::Cobalt:
            // Asked each frame, so Play is called only when the system has stopped.
            if (gammaParticle && !gammaParticle->isPlaying()) gammaParticle->Play();
            Show(gammaLineRay, true);
            break;
    }
}

}  // namespace Radioactivity
