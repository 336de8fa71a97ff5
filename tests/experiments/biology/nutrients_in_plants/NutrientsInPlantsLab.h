#pragma once
// The nutrition-in-plants lab loaded headless from its own scene, with a student's clicks: the
// menu's buttons, and the bench's parts pressed where the camera sees them.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/nutrients_in_plants/CarbonDioxide.h"
#include "experiments/biology/nutrients_in_plants/Clock.h"
#include "experiments/biology/nutrients_in_plants/Highlight.h"
#include "experiments/biology/nutrients_in_plants/Screens.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/LabScene.h"

namespace nutrients_in_plants_test {

using engine::testkit::Obj;
using namespace Nutrients_In_Plants;

inline const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                                  "/experiments/biology/nutrients_in_plants/scenes/Nutrients_In_Plants.json";
inline const std::string kSetup = "Lab/CO2Setup/";

struct PlantsLab : lab_test::LabScene {
    void SetUp() override {
        // The videos the content build made, where the app keeps its media.
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        LoadLab(kScene, 0.3f);
    }

    static ButtonsScript& Screens() { return *ButtonsScript::instance.get(); }
    static CO2_obj_Click& CO2() { return *CO2_obj_Click::instance.get(); }
    static TimmerCoutDown& Clock() { return *TimmerCoutDown::instance.get(); }
    static bool Shown(const std::string& path) {
        auto* go = Obj(path);
        return go && go->activeInHierarchy();
    }
    static int SeqNum() { return CO2().anim->GetInteger(kSeqNum); }
    // Whether the item's own flashing is on.
    static bool Flashing(const std::string& path) {
        auto* go = engine::testkit::Any(path);
        auto* h = go ? HighlightScript::First(go) : nullptr;
        return h && h->enabled();
    }
    void OpenCO2() {
        Click("UICanvas/AutotrophicButton");
        Click("UICanvas/CO2Button");
    }
    // Reset a second after the click that shows `caption` and starts the clock 2 s later: the
    // caption of the undone step goes with it, and the clock stays at nought.
    void ExpectResetUndoesTheClockStep(const std::string& caption,
                                       const std::function<bool()>& clockRunning) {
        Run(1.0f);
        ASSERT_TRUE(Shown(caption));
        Click("UICanvas/ResetButton");
        Run(0.1f);
        EXPECT_FALSE(Shown(caption)) << "the caption of an undone step stays";
        Run(3);
        EXPECT_FALSE(clockRunning()) << "the clock started after the reset";
        EXPECT_EQ(kit::GetText(Clock().timerText.get()), "00:00:00");
    }
    // The carbon dioxide experiment walked up to (not including) the click of `step`.
    void WalkTo(int step) {
        const char* item[] = {"",       "KOH",     "KOH",    "Pot1",  "Pot2",    "PetriDish",
                              "Burner", "Alcohol", "Burner", "Water", "Dropper", "Leaves1"};
        OpenCO2();
        Click("UICanvas/GuidancePanel2/GuidanceClose2");
        for (int s = 1; s < step; ++s) {
            Press(kSetup + item[s]);
            // The clock's eight hours and the window, the burning, or the step's clip.
            Run(s == 1 ? 14.5f : s == 8 ? 10.5f : 4);
            ASSERT_EQ(CO2().animSeqNum, s + 1) << "the click of step " << s << " did not lead on";
        }
    }
};

}  // namespace nutrients_in_plants_test
