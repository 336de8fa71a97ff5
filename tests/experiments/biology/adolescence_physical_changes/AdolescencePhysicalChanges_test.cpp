// Adolescence: physical changes, headless on its own scene at a fixed step: the age stages and their
// slider, the labels' switch, the sex-determination board through full shelves and a restless
// student's picks, the glands' close-ups, the butterfly's stages with its short captions, the
// centring of the plant, the opening notice, and Start again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/adolescence_physical_changes/LabFrame.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/biology/ButterflyThyroid.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using namespace Adolescence_Physical_changes;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/biology/adolescence_physical_changes/scenes/Adolescence_Physical_changes.json";
const char* kModels[] = {"ModelB", "Model8", "Model10", "Model14", "Model18"};
const char* kChildren[] = {"girl1", "girl2", "boy1", "boy2"};

struct PhysicalChanges : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    static bool Shown(const std::string& path) {
        GameObject* o = Any(path);
        return o && o->activeInHierarchy();
    }
    // The age model shown, 1 to 5, or 0 when not exactly one shows.
    static int ModelShown() {
        int shown = 0, n = 0;
        for (int k = 0; k < 5; ++k)
            if (Shown(std::string("AgeStagesActivity/AgeModels/") + kModels[k])) shown = k + 1, ++n;
        return n == 1 ? shown : 0;
    }
    static float AgeSlider() {
        return Any("AgeStagesScreen/AgeTrack/AgeSlider")->GetComponent<engine::Slider>()->value();
    }
    static std::string ChildrenShown() {
        std::string out;
        for (const char* c : kChildren)
            if (Shown(std::string("SexBoardActivity/SexBoard/Children/") + c)) out += std::string(out.empty() ? "" : " ") + c;
        return out;
    }
    // The picks marked on the board, by the buttons that make them ("FatherXButton MotherX2Button").
    static std::string PicksMarked() {
        const char* marks[][2] = {{"MaleX", "FatherXButton"},
                                  {"MaleY", "FatherYButton"},
                                  {"FemaleX1", "MotherX1Button"},
                                  {"FemaleX2", "MotherX2Button"}};
        std::string out;
        for (auto& m : marks)
            if (Shown(std::string("SexBoardActivity/SexBoard/") + m[0] + "Picked"))
                out += std::string(out.empty() ? "" : " ") + m[1];
        return out;
    }
    void Tab(const std::string& kind) { Click("FrameCanvas/" + kind + "Tab"); }
    void Board(const std::string& button) {
        const bool father = button.rfind("Father", 0) == 0;
        const bool mother = button.rfind("Mother", 0) == 0;
        Click("SexBoardScreen/" + std::string(father ? "FatherPicks/" : mother ? "MotherPicks/" : "") + button);
        world.Step();
    }
    static std::string Caption() {
        return kit::GetText(Any("MetamorphosisScreen/StageCaption/StageCaptionText")->GetComponent("Text"));
    }
};

TEST_F(PhysicalChanges, OlderAndYoungerStepRoundTheFiveAgesWithTheSliderFollowing) {
    EXPECT_EQ(ModelShown(), 1);
    const int older[] = {2, 3, 4, 5, 1};
    for (int stage : older) {
        Click("AgeStagesScreen/OlderButton");
        EXPECT_EQ(ModelShown(), stage);
        EXPECT_FLOAT_EQ(AgeSlider(), static_cast<float>(stage));
    }
    Click("AgeStagesScreen/YoungerButton");
    EXPECT_EQ(ModelShown(), 5) << "younger than birth comes round to 18 years";

    // The slider only shows the age: a value put on it by hand goes back on the next frame.
    Any("AgeStagesScreen/AgeTrack/AgeSlider")->GetComponent<engine::Slider>()->set_value(2);
    world.Step();
    EXPECT_FLOAT_EQ(AgeSlider(), 5.f);

    // Reset at 14 years shows the cot again with the slider at birth, and Older goes on from there.
    Click("AgeStagesScreen/YoungerButton");
    Click("AgeStagesScreen/AgeResetButton");
    EXPECT_EQ(ModelShown(), 1) << "the model and the slider agree after a reset";
    EXPECT_FLOAT_EQ(AgeSlider(), 1.f);
    Click("AgeStagesScreen/OlderButton");
    EXPECT_EQ(ModelShown(), 2);
}

