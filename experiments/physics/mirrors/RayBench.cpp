/*
 * Runs the ray bench: a press on a marker, or a UI event, picks a position, and ChangePosition
 * brings the image, marker colours, rays, glass texture and light into line with it. positionIndex
 * is the shared state, used as the index into parallel lists, so entry i of each list belongs to
 * the same marker. Ray buttons belong to the UIManager, and a button's label text records whether
 * its ray is shown. Lists may be shorter than the number of markers; a missing entry leaves that
 * part hidden, cleared or locked.
 */
#include "experiments/physics/mirrors/RayBench.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/mirrors/InstructionMode.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace Mirrors {

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

engine::Component* ButtonLabel(engine::Button* b) {
    if (!b) return nullptr;
    engine::Transform* t = b->transform()->Find("dummyText");
    return t ? kit::FindTextComponent(t->gameObject()) : nullptr;
}

void SetButtonSprite(engine::Button* b, const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* image = b ? b->image() : nullptr) image->sprite = sprite;
}

// The static empty list gives the reference something lasting to refer to when there is no
// UIManager; callers then simply loop over nothing.
const std::vector<engine::Ref<engine::Button>>& SceneRayButtons() {
    static const std::vector<engine::Ref<engine::Button>> none;
    return UIManager::instance ? UIManager::instance->RayButtons : none;
}

void Paint(engine::Transform* marker, engine::Color colour) {
    auto* r = marker ? marker->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!r || r->materialCount() == 0) return;
    if (auto m = r->material()) m->SetColor("_Color", colour);
}

}  // namespace

// The result is the index into the bench's lists, so the order of the names matters: "POS_3" gives
// 2, "pos_6_a" gives 5 and "pos_6_b" gives 6.
int MarkerPosition(const std::string& colliderName) {
    const std::string name = Lower(colliderName);
    const char* names[] = {"pos_1", "pos_2", "pos_3", "pos_4", "pos_5", "pos_6_a", "pos_6_b"};
    for (int i = 0; i < 7; ++i)
        if (name == names[i]) return i;
    return -1;
}

// ShowHideRay compares a button's text with this result to learn the ray's state, so labels must
// be written through this function as well.
std::string RayLabel(bool hide, int n) {
    return std::string(hide ? "Hide Ray " : "Show Ray ") + std::to_string(n);
}

void ReflectionAndMirrorController::OnEnable() {
    if (SceneOwner) SceneOwner->SetCurrentActivity(this);
    StartCoroutine(ShowCameraControlsWhenReady());
}

void ReflectionAndMirrorController::Start() {
    if (SceneOwner) SceneOwner->SetCurrentActivity(this);
}

// The UIManager may appear later than this bench, so it is polled for until kCompanionWait is
// reached; after that only the camera controls are left out.
engine::Routine ReflectionAndMirrorController::ShowCameraControlsWhenReady() {
    float waited = 0;
    while (!UIManager::instance) {
        if (waited >= kCompanionWait) {
            engine::Log::Warning("Mirrors: the ray bench found no UIManager in the scene");
            co_return;
        }
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    UIManager::instance->ShowCameraControls();
}

void ReflectionAndMirrorController::Update() {
    if (engine::Input::GetMouseButtonDown(0)) PressAt(engine::Input::mousePosition);
}

// Each test ends the press quietly. The ray reaches 512 units, the same as the pointer test, and a
// collider whose name is not a marker's changes nothing.
void ReflectionAndMirrorController::PressAt(engine::Vector3 screenPoint) {
    if (InstructionMode::On()) return;
    MouseCursor* cursor = MouseCursor::instance.get();
    if (!cursor || !cursor->IsPointerOverUIObjectAt(screenPoint)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit, 512.f)) return;
    engine::Collider* collider = hit.collider.get();
    if (!collider) return;
    const int position = MarkerPosition(collider->gameObject()->name);
    if (position < 0) return;
    ChangePosition(position);
    // Steps are reported here and not in ChangePosition, so a reset or a call from elsewhere does
    // not count as the user's move. Position 1 is "pos_2" and position 2 is "pos_3".
    if (position == 1) kit::ReportStep(kLabAtC);
    if (position == 2) kit::ReportStep(kLabBetweenCAndF);
}

// There is one controller per mirror, so the parent test comes first and keeps a hidden bench from
// answering. Names match in any case: "lab_ray_2" becomes "LAB_RAY_2" and toggles ray index 1.
void ReflectionAndMirrorController::OnUIUpdate(const std::string& evt) {
    if (!ParentShown(this)) return;
    const std::string e = Upper(evt);
    if (e == "RESET") return ChangePosition(0);
    const char* rays[] = {"LAB_RAY_1", "LAB_RAY_2", "LAB_RAY_3"};
    const char* kinds[] = {"SHOW_LAB_MIRROR_PLANE", "SHOW_LAB_MIRROR_CONVEX", "SHOW_LAB_MIRROR_CONCAVE"};
    for (int i = 0; i < 3; ++i) {
        if (e == rays[i]) return ShowHideRay(i);
        if (e == kinds[i]) return SelectSubActivityButton(i);
    }
}

