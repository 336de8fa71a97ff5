/*
 * Switches the lab between its activities, from a table that holds one row of flag, root, board,
 * room and guidance steps per activity. A button handler picks its row and passes it to Select,
 * which first runs CommonSelection to reset and hide what was there, then shows the new bench and
 * restarts the guidance. The activity flags are shared state: the UI manager's Reset reads them to
 * find the bench to put back, so they may be cleared only after it has run. The UI manager also
 * owns the time scale and the delayed guidance reports, which its Reset cancels.
 */
#include "experiments/chemistry/materials/Frame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/materials/CameraSwitchMaterials.h"
#include "experiments/chemistry/materials/Conduction.h"
#include "experiments/chemistry/materials/Displacement.h"
#include "experiments/chemistry/materials/Ductility.h"
#include "experiments/chemistry/materials/Malleability.h"
#include "experiments/chemistry/materials/Rusting.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/chemistry/materials/Water.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace Materials {

using engine::GameObject;
using engine::Ref;

// Does nothing for a null object or one without an Image, so lists with empty references can be
// passed straight in.
void Tint(GameObject* go, engine::Color c) {
    if (!go) return;
    if (auto* img = go->GetComponent<engine::Image>()) img->color = c;
}

void SetInteractable(GameObject* go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->interactable = on;
}

// Acts on a BoxCollider only; an object with another kind of collider keeps its state.
void SetCollider(GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}

// Camera and slider get the same value, so the slider does not show an old zoom after a reset.
// Either may be absent.
void SetZoom(float fov) {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = fov;
    if (MouseMovement* m = MouseMovement::instance.get(); m && m->cameraZoomInOutSlider)
        m->cameraZoomInOutSlider->set_value(fov);
}

bool InTour() { return InstructionDataScriptMaterials::On() != nullptr; }

// The surface takes c as given, while the body blends from plain water towards it at twice c's
// alpha, capped at 1. With c.a at 0 the body is plain water; at 0.25, t is 0.5 and it is halfway;
// from 0.5 up it has c's full colour at alpha 0.9.
void PaintWater(engine::MeshRenderer* r, engine::Color c, engine::Color water) {
    if (!r) return;
    auto m = r->material();
    m->SetColor("_TopColor", c);
    float t = std::min(1.f, 2 * c.a);
    m->set_color({water.r + (c.r - water.r) * t, water.g + (c.g - water.g) * t, water.b + (c.b - water.b) * t,
                  water.a + (0.9f - water.a) * t});
}

namespace {
// The coroutine holds only the step's address across the wait, so the step must outlive the delay.
engine::Routine ReportLater(const Lab::Step* step, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    kit::ReportStepAtGate(*step);
}
}  // namespace

// The wait belongs to the behaviour passed in and ends with its coroutines. The callers pass the
// UI manager, so its Reset drops a report still waiting. A null behaviour means no report.
void ReportAtGateLater(engine::Behaviour* on, const Lab::Step& step, float seconds) {
    if (on) on->StartCoroutine(ReportLater(&step, seconds));
}

namespace {
void FrontView() {
    if (CameraSwitchMaterials* views = CameraSwitchMaterials::instance.get()) views->FrontView();
}
void Slide(engine::RectTransform* rect, engine::Vector2 to, float seconds) {
    if (rect) engine::DOAnchorPos(rect, to, seconds);
}
}  // namespace

// ---- MetalPropertiesTypes ----

