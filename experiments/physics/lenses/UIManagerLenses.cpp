/*
 * Drives the bench through eight objectives, one at a time: a table row supplies each one's
 * caption, zones and guidance steps, and a set of case flags marks the one in progress. Start
 * opens objective 1; a right focal length, checked by ReturnKeyEvent and confirmed by PressOk,
 * leads to objective 2, and StartObjective resets bench and panel for each later one. The bench
 * reports back when the object or screen reaches its zone, which is passed on to the guidance
 * steps and the guided tour. The other parts are reached through their instance pointers, looked
 * up at each use and skipped when null.
 */
#include "experiments/physics/lenses/UIManagerLenses.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/lenses/LabFrame.h"
#include "experiments/physics/lenses/LensesBench.h"

namespace Lenses {

using kit::Show;

namespace {
// Greys a button out or opens it without hiding it; Show is what hides. A reference the scene
// leaves empty is skipped.
void Usable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
InstructionDataScriptLenses* Tour() { return InstructionDataScriptLenses::instance.get(); }
// Without a view switch in the scene this answers false, so the ray diagram is still offered.
bool RightView() {
    CameraSwitchLens* views = CameraSwitchLens::instance.get();
    return views && views->isRightView;
}

// One row of the objective table. Step pointers may be null where an objective lacks that step,
// except start and rays, which are dereferenced without a check and so must be filled in every
// row.
struct ObjectiveSpec {
    const char* caption;
    bool convex;
    int object;  // index of its object distance, -1 for an object at infinity
    std::vector<int> zones;
    // True for objectives 1 to 4, whose image is caught on the screen. SetCase turns a false into
    // imageNotOnScreen, which makes Update leave the ray diagram panel alone.
    bool screenNeeded;
    // Its guidance steps: the one it starts on (reported after its delay), the object and the screen
    // in their zones, the ray diagram (none where the objective has no such step).
    const Lab::Step* start;
    // Null for objectives 1 and 7, whose object is sent to infinity instead of into a zone.
    const Lab::Step* objectSet;
    // Null for objectives 5 to 8, which need no screen.
    const Lab::Step* screenSet;
    // ShowRayDiagram reads this for all eight rows, whichever objective is active.
    const Lab::Step* rays;
};
// Outside the guided mode: what the student does for each objective, naming its controls.
const char* const kFreeHints[] = {
    "Press Laser on, Convex lens and Object at infinity, then move the screen until the image is "
    "sharp: the screen's distance from the lens is the focal length. Type it and press OK.",
    "Drag the object beyond 2F (or press Set object), then move the screen until the image is sharp "
    "(or press Set screen). Show the ray diagram.",
    "Drag the object to 2F (or press Set object), then move the screen until the image is sharp (or "
    "press Set screen). Show the ray diagram.",
    "Drag the object between 2F and F (or press Set object), then move the screen until the image is "
    "sharp (or press Set screen). Show the ray diagram.",
    "Drag the object to F (or press Set object): no screen catches the image, it forms at infinity. "
    "Show the ray diagram.",
    "Drag the object between F and the lens (or press Set object): the image is virtual, on the "
    "object's side. Show the ray diagram.",
    "Press Concave lens, then Object at infinity: the image is virtual, at the focus. Show the ray "
    "diagram.",
    "Drag the object between 2F and F (or press Set object): the concave lens's image is virtual. "
    "Show the ray diagram.",
};
// Takes the objective's number, 1 to 8, not an index. Objective() can answer 0, which would read
// before the table, so callers holding its result test it first. The table is built at the first
// call and the reference stays valid afterwards.
const ObjectiveSpec& Spec(int k) {
    static const ObjectiveSpec specs[] = {
        {"Objective 1 : Find Focal Length ?",
         true,
         -1,
         {},
         true,
         &kLaserOn,
         nullptr,
         &kFocusOnScreen,
         &kObjective1Rays},
        {"Objective 2 : Obtain Real, inverted and diminished image",
         true,
         0,
         {1, 4},
         true,
         &kObjective2,
         &kObjective2Object,
         &kObjective2Screen,
         &kObjective2Rays},
        {"Objective 3 : Obtain Real, inverted and same size image",
         true,
         1,
         {2, 5},
         true,
         &kObjective3,
         &kObjective3Object,
         &kObjective3Screen,
         &kObjective3Rays},
        {"Objective 4 : Obtain Real, inverted and magnified image",
         true,
         2,
         {3, 6},
         true,
         &kObjective4,
         &kObjective4Object,
         &kObjective4Screen,
         &kObjective4Rays},
        {"Objective 5 : Obtain At infinity, inverted and highly magnified image",
         true,
         3,
         {7},
         false,
         &kObjective5,
         &kObjective5Object,
         nullptr,
         &kObjective5Rays},
        {"Objective 6 : Obtain Virtual, Magnified and Upright image ",
         true,
         4,
         {8},
         false,
         &kObjective6,
         &kObjective6Object,
         nullptr,
         &kObjective6Rays},
        {"Objective 7 : Obtain Virtual, erect and highly diminished image",
         false,
         -1,
         {},
         false,
         &kObjective7,
         nullptr,
         nullptr,
         &kObjective7Rays},
        {"Objective 8 : Obtain Virtual, erect and diminished image",
         false,
         5,
         {6},
         false,
         &kObjective8,
         &kObjective8Object,
         nullptr,
         &kObjective8Rays},
    };
    return specs[k - 1];
}
}  // namespace

// ObjectiveOne comes last because it sets the panels for the first objective over the general
// state set here. The back button is hidden in a web build.
void UIManagerLenses::Start() {
    engine::Time::timeScale = 1;
    Show(rayDiagramButtonPanel, false);
    Show(inputFieldFocalLenghtPanel, true);
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
    ObjectiveOne();
}

// The order of the flags has to match the one in SetCase, since the position is the objective's
// number: isFourthCase at index 3 gives 4.
int UIManagerLenses::Objective() const {
    const bool flags[] = {isFirstCase, isSecoundCase, isThirdCase, isFourthCase,
                          isFiveCase,  isSixCase,     isSevenCase, isLastCase};
    for (int i = 0; i < 8; ++i)
        if (flags[i]) return i + 1;
    return 0;
}

void UIManagerLenses::AllCasesFalse() {
    isFirstCase = isSecoundCase = isThirdCase = isFourthCase = isFiveCase = isSixCase = isSevenCase =
        isLastCase = false;
}

// Makes k the one active objective and brings everything that depends on the number into line. For
// k = 4 it sets isFourthCase, shows zones 3 and 6 (beyond 2F on the screen's side, between 2F and
// F on the object's) and the arrow at index 3. It moves nothing on the bench; that is
// ChangeObjective's work.
void UIManagerLenses::SetCase(int k) {
    AllCasesFalse();
    bool* flags[] = {&isFirstCase, &isSecoundCase, &isThirdCase, &isFourthCase,
                     &isFiveCase,  &isSixCase,     &isSevenCase, &isLastCase};
    *flags[k - 1] = true;
    if (objectiveSentance) kit::SetText(objectiveSentance.get(), Spec(k).caption);
    if (freeHint) kit::SetText(freeHint.get(), kFreeHints[k - 1]);
    isScreenNotRequird = !Spec(k).screenNeeded;
    imageNotOnScreen = !Spec(k).screenNeeded;
    Colour(k);
    // All zones are hidden first, or those of the previous objective would stay lit beside the new
    // ones. A zone index past the end of the scene's list is skipped.
    for (size_t i = 0; i < zones.size(); ++i) Show(zones[i], false);
    for (int z : Spec(k).zones)
        if (z < static_cast<int>(zones.size())) Show(zones[z], true);
    for (size_t i = 0; i < arrow3dObjects.size(); ++i) Show(arrow3dObjects[i], static_cast<int>(i) == k - 1);
}

void UIManagerLenses::Colour(int objective) {
    for (size_t i = 0; i < objectiveButton.size(); ++i)
        if (auto* b = objectiveButton[i].get())
            if (auto* img = b->image())
                img->color = static_cast<int>(i) == objective - 1 ? blackColor : greyColor;
}

// Switching off closes the infinity button but leaves the lens button as it is. Switching on again
// does not reopen the infinity button; LensMade does that.
void UIManagerLenses::LaserSwitched(bool on) {
    // The lens is made under the laser's light; without it the object cannot be sent away.
    if (on) Usable(convexLensB, true);
    if (!on && infinityB) Usable(infinityB->GetComponent<engine::Button>(), false);
}

// A diagram still on show was drawn before this lens was made, so it is taken down.
void UIManagerLenses::LensMade() {
    if (infinityB) Usable(infinityB->GetComponent<engine::Button>(), true);
    if (auto* rays = RayDiagramLineRenderer::instance.get()) rays->Show(false);
}

void UIManagerLenses::SetLaser(bool on) {
    if (auto* laser = LaserOnOff::instance.get()) on ? laser->LaserON() : laser->LaserOFF();
}

// Does not go through StartObjective, so the laser, the object and the screen stay where they are.
// The F and 2F marks are hidden because they would give the answer away, and focalLengthIsRight is
// cleared so that PressOk refuses until a value has been checked. Set screen stays closed until
// ObjectAtInfinity opens it.
void UIManagerLenses::ObjectiveOne() {
    SetCase(1);
    Show(infinityB, true);
    Show(focalMarks, false);
    Usable(setScreenButton, false);
    Show(inputFieldFocalLenghtPanel, true);
    focalLengthIsRight = false;
    kit::JumpToStep(*Spec(1).start);
}

// Clears what the last objective left on the bench and panel, before the new one is chosen.
// StartObjective relies on this running first: it then hides again some of what is shown here,
// such as the Set object panel for objective 7.
void UIManagerLenses::ChangeObjective() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    if (auto* rays = RayDiagramLineRenderer::instance.get()) rays->Show(false);
    Show(rayDiagramButtonPanel, false);
    Show(focalPointText, true);
    Show(focalMarks, true);
    Show(inputFieldFocalLenghtPanel, false);
    Show(imageAtInfinity, false);
    SetLaser(true);
    if (bench) {
        // The flags are cleared before the screen moves. Moving the slider runs
        // SliderValueChanged, which would show the image-at-infinity label again if
        // isLaserAtInfinity were still set.
        bench->isLaserSet = bench->isScreenSet = false;
        bench->isLaserAtInfinity = false;
        if (bench->laserObject3d) engine::DOMove(bench->laserObject3d->transform(), bench->laserStartPos, 1);
        MoveScreenTo(bench->screenStartX);  // the screen back at its start too
    }
    Show(setObjectScreenConatainer, true);
    Usable(setObjectButton, true);
    Usable(setScreenButton, false);
}

