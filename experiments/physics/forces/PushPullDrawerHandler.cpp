/*
 * Models a push on a loaded drawer: weights clicked into it give the mass, a slider gives the
 * force, and the two set how far and how fast it glides. The mass lives in the animators' flags
 * and is added up on demand, so text, target and speed share one source. The open and close
 * buttons check force, drawer state, busy weights and a running glide, in that order, before
 * starting the one coroutine kept in glide_. _isOpenDrawer changes as a glide starts, while
 * _ableTo stays false until it ends.
 */
#include "experiments/physics/forces/PushPullDrawerHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/Pointer.h"
#include "experiments/physics/forces/SceneHandler.h"
#include "experiments/physics/forces/UIManager.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace forces {

using engine::Vector3;

// An empty drawer gives 0 rather than a division by zero.
float DrawerAcceleration(int mass, float force) {
    return mass == 0 || force == 0 ? 0.f : force / static_cast<float>(mass);
}

// Returns the drawer's target local y. A force of 50 on 100 kg leaves v = 37.5 and gives -37.5; a
// force of 100 leaves v = 0 and gives -5. Zero over zero is not a number, fails v > 0 and gives -5
// as well.
float DrawerCloseTarget(int mass, float force) {
    // With an empty drawer the quotient is infinite: the drawer closes fully, as with F >= m.
    const float v = 75.f - 75.f * force / static_cast<float>(mass);
    return v > 0 ? -v : -5.f;
}

// A heavier load or a weaker push makes a slower glide: 100 kg at 50 N gives 2, at 100 N it gives
// 1. An empty drawer or no force falls back to 0.5.
float DrawerGlideScale(int mass, float force) {
    return mass != 0 && force != 0 ? static_cast<float>(mass) / force : 0.5f;
}

// Keeps the same zero rule as DrawerAcceleration, so text and number agree. 50 N on 100 kg reads
// 0.5.
std::string AccelerationText(int mass, float force) {
    if (mass == 0 || force == 0) return "a = 0 m/s<sup>2</sup>";
    return "a = " + engine::FormatFixed(force / static_cast<float>(mass), 1) + " m/s<sup>2</sup>";
}

float PushPullDrawerHandler::Force() const { return _slider_Force ? _slider_Force->value() : 0.f; }

void PushPullDrawerHandler::Start() {
    _isOpenDrawer = true;
    kit::Show(_gameObjectShowMessage_1, true);
}

void PushPullDrawerHandler::Update() {
    if (AppConfig::isPauseApp) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        const std::string name = NameUnderPointer();
        // No test of _isOpenDrawer is needed here, since OnClick100Kg makes it itself.
        if (name == "100Kg") {
            OnClick100Kg();
            kit::ReportStep(kWeightStep);
        } else if (_isOpenDrawer && name == "50Kg") {
            ToggleWeight(_obj_50Kg.get(), _anim_50Kg.get(), "50Kg", 50);
        } else if (_isOpenDrawer && name == "10Kg") {
            ToggleWeight(_obj_10Kg.get(), _anim_10Kg.get(), "10Kg", 10);
        }
        if (name == "100Kg" || name == "50Kg" || name == "10Kg") {
            kit::PartGrab::Take(this);
            if (_isOpenDrawer) InstructionsController::Gate(9, "_10", {TourControl::Force}, 10);
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) kit::PartGrab::Let(this);
    // Read after the clicks are handled, so the mass shown takes in a weight moved in this frame.
    const int m = GetOfDrawerWeight();
    if (TxtMass) TxtMass->text = "m = " + std::to_string(m) + " Kg,";
    if (TxtForce) TxtForce->text = engine::ToString(Force()) + " N";
    HideSliderContextualHelp();
    CalculateAcceleration();
}

