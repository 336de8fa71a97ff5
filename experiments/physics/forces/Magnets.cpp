/*
 * Runs the magnetic bench: a tab handler shows one activity at a time, ElectroMagnet and the two
 * bar-magnet scripts move their magnets, and IronManager lays out filings. In a frame, a script
 * asks its own PartDrag whether its part is held, takes only x from the grip, then limits the
 * position and writes it back. AppConfig::isPauseApp stops the dragging, and the isInstruction
 * flags hold back their own magnets. ElectroMagnet::ResetBench only empties the holder of small
 * objects; the next Update that finds it empty fills it again.
 */
#include "experiments/physics/forces/Magnets.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/Magnet.h"
#include "experiments/physics/forces/SceneHandler.h"
#include "experiments/physics/forces/UIManager.h"

namespace forces {

using engine::Vector3;

// Must be called in every frame of a drag: the release shows only in the frame of
// GetMouseButtonUp, and a caller that skips that frame leaves held set. The name is compared with
// that of the object whose collider the ray met, while object only supplies the position to grip.
// In the release frame it already returns false, so the part stays where the frame before put it.
bool PartDrag::Track(const engine::GameObject* object, const char* name) {
    if (engine::Input::GetMouseButtonDown(0) && object && NameUnderPointer() == name) {
        held = true;
        AppConfig::isMouseDrag = true;
        grip.Take(object->transform()->position());
        kit::PartGrab::Take(this);
    }
    if (engine::Input::GetMouseButtonUp(0) && held) {
        held = false;
        AppConfig::isMouseDrag = false;
        kit::PartGrab::Let(this);
    }
    return held && AppConfig::isMouseDrag;
}

// Limits each axis by itself, so a point at (5, 0, 1) comes back as (2, 0, 0.1989993).
Vector3 InBenchBox(Vector3 p) {
    p.x = std::clamp(p.x, -4.5f, 2.f);
    p.y = std::clamp(p.y, -1.002499f, 3.f);
    p.z = std::clamp(p.z, -2.f, 0.1989993f);
    return p;
}

namespace {
// A null button, or one without an image, is passed over, so callers may hand in unset references.
void Paint(engine::Button* b, engine::Color c) {
    if (engine::Image* img = b ? b->image() : nullptr) img->color = c;
}
}  // namespace

// ---- the tabs ----------------------------------------------------------------------------------

void Magnet_1Handler::Start() {
    SetSelectedButton(PowerOfMagnet.get(), kChosen);
    ShowPower(true);
}

// _obj_Panel_RepulsionAndAttraction goes with the power tab, not with the other one, so it takes
// power unnegated.
void Magnet_1Handler::ShowPower(bool power) {
    kit::Show(_obj_PowerOfMagnet, power);
    kit::Show(_obj_Panel_RepulsionAndAttraction, power);
    kit::Show(_obj_RepulsionAndAttraction, !power);
}

void Magnet_1Handler::OnClick(engine::Button* button) {
    // Both tabs go idle first, so that after the branches at most one is marked.
    SetSelectedButton(PowerOfMagnet.get(), kIdle);
    SetSelectedButton(RepulsionAndAttraction.get(), kIdle);
    if (SameButton(button, PowerOfMagnet.get())) {
        SetSelectedButton(button, kChosen);
        ShowPower(true);
        if (UIManager* ui = UIManager::instance.get()) ui->FollowMagneticActivity();
        InstructionsController::Gate(51, "_52", {TourControl::Sizes}, 52);
    } else if (SameButton(button, RepulsionAndAttraction.get())) {
        SetSelectedButton(button, kChosen);
        ShowPower(false);
        if (UIManager* ui = UIManager::instance.get()) ui->FollowMagneticActivity();
        // The flag makes MagnetWithIronField::Update return early, so the bar magnet cannot be
        // dragged until the flag is cleared.
        if (InstructionsController::Gate(56, "_57", {}, 57) && magnetWithIronField)
            magnetWithIronField->isInstructionMagnet_2_1_1 = true;
    }
}

void Magnet_1Handler::SetSelectedButton(engine::Button* button, engine::Color color) { Paint(button, color); }

// ---- the horseshoe magnet ----------------------------------------------------------------------

void ElectroMagnet::Start() {
    // Emptied first, so that another Start does not list a magnet twice. Magnets added below this
    // object after Start are not in the list and do not get the force.
    m_magnets.clear();
    for (Magnet* m : gameObject()->GetComponentsInChildren<Magnet>(true)) m_magnets.emplace_back(m);
}

void ElectroMagnet::Update() {
    // Stands before the early return, so the set is refilled even while the app is paused or the
    // tour holds the magnet. ResetBench relies on this: it only empties the holder.
    if (_obj_power_of_magnet_empty && _obj_power_of_magnet_objects &&
        _obj_power_of_magnet_empty->transform()->childCount() == 0) {
        engine::GameObject* set = engine::Instantiate(_obj_power_of_magnet_objects.get(), Vector3(-1, 0, 0),
                                                      engine::Quaternion::identity());
        set->transform()->SetParent(_obj_power_of_magnet_empty->transform(), true);
        set->SetActive(true);
    }
    if (isInstructionElectroMagnet || AppConfig::isPauseApp || !HorseshoeMagnet) return;
    // Handed on in each running frame, so a change of size needs to write only MagnetForce.
    for (auto& m : m_magnets)
        if (m) m->MagnetForce = MagnetForce;
    engine::Transform* t = HorseshoeMagnet->transform();
    Vector3 p = t->position();
    if (drag_.Track(HorseshoeMagnet.get(), "HorseshoeMagnet")) p.x = drag_.grip.Follow().x;
    // Tested on the wanted x before the clamp, and latched: the step is reported once, however
    // often the magnet crosses -0.75.
    if (p.x <= -0.75f && !isShownMagnetContextualHelp) {
        isShownMagnetContextualHelp = true;
        kit::ReportStep(kHorseshoeStep);
        // The next step watches what the magnet pulls: the front view closes in on the pins.
        if (UIManager* ui = UIManager::instance.get()) ui->CloseInOnPins();
    }
    p.x = std::clamp(p.x, -4.5f, 2.f);
    t->SetPosition(p);
}

// Sets only the local y, so a new size leaves the magnet where it was dragged along x. The y goes
// up with the scale: -1.04 at 5, -1.02 at 6.5, -0.99 at 8, and the strength rises with them from
// 60 to 90.
void ElectroMagnet::SetSize(engine::Button* button, float y, float scale, float strength) {
    if (HorseshoeMagnet) {
        engine::Transform* t = HorseshoeMagnet->transform();
        t->localPosition.y = y;
        t->localScale = Vector3(scale, scale, scale);
    }
    MagnetForce = strength;
    Paint(button, kSizeChosen);
}

void ElectroMagnet::OnClick(engine::Button* button) {
    for (auto* b : {small.get(), medium.get(), large.get()}) Paint(b, kSize);
    if (SameButton(button, small.get())) {
        SetSmallMagnet(button);
    } else if (SameButton(button, medium.get())) {
        SetSize(button, -1.02f, 6.5f, 75);
    } else if (SameButton(button, large.get())) {
        SetSize(button, -0.99f, 8, 90);
        kit::ReportStep(kLargeMagnetStep);
    }
}

void ElectroMagnet::SetSmallMagnet(engine::Button* button) { SetSize(button, -1.04f, 5, 60); }

void ElectroMagnet::SetSelectedButton(engine::Button* button, engine::Color color) { Paint(button, color); }

void ElectroMagnet::ResetBench() {
    if (_obj_power_of_magnet_empty) {
        engine::Transform* holder = _obj_power_of_magnet_empty->transform();
        // Counts down, so that a child leaving the list does not shift those still to be
        // destroyed.
        for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
    }
    // Comes before the move home: SetSize writes a local y for the small magnet, and the home
    // position must have the last word.
    OnClick(small.get());
    if (HorseshoeMagnet && _obj_HorseshoeMagnet) {
        HorseshoeMagnet->transform()->SetPosition(_obj_HorseshoeMagnet->transform()->position());
        HorseshoeMagnet->transform()->SetRotation(_obj_HorseshoeMagnet->transform()->rotation());
    }
}

void HoverLabel::OnMouseOver() {
    if (!_obj_MouseOver) return;
    // Local coordinates are copied across, so the label lands by its object only if both share a
    // parent frame. The height is fixed at -0.8, whatever the object's own.
    const Vector3 p = transform()->localPosition;
    _obj_MouseOver->transform()->localPosition = Vector3(p.x, -0.8f, p.z);
    _obj_MouseOver->SetActive(true);
}

void HoverLabel::OnMouseExit() { kit::Show(_obj_MouseOver, false); }

// ---- the bar magnets -----------------------------------------------------------------------------

void MagnetWithIronField::Update() {
    if (isInstructionMagnet_2_1_1 || AppConfig::isPauseApp || !Magnet_2_1_1) return;
    engine::Transform* t = Magnet_2_1_1->transform();
    engine::Rigidbody* body = Magnet_2_1_1->GetComponent<engine::Rigidbody>();
    // Where the hand or a stop puts the magnet, it rests: the pull it felt against the stop does
    // not carry it on (nor leave its body elsewhere than its picture).
    auto place = [&](Vector3 p) {
        t->SetPosition(p);
        if (body && !body->isKinematic) body->SetVelocity(Vector3::zero());
    };
    // A new press is ignored during a turn, but a drag already held is still tracked, or its
    // release would be missed.
    const bool dragging = !_isRotating || drag_.held ? drag_.Track(Magnet_2_1_1.get(), "Magnet_2_1_1") : false;
    if (dragging) {
        vector3 = Vector3(drag_.grip.Follow().x, kY, kZ);
        place(vector3);
        if (t->position().x < 0 && !isHiddenMagneticContextualHelp) {
            isHiddenMagneticContextualHelp = true;
            kit::ReportStep(kBarMagnetStep);
        }
    }
    float x = t->position().x;
    // vector3 remembers the last place in the free stretch, or the last one the hand chose. If the
    // magnet rests at 0.4 and is pushed to 0.6, past kRightStop, it goes back to 0.4. A magnet
    // that starts at 1.8 is held at 1.8 in the same way until it is dragged.
    if (x <= kRightStop) vector3 = Vector3(x, kY, kZ);
    if (x >= kRightStop && !dragging) place(vector3);  // pushed past the stop: back
    // Read again, because the line above may have moved the magnet. The outer limits hold during a
    // drag too: a hand at -0.9 leaves the magnet at kLeftStop.
    x = t->position().x;
    if (x >= 2) place(Vector3(2, kY, kZ));
    if (t->position().x <= kLeftStop) place(Vector3(kLeftStop, kY, kZ));
    // Despite the name, true is what permits a turn: both rotation routines end at once when it is
    // false. At x = 0.2 the magnet may turn, at -0.3 it may not.
    _NoRotation = t->position().x > kTurnFrom;
    // Between turns the last angle is written again in each frame, so contact or pull cannot twist
    // the magnet. During a turn the routine owns the angle.
    if (!_isRotating) t->SetEulerAngles(Vector3(0, static_cast<float>(rotating_i), 0));
    Vector3 p = t->position();
    p.y = kY;
    p.z = kZ;
    t->SetPosition(p);
}

void MagnetWithIronField::OnClick(engine::Button*) {
    if (_isRotating) return;
    StartCoroutine(isEuler ? SetRotationOfMagnet0() : SetRotationOfMagnet180());
    isEuler = !isEuler;
}

engine::Routine MagnetWithIronField::SetRotationOfMagnet180() {
    if (!_NoRotation) co_return;
    _isRotating = true;
    for (int i = 0; i < 180; ++i) {
        co_await engine::WaitForFixedUpdate();
        // Tested after each wait, since the magnet may be gone by the time the routine resumes.
        if (Magnet_2_1_1) Magnet_2_1_1->transform()->SetEulerAngles(Vector3(0, static_cast<float>(i), 0));
        // Update holds the magnet at this angle once _isRotating drops.
        rotating_i = i;
    }
    _isRotating = false;
}

engine::Routine MagnetWithIronField::SetRotationOfMagnet0() {
    if (!_NoRotation) co_return;
    _isRotating = true;
    for (int i = 180; i >= 1; --i) {
        co_await engine::WaitForFixedUpdate();
        if (Magnet_2_1_1) Magnet_2_1_1->transform()->SetEulerAngles(Vector3(0, static_cast<float>(i), 0));
        rotating_i = i;
    }
    _isRotating = false;
}

void MagnetWithIronField::ResetBench() {
    if (Magnet_2_1_1 && _obj_Magnet_2_1_1) {
        Magnet_2_1_1->transform()->SetPosition(_obj_Magnet_2_1_1->transform()->position());
        Magnet_2_1_1->transform()->SetRotation(_obj_Magnet_2_1_1->transform()->rotation());
    }
    // The remembered place is reset as well: with a home past kRightStop, Update would otherwise
    // put the magnet back at the old one.
    vector3 = Vector3(1.8f, -1, -1);
}

void RepulsionAndAttractionHandler::Update() {
    if (AppConfig::isPauseApp || !Magnet_1) return;
    engine::Transform* t = Magnet_1->transform();
    Vector3 p = t->position();
    if (drag_.Track(Magnet_1.get(), "Magnet_1")) p.x = drag_.grip.Follow().x;
    // Applied whether or not the magnet is held, so one pushed by the physics stays in the box
    // too.
    t->SetPosition(InBenchBox(p));
}

// ---- the iron filings ----------------------------------------------------------------------------

std::vector<Vector3> IronManager::GetTargetPoints(int count) const {
    std::vector<Vector3> out;
    // Rounds down to a full square: 100 gives 10 per side, 99 gives 9 and so 81 points. For zero
    // or less, n is 0 and the loops never divide by it.
    const int n = count > 0 ? static_cast<int>(std::sqrt(static_cast<double>(count))) : 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // With Size.x = 1 and n = 10, x runs from -0.5 to 0.4: the grid starts on the near
            // edge and stops one step short of the far one.
            const Vector3 p(Size.x / n * i - Size.x / 2, Size.y / n * j - Size.y / 2, 0);
            // A point is dropped only when it is inside on both axes; with MinSize at zero none
            // is.
            if (std::fabs(p.x) < MinSize.x / 2 && std::fabs(p.y) < MinSize.y / 2) continue;
            out.push_back(SpawnPoint ? SpawnPoint->TransformPoint(p) : p);
        }
    return out;
}

