// The structure-of-atom lab: where the foil sends each numbered particle, the simpler foil's rule,
// the quiz's answer text, and the lab on its own scene, headless, with a fixed time step: one stream
// of particles that flash on the screen and stop on a pause, the zoomed view and its slider, the quiz
// to its score screen and again, and the guided tour's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/structure_of_atom/Frame.h"
#include "experiments/chemistry/structure_of_atom/Quiz.h"
#include "experiments/chemistry/structure_of_atom/Scattering.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace StructureOfAtom;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/structure_of_atom/scenes/StructureOfAtom.json";

TEST(StructureOfAtomScattering, EachNumberGoesWhereItsRangeSaysAndTheShareIsAsInTheExperiment) {
    LabRandom().seed(7);
    struct Case {
        int n, lo, hi;  // the index lies in [lo, hi]
    } cases[] = {{0, 0, 0},   {79, 0, 0},  {80, 7, 9},  {81, 1, 2},  {94, 1, 2},
                 {95, 7, 9},  {96, 3, 7},  {98, 3, 7},  {99, 7, 9},  {100, 7, 9}};
    for (const Case& c : cases)
        for (int draw = 0; draw < 20; ++draw) {
            const int i = ScatterIndex(c.n, 10);
            EXPECT_GE(i, c.lo) << c.n;
            EXPECT_LE(i, c.hi) << c.n;
        }
    int straight = 0, little = 0, far = 0;
    for (int n = 0; n <= 100; ++n) {
        const int i = ScatterIndex(n, 10);
        straight += i == 0;
        little += i == 1 || i == 2;
        far += i >= 3;
    }
    EXPECT_EQ(straight, 80);
    EXPECT_EQ(little, 14);
    EXPECT_EQ(far, 7);
    EXPECT_EQ(ScatterIndex(99, 4), 3) << "a scene with fewer places keeps the index within them";
}

TEST(StructureOfAtomScattering, NamesAreReadAsNumbersAndTheSimplerFoilMovesOnlyItsRanges) {
    EXPECT_EQ(ParticleNumber("42"), 42);
    for (const char* bad : {"", "a", "4a", "-", "Particle"}) EXPECT_FALSE(ParticleNumber(bad)) << bad;
    LabRandom().seed(3);
    for (int draw = 0; draw < 20; ++draw) {
        const std::optional<float> near = FoilX(10), aside = FoilX(50);
        ASSERT_TRUE(near && aside);
        EXPECT_LE(std::abs(*near), 1);
        EXPECT_GE(std::abs(*aside), 1.3f);
        EXPECT_LE(std::abs(*aside), 3.3f);
    }
    for (int n : {30, 70, 71, 99, 100}) EXPECT_FALSE(FoilX(n)) << n;
}

TEST(StructureOfAtomQuiz, TheShellAnswerIsTheFourCountsWrittenTogether) {
    EXPECT_EQ(ShellAnswer(2, 8, 1, 0), "2810");
    EXPECT_EQ(ShellAnswer(2, 8, 8, 1), "2881");
    EXPECT_EQ(SliderText(2.5f), "2") << "halves to even";
    EXPECT_EQ(SliderText(3.5f), "4");
}

struct StructureOfAtomLab : lab_test::LabScene {
    void SetUp() override {
        engine::HeadlessInput::Reset();
        LabRandom().seed(11);
        LoadLab(kScene, 0.5f);
    }
    void TearDown() override {
        engine::HeadlessInput::Reset();
        lab_test::LabScene::TearDown();
    }
    bool Usable(const std::string& path) {
        engine::GameObject* go = engine::testkit::Any(path);
        return go && go->GetComponent<engine::Selectable>()->interactable;
    }
    int Particles() {
        engine::GameObject* e = Obj("RutherfordCase/AlphaEmitter");
        return e ? static_cast<int>(e->transform()->children().size()) : -1;
    }
    void SetSlider(const std::string& path, float v) {
        engine::testkit::SetSlider(path, v);
        world.Step();
    }
};