// One activity of the two bars: its flag, its button, where it stands, what it shows, and where the
// guidance restarts (and restarts after a reset).
struct MetalPropertiesTypes::Selection {
    // Pointers to members, so that one static table can name fields of whichever
    // MetalPropertiesTypes object Select runs on.
    bool MetalPropertiesTypes::*flag;  // null: hardness, which has none
    bool physicalBar;
    int button;
    // Workshop shows smallFactory and hides chemistryLab, Laboratory does the opposite, and
    // Unchanged keeps the room that OpenGroup has set.
    enum class Room { Workshop, Laboratory, Unchanged } room;
    Ref<GameObject> MetalPropertiesTypes::*root;
    Ref<GameObject> MetalPropertiesTypes::*board;
    // Whether the pause and fast-forward controls stay visible on this bench.
    bool timeControls;
    Ref<engine::RectTransform> MetalPropertiesTypes::*compare;
    // The x at which the comparison panel comes to rest when shown; CommonSelection sends the
    // panels away to x 500.
    float compareX;
    Ref<GameObject> MetalPropertiesTypes::*controls;  // the bench's own screen controls
    // Both steps must be set in a row that has a flag, because Select dereferences them without a
    // check.
    const Lab::Step* restart;
    const Lab::Step* resetRestart;
    // Called only while the tour runs, so these functions use the tour pointer unchecked. May be
    // null.
    void (*tour)(MetalPropertiesTypes&);
};

namespace {
using M = MetalPropertiesTypes;

void MalleabilityTour(M&) {
    MalleabilityController* mc = MalleabilityController::instance.get();
    if (!mc) return;
    for (GameObject* b : {mc->goldBlock.get(), mc->silverBlock.get(), mc->ironBlock.get(), mc->aluminiumBlock.get(),
                          mc->coalBlock.get(), mc->woodBlock.get()})
        SetCollider(b, false);
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    // The question buttons and the tour's comparison images are separate lists, so the index is
    // checked against the second one too.
    for (size_t i = 0; i < mc->metalQuetionImages.size(); ++i) {
        SetInteractable(mc->metalQuetionImages[i].get(), false);
        if (i < tour->compareMImag.size()) kit::Show(tour->compareMImag[i], false);
    }
}

// Moves the hint from the activity's button to the furnace and locks that button. The gold rod is
// left out of the loop because FurnaceClick turns it on.
void DuctilityTour(M& m) {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    kit::Show(tour->ductilityClickI, false);
    if (m.physicalTypeButtons.size() > 2) SetInteractable(m.physicalTypeButtons[2].get(), false);
    kit::Show(tour->furnanceClickI, true);
    if (DuctilityController* d = DuctilityController::instance.get())
        for (GameObject* r : {d->silverRod.get(), d->ironRod.get(), d->woodRod.get(), d->aluminiumRod.get()})
            SetCollider(r, false);
}

// Hands the hint over to the candles and keeps these four samples from being taken for now.
void HeatTour(M& m) {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    if (m.physicalTypeButtons.size() > 3) SetInteractable(m.physicalTypeButtons[3].get(), false);
    kit::Show(tour->cHeatI, false);
    kit::Show(tour->setallCandlesI, true);
    if (ConductionOfHeat* h = ConductionOfHeat::instance.get())
        for (GameObject* r : {h->goldObject.get(), h->woodObject.get(), h->ironObject.get(), h->aluminiumObject.get()})
            SetCollider(r, false);
}

void ElectricityTour(M& m) {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    kit::Show(tour->cElectricityI, false);
    if (m.physicalTypeButtons.size() > 4) SetInteractable(m.physicalTypeButtons[4].get(), false);
    ConductionOfElectricity* e = ConductionOfElectricity::instance.get();
    if (!e) return;
    // Gold is the first sample of the tour, so it alone is turned on here, together with its hint;
    // the others are turned off.
    SetCollider(e->goldCE.get(), true);
    kit::Show(tour->goldBlockI, true);
    for (GameObject* s : {e->silverCE.get(), e->ironCE.get(), e->aluminiumCE.get(), e->woodCE.get()})
        SetCollider(s, false);
    for (size_t i = 0; i < e->cElectricityQMark.size(); ++i) {
        SetInteractable(e->cElectricityQMark[i].get(), false);
        if (i < tour->cECompareImg.size()) kit::Show(tour->cECompareImg[i], false);
    }
}

void OxygenTour(M&) {
    // Locks the test tube zoom buttons for the tour; there is no hint to swap on this path.
    if (CameraSwitchMaterials* views = CameraSwitchMaterials::instance.get())
        for (auto& b : views->testTubeZoomButton) SetInteractable(b.get(), false);
}

void DisplacementTour(M& m) {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    kit::Show(tour->displacementRI, false);
    if (m.chemicalTypeButtons.size() > 2) SetInteractable(m.chemicalTypeButtons[2].get(), false);
    kit::Show(tour->spoonCopperI, true);
    if (DisplacementController* d = DisplacementController::instance.get()) {
        // nextButton is a Button reference and is set directly, while the other four are objects
        // whose Button has to be looked up.
        if (d->nextButton) d->nextButton->interactable = false;
        for (GameObject* b : {d->inferenceButton.get(), d->reactiveSeriesButton.get(), d->topArrowButton.get(),
                              d->downArrowButton.get()})
            SetInteractable(b, false);
    }
}

void WaterTour(M& m) {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    kit::Show(tour->reactionWithWaterI, false);
    if (m.chemicalTypeButtons.size() > 1) SetInteractable(m.chemicalTypeButtons[1].get(), false);
    kit::Show(tour->sodiumClickI, true);
}

using Room = M::Selection::Room;
}  // namespace

