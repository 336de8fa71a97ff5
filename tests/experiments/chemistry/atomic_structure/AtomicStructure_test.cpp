// The chemical bonding lab, headless, on its own scene, as a student uses it: a bond chosen on the
// menu by pressing its sphere, the substance pressed to fly in, Play and Reset clicked; what the
// atoms then show (shells, packed nuclei, the electron that moves, the ions, the shared pairs, the
// free electrons), and the quiz's formulas, marks and verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/atomic_structure/GameManager.h"
#include "experiments/chemistry/atomic_structure/Menu.h"
#include "experiments/chemistry/atomic_structure/Models.h"
#include "experiments/chemistry/atomic_structure/Quiz.h"
#include "experiments/kit/atoms/AtomModel.h"
#include "experiments/kit/common/Children.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace AtomicStructure;
using engine::GameObject;
using engine::testkit::Obj;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/atomic_structure/scenes/AtomicStructure.json";

// --- the quiz's rules ------------------------------------------------------------------------------

struct FormulaCase {
    std::vector<std::string> clicks;
    const char* plain;
    const char* shown;
};

class Formulas : public ::testing::TestWithParam<FormulaCase> {};

TEST_P(Formulas, ElementsStandInTheOrderOfTheirFirstClickWithTheirCounts) {
    const FormulaCase c = GetParam();
    std::vector<ReorderAnswersScript> entries;
    for (const char* s : {"Na", "Cl", "H", "O", "C"}) entries.push_back({s, -1, 0});
    int count = 0;
    for (const std::string& click : c.clicks)
        for (auto& e : entries)
            if (e.nameOfElement == click) {
                if (e.sortedIndex == -1) e.sortedIndex = count++;
                ++e.CountOfElement;
            }
    const Formula f = BuildFormula(entries, count);
    EXPECT_EQ(f.plain, c.plain);
    EXPECT_EQ(f.shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Quiz, Formulas,
    ::testing::Values(FormulaCase{{"H", "O", "H"}, "H2O", "H<sub>2</sub>O"},
                      FormulaCase{{"O", "H", "H"}, "OH2", "OH<sub>2</sub>"},
                      FormulaCase{{"Na", "Cl"}, "NaCl", "NaCl"},
                      FormulaCase{{"C", "H", "H", "H", "H"}, "CH4", "CH<sub>4</sub>"}, FormulaCase{{}, "", ""}));

TEST(QuizRules, AMetalIsItsSymbolAndTheVerdictFollowsTheScore) {
    EXPECT_EQ(MetalFormula("Cu3"), "Cu");
    EXPECT_EQ(MetalFormula("Cu-2"), "Cu");
    const std::vector<std::pair<int, std::string>> verdicts = {
        {0, "You can do better. Please try again"},      {10, "You can do better. Please try again"},
        {11, "You played well. Try again to do better"}, {29, "You played well. Try again to do better"},
        {30, "You really played very well"},             {50, "You really played very well"}};
    for (const auto& [score, verdict] : verdicts) EXPECT_EQ(Verdict(score), verdict) << score;
}

TEST(Lattice, TheOuterAtomsOfTheBlock) {
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 8}, {3, 26}, {4, 56}};
    for (const auto& [side, atoms] : cases) EXPECT_EQ(LatticeAtomCount(side, side, side), atoms) << side;
}

// --- the lab, by the student's gestures ----------------------------------------------------------

class BondingLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(1.5f);
        ASSERT_NE(Lab(), nullptr) << "the lab's controller";
        // The first visit's game plan, read and closed.
        if (Obj("ContextualHelp/GamePlan")) engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    }
    GameManager* Lab() { return GameManager::instance.get(); }
    // The tour opened from the menu and its ionic bond chosen by the card's button.
    void TourToTheSalt() {
        engine::testkit::Click(world, "Canvas/MenuScreen/TourButton");
        engine::testkit::Click(world, "Canvas/TourPanel/TourObjective/Action");
        engine::testkit::Click(world, "Canvas/TourPanel/TourChoose/Action");
    }
    // A bond chosen on the menu and its substance pressed: the camera flies in to the atoms.
    void FlyInto(const std::string& sphere, const std::string& substance) {
        engine::testkit::PressPart(world, "Menu/" + sphere);
        world.RunFor(1.5f);
        engine::testkit::PressPart(world, substance);
        ASSERT_TRUE(world.RunUntil([&] { return Lab() && Lab()->AtomsShown(); }, 10)) << "the fly-in ends among the atoms";
        world.Step();
    }
    static int Electrons(const std::string& atom, const std::string& ring) {
        GameObject* r = GameObject::Find(atom + "/" + ring);
        return r ? static_cast<int>(r->GetComponent<OrbitManager>()->instantiatedObjs.size()) : -1;
    }
    static int Balls(const std::string& atom, const std::string& prefix) {
        int n = 0;
        GameObject* holder = GameObject::Find(atom + "/Nucleus/Nucleons");
        if (!holder) return -1;
        for (auto* c : holder->transform()->children())
            if (c->gameObject()->activeSelf() && c->gameObject()->name.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

TEST_F(BondingLab, SodiumGivesItsOuterElectronToChlorineAndBothBecomeIons) {
    FlyInto("IonicSphere", "Bench/Salt/SaltClick");
    EXPECT_FALSE(Obj("Bench")) << "the salt's table is gone among the atoms";
    // The atoms as the books draw them: shells 2, 8, 1 and 2, 8, 7, nuclei of 11 + 12 and 17 + 18.
    EXPECT_EQ(Electrons("Na0", "orbit1"), 2);
    EXPECT_EQ(Electrons("Na0", "orbit2"), 8);
    EXPECT_EQ(Electrons("Na0", "orbit3[Disable]"), 1);
    EXPECT_EQ(Electrons("Cl1", "orbit3[Disable]"), 7);
    EXPECT_EQ(Balls("Na0", "Proton"), 11);
    EXPECT_EQ(Balls("Na0", "Neutron"), 12);
    EXPECT_EQ(Balls("Cl1", "Proton"), 17);
    EXPECT_EQ(Balls("Cl1", "Neutron"), 18);

    engine::testkit::Click(world, "Canvas/BottomPanel/Play");
    EXPECT_FALSE(Obj("Canvas/BottomPanel/Play")) << "Play runs once";
    // Midway the electron has left sodium and travels between the atoms.
    world.RunFor(1.0f);
    GameObject* electron = Lab()->NALastOrbitObj.get();
    ASSERT_NE(electron, nullptr);
    EXPECT_EQ(electron->transform()->parent(), nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return !Lab()->isSimulatedIonic; }, 20));
    world.Step();  // the ions' rings are drawn on their first frame
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/ResultBox/ResultText").find("Ionic bonding completed for NaCl"),
              std::string::npos);
    // The ions with full shells: Na+ 2, 8 and Cl- 2, 8, 8.
    EXPECT_EQ(engine::testkit::TextOf("Na+0/Nucleus/Label"), "Na+");
    EXPECT_EQ(Electrons("Na+0", "orbit2"), 8);
    EXPECT_FALSE(Obj("Na+0/orbit3[Disable]"));
    EXPECT_EQ(Electrons("Cl-1", "orbit3[Disable]"), 8);
    EXPECT_EQ(Balls("Cl-1", "Proton"), 17) << "an ion keeps its element's nucleus";
    ASSERT_EQ(Lab()->ionicAtoms.size(), 2u);
    world.RunFor(6.0f);
    const float apart =
        (Lab()->ionicAtoms[0]->transform()->position() - Lab()->ionicAtoms[1]->transform()->position()).magnitude();
    EXPECT_LT(apart, 0.36f) << "the opposite ions have pulled together";
    EXPECT_EQ(engine::testkit::TextOf(kit::ChildIfAny(Lab()->ionicAtoms[1].get(), 1)), "Cl-");

    // Reset mid-run: both atoms back as they were, the result gone, Play there again.
    engine::testkit::Click(world, "Canvas/BottomPanel/Reset");
    engine::testkit::Click(world, "Canvas/BottomPanel/Play");
    world.RunFor(1.0f);
    engine::testkit::Click(world, "Canvas/BottomPanel/Reset");
    world.Step();
    EXPECT_EQ(Electrons("Na0", "orbit3[Disable]"), 1);
    EXPECT_EQ(Electrons("Cl1", "orbit3[Disable]"), 7);
    EXPECT_FALSE(Obj("Canvas/ResultBox"));
    EXPECT_TRUE(Obj("Canvas/BottomPanel/Play"));
    EXPECT_EQ(Lab()->ionicAtoms.size(), 2u) << "one pair of ion spheres, not two";
}

