// The lightning lab on its own scene, headless with a fixed step, by the student's clicks: a setup
// button reopens its setup once after the reload it makes, the clouds' build-up (ice, charges, the
// separation and the sliders), each setup's strike and what it leaves of the charges, the thunder,
// the slow-motion replay, the speed slider's steps, and the clock the lab leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "experiments/physics/lightning/Clouds.h"
#include "experiments/physics/lightning/Frame.h"
#include "experiments/physics/lightning/Setups.h"

namespace {

using namespace Lightning;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/lightning/scenes/Lightning.json";

struct Counts {
    int ice = 0, signs = 0, positive = 0, negative = 0;
};

class LightningLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        Dice().seed(11);
        // The thunder comes from the app's resources, as in the app.
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.3f);
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::Resources::SetFolder("");
    }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    // The setup's button, the reload it makes, the camera's flight and the clouds' first blink.
    void Open(const std::string& button) {
        Click("Canvas/" + button);
        world.RunFor(7.5f);
    }
    static CloudsManager* Group(const std::string& name) { return Any(name)->GetComponent<CloudsManager>(); }
    static Counts Count(Cloud* cloud) {
        Counts c;
        for (auto& ch : cloud->allCharges_Array) {
            if (!ch) continue;
            c.ice += ch->IceShown();
            if (!ch->SignShown()) continue;
            ++c.signs;
            (ch->chargeType == ChargeTypeEnum::Positive ? c.positive : c.negative)++;
        }
        return c;
    }
    // The clouds clicked and built up to the moment the generate button shows.
    void BuildUp(const std::string& group) {
        engine::testkit::PressPart(world, group);
        world.RunFor(2 + 400 / 60.f + 21);
        ASSERT_TRUE(Shown("Canvas/GenerateLightningButton")) << group << ": the potential slider at 0.8";
    }
    static std::string Side() { return TextOf("Canvas/SideInstructionContainer/SideInstructionText"); }
    // The screen box of a cloud's puffs: the points of its mesh in front of the camera.
    static engine::Rect PuffsOnScreen(engine::GameObject* cloud) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (engine::Transform* t : cloud->GetComponentsInChildren<engine::Transform>()) {
            auto* filter = t->gameObject()->GetComponent<engine::MeshFilter>();
            if (!filter || !filter->sharedMesh) continue;
            for (const engine::Vector3& v : filter->sharedMesh->vertices) {
                const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(t->TransformPoint(v));
                if (s.z <= 0) continue;
                x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x),
                y1 = std::max(y1, s.y);
            }
        }
        return x1 < x0 ? engine::Rect{} : engine::Rect{x0, y0, x1 - x0, y1 - y0};
    }
};

// Each setup button reloads the scene and that setup opens once: its button greyed, the two others
// free; the reload after it (Reset) opens none, however soon it comes; a stored number that is no
// setup opens none either.
TEST_F(LightningLab, ASetupButtonReopensItsSetupOnceAfterItsReload) {
    struct Case {
        std::string button, group;
        CloudSetUpTypeEnum setup;
    } cases[] = {{"WithinCloudButton", "WithinCloud", CloudSetUpTypeEnum::WithinCloud},
                 {"CloudToCloudButton", "CloudToCloud", CloudSetUpTypeEnum::CloudToCloud},
                 {"CloudToGroundButton", "CloudToGround", CloudSetUpTypeEnum::CloudToGround}};
    for (const Case& c : cases) {
        Click("Canvas/" + c.button);
        world.RunFor(0.5f);
        ASSERT_TRUE(EnvironmentManager::instance) << c.button;
        EXPECT_EQ(EnvironmentManager::instance->CloudSetupType(), c.setup) << c.button;
        EXPECT_TRUE(Shown(c.group)) << c.button;
        for (const Case& other : cases)
            EXPECT_EQ(Any("Canvas/" + other.button)->GetComponent<engine::Button>()->interactable,
                      other.button != c.button)
                << c.button << " open, " << other.button;
        Click("Canvas/ResetButton");
        world.RunFor(0.5f);
        EXPECT_EQ(EnvironmentManager::instance->CloudSetupType(), CloudSetUpTypeEnum::None)
            << "Reset after " << c.button;
    }
    engine::Prefs::SetInt("LastTabIndex", 7);
    engine::SceneManager::ReloadActiveScene();
    world.RunFor(0.5f);
    EXPECT_EQ(EnvironmentManager::instance->CloudSetupType(), CloudSetUpTypeEnum::None) << "stored setup 7";
}