// The handlers below pick rows by fixed index, 0 hardness to 7 displacement, so a row added or
// moved means changing those indices. The button number in a row counts within its own bar and so
// starts again at 0 for the chemical activities.
const std::vector<M::Selection>& M::Selections() {
    static const std::vector<Selection> rows = {
        {nullptr, true, 0, Room::Workshop, &M::hardnessObject, nullptr, true, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
        {&M::isMalleability, true, 1, Room::Workshop, &M::meleabilityObjects, nullptr, true, &M::compareMalleability,
         -400, nullptr, &kChooseBlock, &kChooseBlock, MalleabilityTour},
        {&M::isDuctility, true, 2, Room::Workshop, &M::ductilityObjects, nullptr, true, nullptr, 0,
         &M::ductilityControls, &kChooseRod, &kChooseRod, DuctilityTour},
        {&M::isConductionOfHeat, true, 3, Room::Workshop, &M::conductionHeatObject, nullptr, true, nullptr, 0,
         nullptr, &kSetCandle, &kSetCandle, HeatTour},
        {&M::isConductionOfElectricity, true, 4, Room::Laboratory, &M::cElectricityObject, nullptr, false,
         &M::electricityCompare, -340, nullptr, &kPutSample, &kPutSample, ElectricityTour},
        {&M::isReactionWithOxy, false, 0, Room::Unchanged, &M::reactionWOxygen, &M::corrosionBoardPanel, true, nullptr,
         0, &M::rustingControls, &kHoverTube, &kHoverTube, OxygenTour},
        {&M::isReactionWithWater, false, 1, Room::Unchanged, &M::reactionWWater, &M::reactionWaterBoardPanel, false,
         nullptr, 0, &M::waterControls, &kSodiumInKerosene, &kClickSodium, WaterTour},
        {&M::isDispalcement, false, 2, Room::Unchanged, &M::dispalcementReaction, &M::reactiveSeriesC, false,
         nullptr, 0, nullptr, &kChooseDisplacement, &kChooseDisplacement, DisplacementTour},
    };
    return rows;
}

void MetalPropertiesTypes::Start() {
    kit::Show(uiCanvas, false);
    kit::Show(materialFScreen, true);
    kit::Show(fScreenWorldCanvas, true);
}

// Must not run before the UI manager's Reset, which would then find no activity to put back.
void MetalPropertiesTypes::ClearActivityFlags() {
    isMalleability = isDuctility = isConductionOfHeat = isConductionOfElectricity = false;
    isReactionWithOxy = isReactionWithWater = isDispalcement = false;
}

void MetalPropertiesTypes::CommonSelection() {
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    if (ui) ui->Reset();  // the flags still name the previous activity: it is the one reset
    kit::Show(materialFScreen, false);
    kit::Show(fScreenWorldCanvas, false);
    if (ui) kit::Show(ui->gameControllerC, true);
    // Without a UI manager the buttons fall back to white.
    engine::Color unclick = ui ? ui->unclickColor : engine::Color::white();
    for (auto& b : physicalTypeButtons) Tint(b.get(), unclick);
    // Every activity's root, board and controls are hidden, not just the previous one's, so the
    // result does not depend on what was open. The three chemical roots follow after the flags are
    // cleared.
    for (GameObject* o : {hardnessObject.get(), ductilityObjects.get(), meleabilityObjects.get(),
                          conductionHeatObject.get(), cElectricityObject.get(), corrosionBoardPanel.get(),
                          reactionWaterBoardPanel.get(), reactiveSeriesC.get(), ductilityControls.get(),
                          rustingControls.get(), waterControls.get()})
        kit::Show(o, false);
    Slide(electricityCompare.get(), {500, 0}, 0.25f);
    Slide(compareMalleability.get(), {500, 0}, 1);
    ClearActivityFlags();
    for (GameObject* o : {reactionWOxygen.get(), reactionWWater.get(), dispalcementReaction.get()}) kit::Show(o, false);
    for (auto& b : chemicalTypeButtons) Tint(b.get(), unclick);
}

// Runs in a fixed order: the old activity is reset and hidden, the new flag is set, and only then
// are the view, the tour and the guidance brought in, since they depend on the new activity.
void MetalPropertiesTypes::Select(const Selection& s) {
    CommonSelection();
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    // Hardness has no flag, so after it is chosen all flags are false and the next Reset finds no
    // bench to put back.
    if (s.flag) this->*s.flag = true;
    auto& bar = s.physicalBar ? physicalTypeButtons : chemicalTypeButtons;
    // A bar with fewer buttons than the table expects simply gets no highlight.
    if (s.button < static_cast<int>(bar.size()) && ui) Tint(bar[s.button].get(), ui->clickColor);
    kit::Show(this->*s.root, true);
    if (s.board) kit::Show(this->*s.board, true);
    if (s.controls) kit::Show(this->*s.controls, true);
    if (s.room != Room::Unchanged) {
        kit::Show(smallFactory, s.room == Room::Workshop);
        kit::Show(chemistryLab, s.room == Room::Laboratory);
    }
    // Overrides CommonSelection, which has just shown the controls for every activity;
    // electricity, water and displacement hide them again.
    if (ui) kit::Show(ui->gameControllerC, s.timeControls);
    if (s.compare) Slide((this->*s.compare).get(), {s.compareX, 0}, 1);
    if (!s.flag) return;  // hardness: no second view, no guidance
    FrontView();          // again, with the activity's flag set (the heat bench's own front pose)
    if (s.tour && InTour()) s.tour(*this);
    // The guidance jumps to one step and saves another to resume from. They differ only for water,
    // which starts at kSodiumInKerosene but resumes at kClickSodium; the other rows name the same
    // step twice.
    kit::JumpToStep(*s.restart);
    kit::SaveResumeStep(*s.resetRestart, false);
}

// Select returns early for hardness without touching the guidance, so its hint is shown here as
// separate text, and only when one is set.
void MetalPropertiesTypes::HardnessSelection() {
    Select(Selections()[0]);
    if (auto* help = framework::ContextualHelpSystem::instance.get(); help && !hardnessHint.empty())
        help->ShowGuidanceText_Separately(hardnessHint, framework::AppearHintWindowType::TopRight);
}
void MetalPropertiesTypes::MeleabilitySelction() { Select(Selections()[1]); }
void MetalPropertiesTypes::DuctilitySelection() { Select(Selections()[2]); }
void MetalPropertiesTypes::ConductionHeatSelection() { Select(Selections()[3]); }
void MetalPropertiesTypes::ConductionOfElectricitySelection() { Select(Selections()[4]); }
void MetalPropertiesTypes::ReactionWithOxygen() { Select(Selections()[5]); }
void MetalPropertiesTypes::ReactionWithWaterFun() {
    Select(Selections()[6]);
    // Has to come after Select, whose reset stops the UI manager's coroutines and would cancel
    // this report at once.
    if (UIManagerMaterials* ui = UIManagerMaterials::instance.get())
        ReportAtGateLater(ui, kSodiumInKerosene, static_cast<float>(ui->observeDelayCHelp));
}
void MetalPropertiesTypes::DisplacementReaction() { Select(Selections()[7]); }

void MetalPropertiesTypes::OpenGroup(bool physical) {
    // Kept after the group is closed: BackToMaterialsScreen reads it to report which group the
    // student came back from.
    isPhysicalProp = physical;
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    if (ui) {
        ui->isbackToMScreen = false;
        kit::Show(ui->backButton, false);
    }
    kit::Show(materialFScreen, false);
    kit::Show(fScreenWorldCanvas, false);
    FrontView();
    kit::Show(uiCanvas, true);
    kit::Show(physicalButtonC, physical);
    kit::Show(chemicaButtonC, !physical);
    // The room is set before the first activity is chosen, because the chemical rows leave it
    // unchanged and rely on this choice.
    kit::Show(smallFactory, physical);
    kit::Show(chemistryLab, !physical);
    // Each group opens on a default activity: malleability for the physical one, the reaction with
    // oxygen for the chemical one. This also resets whichever activity was used last.
    physical ? MeleabilitySelction() : ReactionWithOxygen();
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        // Both group hints go: the other group's would stay over the bench for the whole path.
        kit::Show(tour->physicalPropI, false);
        kit::Show(tour->chemicalPropI, false);
        // The tour goes on with the camera: the left button is freed and hinted, while the buttons
        // of the bar just opened are locked.
        if (auto* views = CameraSwitchMaterials::instance.get(); views && views->leftButton)
            views->leftButton->interactable = true;
        kit::Show(tour->camLeftI, true);
        for (auto& b : physical ? physicalTypeButtons : chemicalTypeButtons) SetInteractable(b.get(), false);
    }
}