// As the bond finishes the atoms give way to their ions without a blank frame: on every frame a
// sodium and a chlorine stand drawn, each with its first shell's ring and electrons and its nucleus.
TEST_F(BondingLab, TheAtomsBecomeIonsWithoutABlankFrame) {
    FlyInto("IonicSphere", "Bench/Salt/SaltClick");
    auto drawn = [](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            GameObject* ring = GameObject::Find(std::string(name) + "/orbit1");
            auto* line = ring ? ring->GetComponent<engine::LineRenderer>() : nullptr;
            if (line && line->enabled() && line->positionCount() > 0 && Electrons(name, "orbit1") > 0 &&
                Balls(name, "Proton") > 0)
                return true;
        }
        return false;
    };
    engine::testkit::Click(world, "Canvas/BottomPanel/Play");
    int after = -1;
    for (int frame = 0; frame < 60 * 20 && after < 30; ++frame) {
        world.Step();
        if (after >= 0 || !Lab()->isSimulatedIonic) ++after;
        ASSERT_TRUE(drawn({"Na0", "Na+0"})) << "frame " << frame << ": no sodium drawn";
        ASSERT_TRUE(drawn({"Cl1", "Cl-1"})) << "frame " << frame << ": no chlorine drawn";
    }
    ASSERT_GE(after, 0) << "the bond finished";
    EXPECT_FALSE(GameObject::Find("Na0")) << "the atoms went once the ions were drawn";
    EXPECT_FALSE(GameObject::Find("Cl1"));
    EXPECT_EQ(Electrons("Cl-1", "orbit3[Disable]"), 8);
}

// Once the ions touch, "Na+" and "Cl-" stand apart, each beside its own sphere on the far side
// from the other, and the spheres keep below the captions ("Opposite charges attract").
TEST_F(BondingLab, TheIonsNamesAndCaptionsStayClearOfEachOtherWhenTheyMeet) {
    FlyInto("IonicSphere", "Bench/Salt/SaltClick");
    engine::testkit::Click(world, "Canvas/BottomPanel/Play");
    ASSERT_TRUE(world.RunUntil([&] { return !Lab()->isSimulatedIonic; }, 20));
    world.RunFor(6.0f);
    ASSERT_EQ(Lab()->ionicAtoms.size(), 2u);
    GameObject* na = Lab()->ionicAtoms[0].get();
    GameObject* cl = Lab()->ionicAtoms[1].get();
    ASSERT_LT((na->transform()->position() - cl->transform()->position()).magnitude(), 0.36f) << "the ions have met";
    auto screen = [](GameObject* o) { return engine::Camera::main()->WorldToScreenPoint(o->transform()->position()); };
    GameObject* naName = kit::ChildIfAny(na, 1);
    GameObject* clName = kit::ChildIfAny(cl, 1);
    ASSERT_TRUE(naName && clName);
    EXPECT_EQ(engine::testkit::TextOf(naName), "Na+");
    EXPECT_EQ(engine::testkit::TextOf(clName), "Cl-");
    const float w = static_cast<float>(engine::Screen::width());
    EXPECT_LT(screen(naName).x, screen(na).x) << "Na+ stands left of sodium";
    EXPECT_GT(screen(clName).x, screen(cl).x) << "Cl- stands right of chlorine";
    EXPECT_GT(screen(clName).x - screen(naName).x, 0.08f * w) << "the two names are apart on the screen";
    for (const char* caption : {"PairLabel", "IonsLabel"}) {
        GameObject* words = engine::testkit::AnyNamed(caption);
        ASSERT_NE(words, nullptr) << caption;
        for (GameObject* ion : {na, cl})
            EXPECT_LT(ion->transform()->position().y + ion->transform()->localScale.y / 2,
                      words->transform()->position().y - 0.1f)
                << ion->name << " under " << caption;
    }
}

