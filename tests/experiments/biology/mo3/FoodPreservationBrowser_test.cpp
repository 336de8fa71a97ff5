// The food-preservation and nitrogen-cycle browser, headless from its own scene: each preservation
// example's run of clicks (a table of the clicks and the step each reaches), the stopwatches, the
// storage close views, the nitrogen cycle's panel waits, the guided tour's order, and the faults a
// restless student or the scene's data could cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/mo3/InstructionDataScript.h"
#include "experiments/biology/mo3/MO3UIStateBridge.h"
#include "experiments/biology/mo3/NCTopic.h"
#include "experiments/biology/mo3/PMTopic.h"
#include "experiments/biology/mo3/SPTopic.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/BrowserViewCaption.h"
#include "tests/experiments/kit/BrowserZoomCaption.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;
using MO3::Preservation;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/mo3/scenes/MO3.json";

class FoodPreservation : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
    }
    void Click(const std::string& path, float wait = 1.2f) {
        engine::testkit::Click(world, path);
        world.RunFor(wait);
    }
    void Press(const std::string& path, float wait = 2.5f) {
        engine::testkit::PressPart(world, path);
        world.RunFor(wait);
    }
    MO3::PMTopic* PM() { return MO3::PMTopic::instance.get(); }
    MO3::NCTopic* NC() { return MO3::NCTopic::instance.get(); }
    bool Shown(const std::string& path) {
        GameObject* go = Obj(path);
        return go && go->activeInHierarchy();
    }
    bool Red(const std::string& path) {
        return Obj(path)->GetComponent<engine::Image>()->color == engine::Color{1, 0, 0, 1};
    }
    bool Interactable(const std::string& path) {
        return Obj(path)->GetComponent<engine::Button>()->interactable;
    }
};

// Each example's clicks in order, with the step each reaches once its clip (or stopwatch) is over.
struct ExampleRun {
    const char* button;
    Preservation which;
    std::vector<std::pair<const char*, int>> clicks;
};

TEST_F(FoodPreservation, EachExampleWalksItsStepsToTheEnd) {
    const ExampleRun runs[] = {
        {"ChemicalMethodButton",
         Preservation::ChemicalMethod,
         {{"ChemicalMethod/SodiumMetabisulphite", 1}, {"ChemicalMethod/SodiumBenzoate", 2}}},
        {"CommonSaltButton",
         Preservation::CommonSalt,
         {{"CommonSalt/SaltContainer", 1},
          {"CommonSalt/FishTrayRig/FishTray", 2},
          {"Kitchen/Fridge/TopDoor", 3}}},
        {"SugarButton",
         Preservation::Sugar,
         {{"Sugar/StrawberryBowl", 1},
          {"Sugar/SugarBowl", 2},
          {"Sugar/SugarOnOff", 3},
          {"Sugar/Spatula", 4},
          {"Sugar/SugarOnOff", 5},
          {"Sugar/Pan", 6},
          {"Sugar/JamJar", 7}}},
        {"OilVinegarButton",
         Preservation::OilVinegar,
         {{"OilAndVinegar/OilBottle", 1}, {"OilAndVinegar/VinegarBottle", 2}}},
        {"PasteurizationButton",
         Preservation::Pasteurization,
         {{"Pasteurization/Beaker", 1},
          {"Pasteurization/PaOnOff", 2},
          {"Pasteurization/PaOnOff", 3},
          {"Pasteurization/Pot", 4},
          {"Pasteurization/MilkJarRig/MilkJar", 5},
          {"Kitchen/Fridge/Bdoor", 6}}},
    };
    Click("Canvas/PreservationMethodButton");
    for (const ExampleRun& run : runs) {
        SCOPED_TRACE(run.button);
        Click(std::string("Canvas/") + run.button);
        EXPECT_EQ(PM()->StepOf(run.which), 0);
        for (auto& [part, step] : run.clicks) {
            SCOPED_TRACE(part);
            Press(part, 4.5f);
            EXPECT_EQ(PM()->StepOf(run.which), step);
        }
        // Clicks after the last step are all refused.
        EXPECT_FALSE(PM()->isCurrentObjectSelected(run.which, run.clicks.front().first));
    }
}

// The zoom slider says what it does; its caption comes and goes with it.
TEST_F(FoodPreservation, TheZoomSliderHasItsCaptionWhereverTheSliderShows) {
    browser_test::ExpectTheZoomCaptionComesAndGoesWithItsSlider(MO3::MO3UIStateBridge::instance.get());
}

