/*
 * Holds the small pieces the two inclined plane benches share: camera handover, stepwise movement,
 * the end stop, the force slider and a few visual helpers. The slider and the end stop look on
 * their controller object for the concept bench first and then the playground, and act on
 * whichever they find. The first camera handover in a scene notes the lab's own views and orbit,
 * and the restore puts those back. Part clicks travel as a named event that the parts filter by
 * their own name.
 */
#include "experiments/physics/inclined_plane/BenchHelpers.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Mesh.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/inclined_plane/ConceptController.h"
#include "experiments/physics/inclined_plane/InclineMath.h"
#include "experiments/physics/inclined_plane/PlayGroundController.h"

namespace InclinedPlane {

bool StepTowards(engine::Transform* t, engine::Vector3 to, float step) {
    const engine::Vector3 d = to - t->localPosition;
    // The last piece is set exactly, which prevents overshooting and also covers a distance of
    // zero, where there is no direction. With 0.25 to go and a step of 0.1, two calls return true
    // and leave 0.05; the third lands on the goal and returns false.
    if (d.magnitude() <= step) {
        t->localPosition = to;
        return false;
    }
    t->localPosition = t->localPosition + d.normalized() * step;
    return true;
}

void ApplyColliderToMesh::Start() {
    // A collider already assigned is kept; the object's own is only the fallback.
    if (!collider) collider = GetComponent<engine::BoxCollider>();
    UpdateCollider();
}

void ApplyColliderToMesh::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) UpdateCollider();
}

void ApplyColliderToMesh::UpdateCollider() {
    // Counts the calls, including those that find no collider or mesh and change nothing.
    ++rebuilds;
    if (!collider) return;
    // The collider takes the mesh's own bounds; the stretch the bench gave the board's transform
    // scales both alike, so they stay one shape.
    if (auto* f = GetComponent<engine::MeshFilter>(); f && f->sharedMesh) {
        collider->size = f->sharedMesh->bounds.size();
        collider->center = f->sharedMesh->bounds.center;
    }
}

namespace {
// The lab's views and orbit as the scene made them, noted before the first bench hands its own.
struct LabCamera {
    engine::Ref<CameraSwitch> views;
    engine::Ref<engine::GameObject> front, left, right, top;
    engine::Ref<engine::Transform> target;
    bool limit = false;
};
// The note outlives a scene, so users compare its view switch with the current one to tell whether
// it belongs to this scene.
LabCamera& Noted() {
    static LabCamera noted;
    return noted;
}
}  // namespace

void RestoreLabCamera() {
    LabCamera& n = Noted();
    auto* views = CameraSwitch::instance.get();
    if (!views || n.views.get() != views) return;  // nothing noted in this scene
    views->camFrontPos = n.front;
    views->camLeftPos = n.left;
    views->camRightPos = n.right;
    views->camTopPos = n.top;
    if (auto* orbit = MouseMovement::instance.get()) {
        orbit->target = n.target;
        orbit->Limitx = n.limit;
    }
}

void HandBenchCamera(const BenchCamera& c) {
    if (!c.front) return;  // a bench without poses of its own keeps the lab's
    // Noted once per view switch. A second bench opening after the first would otherwise record
    // the first bench's poses as the lab's own.
    if (auto* views = CameraSwitch::instance.get(); views && Noted().views.get() != views) {
        LabCamera& n = Noted();
        // The values follow the field order of the struct. Without an orbit camera the target
        // stays null and the limit false.
        n = {views, views->camFrontPos, views->camLeftPos, views->camRightPos, views->camTopPos, nullptr,
             false};
        if (auto* orbit = MouseMovement::instance.get()) {
            n.target = orbit->target;
            n.limit = orbit->Limitx;
        }
    }
    if (auto* views = CameraSwitch::instance.get()) {
        views->camFrontPos = c.front;
        views->camLeftPos = c.left;
        views->camRightPos = c.right;
        views->camTopPos = c.top;
    }
    auto* orbit = MouseMovement::instance.get();
    if (orbit) {
        // A bench without a target leaves the orbit's present one, but still gets the limit and a
        // yaw starting from zero.
        if (c.target) orbit->target = c.target->transform();
        orbit->Limitx = true;
        orbit->yRot = 0;
    }
    if (auto* cam = engine::Camera::main(); cam && c.placeCamera) {
        // Uses the world pose, so the camera and the front marker may have different parents.
        cam->transform()->SetPosition(c.front->transform()->position());
        cam->transform()->SetRotation(c.front->transform()->rotation());
    }
}