// The caption "Their ions" stands between the two ion spheres under the atoms: on the
// screen neither sphere may touch its words, as the atoms fly in nor once the student has turned the
// view as the lab invites (chlorine's sphere, turned, once stood over a longer caption's end).
TEST_F(BondingLab, TheIonsCaptionStandsClearOfBothIonSpheres) {
    FlyInto("IonicSphere", "Bench/Salt/SaltClick");
    ASSERT_EQ(Lab()->ionicAtoms.size(), 2u);
    GameObject* caption = Obj("IonicLabels/IonsLabel");
    ASSERT_NE(caption, nullptr);
    auto* words = caption->GetComponent<engine::TextMesh>();
    ASSERT_NE(words, nullptr);
    ASSERT_FALSE(words->text.empty());
    GameObject* reset = Obj("Canvas/BottomPanel/Reset");
    ASSERT_NE(reset, nullptr);
    const engine::Rect row = engine::RectTransformUtility::ScreenRect(reset->transform());
    const float buttonsTop = row.y + row.height;
    auto clear = [&](const char* view) {
        SCOPED_TRACE(view);
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 right = cam->transform()->right();
        const engine::Vector3 at = cam->WorldToScreenPoint(caption->transform()->position());
        // The words' height on the screen as the window draws them, and their width at about half
        // an em a letter (a little more, to be safe).
        const engine::Vector3 up = cam->WorldToScreenPoint(
            caption->transform()->TransformPoint({0, words->characterSize * words->fontSize / 10.f, 0}));
        const float high = std::abs(up.y - at.y);
        const float halfWide = 0.27f * high * static_cast<float>(words->text.size());
        for (const auto& ion : Lab()->ionicAtoms) {
            const engine::Vector3 c = cam->WorldToScreenPoint(ion->transform()->position());
            const engine::Vector3 edge =
                cam->WorldToScreenPoint(ion->transform()->position() + right * (ion->transform()->lossyScale().x / 2));
            const float r = std::abs(edge.x - c.x);
            const float sideways = std::abs(c.x - at.x) - (halfWide + r);
            const float upDown = std::abs(c.y - at.y) - (high / 2 + r);
            EXPECT_GT(std::max(sideways, upDown), 0.f)
                << ion->name << " sphere at (" << c.x << ", " << c.y << ") r " << r << " over the caption at (" << at.x
                << ", " << at.y << "), " << 2 * halfWide << " x " << high;
            // Nor does a sphere or its name come down onto the buttons under them.
            GameObject* name = kit::ChildIfAny(ion.get(), 1);
            ASSERT_NE(name, nullptr);
            const float nameLow = cam->WorldToScreenPoint(name->transform()->position()).y - high;
            EXPECT_GT(std::min(c.y - r, nameLow), buttonsTop) << ion->name << " above the buttons";
        }
    };
    clear("as the atoms fly in");
    // The walk's turn of the view: a drag from chlorine's nucleus, to the right and a little up.
    const float px = static_cast<float>(engine::Screen::height()) / 1080.f;
    const engine::Vector3 from = engine::Camera::main()->WorldToScreenPoint(Obj("Cl1/Nucleus")->transform()->position());
    engine::HeadlessInput::Drag({from.x, from.y}, {from.x + 220 * px, from.y - 60 * px}, 10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    clear("turned by the student");
}

// A long drag round the atoms turns the view only so far: seen end-on, sodium and chlorine (their
// labels, their ions) would stand in one stack in the middle of the screen.
TEST_F(BondingLab, ADragRoundTheAtomsKeepsThemSideBySide) {
    FlyInto("IonicSphere", "Bench/Salt/SaltClick");
    auto x = [](const char* atom) {
        return engine::Camera::main()->WorldToScreenPoint(Obj(std::string(atom) + "/Nucleus")->transform()->position()).x;
    };
    const float w = static_cast<float>(engine::Screen::width());
    const float px = static_cast<float>(engine::Screen::height()) / 1080.f;  // a 1080-high screen's pixel
    for (const float by : {900.f, -1800.f}) {  // far round one way, then as far the other
        SCOPED_TRACE(by);
        const engine::Vector3 from = engine::Camera::main()->WorldToScreenPoint(Obj("Cl1/Nucleus")->transform()->position());
        engine::HeadlessInput::Drag({from.x, from.y}, {from.x + by * px, from.y - 60 * px}, 10);
        const engine::Vector3 was = engine::Camera::main()->transform()->position();
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
        EXPECT_GT((engine::Camera::main()->transform()->position() - was).magnitude(), 0.5f) << "the drag turns the view";
        EXPECT_GT(std::abs(x("Cl1") - x("Na0")), 0.1f * w) << "the two atoms stand apart on the screen";
    }
}

TEST_F(BondingLab, TheHydrogensShareTheirElectronsWithOxygen) {
    FlyInto("CovalentSphere", "Bench/Water/WaterClick");
    EXPECT_EQ(Electrons("H0", "orbit1"), 1);
    EXPECT_EQ(Electrons("O1", "orbit2"), 6);
    engine::testkit::Click(world, "Canvas/BottomPanel/Play");
    ASSERT_TRUE(world.RunUntil([&] { return !Lab()->isSimulatedCovalent; }, 20));
    const engine::Vector3 o = Obj("O1")->transform()->position();
    // Water is bent: the two arms stand about 104.5 degrees apart, not in a line.
    const engine::Vector3 arm0 = Obj("H0")->transform()->position() - o,
                          arm2 = Obj("H2")->transform()->position() - o;
    const float bend = std::acos(engine::Vector3::Dot(arm0.normalized(), arm2.normalized())) * 57.29578f;
    EXPECT_NEAR(bend, 104.5f, 2.0f) << "the angle H-O-H";
    // The outer ring of oxygen, stopped: which of its electrons faces a hydrogen, and how squarely.
    auto* outer = Obj("O1/orbit2")->GetComponent<OrbitManager>();
    auto facing = [&](engine::Vector3 arm) {
        float best = -2;
        for (auto& e : outer->instantiatedObjs)
            best = std::max(
                best, engine::Vector3::Dot((e->transform()->position() - o).normalized(), arm.normalized()));
        return best;
    };
    for (const char* h : {"H0", "H2"}) {
        SCOPED_TRACE(h);
        const engine::Vector3 at = Obj(h)->transform()->position();
        EXPECT_NEAR((o - at).magnitude(), Lab()->bondLength, 0.05f)
            << "the hydrogen closes in to the bond length";
        // Hydrogen's electron now sits on the oxygen's side, where the shells overlap: a shared pair,
        // met by one of oxygen's own.
        auto* ring = Obj(std::string(h) + "/orbit1")->GetComponent<OrbitManager>();
        const engine::Vector3 e = ring->instantiatedObjs[0]->transform()->position();
        EXPECT_LT((e - o).magnitude(), (at - o).magnitude() - 0.3f)
            << "hydrogen's electron on the oxygen's side";
        EXPECT_GT(facing(at - o), 0.99f) << "an electron of oxygen's outer shell faces the hydrogen";
        // Each hydrogen's own stick runs from the oxygen's centre to its own, along its arm.
        GameObject* stick = Obj(std::string(h) + "/BondStick");
        ASSERT_TRUE(stick && stick->activeInHierarchy()) << "the bond stick has grown between them";
        const engine::Vector3 axis = stick->transform()->TransformDirection(engine::Vector3::up());
        EXPECT_GT(std::abs(engine::Vector3::Dot(axis.normalized(), (at - o).normalized())), 0.99f);
        EXPECT_NEAR((stick->transform()->position() - (o + at) * 0.5f).magnitude(), 0.0f, 0.02f);
    }
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/ResultBox/ResultText").find("Covalent bonding completed"),
              std::string::npos);
}