TEST_F(FoodPreservation, TheViewCaptionNamesTheViewShown) {
    browser_test::ExpectTheViewCaptionNamesEachView(world);
}

TEST_F(FoodPreservation, AWrongClickChangesNothingAndARightOneWaitsForItsClip) {
    Click("Canvas/PreservationMethodButton");
    Click("Canvas/SugarButton");
    EXPECT_FALSE(PM()->isCurrentObjectSelectedSugar("Pan"));
    EXPECT_FALSE(PM()->isCurrentObjectSelectedSugar("Jar"));
    EXPECT_EQ(PM()->sugarSequenceNo, 0);
    // The judge of another example refuses whatever the sugar run awaits.
    EXPECT_FALSE(PM()->isCurrentObjectSelectedCheMethod("StrawberryBowl"));
    Press("Sugar/StrawberryBowl");
    Press("Sugar/SugarBowl");
    // The hob's key pressed twice while its clip plays: the second press is refused, so the hob
    // stays on and the run moves on once.
    engine::testkit::PressPart(world, "Sugar/SugarOnOff");
    world.RunFor(0.1f);
    engine::testkit::PressPart(world, "Sugar/SugarOnOff");
    world.RunFor(2);
    EXPECT_EQ(PM()->sugarSequenceNo, 3);
    EXPECT_TRUE(Shown("Kitchen/Hob/HobGlow"));
}

TEST_F(FoodPreservation, TheStopwatchRunsItsFramesThenMovesTheRunOn) {
    Click("Canvas/PreservationMethodButton");
    Click("Canvas/SugarButton");
    for (const char* p :
         {"Sugar/StrawberryBowl", "Sugar/SugarBowl", "Sugar/SugarOnOff", "Sugar/Spatula", "Sugar/SugarOnOff"})
        Press(p);
    ASSERT_EQ(PM()->sugarSequenceNo, 5);
    const int frames = static_cast<int>(PM()->countDownTextures.size());
    ASSERT_GT(frames, 1);
    Press("Sugar/Pan", 2.2f);  // the pour's clip
    EXPECT_TRUE(PM()->CountingDown());
    EXPECT_EQ(PM()->sugarSequenceNo, 5);
    // A click while the clock runs is refused: the jar waits for the jam to cool.
    EXPECT_FALSE(PM()->isCurrentObjectSelectedSugar("Pan"));
    world.RunFor(frames * 0.033f + 0.5f);
    EXPECT_FALSE(PM()->CountingDown());
    EXPECT_EQ(PM()->counter, frames);
    EXPECT_EQ(PM()->sugarSequenceNo, 6);
    // The last frame is on the mesh and the hand has gone round.
    EXPECT_EQ(PM()->stopWatchMesh->material()->GetTexture("_MainTex"), PM()->countDownTextures.back());
}

TEST_F(FoodPreservation, AStopwatchWithNoFramesEndsAtOnce) {
    PM()->countDownTextures.clear();
    Click("Canvas/PreservationMethodButton");
    Click("Canvas/SugarButton");
    for (const char* p : {"Sugar/StrawberryBowl", "Sugar/SugarBowl", "Sugar/SugarOnOff", "Sugar/Spatula",
                          "Sugar/SugarOnOff", "Sugar/Pan"})
        Press(p);
    EXPECT_FALSE(PM()->CountingDown());
    EXPECT_EQ(PM()->sugarSequenceNo, 6);
}

TEST_F(FoodPreservation, LeavingTheTopicMidStepStopsItsClockAndResetRestartsTheExample) {
    Click("Canvas/PreservationMethodButton");
    Click("Canvas/SugarButton");
    Press("Sugar/StrawberryBowl");
    Press("Sugar/SugarBowl");
    EXPECT_EQ(PM()->sugarSequenceNo, 2);
    Click("Canvas/ResetButton");
    EXPECT_EQ(PM()->sugarSequenceNo, 0);
    EXPECT_FALSE(Shown("Sugar/SugarStream"));
    // Another category mid-clip: the topic leaves, and the clip's end moves nothing.
    engine::testkit::PressPart(world, "Sugar/StrawberryBowl");
    world.RunFor(0.2f);
    Click("Canvas/StoragePackagingButton", 3);
    EXPECT_FALSE(PM()->isOnEnter);
    EXPECT_EQ(PM()->sugarSequenceNo, 0);
    EXPECT_FALSE(Shown("Sugar"));
}

