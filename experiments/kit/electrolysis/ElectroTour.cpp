/*
 * Runs the electrolysis bench's guided tour, its close-up camera views and its tour-aware camera,
 * which find each other by the bench's bus name. Starting the tour locks the controls, dismissing
 * the objective begins the hint chain, and leaving reloads the scene. Actions reported on the bus
 * reach the chain through OnTourAction, while the hint buttons for zoom and orbit feed it
 * directly. As rows open, Opened turns the orbit camera on for its lesson and off again when the
 * lesson ends. Awake must have registered the tour, with its bus name already set, before a lookup
 * can find it.
 */
#include "experiments/kit/electrolysis/ElectroTour.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/electrolysis/ElectroBench.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace kit {

namespace {

std::map<std::string, engine::Ref<ElectroTour>>& Tours() {
    static std::map<std::string, engine::Ref<ElectroTour>> tours;
    return tours;
}

}  // namespace

// ---- the tour ----

ElectroTour* ElectroTour::On(const std::string& bus) {
    // A tour that is registered but not yet started also gives null, so callers can use the result
    // as a test for a running tour.
    auto it = Tours().find(bus);
    ElectroTour* t = it == Tours().end() ? nullptr : it->second.get();
    return t && t->isInstructionClick ? t : nullptr;
}

void ElectroTour::Awake() {
    Tours()[settings.bus] = this;
    JoinTourActions(settings.bus, this);
    chain_.onRow = [this](const std::string& hint) { Opened(hint); };
}

void ElectroTour::OnDestroy() {
    // The entry is removed only if it is still this object. If another tour has since registered
    // on the same bus, erasing by name alone would cut that one off.
    auto it = Tours().find(settings.bus);
    if (it != Tours().end() && it->second.get() == this) {
        Tours().erase(it);
        JoinTourActions(settings.bus, nullptr);
    }
}

void ElectroTour::LateUpdate() {
    if (isInstructionClick) chain_.Enforce();
}

void ElectroTour::InstructionClick() {
    if (isInstructionClick) return;  // a second press starts nothing new
    TourTakesTheLead();
    // Set before AfterFlagSet, because On returns null until the flag is true. Nothing here clears
    // it again; the tour ends with the scene reload.
    isInstructionClick = true;
    AfterFlagSet();
    if (auto* cam = OrbitCamera::Of(settings.bus)) cam->isScrolling = false;
    Show(instructionButton_, false);
    Show(exitInstructionButton, true);
    Show(instructionImage, true);
    Show(objective, true);
    if (objectiveTransform) engine::DOAnchorPos(objectiveTransform.get(), {0, objectiveY}, 1);
    if (postProcessingObject && instructionModeProfile)
        if (auto* v = postProcessingObject->GetComponent<engine::PostProcessVolume>())
            v->set_profile(instructionModeProfile);
    // The orbit camera stays off until Opened sees the cameraOnAt hint.
    if (auto* cam = OrbitCamera::Of(settings.bus)) cam->set_enabled(false);
    if (auto* views = ViewSwitch::Of(settings.bus)) views->TourLockViews();
    // Everything the chain names is locked until its hint asks for it; the lesson starts from the
    // objective's Next.
    for (const std::string& name : alwaysLocked) SetControl(FindAny(name, this), false);
    for (const HintRow& row : chain)
        for (const HintWait& w : row)
            for (const std::string& f : w.frees) SetControl(FindAny(f, this), false);
}

void ElectroTour::ObjectiveClick() {
    Show(objective, false);
    // The panel closes in either case, but the chain begins only within the tour and only once.
    if (!isInstructionClick || chain_.Started()) return;
    chain_.Begin(chain, alwaysLocked, this);
}

void ElectroTour::CameraZoomInOut() {
    if (!isInstructionClick || !chain_.Awaits("Zoom")) return;
    if (auto* cam = dynamic_cast<OrbitZoomCamera*>(OrbitCamera::Of(settings.bus))) cam->TourZoom(zoomLessonFieldOfView);
    isscrollInstruction = true;
    chain_.Saw("Zoom");
}