TEST_F(BondingLab, CopperGetsOneSeaOfFreeElectronsHoweverOftenItIsRun) {
    FlyInto("MetallicSphere", "Bench/CopperWire/WireClick");
    EXPECT_EQ(static_cast<int>(Lab()->atomicObjs.size()), 26) << "the lattice's 26 copper ions";
    auto freeElectrons = [&] {
        int n = 0;
        for (auto& o : Lab()->atomicObjs)
            if (o && o->GetComponent<ElectronsMovementScript>()) ++n;
        return n;
    };
    engine::testkit::Click(world, "Canvas/BottomPanel/Play");
    EXPECT_EQ(freeElectrons(), 54);
    Lab()->SimulateButton();  // a second play (the scene's binding, the tour's button) adds none
    EXPECT_EQ(freeElectrons(), 54);
    engine::testkit::Click(world, "Canvas/BottomPanel/Reset");
    engine::testkit::Click(world, "Canvas/BottomPanel/Play");
    EXPECT_EQ(freeElectrons(), 54);
    EXPECT_EQ(static_cast<int>(Lab()->atomicObjs.size()), 26 + 54);
    // The electrons spread from where they came in, through the lattice.
    world.RunFor(6.0f);
    engine::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (auto& o : Lab()->atomicObjs)
        if (o && o->GetComponent<ElectronsMovementScript>()) {
            const engine::Vector3 p = o->transform()->localPosition;
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
    EXPECT_GT(hi.x - lo.x, 0.5f);
}

// The tour's cards: clear of the bond's words, and the card that names the ions waits for the
// bond: while the electron flies the Play card stays and Reset is still locked.
TEST_F(BondingLab, TheToursIonsCardComesOnceTheBondHasFormed) {
    auto click = [&](const std::string& p) { engine::testkit::Click(world, p); };
    click("Canvas/MenuScreen/TourButton");
    click("Canvas/TourPanel/TourObjective/Action");
    click("Canvas/TourPanel/TourChoose/Action");
    world.RunFor(0.5f);
    // The dish's screen shows the bond's words and the tour's card, each clear of the other.
    auto rect = [](const std::string& p) {
        return engine::RectTransformUtility::ScreenRect(engine::testkit::Obj(p)->transform());
    };
    ASSERT_TRUE(engine::testkit::Shown("Canvas/IonicPanel/IonicPanelInfo"));
    EXPECT_FALSE(rect("Canvas/IonicPanel/IonicPanelInfo").Overlaps(rect("Canvas/TourPanel/TourZoom")));
    EXPECT_FALSE(rect("Canvas/IonicPanel/IonicPanelInfo").Overlaps(rect("Canvas/TourPanel/ExitTour")));
    click("Canvas/TourPanel/TourZoom/Action");
    ASSERT_TRUE(world.RunUntil([] { return engine::testkit::Shown("Canvas/TourPanel/TourPlay"); }, 15));
    click("Canvas/TourPanel/TourPlay/Action");
    world.RunFor(1.0f);
    ASSERT_TRUE(Lab()->Running()) << "the electron is on its way";
    EXPECT_TRUE(engine::testkit::Shown("Canvas/TourPanel/TourPlay"));
    EXPECT_FALSE(engine::testkit::Shown("Canvas/TourPanel/TourReset")) << "no ions yet";
    ASSERT_TRUE(world.RunUntil([&] { return !Lab()->Running(); }, 20));
    world.Step();
    EXPECT_TRUE(engine::testkit::Shown("Canvas/TourPanel/TourReset"));
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/TourPanel/TourReset/Words").find("Na+ (2, 8)"),
              std::string::npos);
    click("Canvas/TourPanel/TourReset/Action");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/TourPanel/TourBack"));
}

