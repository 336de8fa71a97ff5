/*
 * Glides a pen and its mirror image between matching places and sets the reflection texture for
 * the chosen place and pen size. A press is cast as a ray to a marker, whose name gives a place
 * index; ChangePosition checks it and stores the targets, UpdatePos records the start and end of
 * the glide, and Update moves both pens until they arrive. While objectMove is set, ChangePosition
 * refuses new places. Reset goes around that check and starts again from place 0 and size 0.
 */
#include "experiments/physics/mirrors/Simulator.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/mirrors/CamController.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace Mirrors {

// The result is zero-based, so "Pos_3" gives 2, which indexes pos, pos2 and the textures of a size
// alike.
int SimMarkerPosition(const std::string& colliderName) {
    const char* names[] = {"Pos_1", "Pos_2", "Pos_3", "Pos_4", "Pos_5"};
    for (int i = 0; i < 5; ++i)
        if (colliderName == names[i]) return i;
    return -1;
}

void SimController::Start() {
    if (!initiated) {
        ChangePosition(0);
        initiated = true;
    }
    CamController* controller = nullptr;
    // Climbs from the camera through its parents and stops at the nearest CamController, so the
    // controller may sit on the camera or on any object above it.
    for (engine::Transform* t = cam ? cam->transform() : nullptr; t && !controller; t = t->parent())
        controller = t->gameObject()->GetComponent<CamController>();
    if (controller) controller->Reset();
    if (SceneOwner) SceneOwner->SetCurrentActivity(this);
}

void SimController::PressAt(engine::Vector3 screenPoint) {
    kit::PointerFlag* cursor = mouseCursor ? mouseCursor.get() : MouseCursor::instance.get();
    if (!cursor || !cursor->IsPointerOverUIObjectAt(screenPoint)) return;
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(main->ScreenPointToRay(screenPoint), hit, 512.f) || !hit.collider) return;
    const int place = SimMarkerPosition(hit.collider->gameObject()->name);
    // The ray may hit a collider that is not a marker; such a press moves nothing and reports no
    // guidance step.
    if (place < 0) return;
    ChangePosition(place);
    // The guidance's last step asks for this: a marker pressed, its hint goes.
    kit::ReportStepAtGate(kPenAndImage);
}

void SimController::Update() {
    // Handled before the glide step, so a press that starts a glide sets objectMove in time for
    // the code below to run in the same frame.
    if (engine::Input::GetMouseButtonDown(0)) PressAt(engine::Input::mousePosition);
    if (!objectMove || !PEN) return;
    // The fraction of the glide done, from the time elapsed: with speed 1 and length 2, half a
    // second gives 0.25, so a pen going from x = 0 to x = 2 stands at 0.5. A zero length counts as
    // finished, which avoids dividing by zero.
    const float f = journeyLength > 0
                        ? engine::Mathf::Clamp01((engine::Time::time - startTime) * speed / journeyLength)
                        : 1.f;
    engine::Vector3 p = PEN->position();
    p.x = engine::Mathf::LerpUnclamped(startPos.x, endPos.x, f);
    PEN->SetPosition(p);
    if (PEN2) {
        engine::Vector3 q = PEN2->position();
        // The image uses the pen's fraction, not one from its own length, so both arrive together
        // even when their distances differ.
        q.x = engine::Mathf::LerpUnclamped(startPosPen2.x, endPosPen2.x, f);
        PEN2->SetPosition(q);
    }
    // The glide ends where it arrives in x (the places lie on the pen's line; one off it in y or z
    // would otherwise never be reached and every later press would be refused).
    if (std::abs(PEN->position().x - endPos.x) < 0.01f || f >= 1) {
        // Arrived: both stand exactly at their places, so a later request for this place is seen
        // as the place already reached.
        objectMove = false;
        p.x = endPos.x;
        PEN->SetPosition(p);
        if (PEN2) {
            engine::Vector3 q = PEN2->position();
            q.x = endPosPen2.x;
            PEN2->SetPosition(q);
        }
    }
}

void SimController::OnUIUpdate(const std::string& evt) {
    std::string e = evt;
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::toupper(c); });
    // "SMALL", "MEDIUM" and "LARGE" are accepted; a pen size is not chosen yet.
    (void)e;
}

void SimController::ChangePosition(int index) {
    if (index < 0 || objectMove || index == currentPosIndex) return;
    // Both lists must hold a usable place, otherwise nothing changes and the pen never leaves
    // without its image.
    if (index >= static_cast<int>(pos.size()) || index >= static_cast<int>(pos2.size()) || !pos[index] ||
        !pos2[index])
        return;
    // Stored only after all checks have passed, so a refused place does not become the current one
    // and can be asked for again.
    currentPosIndex = index;
    targetPos = pos[index];
    targetPos2 = pos2[index];
    UpdatePos();
}

void SimController::UpdatePos() {
    if (!PEN || !targetPos) return;
    startPos = PEN->position();
    endPos = targetPos->position();
    // A pen already at its target starts no glide, and objectMove keeps its value.
    if (startPos == endPos) return;
    startPosPen2 = PEN2 ? PEN2->position() : engine::Vector3{};
    // Without a target the image's end equals its start, so it stays where it is while the pen
    // glides.
    endPosPen2 = targetPos2 ? targetPos2->position() : startPosPen2;
    startTime = engine::Time::time;
    journeyLength = (endPos - startPos).magnitude();
    journeyLength2 = (endPosPen2 - startPosPen2).magnitude();
    objectMove = true;
    ApplyTexture();
}

void SimController::Reset() {
    currentPosIndex = 0;
    // The targets are set directly because ChangePosition would refuse place 0 during a glide or
    // when it is already current.
    targetPos = pos.empty() ? nullptr : pos[0];
    targetPos2 = pos2.empty() ? nullptr : pos2[0];
    objectMove = false;  // a glide in progress restarts from where the pen is
    UpdatePos();
    currentSizeIndex = 0;
    targetPen = pen.empty() ? nullptr : pen[0];
    targetPen2 = pen2.empty() ? nullptr : pen2[0];
    // Also applies the texture, now that the size index is 0, so the mirror is updated even if
    // UpdatePos found the pen in place and returned early.
    UpdateSize();
}

void SimController::UpdateSize() {
    // All children go off before the chosen pens go on; in the other order a chosen pen under one
    // of these holders would be hidden again.
    for (engine::Transform* holder : {PEN.get(), PEN2.get()})
        if (holder)
            for (engine::Transform* child : holder->children()) child->gameObject()->SetActive(false);
    if (targetPen) targetPen->gameObject()->SetActive(true);
    if (targetPen2) targetPen2->gameObject()->SetActive(true);
    ApplyTexture();
}

void SimController::ApplyTexture() {
    // Either index can still be negative, as both default to -1, and then the material is left as
    // it is.
    if (currentPosIndex < 0 || currentSizeIndex < 0 || !Mirror) return;
    if (currentSizeIndex >= static_cast<int>(TexturePack.size())) return;
    // The size picks the pack and the place picks the texture in it: size 0 at place 3 uses entry
    // 3 of the first pack.
    const auto& textures = TexturePack[currentSizeIndex].MirrorTexture;
    if (currentPosIndex >= static_cast<int>(textures.size())) return;
    auto* r = Mirror->gameObject()->GetComponent<engine::Renderer>();
    if (!r) return;
    auto materials = r->materials();
    if (TextureIndex < 0 || TextureIndex >= static_cast<int>(materials.size()) || !materials[TextureIndex])
        return;
    materials[TextureIndex]->SetTexture("_MainTex", textures[currentPosIndex]);
}

}  // namespace Mirrors
