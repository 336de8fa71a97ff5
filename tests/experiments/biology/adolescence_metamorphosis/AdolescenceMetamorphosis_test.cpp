// Metamorphosis of a butterfly, headless on its own scene at a fixed step: the life cycle stepped
// round its five stages with the long captions (stage and common name), each caption written with
// the animator's stage in the same frame, and the stage's model shown by the animator.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "experiments/biology/adolescence_metamorphosis/LabFrame.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::testkit::Any;
using namespace Adolescence_Metamorphosis;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/biology/adolescence_metamorphosis/scenes/Adolescence_Metamorphosis.json";

struct Metamorphosis : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    static std::string Caption() {
        return kit::GetText(Any("MetamorphosisScreen/StageCaption/StageCaptionText")->GetComponent("Text"));
    }
};

TEST_F(Metamorphosis, TheLifeCycleGoesRoundItsStagesWithTheirFullNames) {
    auto* anim = Any("MetamorphosisActivity/LifeCycle")->GetComponent<engine::Animator>();
    struct Stage {
        const char* caption;
        const char* model;
    } stages[] = {{"<b>Stage - Egg</b> (Butterfly Egg)", "Eggs"},
                  {"<b>Stage - Larva</b> (Young Caterpillar)", "YoungCaterpillar"},
                  {"<b>Stage - Larva</b> (Fully Grown Caterpillar)", "GrownCaterpillar"},
                  {"<b>Stage - Pupa</b> (Cocoon)", "Pupa"},
                  {"<b>Stage - Adult</b> (Butterfly)", "Butterfly"}};
    EXPECT_EQ(Caption(), stages[0].caption) << "the long caption replaces the first frame's Egg";
    for (int k = 1; k <= 6; ++k) {
        Click("MetamorphosisScreen/NextStageButton");
        world.Step();
        const Stage& s = stages[k % 5];
        EXPECT_EQ(Caption(), s.caption);
        EXPECT_EQ(anim->GetInteger("Condition"), k % 5) << "the caption and the animator agree";
        Run(0.6f);
        EXPECT_TRUE(Any(std::string("MetamorphosisActivity/LifeCycle/") + s.model)->activeSelf()) << s.model;
    }
    Click("MetamorphosisScreen/StageResetButton");
    world.Step();
    EXPECT_EQ(Caption(), stages[0].caption);
    Click("MetamorphosisScreen/PrevStageButton");
    world.Step();
    EXPECT_EQ(Caption(), stages[4].caption) << "before the egg comes the butterfly";
}

}  // namespace
