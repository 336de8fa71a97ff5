// The cells bench on its own scene, headless at a fixed step, worked as a student works it: the
// galvanic cell started by the salt bridge and the stand in either order, its bulb, the worn zinc
// and the copper deposit put back by a reset, the views switched mid-run, and the electrolytic cell
// from the plate to the zinc on its cathode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/electroletic_cells/Cells.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/RisingGas.h"

namespace {

using namespace ElectroleticCells;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/electroletic_cells/scenes/ElectroleticCells.json";
const std::string kCell = "Bench/GalvanicCell/";

bool Interactable(const std::string& path) {
    GameObject* go = Any(path);
    return go && go->GetComponent<engine::Button>() && go->GetComponent<engine::Button>()->interactable;
}

// Whether two screen boxes share any of the screen (a notice over the box beside it).
bool Overlap(const std::string& a, const std::string& b) {
    return engine::RectTransformUtility::ScreenRect(Any(a)->transform())
        .Overlaps(engine::RectTransformUtility::ScreenRect(Any(b)->transform()));
}

// The screen box a one-line 3D name covers as the camera draws it: a line is a tenth of its size
// setting high in its own units, its letters about 0.6 of that wide, laid out from its anchor.
engine::Rect NameBox(const std::string& path, engine::Camera* cam) {
    GameObject* go = Any(path);
    auto* mesh = go->GetComponent<engine::TextMesh>();
    const float h = mesh->characterSize * mesh->fontSize / 10.f,
                w = 0.6f * h * static_cast<float>(mesh->text.size());
    const bool right = mesh->anchor == engine::TextAnchor::MiddleRight,
               left = mesh->anchor == engine::TextAnchor::MiddleLeft;
    const float x0 = right ? -w : left ? 0 : -w / 2;
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (float x : {x0, x0 + w})
        for (float y : {-h / 2, h / 2}) {
            const engine::Vector3 p = cam->WorldToScreenPoint(go->transform()->TransformPoint({x, y, 0}));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct CellsBench : lab_test::LabScene {
    UIManagerELC* ui = nullptr;
    AppManagerELC* app = nullptr;
    void SetUp() override {
        LoadLab(kScene, 0.3f);
        ui = UIManagerELC::instance.get();
        app = AppManagerELC::instance.get();
        ASSERT_TRUE(ui && app);
    }
    int Counter() { return kit::GuidanceCounter(); }
    void TubeIn() {
        Press(kCell + "SaltTube/SaltTube1");
        Run(1.1f);
    }
    void StandDown() {
        Click("Canvas/GalvanicControls/PullItDown");
        Run(1.1f);
    }
    // The galvanic cell set up by the student and half a second into its run.
    void IntoTheGalvanicRun() {
        TubeIn();
        StandDown();
        ASSERT_TRUE(world.RunUntil([&] { return app->experimentStarted; }, 5));
        Run(0.5f);
    }
    // On the electrolytic view: the salt tipped in, the electrodes lowered and the supply switched on.
    void StartElectrolyticRun() {
        Press("Bench/ElectrolyticCell/Plate/PlateDish");
        EXPECT_EQ(Counter(), kit::StepIndex(kRodDown));
        Run(7.5f);
        ASSERT_TRUE(Interactable("Canvas/ElectrolyticControls/LowerElectrodes"));
        Click("Canvas/ElectrolyticControls/LowerElectrodes");
        Run(1.2f);
        Press("Bench/ElectrolyticCell/PowerSupply/PowerSupplyCase");
    }
};

TEST_F(CellsBench, TheGalvanicRunStartsTwoSecondsAfterTheLaterOfBridgeAndWires) {
    struct Order {
        bool tubeFirst;
    } orders[] = {{true}, {false}};
    for (const Order& o : orders) {
        Click("Canvas/GalvanicButton");  // a fresh galvanic view
        ASSERT_FALSE(app->experimentStarted);
        if (o.tubeFirst) {
            TubeIn();
            EXPECT_EQ(Counter(), kit::StepIndex(kTubeIn) + 1);
            Run(3);
            EXPECT_FALSE(app->experimentStarted) << "the bridge alone starts nothing";
            StandDown();
        } else {
            StandDown();
            Run(3);
            EXPECT_FALSE(app->experimentStarted) << "the wires alone start nothing";
            TubeIn();
        }
        Run(1.5f);
        EXPECT_FALSE(app->experimentStarted) << o.tubeFirst;
        Run(0.7f);
        EXPECT_TRUE(app->experimentStarted) << o.tubeFirst;
        EXPECT_FALSE(Shown(kCell + "BulbLight"));
        Run(1.1f);
        EXPECT_TRUE(Shown(kCell + "BulbLight")) << "the bulb lights a second into the run";
        EXPECT_TRUE(Shown(kCell + "BridgeIons"));
        EXPECT_FALSE(Interactable("Canvas/GalvanicControls/PullItDown"));
    }
}

// While the cell runs, the ions the student watches crossing the salt bridge are inside its
// crossbar, the bore between the tube's top and one tube's width under it (they crossed in the
// air under the tube).
TEST_F(CellsBench, TheBridgesIonsCrossInsideTheBridge) {
    IntoTheGalvanicRun();
    ASSERT_TRUE(Shown(kCell + "BridgeIons"));
    const engine::Bounds tube =
        Any(kCell + "SaltTube/SaltTube1")->GetComponent<engine::MeshRenderer>()->bounds();
    const float width = tube.max().z - tube.min().z;  // the U lies upright, across the bench
    int ions = 0;
    for (auto* ion : Any(kCell + "BridgeIons")->GetComponentsInChildren<engine::MeshRenderer>()) {
        ++ions;
        const engine::Vector3 at = ion->transform()->position();
        const std::string name = ion->gameObject()->name;
        EXPECT_GT(at.x, tube.min().x) << name;
        EXPECT_LT(at.x, tube.max().x) << name;
        EXPECT_GE(at.y, tube.max().y - width) << name << " under the crossbar";
        EXPECT_LE(at.y, tube.max().y) << name << " over the crossbar";
        EXPECT_GE(at.z, tube.min().z) << name;
        EXPECT_LE(at.z, tube.max().z) << name;
    }
    EXPECT_GT(ions, 0);
}

// While the cell runs, each electron the student watches is on one of the two wires between the
// electrodes and the bulb, within an electron's width of the wire's surface (they floated as a cloud
// in the air between the wires).
TEST_F(CellsBench, TheElectronsRunAlongTheWires) {
    IntoTheGalvanicRun();
    ASSERT_TRUE(Shown(kCell + "Electrons"));
    std::vector<engine::Vector3> wire;  // the wires' surface, in the world
    for (const char* metal : {"Zinc", "Copper"}) {
        const std::string name = std::string("GalvanicWire") + metal;
        const GameObject* tube = Any(kCell + "GalvanicWires/" + name + "/" + name + "1");
        ASSERT_TRUE(tube) << name;
        for (const engine::Vector3& v : tube->GetComponent<engine::MeshFilter>()->sharedMesh->vertices.list())
            wire.push_back(tube->transform()->TransformPoint(v));
    }
    ASSERT_FALSE(wire.empty());
    int electrons = 0;
    for (auto* e : Any(kCell + "Electrons")->GetComponentsInChildren<engine::MeshRenderer>()) {
        ++electrons;
        const engine::Vector3 at = e->transform()->position();
        float nearest = 1e9f;
        for (const engine::Vector3& v : wire) nearest = std::min(nearest, (v - at).magnitude());
        EXPECT_LT(nearest, 0.01f) << e->gameObject()->name << " is off the wires";
    }
    EXPECT_GT(electrons, 0);
}

TEST_F(CellsBench, TheRunWearsTheZincAndAResetPutsBothElectrodesBack) {
    GameObject* zinc = Any(kCell + "Stand/ZincWear");
    const engine::Vector3 whole = zinc->transform()->localScale;
    const engine::Color blue =
        Any(kCell + "CopperBeaker/CopperBeakerLiquid")->GetComponent<engine::MeshRenderer>()->material()->color();
    TubeIn();
    StandDown();
    ASSERT_TRUE(world.RunUntil([&] { return app->experimentStarted; }, 5));
    ASSERT_TRUE(world.RunUntil([&] { return !app->experimentStarted; }, 20));
    EXPECT_GT(app->timerCount1, app->changeFrame);
    EXPECT_LT(zinc->transform()->localScale.y, whole.y);
    EXPECT_TRUE(Shown(kCell + "Stand/CopperDeposit"));
    EXPECT_TRUE(Shown("Canvas/GalvanicDone"));
    for (const char* beside : {"Canvas/GalvanicEquation", "Canvas/clickUpArrowI"})
        EXPECT_FALSE(Overlap("Canvas/GalvanicDone", beside)) << "the notice over " << beside;
    EXPECT_FALSE(Shown(kCell + "BulbLight"));
    EXPECT_TRUE(Interactable("Canvas/GalvanicControls/PullItDown"));
    // Raising the stand afterwards is the guidance's next step only when it is at that step.
    kit::JumpToStep(kStandUp);
    Click("Canvas/GalvanicControls/PullItDown");
    EXPECT_EQ(Counter(), kit::StepIndex(kStandUp) + 1);
    Click("Canvas/ResetButton");
    EXPECT_EQ(zinc->transform()->localScale.y, whole.y);
    EXPECT_FALSE(Shown(kCell + "Stand/CopperDeposit"));
    const engine::Color after =
        Any(kCell + "CopperBeaker/CopperBeakerLiquid")->GetComponent<engine::MeshRenderer>()->material()->color();
    EXPECT_FLOAT_EQ(after.b, blue.b);
    EXPECT_FLOAT_EQ(after.r, blue.r);
}

TEST_F(CellsBench, SwitchingViewsMidRunResetsTheGalvanicCell) {
    TubeIn();
    StandDown();
    ASSERT_TRUE(world.RunUntil([&] { return app->experimentStarted; }, 5));
    Run(1.2f);
    Click("Canvas/ElectrolyticButton");
    EXPECT_EQ(ShownTextOf("Canvas/Title"), "Electrolytic Cells");
    EXPECT_TRUE(Shown("Bench/ElectrolyticCell"));
    EXPECT_FALSE(Shown("Bench/GalvanicCell"));
    EXPECT_EQ(Counter(), kit::StepIndex(kPlateTip));
    Click("Canvas/GalvanicButton");
    EXPECT_FALSE(app->experimentStarted);
    EXPECT_FALSE(ui->standDown);
    EXPECT_FALSE(ui->tubeInPlace);
    EXPECT_FALSE(Shown(kCell + "BulbLight"));
    EXPECT_FALSE(Shown(kCell + "BridgeIons"));
    EXPECT_FALSE(Shown(kCell + "GalvanicWires"));
    EXPECT_EQ(Counter(), kit::StepIndex(kStandDown));
    const engine::Color tube = Any(kCell + "SaltTube/SaltTube1")->GetComponent<engine::MeshRenderer>()->material()->color();
    EXPECT_NEAR(tube.a, 0.51f, 0.01f);
}

TEST_F(CellsBench, TheElectrolyticCellDepositsZincOnItsCathode) {
    Click("Canvas/ElectrolyticButton");
    EXPECT_EQ(ShownTextOf("Canvas/ElectrolyticControls/PlateCaptionPanel/PlateCaption"),
              "Zinc Chloride (ZnCl<sub>2</sub>)");
    StartElectrolyticRun();
    auto* supply = Bench::PowerSupplyOnOff::instance.get();
    auto* clock = Bench::BenchClock::instance.get();
    ASSERT_TRUE(supply->ispowersupplyOn);
    EXPECT_EQ(Counter(), kit::StepIndex(kRodUp));
    // Paused, no physics steps run: the clock stands; Play runs it on at full speed.
    Run(1);
    Click("Canvas/PauseButton");
    EXPECT_EQ(ShownTextOf("Canvas/PauseButton/PauseButtonText"), "Play");
    const float paused = clock->timerCount;
    Run(2);
    EXPECT_EQ(clock->timerCount, paused);
    Click("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    Run(1);
    EXPECT_GT(clock->timerCount, paused);
    ASSERT_TRUE(world.RunUntil([&] { return clock->finished; }, 40));
    EXPECT_EQ(clock->timerCount, 1400);
    EXPECT_EQ(ShownTextOf("Canvas/ElectrolyticControls/Clock/ClockText"),
              kit::ClockText(static_cast<int>(1400 * engine::Time::fixedDeltaTime + 1e-4f)));
    ASSERT_TRUE(Shown("Canvas/ElectrolyticDone"));
    for (const char* beside :
         {"Canvas/ElectrolyticEquation", "Canvas/ElectrolyticControls/PlateCaptionPanel", "Canvas/upArrowI"})
        EXPECT_FALSE(Overlap("Canvas/ElectrolyticDone", beside)) << "the notice over " << beside;
    Click("Canvas/ElectrolyticControls/RaiseElectrodes");
    EXPECT_TRUE(Shown("Bench/ElectrolyticCell/Holder/HolderBar/HolderPlating/ZincDeposit"));
    EXPECT_EQ(Counter(), kit::StepIndex(kRodUp) + 1);
    // A reset takes the zinc off and the clock back.
    Click("Canvas/ResetButton");
    EXPECT_FALSE(Shown("Bench/ElectrolyticCell/Holder/HolderBar/HolderPlating/ZincDeposit"));
    EXPECT_EQ(ShownTextOf("Canvas/ElectrolyticControls/Clock/ClockText"), "00 : 00");
}

// The close view's toggle names where it leads, never "Back" (the app's Back beside it leaves the
// lab), and the tour's card in the close view names the toggle as it reads there.
TEST_F(CellsBench, TheCloseViewsToggleIsNoSecondBack) {
    const std::string caption = "Canvas/CloseViewButton/CloseViewButtonText";
    Click("Canvas/ElectrolyticButton");
    StartElectrolyticRun();
    EXPECT_EQ(ShownTextOf(caption), "Close view");
    Click("Canvas/CloseViewButton");
    Run(1.2f);
    const std::string inClose = ShownTextOf(caption);
    EXPECT_EQ(inClose, "Bench view");
    const std::string card = engine::testkit::TextOf(Any("Canvas/beakerFrontViewI/beakerFrontViewIText"));
    EXPECT_NE(card.find("Press " + inClose), std::string::npos) << card;
    EXPECT_EQ(card.find("Press Back"), std::string::npos) << card;
    Click("Canvas/CloseViewButton");
    Run(1.2f);
    EXPECT_EQ(ShownTextOf(caption), "Close view");
}

// In the tour its banner at the top right reads as a notice, in the tour cards' yellow, not as one
// more of the navy buttons (pressed, it did nothing).
TEST_F(CellsBench, TheToursBannerIsANoticeNotAButton) {
    Click("Canvas/TourButton");
    Run(1.2f);
    ASSERT_TRUE(Shown("Canvas/TourBanner"));
    EXPECT_EQ(Any("Canvas/TourBanner")->GetComponentInChildren<engine::Button>(true), nullptr);
    const engine::Color banner = Any("Canvas/TourBanner")->GetComponent<engine::Image>()->color;
    const engine::Color card = Any("Canvas/clickGlassPipeI")->GetComponent<engine::Image>()->color;
    EXPECT_EQ(banner, card) << "the banner in the tour cards' colour";
    for (const char* button : {"Canvas/ExitTourButton", "Canvas/PauseButton", "Canvas/CloseViewButton"}) {
        SCOPED_TRACE(button);
        EXPECT_NE(banner, Any(button)->GetComponent<engine::Image>()->color);
    }
}

// The chlorine bubbles up from the anode through the solution once the supply is on: it came out
// level, towards the student (its emitter laid as if it blew along its forward axis).
TEST_F(CellsBench, TheChlorineRisesFromTheAnode) {
    Click("Canvas/ElectrolyticButton");
    StartElectrolyticRun();
    Run(6);  // the gas comes four seconds into the run
    GameObject* gas = Any("Bench/ElectrolyticCell/Beaker/Chlorine");
    ASSERT_NE(gas, nullptr);
    ASSERT_TRUE(gas->activeInHierarchy()) << "no chlorine with the supply on";
    const chemistrytests::GasDrawn drawn = chemistrytests::GasOf(gas);
    ASSERT_GE(drawn.bubbles, 5) << "no bubbles";
    EXPECT_LT(drawn.sink, 0.005f) << "a bubble sinks";
    EXPECT_GT(drawn.rise, 0.03f) << "the bubbles do not rise";
    EXPECT_LT(drawn.drift, 0.03f) << "the bubbles leave the anode sideways";
}

// The words of a text's sentences and clauses, lower case, each of at least three words.
std::vector<std::string> Clauses(const std::string& said) {
    std::vector<std::string> out;
    std::string cur;
    int words = 0;
    for (char c : said + ".") {
        if (c == '.' || c == ':' || c == ';') {
            while (!cur.empty() && cur.front() == ' ') cur.erase(0, 1);
            if (words >= 2) out.push_back(cur);
            cur.clear();
            words = 0;
            continue;
        }
        if (c == ' ' && !cur.empty() && cur.back() != ' ') ++words;
        cur += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// In the tour, at the end of each cell's run its notice and the tour's card are up together: they
// say it once between them (both said "zinc wore away and copper was deposited", both "the run is
// over").
TEST_F(CellsBench, TheTourCardAndTheRunsNoticeSayItOnce) {
    auto sayOnce = [&](const char* notice, const char* card) {
        ASSERT_TRUE(world.RunUntil([&] { return Shown(notice) && Shown(card); }, 40))
            << notice << " with " << card;
        std::string seen = ShownTextOf(std::string(notice) + "/" + (notice + 7) + "Text");
        for (char& c : seen) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string& clause : Clauses(ShownTextOf(std::string(card) + "/" + (card + 7) + "Text")))
            EXPECT_EQ(seen.find(clause), std::string::npos)
                << notice << " and " << card << " both say: " << clause;
    };
    Click("Canvas/TourButton");
    Run(1.2f);
    Click("Canvas/Objective/ObjectiveNext");
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(1.2f);
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(1.2f);
    Click("Canvas/camZoomInOutI/camZoomInOutIButton");
    Click("Canvas/camOrbitI/camOrbitIButton");
    Run(1.2f);
    TubeIn();
    StandDown();
    ASSERT_TRUE(world.RunUntil([] { return Shown("Canvas/observeGalvanicI"); }, 10));
    Click("Canvas/observeGalvanicI/observeGalvanicIButton");
    sayOnce("Canvas/GalvanicDone", "Canvas/clickUpArrowI");
    Click("Canvas/GalvanicControls/PullItDown");
    Click("Canvas/ElectrolyticButton");
    Press("Bench/ElectrolyticCell/Plate/PlateDish");
    Run(7.5f);
    Click("Canvas/ElectrolyticControls/LowerElectrodes");
    Run(1.2f);
    Press("Bench/ElectrolyticCell/PowerSupply/PowerSupplyCase");
    Click("Canvas/CloseViewButton");
    Run(1.2f);
    Click("Canvas/CloseViewButton");
    Run(1.2f);
    if (Shown("Canvas/observeElectroleticI")) Click("Canvas/observeElectroleticI/observeElectroleticIButton");
    sayOnce("Canvas/ElectrolyticDone", "Canvas/upArrowI");
}

// Seen from the side one electrode stands behind the other: their names are not on one line there,
// where each would cover the other (seen from either side).
TEST_F(CellsBench, TheElectrodesNamesStandClearOfEachOtherSeenFromASide) {
    for (const char* view : {"Canvas/CameraButtons/LeftViewButton", "Canvas/CameraButtons/RightViewButton"}) {
        Click(view);
        Run(1.5f);
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 zinc =
            cam->WorldToScreenPoint(Any("Bench/GalvanicLabels/ZincLabel")->transform()->position());
        const engine::Vector3 copper =
            cam->WorldToScreenPoint(Any("Bench/GalvanicLabels/CopperLabel")->transform()->position());
        EXPECT_GT(std::abs(zinc.y - copper.y), 0.04f * cam->pixelHeight()) << view;
        // Nor does a rod of the stand, an electrode or its wire cross a name in front of it (behind
        // the cell's parts, the stand's post and the plates ran through their letters).
        for (const char* name : {"Bench/GalvanicLabels/ZincLabel", "Bench/GalvanicLabels/CopperLabel"})
            for (const char* rod : {"StandPost0", "StandPost1", "Stand/ZincPlate", "Stand/CopperPlate",
                                    "GalvanicWires/GalvanicWireZinc", "GalvanicWires/GalvanicWireCopper"}) {
                GameObject* part = Any(kCell + rod);
                auto* shape = part->GetComponentInChildren<engine::Renderer>();
                if (!Shown(kCell + rod) || !shape) continue;  // the wires, until the stand is down
                const engine::Bounds b = shape->bounds();
                const float nearest =
                                (cam->transform()->position() - b.center).magnitude() - b.extents.magnitude(),
                            at = (cam->transform()->position() - Any(name)->transform()->position())
                                     .magnitude();
                EXPECT_FALSE(nearest < at && NameBox(name, cam).Overlaps(on_screen::Drawn(part)))
                    << view << ": " << rod << " across " << name;
            }
    }
}

}  // namespace
