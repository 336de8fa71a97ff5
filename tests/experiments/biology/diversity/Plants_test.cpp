// The plant kingdom on the browser's own scene: a group unfolds its specimens, a specimen opens on
// its tray, its name board opens its model, the model its key panel; Restart closes all; the
// spirogyra's three models; the life spans' titles and key panels.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextMesh.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/diversity/DiversityLab.h"

namespace {

using namespace diversity_test;

// One row of the plant tables. `group` goes to OpenPlantGroup, and `name` is joined into object
// paths: "Riccia" gives "PlantGroups/RicciaButton", "PlantWorld/RicciaBoard" and
// "PlantBar/RicciaKeyPanel/RicciaKeyPanelClose". A new row works only if the scene names its
// objects by the same pattern.
struct PlantCase {
    const char* group;
    const char* name;  // the specimen's caption and the start of its objects' names
};

// The plants with a single model, which share one route from button to restart. Spirogyra is left
// out because it has three models and its key panel is tested from the third; the microscope test
// adds it by itself.
const std::vector<PlantCase> kPlants = {
    {"Thallophyta", "Chara"}, {"Bryophyta", "Riccia"}, {"Bryophyta", "Marchantia"}, {"Pteridophyta", "Marsilea"},
    {"Pteridophyta", "Fern"}};

struct DiversityPlants : DiversityLab {
    // The result already starts with kUi, so it goes to Click or Shown. Ui would put "Canvas/" in
    // front a second time.
    std::string Bar(const std::string& n) { return kUi + "PlantBar/" + n; }
};

// On the laptop's screen each model's part names are drawn whole, clear of the microscope at the
// table's end: the spirogyra's "Filament of cells" ran behind it and lost its last letters.
TEST_F(DiversityPlants, EachModelsPartNamesStandClearOfTheMicroscope) {
    // Made before the first Run and kept to the end of the test, so the rectangles below are all
    // taken while this screen is in place.
    on_screen::LaptopScreen laptop;
    Run(0.1f);
    std::vector<PlantCase> models = {{"Thallophyta", "Spirogyra"}};
    models.insert(models.end(), kPlants.begin(), kPlants.end());
    for (const auto& p : models) {
        SCOPED_TRACE(p.name);
        const std::string n = p.name;
        OpenPlantGroup(p.group);
        Ui("PlantGroups/" + n + "Button");
        Press("PlantWorld/" + n + "Board");
        // Screen rectangles depend on where the camera stands, so they are measured only after it
        // has had time to reach the model.
        Run(1.5f);
        // An ASSERT, because the lines below use the model's object without a null check. A
        // failure here ends the test, and the plants after it are not tried.
        ASSERT_TRUE(Shown("PlantWorld/" + n + "Model"));
        // Measured anew for each plant, since the camera may stand elsewhere. The parts are kept
        // as separate rectangles, so a word is compared with what is drawn and not with one box
        // around the whole microscope.
        const std::vector<engine::Rect> scope = on_screen::EachDrawn(Any("Lab/Microscope"));
        int names = 0;
        for (auto* word : Any("PlantWorld/" + n + "Model")->GetComponentsInChildren<engine::TextMesh>()) {
            if (!word->gameObject()->activeInHierarchy()) continue;
            ++names;
            const engine::Rect box = on_screen::WordOnScreen(*word).box;
            for (const engine::Rect& part : scope)
                EXPECT_FALSE(box.Overlaps(part)) << "\"" << word->text << "\" is drawn into the microscope";
        }
        // Without this count, a model with no active words would pass, as the loop above would
        // have compared nothing.
        EXPECT_GT(names, 0) << "the model names its parts";
        Click(Bar("PlantRestart"));
    }
}

TEST_F(DiversityPlants, AGroupUnfoldsItsOwnSpecimensAndFoldsTheOthers) {
    Ui("KingdomTabs/Plantae");
    EXPECT_TRUE(Shown(kUi + "PlantGroups/Thallophyta"));
    // Shown is also false for a path that finds nothing, so this line alone would pass on a
    // misspelt name. The same path is expected to be shown after the next press, which proves that
    // the object exists.
    EXPECT_FALSE(Shown(kUi + "PlantGroups/SpirogyraButton")) << "no group open yet";
    EXPECT_FALSE(Shown(kUi + "AnimalGroups/Porifera"));
    Ui("PlantGroups/Thallophyta");
    EXPECT_TRUE(Shown(kUi + "PlantGroups/SpirogyraButton"));
    EXPECT_TRUE(Shown(kUi + "PlantGroups/CharaButton"));
    EXPECT_TRUE(Shown(kUi + "ThallophytaGuidance"));
    // Nothing closes Thallophyta first: the press on Bryophyta alone has to fold the open group,
    // its specimen buttons and its guidance.
    Ui("PlantGroups/Bryophyta");
    EXPECT_FALSE(Shown(kUi + "PlantGroups/SpirogyraButton"));
    EXPECT_TRUE(Shown(kUi + "PlantGroups/RicciaButton"));
    EXPECT_FALSE(Shown(kUi + "ThallophytaGuidance")) << "one group's guidance at a time";
    EXPECT_TRUE(Shown(kUi + "BryophytaGuidance"));
}

TEST_F(DiversityPlants, EachSpecimenGoesFromTrayToModelToKeyPanelAndRestartClosesIt) {
    for (const auto& p : kPlants) {
        SCOPED_TRACE(p.name);
        const std::string n = p.name;
        // Restart leaves the group unfolded, so for Marchantia, which follows Riccia, this presses
        // Bryophyta while it is already open. The rest of the pass relies on that second press
        // leaving the group open, not folding it.
        OpenPlantGroup(p.group);
        Ui("PlantGroups/" + n + "Button");
        EXPECT_TRUE(Shown("PlantWorld/" + n + "Environment"));
        EXPECT_TRUE(Shown("PlantWorld/" + n + "Board"));
        // The specimen's button and its close button take turns: while the tray is out, only the
        // close button is offered.
        EXPECT_TRUE(Shown(kUi + "PlantGroups/" + n + "Close"));
        EXPECT_FALSE(Shown(kUi + "PlantGroups/" + n + "Button"));
        Press("PlantWorld/" + n + "Board");
        EXPECT_TRUE(Shown("PlantWorld/" + n + "Model")) << "its board opens the model";
        Run(1.5f);  // the camera comes to the stand
        // The whole model is in the window: the chara's top stood above its edge.
        for (auto* r : Any("PlantWorld/" + n + "Model")->GetComponentsInChildren<engine::Renderer>()) {
            const engine::Bounds b = r->bounds();
            // The point is the middle of the top face of the renderer's box. Viewport height is a
            // fraction of the window, so the limit of 0.95 keeps a margin of a twentieth: a top at
            // 0.97 is still inside the window but fails.
            const engine::Vector3 top =
                engine::Camera::main()->WorldToViewportPoint({b.center.x, b.max().y, b.center.z});
            EXPECT_LT(top.y, 0.95f) << r->gameObject()->name << " stands above the window's edge";
        }
        EXPECT_FALSE(Shown("PlantWorld/" + n + "Environment"));
        EXPECT_FALSE(Shown(kUi + "PlantGroups")) << "the model has the screen to itself";
        EXPECT_TRUE(Shown(Bar(n + "ModelButtons")));
        EXPECT_TRUE(Shown(Bar(n + "Quit")));
        // The plant's name appears twice in the path, as in "PlantBar/CharaModelButtons/CharaKey",
        // because both the holder and the button carry it.
        Click(Bar(n + "ModelButtons/" + n + "Key"));
        EXPECT_TRUE(Shown(Bar(n + "KeyPanel")));
        EXPECT_FALSE(Shown("PlantWorld/" + n + "Model"));
        Click(Bar(n + "KeyPanel/" + n + "KeyPanelClose"));
        EXPECT_TRUE(Shown("PlantWorld/" + n + "Model")) << "closing the key panel returns to the model";
        EXPECT_FALSE(Shown(Bar(n + "KeyPanel")));
        Click(Bar("PlantRestart"));
        EXPECT_FALSE(Shown("PlantWorld/" + n + "Model"));
        EXPECT_FALSE(Shown(Bar(n + "KeyPanel")));
        EXPECT_TRUE(Shown(kUi + "PlantGroups")) << "restart brings the groups back";
        EXPECT_FALSE(Shown(Bar(n + "ModelButtons"))) << "no model's buttons are left behind";
        EXPECT_FALSE(Shown(Bar(n + "Quit")));
        // A specimen's button shows only while its group is unfolded, so this also checks that
        // restart keeps the group open.
        EXPECT_TRUE(Shown(kUi + "PlantGroups/" + n + "Button"));
    }
}

TEST_F(DiversityPlants, ASecondVisitToASpecimenShowsItsNameBoardAgain) {
    OpenPlantGroup("Bryophyta");
    Ui("PlantGroups/RicciaButton");
    // Closing hides the board along with the tray. Reopening must therefore switch both on again;
    // bringing back the tray alone would leave no way to the model.
    Ui("PlantGroups/RicciaClose");
    EXPECT_FALSE(Shown("PlantWorld/RicciaEnvironment"));
    EXPECT_FALSE(Shown("PlantWorld/RicciaBoard"));
    Ui("PlantGroups/RicciaButton");
    EXPECT_TRUE(Shown("PlantWorld/RicciaBoard")) << "the board comes back with its tray";
    Press("PlantWorld/RicciaBoard");
    EXPECT_TRUE(Shown("PlantWorld/RicciaModel"));
}

TEST_F(DiversityPlants, QuittingAModelReturnsToItsTrayAndBackToTheGroups) {
    OpenPlantGroup("Pteridophyta");
    Ui("PlantGroups/FernButton");
    Press("PlantWorld/FernBoard");
    // Quit and Back each go up one level: Quit swaps the model for its tray, and Back then swaps
    // the tray for the groups.
    Click(Bar("FernQuit"));
    EXPECT_TRUE(Shown("PlantWorld/FernEnvironment"));
    EXPECT_TRUE(Shown("PlantWorld/FernBoard"));
    EXPECT_FALSE(Shown("PlantWorld/FernModel"));
    Click(Bar("FernBack"));
    EXPECT_FALSE(Shown("PlantWorld/FernEnvironment"));
    EXPECT_TRUE(Shown(kUi + "PlantGroups/FernButton"));
}

TEST_F(DiversityPlants, SpirogyrasFilamentOpensCloserThenOneCellAndItsKeyPanelReturnsToTheCell) {
    OpenPlantGroup("Thallophyta");
    Ui("PlantGroups/SpirogyraButton");
    Press("PlantWorld/SpirogyraBoard");
    ASSERT_TRUE(Shown("PlantWorld/SpirogyraModel"));
    EXPECT_FALSE(Shown("PlantWorld/SpirogyraEnvironment"));
    // How tall the cells stand on the screen, and whether their walls let the chloroplast be seen.
    auto cells = [&](const std::string& path) {
        auto* r = engine::GameObject::Find(path)->GetComponent<engine::Renderer>();
        auto* camera = engine::Camera::main();
        const engine::Bounds b = r->bounds();
        EXPECT_LT(r->sharedMaterial()->color().a, 1) << path << ": the walls hide the spiral chloroplast";
        return std::abs(camera->WorldToScreenPoint(b.max()).y - camera->WorldToScreenPoint(b.min()).y);
    };
    // A step runs before each measurement, so the size is not read in the same frame as the change
    // of model.
    world.Step();
    const float filament = cells("PlantWorld/SpirogyraModel/SpirogyraModelPart0");
    EXPECT_FALSE(Shown(Bar("SpirogyraWhole"))) << "\"Whole filament\" offered over the whole filament";
    Press("PlantWorld/SpirogyraModel");
    EXPECT_TRUE(Shown("PlantWorld/SpirogyraModel2")) << "a click on the filament looks closer";
    EXPECT_FALSE(Shown("PlantWorld/SpirogyraModel"));
    world.Step();
    const float closer = cells("PlantWorld/SpirogyraModel2/SpirogyraModel2Cells");
    // The sizes matter only as ratios. If the filament measured 100, the closer look would have to
    // exceed 130, and a closer look of 140 would need the single cell to exceed 182.
    EXPECT_GT(closer, filament * 1.3f) << "the closer look seen smaller than the filament";
    // The second step closer is taken by a button on the bar, whereas the first was a press on the
    // model itself.
    Click(Bar("SpirogyraCloser"));
    EXPECT_TRUE(Shown("PlantWorld/SpirogyraModel3"));
    EXPECT_FALSE(Shown("PlantWorld/SpirogyraModel2"));
    world.Step();
    EXPECT_GT(cells("PlantWorld/SpirogyraModel3/SpirogyraModel3Cells"), closer * 1.3f)
        << "one cell, closer still";
    // The labels button it shows says "Hide Labels": the cell's parts are named.
    ASSERT_EQ(engine::testkit::TextOf(Bar("SpirogyraModelButtons/SpirogyraLabels")), "Hide Labels");
    for (int k = 0; k < 3; ++k) {
        const std::string label = "SpirogyraCellLabel" + std::to_string(k);
        // Shown needs the parents active too, so this covers both the label and the inner object
        // that holds its visible state.
        EXPECT_TRUE(Shown("PlantWorld/SpirogyraModel3/" + label + "/" + label + "Shown")) << label;
    }
    Click(Bar("SpirogyraModelButtons/SpirogyraKey"));
    EXPECT_TRUE(Shown(Bar("SpirogyraKeyPanel")));
    EXPECT_FALSE(Shown("PlantWorld/SpirogyraModel3"));
    // With three models, closing the panel has to bring back the one it was opened from, not
    // simply the first.
    Click(Bar("SpirogyraKeyPanel/SpirogyraKeyPanelClose"));
    EXPECT_TRUE(Shown("PlantWorld/SpirogyraModel3")) << "back to the one cell, not the whole filament";
    EXPECT_FALSE(Shown("PlantWorld/SpirogyraModel"));
}

// Quit model from the spirogyra's closer models leaves the tray alone: no model, and none of the
// model's buttons left on the bar under the tray or over the next specimen.
TEST_F(DiversityPlants, QuitModelFromAnySpirogyraModelLeavesNoModelOrItsButtons) {
    struct Road {
        const char* at;
        std::vector<std::string> steps;  // "press X" a part, otherwise a button of the bar
    };
    // The second road passes through the key panel because closing the panel switches a model on
    // again, and Quit must still put that one away.
    const Road roads[] = {
        {"the closer look", {"press PlantWorld/SpirogyraModel"}},
        {"the one cell, back from its key",
         {"press PlantWorld/SpirogyraModel", "SpirogyraCloser", "SpirogyraModelButtons/SpirogyraKey",
          "SpirogyraKeyPanel/SpirogyraKeyPanelClose"}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.at);
        OpenPlantGroup("Thallophyta");
        Ui("PlantGroups/SpirogyraButton");
        Press("PlantWorld/SpirogyraBoard");
        for (const std::string& s : r.steps)
            if (s.rfind("press ", 0) == 0)
                Press(s.substr(6));
            else
                Click(Bar(s));
        Click(Bar("SpirogyraQuit"));
        EXPECT_TRUE(Shown("PlantWorld/SpirogyraEnvironment")) << "back to the tray";
        for (const char* m : {"SpirogyraModel", "SpirogyraModel2", "SpirogyraModel3"})
            EXPECT_FALSE(Shown(std::string("PlantWorld/") + m)) << m << " stays over the tray";
        for (const char* b : {"SpirogyraQuit", "SpirogyraModelButtons"})
            EXPECT_FALSE(Shown(Bar(b))) << b << " stays on the bar without its model";
        // Chara is opened before any restart, since a restart would clear the bar and hide buttons
        // left over from the spirogyra.
        Ui("PlantGroups/SpirogyraClose");
        Ui("PlantGroups/CharaButton");
        EXPECT_FALSE(Shown(Bar("SpirogyraModelButtons"))) << "the spirogyra's buttons under the chara's tray";
        Click(Bar("PlantRestart"));
    }
}

// "Back to plant groups", which the spirogyra's models offer too, takes them with it: from the one
// cell the groups came back under the cell, its labels and its buttons.
TEST_F(DiversityPlants, BackToThePlantGroupsFromAnySpirogyraModelLeavesNoModelOrItsButtons) {
    const std::vector<std::vector<std::string>> roads = {
        {},  // the whole filament
        {"press PlantWorld/SpirogyraModel"},
        {"press PlantWorld/SpirogyraModel", "SpirogyraCloser"},
    };
    for (const auto& steps : roads) {
        // The number of steps, 0, 1 or 2, tells the roads apart in a failure message.
        SCOPED_TRACE(steps.size());
        OpenPlantGroup("Thallophyta");
        Ui("PlantGroups/SpirogyraButton");
        Press("PlantWorld/SpirogyraBoard");
        for (const std::string& s : steps)
            if (s.rfind("press ", 0) == 0)
                Press(s.substr(6));
            else
                Click(Bar(s));
        ASSERT_TRUE(Shown(Bar("SpirogyraBack")));
        Click(Bar("SpirogyraBack"));
        EXPECT_TRUE(Shown(kUi + "PlantGroups/Thallophyta")) << "the groups again";
        // The tray is in this list because Back goes straight from a model to the groups, while
        // Quit stops at the tray.
        for (const char* m : {"SpirogyraEnvironment", "SpirogyraModel", "SpirogyraModel2", "SpirogyraModel3"})
            EXPECT_FALSE(Shown(std::string("PlantWorld/") + m)) << m << " stays over the groups";
        for (const char* b : {"SpirogyraQuit", "SpirogyraModelButtons", "SpirogyraCloser", "SpirogyraWhole"})
            EXPECT_FALSE(Shown(Bar(b))) << b << " stays on the bar without its model";
        Click(Bar("PlantRestart"));
    }
}

// A life span has no tray, board or model in this walk: its titles and key panel are all on the
// plant bar, so clicks alone are enough.
TEST_F(DiversityPlants, ALifeSpanOpensItsPlantsTitlesAndItsKeyPanel) {
    OpenPlantGroup("Gymnosperms");
    Ui("PlantGroups/PerennialButton");
    EXPECT_TRUE(Shown(Bar("PerennialTitle")));
    EXPECT_TRUE(Shown(Bar("PerennialPlant0")));
    EXPECT_TRUE(Shown(Bar("PerennialPlant1")));
    Click(Bar("PerennialKeyButton"));
    EXPECT_TRUE(Shown(Bar("PerennialKeyPanel")));
    EXPECT_FALSE(Shown(Bar("PerennialPlant0")));
    Click(Bar("PerennialKeyPanel/PerennialKeyPanelClose"));
    EXPECT_TRUE(Shown(Bar("PerennialPlant0")));
    Click(Bar("PerennialSpanBack"));
    EXPECT_FALSE(Shown(Bar("PerennialTitle")));
    EXPECT_TRUE(Shown(kUi + "PlantGroups/PerennialButton"));
}

// Each plant view that offers the lab's own Back (the app's Back aside) offers one, says where it
// leads, and leads there.
TEST_F(DiversityPlants, APlantViewsBackNamesThePlantGroupsAndLeadsThere) {
    // The three lists are played in the order clicks, presses, then, and each uses its own kind of
    // path: from the canvas, from the scene, and from the plant bar.
    struct View {
        const char* what;
        const char* group;
        std::vector<std::string> clicks, presses, then;  // bar clicks after the presses
        const char* back;                                // on the plant bar
        const char* button;                              // the specimen's or span's button, shown again
    };
    // The trays are reached by opening a model and quitting it. The life spans are reached by one
    // click, so their other two lists are empty and those loops do nothing.
    const std::vector<View> views = {
        {"a specimen's tray, its model quit", "Bryophyta", {"PlantGroups/RicciaButton"}, {"PlantWorld/RicciaBoard"},
         {"RicciaQuit"}, "RicciaBack", "RicciaButton"},
        {"the fern's tray, its model quit", "Pteridophyta", {"PlantGroups/FernButton"}, {"PlantWorld/FernBoard"},
         {"FernQuit"}, "FernBack", "FernButton"},
        {"the perennials", "Gymnosperms", {"PlantGroups/PerennialButton"}, {}, {}, "PerennialSpanBack", "PerennialButton"},
        {"the biennials", "Gymnosperms", {"PlantGroups/BiennialButton"}, {}, {}, "BiennialSpanBack", "BiennialButton"},
        {"the annuals", "Gymnosperms", {"PlantGroups/AnnualButton"}, {}, {}, "AnnualSpanBack", "AnnualButton"},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.what);
        // Loads the scene again for each row, on top of the load the framework does before the
        // test, so that a view left by one row cannot add its Back to the next.
        SetUp();
        OpenPlantGroup(v.group);
        for (const auto& c : v.clicks) Ui(c);
        for (const auto& p : v.presses) Press(p);
        for (const auto& c : v.then) Click(Bar(c));
        // Comparing the whole list checks the count as well as the words: no Back, a second one or
        // another wording would fail.
        ASSERT_EQ(ShownBacks(), std::vector<std::string>{"Back to plant groups"});
        Click(Bar(v.back));
        EXPECT_TRUE(Shown(kUi + "PlantGroups/" + v.button)) << "it leads to the plant groups";
        EXPECT_EQ(ShownBacks(), std::vector<std::string>{});
    }
}

}  // namespace