// In the tour the salt takes no click (each card's button takes its step), so the fly-in card asks
// for its own button by its caption: it asked the student to click the salt, which did nothing.
TEST_F(BondingLab, TheToursFlyInCardAsksForTheButtonThatFliesIn) {
    auto click = [&](const std::string& p) { engine::testkit::Click(world, p); };
    click("Canvas/MenuScreen/TourButton");
    click("Canvas/TourPanel/TourObjective/Action");
    click("Canvas/TourPanel/TourChoose/Action");
    world.RunFor(1.5f);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/TourPanel/TourZoom"));
    engine::testkit::PressPart(world, "Bench/Salt/SaltClick");
    world.RunFor(2.0f);
    ASSERT_FALSE(Lab()->isZooming || Lab()->AtomsShown()) << "the salt took a click in the tour";
    const std::string words = engine::testkit::ShownTextOf("Canvas/TourPanel/TourZoom/Words");
    const std::string button = engine::testkit::ShownTextOf("Canvas/TourPanel/TourZoom/Action");
    ASSERT_FALSE(button.empty());
    EXPECT_NE(words.find("Press " + button), std::string::npos) << words;
    click("Canvas/TourPanel/TourZoom/Action");
    EXPECT_TRUE(world.RunUntil([&] { return Lab()->AtomsShown(); }, 15)) << "its button flies in";
}

// The bottom caption asks for a click on the substance only where the substance takes one: in the
// student's own time, not in the tour (there it stood under the card that asks for Fly in).
TEST_F(BondingLab, TheCaptionAsksForAClickOnTheSubstanceOnlyWhereItTakesOne) {
    const std::string asks = "Click the substance on the table";
    {
        SCOPED_TRACE("free");
        engine::testkit::PressPart(world, "Menu/IonicSphere");
        world.RunFor(1.5f);
        EXPECT_NE(engine::testkit::ShownTextOf("Canvas/PreZoom").find(asks), std::string::npos);
        engine::testkit::PressPart(world, "Bench/Salt/SaltClick");
        EXPECT_TRUE(world.RunUntil([&] { return Lab()->AtomsShown(); }, 10)) << "the salt takes the click";
    }
    engine::testkit::Click(world, "Canvas/BottomPanel/Back");
    world.RunFor(1.5f);
    {
        SCOPED_TRACE("tour");
        TourToTheSalt();
        world.RunFor(1.5f);
        ASSERT_TRUE(engine::testkit::Shown("Canvas/TourPanel/TourZoom"));
        EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/PreZoom").find(asks), std::string::npos)
            << "the caption asks for a click the salt does not take";
    }
}

