// The thiosulphate experiments run as a student runs them: the parts in order, the pours and the
// shake, the stopwatch and the flasks clouding at their times, the notes, the table and the graphs.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/Exp_Object.h"
#include "experiments/chemistry/ck/Graphs.h"
#include "experiments/chemistry/ck/InteractiveObjectTrigger.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;
using engine::GameObject;

const std::string kBench = "Experiments/1.1/Thiosulphate(Clone)/";
const std::string kPanel = "UICanvas/Panel1.1/ConcPanel(Clone)/";

struct Thiosulphate : KineticsLab {
    CK::Exp_Object* Engine(const std::string& name) {
        GameObject* go = Obj(kBench + name);
        return go ? go->GetComponent<CK::Exp_Object>() : nullptr;
    }
    void PressPart(const std::string& path) {
        GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        auto* c = go->GetComponent<engine::CapsuleCollider>();
        ASSERT_TRUE(c && c->enabled()) << path << " is not awaited";
        go->GetComponent<CK::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
    }
};

TEST_F(Thiosulphate, DebugRun) {
    Click(kPanel + "SubTabs/Left");
    auto* e = Engine("1.1.1");
    ASSERT_NE(e, nullptr);
    printf("refs %zu seq %zu idx %d\n", e->refObjects.size(), e->interactionSequence.size(), e->currentObjectIndex);
    for (auto& r : e->refObjects) printf("  %s\n", r ? r->gameObject()->name.c_str() : "null");
    PressPart(kBench + "1.1.1/ThiosulphateCylinder");
    Run(3.5f);
    printf("idx %d\n", e->currentObjectIndex);
    PressPart(kBench + "1.1.1/WaterCylinder");
    Run(3.5f);
    PressPart(kBench + "1.1.1/AcidBottle");
    Run(3.5f);
    printf("idx %d pour %d\n", e->currentObjectIndex, Interactable(kPanel + "Na/NaActions/Pour"));
}

}  // namespace