// Puts the convex lens in place for the student and closes the controls for choosing one. It has
// to follow ChangeObjective, which switches the laser on, since LaserSwitched(true) opens the
// convex lens button.
void UIManagerLenses::ConvexLensSwitch() {
    if (auto* s = LensSwitch::instance.get()) s->ShowLens(true);
    Usable(concaveLensB, false);
    Usable(convexLensB, false);
    Show(infinityB, false);
}

// Takes 2 to 8; objective 1 has its own method. The order matters: reset the bench, set the case,
// then adjust the lens and buttons, and only then move the guidance to the objective's first step
// and tell the tour.
void UIManagerLenses::StartObjective(int k) {
    ChangeObjective();
    SetCase(k);
    const ObjectiveSpec& spec = Spec(k);
    // Objective 8 has object index 5, so it takes the sixth distance. An object at infinity (index
    // -1) or a list that is too short gives 0.
    if (auto* set = SetScreenAndObject::instance.get())
        set->objectDistanceSet =
            spec.object >= 0 && spec.object < static_cast<int>(set->objectDistances.size())
                ? set->objectDistances[spec.object]
                : 0;
    if (k <= 6) ConvexLensSwitch();
    if (k == 7) {
        // The student makes the concave lens and sends the object to infinity.
        if (auto* s = LensSwitch::instance.get()) {
            // With both selections cleared, ObjectAtInfinity refuses until the student has made
            // the concave lens.
            s->isConvexLensSelected = s->isConcaveLensSelected = false;
            if (s->convexLens) s->convexLens->SetActive(false);
            if (s->concaveLens) s->concaveLens->SetActive(false);
        }
        Usable(concaveLensB, true);
        Usable(convexLensB, false);
        Show(infinityB, true);
        Show(setObjectScreenConatainer, false);
        // Objective 8 opens here: PressOk keeps its button closed until objective 7 has been
        // started.
        if (objectiveButton.size() > 7) Usable(objectiveButton[7], true);
    }
    if (k == 8) {
        if (auto* s = LensSwitch::instance.get()) s->ShowLens(false);
        Usable(concaveLensB, false);
        Usable(convexLensB, false);
        Show(infinityB, false);
    }
    // Every objective starts from the front view.
    if (auto* views = CameraSwitchLens::instance.get()) views->FrontView();
    kit::JumpToStep(*spec.start);
    reportStart_ = spec.start;
    // Drops a report still pending from the objective before. With the default delay of 8,
    // switching objectives 5 s after the last start would otherwise let the old timer report the
    // new objective's step after just 3 s.
    CancelInvoke("ObjectiveUnderstand");
    Invoke("ObjectiveUnderstand", observeDelayCHelp);
    if (auto* tour = Tour()) tour->ObjectiveStarted(k);
}