void ElectroTour::CameraOrbit() {
    if (!isInstructionClick || !chain_.Awaits("Orbit")) return;
    // Goes straight to the chain, since OnTourAction drops "Orbit" once the zoom lesson was taken
    // by its button.
    chain_.Saw("Orbit");
}

void ElectroTour::ExitInstructionMode() {
    // The time scale is global rather than part of the scene, so it is put back before the reload.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void ElectroTour::OnTourAction(std::string_view action) {
    if (!isInstructionClick) return;
    // After the zoom hint's own button, only the orbit hint's button ends the orbit lesson.
    if (action == "Orbit" && isscrollInstruction) return;
    chain_.Saw(action);
}

void ElectroTour::RunClockTo(float mark) {
    auto* clock = ElectroParts::Clock(settings.bus);
    if (!clock) return;
    // The count jumps, so the steps in between are not run. With a mark of 1300 the count becomes
    // 1300 and a single ClockStep follows, which matters because the plating runs end past their
    // mark, not at it. A mark below the current count would move the clock back.
    clock->timerCount = mark;
    clock->ClockStep();
}

std::function<bool()> ElectroTour::RunIsOver() const {
    // The bus name is captured by value and the clock looked up on each call, so the check doesn't
    // depend on this tour object. No clock counts as not over.
    return [bus = settings.bus] {
        auto* clock = ElectroParts::Clock(bus);
        return clock && clock->finished;
    };
}

std::function<bool()> ElectroTour::SaltDissolved() const {
    return [bus = settings.bus] {
        auto* plate = ElectroParts::Plate(bus);
        return plate && plate->isMetalDropB && !plate->isSolutionColorChange && plate->count > 0;
    };
}

void ElectroTour::Opened(const std::string& hint) {
    auto* cam = dynamic_cast<OrbitZoomCamera*>(OrbitCamera::Of(settings.bus));
    if (hint == cameraOnAt && cam) cam->set_enabled(true);
    // An empty lessonDoneAt never ends the lesson, whatever hint opens.
    if (!lessonDoneAt.empty() && hint == lessonDoneAt) {
        // The lesson is over: the camera holds still at the bench's front view.
        isOrbitInstruction = true;
        if (cam) {
            cam->isScrolling = false;
            cam->set_enabled(false);
        }
        if (auto* views = ViewSwitch::Of(settings.bus)) views->FrontView();
        if (cam) cam->TourZoom(orbitLessonFieldOfView);
    }
    // Comes last, so an override finds the camera already set for this row.
    RowOpened(hint);
}

// ---- the close views ----

void ElectroViews::Toggle(bool& flag, const engine::Ref<engine::GameObject>& toggle,
                          const engine::Ref<engine::GameObject>& pose, const char* caption, const char* in,
                          const char* out) {
    flag = !flag;
    if (auto* cam = dynamic_cast<OrbitZoomCamera*>(OrbitCamera::Of(bus)); cam && closeFieldOfView > 0) {
        if (!flag) {
            GiveZoomBack();
        } else if (zoomBeforeClose_ <= 0) {
            // Saved only when nothing is held yet. With a zoom of 35 and a close view of 45,
            // opening stores 35; going from there straight to another close view must not
            // overwrite it with 45.
            zoomBeforeClose_ = cam->fieldOfView();
            cam->TourZoom(closeFieldOfView);
        }
    }
    if (flag && pose) MoveCameraTo(pose.get(), camMoveSpeed, camMoveSpeed);
    if (!flag && camFrontPos) MoveCameraTo(camFrontPos.get(), camMoveSpeed, camMoveSpeed);
    if (cameraText) SetText(cameraText.get(), flag ? caption : "Front View");
    // The toggle says where it leads: in while the camera is at the bench, out to the bench while it
    // is close ("Back" there was read as the app's Back, which leaves the lab).
    if (auto* t = toggle ? FindTextComponent(toggle.get()) : nullptr)
        SetText(t, flag ? "Bench view" : "Close view");
    // The flag has already flipped, so opening reports `in` and closing reports `out`.
    TourSaw(bus, flag ? in : out);
}