// The zoom slider turns the view among a bond's atoms: hidden on the quiz, back for a bond after it.
TEST_F(BondingLab, TheZoomSliderIsHiddenOnTheQuizAndBackAmongABondsAtoms) {
    const char* slider = "Canvas/ZoomControls/ZoomSlider";
    ASSERT_TRUE(engine::testkit::Any(slider)) << "the zoom slider";
    engine::testkit::PressPart(world, "Menu/QuizButton");
    world.RunFor(1.0f);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/QuizPanel"));
    EXPECT_FALSE(engine::testkit::Shown(slider)) << "nothing to turn on the quiz";
    engine::testkit::Click(world, "Canvas/BottomPanel/Back");
    world.RunFor(1.5f);
    FlyInto("CovalentSphere", "Bench/Water/WaterClick");
    EXPECT_TRUE(engine::testkit::Shown(slider)) << "among the atoms again";
}

// The tour's Choose opens the ionic bond as a click on its sphere does, the zoom slider with it.
// Zoomed in as far as the slider goes, the atoms' names keep clear of the zoom's caption (in the
// student's own time) and of the tour's card (in the tour), by their widths at a letter half their
// size wide (wider than the window's font draws them).
TEST_F(BondingLab, ZoomedInTheAtomsNamesKeepClearOfTheZoomsCaptionAndTheToursCard) {
    auto halfWidth = [](GameObject* go) {
        const engine::Camera* eye = engine::Camera::main();
        auto* mesh = go->GetComponent<engine::TextMesh>();
        const engine::Vector3 at = eye->WorldToScreenPoint(go->transform()->position());
        const engine::Vector3 up = eye->WorldToScreenPoint(
            go->transform()->TransformPoint({0, mesh->characterSize * mesh->fontSize / 10, 0}));
        return 0.25f * std::hypot(up.x - at.x, up.y - at.y) * mesh->text.size();
    };
    auto zoomIn = [&] {
        auto* slider = Obj("Canvas/ZoomControls/ZoomSlider")->GetComponent<engine::Slider>();
        slider->set_value(slider->minValue);
        world.RunFor(0.5f);
    };
    auto x = [](GameObject* go) {
        return engine::Camera::main()->WorldToScreenPoint(go->transform()->position()).x;
    };
    {
        SCOPED_TRACE("free");
        FlyInto("IonicSphere", "Bench/Salt/SaltClick");
        zoomIn();
        GameObject* cl = Obj("ClLabel");
        GameObject* caption = Obj("Canvas/ZoomControls/ZoomSlider/ZoomCaption");
        ASSERT_TRUE(cl && caption);
        auto* words = caption->GetComponent<engine::Text>();
        const float scale = static_cast<float>(engine::Screen::height()) / 1080;
        const engine::Rect rect = engine::RectTransformUtility::ScreenRect(caption->transform());
        const float captionLeft =
            rect.x + rect.width / 2 - 0.25f * words->fontSize * scale * words->text.size();
        EXPECT_LT(x(cl) + halfWidth(cl), captionLeft) << "chlorine's name runs into the zoom's caption";
        engine::testkit::Click(world, "Canvas/BottomPanel/Back");
        world.RunFor(1.5f);
    }
    {
        SCOPED_TRACE("tour");
        TourToTheSalt();
        engine::testkit::Click(world, "Canvas/TourPanel/TourZoom/Action");
        ASSERT_TRUE(
            world.RunUntil([&] { return Lab()->AtomsShown() && Obj("Canvas/TourPanel/TourPlay"); }, 15));
        zoomIn();
        GameObject* na = Obj("NaLabel");
        ASSERT_NE(na, nullptr);
        const engine::Rect card =
            engine::RectTransformUtility::ScreenRect(Obj("Canvas/TourPanel/TourPlay")->transform());
        EXPECT_GT(x(na) - halfWidth(na), card.x + card.width) << "sodium's name runs into the tour's card";
    }
}