TEST_F(PhysicalChanges, EachAgeShowsTheChangesItsLabelsName) {
    struct Age {
        const char* model;
        bool beard;  // "beard grows" at 18
        bool grown;  // "hips widen, breasts develop" from 14
    };
    const Age ages[] = {{"Model8", false, false},
                        {"Model10", false, false},
                        {"Model14", false, true},
                        {"Model18", true, true}};
    auto bounds = [](const std::string& path) {
        return Any(path)->GetComponent<engine::Renderer>()->bounds();
    };
    for (const Age& age : ages) {
        SCOPED_TRACE(age.model);
        Click("AgeStagesScreen/OlderButton");
        const std::string at = std::string("AgeStagesActivity/AgeModels/") + age.model + "/" + age.model;
        ASSERT_TRUE(Shown(at + "Boy"));
        EXPECT_EQ(Shown(at + "Boy/" + age.model + "BoyBeard"), age.beard);
        if (age.beard && Shown(at + "Boy/" + age.model + "BoyBeard")) {
            // On his face: within the head's width, below its middle, in front of it (he faces -z).
            const engine::Bounds head = bounds(at + "Boy/" + age.model + "BoyHead");
            const engine::Bounds beard = bounds(at + "Boy/" + age.model + "BoyBeard");
            EXPECT_GT(beard.min().x, head.min().x - 0.01f);
            EXPECT_LT(beard.max().x, head.max().x + 0.01f);
            EXPECT_LT(beard.center.y, head.center.y);
            EXPECT_GT(beard.max().y, head.min().y) << "on the jaw, not hanging under it";
            EXPECT_LT(beard.min().z, head.min().z + 0.02f)
                << "on the face's side, as far forward as the nose";
            EXPECT_LT(beard.max().z, head.max().z) << "not round the back of the head";
        }
        EXPECT_EQ(Shown(at + "Girl/" + age.model + "GirlBust"), age.grown);
        // The hips: the skirt against the shoulders, wider from 14.
        const float hips = bounds(at + "Girl/" + age.model + "GirlSkirt").size().x /
                           bounds(at + "Girl/" + age.model + "GirlTorso").size().x;
        if (age.grown)
            EXPECT_GT(hips, 1.15f);
        else
            EXPECT_LT(hips, 1.1f);
    }
}

TEST_F(PhysicalChanges, TheLabelsSwitchHidesAndShowsTheChangesAndWinsOverAnyOtherHiding) {
    Click("AgeStagesScreen/OlderButton");
    Click("AgeStagesScreen/OlderButton");
    Click("AgeStagesScreen/OlderButton");
    const std::string label = "AgeStagesActivity/AgeModels/Model14/Model14Change1";
    ASSERT_TRUE(Shown(label));
    Click("AgeStagesScreen/AgeLabelsSwitch");
    world.Step();
    EXPECT_FALSE(Shown(label));
    Click("AgeStagesScreen/AgeLabelsSwitch");
    world.Step();
    EXPECT_TRUE(Shown(label));
    Any(label)->SetActive(false);
    world.Step();
    EXPECT_TRUE(Shown(label)) << "the switch is on: the label shows again on the next frame";
}