// Moves a weight in if its animator flag is off, out if it is on. The flag text must be the one
// GetOfDrawerWeight and WeightsBackOnTable use; for the heaviest weight it is "100kg", with a
// small k, although the object is named "100Kg".
void PushPullDrawerHandler::ToggleWeight(engine::GameObject* weight, engine::Animator* anim, const char* flag,
                                         int which) {
    if (!weight || !anim) return;
    kit::Show(_gameObjectShowMessage_1, false);
    const bool in = !anim->GetBool(flag);
    anim->SetBool(flag, in);
    // Busy for the weight's move in or out (1.5 s) and a little more: with 6 s the drawer refused a
    // push long after the weight had come to rest in it.
    if (which == 100) StartCoroutine(Start100Kg(kWeightBusyCountdown));
    if (which == 50) StartCoroutine(Start50Kg(kWeightBusyCountdown));
    if (which == 10) StartCoroutine(Start10Kg(kWeightBusyCountdown));
    if (in) {
        // As a child of the drawer, the weight rides along when the drawer glides.
        if (_obj_Drawer) weight->transform()->SetParent(_obj_Drawer->transform(), true);
    } else {
        RestOnTable(weight);
    }
}

void PushPullDrawerHandler::OnClick100Kg() {
    if (!_isOpenDrawer) return;
    ToggleWeight(_obj_100Kg.get(), _anim_100Kg.get(), "100kg", 100);
}

int PushPullDrawerHandler::GetOfDrawerWeight() const {
    auto in = [](const engine::Ref<engine::Animator>& a, const char* flag) { return a && a->GetBool(flag); };
    // A flag counts as 0 or 1, so the 100 and 10 weights together give 110. The sum runs from 0 to
    // 160, and a missing animator adds nothing.
    return 100 * in(_anim_100Kg, "100kg") + 50 * in(_anim_50Kg, "50Kg") + 10 * in(_anim_10Kg, "10Kg");
}

float PushPullDrawerHandler::GetForce() const { return DrawerCloseTarget(GetOfDrawerWeight(), Force()); }

float PushPullDrawerHandler::GetAcceleration() const {
    return DrawerAcceleration(GetOfDrawerWeight(), Force());
}

void PushPullDrawerHandler::CalculateAcceleration() {
    if (TxtAcceleration) TxtAcceleration->text = AccelerationText(GetOfDrawerWeight(), Force());
}

void PushPullDrawerHandler::HideSliderContextualHelp() {
    // Called in each running frame and on the plus button, so the latch is what keeps the step
    // from being reported again. A force of exactly 20 does not count yet.
    if (isHidedSliderContextual || Force() <= 20) return;
    isHidedSliderContextual = true;
    kit::ReportStep(kForceStep);
}

void PushPullDrawerHandler::SetSelectedButton(engine::Button* button, engine::Color color) {
    if (engine::Image* img = button ? button->image() : nullptr) img->color = color;
}

void PushPullDrawerHandler::MarkDrawerButtons(engine::Button* pressed) {
    SetSelectedButton(BtnOpenTheDrawer.get(), kBlack);
    SetSelectedButton(BtnCloseTheDrawer.get(), kBlack);
    SetSelectedButton(pressed, kPressed);
}

void PushPullDrawerHandler::ShowError(const char* title) { StartCoroutine(ShowErrorMessage(title)); }

// tourStep also picks the button: 12 stands for closing, and any other value is treated as
// opening.
void PushPullDrawerHandler::Refused(int tourStep, const char* title) {
    ShowError(title);
    // The tour's card comes back with only its button on, for another try.
    InstructionsController::Gate(tourStep, tourStep == 12 ? "_12" : "_16",
                                 {tourStep == 12 ? TourControl::CloseDrawer : TourControl::OpenDrawer},
                                 tourStep);
}