TEST(LightningSpeed, TheSliderStepsInFifthsUpToOneThenInWholes) {
    const std::pair<float, float> table[] = {{1, 0.2f}, {2, 0.4f}, {4, 0.8f}, {5, 1}, {6, 1.2f},
                                             {7, 2},    {8, 3},    {9, 4},    {10, 5}};
    for (auto [slider, scale] : table)
        EXPECT_NEAR(TimeScaleController::ScaleOfSlider(slider), scale, 1e-5f) << slider;
}

// Cloud to ground: ice first, then charges and the sliders, the streams, positive charges rising and
// negative ones sinking; the strike sounds the thunder, takes every negative charge at once and two
// seconds later all but a few; the slow-motion replay shows both strokes for ten real seconds at a
// fifth of the speed, then the clock runs at 1 again. A second click on the clouds changes nothing.
TEST_F(LightningLab, CloudToGroundBuildsUpSeparatesAndStrikes) {
    Open("CloudToGroundButton");
    CloudsManager* group = Group("CloudToGround");
    Cloud* main = group->clouds[0].get();
    ASSERT_TRUE(main);
    EXPECT_EQ(static_cast<int>(main->allCharges_Array.size()), 400);
    EXPECT_EQ(Count(main).ice + Count(main).signs, 0) << "the charges wait hidden";

    engine::testkit::PressPart(world, "CloudToGround");
    world.RunFor(2.5f);
    EXPECT_GT(Count(main).ice, 0) << "ice first";
    EXPECT_EQ(Count(main).signs, 0);
    EXPECT_NE(Side().find("Ice particles are generated"), std::string::npos);
    world.RunFor(400 / 60.f);
    EXPECT_TRUE(Shown("Canvas/ChargeGenerationPanel"));
    EXPECT_TRUE(Shown("Canvas/PotentialPanel"));
    EXPECT_FALSE(Shown("Canvas/GenerateLightningButton"));
    engine::testkit::PressPart(world, "CloudToGround");  // the restless second click
    world.RunFor(400 / 60.f + 1);
    EXPECT_EQ(Count(main).signs, 400) << "every ice cube a charge";
    EXPECT_EQ(Count(main).ice, 0);
    EXPECT_TRUE(Shown("CloudToGround/ChargeStreams/LeaderLeft")) << "the stepped leaders come down";
    auto* leader = Any("CloudToGround/ChargeStreams/LeaderLeft")->GetComponent<engine::LineRenderer>();
    EXPECT_LT(leader->GetPosition(1).y, 52) << "the leader's tip has left the cloud";

    world.RunFor(60);
    const float centre = main->cloudRangeCube->position().y;
    for (auto& ch : main->allCharges_Array) {
        const float y = ch->transform()->position().y;
        if (ch->chargeType == ChargeTypeEnum::Negative)
            EXPECT_TRUE(y > centre - 2.6f && y < centre - 1.9f) << "a negative charge at " << y;
        else
            EXPECT_TRUE(y > centre + 1.9f && y < centre + 2.6f) << "a positive charge at " << y;
    }
    ASSERT_TRUE(Shown("Canvas/GenerateLightningButton"));

    auto* thunder = Any("Thunder")->GetComponent<engine::AudioSource>();
    Click("Canvas/GenerateLightningButton");
    EXPECT_TRUE(thunder->isPlaying()) << "thunder with the strike";
    EXPECT_TRUE(Shown("CloudToGround/CloudToGroundLightning/CloudToGroundBolt"));
    world.RunFor(3.1f);
    EXPECT_EQ(Count(main).negative, 0) << "the negative charges gone with the strike";
    EXPECT_GT(Count(main).positive, 20);
    EXPECT_FALSE(Shown("CloudToGround/CloudToGroundLightning/CloudToGroundBolt"));
    EXPECT_TRUE(Shown("Canvas/SlowMotionButton"));
    world.RunFor(2.1f);
    EXPECT_GE(Count(main).signs, 5);
    EXPECT_LE(Count(main).signs, 19);
    EXPECT_TRUE(Shown("Canvas/RegenerateLightningButton"));

    Click("Canvas/SlowMotionButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);
    EXPECT_FALSE(Shown("Canvas/SlowMotionButton"));
    world.RunFor(9.5f);
    EXPECT_TRUE(Shown("CloudToGround/CloudToGroundLightning/CloudToGroundSlowBolt"));
    EXPECT_TRUE(Shown("CloudToGround/CloudToGroundLightning/CloudToGroundBolt"));
    world.RunFor(0.6f);
    EXPECT_FALSE(Shown("CloudToGround/CloudToGroundLightning/CloudToGroundSlowBolt"));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);

    Click("Canvas/RegenerateLightningButton");
    EXPECT_EQ(Count(main).signs, 400) << "regenerate shows the charges again";
    EXPECT_TRUE(Shown("CloudToGround/ChargeStreams/LeaderLeft"));
}