TEST_F(PhysicalChanges, EachPairOfChromosomesMakesItsChildAndAFullShelfClearsAtTheNextPick) {
    Tab("SexBoard");
    struct Turn {
        const char* father;
        const char* mother;
        const char* shown;  // the children on the shelf after the result
    } turns[] = {{"FatherXButton", "MotherX1Button", "girl1"},
                 {"FatherXButton", "MotherX2Button", "girl1 girl2"},
                 {"FatherYButton", "MotherX1Button", "girl1 girl2 boy1"},
                 {"FatherYButton", "MotherX2Button", "girl1 girl2 boy1 boy2"}};
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.shown);
        Board(t.father);
        EXPECT_FALSE(Shown("SexBoardScreen/FatherPicks")) << "the father's pick is taken";
        EXPECT_TRUE(Shown("SexBoardScreen/MotherPicks")) << "the mother's chromosomes are offered";
        Board(t.mother);
        Board("SeeChildButton");
        EXPECT_EQ(ChildrenShown(), t.shown);
        EXPECT_EQ(PicksMarked(), std::string(t.father) + " " + t.mother)
            << "the board shows the pair it was given";
        EXPECT_TRUE(Shown("SexBoardScreen/FatherPicks"));
        EXPECT_FALSE(Shown("SexBoardScreen/MotherPicks"));
    }
    // The shelf is full: the next father's pick clears it and offers the mother's chromosomes.
    Board("FatherYButton");
    EXPECT_EQ(ChildrenShown(), "");
    EXPECT_TRUE(Shown("SexBoardScreen/MotherPicks"));
    Board("MotherX1Button");
    Board("SeeChildButton");
    EXPECT_EQ(ChildrenShown(), "boy1");
    // A second mother's pick moves her mark; Reset clears the marks with the shelf.
    Board("FatherXButton");
    EXPECT_EQ(PicksMarked(), "FatherXButton") << "a new turn starts with the father's pick alone";
    Board("MotherX1Button");
    Board("MotherX2Button");
    EXPECT_EQ(PicksMarked(), "FatherXButton MotherX2Button");
    Click("SexBoardScreen/BoardResetButton");
    EXPECT_EQ(PicksMarked(), "");
}

// A restless student's board: the result asked for on the father's pick alone, the mother's X
// pressed again and again in one turn, the same pair twice, Reset mid-turn.
TEST_F(PhysicalChanges, TheBoardShowsOnlyChildrenOfThisTurnsPicksAndNeverFreezes) {
    Tab("SexBoard");
    auto* board = Set::DOSui::instance.get();
    ASSERT_NE(board, nullptr);
    Board("FatherXButton");
    Board("MotherX1Button");
    Board("SeeChildButton");
    ASSERT_EQ(ChildrenShown(), "girl1");

    Board("FatherYButton");
    Board("SeeChildButton");
    EXPECT_EQ(ChildrenShown(), "girl1") << "no child from the last turn's mother's pick";
    EXPECT_TRUE(Shown("SexBoardScreen/FatherPicks")) << "the figures still swap back";

    // Five presses of the mother's X count one turn: the board goes on to a full shelf, not a freeze.
    Board("FatherYButton");
    for (int k = 0; k < 5; ++k) Board("MotherX1Button");
    EXPECT_EQ(board->i, 3);
    Board("SeeChildButton");
    EXPECT_EQ(ChildrenShown(), "girl1 boy1");
    Board("FatherYButton");
    Board("MotherX1Button");
    Board("SeeChildButton");
    EXPECT_EQ(ChildrenShown(), "girl1 boy1") << "the same pair shows the same child once";
    Board("FatherXButton");
    Board("MotherX2Button");
    Board("SeeChildButton");
    EXPECT_EQ(ChildrenShown(), "girl1 girl2 boy1");
    EXPECT_EQ(board->i, 5);
    Board("FatherXButton");
    EXPECT_EQ(ChildrenShown(), "") << "the full board clears at the next father's pick";

    // Reset mid-turn: the shelf empty, the father's picks offered again, the turn counted afresh.
    Board("MotherX2Button");
    Board("SeeChildButton");
    Board("FatherYButton");
    Click("SexBoardScreen/BoardResetButton");
    world.Step();
    EXPECT_EQ(ChildrenShown(), "");
    EXPECT_TRUE(Shown("SexBoardScreen/FatherPicks"));
    EXPECT_FALSE(Shown("SexBoardScreen/MotherPicks"));
    EXPECT_EQ(board->i, 1);
    EXPECT_EQ(board->m + board->f, 0);
}