TEST_F(StructureOfAtomLab, PlayStartsOneStreamThatFlashesOnTheScreenAndAPauseStopsIt) {
    RutherfordUsecase* r = RutherfordUsecase::Get();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->particleTransmitCount.size(), 101u);
    Click("Canvas/PlayButton");
    EXPECT_EQ(TextOf("Canvas/PlayButton/PlayButtonText"), "Pause");
    Run(3.05f);
    // One particle every 0.3 s: ten in three seconds, not twenty.
    EXPECT_EQ(101u - r->particleTransmitCount.size(), 10u);
    Run(8);
    const int made = static_cast<int>(101 - r->particleTransmitCount.size());
    EXPECT_LT(Particles(), made) << "particles that reached the screen are gone";

    Click("Canvas/PlayButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(TextOf("Canvas/PlayButton/PlayButtonText"), "Play");
    const std::size_t left = r->particleTransmitCount.size();
    Run(2);
    EXPECT_EQ(r->particleTransmitCount.size(), left) << "nothing made while paused";
    Click("Canvas/PlayButton");
    Run(0.95f);
    EXPECT_EQ(left - r->particleTransmitCount.size(), 3u) << "one stream again";
}

// The zoomed view shows every gold atom whole, between the title over it and the rays' slider under
// it and clear of the side hint, whether the foil is pressed from the view the lab opens with or after
// the student has turned the view and gone back to the front one.
TEST_F(StructureOfAtomLab, TheGoldAtomsStandWholeBetweenTheTitleAndTheSlider) {
    auto check = [&](const char* how) {
        SCOPED_TRACE(how);
        PressPart("RutherfordCase/GoldFoil");
        Run(0.5f);
        ASSERT_TRUE(Shown("GridofAtoms"));
        engine::Camera* cam = engine::Camera::main();
        auto rect = [](const std::string& path) {
            return engine::RectTransformUtility::ScreenRect(engine::testkit::Any(path)->transform());
        };
        const engine::Rect hint = rect("ContextualHelp/SideHint/SideHintBox");
        const engine::Rect title = rect("Canvas/ZoomTitle");
        const engine::Rect slider = rect("Canvas/RaysPanel");
        const float top = title.y, bottom = slider.y + slider.height;
        const float w = static_cast<float>(engine::Screen::width());
        int atoms = 0;
        for (auto* child : Obj("GridofAtoms/Atoms")->transform()->children()) {
            engine::GameObject* cloud = engine::testkit::Any("GridofAtoms/Atoms/" + child->gameObject()->name + "/" +
                                                             child->gameObject()->name + "Cloud");
            ASSERT_NE(cloud, nullptr);
            const engine::Vector3 c = cam->WorldToScreenPoint(cloud->transform()->position());
            const engine::Vector3 e = cam->WorldToScreenPoint(cloud->transform()->position() +
                                                              cam->transform()->right() * (cloud->transform()->lossyScale().x / 2));
            const float r = std::abs(e.x - c.x);
            EXPECT_TRUE(c.y + r < top && c.y - r > bottom && c.x - r > 0 && c.x + r < w)
                << child->gameObject()->name << " at (" << c.x << ", " << c.y << ") r " << r << ", room " << bottom
                << ".." << top;
            EXPECT_FALSE(hint.Overlaps({c.x - r, c.y - r, 2 * r, 2 * r}))
                << child->gameObject()->name << " under the hint";
            ++atoms;
        }
        EXPECT_EQ(atoms, 12);
        Click("Canvas/RaysPanel/BackToApparatus");
    };
    check("from the first view");
    engine::HeadlessInput::Drag({700, 500}, {900, 500}, 10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(2.5f);
    check("after a turn and the front view");
}

// The side hint that asks for the slider lies over none of the rays it moves, at either end of the
// slider or between (under the title it once lay over the top rays); pressing Quiz, the last step,
// puts it away before the quiz panel opens where it stood.
TEST_F(StructureOfAtomLab, TheSideHintLiesOverNoneOfTheZoomedViewsRays) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox";
    Click("Canvas/ApparatusControls/LabelToggle");
    Click("Canvas/PlayButton");
    Run(1);
    PressPart("RutherfordCase/GoldFoil");
    Run(0.5f);
    ASSERT_TRUE(Shown("GridofAtoms"));
    engine::Camera* cam = engine::Camera::main();
    for (float value : {-0.3f, 0.f, 0.3f}) {
        SetSlider("Canvas/RaysPanel/SliderDis", value);
        Run(0.5f);
        ASSERT_TRUE(Shown(hint)) << value;
        const engine::Rect box = engine::RectTransformUtility::ScreenRect(Obj(hint)->transform());
        int segments = 0;
        for (auto* line : Obj("GridofAtoms")->GetComponentsInChildren<engine::LineRenderer>()) {
            const auto& points = line->GetPositions();
            for (std::size_t i = 1; i < points.size(); ++i, ++segments)
                for (int k = 0; k <= 40; ++k) {
                    const engine::Vector3 s =
                        cam->WorldToScreenPoint(points[i - 1] + (points[i] - points[i - 1]) * (k / 40.f));
                    EXPECT_FALSE(box.Contains({s.x, s.y})) << "a ray under the hint at the slider's " << value
                                                           << ": " << line->gameObject()->name;
                }
        }
        EXPECT_GT(segments, 10) << "the fan of rays drawn";
    }
    Click("Canvas/RaysPanel/BackToApparatus");
    Click("Canvas/QuizButton");
    Run(0.5f);
    EXPECT_FALSE(Shown(hint)) << "the hint left over the quiz";
}