void ElectroViews::GiveZoomBack() {
    if (zoomBeforeClose_ <= 0) return;
    if (auto* cam = dynamic_cast<OrbitZoomCamera*>(OrbitCamera::Of(bus))) cam->TourZoom(zoomBeforeClose_);
    // Zero marks the saved zoom as spent, so a repeated call does nothing.
    zoomBeforeClose_ = 0;
}

void ElectroViews::BeakerCloseView() {
    if (auto* beaker = ElectroParts::Beaker(bus)) Show(beaker->beakerInfoUI, false);
    Toggle(isBeakerCloseView, beakerZoomInOutButton, beakerCloseView, "Beaker Close View", "BeakerClose",
           "BeakerBack");
}

void ElectroViews::BowlCloseView() {
    Toggle(isBowlCloseView, bowlZoomInOutButton, bowlCloseView, "Bowl Close View", "BowlClose", "BowlBack");
}

void ElectroViews::BrineCloseView() {
    Toggle(isBrineCloseView, brinwWaterZoonInOutButton, brineCloseView, "Cell Close View", "CellClose", "CellBack");
}

void ElectroViews::CloseView() {
    auto* cases = ElectroParts::Cases(bus);
    // Copper, silver and alumina, as well as a bench with no case list, fall through to the
    // beaker.
    if (cases && cases->Is(ElectroCase::LeadBromide)) BowlCloseView();
    else if (cases && (cases->Is(ElectroCase::Brine) || cases->Is(ElectroCase::Water))) BrineCloseView();
    else BeakerCloseView();
}

void ElectroViews::AfterViewMove(CameraView view) {
    // A view leaves every close view: the next toggle goes close again, not back.
    for (bool* flag : {&isBeakerCloseView, &isBowlCloseView, &isBrineCloseView}) *flag = false;
    // Must precede the front view's own zoom. With 35 saved and frontFieldOfView at 50, the front
    // view ends at 50 and the other views at 35.
    GiveZoomBack();
    for (const auto* toggle : {&beakerZoomInOutButton, &bowlZoomInOutButton, &brinwWaterZoonInOutButton})
        if (auto* t = *toggle ? FindTextComponent(toggle->get()) : nullptr) SetText(t, "Close view");
    if (view == CameraView::Front && frontFieldOfView > 0)
        if (auto* cam = dynamic_cast<OrbitZoomCamera*>(OrbitCamera::Of(bus))) cam->TourZoom(frontFieldOfView);
    // Indexed by the view's numeric value, so the names must keep the order of CameraView and
    // cover each of its values.
    static const char* names[] = {"View:Front", "View:Right", "View:Top", "View:Left"};
    TourSaw(bus, names[static_cast<int>(view)]);
}

// ---- the camera ----

ElectroCamera::ElectroCamera() {
    CameraProfile p = CameraProfile::MeasuringBench();
    // In the tour a wheel notch or a pinch takes the zoom lesson.
    p.wheelMarks = CameraProfile::MarksScrolling::InTour;
    p.pinchMarksScrolling = true;
    UseProfile(p);
}

bool ElectroCamera::LabTourOn() const { return ElectroTour::On(bus) != nullptr; }

void ElectroCamera::ZoomMarked() {
    if (ElectroTour::On(bus)) TourSaw(bus, "Zoom");
}

void ElectroCamera::OrbitReleased() {
    // isScrolling is the sign that a zoom came first. Clearing it before reporting means one zoom
    // yields at most one "Orbit", and a release without a zoom yields none.
    if (ElectroTour::On(bus) && isScrolling) {
        isScrolling = false;
        TourSaw(bus, "Orbit");
    }
}

}  // namespace kit
