// The cell chapter's guided tour, headless from its own scene: the camera lesson, the hints in
// order, each hint's Next doing what the button it points at does (once, however often the button
// is made), the topics' panels in order, the first hint by the scene's part of the chapter, and the
// scene as it first opened after the tour is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CellStructureScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/cell_structure/AnimalCellTopic.h"
#include "experiments/biology/cell_structure/InstructionDataScript.h"
#include "experiments/biology/cell_structure/PlantCellTopic.h"
#include "experiments/biology/cell_structure/SplitManager.h"
#include "experiments/kit/camera/OrbitCamera.h"

namespace {

using CellStructure::InstructionDataScript;
using CellStructure::SimulationCount;
using engine::GameObject;
using engine::testkit::Obj;

using cellscene::kStructure;

// Adds to the scene fixture a way to the running tour and a list of the panels on show, which most
// checks below compare as a whole: a panel left up beside the right one fails as surely as a
// missing one.
class CellStructureTour : public cellscene::Scene {
  protected:
    // Looked up at each call and not kept, so a test that reloads the scene or leaves the tour
    // gets the current instance.
    InstructionDataScript* Tour() { return InstructionDataScript::instance.get(); }
    // The names of the hints and topic panels on show.
    std::vector<std::string> ShownPanels() {
        // Only the Canvas's direct children count, in their sibling order, when their names
        // contain "Panel" or begin with "select". TitlePanel and InfoPanel are left out. The
        // camera lesson's hints, such as camZoomClickI, match neither pattern, so tests look those
        // up by path.
        std::vector<std::string> out;
        for (engine::Transform* c : Obj("Canvas")->transform()->children()) {
            const std::string& n = c->gameObject()->name;
            if (c->gameObject()->activeSelf() &&
                (n.find("Panel") != std::string::npos || n.rfind("select", 0) == 0) && n != "TitlePanel" &&
                n != "InfoPanel")
                out.push_back(n);
        }
        return out;
    }
    std::vector<std::string> One(const std::string& n) { return {n}; }
};

TEST_F(CellStructureTour, TheCameraLessonEndsOnTheFirstHintAndItsNextEntersCellStructure) {
    TourCameraLesson();
    auto* cam = kit::OrbitCamera::Of(CellStructure::Lab::kName);
    ASSERT_NE(cam, nullptr);
    // The zoom lesson before it leaves the view at 40, so 50 shows that the orbit step has run as
    // well.
    EXPECT_NEAR(cam->fieldOfView(), 50, 0.5f) << "the orbit lesson ends at 50";
    EXPECT_EQ(ShownPanels(), One("selectCellStrucutreI"));
    // ShownPanels does not see this name, so the cube hint needs a check of its own.
    EXPECT_FALSE(Obj("Canvas/cubeClickI")) << "the selection hint takes the cube hint's place";
    Click("Canvas/selectCellStrucutreI/nextCellStructureSelect");
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), "Cell Structure");
    // Title and colour together show that the hint's Next did what a click on the entry itself
    // does.
    EXPECT_EQ(Obj(kStructure + "Cell Structure")->GetComponent<engine::Image>()->color,
              kit::TopicBrowser::kMarked)
        << "the Next marks the button it stands for";
    EXPECT_EQ(ShownPanels(), One("selectPlantCellI"));
    // The hint stands clear of the tour's "Guided tour" banner under "Exit tour" (it covered half).
    const engine::Rect hint =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/selectPlantCellI")->transform());
    // The banner sits under TourScreen and the hint directly under the Canvas, so both are turned
    // into screen rectangles before they are compared.
    const engine::Rect banner =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/TourScreen/TourBanner")->transform());
    EXPECT_FALSE(hint.Overlaps(banner)) << "hint " << hint.y << ".." << hint.y + hint.height << ", banner "
                                        << banner.y << ".." << banner.y + banner.height;
}