void PushPullDrawerHandler::OnButtonClick(engine::Button* button) {
    if (!button) return;
    engine::Transform* drawer = _obj_Drawer ? _obj_Drawer->transform() : nullptr;
    if (SameButton(button, BtnPlus.get())) {
        if (_slider_Force && Force() < 160) _slider_Force->set_value(Force() + 1);
        HideSliderContextualHelp();
    } else if (SameButton(button, BtnMinus.get())) {
        if (_slider_Force && Force() > 0) _slider_Force->set_value(Force() - 1);
    } else if (SameButton(button, BtnOpenTheDrawer.get())) {
        // Comes before the test for an open drawer, so a press without force gets its message even
        // when there is nothing to open.
        if (Force() == 0) return Refused(16, kNoForce);
        if (_isOpenDrawer) return;
        if (AnyWeightBusy()) return Refused(16, kBusyWeight);
        if (!_ableTo || !drawer) return Refused(16, kBusyOpen);
        MarkDrawerButtons(BtnOpenTheDrawer.get());
        const Vector3 p = drawer->localPosition;
        StartGlide(SetDrawer({p.x, kDrawerOpenY, p.z}, false));
        _isOpenDrawer = true;
        InstructionsController::Gate(16, "_17", {TourControl::Reset}, 17);
    } else if (SameButton(button, BtnCloseTheDrawer.get())) {
        if (Force() == 0) return Refused(12, kNoForce);
        if (!_isOpenDrawer) return;
        if (AnyWeightBusy()) return Refused(12, kBusyWeight);
        if (!_ableTo || !drawer) return Refused(12, kBusyClose);
        MarkDrawerButtons(BtnCloseTheDrawer.get());
        const Vector3 p = drawer->localPosition;
        // The target is worked out once, at the press: moving the slider during the glide does not
        // change where the drawer stops.
        StartGlide(SetDrawer({p.x, GetForce(), p.z}, false));
        _isOpenDrawer = false;
        kit::ReportStep(kCloseDrawerStep);
        if (auto* help = framework::ContextualHelpSystem::instance.get())
            help->ShowToastMessage(5, kToast, 3);
        InstructionsController::Gate(12, "_13", {}, 13);
    } else if (SameButton(button, BtnToggleFormula.get())) {
        if (ToggleFormula) ToggleFormula->SetActive(!ToggleFormula->activeSelf());
        CalculateAcceleration();
        // The camera moves only when Gate returns true; otherwise the button just toggles the
        // formula.
        if (InstructionsController::Gate(11, "_12", {TourControl::CloseDrawer}, 12) && uIManager)
            uIManager->MoveCameraTo(_localCamera.get());  // close to the drawer for the push
    }
}

// Opens the drawer without asking for force, idle weights or a finished glide; a glide under way
// is replaced.
void PushPullDrawerHandler::OnButtonClick_1(engine::Button* button) {
    if (!SameButton(button, BtnOpenTheDrawer.get()) || !_obj_Drawer) return;
    SetSelectedButton(BtnOpenTheDrawer.get(), kBlack);
    SetSelectedButton(BtnCloseTheDrawer.get(), kBlack);
    const Vector3 p = _obj_Drawer->transform()->localPosition;
    StartGlide(SetDrawer_1({p.x, kDrawerOpenY, p.z}, true));
    _isOpenDrawer = true;
    SetSelectedButton(BtnOpenTheDrawer.get(), kPressed);
}

void PushPullDrawerHandler::StartGlide(engine::Routine r) {
    // Two glides at once would both write the drawer's localPosition and pull it towards different
    // targets.
    if (glide_) StopCoroutine(glide_);
    glide_ = StartCoroutine(std::move(r));
}

// Covers a share of the remaining way in each frame, so the drawer starts fast and slows down. It
// ends within 0.1 of the target and does not snap onto it.
engine::Routine PushPullDrawerHandler::Glide(Vector3 target, float k) {
    _ableTo = false;
    engine::Transform* t = _obj_Drawer->transform();
    // Fixed from the starting distance. For 60 units at k = 2, d is 2, and a frame of 0.02 s
    // covers 1 percent of what remains.
    const float d = k * (t->localPosition - target).magnitude() / 60.f;
    while ((t->localPosition - target).magnitude() > 0.1f) {
        // The clamp keeps a long frame from overshooting the target, and a d of zero goes there in
        // one step.
        const float f = d > 0 ? std::clamp(engine::Time::deltaTime / d, 0.f, 1.f) : 1.f;
        t->localPosition = t->localPosition + (target - t->localPosition) * f;
        co_await engine::NextFrame();
    }
    _ableTo = true;
}

engine::Routine PushPullDrawerHandler::SetDrawer(Vector3 targetVector, bool) {
    co_await Glide(targetVector, DrawerGlideScale(GetOfDrawerWeight(), Force()));
}

engine::Routine PushPullDrawerHandler::SetDrawer_1(Vector3 targetVector, bool action) {
    // With action true the pace is 0.5, whatever the load and force. The weights go back only
    // after the glide, so they ride out with the drawer first.
    co_await Glide(targetVector, action ? 0.5f : DrawerGlideScale(GetOfDrawerWeight(), Force()));
    WeightsBackOnTable();
}

