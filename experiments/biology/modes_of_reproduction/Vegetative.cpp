/*
 * Takes three set-ups along one shared path. Enter puts the chosen one on show and clears the
 * other two, a press makes Grow set its animator flag and schedule its shoot, Shoot brings the
 * shoot out, and a further press opens the grown plant through Model. One row number selects the
 * matching objects at each step, so the parallel arrays must keep the same order. GoBack returns
 * the activity to its state before a set-up was chosen.
 */
#include "experiments/biology/modes_of_reproduction/Vegetative.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshOutline.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/PoseRecorder.h"

namespace Modes_Of_Reproduction {

namespace {

// These values index kWays, the local arrays below, titles and the first three highlights, so a
// change of order has to reach them all.
enum : int { kLeaf, kStem, kRoot };

// Each set-up by row: the controller's flag, how long its growth takes, the step that shows its new
// shoot, and what it writes to the log when clicked.
struct Way {
    const char* flag;
    float grows;
    const char* shoot;
    const char* said;
};
// A press on the potato set-up, for example, logs "hi", sets the flag "potato" and calls
// ActivateStem 11 seconds later.
const Way kWays[] = {{"leaf", 13, "ActivateLeaf", nullptr},
                     {"potato", 11, "ActivateStem", "hi"},
                     {"sweetPotato", 12, "ActivateRoot", "hi K"}};

}  // namespace

// which must be 0, 1 or 2: it indexes the local arrays unchecked.
void VegitativePropogation::Enter(int which) {
    engine::Ref<engine::GameObject> setups[] = {leafSetup, stemSetup, rootSetup};
    engine::Ref<engine::GameObject> shoots[] = {newLeaf, newPotato, newSweetPotato};
    engine::Ref<engine::BoxCollider> parts[] = {bropleaf, potato, sweetPotato};
    engine::Ref<engine::Animator> anims[] = {leaf, stem, root};
    engine::Ref<AnimationReset> resets[] = {resetAnimLeaf, resetAnimPotato, resetAnimSweetPotato};
    for (int k = 0; k < 3; ++k)
        if (k != which) {
            kit::Show(setups[k], false);
            kit::Show(shoots[k], false);
        }
    kit::Show(setups[which], true);
    // A grown plant on show gives way to the new set-up.
    ShowAll(leafModel, false);
    ShowAll(stemModel, false);
    ShowAll(rootModel, false);
    Collide(parts[which], true);
    // Clearing the flag lets the next press raise it again, as Grow only ever sets it to true.
    SetBool(anims[which], kWays[which].flag, false);
    // One title at a time: a set-up chosen after another names only itself.
    for (int k = 0; k < int(titles.size()); ++k) kit::Show(titles[k], k == which);
    if (resets[which]) resets[which]->ResetAnimation();
    // Choosing the leaf five seconds into the potato's growth drops the ActivateStem that was due
    // six seconds later.
    for (int k = 0; k < 3; ++k)
        if (k != which) CancelInvoke(kWays[k].shoot);
    kit::Show(labelsBtn, true);
    ShowAll(childTabs, false);
    if (which < int(highlights.size())) Outline(highlights[which], true);
}

void VegitativePropogation::OnClickLeaf() { Enter(kLeaf); }
void VegitativePropogation::OnClickStem() { Enter(kStem); }
void VegitativePropogation::OnClickRoot() {
    Enter(kRoot);
    if (root) root->set_enabled(true);
}

void VegitativePropogation::Update() {
    if (!Open() || !PressedPart()) return;
    if (Shown(leafSetup))
        Grow(kLeaf);
    else if (Shown(stemSetup))
        Grow(kStem);
    else if (Shown(rootSetup))
        Grow(kRoot);
    // The set-up stays on show beside its shoot, so the press that opens the model has also run
    // Grow and queued another shoot. Model hides the set-up, and Shoot does nothing if it is still
    // hidden when that call comes due.
    if (Shown(newLeaf)) Model(kLeaf);
    if (Shown(newPotato)) Model(kStem);
    if (Shown(newSweetPotato)) Model(kRoot);
}

void VegitativePropogation::Grow(int which) {
    engine::Ref<engine::Animator> anims[] = {leaf, stem, root};
    if (kWays[which].said) engine::Log::Info(kWays[which].said);
    SetBool(anims[which], kWays[which].flag, true);
    if (which < int(highlights.size())) Outline(highlights[which], false);
    Invoke(kWays[which].shoot, kWays[which].grows);
}

// Runs from the delayed call that Grow queued, so the student may have moved on in the meantime.
void VegitativePropogation::Shoot(int which) {
    engine::Ref<engine::GameObject> setups[] = {leafSetup, stemSetup, rootSetup};
    engine::Ref<engine::GameObject> shoots[] = {newLeaf, newPotato, newSweetPotato};
    // A set-up closed while it grew shows nothing.
    if (!Shown(setups[which])) return;
    kit::Show(shoots[which], true);
    // The highlights list the three set-ups first and their shoots after them: the potato set-up
    // has entry 1 and its shoot entry 4.
    if (3 + which < int(highlights.size())) Outline(highlights[3 + which], true);
}

void VegitativePropogation::ActivateLeaf() { Shoot(kLeaf); }
void VegitativePropogation::ActivateStem() { Shoot(kStem); }
void VegitativePropogation::ActivateRoot() { Shoot(kRoot); }

void VegitativePropogation::Model(int which) {
    if (which == kLeaf) Leaf();
    if (which == kStem) Stem();
    if (which == kRoot) Root();
    if (3 + which < int(highlights.size())) Outline(highlights[3 + which], false);
}

// Hiding the set-up along with the shoot also ends the press handling in Update, which acts only
// while one of them is shown. The model stays until Enter or GoBack hides it.
void VegitativePropogation::Leaf() {
    DisableParentAndLab();
    kit::Show(labelsBtn, false);
    kit::Show(newLeaf, false);
    kit::Show(leafSetup, false);
    ShowAll(leafModel, true);
}

void VegitativePropogation::Stem() {
    DisableParentAndLab();
    kit::Show(labelsBtn, false);
    kit::Show(newPotato, false);
    kit::Show(stemSetup, false);
    ShowAll(stemModel, true);
}

void VegitativePropogation::Root() {
    DisableParentAndLab();
    kit::Show(labelsBtn, false);
    kit::Show(newSweetPotato, false);
    kit::Show(rootSetup, false);
    ShowAll(rootModel, true);
}

void VegitativePropogation::GoBack() {
    if (!Open()) return;
    kit::Show(active, false);
    kit::Show(leafSetup, false);
    kit::Show(stemSetup, false);
    kit::Show(rootSetup, false);
    ShowAll(parentAndChildTabsAndLab, true);
    ShowAll(leafModel, false);
    ShowAll(stemModel, false);
    ShowAll(rootModel, false);
    kit::Show(newLeaf, false);
    kit::Show(newPotato, false);
    kit::Show(newSweetPotato, false);
    // Enter switches on only the chosen part's collider and leaves the others as they are, so all
    // three are switched off here.
    Collide(bropleaf, false);
    Collide(potato, false);
    Collide(sweetPotato, false);
    SetBool(root, "sweetPotato", false);
    if (resetAnimSweetPotato) resetAnimSweetPotato->ResetAnimation();
    SetBool(stem, "potato", false);
    if (resetAnimPotato) resetAnimPotato->ResetAnimation();
    SetBool(leaf, "leaf", false);
    if (resetAnimLeaf) resetAnimLeaf->ResetAnimation();
    ShowAll(childTabs, true);
    ShowAll(titles, false);
    // These are the only steps this class schedules. Left queued, a shoot could come out early:
    // with the leaf pressed, left at 3 seconds and opened again at 8, it would appear 5 seconds
    // later without a new press.
    CancelInvoke("ActivateStem");
    CancelInvoke("ActivateLeaf");
    CancelInvoke("ActivateRoot");
    kit::Show(labelsBtn, false);
    for (const auto& h : highlights) Outline(h, false);
}

// Ends with no set-up on show and the child tabs visible, so the student chooses again and Enter
// prepares that choice.
void VegitativePropogation::ResetVegetativePropogation() {
    if (!Open()) return;
    GoBack();
    // GoBack has just hidden this object, and Enter does not show it.
    kit::Show(active, true);
    // The way back showed the tab bar, its notice and the lab's own bench: the activity starts again
    // on its own, not under them.
    DisableParentAndLab();
}

}  // namespace Modes_Of_Reproduction