TEST_F(PhysicalChanges, AGlandPressedOpensItsCloseUpAndBackToTheBodiesUndoesIt) {
    Tab("Glands");
    auto* tint = Any("GlandsActivity/Man/Thyroid")->GetComponent<Set::Pineal>();
    ASSERT_NE(tint, nullptr);
    Press("GlandsActivity/Man/Thyroid");
    EXPECT_TRUE(Shown("GlandsActivity/CloseUpCamera"));
    EXPECT_TRUE(Shown("GlandsActivity/ThyroidCloseUpModel"));
    EXPECT_TRUE(Shown("GlandsActivity/ThyroidCloseUpCanvas"));
    EXPECT_FALSE(Shown("GlandsActivity/GlandsCanvas"));
    EXPECT_FALSE(Shown("GlandsActivity/Man"));
    EXPECT_FALSE(Shown("GlandsActivity/Woman"));
    EXPECT_TRUE(Shown("Main Camera")) << "this copy keeps the room's camera on under the close-up's";
    // The room camera's controls would move a camera the close-up does not show.
    const char* room[] = {"CamViewButtons", "ZoomSlider", "ZoomInButton", "ZoomOutButton", "RestViewButton"};
    for (const char* control : room)
        EXPECT_FALSE(Shown(std::string("FrameCanvas/CameraControls/") + control)) << control;
    Click("GlandsActivity/ThyroidCloseUpCanvas/ThyroidBackButton");
    EXPECT_FALSE(Shown("GlandsActivity/CloseUpCamera"));
    EXPECT_TRUE(Shown("GlandsActivity/Man"));
    EXPECT_TRUE(Shown("GlandsActivity/GlandsCanvas"));
    for (const char* control : room)
        EXPECT_TRUE(Shown(std::string("FrameCanvas/CameraControls/") + control)) << control;
    EXPECT_FALSE(Shown("GlandsActivity/Man/ThyroidLabel")) << "the gland's name goes with the close-up";

    // A tab pressed in the middle of a close-up leaves it: nothing of it stays over the next activity.
    Press("GlandsActivity/Woman/Ovary");
    ASSERT_TRUE(Shown("GlandsActivity/OvaryCloseUpCanvas"));
    Tab("AgeStages");
    Tab("Glands");
    EXPECT_FALSE(Shown("GlandsActivity/CloseUpCamera"));
    EXPECT_FALSE(Shown("GlandsActivity/OvaryCloseUpCanvas"));
    EXPECT_TRUE(Shown("GlandsActivity/Woman"));
}

// Each gland as a student presses it where it shows in its body (the adrenals behind the pancreas were
// once covered by its round collider), and its close-up's model whole between the title and the words.
TEST_F(PhysicalChanges, EachGlandPressedWhereItShowsOpensItsOwnCloseUpWithTheGlandWholeInView) {
    struct Case {
        const char* body;
        const char* gland;
    } cases[] = {{"Man", "Pituitary"}, {"Man", "Thyroid"},   {"Man", "Pancreas"},   {"Man", "Adrenal"},
                 {"Man", "Testis"},    {"Woman", "Adrenal"}, {"Woman", "Pancreas"}, {"Woman", "Ovary"}};
    Tab("Glands");
    for (const Case& c : cases) {
        const std::string gland = c.gland;
        PressPart(std::string("GlandsActivity/") + c.body + "/" + gland);
        ASSERT_TRUE(Shown("GlandsActivity/" + gland + "CloseUpCanvas")) << c.body << "'s " << gland;
        auto* cam = Any("GlandsActivity/CloseUpCamera")->GetComponent<engine::Camera>();
        const engine::Bounds b =
            Any("GlandsActivity/" + gland + "CloseUpModel")->GetComponent<engine::Renderer>()->bounds();
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 corner{k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                         k & 4 ? b.max().z : b.min().z};
            const engine::Vector3 v = cam->WorldToViewportPoint(corner);
            EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.2f && v.y < 0.75f)
                << gland << "'s close-up reaches out of view at " << v.x << ", " << v.y;
        }
        Click("GlandsActivity/" + gland + "CloseUpCanvas/" + gland + "BackButton");
    }
}