void ReflectionAndMirrorController::SelectSubActivityButton(int index) {
    if (UIManager::instance) UIManager::instance->ShowLabButtonSelected(index);
}

// Gives null alike for a position without rays, an index past its list and an empty entry, so
// callers need one test for "this ray does not exist".
engine::GameObject* ReflectionAndMirrorController::RayAt(int position, int ray) const {
    if (position < 0 || position >= static_cast<int>(Rays.size())) return nullptr;
    const auto& list = Rays[position].rays;
    if (ray < 0 || ray >= static_cast<int>(list.size())) return nullptr;
    return list[ray].get();
}

// The index is stored first because showAllRays reads positionIndex and not an argument. An index
// outside the lists is accepted: no image is active, every marker gets the normal colour and the
// light goes off.
void ReflectionAndMirrorController::ChangePosition(int index) {
    positionIndex = index;
    for (size_t i = 0; i < mirrors.size(); ++i)
        if (mirrors[i]) mirrors[i]->SetActive(static_cast<int>(i) == index);
    auto* colours = GetComponent<InteractiveGameObject>();
    const engine::Color hover = colours ? colours->hoverColor : engine::Color{1, 0.92f, 0.016f, 1};
    const engine::Color normal = colours ? colours->defaultColor : engine::Color::white();
    for (size_t i = 0; i < positions.size(); ++i)
        Paint(positions[i].get(), static_cast<int>(i) == index ? hover : normal);
    showAllRays();
    UpdateMirrorTexture(index);
    UpdateBottleLightPosition(index);
}

void ReflectionAndMirrorController::showAllRays() {
    const auto& buttons = SceneRayButtons();
    // The larger of the two counts is used so that rays without a button are shown too: two
    // buttons and three rays give three passes.
    const int count = static_cast<int>(
        std::max(buttons.size(), positionIndex >= 0 && positionIndex < static_cast<int>(Rays.size())
                                     ? Rays[positionIndex].rays.size()
                                     : size_t{0}));
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* ray = RayAt(positionIndex, i)) ray->SetActive(true);
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* b = buttons[i].get();
        if (!b) continue;
        kit::SetText(ButtonLabel(b), RayLabel(true, static_cast<int>(i) + 1));
        // A button whose ray does not exist at this position is locked, yet keeps its numbered
        // "Hide Ray" label, so that numbers stay in step with the list.
        const bool exists = RayAt(positionIndex, static_cast<int>(i)) != nullptr;
        SetButtonSprite(b, exists ? RayShowButton : RayDisableButton);
        b->set_interactable(exists);
    }
}

// Toggles one ray by its label, which names the next action. "Show Ray 2" on button index 1 turns
// into "Hide Ray 2" and the ray appears; pressed again, it goes back and the ray is hidden. Text
// that matches neither label leaves the label alone and hides the ray.
void ReflectionAndMirrorController::ShowHideRay(int index) {
    const auto& buttons = SceneRayButtons();
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[index]) return;
    // A ray this place does not have keeps its locked button as it is.
    engine::GameObject* ray = RayAt(positionIndex, index);
    if (!ray) return;
    engine::Button* b = buttons[index].get();
    engine::Component* label = ButtonLabel(b);
    const std::string text = Upper(kit::GetText(label));
    const int n = index + 1;
    bool show = false;
    if (text == Upper(RayLabel(false, n))) {
        kit::SetText(label, RayLabel(true, n));
        SetButtonSprite(b, RayShowButton);
        show = true;
    } else if (text == Upper(RayLabel(true, n))) {
        kit::SetText(label, RayLabel(false, n));
        SetButtonSprite(b, RayHideButton);
    }
    ray->SetActive(show);
}

void ReflectionAndMirrorController::UpdateMirrorTexture(int index) {
    if (!mirrorGlass) return;
    auto materials = mirrorGlass->materials();
    if (MirrorTextureSlotIndex < 0 || MirrorTextureSlotIndex >= static_cast<int>(materials.size())) return;
    auto& m = materials[MirrorTextureSlotIndex];
    if (!m) return;
    const bool has = index >= 0 && index < static_cast<int>(MirrorTexture.size());
    // A position without a texture sets null, so the reflection of the previous position does not
    // stay on the glass.
    m->SetTexture("_MainTex", has ? MirrorTexture[index] : nullptr);
}

// One light serves all positions: it is moved to the bottle of the chosen one, and switched off
// where there is no bottle.
void ReflectionAndMirrorController::UpdateBottleLightPosition(int index) {
    if (!bottleLight) return;
    if (index >= 0 && index < static_cast<int>(Bottles.size()) && Bottles[index]) {
        bottleLight->SetActive(true);
        bottleLight->transform()->SetPosition(Bottles[index]->transform()->position());
    } else {
        bottleLight->SetActive(false);
    }
}

void InteractiveGameObject::SetSelected(bool flag) {
    isSelected = flag;
    Paint(transform(), flag ? downColor : defaultColor);
}

}  // namespace Mirrors
