// New plants from a leaf, a stem and a root, and mould on bread, on the explorer's own scene: each by
// the student's clicks on the bench, with the growth's waits, going back and starting again.
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/modes_of_reproduction/SporeFormation.h"
#include "experiments/biology/modes_of_reproduction/Vegetative.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/modes_of_reproduction/ModesLab.h"

namespace {

using namespace modes_test;
using Modes_Of_Reproduction::SporeFormation;
using Modes_Of_Reproduction::VegitativePropogation;

const std::string kVeg = kUi + "VegetativeActivity/";

// One row drives one pass of the tests below. The names are relative to different roots: choice
// goes under kVeg, title under kUi, setup and model under Benches/, and part and shoot under the
// row's setup. For the leaf, the shoot's full path is Benches/LeafSetup/NewLeaf.
struct Way {
    const char* choice;
    const char* setup;
    const char* part;
    // Bool on the set-up's Animator: true once the part is clicked, false again after going back.
    const char* flag;
    // Seconds from the click on the part to the shoot showing. The tests look just before and just
    // after it, so a change to the growth's length in the scene must be matched here.
    float grows;
    const char* shoot;
    const char* model;
    const char* title;
};
const Way kWays[] = {
    {"LeafChoice", "LeafSetup", "BryophyllumLeaf", "leaf", 13, "NewLeaf", "LeafModel", "LeafTitle"},
    {"StemChoice", "StemSetup", "Potato", "potato", 11, "NewPotato", "StemModel", "StemTitle"},
    {"RootChoice", "RootSetup", "SweetPotato", "sweetPotato", 12, "NewSweetPotato", "RootModel",
     "RootTitle"}};

struct AsexualLab : ModesLab {
    static std::string Bench(const std::string& rest) { return "Benches/" + rest; }
    // The Animator sits on the set-up itself, not on the part that is clicked. It is also read
    // after the set-up has been hidden, so the lookup has to find inactive objects.
    static engine::Animator* Anim(const Way& w) {
        return Any(Bench(w.setup))->GetComponent<engine::Animator>();
    }
};

TEST_F(AsexualLab, EachPartGrowsItsShootAndTheShootOpensTheGrownPlant) {
    // All rows share one opened lab, so each pass must end back at the tab bar for the next Open
    // to start from the same state.
    for (const Way& w : kWays) {
        SCOPED_TRACE(w.setup);
        Open("AsexualTab", "VegetativeButton");
        Click(kVeg + w.choice);
        EXPECT_TRUE(Shown(Bench(w.setup)));
        EXPECT_TRUE(Shown(kUi + w.title));
        EXPECT_TRUE(Outlined(Bench(std::string(w.setup) + "/" + w.part)));
        Press(Bench(std::string(w.setup) + "/" + w.part));
        EXPECT_TRUE(Anim(w)->GetBool(w.flag));
        EXPECT_FALSE(Outlined(Bench(std::string(w.setup) + "/" + w.part)));
        // Brackets the wait: for the leaf the shoot is still hidden at 12 s and is out at 13.2 s,
        // so growth that is too quick fails as well as growth that is too slow.
        Run(w.grows - 1);
        EXPECT_FALSE(Shown(Bench(std::string(w.setup) + "/" + w.shoot))) << "the shoot takes its time";
        Run(1.2f);
        // An assertion rather than an expectation, because the steps after it press this shoot and
        // mean nothing if it never came.
        ASSERT_TRUE(Shown(Bench(std::string(w.setup) + "/" + w.shoot)));
        EXPECT_TRUE(Outlined(Bench(std::string(w.setup) + "/" + w.shoot)));
        Press(Bench(std::string(w.setup) + "/" + w.shoot));
        EXPECT_TRUE(Shown(Bench(w.model)));
        EXPECT_FALSE(Shown(Bench(w.setup)));
        EXPECT_FALSE(Shown(kUi + "TabBar")) << "the grown plant has the screen to itself";
        Click(kVeg + "VegBack");
        EXPECT_FALSE(Shown(Bench(w.model)));
        EXPECT_TRUE(Shown(kUi + "TabBar"));
        EXPECT_FALSE(Anim(w)->GetBool(w.flag));
    }
}

// Each grown plant's name lies inside the window at both sizes, clear of the title bar above and of
// the card and the choices below.
TEST_F(AsexualLab, EachGrownPlantsNameIsInTheWindowClearOfTheScreensPanels) {
    for (const Way& w : kWays) {
        SCOPED_TRACE(w.model);
        Open("AsexualTab", "VegetativeButton");
        Click(kVeg + w.choice);
        Press(Bench(std::string(w.setup) + "/" + w.part));
        Run(w.grows + 0.5f);
        Press(Bench(std::string(w.setup) + "/" + w.shoot));
        ASSERT_TRUE(Shown(Bench(w.model)));
        const std::string model = w.model;
        // The label is named after its model and is a child of it, as in LeafModel/LeafModelLabel.
        auto* name = Any(Bench(model + "/" + model + "Label"))->GetComponent<engine::TextMesh>();
        // The first lambda holds the checks and the second gives the scene a moment to run. The
        // label's box is worked out inside the checks, since it differs with the window's size.
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect box = on_screen::WordOnScreen(*name).box;
                EXPECT_GE(box.x, 0);
                EXPECT_GE(box.y, 0);
                EXPECT_LE(box.x + box.width, engine::Screen::width());
                EXPECT_LE(box.y + box.height, engine::Screen::height());
                for (const std::string panel : {kUi + w.title, kUi + model + "Card", kVeg + "LeafChoice"})
                    EXPECT_FALSE(
                        box.Overlaps(engine::RectTransformUtility::ScreenRect(Any(panel)->transform())))
                        << name->text << " runs into " << panel;
            },
            [&] { Run(0.1f); });
        Click(kVeg + "VegBack");
    }
}

