// The guided demonstration on the lab's own scene: its start makes the module passive, its cards'
// calls drive the set-ups and the window, and the authoring aid edits the card list safely.
#include "experiments/biology/nutrients_in_plants/Demonstration.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "experiments/biology/nutrients_in_plants/Chlorophyll.h"
#include "experiments/kit/common/TextField.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/biology/nutrients_in_plants/NutrientsInPlantsLab.h"

namespace {

using namespace nutrients_in_plants_test;

Instruction_Functionality_Script& Demo() { return *Instruction_Functionality_Script::instance.get(); }

struct DemoLab : PlantsLab {
    void Start() {
        Click("UICanvas/DemonstrationButton");
        Run(0.2f);
    }
};

TEST_F(DemoLab, InTheDemonstrationNoScreenShowsGuidanceAndTheBenchTakesNoClick) {
    Start();
    ASSERT_TRUE(Screens().isInstructionStarted);
    using Op = void (ButtonsScript::*)();
    for (Op op : {&ButtonsScript::Water_Screen, &ButtonsScript::Light_Screen,
                  &ButtonsScript::Chlorophyll_Screen, &ButtonsScript::Heterotroph_Screen,
                  &ButtonsScript::Saprotroph_Screen, &ButtonsScript::CO2_Screen}) {
        (Screens().*op)();
        Run(0.1f);
        EXPECT_FALSE(Screens().isGuidance);
        for (int k = 0; k < 6; ++k) EXPECT_FALSE(Shown("UICanvas/GuidancePanel" + std::to_string(k))) << k;
    }
    EXPECT_FALSE(Flashing(kSetup + "KOH"));
    for (auto& c : Demo().allColliders) EXPECT_FALSE(c->enabled());
    CO2().IncrementNumber();
    EXPECT_EQ(CO2().animSeqNum, 1) << "no step advances in the demonstration";
    EXPECT_FALSE(Screens().mouseMovement->canCamMove);
    EXPECT_FALSE(Demo().cl_script->enabled());
}

TEST_F(DemoLab, TheLeafCardPlaysBothPotClipsInARow) {
    Start();
    Screens().CO2_Screen();
    Demo().PlayLeafAnim();
    EXPECT_EQ(SeqNum(), 3);
    Run(1.1f);
    EXPECT_EQ(SeqNum(), 3);
    Run(0.2f);
    EXPECT_EQ(SeqNum(), 4);
}

TEST_F(DemoLab, TheWindowEndsWhereItWasLastSent) {
    Start();
    struct Case {
        bool first, second;
        float ends;
    };
    for (const Case& c : {Case{true, false, -4}, Case{false, true, -7}}) {
        Demo().WindowFunc(c.first);
        Run(0.4f);
        Demo().WindowFunc(c.second);
        Run(1.2f);
        EXPECT_NEAR(Screens().window->localPosition.x, c.ends, 1e-3) << c.first << " then " << c.second;
    }
}

// The card that puts the KOH in says both plants stand eight hours: the clock that slides in shows
// them passing, and it shows them passed when the next card takes the jar away, however soon.
TEST_F(DemoLab, TheClockShowsTheEightHoursTheCardsSpeakOf) {
    const std::string next = "UICanvas/DemoCard/GuideNext";
    auto shown = [] { return kit::GetText(PlantsLab::Clock().timerText.get()); };
    struct Case {
        float watched;  // seconds the student watches before the next Next
        bool passing;   // the hours still passing on the clock then
    };
    for (const Case& c : {Case{1, true}, Case{10, false}}) {
        SCOPED_TRACE(c.watched);
        LoadLab(kScene, 0.3f);
        Start();
        Click(next);  // the bench
        Run(0.5f);
        Click(next);  // the KOH into the jar, the clock in
        Run(c.watched);
        EXPECT_NE(shown(), "00:00:00") << "the hours pass on the clock";
        EXPECT_EQ(shown() != "08:00:00", c.passing) << shown();
        Click(next);  // eight hours later: the jar and the KOH away
        EXPECT_EQ(shown(), "08:00:00");
    }
}

// Labels shown on the bench before the demonstration do not ride on its moving parts: it opens with
// them hidden and the (locked) button reading so.
// Every card that tells the student what a button does names the button the card shows: the last
// card's said Next over its Finish.
TEST_F(DemoLab, EachCardNamesTheButtonItShows) {
    Start();
    const std::string card = "UICanvas/DemoCard";
    for (int k = 0; k < 20 && Shown(card); ++k) {
        const std::string words = engine::testkit::ShownTextOf(card + "/GuideText");
        const std::string button = engine::testkit::ShownTextOf(card + "/GuideNext");
        SCOPED_TRACE(words);
        ASSERT_FALSE(button.empty());
        EXPECT_NE(words.find(button), std::string::npos) << "the card's button reads " << button;
        Click(card + "/GuideNext");
        Run(4);
    }
}

TEST_F(DemoLab, TheDemonstrationShowsTheBenchUnlabelled) {
    OpenCO2();
    Click("UICanvas/GuidancePanel2/GuidanceClose2");
    Click("UICanvas/LabelButton");
    ASSERT_TRUE(Shown("Lab/CO2Setup/CO2Labels/BellJarPointer/BellJarPointerShown"));
    Start();
    Click("UICanvas/DemoCard/GuideNext");  // the bench
    Run(0.5f);
    ASSERT_TRUE(Shown("Lab/CO2Setup"));
    EXPECT_FALSE(Shown("Lab/CO2Setup/CO2Labels/BellJarPointer/BellJarPointerShown"));
    EXPECT_EQ(engine::testkit::TextOf("UICanvas/LabelButton"), "Show Labels");
}

TEST_F(DemoLab, TheAuthoringAidInsertsACopyAndRefusesAPlaceOffTheList) {
    auto* manager =
        engine::testkit::Any("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    InstructionEnhancer aid;
    aid.targetScript = manager;
    aid.newEntry.name = "Inserted";
    aid.newEntry.instruction = "A card put first";
    aid.newEntry.handRotation = {0.1f, 0.2f, 0.3f, 0.9f};
    const size_t n = manager->AllInstructions().size();
    struct Case {
        int index;
        bool insert;
        size_t after;
    };
    const Case cases[] = {{static_cast<int>(n) + 1, true, n},
                          {-1, false, n},
                          {0, true, n + 1},
                          {static_cast<int>(n) + 1, false, n + 1},
                          {0, false, n}};
    for (const Case& c : cases) {
        aid.Index = c.index;
        c.insert ? aid.InsetEntry() : aid.DeleteEntry();
        EXPECT_EQ(manager->AllInstructions().size(), c.after)
            << c.index << (c.insert ? " insert" : " delete");
        if (c.insert && c.after == n + 1) {
            const auto& first = manager->AllInstructions()[0];
            EXPECT_EQ(first.name, "Inserted");
            EXPECT_EQ(first.handRotation.w, aid.newEntry.handRotation.w);
        }
    }
    EXPECT_NE(manager->AllInstructions()[0].name, "Inserted") << "the delete at 0 took it out again";
}

}  // namespace