// The thyroid's close-up is the butterfly a student knows, across the windpipe: its wings tall at the
// sides, only the narrow bridge between them at the middle (a plain dumbbell was as tall there as at
// its ends), and the windpipe behind the bridge, reaching above and below it.
TEST_F(PhysicalChanges, TheThyroidsCloseUpIsAButterflyAcrossTheWindpipe) {
    Tab("Glands");
    PressPart("GlandsActivity/Man/Thyroid");
    const std::string model = "GlandsActivity/ThyroidCloseUpModel";
    ASSERT_TRUE(Shown(model));
    adolescence_test::ExpectAButterflyShape(
        Any(model)->GetComponent<engine::MeshFilter>()->sharedMesh->vertices);
    ASSERT_TRUE(Shown(model + "/ThyroidWindpipe")) << "the windpipe comes with the close-up";
    const engine::Bounds gland = Any(model)->GetComponent<engine::Renderer>()->bounds();
    const engine::Bounds pipe = Any(model + "/ThyroidWindpipe")->GetComponent<engine::Renderer>()->bounds();
    EXPECT_GT(pipe.center.z, gland.center.z) << "the windpipe stands behind the gland";
    EXPECT_LT(pipe.size().x, gland.size().x / 2) << "a tube narrower than the gland across it";
    EXPECT_GT(pipe.size().y, gland.size().y * 0.8f) << "reaching above and below the bridge";
}

TEST_F(PhysicalChanges, TheButterflysStagesGoRoundWithTheirShortCaptionsAndTheAnimatorAgrees) {
    Tab("Metamorphosis");
    world.Step();
    auto* anim = Any("MetamorphosisActivity/LifeCycle")->GetComponent<engine::Animator>();
    const char* captions[] = {"Egg", "Larva", "Caterpillar", "Cocoon", "Butterfly"};
    EXPECT_EQ(Caption(), "Egg");
    for (int k = 1; k <= 5; ++k) {
        Click("MetamorphosisScreen/NextStageButton");
        world.Step();
        EXPECT_EQ(Caption(), captions[k % 5]);
        EXPECT_EQ(anim->GetInteger("Condition"), k % 5);
    }
    Click("MetamorphosisScreen/PrevStageButton");
    world.Step();
    EXPECT_EQ(Caption(), "Butterfly");
    Run(0.6f);
    EXPECT_TRUE(Shown("MetamorphosisActivity/LifeCycle/Butterfly")) << "the animator shows the stage's model";
    EXPECT_FALSE(Shown("MetamorphosisActivity/LifeCycle/Eggs"));
    Click("MetamorphosisScreen/PrevStageButton");
    Click("MetamorphosisScreen/PrevStageButton");
    Click("MetamorphosisScreen/StageResetButton");
    world.Step();
    EXPECT_EQ(Caption(), "Egg");
    EXPECT_EQ(anim->GetInteger("Condition"), 0);
}

// Level, the leaf was seen edge on from the student's eye and the eggs on it could not be seen.
TEST_F(PhysicalChanges, TheLeafTurnsItsTopToTheStudentSoTheStageOnItShows) {
    Tab("Metamorphosis");
    const engine::Vector3 eye = engine::Camera::main()->transform()->position();
    auto* leaf = Any("MetamorphosisActivity/LifeCycle/BroadLeaf")->transform();
    const float facing = engine::Vector3::Dot(leaf->up(), (eye - leaf->position()).normalized());
    EXPECT_GT(facing, 0.4f) << "the leaf's top turned to the camera";
    for (const char* stage : {"Eggs", "YoungCaterpillar", "GrownCaterpillar", "Butterfly"}) {
        auto* on = Any(std::string("MetamorphosisActivity/LifeCycle/") + stage)->transform();
        EXPECT_GT(engine::Vector3::Dot(on->up(), leaf->up()), 0.99f)
            << stage << " lies on the leaf as it tilts";
    }
}