TEST_F(FoodPreservation, CategoriesShowTheirExamplesAndMarkTheChosenButton) {
    Click("Canvas/PreservationMethodButton");
    EXPECT_TRUE(Red("Canvas/PreservationMethodButton"));
    EXPECT_FALSE(Red("Canvas/StoragePackagingButton"));
    EXPECT_TRUE(Shown("Canvas/PasteurizationButton"));
    EXPECT_FALSE(Shown("Canvas/PackagedFoodButton"));
    Click("Canvas/StoragePackagingButton");
    EXPECT_TRUE(Red("Canvas/StoragePackagingButton"));
    EXPECT_FALSE(Shown("Canvas/PasteurizationButton"));
    EXPECT_TRUE(Shown("Canvas/PackagedFoodButton"));
    // The label toggle: hidden labels say "Show Labels", twice shows them again.
    MO3::MO3UIStateBridge::instance->ShowLabels();
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton/ShowLabelsButtonText"), "Show Labels");
    MO3::MO3UIStateBridge::instance->ShowLabels();
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton/ShowLabelsButtonText"), "Hide Labels");
}

// A label as the main camera draws it: the point it stands at, a line's height and the box of its
// lines (each letter about half a line wide), in screen pixels.
struct Letters {
    engine::Vector2 at;
    float line;
    engine::Rect box;
};
Letters OnScreen(const engine::TextMesh& label) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 at = label.transform()->position();
    const float world = label.characterSize * label.fontSize / 10.f * label.transform()->lossyScale().y;
    const engine::Vector3 low = cam->WorldToScreenPoint(at);
    const engine::Vector3 high = cam->WorldToScreenPoint(at + cam->transform()->up() * world);
    size_t lines = 1, longest = 0, run = 0;
    for (char c : label.text) {
        if (c == '\n')
            ++lines, run = 0;
        else
            longest = std::max(longest, ++run);
    }
    const float line = (high - low).magnitude(), w = 0.5f * line * longest, h = line * lines;
    return {{low.x, low.y}, line, {low.x - w / 2, low.y - h / 2, w, h}};
}

// The kitchen as each preservation example opens: every label on the counter has letters a student
// reads at 1366 x 768 (as the window draws a label: its character size times its font size, a tenth;
// measured in this 1920 x 1080 screen and scaled by the heights), and each lies inside the window,
// clear of the view buttons at the right edge, and none runs into another (each label's box on the
// screen: its lines, each letter about half a line wide).
TEST_F(FoodPreservation, EachExamplesLabelsReadAtTheFirstView) {
    const float toLaptop = 768.f / engine::Screen::height();
    const char* examples[][2] = {{"ChemicalMethodButton", "ChemicalMethod"},
                                 {"CommonSaltButton", "CommonSalt"},
                                 {"SugarButton", "Sugar"},
                                 {"OilVinegarButton", "OilAndVinegar"},
                                 {"PasteurizationButton", "Pasteurization"}};
    Click("Canvas/PreservationMethodButton");
    const engine::Rect views =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/CamViewButtons")->transform());
    for (const auto& [button, example] : examples) {
        SCOPED_TRACE(example);
        Click(std::string("Canvas/") + button, 1);
        int seen = 0;
        std::vector<std::pair<std::string, engine::Rect>> boxes;
        for (auto* label : Obj(example)->GetComponentsInChildren<engine::TextMesh>()) {
            if (!label->gameObject()->activeInHierarchy()) continue;
            ++seen;
            const Letters on = OnScreen(*label);
            const float letters = on.line * toLaptop;
            // Above the window's least (12 px): a label names what the student is to click next.
            EXPECT_GE(letters, 15.f) << label->text << " is " << letters << " px high";
            EXPECT_TRUE(on.at.x > 0 && on.at.x < engine::Screen::width() && on.at.y > 0 &&
                        on.at.y < engine::Screen::height())
                << label->text;
            EXPECT_FALSE(views.Contains(on.at)) << label->text << " lies under the view buttons";
            boxes.push_back({label->text, on.box});
        }
        EXPECT_GT(seen, 0);
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second))
                    << "\"" << boxes[i].first << "\" runs into \"" << boxes[j].first << "\"";
    }
}