TEST_F(BondingLab, TheToursChoiceBringsTheZoomSliderAsTheMenuDoes) {
    const char* slider = "Canvas/ZoomControls/ZoomSlider";
    EXPECT_FALSE(engine::testkit::Shown(slider)) << "nothing to zoom on the menu";
    TourToTheSalt();
    world.RunFor(0.5f);
    EXPECT_TRUE(engine::testkit::Shown(slider));
}

TEST_F(BondingLab, TheQuizMarksTheFormulaAndTheBucketAndListsTheAnswers) {
    engine::testkit::PressPart(world, "Menu/QuizButton");
    world.RunFor(1.0f);
    auto* quiz = FinalGameScript::instance.get();
    ASSERT_NE(quiz, nullptr);
    quiz->Reshuffle(3);  // water first, then common salt
    auto click = [&](const std::string& p) { engine::testkit::Click(world, "Canvas/QuizPanel/" + p); };
    click("Buckets/ionic");  // no formula yet: no flight
    EXPECT_FALSE(quiz->isDragBucket);
    for (const char* e : {"H", "H", "O"}) click(std::string("Elements/") + e);
    click("Submit");
    EXPECT_TRUE(quiz->isAnswerCorrect);
    click("Elements/Na");  // an accepted formula takes no more elements
    EXPECT_EQ(quiz->resultString, "H2O");
    click("Buckets/ionic");  // water is covalent: the formula's 5 alone
    world.RunFor(3.0f);
    EXPECT_EQ(quiz->scoreInt, 5);
    ASSERT_EQ(quiz->answeredQues.size(), 1u);
    EXPECT_EQ(quiz->answeredQues[0].question, "H<sub>2</sub>O");
    EXPECT_EQ(quiz->answeredQues[0].score, "5");
    // A wrong formula is cleared and the question stays; the right one and the right bucket score 10.
    for (const char* e : {"Cl", "Na"}) click(std::string("Elements/") + e);
    click("Submit");
    EXPECT_FALSE(quiz->isAnswerCorrect);
    EXPECT_EQ(quiz->resultString, "");
    for (const char* e : {"Na", "Cl"}) click(std::string("Elements/") + e);
    click("Submit");
    click("Buckets/ionic");
    world.RunFor(3.0f);
    EXPECT_EQ(quiz->scoreInt, 15);
    EXPECT_EQ(quiz->answeredQues.back().score, "10");
    // Two of the other three skipped, then the last one too: the final panel comes with the two
    // answered.
    for (int i = 0; i < 2; ++i) click("Skip");
    EXPECT_FALSE(engine::testkit::Shown("Canvas/QuizPanel/GameOver")) << "one question still to go";
    click("Skip");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/QuizPanel/GameOver"))
        << "skipping the last question ends the quiz";
    EXPECT_EQ(quiz->answeredQues.size(), 2u);
}

// The final panel lies over the finished quiz: its question and hint neither stand out over the
// panel's top edge nor show through it, and the menu's button below stays clear of the panel's foot.
TEST_F(BondingLab, TheQuizsFinalPanelCoversTheQuestionAndLeavesTheMenuButtonClear) {
    engine::testkit::PressPart(world, "Menu/QuizButton");
    world.RunFor(1.0f);
    for (int i = 0; i < 5; ++i) engine::testkit::Click(world, "Canvas/QuizPanel/Skip");
    ASSERT_TRUE(engine::testkit::Shown("Canvas/QuizPanel/GameOver"));
    ASSERT_TRUE(engine::testkit::Shown("Canvas/BottomPanel/Back")) << "the menu's button on the quiz";
    EXPECT_EQ(Obj("Canvas/QuizPanel/GameOver")->GetComponent<engine::Image>()->color.a, 1.f)
        << "the finished quiz shows through the panel";
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect panel = on_screen::Laid("Canvas/QuizPanel/GameOver");
            for (const char* words : {"Canvas/QuizPanel/Question", "Canvas/QuizPanel/QuizHint"}) {
                const engine::Rect r = on_screen::Laid(words);
                EXPECT_GE(r.y, panel.y) << words << " stands out over the panel's top";
                EXPECT_LE(r.y + r.height, panel.y + panel.height) << words;
            }
            EXPECT_FALSE(panel.Overlaps(on_screen::Laid("Canvas/BottomPanel/Back")))
                << "the menu's button lies over the panel's foot";
        },
        [&] { world.RunFor(0.1f); });
}

}  // namespace
