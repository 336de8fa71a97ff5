/*
 * Steps the student through the three bread scenes and on to the sporangium. A press in the scene
 * on show makes Update call Begin, which starts that scene's animator and schedules its
 * information card; OnNext and OnNext2 then swap one scene for the following one, and
 * OnClickZoomIn swaps the third for the sporangium. Start has to run before GoBack, which restores
 * the two positions that Start saved.
 */
#include "experiments/biology/modes_of_reproduction/SporeFormation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/PoseRecorder.h"

namespace Modes_Of_Reproduction {

namespace {

// A missing renderer or material makes this do nothing.
void Texture(const engine::Ref<engine::Renderer>& r, const std::shared_ptr<engine::Texture2D>& t) {
    if (auto m = r ? r->material() : nullptr) m->set_mainTexture(t);
}

}  // namespace

void SporeFormation::Start() {
    if (breadPos) originalPos1 = breadPos->transform()->position();
    if (platePos) originalPos2 = platePos->transform()->position();
}

// k is checked only against the end of the list, so it must not be negative; the scenes pass 0 to
// 2.
void SporeFormation::Title(int k, bool on) {
    if (k < int(sceneTitle.size())) kit::Show(sceneTitle[k], on);
}

void SporeFormation::Scene1() {
    DisableParentAndLab();
    kit::Show(breadScene1, true);
    Outline(bread1, true);
    Title(0, true);
}

void SporeFormation::Scene2() {
    DisableParentAndLab();
    kit::Show(breadScene2, true);
    Outline(bread2, true);
    Title(1, true);
    // A press swaps this texture for mold2 after 2.5 seconds, so the scene puts the first one back
    // each time it opens.
    Texture(mold1rend, mold1);
}

void SporeFormation::Scene3() {
    DisableParentAndLab();
    kit::Show(breadScene3, true);
    Outline(sprayBottle, true);
    Title(2, true);
    // This renderer starts from mold1 as well; mold3 arrives through MouldEvents, not through a
    // delay set in Begin.
    Texture(mold2rend, mold1);
}

void SporeFormation::OnNext() {
    kit::Show(breadScene1, false);
    kit::Show(infoPanel1, false);
    Title(0, false);
    Scene2();
}

void SporeFormation::OnNext2() {
    kit::Show(breadScene2, false);
    kit::Show(infoPanel2, false);
    Title(1, false);
    Scene3();
}

void SporeFormation::OnClickZoomIn() {
    kit::Show(breadScene3, false);
    kit::Show(infoPanel3, false);
    Title(2, false);
    kit::Show(sporangiumModel, true);
    kit::Show(labelsBtn, true);
    kit::Show(sporangiumTitle, true);
}

void SporeFormation::Update() {
    if (!Open() || !PressedPart()) return;
    // The press may land on any part: the scene on show decides what starts. In the second scene
    // the mould changes at 2.5 seconds and the card opens at 5.5, three seconds later.
    if (Shown(breadScene1))
        Begin(animator1, bread1, nullptr, nullptr, 0, "ActivateInfo1", 11);
    else if (Shown(breadScene2))
        Begin(animator2, bread2, "hi", "ChangeTexture1", 2.5f, "ActivateInfo2", 5.5f);
    else if (Shown(breadScene3))
        Begin(animator3, sprayBottle, "hi K", nullptr, 0, "ActivateInfo3", 12);
}

// texture and card are the names of methods for Invoke to call; a null texture schedules the card
// alone. Without an animator the outline still goes off, but no card is scheduled.
void SporeFormation::Begin(const engine::Ref<engine::Animator>& a,
                           const engine::Ref<engine::MeshOutline>& outline, const char* said,
                           const char* texture, float textureDelay, const char* card, float cardDelay) {
    if (said) engine::Log::Info(said);
    if (a) a->set_enabled(true);
    Outline(outline, false);
    if (!a) return;
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    if (!(info.length > info.normalizedTime)) return;
    engine::Log::Info("not playing");
    if (texture) Invoke(texture, textureDelay);
    Invoke(card, cardDelay);
}

// Update passes these names as strings, so renaming a method means changing its string there too.
void SporeFormation::ActivateInfo1() { kit::Show(infoPanel1, true); }
void SporeFormation::ActivateInfo2() { kit::Show(infoPanel2, true); }
void SporeFormation::ActivateInfo3() { kit::Show(infoPanel3, true); }
void SporeFormation::ChangeTexture1() { Texture(mold1rend, mold2); }
void SporeFormation::ChangeTexture2() { Texture(mold2rend, mold3); }

void MouldEvents::ChangeTexture2() {
    if (spores) spores->ChangeTexture2();
}

void SporeFormation::GoBack() {
    if (!Open()) return;
    kit::Show(active, false);
    kit::Show(labelsBtn, false);
    ShowAll(parentAndChildTabsAndLab, true);
    kit::Show(breadScene1, false);
    kit::Show(breadScene2, false);
    kit::Show(breadScene3, false);
    kit::Show(infoPanel1, false);
    kit::Show(infoPanel2, false);
    kit::Show(infoPanel3, false);
    for (const auto* a : {&animator1, &animator2, &animator3})
        if (*a) (*a)->set_enabled(false);
    kit::Show(sporangiumModel, false);
    kit::Show(sporangiumTitle, false);
    ShowAll(sceneTitle, false);
    // A card or texture change still waiting would otherwise run after the activity has closed.
    CancelInvoke();
    if (scene3) scene3->ResetAnimation();
    if (scene2) scene2->ResetAnimation();
    // Set after both resets, so that the saved positions are the ones that stay.
    if (breadPos) breadPos->transform()->SetPosition(originalPos1);
    if (platePos) platePos->transform()->SetPosition(originalPos2);
}

void SporeFormation::ResetSporeFormation() {
    if (!Open()) return;
    GoBack();
    // GoBack has just hidden this object, and Scene1 shows only its own bench.
    kit::Show(active, true);
    Scene1();
}

}  // namespace Modes_Of_Reproduction