// The chemical method's bottles, each tipped over the pickle jar in its turn: its name stands beside it
// (within a line of it) as it waits, and no name on the counter is crossed by the bottle as it pours.
TEST_F(FoodPreservation, EachBottlesNameStandsBesideItAndClearOfItsPour) {
    Click("Canvas/PreservationMethodButton");
    Click("Canvas/ChemicalMethodButton", 1);
    std::vector<engine::TextMesh*> names;
    for (auto* label : Obj("ChemicalMethod")->GetComponentsInChildren<engine::TextMesh>())
        if (label->gameObject()->activeInHierarchy()) names.push_back(label);
    ASSERT_FALSE(names.empty());
    for (const std::string bottle : {"SodiumMetabisulphite", "SodiumBenzoate"}) {
        SCOPED_TRACE(bottle);
        const std::string path = "ChemicalMethod/" + bottle;
        const Letters own = OnScreen(*Obj(path + "Label")->GetComponent<engine::TextMesh>());
        const engine::Rect drawn = on_screen::Drawn(path);
        const float gapX =
            std::max({0.f, drawn.x - (own.box.x + own.box.width), own.box.x - (drawn.x + drawn.width)});
        const float gapY =
            std::max({0.f, drawn.y - (own.box.y + own.box.height), own.box.y - (drawn.y + drawn.height)});
        EXPECT_LE(std::max(gapX, gapY), own.line) << "the name stands beside its bottle";
        engine::testkit::PressPart(world, path);
        for (float t = 0; t < 2.f; t += 0.05f) {
            world.RunFor(0.05f);
            for (auto* name : names)
                EXPECT_FALSE(OnScreen(*name).box.Overlaps(on_screen::Drawn(path)))
                    << "\"" << name->text << "\" crossed at " << t << " s";
        }
    }
}

// The fish's name goes with the fish: carried to the fridge and put in, the tray keeps its label over
// it (the label once stayed on the counter, naming an empty place).
TEST_F(FoodPreservation, TheFishsLabelGoesWithItsTrayIntoTheFridge) {
    Click("Canvas/PreservationMethodButton");
    Click("Canvas/CommonSaltButton", 1);
    GameObject* label = engine::testkit::AnyNamed("FishLabel");
    GameObject* tray = Obj("CommonSalt/FishTrayRig/FishTray");
    ASSERT_TRUE(label && tray);
    const engine::Vector3 over = label->transform()->position() - tray->transform()->position();
    for (const char* step :
         {"CommonSalt/SaltContainer", "CommonSalt/FishTrayRig/FishTray", "Kitchen/Fridge/TopDoor"}) {
        SCOPED_TRACE(step);
        Press(step);
        EXPECT_LT((label->transform()->position() - tray->transform()->position() - over).magnitude(), 1e-3f);
    }
    EXPECT_GT((tray->transform()->position() - Obj("CommonSalt")->transform()->position()).magnitude(), 0.3f)
        << "the tray is in the fridge";
}

TEST_F(FoodPreservation, StorageExamplesOpenTheirDoorsAndCloseThePreviousOnes) {
    Click("Canvas/StoragePackagingButton");
    Click("Canvas/StoredFoodButton", 2.5f);
    EXPECT_NEAR(Obj("Kitchen/LowCabinet/LowCabinetDoor1")->transform()->localEulerAngles().y, 90, 1);
    EXPECT_FALSE(Shown("Canvas/CamViewButtons"));
    Click("Canvas/PackagedFoodButton", 2.5f);
    EXPECT_NEAR(Obj("Kitchen/LowCabinet/LowCabinetDoor1")->transform()->localEulerAngles().y, 0, 1);
    EXPECT_NEAR(Obj("Kitchen/WallCupboard/WallCupboardDoor1")->transform()->localEulerAngles().y, 90, 1);
    Click("Canvas/VacuumSealedFoodButton", 2.5f);
    EXPECT_TRUE(Obj("Kitchen/Fridge")->GetComponent<engine::Animator>()->GetBool("isBopen"));
    // Leaving the topic shuts the fridge and gives the controls back.
    Click("Canvas/PreservationMethodButton", 1.5f);
    EXPECT_FALSE(Obj("Kitchen/Fridge")->GetComponent<engine::Animator>()->GetBool("isBopen"));
    EXPECT_TRUE(Shown("Canvas/CamViewButtons"));
    EXPECT_TRUE(MO3::MouseMovement::instance->canCamMove);
}

