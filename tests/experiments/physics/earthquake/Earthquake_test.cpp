// The earthquake lab on its own scene, headless with a fixed step, by the student's clicks: the
// earth's layers closing in one button at a time, each strength's course (hypocentre, P and S waves,
// epicentre, shaking, the damaged town), a reset that calls off what an earthquake still had to
// come, the P-wave line, and the guided tour's key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/physics/earthquake/Frame.h"
#include "experiments/physics/earthquake/Layers.h"
#include "experiments/physics/earthquake/Quake.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"

namespace {

using Quake = ::Earthquake::Earthquake;
using Earthquake::CameraShake;
using Earthquake::InstructionDataScriptEarthquake;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/earthquake/scenes/Earthquake.json";

class EarthquakeLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        Load();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::Resources::SetFolder("");
    }
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.3f);
    }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    static bool Free(const std::string& path) {
        return Any(path)->GetComponent<engine::Button>()->interactable;
    }
    // The earth built and the town opened, as the student's buttons do it.
    void ToTheTown() {
        Click("Canvas/LayerButtons/OuterCoreButton");
        world.RunFor(2.6f);
        Click("Canvas/LayerButtons/MantleButton");
        world.RunFor(2.6f);
        Click("Canvas/LayerButtons/CrustButton");
        world.RunFor(2.7f);
        Click("Canvas/LandButton");
        world.RunFor(2.7f);
    }
    static int Counter() { return framework::ContextualHelpSystem::instance->indexCounter; }
};

// Each layer's halves close round the core in 2.5 s; only then is the next layer's button free.
// The outer core's step counts at the press. The crust's forming ends with the land's button.
TEST_F(EarthquakeLab, TheLayersCloseInOneButtonAtATime) {
    EXPECT_TRUE(Free("Canvas/LayerButtons/OuterCoreButton"));
    EXPECT_FALSE(Free("Canvas/LayerButtons/MantleButton"));
    EXPECT_FALSE(Free("Canvas/LayerButtons/CrustButton"));
    Click("Canvas/LayerButtons/OuterCoreButton");
    EXPECT_EQ(Counter(), 1) << "step counted at the press";
    EXPECT_FALSE(Free("Canvas/LayerButtons/OuterCoreButton"));
    world.RunFor(2.0f);
    EXPECT_FALSE(Free("Canvas/LayerButtons/MantleButton")) << "the halves still on their way";
    world.RunFor(0.6f);
    EXPECT_TRUE(Free("Canvas/LayerButtons/MantleButton"));
    auto* layers = Earthquake::EarthLayerMove::instance.get();
    EXPECT_NEAR((layers->outerCoreLeft->transform()->position() - layers->originPos).magnitude(), 0, 0.01f);
    EXPECT_TRUE(Shown("Canvas/LayerInfo/OuterCoreInfo"));
    Click("Canvas/LayerButtons/MantleButton");
    world.RunFor(2.6f);
    EXPECT_TRUE(Free("Canvas/LayerButtons/CrustButton"));
    Click("Canvas/LayerButtons/CrustButton");
    EXPECT_FALSE(Shown("Canvas/LandButton"));
    world.RunFor(2.7f);
    EXPECT_TRUE(Shown("Canvas/LandButton")) << "the crust formed";
    EXPECT_FALSE(Shown("Canvas/LayerButtons"));
    Click("Canvas/LandButton");
    EXPECT_TRUE(Shown("CityScene"));
    EXPECT_FALSE(Shown("EarthLayers"));
    EXPECT_FALSE(Shown("Canvas/LandButton"));
}

// The layer's card, at each stage of the building, lies over no part of the earth model: at the left's
// middle it covered the mantle's left half and the outer core's, the parts the student closes round
// the inner core; and it stays clear of the title.
TEST_F(EarthquakeLab, TheLayersCardLeavesTheEarthModelInSight) {
    struct Stage {
        const char* press;  // none: the model as the lab opens
        const char* card;
    } stages[] = {{nullptr, "InnerCoreInfo"},
                  {"Canvas/LayerButtons/OuterCoreButton", "OuterCoreInfo"},
                  {"Canvas/LayerButtons/MantleButton", "MantleInfo"},
                  {"Canvas/LayerButtons/CrustButton", "CrustInfo"}};
    for (const Stage& s : stages) {
        SCOPED_TRACE(s.card);
        if (s.press) Click(s.press);
        world.RunFor(1.2f);  // half way: the halves still on their way in
        const std::string card = std::string("Canvas/LayerInfo/") + s.card;
        ASSERT_TRUE(Shown(card));
        const engine::Rect laid = on_screen::Laid(card);
        EXPECT_FALSE(laid.Overlaps(on_screen::Laid("Canvas/Title")));
        for (const engine::Renderer* shape : Any("EarthLayers")->GetComponentsInChildren<engine::Renderer>())
            EXPECT_FALSE(laid.Overlaps(on_screen::DrawnShape(*shape))) << shape->gameObject()->name;
        world.RunFor(1.5f);
    }
}