void UIManagerLenses::ObjectiveUnderstand() {
    if (reportStart_) kit::ReportStepAtGate(*reportStart_);
}

// Needs a lens. With the convex lens the image falls at F, so the zone there lights up and Set
// screen opens; with the concave one the image is virtual, so the ray diagram is offered at once
// without a screen.
void UIManagerLenses::ObjectAtInfinity() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    LensSwitch* lens = LensSwitch::instance.get();
    if (!bench || !lens || !(lens->isConvexLensSelected || lens->isConcaveLensSelected)) {
        // No lens yet: the press says what comes first instead of doing nothing.
        if (auto* hover = ObjectAtInfinityMouseHover::instance.get()) hover->SayWhatComesFirst();
        return;
    }
    bench->isLaserSet = true;
    bench->isLaserAtInfinity = true;
    Show(infinityB, false);
    if (bench->laserObject3d && bench->laserInfinityGO)
        engine::DOMove(bench->laserObject3d->transform(), bench->laserInfinityGO->transform()->position(),
                       screenMoveSpeedAtInfinity);
    if (lens->isConvexLensSelected) {
        // SetCase(1) lights no zone, so the one at F appears only now that the object is at
        // infinity.
        if (!zones.empty()) Show(zones[0], true);
        Show(setObjectScreenConatainer, true);
        Usable(setObjectButton, false);
        Usable(setScreenButton, true);
        kit::ReportStep(kConvexAtInfinity);
    } else {
        Show(rayDiagramButtonPanel, true);
        kit::ReportStep(kConcaveAtInfinity);
    }
    if (auto* tour = Tour()) tour->ObjectSentToInfinity(lens->isConvexLensSelected);
}

