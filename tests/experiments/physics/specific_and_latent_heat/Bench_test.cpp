// The heating bench as the student meets it, headless on its own scene at a fixed step: the ice
// dropped into its beaker in sight, and the Labels button naming every part the cards ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/ui/TextMesh.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Any;
using engine::testkit::Shown;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/physics/specific_and_latent_heat/scenes/SpecificAndLatentHeat.json";

struct HeatBench : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 1.5f); }
};

// The cubes drop onto the ice beaker's floor in sight: nothing of the bench stands before them (the
// clock stood in front of the beaker's foot and hid them as they fell in).
TEST_F(HeatBench, TheIceCubesDropInInSight) {
    Press("IceBeaker");
    ASSERT_TRUE(world.RunUntil([] { return Shown("Canvas/IcePanel"); }, 3));
    engine::testkit::SetSlider("Canvas/IcePanel/IceCountSlider", 4);
    world.Step();
    Click("Canvas/IcePanel/AddIce");
    Run(1.5f);
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect clock = on_screen::Drawn(Any("ExperimentClock"));
            for (int k = 0; k < 4; ++k) {
                engine::GameObject* cube = Any("IceCube" + std::to_string(k));
                ASSERT_TRUE(cube && cube->activeInHierarchy()) << "cube " << k;
                EXPECT_FALSE(on_screen::Drawn(cube).Overlaps(clock)) << "cube " << k << " behind the clock";
            }
        },
        [&] { Run(0.1f); });
}

// "Click the ice beaker", "Add water" by the jug: the Labels button names the two beakers and the jug
// as well as the burner, tripod and thermometer, each name clear of the others and of the part it
// names, above the bench's top (the beakers stood unnamed side by side, and the burner's name ran
// across the burner).
TEST_F(HeatBench, TheLabelsNameEachPartClearOfTheOthers) {
    Click("Canvas/LabelsButton");
    Run(0.2f);
    on_screen::AtBothSizes(
        [&] {
            struct Named {
                std::string words;
                engine::Rect box;
            };
            std::vector<Named> names;
            for (auto* text : Any("Labels")->GetComponentsInChildren<engine::TextMesh>()) {
                names.push_back({text->text, on_screen::WordOnScreen(*text).box});
                // The bench's top is at the height 0: a name whose letters reach below it is cut by it.
                EXPECT_GT(text->transform()->position().y, text->characterSize * text->fontSize / 20)
                    << text->text << " sunk in the bench";
            }
            std::vector<std::string> words;
            for (const Named& n : names) words.push_back(n.words);
            for (const char* part :
                 {"Ice beaker", "Water beaker", "Jug of water", "Bunsen burner", "Tripod", "Thermometer"})
                EXPECT_NE(std::find(words.begin(), words.end(), part), words.end()) << part << " unnamed";
            for (size_t i = 0; i < names.size(); ++i)
                for (size_t j = i + 1; j < names.size(); ++j)
                    EXPECT_FALSE(names[i].box.Overlaps(names[j].box))
                        << names[i].words << " over " << names[j].words;
            for (const Named& n : names)
                if (n.words == "Bunsen burner")
                    EXPECT_FALSE(n.box.Overlaps(on_screen::Drawn(Any("BunsenBurner/BurnerBody"))))
                        << "the burner's name over the burner";
        },
        [&] { Run(0.1f); });
}

}  // namespace