TEST_F(AsexualLab, ChoosingAnotherPartMidGrowthCancelsTheFirstShoot) {
    Open("AsexualTab", "VegetativeButton");
    Click(kVeg + "LeafChoice");
    Press(Bench("LeafSetup/BryophyllumLeaf"));
    // Well short of the leaf's 13 s, so its shoot is still pending when the stem is chosen.
    Run(5);
    Click(kVeg + "StemChoice");
    EXPECT_FALSE(Shown(kUi + "LeafTitle")) << "one title at a time";
    EXPECT_TRUE(Shown(kUi + "StemTitle"));
    // Makes 15 s since the leaf was clicked, past its 13, so a wait that had not been cancelled
    // would have brought the shoot out by now.
    Run(10);
    // Reads the shoot's own flag, so one switched on beneath a hidden set-up is still caught.
    EXPECT_FALSE(Any(Bench("LeafSetup/NewLeaf"))->activeSelf());
    EXPECT_FALSE(Shown(Bench("StemSetup/NewPotato"))) << "the potato was not clicked";
    // Start again: back to the choice, nothing on the bench.
    Click(kVeg + "VegReset");
    EXPECT_TRUE(Shown(kVeg + "LeafChoice"));
    EXPECT_FALSE(Shown(Bench("StemSetup")));
    EXPECT_FALSE(Shown(Bench("LeafSetup")));
}

// Start again, whenever it is pressed, leaves the activity alone on the screen: not under the tab
// bar, its notice over the activity's own buttons and the lab's bench round its set-up.
TEST_F(AsexualLab, StartAgainLeavesTheActivityAloneOnTheScreen) {
    const struct {
        const char* when;
        float grow;  // seconds after the leaf's click; past its 13 the shoot's click opens the plant
    } moments[] = {{"before any part", -1}, {"mid growth", 5}, {"on the grown plant", 13.2f}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.when);
        Open("AsexualTab", "VegetativeButton");
        Click(kVeg + "LeafChoice");
        // A negative time means that no part is clicked, so the reset comes straight after the
        // choice.
        if (m.grow >= 0) {
            Press(Bench("LeafSetup/BryophyllumLeaf"));
            Run(m.grow);
            // Only the 13.2 s case gets here with the shoot out; at 5 s it is still hidden and the
            // reset interrupts the growth.
            if (Shown(Bench("LeafSetup/NewLeaf"))) Press(Bench("LeafSetup/NewLeaf"));
        }
        Click(kVeg + "VegReset");
        EXPECT_TRUE(Shown(kVeg + "LeafChoice")) << "the choice is offered again";
        for (const char* under : {"UICanvas/TabBar", "UICanvas/Welcome", "Lab"})
            EXPECT_FALSE(Shown(under)) << under << " shows with the activity";
        Click(kVeg + "VegBack");
        EXPECT_TRUE(Shown(kUi + "TabBar"));
    }
}

