// The kinetics lab's small scene helpers.
#include "experiments/chemistry/ck/SceneHelpers.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;
using engine::GameObject;

TEST_F(KineticsLab, AToggleButtonPressedAnEvenNumberOfTimesLeavesItsObjectsInactive) {
    GameObject* host = GameObject::Create("Toggle");
    auto* t = host->AddComponent<CK::ToogleGameob>();
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    t->OB = {a};
    // The object starts inactive, so presses k = 0 and 2 turn it on and k = 1 and 3 turn it off;
    // the fourth press ends where the test began.
    for (int k = 0; k < 4; ++k) {
        t->ButtonClicked();
        EXPECT_EQ(a->activeSelf(), k % 2 == 0);
    }
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(KineticsLab, AButtonHighlightFollowsItsButtonFromTheNextFrame) {
    GameObject* host = GameObject::Create("Highlight");
    auto* h = host->AddComponent<CK::Buttonhighlet>();
    h->a = GameObject::Create("Glow");
    h->b = ButtonAt("UICanvas/ResetButton");
    // The glow is checked only after a step, here and below, because the test expects it to follow
    // the button per frame, not at the moment the button changes.
    world.Step();
    EXPECT_TRUE(h->a->activeSelf());
    h->b->interactable = false;
    world.Step();
    EXPECT_FALSE(h->a->activeSelf());
}

TEST_F(KineticsLab, TheRenderQueueIsRaisedBackOnlyFromBelowIt) {
    GameObject* host = GameObject::Create("Glass");
    auto* r = host->AddComponent<engine::MeshRenderer>();
    auto m = std::make_shared<engine::Material>();
    r->set_sharedMaterial(m);
    auto* q = host->AddComponent<CK::ChangeRenderQueue>();
    q->mr = r;
    // 2000 is below the component's 3100, so one step raises it; 3200, set afterwards, is already
    // above and has to survive a step unchanged.
    m->renderQueue = 2000;
    world.Step();
    EXPECT_EQ(m->renderQueue, 3100);
    m->renderQueue = 3200;
    world.Step();
    EXPECT_EQ(m->renderQueue, 3200);
}

TEST_F(KineticsLab, TheSliderSnapTakesAChangeOnceInEachTwoSeconds) {
    GameObject* host = GameObject::CreateUI("Snap");
    auto* slider = host->AddComponent<engine::Slider>();
    slider->maxValue = 10;
    auto* snap = host->AddComponent<CK::SnapScript>();
    world.Step();
    slider->set_value(3);
    // No step runs between setting the slider and reading pre, so the change has to be taken
    // within set_value itself.
    EXPECT_FLOAT_EQ(snap->pre, 3);
    slider->set_value(4);
    EXPECT_FLOAT_EQ(snap->pre, 3) << "a second change in the same two seconds is not taken";
    // Running 2.1 s passes the two-second hold, so 5 is taken next and the skipped 4 never reaches
    // pre.
    Run(2.1f);
    slider->set_value(5);
    EXPECT_FLOAT_EQ(snap->pre, 5);
}

}  // namespace