// The camera lesson done by hand, as its hints say (the wheel, then a drag round the bench), ends on
// the same first hint, its entry free: the drag left the tour on "Now follow the experiments" with
// every entry locked.
TEST_F(CellStructureTour, TheCameraLessonDoneByTheWheelAndADragEndsOnTheFirstHint) {
    Click("Canvas/TourButton");
    Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext", 0.2f);
    Click("Canvas/CamViewButtons/LeftViewButton", 1.1f);
    Click("Canvas/CamViewButtons/FrontViewButton", 1.1f);
    const engine::Vector2 bench{683, 500};
    // The pointer is put over the bench and given time to arrive before the wheel turns.
    engine::HeadlessInput::MoveMouse(bench);
    world.RunFor(0.1f);
    engine::HeadlessInput::Scroll(1);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    // Queued input is played out frame by frame, so the loop above steps until none is pending;
    // only then does the scene get its time to answer.
    world.RunFor(0.3f);
    // The drag below belongs to the orbit lesson, so the test stops here if the wheel has not
    // brought that lesson up.
    ASSERT_TRUE(Obj("Canvas/camOrbitClickI")) << "the wheel's zoom moves the lesson on to the orbit";
    engine::HeadlessInput::Drag(bench, {bench.x + 120, bench.y + 10}, 10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.RunFor(1.2f);
    EXPECT_EQ(ShownPanels(), One("selectCellStrucutreI"));
    EXPECT_FALSE(Obj("Canvas/cubeClickI"));
    // The click goes to the entry and not to the hint's Next, because the entry being unlocked is
    // the point of this test.
    Click(kStructure + "Cell Structure");
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), "Cell Structure")
        << "the entry the hint names answers";
}

// The steps are those of TourCameraLesson without its last click: the orbit button would move the
// view on to 50 before it could be read.
TEST_F(CellStructureTour, TheZoomLessonsButtonSetsTheViewTo40) {
    Click("Canvas/TourButton");
    Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext", 0.2f);
    Click("Canvas/CamViewButtons/LeftViewButton", 1.1f);
    Click("Canvas/CamViewButtons/FrontViewButton", 1.1f);
    Click("Canvas/camZoomClickI/ZoomHintButton", 0.2f);
    EXPECT_NEAR(kit::OrbitCamera::Of(CellStructure::Lab::kName)->fieldOfView(), 40, 0.5f);
}