void UIManagerLenses::Update() {
    // The hint's panel stands while the bench is worked alone; the guided mode's cards replace it.
    if (freeHint) {
        auto* tour = InstructionDataScriptLenses::instance.get();
        engine::Transform* panel = freeHint->gameObject()->transform()->parent();
        // The text's parent is switched, not the text, so the panel's background goes with it.
        if (panel) Show(panel->gameObject(), !(tour && tour->isInstructionClick));
    }
    if (engine::Input::GetKey(engine::KeyCode::Return)) ReturnKeyEvent();
    // One of the two ray buttons at a time: the one that changes what is drawn now.
    if (auto* rays = RayDiagramLineRenderer::instance.get()) {
        if (showRayB) showRayB->gameObject()->SetActive(!rays->isRayDigramEnable);
        if (hideRayB) hideRayB->gameObject()->SetActive(rays->isRayDigramEnable);
    }
    ScreenMovement* bench = ScreenMovement::instance.get();
    // In these cases the panel is shown by event, as in ObjectAtInfinity and ScreenReachedItsZone.
    // Going on would hide it again in the next frame whenever the object and screen are not both
    // set.
    if (!bench || bench->isLaserAtInfinity || imageNotOnScreen) return;
    // From the right view the diagram beside the bench is out of sight: it is offered elsewhere.
    const bool ready = bench->isLaserSet && bench->isScreenSet && !RightView();
    if (!ready) {
        Show(rayDiagramButtonPanel, false);
        // The diagram is taken down with its panel, or it would stay drawn with no button left to
        // hide it.
        if (auto* rays = RayDiagramLineRenderer::instance.get(); rays && rays->isRayDigramEnable)
            rays->Show(false);
    } else {
        Show(rayDiagramButtonPanel, true);
    }
}