// A label is a card in the air beside its part: shadowed onto the bench, each card laid a dark bar
// there, under the source and across the beam, that read as one more thing on the bench.
TEST_F(StructureOfAtomLab, TheShownLabelsLayNoShadowOnTheBench) {
    Click("Canvas/ApparatusControls/LabelToggle");
    for (const char* label : {"SourceLabel", "BeamLabel", "FoilLabel", "ScreenLabel"}) {
        engine::GameObject* go = Obj(std::string("RutherfordCase/") + label);
        ASSERT_NE(go, nullptr) << label;
        EXPECT_TRUE(Shown(std::string("RutherfordCase/") + label + "/" + label + "Text")) << label;
        const auto drawn = go->GetComponentsInChildren<engine::Renderer>();
        EXPECT_FALSE(drawn.empty()) << label;
        for (const engine::Renderer* r : drawn) EXPECT_FALSE(r->castShadows) << label << " casts a shadow";
    }
}

TEST_F(StructureOfAtomLab, TheFoilOpensTheAtomsWhoseSliderMovesTheRaysAndBackLeadsToTheApparatus) {
    Click("Canvas/ApparatusControls/LabelToggle");
    EXPECT_TRUE(Shown("RutherfordCase/FoilLabel/FoilLabelText"));
    PressPart("RutherfordCase/GoldFoil");
    Run(0.2f);
    EXPECT_TRUE(Shown("GridofAtoms"));
    EXPECT_FALSE(Shown("RutherfordCase"));
    EXPECT_FALSE(Shown("ChemistryLab"));
    EXPECT_TRUE(Shown("Canvas/QuizButton")) << "the one lab control the atoms keep";
    EXPECT_FALSE(Shown("Canvas/ApparatusControls"));
    EXPECT_TRUE(kit::AtStep("MoveRays")) << kit::GuidanceCounter();
    SetSlider("Canvas/RaysPanel/SliderDis", 0.2f);
    Run(0.1f);
    const engine::Vector3 p = Obj("GridofAtoms/RaysHolder")->transform()->localPosition;
    EXPECT_NEAR(p.y, 0.2f, 1e-4f);
    EXPECT_NEAR(p.x, -0.17f, 1e-4f);
    EXPECT_NEAR(p.z, -0.24f, 1e-4f);
    EXPECT_EQ(RutherfordUsecase::Get()->raysList.size(), 21u);
    Click("Canvas/RaysPanel/BackToApparatus");
    EXPECT_TRUE(Shown("RutherfordCase"));
    EXPECT_TRUE(Shown("Canvas/ApparatusControls"));
    EXPECT_FALSE(Shown("GridofAtoms"));
}