// Leaving a storage close view for another category takes the storage sign away with it: the close
// view's example, as it left, put the sign back over the next category's.
TEST_F(FoodPreservation, LeavingACloseViewLeavesOnlyTheNextCategorysSign) {
    const struct {
        const char* next;
        bool preservationSign;
    } leaves[] = {{"PreservationMethodButton", true}, {"NitrogenCycleButton", false}};
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.next);
        Click("Canvas/StoragePackagingButton");
        Click("Canvas/StoredFoodButton", 2.5f);
        EXPECT_FALSE(Shown("StorageSign"));  // stepped aside for the close view
        Click(std::string("Canvas/") + leave.next, 3);
        EXPECT_FALSE(Shown("StorageSign"));
        EXPECT_EQ(Shown("PreservationSign"), leave.preservationSign);
    }
}

// The vacuum packs lie on the shelves behind the bottom door, and the close view sees each of them
// whole, with nothing in the way: a solid fridge and a view the open door stood across hid them.
TEST_F(FoodPreservation, TheVacuumPacksLieOnTheFridgesShelvesInSightOfTheirView) {
    Click("Canvas/StoragePackagingButton");
    Click("Canvas/VacuumSealedFoodButton", 2.5f);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 eye = cam->transform()->position();
    const struct {
        const char* pack;
        const char* shelf;
    } packs[] = {{"VacumsealedFoods/VacuumMeat", "Kitchen/Fridge/FridgeShelf"},
                 {"VacumsealedFoods/VacuumCheese", "Kitchen/Fridge/FridgeShelfHigh"}};
    for (const auto& p : packs) {
        SCOPED_TRACE(p.pack);
        GameObject* pack = Obj(p.pack);
        ASSERT_TRUE(pack && pack->activeInHierarchy());
        const engine::Bounds box = pack->GetComponent<engine::Renderer>()->bounds();
        ASSERT_TRUE(Obj(p.shelf));
        EXPECT_NEAR(box.min().y, Obj(p.shelf)->GetComponent<engine::Renderer>()->bounds().max().y, 0.01f);
        const engine::Rect drawn = on_screen::Drawn(pack);
        EXPECT_GE(drawn.x, 0);
        EXPECT_GE(drawn.y, 0);
        EXPECT_LE(drawn.x + drawn.width, engine::Screen::width());
        EXPECT_LE(drawn.y + drawn.height, engine::Screen::height());
        // The sight lines to the pack's corners cross no part of the fridge but its glass shelves.
        for (const engine::Renderer* part :
             Obj("Kitchen/Fridge")->GetComponentsInChildren<engine::Renderer>()) {
            const std::string name = part->gameObject()->name;
            if (name.rfind("FridgeShelf", 0) == 0) continue;
            const engine::Bounds in = part->bounds();
            for (int c = 0; c < 8; ++c) {
                const engine::Vector3 corner{c & 1 ? box.max().x : box.min().x,
                                             c & 2 ? box.max().y : box.min().y,
                                             c & 4 ? box.max().z : box.min().z};
                EXPECT_FALSE(on_screen::Crosses(eye, corner, in))
                    << "corner " << c << " of the pack is behind " << name;
            }
        }
    }
}