// Checks the typed focal length and opens OK only for a right one. With a focal length of 30,
// "30.04" passes and "30.1" does not; text that is not a number counts as wrong. Without a bench,
// 30 is taken as the answer.
void UIManagerLenses::ReturnKeyEvent() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    const float f = bench ? bench->focalLength : 30;
    std::optional<float> typed = inputField ? engine::ParseFloat(inputField->text()) : std::nullopt;
    // Right is the lens's focal length to the first decimal, however it is written.
    focalLengthIsRight = typed && std::fabs(*typed - f) < 0.05f;
    Show(focalLengthRight, focalLengthIsRight);
    Show(focalLengthWrong, !focalLengthIsRight);
    if (okfocalLengthB) {
        okfocalLengthB->gameObject()->SetActive(true);
        okfocalLengthB->interactable = focalLengthIsRight;
    }
    if (auto* tour = Tour()) tour->FocalLengthEntered(focalLengthIsRight);
}

void UIManagerLenses::PressOk() {
    if (!focalLengthIsRight) return;  // a wrong value is typed again, not waved through
    Show(focalPointText, true);
    Show(focalMarks, true);
    Show(inputFieldFocalLenghtPanel, false);
    Show(objectivePanel, true);
    Show(focalLengthRight, false);
    Show(focalLengthWrong, false);
    Show(changeObjectivceB, true);
    // All the buttons are opened first and objective 8 is closed again below, because it waits for
    // objective 7.
    for (auto& b : objectiveButton) Usable(b, true);
    ObjectiveTwo();
    Show(infinityB, false);
    if (objectiveButton.size() > 7) Usable(objectiveButton[7], false);
    if (auto* tour = Tour()) tour->OkPressed();
}

// Going through the slider keeps its handle and the screen together; the screen is moved directly
// only where the scene has no slider.
void UIManagerLenses::MoveScreenTo(float x) {
    if (slider)
        slider->set_value(x);  // its change moves the screen
    else if (ScreenMovement* bench = ScreenMovement::instance.get(); bench && bench->screenGO) {
        engine::Vector3 p = bench->screenGO->transform()->position();
        p.x = x;
        bench->screenGO->transform()->SetPosition(p);
    }
}

// The ranges are fixed for a focal length of 30 cm: F at 30 gives 27 to 33, and 2F at 60 gives 57
// to 63. They do not follow the bench's focalLength. Neighbouring zones share their border, so 63
// counts for objective 2 as well as for objective 3.
std::optional<std::pair<float, float>> UIManagerLenses::ObjectZone(int objective) {
    // Beyond 2F, at 2F, between 2F and F, at F, inside F; between 2F and F of the concave lens. A
    // point's zone reaches 3 cm either side of it.
    switch (objective) {
        case 2:
            return std::make_pair(63.f, 100.f);
        case 3:
            return std::make_pair(57.f, 63.f);
        case 4:
        case 8:
            return std::make_pair(33.f, 57.f);
        case 5:
            return std::make_pair(27.f, 33.f);
        case 6:
            return std::make_pair(2.f, 27.f);
        default:
            return std::nullopt;
    }
}