TEST_F(PhysicalChanges, LookCloserBringsThePlantToTheFrontFadingItsHintAndStepBackReturnsIt) {
    Tab("Metamorphosis");
    auto* plant = Any("MetamorphosisActivity/LifeCycle")->transform();
    const engine::Vector3 near = Any("MetamorphosisActivity/LifeCycleNear")->transform()->position();
    Click("MetamorphosisScreen/LookCloserButton");
    auto* hint = Any("MetamorphosisScreen/LookCloserHint")->GetComponent<engine::Image>();
    Run(0.3f);
    const float early = hint->color.a;
    EXPECT_GT(early, 0.5f);
    EXPECT_FALSE(Shown("MetamorphosisActivity/LifeCycle/LifeCycleNames")) << "not there yet";
    Click("MetamorphosisScreen/LookCloserButton");  // a second press changes nothing
    Run(1.5f);
    EXPECT_LT(hint->color.a, early);
    EXPECT_LT((plant->position() - near).magnitude(), 1e-4f);
    EXPECT_TRUE(Shown("MetamorphosisActivity/LifeCycle/LifeCycleNames"));
    EXPECT_LT(std::fabs(Any("MetamorphosisActivity/LifeCycle/MetaTable")->transform()->position().z - near.z),
              1e-4f)
        << "the table comes with the plant: the pot never hangs in the air";
    Click("MetamorphosisScreen/StepBackButton");
    EXPECT_LT(plant->position().magnitude(), 1e-4f) << "back at once";
    EXPECT_FLOAT_EQ(hint->color.a, 1.f);
}

TEST_F(PhysicalChanges, TheOpeningNoticeGoesAfterTwoSecondsAndStartAgainOpensTheLabAfresh) {
    EXPECT_TRUE(Shown("FrameCanvas/OpeningNotice"));
    Run(2.f);
    EXPECT_FALSE(Shown("FrameCanvas/OpeningNotice"));
    Click("AgeStagesScreen/OlderButton");
    Tab("SexBoard");
    Click("FrameCanvas/ResetButton");
    Run(0.3f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Adolescence_Physical_changes");
    EXPECT_TRUE(Shown("AgeStagesActivity")) << "the first activity again";
    EXPECT_EQ(ModelShown(), 1);
    EXPECT_TRUE(Shown("FrameCanvas/OpeningNotice"));
}

// The caption under the view buttons names the view the camera shows: each view's name at its
// button, and the front again once Reset view puts the camera back at its rest pose, which is the
// front view (it kept naming the last view pressed).
TEST_F(PhysicalChanges, TheViewCaptionNamesTheViewShownAlsoAfterResetView) {
    const std::string caption = "FrameCanvas/CameraControls/CamViewButtons/CameraViewCaption";
    const std::string buttons = "FrameCanvas/CameraControls/CamViewButtons/";
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Vector3 rest = cam->position();
    struct Case {
        const char* press;
        const char* named;
    };
    const Case cases[] = {
        {"LeftViewButton", "Left View"}, {"TopViewButton", "Top View"}, {"RightViewButton", "Right View"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        Click(buttons + c.press);
        Run(1.2f);
        EXPECT_EQ(engine::testkit::TextOf(caption), c.named);
        Click("FrameCanvas/CameraControls/RestViewButton");
        Run(0.2f);
        EXPECT_EQ(engine::testkit::TextOf(caption), "Front View") << "the camera is back at the front";
        EXPECT_LT((cam->position() - rest).magnitude(), 0.01f) << "the camera is back at its rest pose";
    }
}

}  // namespace