// Each pour empties what pours and fills an open jar: the bowls and the beaker come back empty, the
// jar stands open until its own click closes it, and the jam or milk rises in it as the stream
// runs. Reset gives each vessel its contents back and takes the poured ones away.
TEST_F(FoodPreservation, EachPourEmptiesWhatPoursAndFillsTheOpenJar) {
    auto height = [&](const std::string& path) {
        GameObject* go = Obj(path);
        if (!go || !go->activeInHierarchy()) return 0.f;
        return go->GetComponent<engine::Renderer>()->bounds().size().y;
    };
    const struct {
        const char* button;
        std::vector<const char*> before;  // the steps up to the pour
        const char* vessel;               // what pours
        const char* contents;             // what it holds before
        const char* jar;                  // the jar it fills, if one
    } pours[] = {
        {"SugarButton", {}, "Sugar/StrawberryBowl", "Sugar/StrawberryBowl/StrawberryBowlFood", nullptr},
        {"SugarButton",
         {"Sugar/StrawberryBowl"},
         "Sugar/SugarBowl",
         "Sugar/SugarBowl/SugarBowlFood",
         nullptr},
        {"SugarButton",
         {"Sugar/StrawberryBowl", "Sugar/SugarBowl", "Sugar/SugarOnOff", "Sugar/Spatula", "Sugar/SugarOnOff"},
         "Sugar/Pan",
         nullptr,
         "Sugar/JamJar"},
        {"PasteurizationButton",
         {},
         "Pasteurization/Beaker",
         "Pasteurization/Beaker/MilkBeakerLiquid",
         nullptr},
        {"PasteurizationButton",
         {"Pasteurization/Beaker", "Pasteurization/PaOnOff", "Pasteurization/PaOnOff"},
         "Pasteurization/Pot",
         nullptr,
         "Pasteurization/MilkJarRig/MilkJar"},
    };
    Click("Canvas/PreservationMethodButton");
    for (const auto& p : pours) {
        SCOPED_TRACE(p.vessel);
        Click(std::string("Canvas/") + p.button);
        for (const char* step : p.before) Press(step);
        const std::string jar = p.jar ? p.jar : "";
        const std::string jarName = p.jar ? Obj(jar)->name : "";
        const std::string lid = jar + "/" + jarName + "Lid", in = jar + "/" + jarName + "Poured";
        const float full = p.contents ? height(p.contents) : 0;
        if (p.contents) {
            ASSERT_GT(full, 0.02f);
        }
        if (p.jar) {
            EXPECT_EQ(height(in + "/" + jarName + "PouredFill"), 0)
                << "the jar holds something before the pour";
            // The lid lies on the counter beside the open jar.
            EXPECT_LT(Obj(lid)->transform()->localPosition.y, 0.03f);
        }
        Press(p.vessel, 4.5f);
        if (p.contents) {
            EXPECT_LT(height(p.contents), full * 0.1f) << "the vessel came back full";
        }
        if (p.jar) {
            EXPECT_GT(height(in + "/" + jarName + "PouredFill"), 0.08f) << "the pour put nothing in the jar";
            EXPECT_LT(Obj(lid)->transform()->localPosition.y, 0.03f) << "the jar was closed for the pour";
        }
        Click("Canvas/ResetButton", 1.0f);
        if (p.contents) {
            EXPECT_NEAR(height(p.contents), full, 0.005f);
        }
        if (p.jar) {
            EXPECT_FALSE(Shown(in));
        }
    }
    // The jar's click puts the lid on: after the stopwatch, the jam jar's click closes it.
    Click("Canvas/SugarButton");
    for (const char* step : {"Sugar/StrawberryBowl", "Sugar/SugarBowl", "Sugar/SugarOnOff", "Sugar/Spatula",
                             "Sugar/SugarOnOff", "Sugar/Pan"})
        Press(step);
    world.RunFor(PM()->countDownTextures.size() * 0.033f + 0.5f);
    Press("Sugar/JamJar");
    const engine::Vector3 on = Obj("Sugar/JamJar/JamJarLid")->transform()->localPosition;
    EXPECT_NEAR(on.x, 0, 0.005f);
    EXPECT_NEAR(on.y, 0.15f, 0.005f);
}

// Each process: the wait before the panel comes back.
TEST_F(FoodPreservation, EachCycleHidesThePanelForItsWait) {
    Click("Canvas/NitrogenCycleButton", 1.5f);
    ASSERT_TRUE(Shown("Canvas/NitrogenCycleButtons"));
    EXPECT_FALSE(Shown("Kitchen"));
    const float waits[] = {7, 15, 18, 11, 5};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MO3::NCTopic::kStages[i].panelWait, waits[i]);
        Click("Canvas/NitrogenCycleButtons/CycleButton" + std::to_string(i), 0.6f);  // the camera arrives
        EXPECT_EQ(NC()->currCycleNo, i);
        EXPECT_FALSE(Shown("Canvas/NitrogenCycleButtons"));
        world.RunFor(waits[i] - 0.3f);
        EXPECT_FALSE(Shown("Canvas/NitrogenCycleButtons"));
        world.RunFor(0.5f);
        EXPECT_TRUE(Shown("Canvas/NitrogenCycleButtons"));
    }
    // Out-of-range stages do nothing.
    NC()->OnSelectCycleNo(5);
    NC()->OnSelectCycleNo(-1);
    world.RunFor(1);
    EXPECT_EQ(NC()->currCycleNo, 4);
}