// The build-up keeps its order whatever the frames and the speed: when "Generate lightning" shows,
// every ice cube has become a charge, the panel has told of the potential difference and the
// positive charges stand above the negative ones. Counted in frames, a slow device or the speed
// slider at 5 filled the potential slider while the cloud still held ice and mixed charges.
TEST_F(LightningLab, TheStrikeComesOnlyAfterTheChargesHaveSeparated) {
    struct Case {
        float frame, speedSlider;
    };
    // The slider's 5 is the normal speed, its 10 five times it, its 1 a fifth.
    for (Case c : {Case{1.f / 60, 10}, Case{1.f / 10, 5}, Case{1.f / 30, 10}, Case{1.f / 60, 1}}) {
        SCOPED_TRACE("a frame of " + std::to_string(c.frame) + " s, speed slider at " +
                     std::to_string(c.speedSlider));
        Open("WithinCloudButton");
        engine::testkit::SetSlider("Canvas/SpeedControls/SpeedSlider", c.speedSlider);
        engine::testkit::PressPart(world, "WithinCloud");
        ASSERT_TRUE(world.RunUntil([] { return Shown("Canvas/GenerateLightningButton"); }, 200, c.frame));
        Cloud* cloud = Group("WithinCloud")->clouds[0].get();
        const Counts now = Count(cloud);
        EXPECT_EQ(now.ice, 0);
        EXPECT_EQ(now.signs, 400);
        EXPECT_NE(Side().find("Potential difference is created"), std::string::npos) << Side();
        float up = 0, down = 0;
        for (auto& ch : cloud->allCharges_Array)
            (ch->chargeType == ChargeTypeEnum::Positive ? up : down) += ch->transform()->position().y;
        EXPECT_GT(up / now.positive - down / now.negative, 2.5f) << "positive above, negative below";
        Click("Canvas/ResetButton");
        world.RunFor(0.5f);
    }
}

// Within a cloud the strike leaves a few charges at once and every edge charge hidden; from cloud to
// cloud the first cloud loses its negative charges and the second its positive ones, then most of the
// rest two seconds later. Each strike after a regenerate does the same, once; the side panel says
// the strike's words once however often it strikes.
TEST_F(LightningLab, EachSetupsStrikeLeavesWhatItsCloudsLose) {
    Open("WithinCloudButton");
    BuildUp("WithinCloud");
    Cloud* cloud = Group("WithinCloud")->clouds[0].get();
    for (int strike = 0; strike < 2; ++strike) {
        Click("Canvas/GenerateLightningButton");
        world.RunFor(1.1f);
        const Counts left = Count(cloud);
        EXPECT_GE(left.signs, 5) << "strike " << strike;
        EXPECT_LE(left.signs, 19) << "strike " << strike;
        for (auto& e : cloud->chargesOnCloudEdges->edgeCharges) EXPECT_FALSE(e->SignShown());
        world.RunFor(4);
        EXPECT_EQ(Count(cloud).signs, left.signs) << "the clean-up runs once a strike";
        Click("Canvas/RegenerateLightningButton");
        EXPECT_EQ(Count(cloud).signs, 400);
    }
    const std::string said = "On Generation of lightning most of charged particles get neutralized.";
    EXPECT_EQ(Side().find(said), Side().rfind(said)) << Side();

    Open("CloudToCloudButton");
    BuildUp("CloudToCloud");
    Cloud* first = Group("CloudToCloud")->clouds[0].get();
    Cloud* second = Group("CloudToCloud")->clouds[1].get();
    Click("Canvas/GenerateLightningButton");
    world.RunFor(2.1f);
    EXPECT_EQ(Count(first).negative, 0);
    EXPECT_GT(Count(first).positive, 20);
    EXPECT_EQ(Count(second).positive, 0);
    EXPECT_GT(Count(second).negative, 20);
    world.RunFor(2.1f);
    EXPECT_LE(Count(first).signs, 19);
    EXPECT_LE(Count(second).signs, 19);
}