Vector3 IronManager::GetTargetPoint() const {
    // One generator serves all calls and is seeded once, so successive points differ.
    static std::mt19937 random{std::random_device{}()};
    auto axis = [&](float lo, float hi) {
        // The distribution needs its bounds in order, hence the min and max, should MinSize exceed
        // Size. With Size.x = 1 and MinSize.x = 0.4, x falls between 0.2 and 0.5 on either side.
        std::uniform_real_distribution<float> value(std::min(lo, hi), std::max(lo, hi));
        return value(random) * (std::bernoulli_distribution(0.5)(random) ? 1.f : -1.f);
    };
    const Vector3 p(axis(MinSize.x / 2, Size.x / 2), axis(MinSize.y / 2, Size.y / 2), axis(MinSize.z / 2, Size.z / 2));
    return SpawnPoint ? SpawnPoint->TransformPoint(p) : p;
}

void IronManager::Spawn() {
    if (!IronFiling) return;
    const std::vector<Vector3> points = GetTargetPoints(TargetCount);
    // Each call makes a new holder and leaves those of earlier calls in place.
    engine::GameObject* holder = engine::GameObject::Create("Iron Filings");
    holder->transform()->SetParent(transform(), false);
    for (const Vector3& p : points)
        engine::Instantiate(IronFiling.get(), p, engine::Quaternion::identity(), holder->transform());
}

void IronManager::OnValidate() {
    if (!SpawnFilings) return;
    // Cleared before spawning, so that another validation does not spawn again. It is cleared even
    // when SpawnPoint is unset and nothing is laid out.
    SpawnFilings = false;
    if (SpawnPoint) Spawn();
}

}  // namespace forces