// The kitchen's four views, at both screen sizes, show the kitchen out to the window's edges.
TEST_F(FoodPreservation, EachViewOfTheKitchenReachesTheWindowsEdges) {
    for (const char* view : {"FrontViewButton", "LeftViewButton", "RightViewButton", "TopViewButton"}) {
        SCOPED_TRACE(view);
        Click(std::string("Canvas/CamViewButtons/") + view, 1.5f);
        on_screen::AtBothSizes([] { on_screen::ExpectTheEdgesShow({"Kitchen"}); },
                               [&] { world.RunFor(0.1f); });
    }
}

// Each view of the cycle, the overview and every process's close view, at both screen sizes: its
// edges show the model's sky and ground, and the zoom, which stays on the right, stands over none of
// the model's parts.
TEST_F(FoodPreservation, EachViewOfTheCycleIsFilledByTheModelAndTheZoomCoversNoPartOfIt) {
    const auto look = [&] {
        on_screen::ExpectTheEdgesShow(
            {"NitrogenCycleModel/Sky", "NitrogenCycleModel/Grass", "NitrogenCycleModel/Soil"});
        std::vector<engine::Rect> zooms;  // its caption and its slider (their holder is the whole screen)
        for (const char* z : {"Canvas/ZoomControl/ZoomCaption", "Canvas/ZoomControl/ZoomSlider"})
            zooms.push_back(engine::RectTransformUtility::ScreenRect(Obj(z)->transform()));
        for (engine::Transform* part : Obj("NitrogenCycleModel")->transform()->children()) {
            GameObject* go = part->gameObject();
            const std::string name = go->name;
            if (!go->activeInHierarchy() || name == "Sky" || name == "Grass" || name == "Soil" ||
                name == "Thunder")
                continue;
            for (const engine::Rect& zoom : zooms)
                EXPECT_FALSE(zoom.Overlaps(on_screen::Drawn(go))) << "the zoom stands over " << name;
        }
    };
    Click("Canvas/NitrogenCycleButton", 1.5f);
    {
        SCOPED_TRACE("the overview");
        on_screen::AtBothSizes(look, [&] { world.RunFor(0.1f); });
    }
    const float waits[] = {7, 15, 18, 11, 5};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("process " + std::to_string(i));
        // The camera arrives, and the process plays (fixation's after its lightning's 2 s).
        Click("Canvas/NitrogenCycleButtons/CycleButton" + std::to_string(i), 2.6f);
        on_screen::AtBothSizes(look, [&] { world.RunFor(0.1f); });
        world.RunFor(waits[i]);
    }
}

TEST_F(FoodPreservation, LeavingTheCycleMidProcessStopsThePanelsReturn) {
    Click("Canvas/NitrogenCycleButton", 1.5f);
    Click("Canvas/NitrogenCycleButtons/CycleButton2", 0.6f);
    EXPECT_TRUE(NC()->PanelPending());
    Click("Canvas/PreservationMethodButton", 1.5f);
    EXPECT_FALSE(NC()->PanelPending());
    world.RunFor(20);
    EXPECT_FALSE(Shown("Canvas/NitrogenCycleButtons"));
    EXPECT_TRUE(Shown("Kitchen"));
    // A flight still on its way when the topic is left starts no process.
    Click("Canvas/NitrogenCycleButton", 1.5f);
    engine::testkit::Click(world, "Canvas/NitrogenCycleButtons/CycleButton1");
    world.RunFor(0.1f);
    Click("Canvas/StoragePackagingButton", 1.5f);
    EXPECT_FALSE(NC()->PanelPending());
}