void DetectEndForBox::OnTriggerEnter(engine::Collider* other) {
    // Colliders without the marker are ignored, so other things touching the trigger do not stop
    // the bench.
    if (!other || !other->gameObject()->GetComponent<StopBoxObjectScript>() || !Controller) return;
    if (auto* c = Controller->GetComponent<ConceptController>()) {
        c->Move = false;
        if (c->Clock) c->Clock->StopClock();  // the clock keeps the box's time along the plank
        // With the pictures hidden the button must offer to show them again, so its label is set
        // back as well as being disabled.
        kit::ShowAll(c->Components, false);
        if (c->ComponentButton) {
            kit::SetText(kit::FindTextComponent(c->ComponentButton->gameObject()), "Show Components");
            c->ComponentButton->interactable = false;
        }
    } else if (auto* p = Controller->GetComponent<PlayGroundController>()) {
        p->Move = false;
    }
}

// The concept bench is asked first. With no bench the result is 0, so no push from 0 upwards
// counts as too small.
float SliderDragDetection::Threshold() const {
    if (!Controller) return 0;
    if (auto* c = Controller->GetComponent<ConceptController>()) return c->thresholdForce;
    if (auto* p = Controller->GetComponent<PlayGroundController>()) return p->thresholdForce;
    return 0;
}

void SliderDragDetection::Update() {
    auto* s = GetComponent<engine::Slider>();
    if (s && Force) {
        char buf[32];
        // This format gives up to six significant digits and drops trailing zeros, so 12.50 reads
        // 12.5.
        std::snprintf(buf, sizeof buf, "%g", s->value());
        kit::SetText(Force.get(), buf);
    }
    // A reset puts the slider back to its start: the last push no longer stands.
    if (s && s->value() <= s->minValue) fellShort_ = false;
    if (Need) kit::SetText(Need.get(), ForceNeeded(Threshold(), fellShort_));
}

void SliderDragDetection::OnPointerDown(engine::PointerEventData&) {
    auto* s = GetComponent<engine::Slider>();
    // A new press drops the verdict on the last push, even if the slider is locked.
    fellShort_ = false;
    if (s && s->interactable) {
        kit::Show(ForceDisplayObj, true);
        kit::Show(Arrow, true);
    }
    // Only the concept bench has this press reported as a guidance step; the playground does not.
    if (Controller && Controller->GetComponent<ConceptController>()) kit::ReportStep(kForcePressed);
}

void SliderDragDetection::OnPointerUp(engine::PointerEventData&) {
    auto* s = GetComponent<engine::Slider>();
    if (!s || !s->interactable) return;
    // Judged before the value is handed on, so it does not depend on what the bench does with the
    // push. With a threshold of 20, releasing at 12 sets the flag and releasing at 20 does not. A
    // slider resting at its minimum clears it again at the next update.
    fellShort_ = s->value() < Threshold();
    if (Controller) {
        if (auto* c = Controller->GetComponent<ConceptController>())
            c->AddForce(s->value());
        else if (auto* p = Controller->GetComponent<PlayGroundController>())
            p->AddForce(s->value());
    }
    kit::Show(Arrow, false);
}

void OnClickImageChange::ChangeImage() {
    auto* img = GetComponent<engine::Image>();
    // The flag starts false, so the first call shows the second picture and the next call the
    // first one.
    if (img) img->sprite = toggle ? Image1 : Image2;
    toggle = !toggle;
}

void PerpendicularArrow::Update() {
    if (!TargetObj) return;
    // The arrow's x angle ends up as the target's minus the total. With a total of 90 and a target
    // at 30, the final angle is 60 and the arrow turns to -60, which is 90 away from the target.
    // The target's angle is in world space but the arrow's is local, so a turned parent would add
    // its own rotation.
    finalAngle = TotalRot - TargetObj->transform()->eulerAngles().x;
    transform()->localRotation = engine::Quaternion::Euler(-finalAngle, 0, 0);
}

void MakeTransparent::Start() {
    EventManager::StartListening(
        "ChangeMaterial", [this](const std::any& a) { ChangeMaterial(kit::ArgText(a)); }, this);
}

void MakeTransparent::Update() {
    // The collider follows the switch each frame, so the part takes clicks only while changing is
    // allowed.
    if (auto* c = GetComponent<engine::BoxCollider>()) c->set_enabled(change);
}

void MakeTransparent::OnMouseDown() {
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    // The event reaches the listening parts by name, so parts that share a name change together.
    EventManager::TriggerEvent("ChangeMaterial", gameObject()->name);
}

void MakeTransparent::ChangeMaterial(const std::string& name) {
    // The switch is tested here too, because the event can come from another part of the same name
    // or from other code.
    if (name != gameObject()->name || !change || !Target) return;
    auto mats = Target->sharedMaterials();
    if (mats.size() < 2) return;
    // Changes a copy of the material list, which is then set back on the renderer. The first
    // change gives the transparent material and the next the normal one; a list with fewer than
    // two slots returns earlier, leaving the flag as it was.
    mats[1] = toggleState ? Normal : Transparent;
    toggleState = !toggleState;
    Target->set_sharedMaterials(mats);
}

}  // namespace InclinedPlane