TEST_F(AsexualLab, MouldGrowsInThreeScenesAndEndsWithItsSporangium) {
    Open("AsexualTab", "SporeButton");
    // Gives the expected textures from the component's own fields, so the checks follow whichever
    // images the scene assigns.
    SporeFormation& spores = *SporeFormation::instance.get();
    EXPECT_TRUE(Shown(Bench("BreadScene1")));
    EXPECT_FALSE(Shown(kUi + "TabBar"));
    EXPECT_TRUE(Outlined(Bench("BreadScene1/Plate1/Bread1")));
    Press(Bench("BreadScene1/Plate1/Bread1"));
    EXPECT_FALSE(Outlined(Bench("BreadScene1/Plate1/Bread1")));
    // The first card is due between 10.5 and 11.5 s after the bread is clicked.
    Run(10.5f);
    EXPECT_FALSE(Shown(kUi + "SporeInfo1"));
    Run(1);
    ASSERT_TRUE(Shown(kUi + "SporeInfo1"));
    Click(kUi + "SporeInfo1/SporeNext1");
    EXPECT_FALSE(Shown(Bench("BreadScene1")));
    EXPECT_TRUE(Shown(Bench("BreadScene2")));
    // Looks the material up afresh at each call, because the texture on the same bread changes as
    // the mould grows.
    auto texture = [](const std::string& path) {
        return Any(path)->GetComponent<engine::Renderer>()->material()->mainTexture();
    };
    // Checked before the click, to show that the second scene starts at the first stage and that
    // the change to mold2 comes from pressing the bread.
    EXPECT_EQ(texture(Bench("BreadScene2/Bread2Top")), spores.mold1);
    Press(Bench("BreadScene2/Bread2"));
    Run(2.7f);
    EXPECT_EQ(texture(Bench("BreadScene2/Bread2Top")), spores.mold2) << "the mould spreads";
    Run(3);
    ASSERT_TRUE(Shown(kUi + "SporeInfo2"));
    Click(kUi + "SporeInfo2/SporeNext2");
    EXPECT_TRUE(Shown(Bench("BreadScene3")));
    Press(Bench("BreadScene3/SprayBottle"));
    Run(8.3f);
    EXPECT_EQ(texture(Bench("BreadScene3/Bread3Top")), spores.mold3) << "the sprayed spores grow";
    Run(4);
    ASSERT_TRUE(Shown(kUi + "SporeInfo3"));
    Click(kUi + "SporeInfo3/SporeZoom");
    EXPECT_TRUE(Shown(Bench("SporangiumModel")));
    EXPECT_TRUE(Shown(kUi + "SporangiumTitle"));
    EXPECT_FALSE(Shown(Bench("BreadScene3")));
}

TEST_F(AsexualLab, LeavingTheBreadMidWayCancelsItsCardAndPutsThePlateBack) {
    Open("AsexualTab", "SporeButton");
    // Plain auto makes a copy, so this stays the starting place while the plate moves.
    const auto plateAt = Any(Bench("BreadScene1/Plate1"))->transform()->position();
    Press(Bench("BreadScene1/Plate1/Bread1"));
    Run(7);
    EXPECT_NE(Any(Bench("BreadScene1/Plate1"))->transform()->position(), plateAt)
        << "the plate is on its way";
    Click(kUi + "SporeActivity/SporeBack");
    EXPECT_TRUE(Shown(kUi + "TabBar"));
    // Brings the time since the click to 13 s, beyond the 11.5 s by which the card would have
    // shown.
    Run(6);
    EXPECT_FALSE(Any(kUi + "SporeInfo1")->activeSelf()) << "no card after leaving";
    Open("AsexualTab", "SporeButton");
    EXPECT_EQ(Any(Bench("BreadScene1/Plate1"))->transform()->position(), plateAt);
    // Start again mid-way opens scene 1 afresh.
    Press(Bench("BreadScene1/Plate1/Bread1"));
    Run(3);
    Click(kUi + "SporeActivity/SporeReset");
    EXPECT_TRUE(Shown(Bench("BreadScene1")));
    EXPECT_TRUE(Outlined(Bench("BreadScene1/Plate1/Bread1")));
    // Again 13 s since the last click on the bread. It has not been pressed since the reset, so a
    // card here could only come from the cancelled run.
    Run(10);
    EXPECT_FALSE(Shown(kUi + "SporeInfo1"));
}

}  // namespace