// The screen's flashes belong to the apparatus: with the stream playing, none shows in the atoms'
// space or in the quiz, however long the student stays there, and they flash again on the screen.
TEST_F(StructureOfAtomLab, TheScreensFlashesShowOnlyWithTheApparatus) {
    auto flashesShown = [] {
        int n = 0;
        engine::World::Current().ForEachObject(
            [&](engine::GameObject* go) {
                if (go->activeInHierarchy() && go->name.rfind("ScreenFlash", 0) == 0) ++n;
            },
            true);
        return n;
    };
    Click("Canvas/PlayButton");
    int seen = 0;
    for (int k = 0; k < 60; ++k) {
        Run(0.1f);
        seen = std::max(seen, flashesShown());
    }
    EXPECT_GT(seen, 0) << "the stream flashes on the screen";
    struct View {
        const char* name;
        std::function<void()> open, close;
    } views[] = {{"the gold atoms", [&] { PressPart("RutherfordCase/GoldFoil"); },
                  [&] { Click("Canvas/RaysPanel/BackToApparatus"); }},
                 {"the quiz", [&] { Click("Canvas/QuizButton"); },
                  [&] { Click("QuizCanvas/GamePlayPanel/ExperimentButton"); }}};
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        v.open();
        for (int k = 0; k < 80; ++k) {
            Run(0.1f);
            ASSERT_EQ(flashesShown(), 0) << "a flash in the empty space, " << 0.1f * (k + 1) << " s in";
        }
        v.close();
        Run(0.2f);
    }
}

// The stream flies at the foil the student is asked to click: a particle between the camera and the
// foil must not take the click.
TEST_F(StructureOfAtomLab, AParticleInFrontOfTheFoilLetsTheClickThrough) {
    Click("Canvas/PlayButton");
    Run(1.0f);
    ASSERT_GT(Particles(), 0);
    engine::Transform* particle = Obj("RutherfordCase/AlphaEmitter")->transform()->children().front();
    const engine::Vector3 foil = Obj("RutherfordCase/GoldFoil")->transform()->position();
    const engine::Vector3 eye = engine::Camera::main()->transform()->position();
    particle->SetPosition(foil + (eye - foil).normalized() * 0.03f);
    PressPart("RutherfordCase/GoldFoil");
    Run(0.2f);
    EXPECT_TRUE(Shown("GridofAtoms")) << "the click went to the particle";
}

TEST_F(StructureOfAtomLab, TheQuizScoresEachRightAnswerDrawsTheAtomAndPlaysAgain) {
    Click("Canvas/QuizButton");
    Run(0.2f);
    UIQuiz* q = UIQuiz::Get();
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(MouseMovement::instance->enabled());
    const int questions = static_cast<int>(ReloadQuizData::reload.reloadContainer.size());
    ASSERT_EQ(questions, 6);
    for (int k = 0; k < questions; ++k) {
        SCOPED_TRACE(q->tempName);
        // Shells right, valency right on the first question and wrong on the others.
        const std::vector<int> shells = q->tempCurrentOrbits;
        const char* sliders[] = {"K", "L", "M", "N"};
        for (int s = 0; s < 4; ++s)
            SetSlider(std::string("QuizCanvas/GamePlayPanel/") + sliders[s] + "Row/" + sliders[s] + "Slider",
                      s < static_cast<int>(shells.size()) ? shells[s] : 0);
        Click("QuizCanvas/GamePlayPanel/KLMNButton");
        EXPECT_NE(TextOf("QuizCanvas/GamePlayPanel/ResultText").find("Correct Answer"), std::string::npos);
        ASSERT_TRUE(q->atomicObj);
        Run(0.1f);
        int electrons = 0;
        for (engine::Transform* ring : q->atomicObj->transform()->children())
            if (auto* m = ring->gameObject()->GetComponent<OrbitManager>())
                electrons += static_cast<int>(m->instantiatedObjs.size());
        int want = 0;
        for (int e : shells) want += e;
        EXPECT_EQ(electrons, want);
        SetSlider("QuizCanvas/GamePlayPanel/ValencyObj/ValSlider", k == 0 ? q->tempVal : q->tempVal + 1);
        Click("QuizCanvas/GamePlayPanel/ValencyObj/ValButton");
        if (k + 1 < questions) Click("QuizCanvas/GamePlayPanel/NextButton");
    }
    EXPECT_TRUE(Shown("QuizCanvas/GameOverPanel"));
    EXPECT_EQ(TextOf("QuizCanvas/GameOverPanel/TotalScore"), "SCORE : " + std::to_string(10 + 5 * (questions - 1)));
    ASSERT_EQ(q->SpawnedResultObjs.size(), 6u);
    EXPECT_EQ(TextOf(q->SpawnedResultObjs[0]->transform()->children()[1]->gameObject()), "10");
    EXPECT_EQ(TextOf(q->SpawnedResultObjs[1]->transform()->children()[1]->gameObject()), "5");

    Click("QuizCanvas/GameOverPanel/PlayAgainButton");
    EXPECT_EQ(TextOf("QuizCanvas/GamePlayPanel/ScoreLabel"), "0");
    EXPECT_TRUE(q->SpawnedResultObjs.empty());
    EXPECT_EQ(q->dataQuiz.size(), 5u) << "the whole list again, one question asked";
}