// In objective 4 an object let go at 45 cm lies within 33 to 57 and is handed to SetObject; at 60
// cm it goes back to its start. Objectives 1 and 7 have no zone, so there a dropped object always
// goes back, as it does when no distance can be measured.
void UIManagerLenses::ObjectDropped() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    if (!bench || !bench->laserObject3d) return;
    std::optional<float> u = bench->ObjectDistance();
    std::optional<std::pair<float, float>> zone = ObjectZone(Objective());
    if (u && zone && *u >= zone->first && *u <= zone->second) {
        if (auto* set = SetScreenAndObject::instance.get()) set->SetObject();
        return;
    }
    // Outside its zone the object goes back to where it starts, not set.
    bench->isLaserSet = false;
    // Set object is offered again and Set screen closed, because the screen's place has to wait
    // for the object's.
    bench->laserObject3d->transform()->SetPosition(bench->laserStartPos);
    Usable(setObjectButton, true);
    Usable(setScreenButton, false);
}

void UIManagerLenses::SliderValueChanged() {
    ScreenMovement* bench = ScreenMovement::instance.get();
    if (!slider || !bench || !bench->screenGO) return;
    engine::Vector3 p = bench->screenGO->transform()->position();
    p.x = slider->value();
    bench->screenGO->transform()->SetPosition(p);
    // The label needs both an object at infinity and a sharp image, so it comes and goes as the
    // screen passes through the focus.
    Show(imageAtInfinity, bench->isLaserAtInfinity && bench->ImageSharpOnScreen());
}

void UIManagerLenses::ObjectReachedItsZone() {
    const int k = Objective();
    // The test on k keeps 0, no active objective, away from Spec.
    if (k >= 1 && Spec(k).objectSet) kit::ReportStep(*Spec(k).objectSet);
    LensSwitch* lens = LensSwitch::instance.get();
    if (auto* tour = Tour()) tour->ObjectReachedItsZone(k, lens && lens->isConvexLensSelected);
}

void UIManagerLenses::ScreenReachedItsZone() {
    const int k = Objective();
    // Starts at 2 because objective 1 has a screen step too, but one that is reported under the
    // stricter conditions below.
    if (k >= 2 && Spec(k).screenSet) kit::ReportStep(*Spec(k).screenSet);
    ScreenMovement* bench = ScreenMovement::instance.get();
    // Objective 1's screen shows the focus only for the object at infinity, seen from the front.
    if (k == 1 && bench && bench->isLaserAtInfinity && !RightView()) {
        Show(rayDiagramButtonPanel, true);
        kit::ReportStep(*Spec(1).screenSet);
    }
    if (auto* tour = Tour()) tour->ScreenReachedItsZone(k, RightView());
}

void UIManagerLenses::ShowRayDiagram() {
    if (auto* rays = RayDiagramLineRenderer::instance.get()) rays->Show(true);
    if (auto* tour = Tour()) tour->RayDiagramShown();
    // The diagram is the step of the objective that waits for it.
    for (int k = 1; k <= 8; ++k)
        if (kit::AtStep(*Spec(k).rays)) {
            // The search goes by the guidance step being waited for, not by the active case flag,
            // and stops at the first match, so one press reports at most one step.
            kit::ReportStep(*Spec(k).rays);
            break;
        }
}

void UIManagerLenses::HideRayDiagram() {
    if (auto* rays = RayDiagramLineRenderer::instance.get()) rays->Show(false);
    ScreenMovement* bench = ScreenMovement::instance.get();
    if (auto* tour = Tour()) tour->RayDiagramHidden(Objective(), bench && bench->isScreenSet);
}

// Loading the active scene again discards all progress, and Start then begins at objective 1.
void UIManagerLenses::ResetScene() {
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace Lenses