TEST_F(CellStructureTour, TheTourLeadsThroughThePlantAndTheAnimalCellPanelByPanel) {
    TourCameraLesson();
    Click("Canvas/selectCellStrucutreI/nextCellStructureSelect");
    Click("Canvas/selectPlantCellI/nextPlantCellSelect");
    // Each action, then the panel it leads to.
    struct Step {
        // The first six characters choose the action and the rest is the path: "press Forceps"
        // presses the part Forceps. An empty string does nothing, and only the panel is checked.
        const char* what;  // "press X" a part, "click X" a button
        // Seconds run after the action, before the panel is read.
        float wait;
        const char* panel;
    };
    // Holds the animal cell's steps as well as the plant's, in one chain. Each row starts from the
    // state the row before it left, so rows cannot be reordered or dropped alone, and after a
    // failure the first one reported is the one to look at. The opening row has no action: it
    // checks the panel that the hint's Next brought up.
    const std::vector<Step> plant = {
        {"", 0, "PlantPanel0"},
        {"press PlantBench/Slide", 1.5f, "PlantPanel0"},  // not the part the panel asks for
        {"press Forceps", 2.0f, "PlantPanel1"},
        {"press PlantBench/OnionPeel", 1.6f, "PlantPanel2"},
        {"press PlantBench/Slide", 1.8f, "PlantPanel3"},
        {"press PlantBench/StageClips", 1.2f, "PlantPanel4"},
        {"click Canvas/MicroscopeViewButton", 3.5f, "PlantPanel5"},
        {"press OnionPeelCell", 0.5f, "PlantPanel6"},
        {"click Canvas/TagButton", 0.3f, "PlantPanel7"},
        {"click Canvas/OneBackButton", 0.5f, "PlantPanel8"},
        {"click Canvas/FullBackButton", 3.0f, "PlantPanel9"},
        {"click Canvas/PlantPanel9/PlantTourNext", 0.3f, "selectAnimalCellI"},
        {"click Canvas/selectAnimalCellI/nextAnimalCellSelect", 1.2f, "AnimalPanel0"},
        {"press AnimalBench/Toothpick", 2.2f, "AnimalPanel1"},
        {"press AnimalBench/Dropper", 1.8f, "AnimalPanel2"},
        {"press AnimalBench/CoverSlip", 1.4f, "AnimalPanel3"},
        {"press AnimalBench/AnimalSlide", 1.6f, "AnimalPanel4"},
        {"click Canvas/MicroscopeViewButton", 3.5f, "AnimalPanel5"},
        {"press CellTisue", 0.5f, "AnimalPanel6"},
        {"click Canvas/TagButton", 0.3f, "AnimalPanel7"},
        {"click Canvas/OneBackButton", 0.5f, "AnimalPanel8"},
        {"click Canvas/FullBackButton", 3.5f, "AnimalPanel9"},
    };
    for (const Step& s : plant) {
        std::string what = s.what;
        if (what.rfind("press ", 0) == 0) Press(what.substr(6), s.wait);
        if (what.rfind("click ", 0) == 0) Click(what.substr(6), s.wait);
        // The whole list is compared, so the panel of the step before must have gone by now.
        EXPECT_EQ(ShownPanels(), One(s.panel)) << "after '" << what << "'";
        // PlantPanel6 comes up inside the microscope view. Two more rows, the tag and one back,
        // pass before the table clicks FullBackButton, which must be locked until then.
        if (std::string(s.panel) == "PlantPanel6") {
            EXPECT_FALSE(Obj("Canvas/FullBackButton")->GetComponent<engine::Button>()->interactable)
                << "full back waits for one back in the tour";
        }
    }
    // Read while AnimalPanel9 is up, with every bench step done: finishing the experiment does not
    // free the reset while the tour runs.
    EXPECT_FALSE(Obj("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable)
        << "the tour keeps the reset locked";
    Click("Canvas/AnimalPanel9/AnimalTourNext", 0.3f);
    EXPECT_EQ(ShownPanels(), One("selectNumberI")) << "the tour goes on to the variety in cells";
}

TEST_F(CellStructureTour, AHintsNextEntersItsTopicOnceHoweverOftenItsButtonsComeBack) {
    TourCameraLesson();
    Click("Canvas/selectCellStrucutreI/nextCellStructureSelect");
    // The same button is kept throughout, so the two listener counts below are of one object.
    auto* next = Tour()->nextPlantCellSelect.get();
    ASSERT_NE(next, nullptr);
    // The count to hold on to: if bringing the plant's entry back added its actions again, the
    // second count would be above 3.
    EXPECT_EQ(next->onClick.ListenerCount(), 3);
    // The plant's entry parked and brought back: its Next keeps one set of actions. (The tour locks
    // the cell-structure entry meanwhile; its actions are run as the entry's own.)
    Click("Canvas/selectPlantCellI/nextPlantCellSelect");
    // The first round parks the plant's entry and the second brings it back. Invoking onClick
    // directly runs the actions although the button is locked.
    for (int i = 0; i < 2; ++i) {
        Obj(kStructure + "Cell Structure")->GetComponent<engine::Button>()->onClick.Invoke();
        world.RunFor(1.2f);
    }
    EXPECT_EQ(next->onClick.ListenerCount(), 3);
    EXPECT_EQ(ShownPanels(), One("selectPlantCellI")) << "the left plant topic takes its panel down";
    Click("Canvas/selectPlantCellI/nextPlantCellSelect");
    // The spaces at both ends belong to the title, as they do to the entry's name in the scene.
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), " Plant Cell ");
    // The topic stands at its first step again, although it was entered once before.
    EXPECT_EQ(CellStructure::PlantCellTopic::instance->instructionNo, 0);
}

TEST_F(CellStructureTour, TheFirstHintFollowsThePartOfTheChapterTheSceneHolds) {
    struct Case {
        SimulationCount part;
        const char* hint;
    };
    // When the scene holds the whole chapter, the tour first asks for the cell-structure entry;
    // when it holds only the cell-structure part, it goes straight to the plant cell.
    for (const Case& c : {Case{SimulationCount::Original, "selectCellStrucutreI"},
                          Case{SimulationCount::CellStructure, "selectPlantCellI"}}) {
        // Loads the scene again for each case, so the second does not begin with the first one's
        // tour still under way.
        SetUp();
        // Set on the freshly loaded scene's instance, and before the lesson, at whose end the
        // first hint is shown.
        CellStructure::SplitManager::instance->Simulation = c.part;
        TourCameraLesson();
        EXPECT_EQ(ShownPanels(), One(c.hint));
    }
}