// The verdict on the valency says "Correct Valency is shown above.": the valency stands over it (it
// stood under it, at the panel's foot), right answer or wrong.
TEST_F(StructureOfAtomLab, TheValencyTheVerdictPointsToStandsAboveIt) {
    Click("Canvas/QuizButton");
    Run(0.2f);
    UIQuiz* q = UIQuiz::Get();
    ASSERT_NE(q, nullptr);
    const std::string panel = "QuizCanvas/GamePlayPanel/";
    for (int wrong : {0, 1}) {
        SCOPED_TRACE(q->tempName);
        Click(panel + "KLMNButton");
        SetSlider(panel + "ValencyObj/ValSlider", q->tempVal + wrong);
        Click(panel + "ValencyObj/ValButton");
        Run(0.1f);
        ASSERT_NE(TextOf(panel + "ResultText").find("Valency is shown above"), std::string::npos);
        ASSERT_TRUE(Shown(panel + "ValAnswer"));
        EXPECT_EQ(TextOf(panel + "ValAnswer"), "Valency : " + std::to_string(q->tempVal));
        const engine::Rect verdict = engine::RectTransformUtility::ScreenRect(Obj(panel + "ResultText")->transform());
        const engine::Rect answer = engine::RectTransformUtility::ScreenRect(Obj(panel + "ValAnswer")->transform());
        EXPECT_GE(answer.y, verdict.y + verdict.height) << "the valency under the verdict that points up to it";
        Click(panel + "NextButton");
    }
}

// "Back to the experiment" from the quiz gives back the bench as it was: the quiz's drawn atom goes
// with the quiz (it hung over the bench beside the screen), and the view is the one left for the quiz.
TEST_F(StructureOfAtomLab, BackFromTheQuizLeavesNoAtomOverTheBenchAndTheSameView) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Vector3 at = cam->transform()->position();
    const engine::Vector3 facing = cam->transform()->forward();
    const float fov = cam->fieldOfView;
    Click("Canvas/QuizButton");
    Run(0.2f);
    UIQuiz* q = UIQuiz::Get();
    ASSERT_NE(q, nullptr);
    Click("QuizCanvas/GamePlayPanel/KLMNButton");
    Run(0.2f);
    ASSERT_TRUE(q->atomicObj) << "the atom drawn after the shells";
    const engine::Vector3 quizFacing = cam->transform()->forward();
    Click("QuizCanvas/GamePlayPanel/ExperimentButton");
    Run(0.5f);
    EXPECT_TRUE(Shown("RutherfordCase"));
    EXPECT_FALSE(q->atomicObj && q->atomicObj->activeInHierarchy()) << "the quiz's atom left over the bench";
    EXPECT_LT((cam->transform()->position() - at).magnitude(), 1e-3f);
    EXPECT_GT(engine::Vector3::Dot(cam->transform()->forward(), facing), 0.9999f);
    EXPECT_NEAR(cam->fieldOfView, fov, 0.01f);

    // Turned to the left view, the quiz again shows its atom in the quiz's own view, and the way
    // back gives the left view back.
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(4);
    const engine::Vector3 left = cam->transform()->forward();
    ASSERT_LT(engine::Vector3::Dot(left, facing), 0.99f) << "the left view turned the camera";
    Click("Canvas/QuizButton");
    Run(0.2f);
    ASSERT_TRUE(q->atomicObj);
    EXPECT_TRUE(q->atomicObj->activeInHierarchy()) << "the atom comes back with the quiz";
    EXPECT_GT(engine::Vector3::Dot(cam->transform()->forward(), quizFacing), 0.9999f);
    Click("QuizCanvas/GamePlayPanel/ExperimentButton");
    Run(0.5f);
    EXPECT_GT(engine::Vector3::Dot(cam->transform()->forward(), left), 0.9999f);
}

