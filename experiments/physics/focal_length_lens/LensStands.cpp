#include "experiments/physics/focal_length_lens/LensStands.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "experiments/physics/focal_length_lens/ReadingTableController.h"
#include "experiments/physics/focal_length_lens/SelectTab.h"

namespace focalLengthLens {

namespace {
constexpr int kObjectStand = 0, kImageStand = 1, kLensStand = 2;

void Enable(engine::Collider* c, bool on) {
    if (c) c->set_enabled(on);
}
void EnableColliderOf(engine::GameObject* go, bool on) {
    if (go) Enable(go->GetComponent<engine::Collider>(), on);
}
}  // namespace

bool LensNeedleStandSet::Clickable(int stand) const {
    engine::Collider* c =
        stand < static_cast<int>(needleStandCol.size()) ? needleStandCol[stand].get() : nullptr;
    return c && c->enabled();
}

bool LensNeedleStandSet::IsSet(const char* param) const {
    return lensStandAnim && lensStandAnim->GetBool(param);
}

void LensNeedleStandSet::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || engine::EventSystem::IsPointerOverGameObject()) return;
    engine::Camera* cam = engine::Camera::main();
    engine::RaycastHit hit;
    if (cam && engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 10000,
                                        engine::Physics::DefaultRaycastLayers,
                                        engine::QueryTriggerInteraction::Ignore))
        NeedleSetInstruction(hit.gameObject()->name);
}

void LensNeedleStandSet::NeedleSetInstruction(const std::string& name) {
    LensManenger* m = LensManenger::instance.get();
    // The bench is built only once the rough focal length is accepted.
    if (!m || !m->isFocalLEnter || !lensStandAnim) return;
    auto set = [&](int stand, const char* param) {
        if (!Clickable(stand) || IsSet(param)) return false;
        lensStandAnim->SetBool(param, true);
        // A stand is set once; the image needle's stays the handle it is dragged by.
        if (stand != kImageStand) Enable(needleStandCol[stand].get(), false);
        return true;
    };
    // The stands a press sets, by their scene names: the animator bool each sets and its guidance step.
    struct StandPress {
        const char* object;
        int stand;
        const char* param;
        const Lab::Step* step;
    };
    static const StandPress kPresses[] = {
        {"LensStandd", kLensStand, "SetLens", &kLensStandClicked},
        {"NeedleStand", kObjectStand, "SetNeedle", &kObjectStandClicked},
        {"NeedleStand_2", kImageStand, "SetNeedle2", &kImageStandClicked},
    };
    if (name == "ConcaveLens_Stand") {
        // Onto the bench at the row's L2, once that place is known (its button shows then).
        auto* table = ReadingTableController::instance.get();
        if (!table || !table->setConcaveLensB || !table->setConcaveLensB->activeInHierarchy()) return;
        lensStandAnim->SetBool("ConcaveLens", true);
        table->SetConcaveLens();
        return;
    }
    const StandPress* press = nullptr;
    for (const StandPress& p : kPresses)
        if (name == p.object) press = &p;
    if (!press || !set(press->stand, press->param)) return;
    if (press->stand == kObjectStand && m->benchZoomBLeft) m->benchZoomBLeft->SetActive(true);
    // In guided mode the right view opens with the image needle.
    if (press->stand == kImageStand && m->GuidedConvex())
        if (auto* tabs = SelectTab::instance.get()) tabs->UnlockRightView();
    kit::ReportStep(*press->step);
    m->AdvanceByTab();
}

void LensNeedleStandSet::NeedleColEnable() {
    // The lens stand is on the bench: the lens can go onto it.
    if (LensManenger* m = LensManenger::instance.get()) EnableColliderOf(m->convexLen.get(), true);
}

void LensNeedleStandSet::NeedleSet() {
    LensManenger* m = LensManenger::instance.get();
    if (!m) return;
    // The object needle stands on the bench: the readings open.
    const bool concave = SelectTab::instance && !SelectTab::instance->isConvexLens;
    if (m->objectSetConvexP) m->objectSetConvexP->SetActive(!concave);
    if (m->objectSetConcaveP) m->objectSetConcaveP->SetActive(concave);
    if (!m->isDropDownClick) m->DropDwonClick();
    if (auto* table = ReadingTableController::instance.get()) table->ShowMiniMap();
}

void LensNeedleStandSet::NeedleChilColEnable() {
    imageNeedleOnBench = true;
    if (imageNeedleDrag) imageNeedleDrag->set_enabled(true);
}

void LensNeedleStandSet::ConcaveLensClickEnable() { Enable(concaveStandCol.get(), true); }

void LensNeedleStandSet::NextButtonEnable() {
    LensManenger* m = LensManenger::instance.get();
    if (m && m->instrNextB && m->GuidedConvex()) m->instrNextB->SetActive(true);
}

void LensNeedleStandSet::SetupReset() {
    if (!lensStandAnim) return;
    for (const char* p : {"SetLens", "SetNeedle", "SetNeedle2", "ConcaveLens"})
        lensStandAnim->SetBool(p, false);
}

void StandTriggerCheck::Light(bool on) {
    std::shared_ptr<engine::Material> mat = on ? standHighlightMat : standMat;
    if (standRenderer && mat) standRenderer->set_sharedMaterial(mat);
}

void StandTriggerCheck::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name;
    if (name == "BenchCol_Object_Left") {
        Light(true);
        return;
    }
    if (name != "Image_BenchCol_Object_Right") return;
    Light(true);
    LensManenger* m = LensManenger::instance.get();
    if (!m) return;
    m->isImageSet = true;
    // In guided mode the card that asks for the needle at the image moves on, and the right view
    // opens to check it.
    if (m->GuidedConvex() && m->ConvexCard() == 19) {
        m->AdvanceConvex();
        if (auto* tabs = SelectTab::instance.get()) tabs->UnlockRightView();
    }
}

void StandTriggerCheck::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name;
    if (name != "BenchCol_Object_Left" && name != "Image_BenchCol_Object_Right") return;
    Light(false);
    if (name == "Image_BenchCol_Object_Right")
        if (LensManenger* m = LensManenger::instance.get()) m->isImageSet = false;
}

}  // namespace focalLengthLens