// The ripple over the finished earth is a second's puff of small sparks over its top: left to the
// emitter's defaults it sent metre-wide balls rising from the globe for ever, over the title and
// the crust's card.
TEST_F(EarthquakeLab, TheCrustsRippleIsAPuffOverTheEarth) {
    Click("Canvas/LayerButtons/OuterCoreButton");
    world.RunFor(2.6f);
    Click("Canvas/LayerButtons/MantleButton");
    world.RunFor(2.6f);
    Click("Canvas/LayerButtons/CrustButton");
    world.RunFor(2.55f);
    const engine::ParticleSystem* ripple = Any("EarthLayers/Earth/Ripple")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ripple, nullptr);
    engine::Camera* cam = engine::Camera::main();
    const engine::Rect title = on_screen::Laid("Canvas/Title"), card = on_screen::Laid("Canvas/LayerInfo/CrustInfo");
    const engine::Vector3 centre = Any("EarthLayers/Earth")->transform()->position();
    int seen = 0;
    for (int frame = 0; frame < 120; ++frame) {  // two seconds
        world.Step();
        for (const engine::ParticleSystem::Drawn& p : ripple->DrawnParticles()) {
            ++seen;
            EXPECT_LT(p.size, 0.3f) << "a spark, not a ball";
            EXPECT_LT((p.position - centre).magnitude(), 6.f) << "over the earth, not rising away";
            const engine::Vector3 at = cam->WorldToScreenPoint(p.position);
            EXPECT_FALSE(title.Contains({at.x, at.y})) << "over the title";
            EXPECT_FALSE(card.Contains({at.x, at.y})) << "over the crust's card";
        }
    }
    EXPECT_GT(seen, 0) << "the ripple shows";
    EXPECT_EQ(ripple->particleCount(), 0) << "and is over";
}