// The tour's "Turn it" turns the view, as its hint says: round to the right side of the apparatus,
// then back to the front (zoomed out again), where the tour goes on; Play is asked for at once.
TEST_F(StructureOfAtomLab, TheToursTurnStepTurnsTheViewRoundAndBack) {
    Click("Canvas/TourButton");
    Run(1.2f);
    Click("TourCanvas/ObjectivePanel/ObjectiveButton");
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(2.5f);
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(2.5f);
    Click("TourCanvas/ZoomHint/ZoomStep");
    Run(0.5f);
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Quaternion front = Obj("CameraPoses/CamFrontPos")->transform()->rotation();
    ASSERT_LT(engine::Quaternion::Angle(cam->rotation(), front), 1.0f) << "the turn starts at the front";
    Click("TourCanvas/OrbitHint/OrbitStep");
    EXPECT_TRUE(Shown("TourCanvas/PlayHint"));
    float widest = 0;
    for (int k = 0; k < 50; ++k) {
        Run(0.1f);
        widest = std::max(widest, engine::Quaternion::Angle(cam->rotation(), front));
    }
    EXPECT_GT(widest, 45.0f) << "the view turned round the apparatus";
    EXPECT_LT(engine::Quaternion::Angle(cam->rotation(), front), 1.0f) << "and came back to the front";
    EXPECT_NEAR(engine::Camera::main()->fieldOfView, 60.0f, 0.5f);
}

TEST_F(StructureOfAtomLab, TheTourStartsInTheRunningSceneAndGoesInOrder) {
    Click("Canvas/TourButton");
    Run(1.2f);
    auto* tour = InstructionDataScriptStructureOfAtom::On();
    ASSERT_NE(tour, nullptr);
    EXPECT_TRUE(Shown("TourCanvas/ObjectivePanel"));
    EXPECT_FALSE(Usable("Canvas/CameraButtons/FrontViewButton"));
    EXPECT_FALSE(Usable("Canvas/ZoomIn"));
    EXPECT_FALSE(MouseMovement::instance->enabled());
    // Out of order nothing moves.
    tour->FrontCameraNextClick();
    tour->GoldFoilClick();
    Click("TourCanvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(Shown("TourCanvas/LeftHint"));
    Click("Canvas/CameraButtons/LeftViewButton");
    EXPECT_TRUE(Shown("TourCanvas/FrontHint"));
    Click("Canvas/CameraButtons/FrontViewButton");
    EXPECT_TRUE(Shown("TourCanvas/ZoomHint"));
    Click("TourCanvas/ZoomHint/ZoomStep");
    Click("TourCanvas/OrbitHint/OrbitStep");
    EXPECT_TRUE(Shown("TourCanvas/PlayHint"));
    Click("Canvas/PlayButton");
    Click("Canvas/ApparatusControls/LabelToggle");
    Click("Canvas/ApparatusControls/PathToggle");
    EXPECT_TRUE(Shown("TourCanvas/MuteHint"));
    Click("Canvas/ApparatusControls/SoundButton");
    EXPECT_TRUE(GameManagerSOA::Get()->isSoundOn) << "the tour's mute leaves the sound setting as it was";
    EXPECT_TRUE(Shown("TourCanvas/FoilHint"));
    PressPart("RutherfordCase/GoldFoil");
    Run(0.2f);
    EXPECT_TRUE(Shown("GridofAtoms"));
    EXPECT_TRUE(Shown("TourCanvas/RaysHint"));
    Click("Canvas/RaysPanel/BackToApparatus");
    EXPECT_TRUE(Shown("TourCanvas/QuizHint"));
    Click("Canvas/ExitTourButton");
    Run(1);
    EXPECT_EQ(InstructionDataScriptStructureOfAtom::On(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

}  // namespace