void MetalPropertiesTypes::PhysicalPropertySelected() {
    OpenGroup(true);
    kit::ReportStep(kChoosePhysical);
}

void MetalPropertiesTypes::ChemicalPropertySelected() {
    OpenGroup(false);
    kit::ReportStep(kChooseChemical);
    // Started after OpenGroup for the same reason as in ReactionWithWaterFun: the selection inside
    // it cancels waiting reports.
    if (UIManagerMaterials* ui = UIManagerMaterials::instance.get())
        ReportAtGateLater(ui, kObserveChemical, static_cast<float>(ui->observeDelayCHelp));
}

// ---- UIManagerMaterials ----

void UIManagerMaterials::Awake() {
    Thin::Awake();
    // The back button stays hidden on WebGL; BackToMaterialsScreen applies the same test whenever
    // it would show the button.
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManagerMaterials::Start() {
    // Runs while started_ is still false, so this first showing of the screen reports no step.
    BackToMaterialsScreen();
    started_ = true;
}

// Returns to the group chooser without resetting the bench. The activity flags stay set, so the
// next selection's Reset still puts back the activity that was left.
void UIManagerMaterials::BackToMaterialsScreen() {
    isbackToMScreen = true;
    kit::Show(backButton, engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer);
    MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
    if (types) {
        kit::Show(types->materialFScreen, true);
        kit::Show(types->fScreenWorldCanvas, true);
    }
    if (CameraSwitchMaterials* views = CameraSwitchMaterials::instance.get()) views->FristScreenView();
    // The camera has been moved by now even if there is no types object; the rest needs its
    // fields.
    if (!types) return;
    for (GameObject* o : {types->uiCanvas.get(), types->physicalButtonC.get(), types->chemicaButtonC.get(),
                          types->chemistryLab.get(), types->smallFactory.get(), types->dispalcementReaction.get()})
        kit::Show(o, false);
    // At the scene's start the guidance has not begun: a report then would skip its whole list.
    if (started_) kit::ReportStep(types->isPhysicalProp ? kBackFromPhysical : kBackFromChemical);
}

// Puts back the bench whose flag is set, along with the state shared by all activities: time,
// pause icons, camera and zoom. It leaves the activity flags alone, since CommonSelection clears
// them afterwards.
void UIManagerMaterials::Reset() {
    // Undoes both a pause, which sets 0, and fast-forward, which sets 3.
    engine::Time::timeScale = 1;
    isPause = false;
    kit::Show(pauseImg, true);
    kit::Show(playImg, false);
    engine::Log::Info("this function use to reset the use-case");
    // Uses the flags of the activity being left; Select asks for the front view again once the new
    // flag is set.
    FrontView();
    SetZoom(60);
    // Whatever the activities scheduled before the reset (a delayed guidance check, a cork) would
    // act on a bench put back: every one of them is cancelled.
    StopAllCoroutines();
    MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
    if (types && types->isMalleability) {
        if (MalleabilityController* mc = MalleabilityController::instance.get()) {
            mc->ResetMetalPosition();
            // The question buttons are shown again along with the blocks, ready for another round.
            for (auto& q : mc->metalQuetionImages) kit::Show(q, true);
        }
    }
    if (types && types->isDuctility) {
        if (DuctilityController* d = DuctilityController::instance.get()) d->ResetRods();
        if (Furnance* f = Furnance::instance.get()) f->ResetToOpaque();
    }
    if (types && types->isConductionOfElectricity) {
        if (ConductionOfElectricity* e = ConductionOfElectricity::instance.get()) {
            e->ResetCElectricity();
            for (auto& q : e->cElectricityQMark) kit::Show(q, true);
        }
    }
    if (types && types->isConductionOfHeat)
        if (ConductionOfHeat* h = ConductionOfHeat::instance.get()) h->ResetCHeat();
    if (types && types->isReactionWithOxy)
        if (RustingController* r = RustingController::instance.get()) r->ResetRusting();
    if (types && types->isReactionWithWater)
        if (ReactionWithWater* w = ReactionWithWater::instance.get()) w->ResetReactionWater();
    if (types && types->isDispalcement)
        if (DisplacementController* d = DisplacementController::instance.get()) d->ResetDisplacementReaction();
    // Orbiting is switched off so that the front view set above is not left in orbit mode.
    if (MouseMovement* cam = MouseMovement::instance.get()) cam->isMouseOrbit = false;
    allNailCHelp = allRustingCHelp = gasTestCHelp = false;
}

void UIManagerMaterials::PlayPause() {
    // The old state decides all three: when running, wasPaused is false, so the pause icon goes,
    // the play icon appears and time stops at 0. Resuming sets 1 even if fast-forward was on
    // before the pause.
    bool wasPaused = isPause;
    isPause = !isPause;
    kit::Show(pauseImg, wasPaused);
    kit::Show(playImg, !wasPaused);
    engine::Time::timeScale = wasPaused ? 1.f : 0.f;
}

void UIManagerMaterials::FastDorwardGame() {
    engine::Time::timeScale = 3;
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    // Outside the tour only the speed changes. In the tour the button is locked after one use and
    // its hint gives way to an observation hint.
    if (!tour) return;
    if (fastForwardB) fastForwardB->interactable = false;
    kit::Show(tour->fasetForwardI, false);
    MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
    // The open group picks the hint: ductility for the physical one, otherwise the reaction with
    // oxygen, which is also the choice when there is no types object.
    kit::Show(types && types->isPhysicalProp ? tour->observeDuctilityI : tour->observeRWithoxyI, true);
}

void UIManagerMaterials::CloseMe() { engine::Log::Info("this function use to close the application"); }

}  // namespace Materials