// Each strength: its hypocentre, the epicentre straight above it, its wave pictures, P waves at 1 s,
// S waves at 2 s, the epicentre at 2.25 s, shaking from 3 s at its amplitude to 5 s, then its own
// damaged town and the camera back where it stood; the buttons stay greyed until the reset.
TEST_F(EarthquakeLab, EachStrengthRunsItsCourse) {
    ToTheTown();
    struct Case {
        std::string button, damaged;
        int picture;
        float power;
    } cases[] = {{"LightQuakeButton", "CityScene/BuildingsLight", 0, 0.01f},
                 {"ModerateQuakeButton", "CityScene/BuildingsModerate", 1, 0.025f},
                 {"StrongQuakeButton", "CityScene/BuildingsStrong", 2, 0.05f}};
    auto* quake = Quake::instance.get();
    auto* shake = CameraShake::instance.get();
    for (const Case& c : cases) {
        const engine::Vector3 rest = shake->cityCamera->localPosition;
        Click("Canvas/EarthquakeButtons/" + c.button);
        EXPECT_TRUE(Shown("CityScene/CutFaceCanvas/HypocentrePanel")) << c.button;
        EXPECT_FLOAT_EQ(quake->epiCentrePanel->transform()->localPosition.x,
                        quake->hypocentrePanel->transform()->localPosition.x);
        EXPECT_FLOAT_EQ(shake->power, c.power);
        world.Step();
        // The waves spread from where the hypocentre is marked: the marker is laid out (and drawn)
        // by its anchored place on the cut face's canvas.
        auto* mark = static_cast<engine::RectTransform*>(quake->hypocentrePanel->transform());
        const engine::Vector3 marked =
            mark->parent()->TransformPoint({mark->anchoredPosition.x, mark->anchoredPosition.y, 0});
        const engine::Vector3 spread =
            quake->sWaveSprite[static_cast<size_t>(c.picture)]->transform()->position();
        EXPECT_NEAR(marked.x, spread.x, 0.01f) << c.button;
        EXPECT_NEAR(marked.y, spread.y, 0.01f) << c.button;
        auto* epi = static_cast<engine::RectTransform*>(quake->epiCentrePanel->transform());
        EXPECT_FLOAT_EQ(epi->anchoredPosition.x, mark->anchoredPosition.x) << "the epicentre straight above";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(quake->pWaveSprite[i]->activeSelf(), i == c.picture) << c.button << " P picture " << i;
            EXPECT_EQ(quake->sWaveSprite[i]->activeSelf(), i == c.picture) << c.button << " S picture " << i;
        }
        for (auto* b : {"LightQuakeButton", "ModerateQuakeButton", "StrongQuakeButton"})
            EXPECT_FALSE(Free(std::string("Canvas/EarthquakeButtons/") + b)) << c.button;
        world.RunFor(1.05f);
        EXPECT_TRUE(Shown("CityScene/PWaveContainer"));
        EXPECT_FALSE(Shown("CityScene/SWaveContainer"));
        world.RunFor(1.0f);
        EXPECT_TRUE(Shown("CityScene/SWaveContainer"));
        EXPECT_FALSE(Shown("CityScene/CutFaceCanvas/EpicentrePanel"));
        world.RunFor(0.3f);
        EXPECT_TRUE(Shown("CityScene/CutFaceCanvas/EpicentrePanel"));
        world.RunFor(0.8f);
        EXPECT_TRUE(shake->isShake) << c.button;
        EXPECT_TRUE(Shown("CityScene/BuildingsBefore"));
        world.RunFor(2.0f);
        EXPECT_FALSE(shake->isShake);
        EXPECT_TRUE(Shown(c.damaged)) << c.button;
        EXPECT_FALSE(Shown("CityScene/BuildingsBefore"));
        EXPECT_EQ(shake->cityCamera->localPosition, rest) << "the camera at rest again";
        Click("Canvas/ResetEarthquake/ResetEarthquakeButton");
        EXPECT_TRUE(Shown("CityScene/BuildingsBefore"));
        EXPECT_FALSE(Shown("CityScene/CutFaceCanvas/HypocentrePanel")) << "a marker of an earthquake gone";
        EXPECT_FALSE(Shown("CityScene/CutFaceCanvas/EpicentrePanel"));
        EXPECT_TRUE(Free("Canvas/EarthquakeButtons/" + c.button));
        world.RunFor(3);
    }
}

// The cut face's markers and the waves' captions are drawn over the scene: from the street or from
// above the face stands behind the ground, and they showed through it (the S waves' caption under
// the Reset earthquake button). They are shown in the view that faces the cut, whatever came before.
TEST_F(EarthquakeLab, TheCutFacesLabelsShowOnlyInTheViewThatFacesIt) {
    ToTheTown();
    Click("Canvas/EarthquakeButtons/StrongQuakeButton");
    world.RunFor(2.5f);
    ASSERT_TRUE(Shown("CityScene/CutFaceCanvas/EpicentrePanel"));
    const char* labels[] = {"CityScene/CutFaceCanvas/HypocentrePanel",
                            "CityScene/CutFaceCanvas/EpicentrePanel", "CityScene/PWaveContainer/PWaveCaption",
                            "CityScene/SWaveContainer/SWaveCaption"};
    struct View {
        const char* button;
        bool faceSeen;
    } views[] = {{"StreetViewButton", false},
                 {"EarthLayersViewButton", true},
                 {"TopViewButton", false},
                 {"StreetViewButton", false},
                 {"EarthLayersViewButton", true}};
    for (const View& v : views) {
        Click(std::string("Canvas/CameraButtons/") + v.button);
        world.RunFor(0.5f);
        for (const std::string label : labels) {
            // Facing the cut, a label is up whenever the earthquake has its holder up.
            const bool up = Shown(label.substr(0, label.rfind('/')));
            EXPECT_EQ(Shown(label), v.faceSeen && up) << v.button << ": " << label;
        }
        if (v.faceSeen) EXPECT_TRUE(Shown("CityScene/SWaveContainer/SWaveCaption")) << v.button;
    }
}