TEST_F(FoodPreservation, TheTourUnlocksTheExamplesInOrder) {
    auto* tour = MO3::InstructionDataScript::instance.get();
    Click("Canvas/TourButton", 1.5f);
    ASSERT_TRUE(tour->isInstructionClick);
    EXPECT_FALSE(Interactable("Canvas/PreservationMethodButton"));
    EXPECT_FALSE(Interactable("Canvas/NitrogenCycleButton"));
    tour->ObejctiveNextClick();
    tour->CameraZoomInOut();
    tour->CameraOrbitClick();
    world.RunFor(1.2f);
    EXPECT_TRUE(Shown("Canvas/preservationMethodClickI"));
    EXPECT_TRUE(Interactable("Canvas/PreservationMethodButton"));
    Click("Canvas/PreservationMethodButton");
    EXPECT_TRUE(Shown("Canvas/chemicalMethodClickI"));
    EXPECT_TRUE(Interactable("Canvas/ChemicalMethodButton"));
    for (const char* b : {"CommonSaltButton", "SugarButton", "OilVinegarButton", "PasteurizationButton"})
        EXPECT_FALSE(Interactable(std::string("Canvas/") + b)) << b;
    Click("Canvas/ChemicalMethodButton");
    EXPECT_FALSE(Interactable("Canvas/ChemicalMethodButton"));
    EXPECT_TRUE(Shown("Canvas/sodiumMetabisulphateClickI"));
    Press("ChemicalMethod/SodiumMetabisulphite");
    EXPECT_TRUE(Shown("Canvas/SodiumBenzoateClickI"));
    EXPECT_FALSE(Shown("Canvas/sodiumMetabisulphateClickI"));
    Press("ChemicalMethod/SodiumBenzoate");
    EXPECT_TRUE(Shown("Canvas/commonSaltClickI"));
    EXPECT_TRUE(Interactable("Canvas/CommonSaltButton"));
    EXPECT_FALSE(Interactable("Canvas/SugarButton"));
}

// The scene's variants: which categories the bridge offers, and where the browser opens.
struct Variant {
    const char* simulation;
    bool preservation, storage, nitrogen;  // the category buttons shown
    bool opensOnCycle;                     // the nitrogen cycle at once
};

TEST(FoodPreservationVariants, EachVariantOffersItsCategoriesAndOpensWhereItShould) {
    std::ifstream in(kScene);
    std::stringstream text;
    text << in.rdbuf();
    const std::string original = text.str();
    const Variant variants[] = {
        {"Original", true, true, true, false},
        {"Simulation1", true, true, false, false},
        {"Simulation2", false, false, false, true},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.simulation);
        std::string scene = original;
        const std::string from = "\"Simulation\":\"Original\"";
        auto at = scene.find(from);
        ASSERT_NE(at, std::string::npos);
        scene.replace(at, from.size(), std::string("\"Simulation\":\"") + v.simulation + "\"");
        // Only the original scene shows the nitrogen button from the start; the others hide it.
        if (!v.nitrogen) {
            const std::string button = "\"name\":\"NitrogenCycleButton\",\"active\":true";
            if (auto b = scene.find(button); b != std::string::npos)
                scene.replace(b, button.size(), "\"name\":\"NitrogenCycleButton\",\"active\":false");
        }
        if (!v.preservation) {
            for (const char* n : {"PreservationMethodButton", "StoragePackagingButton"}) {
                const std::string button = std::string("\"name\":\"") + n + "\",\"active\":true";
                if (auto b = scene.find(button); b != std::string::npos)
                    scene.replace(b, button.size(), std::string("\"name\":\"") + n + "\",\"active\":false");
            }
        }
        const auto path =
            std::filesystem::temp_directory_path() / (std::string("MO3-") + v.simulation + ".json");
        std::ofstream(path) << scene;
        engine::testkit::TestWorld world;
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(path.string());
        std::filesystem::remove(path);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(1.5f);
        auto shown = [](const char* path) {
            GameObject* go = Obj(path);
            return go && go->activeInHierarchy();
        };
        EXPECT_EQ(shown("Canvas/PreservationMethodButton"), v.preservation);
        EXPECT_EQ(shown("Canvas/StoragePackagingButton"), v.storage);
        EXPECT_EQ(shown("Canvas/NitrogenCycleButton"), v.nitrogen);
        EXPECT_EQ(MO3::NCTopic::instance->isOnEnter, v.opensOnCycle);
        EXPECT_EQ(shown("Canvas/NitrogenCycleButtons"), v.opensOnCycle);
        if (!v.opensOnCycle) continue;
        // Leaving the cycle in this variant keeps its model on screen and the camera still.
        MO3::MO3UIStateBridge::instance->Reset();
        world.RunFor(1.5f);
        EXPECT_TRUE(shown("NitrogenCycleModel"));
        EXPECT_FALSE(MO3::MouseMovement::instance->canCamMove);
    }
}

}  // namespace