void PushPullDrawerHandler::RestOnTable(engine::GameObject* weight) {
    if (!weight) return;
    // The parent changes first, because the local pose set below is measured from it. The home's
    // local values are copied, so the homes must be laid out in the table's frame.
    if (_obj_CenterTable) weight->transform()->SetParent(_obj_CenterTable->transform(), true);
    for (auto [w, home] :
         {std::pair{_obj_100Kg.get(), _home_100Kg.get()}, std::pair{_obj_50Kg.get(), _home_50Kg.get()},
          std::pair{_obj_10Kg.get(), _home_10Kg.get()}})
        if (w == weight && home) {
            weight->transform()->localPosition = home->localPosition;
            weight->transform()->localRotation = home->localRotation;
        }
}

void PushPullDrawerHandler::WeightsBackOnTable() {
    for (auto [w, a, flag] : {std::tuple{_obj_100Kg.get(), _anim_100Kg.get(), "100kg"},
                              std::tuple{_obj_50Kg.get(), _anim_50Kg.get(), "50Kg"},
                              std::tuple{_obj_10Kg.get(), _anim_10Kg.get(), "10Kg"}}) {
        RestOnTable(w);
        // With the flags off, GetOfDrawerWeight no longer counts the weights, in step with their
        // place on the table.
        if (a) a->SetBool(flag, false);
    }
}

void PushPullDrawerHandler::PutBackOpen() {
    // A glide under way ends here: the drawer is open at once, and stays so.
    if (glide_) StopCoroutine(glide_);
    glide_ = {};
    MarkDrawerButtons(BtnOpenTheDrawer.get());
    // A stopped glide never reaches its own last line, so without this both drawer buttons would
    // go on refusing.
    _ableTo = true;
    _isOpenDrawer = true;
    if (_obj_Drawer) _obj_Drawer->transform()->localPosition.y = kDrawerOpenY;
    // The weights come out as they go back on the table, so the mass shown is what the drawer holds.
    WeightsBackOnTable();
}

engine::Routine PushPullDrawerHandler::ShowErrorMessage(std::string title) {
    if (_obj_MessageOfErrorTitle) _obj_MessageOfErrorTitle->text = title;
    kit::Show(_obj_MessageOfError, true);
    // Numbers the message, so that only the latest one may hide the panel. If a second comes 2 s
    // after the first, the first skips its hiding at 3 s and the panel closes at 5 s.
    const int mine = ++lastError_;
    for (int countdown = 4; countdown > 0; --countdown) {
        co_await engine::WaitForSeconds(1);
        // A later message keeps the panel for its own 3 s.
        if (countdown - 1 == 1 && mine == lastError_) kit::Show(_obj_MessageOfError, false);
    }
}

namespace {
// The flag drops when the count is exactly 1, one second before the routine ends, so
// countdownValue must be a whole number of at least 2. A count of 3 keeps the weight busy for 2 s.
// The flag is held by reference and must outlive the routine.
engine::Routine Busy(bool& flag, float countdownValue) {
    flag = true;
    while (countdownValue > 0) {
        co_await engine::WaitForSeconds(1);
        countdownValue -= 1;
        if (countdownValue == 1) flag = false;
    }
}
}  // namespace

engine::Routine PushPullDrawerHandler::Start100Kg(float c) { co_await Busy(_start100Kg_1, c); }
engine::Routine PushPullDrawerHandler::Start50Kg(float c) { co_await Busy(_start50Kg_1, c); }
engine::Routine PushPullDrawerHandler::Start10Kg(float c) { co_await Busy(_start10Kg_1, c); }

void WeightController::OnMouseOver() {
    const std::string& n = gameObject()->name;
    if (n == "100Kg") kit::SetText(_obj_MouseOverTitle.get(), "100 Kg");
    if (n == "50Kg") kit::SetText(_obj_MouseOverTitle.get(), "50 Kg");
    if (n == "10Kg") kit::SetText(_obj_MouseOverTitle.get(), "10 Kg");
    if (_obj_MouseOver) {
        // Uses the weight's local position, so the label must share its parent frame to appear 2.5
        // along z from it.
        _obj_MouseOver->transform()->localPosition = transform()->localPosition + Vector3(0, 0, 2.5f);
        _obj_MouseOver->SetActive(true);
    }
}

void WeightController::OnMouseExit() { kit::Show(_obj_MouseOver, false); }

}  // namespace forces