// The box a world-space label's element is drawn in, on the screen of the camera that sees it: laid
// out by the anchored places from its canvas down (what the canvas draws), then through the canvas's
// own transform into the world.
engine::Rect DrawnLabel(engine::Camera* cam, const std::string& path) {
    std::vector<const engine::RectTransform*> chain;  // the element up to its canvas
    for (const engine::Transform* t = Any(path)->transform(); t; t = t->parent()) {
        auto* rt = dynamic_cast<const engine::RectTransform*>(t);
        if (!rt) break;
        chain.push_back(rt);
        if (t->gameObject()->GetComponent<engine::Canvas>()) break;
    }
    const engine::RectTransform* canvas = chain.back();
    engine::Vector2 parentSize = canvas->sizeDelta;
    engine::Vector2 parentMin{-canvas->pivot.x * parentSize.x, -canvas->pivot.y * parentSize.y};
    engine::Vector2 at{0, 0}, size = parentSize;
    for (std::size_t i = chain.size() - 1; i-- > 0;) {
        const engine::RectTransform* rt = chain[i];
        const engine::Vector2 aMin{parentMin.x + parentSize.x * rt->anchorMin.x,
                                   parentMin.y + parentSize.y * rt->anchorMin.y};
        const engine::Vector2 aMax{parentMin.x + parentSize.x * rt->anchorMax.x,
                                   parentMin.y + parentSize.y * rt->anchorMax.y};
        size = (aMax - aMin) + rt->sizeDelta;
        const engine::Vector2 pivotAt{aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchoredPosition.x,
                                      aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchoredPosition.y};
        parentMin = {-rt->pivot.x * size.x, -rt->pivot.y * size.y};
        at = at + pivotAt;
        parentSize = size;
    }
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int c = 0; c < 4; ++c) {
        const engine::Vector2 corner = at + parentMin + engine::Vector2{(c & 1) * size.x, (c >> 1) * size.y};
        const engine::Vector3 p = cam->WorldToScreenPoint(canvas->TransformPoint({corner.x, corner.y, 0}));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// In the earth layers view each strength's epicentre and hypocentre labels stand clear of the
// seismograph's label (the strong earthquake's epicentre label covered it).
TEST_F(EarthquakeLab, TheQuakesLabelsLeaveTheSeismographsLabelToRead) {
    ToTheTown();
    engine::Camera* cam =
        CameraShake::instance->cityCamera->gameObject()->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    for (const char* strength : {"LightQuakeButton", "ModerateQuakeButton", "StrongQuakeButton"}) {
        SCOPED_TRACE(strength);
        Click(std::string("Canvas/EarthquakeButtons/") + strength);
        world.RunFor(2.5f);
        ASSERT_TRUE(Shown("CityScene/CutFaceCanvas/EpicentrePanel"));
        const engine::Rect seismograph = DrawnLabel(cam, "CityScene/SeismographLabel/SeismographLabelText");
        ASSERT_GT(seismograph.width, 20);
        for (const char* label : {"CityScene/CutFaceCanvas/EpicentrePanel/EpicentrePanelText",
                                  "CityScene/CutFaceCanvas/HypocentrePanel/HypocentrePanelText"})
            EXPECT_FALSE(DrawnLabel(cam, label).Overlaps(seismograph)) << label;
        world.RunFor(3.5f);
        Click("Canvas/ResetEarthquake/ResetEarthquakeButton");
        world.RunFor(3);
    }
}

// Each earthquake's labels leave its damage in sight: the epicentre's label stood over the ground,
// on the houses and flats round the epicentre, the very ones it cracked, tipped or brought down.
TEST_F(EarthquakeLab, TheQuakesLabelsLeaveTheDamagedTownInSight) {
    ToTheTown();
    engine::Camera* cam =
        CameraShake::instance->cityCamera->gameObject()->GetComponentInChildren<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    const std::string epi = "CityScene/CutFaceCanvas/EpicentrePanel/EpicentrePanelText",
                      hypo = "CityScene/CutFaceCanvas/HypocentrePanel/HypocentrePanelText";
    struct Case {
        const char* button;
        const char* damaged;
    } cases[] = {{"LightQuakeButton", "CityScene/BuildingsLight"},
                 {"ModerateQuakeButton", "CityScene/BuildingsModerate"},
                 {"StrongQuakeButton", "CityScene/BuildingsStrong"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(std::string("Canvas/EarthquakeButtons/") + c.button);
        world.RunFor(6);
        ASSERT_TRUE(Shown(c.damaged)) << "the damaged town";
        ASSERT_TRUE(Shown("CityScene/CutFaceCanvas/EpicentrePanel"));
        const engine::Rect epiRect = DrawnLabel(cam, epi), hypoRect = DrawnLabel(cam, hypo);
        EXPECT_FALSE(epiRect.Overlaps(hypoRect)) << "the two labels apart";
        for (const engine::Renderer* part : Any(c.damaged)->GetComponentsInChildren<engine::Renderer>())
            for (const engine::Rect& label : {epiRect, hypoRect})
                EXPECT_FALSE(label.Overlaps(on_screen::DrawnShape(*part, cam))) << part->gameObject()->name;
        Click("Canvas/ResetEarthquake/ResetEarthquakeButton");
        world.RunFor(3);
    }
}

// The street view looks at the town from behind the street: the flats show it windows and are lit
// that way (the sun lit only their cut-face side, and they stood nearly black with bare walls).
TEST_F(EarthquakeLab, TheStreetViewSeesTheFlatsLitWithTheirWindows) {
    ToTheTown();
    Click("Canvas/CameraButtons/StreetViewButton");
    world.RunFor(3);
    const engine::Vector3 eye = CameraShake::instance->cityCamera->position();
    int towers = 0;
    for (int lot : {1, 3, 5}) {
        const std::string tower = "CityScene/BuildingsBefore/BuildingsBeforeTower" + std::to_string(lot);
        GameObject* body = Any(tower + "/BuildingsBeforeTower" + std::to_string(lot) + "Body");
        ASSERT_NE(body, nullptr) << tower;
        ++towers;
        engine::Vector3 toEye = eye - body->transform()->position();
        toEye.y = 0;
        toEye = toEye.normalized();
        // Light on the side the camera sees.
        float lit = 0;
        for (const char* holder : {"Directional Light", "CityScene"})
            for (engine::Light* l : Any(holder)->GetComponentsInChildren<engine::Light>())
                if (l->type == engine::LightType::Directional && l->isActiveAndEnabled())
                    lit += l->intensity *
                           std::max(0.f, engine::Vector3::Dot(l->transform()->forward() * -1.f, toEye));
        EXPECT_GT(lit, 0.3f) << tower << ": its side in the street view is in the dark";
        int facing = 0;
        for (engine::Transform* c : Any(tower)->transform()->children())
            if (c->gameObject()->name.find("Window") != std::string::npos &&
                engine::Vector3::Dot(c->position() - body->transform()->position(), toEye) > 0.3f)
                ++facing;
        EXPECT_GE(facing, 4) << tower << ": no windows on the side the street view sees";
    }
    EXPECT_EQ(towers, 3);
}

// The seismograph is a drum and a pen, as a student knows one: a drum lying on its axle, the pen's
// tip on the drum's front, and the trace drawn on that front (it was a plain box).
TEST_F(EarthquakeLab, TheSeismographIsADrumWithItsPenOnIt) {
    ToTheTown();
    auto box = [](const std::string& path) {
        GameObject* go = Any(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<engine::Renderer>()->bounds() : engine::Bounds{};
    };
    const engine::Bounds drum = box("CityScene/Seismograph/SeismographDrum"),
                         pen = box("CityScene/Seismograph/SeismographPen");
    EXPECT_GT(drum.size().x, 1.4f * drum.size().y) << "the drum lies on its side";
    EXPECT_NEAR(drum.size().y, drum.size().z, 0.02f) << "the drum is round";
    EXPECT_NEAR(pen.max().z, drum.min().z, 0.03f) << "the pen's tip rests on the drum's front";
    EXPECT_GT(pen.center.x, drum.min().x);
    EXPECT_LT(pen.center.x, drum.max().x);
    Click("Canvas/EarthquakeButtons/LightQuakeButton");
    world.RunFor(6);
    auto* trace = Any("CityScene/PWaveContainer/SeismographTrace")->GetComponent<engine::LineRenderer>();
    ASSERT_NE(trace, nullptr);
    ASSERT_GT(trace->positionCount(), 1);
    for (const engine::Vector3& p : trace->GetPositions()) {
        const engine::Vector3 at = trace->transform()->TransformPoint(p);
        EXPECT_GT(at.y, drum.min().y);
        EXPECT_LT(at.y, drum.max().y);
        EXPECT_LT(at.z, drum.min().z + 0.08f) << "the trace stands off the drum";
        EXPECT_GT(at.z, drum.min().z - 0.05f) << "the trace stands off the drum";
    }
}

// Each strength's wave fronts, grown to their widest, stay on the cut face: under the ground's top
// (the light earthquake's widest ring rose over the grass and peeked out at the block's edge in the
// top view), and above its bottom and within its sides (the moderate and the strong earthquakes'
// rings hung in the air under the ground).
TEST_F(EarthquakeLab, TheWaveFrontsStayUnderTheGround) {
    ToTheTown();
    const float groundTop =
        Any("CityScene/CutAwayGround/Grass")->GetComponent<engine::Renderer>()->bounds().max().y;
    const engine::Bounds rock =
        Any("CityScene/CutAwayGround/Bedrock")->GetComponent<engine::Renderer>()->bounds();
    for (int i = 0; i < 3; ++i)
        for (const char* kind : {"PWaves", "SWaves"}) {
            const std::string holder = std::string("CityScene/") +
                                       (kind[0] == 'P' ? "PWaveContainer/" : "SWaveContainer/") + kind +
                                       std::to_string(i);
            GameObject* rings = Any(holder);
            ASSERT_NE(rings, nullptr) << holder;
            const engine::Vector3 centre = rings->transform()->position();
            for (engine::Transform* front : rings->transform()->children()) {
                float top = -1e9f, bottom = 1e9f, left = 1e9f, right = -1e9f;
                for (const engine::Vector3& p :
                     front->gameObject()->GetComponent<engine::LineRenderer>()->GetPositions()) {
                    // at its full growth, scale 1
                    top = std::max(top, centre.y + p.y);
                    bottom = std::min(bottom, centre.y + p.y);
                    left = std::min(left, centre.x + p.x);
                    right = std::max(right, centre.x + p.x);
                }
                const std::string& name = front->gameObject()->name;
                EXPECT_LT(top, groundTop - 0.3f) << name;
                EXPECT_GE(bottom, rock.min().y) << name << ": under the ground's bottom";
                EXPECT_GE(left, rock.min().x) << name;
                EXPECT_LE(right, rock.max().x) << name;
            }
        }
}

// In the tour, the card that asks for Reset earthquake after the light earthquake leaves the button
// free and the cut face's captions and markers to read (it stood over the S waves' caption).
TEST_F(EarthquakeLab, TheTourResetCardLeavesTheCutFacesWordsToRead) {
    Click("Canvas/TourButton");
    world.RunFor(1.5f);
    ASSERT_TRUE(InstructionDataScriptEarthquake::IsOn());
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    for (const char* press :
         {"Canvas/LayerButtons/OuterCoreButton", "Canvas/LayerButtons/MantleButton",
          "Canvas/LayerButtons/CrustButton", "Canvas/LandButton", "Canvas/CameraButtons/StreetViewButton",
          "Canvas/CameraButtons/EarthLayersViewButton"}) {
        Click(press);
        world.RunFor(2.7f);
    }
    Click("Canvas/EarthquakeButtons/LightQuakeButton");
    world.RunFor(5.5f);
    ASSERT_TRUE(Shown("Canvas/ressetEarthquakeI"));
    const engine::Rect card =
        engine::RectTransformUtility::ScreenRect(Any("Canvas/ressetEarthquakeI")->transform());
    EXPECT_FALSE(card.Overlaps(engine::RectTransformUtility::ScreenRect(
        Any("Canvas/ResetEarthquake/ResetEarthquakeButton")->transform())))
        << "the card over the button it asks for";
    engine::Camera* cam =
        CameraShake::instance->cityCamera->gameObject()->GetComponentInChildren<engine::Camera>();
    for (const char* words : {"CityScene/SWaveContainer/SWaveCaption/SWaveCaptionText",
                              "CityScene/CutFaceCanvas/EpicentrePanel/EpicentrePanelText",
                              "CityScene/CutFaceCanvas/HypocentrePanel/HypocentrePanelText"}) {
        ASSERT_TRUE(Shown(words)) << words;
        EXPECT_FALSE(card.Overlaps(DrawnLabel(cam, words))) << words;
    }
}

// Each of the tour's cards, from the objective to the done message, leaves every button shown with it
// free to see and press (the light earthquake's card stood over Reset earthquake's left end).
TEST_F(EarthquakeLab, EveryTourCardLeavesTheButtonsShownWithItFree) {
    const on_screen::LaptopScreen laptop;
    const char* cards[] = {"clickOutertLayerI",       "clickMantelLayerI", "clickCrustLayerI",
                           "earthLandClickI",         "streetViewI",       "basementViewI",
                           "earthquakeIntensityLowI", "ressetEarthquakeI", "earthquakeIntensityMediumI",
                           "instructionDoneMessageI"};
    const char* buttons[] = {"LayerButtons/OuterCoreButton",
                             "LayerButtons/MantleButton",
                             "LayerButtons/CrustButton",
                             "LandButton",
                             "CameraButtons/EarthLayersViewButton",
                             "CameraButtons/StreetViewButton",
                             "CameraButtons/TopViewButton",
                             "EarthquakeButtons/LightQuakeButton",
                             "EarthquakeButtons/ModerateQuakeButton",
                             "EarthquakeButtons/StrongQuakeButton",
                             "ResetEarthquake/ResetEarthquakeButton",
                             "ResetSceneButton",
                             "ExitTourButton"};
    auto look = [&](const std::string& step) {
        SCOPED_TRACE(step);
        int shown = 0;
        for (const char* card : cards) {
            const std::string c = std::string("Canvas/") + card;
            if (!Shown(c)) continue;
            ++shown;
            const engine::Rect box = engine::RectTransformUtility::ScreenRect(Any(c)->transform());
            for (const char* button : buttons) {
                const std::string b = std::string("Canvas/") + button;
                if (Shown(b)) {
                    EXPECT_FALSE(box.Overlaps(engine::RectTransformUtility::ScreenRect(Any(b)->transform())))
                        << card << " over " << button;
                }
            }
        }
        EXPECT_EQ(shown, 1) << "one card for the step";
    };
    Click("Canvas/TourButton");
    world.RunFor(1.5f);
    ASSERT_TRUE(InstructionDataScriptEarthquake::IsOn());
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    look("the objective read");
    const struct {
        const char* press;
        float wait;
    } steps[] = {{"Canvas/LayerButtons/OuterCoreButton", 2.7f},
                 {"Canvas/LayerButtons/MantleButton", 2.7f},
                 {"Canvas/LayerButtons/CrustButton", 2.7f},
                 {"Canvas/LandButton", 2.7f},
                 {"Canvas/CameraButtons/StreetViewButton", 2.7f},
                 {"Canvas/CameraButtons/EarthLayersViewButton", 2.7f},
                 {"Canvas/EarthquakeButtons/LightQuakeButton", 5.5f},
                 {"Canvas/ResetEarthquake/ResetEarthquakeButton", 3},
                 {"Canvas/EarthquakeButtons/ModerateQuakeButton", 5.5f},
                 {"Canvas/ResetEarthquake/ResetEarthquakeButton", 3}};
    for (const auto& s : steps) {
        Click(s.press);
        world.RunFor(s.wait);
        look(std::string("after ") + s.press);
    }
}

// A reset in the middle of an earthquake, before its shaking or while it shakes, calls off what it
// still had to come: no waves shown later, no shaking, and the town stays standing.
TEST_F(EarthquakeLab, AResetMidEarthquakeLeavesTheTownStanding) {
    ToTheTown();
    for (float at : {0.5f, 3.5f}) {
        Click("Canvas/EarthquakeButtons/StrongQuakeButton");
        world.RunFor(at);
        Click("Canvas/ResetEarthquake/ResetEarthquakeButton");
        world.RunFor(6);
        EXPECT_FALSE(CameraShake::instance->isShake) << "reset at " << at;
        EXPECT_TRUE(Shown("CityScene/BuildingsBefore")) << "reset at " << at;
        EXPECT_FALSE(Shown("CityScene/BuildingsStrong")) << "reset at " << at;
        EXPECT_FALSE(Shown("CityScene/SWaveContainer")) << "reset at " << at;
    }
}

// The P-wave line is drawn whole on its first frame, one point a corner and no further.
TEST(EarthquakeWave, ThePWaveLineIsWholeOnItsFirstFrame) {
    engine::testkit::TestWorld world;
    for (size_t n : {6u, 3u}) {
        auto* go = engine::GameObject::Create("Line");
        auto* line = go->AddComponent<engine::LineRenderer>();
        auto* gen = go->AddComponent<Earthquake::PWaveGenerator>();
        const std::vector<engine::Vector3> corners = {{0, 0, 0}, {2, 1, 0},  {4, -1, 0},
                                                      {6, 1, 0}, {8, -1, 0}, {10, 0, 0}};
        gen->positions.assign(corners.begin(), corners.begin() + static_cast<long>(n));
        world.Step();
        ASSERT_EQ(line->positionCount(), static_cast<int>(n));
        for (size_t i = 0; i < n; ++i)
            EXPECT_EQ(line->GetPosition(static_cast<int>(i)), corners[i]) << n << " corners, " << i;
    }
}

// The tour: a first visit writes "0" and runs without it; its button reloads into it (the strength,
// reset and scene-reset buttons greyed, the objective shown); its exit reloads without it, for good.
TEST_F(EarthquakeLab, TheTourRunsForTheLoadItsButtonAsksFor) {
    EXPECT_EQ(engine::Prefs::GetString("earthquake"), "0");
    EXPECT_FALSE(InstructionDataScriptEarthquake::IsOn());
    Click("Canvas/TourButton");
    world.RunFor(1.2f);
    ASSERT_TRUE(InstructionDataScriptEarthquake::IsOn());
    EXPECT_EQ(engine::Prefs::GetString("earthquake"), "0") << "asked for once";
    EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
    EXPECT_FALSE(Shown("LessonCanvas/ComponentPanel")) << "the reload opens on the bench";
    for (auto* b : {"Canvas/EarthquakeButtons/LightQuakeButton", "Canvas/EarthquakeButtons/StrongQuakeButton",
                    "Canvas/ResetEarthquake/ResetEarthquakeButton", "Canvas/ResetSceneButton"})
        EXPECT_FALSE(Free(b)) << b;
    Click("Canvas/ExitTourButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(InstructionDataScriptEarthquake::IsOn());
    Click("Canvas/ResetSceneButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(InstructionDataScriptEarthquake::IsOn()) << "a plain reload runs without the tour";
}

// The lesson's film, five seconds in, with all four layers in: the earth is round, its layers rings
// about one centre. Where a square's corner would be, the picture shows the next layer out (or the
// space round the earth). Points are in the film's 640 x 360 pixels, below the centre, clear of the
// layers' names.
TEST_F(EarthquakeLab, TheFilmShowsTheEarthsLayersRound) {
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    Click("LessonCanvas/ComponentPanel/VideoButton");
    world.RunFor(5.2f);
    auto* video = Any("LessonCanvas/VideoPanel/VideoPlayer")->GetComponent<engine::VideoPlayer>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->isPlaying());
    auto picture = video->texture();
    ASSERT_TRUE(picture && picture->width > 0);
    const float scale = picture->width / 640.f;
    using Pixel = engine::Texture2D::Pixel;
    const Pixel space{0x0d, 0x14, 0x24, 255}, crust{0x6d, 0x4c, 0x41, 255}, mantle{0x8d, 0x3a, 0x20, 255},
        outer{0xff, 0x8a, 0x1a, 255}, inner{0xff, 0xd7, 0x40, 255};
    const struct {
        const char* where;
        int x, y;
        Pixel colour;
    } cases[] = {
        {"the inner core at the centre", 170, 204, inner},
        {"the outer core below it", 170, 275, outer},
        {"the mantle below that", 170, 316, mantle},
        {"the crust, a thin ring at the edge", 170, 340, crust},
        {"off the inner core's round edge, where a square's corner is", 215, 249, outer},
        {"off the outer core's round edge", 245, 279, mantle},
        {"past the crust, where the earth's square corner would be", 282, 316, space},
    };
    for (const auto& c : cases) {
        const Pixel got = picture->GetPixel(static_cast<int>(c.x * scale), static_cast<int>(c.y * scale));
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], c.colour[k], 40) << c.where << ", channel " << k;
    }
}

}  // namespace