TEST_F(CellStructureTour, LeavingTheTourMidTopicBringsTheSceneBackAsItOpened) {
    TourCameraLesson();
    Click("Canvas/selectCellStrucutreI/nextCellStructureSelect");
    Click("Canvas/selectPlantCellI/nextPlantCellSelect");
    // The walk through the panels gives this press 2 s; after 0.5 s the tour is left early in the
    // step.
    Press("Forceps", 0.5f);
    Click("Canvas/ExitTourButton", 1.0f);
    // Leaving the tour must still leave an instance behind, and the next line reads its flag.
    ASSERT_NE(Tour(), nullptr);
    EXPECT_FALSE(Tour()->isInstructionClick);
    EXPECT_TRUE(ShownPanels().empty());
    EXPECT_FALSE(Obj("Forceps"));
    EXPECT_FALSE(Obj("PlantBench"));
    EXPECT_TRUE(Obj("Canvas/TourButton"));
    // The tour keeps the reset and the entries it does not ask for locked, so leaving it has to
    // unlock them again.
    EXPECT_TRUE(Obj("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(Obj(kStructure + "Cell Structure")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(Obj(kStructure + "Holder/ Plant Cell "), nullptr);
}

// The tour's locks name the head chapter's entries from its end: the cell-structure entry is the
// third-last, with the variety-in-cells and activities entries after it.
TEST_F(CellStructureTour, TheTourLocksEveryEntryButTheOneItsHintAsksFor) {
    GameObject* bar = Obj("Canvas/TopBar");
    // The entries are counted back from the end: with only two, the third-last would be child 2 -
    // 3 = -1.
    if (bar->transform()->childCount() < 3)
        GTEST_SKIP() << "this scene's chapter has fewer than three entries";
    auto interactable = [](const std::string& path) {
        return Obj(path)->GetComponent<engine::Button>()->interactable;
    };
    Click("Canvas/TourButton");
    // Goes from the last entry to the third-last; in a bar of five these are children 4, 3 and 2.
    // Before the camera lesson is done, all three must be locked.
    for (int i = 1; i <= 3; ++i) {
        GameObject* entry = bar->transform()->GetChild(bar->transform()->childCount() - i)->gameObject();
        // An entry's own button is its second child, at index 1.
        EXPECT_FALSE(
            entry->transform()->GetChild(1)->gameObject()->GetComponent<engine::Button>()->interactable)
            << entry->name;
    }
    // The rest of TourCameraLesson, written out because its first click was made above, where the
    // locks had to be read before the lesson went on.
    Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext", 0.2f);
    Click("Canvas/CamViewButtons/LeftViewButton", 1.1f);
    Click("Canvas/CamViewButtons/FrontViewButton", 1.1f);
    Click("Canvas/camZoomClickI/ZoomHintButton", 0.2f);
    Click("Canvas/camOrbitClickI/OrbitHintButton", 1.1f);
    EXPECT_TRUE(interactable(kStructure + "Cell Structure"));
    Click(kStructure + "Cell Structure");
    // The lock moves on with the tour: once the entry has been used it closes, and only the topic
    // the next hint names is open.
    EXPECT_FALSE(interactable(kStructure + "Cell Structure")) << "made while the plant's hint shows";
    EXPECT_FALSE(interactable(kStructure + "Holder/ Animal Cell / Animal Cell "));
    EXPECT_TRUE(interactable(kStructure + "Holder/ Plant Cell / Plant Cell "));
    Click(kStructure + "Holder/ Plant Cell / Plant Cell ");
    EXPECT_FALSE(interactable(kStructure + "Holder/ Plant Cell / Plant Cell ")) << "the plant locks its own";
    // Called directly to end the plant topic without walking through its ten panels; the lock
    // passes from the plant to the animal cell.
    CellStructure::InstructionDataScript::instance->OnPlantCellEnd();
    EXPECT_FALSE(interactable(kStructure + "Holder/ Plant Cell / Plant Cell "));
    EXPECT_TRUE(interactable(kStructure + "Holder/ Animal Cell / Animal Cell "));
    // Ends the animal topic the same way, which hands the tour on to the next entry of the bar.
    CellStructure::InstructionDataScript::instance->OnAnimalCellEnd();
    EXPECT_FALSE(interactable(kStructure + "Holder/ Animal Cell / Animal Cell "));
    // The variety-in-cells entry is the second-last: child 3 in a bar of five.
    GameObject* variety = bar->transform()->GetChild(bar->transform()->childCount() - 2)->gameObject();
    EXPECT_TRUE(
        variety->transform()->GetChild(1)->gameObject()->GetComponent<engine::Button>()->interactable);
}

}  // namespace
