/*
 * Runs the lake activity: button handlers swap the water and the light and set flags for what has
 * been seen, and Update ends the run once all seven flags are set. ByDay picks which flag of a
 * pair is set, and it reads the light from the evening button's lock, so locks and flags depend on
 * each other. With the tour on, the handlers also lock buttons and move a hint along: wavy water,
 * diagram, evening, still water, diagram again, where the run ends directly.
 */
#include "experiments/physics/light_tk604/RegularIrregular.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Light_TK604 {

namespace {
engine::GameObject* Mark(const engine::Ref<engine::Button>& b, int child) {
    return b ? kit::ChildIfAny(b->gameObject(), child) : nullptr;
}
void Lock(const engine::Ref<engine::Button>& b, bool usable) {
    if (b) b->interactable = usable;
}
}  // namespace

// There is no separate record of the light: changing this button's interactable flag changes the
// answer, and an unassigned button counts as not by day.
bool RegularIrregularReflection::ByDay() const { return EveningSceneBtn && EveningSceneBtn->interactable; }

void RegularIrregularReflection::Start() {
    OpenActivity(kObjective, kHeading, kInference);
    // Takes a member function pointer so that one helper wires every button; a slot left empty is
    // skipped.
    auto on = [this](const engine::Ref<engine::Button>& b, void (RegularIrregularReflection::*f)()) {
        if (b) b->onClick.AddListener([this, f] { (this->*f)(); });
    };
    on(StillWaterBtn, &RegularIrregularReflection::SwitchToStillWater);
    on(WavyWaterBtn, &RegularIrregularReflection::SwitchToWavyWater);
    on(EveningSceneBtn, &RegularIrregularReflection::SwitchSceneEvening);
    on(DaySceneBtn, &RegularIrregularReflection::SwitchSceceDay);
    on(RayDiagramBtn, &RegularIrregularReflection::ActivateRayDiagram);
    on(ClosePanelBtn, &RegularIrregularReflection::DeactivateRayDiagram);
    kit::Show(Panel, false);
    if (TourOn()) {
        kit::Show(Mark(WavyWaterBtn, 1), true);
        Lock(EveningSceneBtn, false);
        Lock(RayDiagramBtn, false);
        Lock(StillWaterBtn, false);
    }
}

void RegularIrregularReflection::SwitchToStillWater() {
    kit::Show(Planewater, true);
    kit::Show(Wavywater, false);
    kit::Show(Mark(StillWaterBtn, 0), true);
    kit::Show(Mark(WavyWaterBtn, 0), false);
    if (TourOn()) {
        kit::Show(Mark(RayDiagramBtn, 1), true);
        kit::Show(Mark(StillWaterBtn, 1), false);
        Lock(RayDiagramBtn, true);
        Lock(StillWaterBtn, false);
    }
}

void RegularIrregularReflection::SwitchToWavyWater() {
    (ByDay() ? wavyClicked2 : wavyClicked) = true;
    kit::Show(Planewater, false);
    kit::Show(Mark(StillWaterBtn, 0), false);
    kit::Show(Mark(WavyWaterBtn, 0), true);
    kit::Show(Wavywater, true);
    if (TourOn()) {
        kit::Show(Mark(WavyWaterBtn, 1), false);
        kit::Show(Mark(RayDiagramBtn, 1), true);
        Lock(WavyWaterBtn, false);
        Lock(RayDiagramBtn, true);
    }
}

void RegularIrregularReflection::SwitchSceneEvening() {
    // Despite its name, this flag records that the evening was chosen, so a free run cannot end
    // without a visit to it.
    DaySceneClicked = true;
    kit::Show(Day, false);
    kit::Show(Evening, true);
    if (TourOn()) {
        kit::Show(Mark(EveningSceneBtn, 1), false);
        kit::Show(Mark(StillWaterBtn, 1), true);
        Lock(EveningSceneBtn, false);
        Lock(StillWaterBtn, true);
    } else {
        Lock(DaySceneBtn, true);
        Lock(EveningSceneBtn, false);
    }
    // This has to follow the locks. With the evening button now locked, ByDay is false and wavy
    // water still on show sets wavyClicked, not wavyClicked2.
    NoteWavyWaterShown();
}

void RegularIrregularReflection::SwitchSceceDay() {
    // The locks change before NoteWavyWaterShown, so that ByDay already answers for the day.
    Lock(DaySceneBtn, false);
    Lock(EveningSceneBtn, true);
    kit::Show(Day, true);
    kit::Show(Evening, false);
    NoteWavyWaterShown();
}

// Wavy water still showing as the light changes is wavy water seen in the new light: the student
// has no reason to press the water already chosen again.
void RegularIrregularReflection::NoteWavyWaterShown() {
    if (Wavywater && Wavywater->activeInHierarchy()) (ByDay() ? wavyClicked2 : wavyClicked) = true;
}

void RegularIrregularReflection::ActivateRayDiagram() {
    kit::Show(Panel, true);
    (ByDay() ? RayDiagramClicked2 : RayDiagramClicked) = true;
    if (!TourOn()) return;
    if (InstructionCount == 0) {
        kit::Show(Mark(EveningSceneBtn, 1), true);
        kit::Show(Mark(RayDiagramBtn, 1), false);
        Lock(EveningSceneBtn, true);
        // From now on, opening the diagram in the tour takes the other branch, which ends the run.
        InstructionCount = 1;
    } else {
        kit::Show(Mark(RayDiagramBtn, 1), false);
        Lock(RayDiagramBtn, false);
        Finish();
    }
}

void RegularIrregularReflection::DeactivateRayDiagram() {
    (ByDay() ? closeClicked2 : closeClicked) = true;
    kit::Show(Panel, false);
}

void RegularIrregularReflection::Finish() {
    // Both Update and the tour's last step can get here, and the counter keeps Advance from being
    // called twice.
    if (count > 0) return;  // the run ends once
    ++count;
    if (auto* run = GetComponentInParent<ExperimentObject>()) run->Advance();
}

void RegularIrregularReflection::Update() {
    // The pictures follow the water on every frame, so the handlers need not touch them. Without a
    // Planewater the wavy picture is chosen.
    const bool still = Planewater && Planewater->activeInHierarchy();
    kit::Show(Image_IR, !still);
    kit::Show(Image_R, still);
    // A close made at the end of this method is counted on the next frame, as the test runs before
    // it.
    if (wavyClicked && RayDiagramClicked && DaySceneClicked && closeClicked && wavyClicked2 && RayDiagramClicked2 &&
        closeClicked2 && count == 0)
        Finish();
    // A press anywhere closes the panel (the button that opened it acts on its release, after this).
    if (engine::Input::GetMouseButtonDown(0) && Panel && Panel->activeInHierarchy()) DeactivateRayDiagram();
}

}  // namespace Light_TK604