// What the student watches stands clear of the side panel that tells it: once the charges have
// separated (the panel open, its Notes button beside it), every charge of every cloud of the setup
// is seen right of both.
TEST_F(LightningLab, EachSetupsChargesStandClearOfTheSidePanel) {
    const std::pair<const char*, const char*> setups[] = {{"WithinCloudButton", "WithinCloud"},
                                                          {"CloudToCloudButton", "CloudToCloud"},
                                                          {"CloudToGroundButton", "CloudToGround"}};
    for (auto [button, group] : setups) {
        Open(button);
        BuildUp(group);
        float panelRight = 0;
        for (const char* path : {"Canvas/SideInstructionContainer", "Canvas/ShowHideInstructionButton"}) {
            ASSERT_TRUE(Shown(path)) << group << ": " << path;
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(path)->transform());
            panelRight = std::max(panelRight, r.x + r.width);
        }
        int seen = 0, under = 0;
        for (auto& cloud : Group(group)->clouds)
            for (auto& ch : cloud->allCharges_Array) {
                if (!ch || !ch->SignShown()) continue;
                const engine::Vector3 at =
                    engine::Camera::main()->WorldToScreenPoint(ch->transform()->position());
                ++seen;
                under += at.z > 0 && at.x < panelRight;
            }
        EXPECT_GT(seen, 0) << group;
        EXPECT_EQ(under, 0) << group << ": charges under the side panel, of " << seen;
        // Nor does the panel's button lie over a cloud (it stood on the within-a-cloud cloud's edge).
        const engine::Rect notes =
            engine::RectTransformUtility::ScreenRect(Any("Canvas/ShowHideInstructionButton")->transform());
        for (auto& cloud : Group(group)->clouds) {
            const engine::Rect c = PuffsOnScreen(cloud->gameObject());
            EXPECT_GT(c.width, 0) << group << ": a cloud in sight";
            EXPECT_FALSE(c.Overlaps(notes))
                << group << ": the Notes button over a cloud from x " << c.x << " to " << c.x + c.width
                << ", the button's right edge at " << notes.x + notes.width;
        }
    }
}

// The side panel, open with every note of a setup in it, keeps its words inside it and its foot well
// clear of the Key below it (it came down to the horizon, a few pixels over the Key).
TEST_F(LightningLab, TheSidePanelHoldsItsNotesClearOfTheKey) {
    const std::pair<const char*, const char*> setups[] = {{"WithinCloudButton", "WithinCloud"},
                                                          {"CloudToGroundButton", "CloudToGround"}};
    for (auto [button, group] : setups) {
        SCOPED_TRACE(group);
        Open(button);
        BuildUp(group);
        const engine::Rect panel =
            engine::RectTransformUtility::ScreenRect(Any("Canvas/SideInstructionContainer")->transform());
        const engine::Rect key =
            engine::RectTransformUtility::ScreenRect(Any("Canvas/ChargeKey")->transform());
        ASSERT_TRUE(Shown("Canvas/ChargeKey"));
        EXPECT_GT(panel.y - (key.y + key.height), 60) << "the panel's foot only this far over the Key";
        const engine::Rect words = engine::RectTransformUtility::ScreenRect(
            Any("Canvas/SideInstructionContainer/SideInstructionText")->transform());
        EXPECT_GE(words.y, panel.y) << "the notes run out of the panel's foot";
    }
}

// Every cloud is a matte storm cloud, opened and faded alike: a see-through puff with no gloss of its
// own was drawn as glass, a shiny grey bean with white highlights a student took for metal.
TEST_F(LightningLab, EachSetupsCloudsAreMatte) {
    const std::pair<const char*, const char*> setups[] = {{"WithinCloudButton", "WithinCloud"},
                                                          {"CloudToCloudButton", "CloudToCloud"},
                                                          {"CloudToGroundButton", "CloudToGround"}};
    for (auto [button, group] : setups) {
        const std::string name = group;
        Open(button);
        auto matte = [&](const char* when) {
            int puffs = 0;
            for (auto* r : Any(name)->GetComponentsInChildren<engine::MeshRenderer>()) {
                const std::string& n = r->gameObject()->name;
                if (n.size() < 5 || n.compare(n.size() - 5, 5, "Puffs") != 0) continue;
                ++puffs;
                auto m = r->sharedMaterial();
                ASSERT_TRUE(m) << name << " " << n;
                EXPECT_TRUE(m->HasFloat("_Glossiness") && m->GetFloat("_Glossiness") <= 0.1f)
                    << name << " " << n << " " << when << ": drawn as shiny glass";
            }
            EXPECT_EQ(puffs, static_cast<int>(Group(name)->clouds.size())) << name << " " << when;
        };
        matte("as it opens");
        engine::testkit::PressPart(world, name);
        world.RunFor(2);
        matte("faded");
    }
}

// Pause holds the build-up; the speed slider moved while paused runs the lab at once and the next
// play goes back to the speed of the pause. Whatever the lab left of the clock (a pause, the slow
// replay), the app's Back finds it running at 1.
TEST_F(LightningLab, PauseAndSpeedAndTheClockTheLabLeaves) {
    Open("WithinCloudButton");
    engine::testkit::PressPart(world, "WithinCloud");
    Click("Canvas/PausePlayButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("Canvas/PausePlayButton/PlayFace"));
    world.RunFor(5);
    EXPECT_EQ(Count(Group("WithinCloud")->clouds[0].get()).ice, 0) << "paused: no ice yet";
    engine::testkit::SetSlider("Canvas/SpeedControls/SpeedSlider", 8);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 3);
    EXPECT_TRUE(Shown("Canvas/SpeedControls/NormalSpeedButton"));
    Click("Canvas/PausePlayButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << "play restores the speed of the pause";
    Click("Canvas/PausePlayButton");
    engine::SceneManager::LoadSceneFromText(R"({"objects": []})", "Elsewhere");
    world.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

// The side panel's Notes button works on a paused storm: the panel slides shut and open again and
// the button comes back after its second's rest (it vanished until Play, and the panel stood still).
// The lightning conductor's card reads from each of the town's views: square to the camera's line of
// sight. Standing towards the front it was a thin strip seen from the top, its words a line.
TEST_F(LightningLab, TheConductorsLabelFacesEveryViewOfTheTown) {
    for (const char* view : {"TopViewButton", "LeftViewButton", "RightViewButton", "FrontViewButton"}) {
        Click(std::string("Canvas/ViewButtons/") + view);
        world.RunFor(3);
        const engine::Vector3 card = Any("Town/ConductorLabel")->transform()->forward();
        const engine::Vector3 sight = engine::Camera::main()->transform()->forward();
        EXPECT_GT(std::fabs(engine::Vector3::Dot(card, sight)), 0.95f) << view;
    }
}

TEST_F(LightningLab, NotesOpenAndCloseThePanelWhilePaused) {
    Open("WithinCloudButton");
    engine::testkit::PressPart(world, "WithinCloud");
    world.RunFor(3);
    ASSERT_TRUE(Shown("Canvas/SideInstructionContainer"));
    auto width = [] { return Any("Canvas/SideInstructionContainer")->transform()->localScale.x; };
    ASSERT_NEAR(width(), 1, 0.01f) << "the first note opened the panel";
    Click("Canvas/PausePlayButton");
    ASSERT_FLOAT_EQ(engine::Time::timeScale, 0);
    const struct {
        float width;
        const char* what;
    } presses[] = {{0, "closed"}, {1, "open again"}};
    for (const auto& p : presses) {
        Click("Canvas/ShowHideInstructionButton");
        world.RunFor(1.2f);
        EXPECT_NEAR(width(), p.width, 0.01f) << p.what;
        EXPECT_TRUE(Shown("Canvas/ShowHideInstructionButton")) << "the Notes button back, " << p.what;
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0) << "still paused";
}

TEST(LightningCopier, CopiesThePublicFieldsOfEachComponentOntoTheOtherObject) {
    engine::testkit::TestWorld world;
    auto* from = engine::GameObject::Create("From");
    auto* to = engine::GameObject::Create("To");
    from->AddComponent<CloudMeshVibrator>()->amplitude = 0.7f;
    from->AddComponent<FadeMaterialsAlpha>()->fadeSpeed = 3;
    to->AddComponent<CloudMeshVibrator>()->amplitude = 0.1f;
    auto* copier = engine::GameObject::Create("Copier")->AddComponent<TemplateReplacer>();
    copier->fromObject = from->transform();
    copier->toObject = to->transform();
    copier->Start();
    ASSERT_TRUE(to->GetComponent<FadeMaterialsAlpha>()) << "added where missing";
    EXPECT_FLOAT_EQ(to->GetComponent<CloudMeshVibrator>()->amplitude, 0.7f);
    EXPECT_FLOAT_EQ(to->GetComponent<FadeMaterialsAlpha>()->fadeSpeed, 3);
}

}  // namespace
