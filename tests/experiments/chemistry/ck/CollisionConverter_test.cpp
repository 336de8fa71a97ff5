// The collision theory and catalytic converter benches as a student meets them: the cases and
// their animations, the delayed Run, the heater and the ice bath; the converter's efficiency table
// and its count-up, the particles and molecule displays, the views, the car body and its silencer,
// the second camera and the surface close-up; the delayed calls that must not reach a case chosen
// since or a copy built afresh; the water bath.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/ck/CatalyticConverter.h"
#include "experiments/chemistry/ck/CollisionTheory.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;
using engine::GameObject;

const std::string kCollision = "Experiments/1.5/CollisionTheory(Clone)/";
const std::string kConverter = "Experiments/1.6/CatalyticConverter(Clone)/";

struct Collision : KineticsLab {
    CK::Experiment1_3Controller* c = nullptr;
    CK::Experiment1_3UIController* u = nullptr;
    CK::InteractiononBeaker* beaker = nullptr;
    void SetUp() override {
        KineticsLab::SetUp();
        Click("UICanvas/TabBar/TabRow/1.5");
        Run(0.3f);
        c = Obj(kCollision + "CollisionBench")->GetComponent<CK::Experiment1_3Controller>();
        u = Obj(kCollision + "Screen/CollisionPanel")->GetComponent<CK::Experiment1_3UIController>();
        beaker = c->interactiononBeaker.get();
        ASSERT_TRUE(c && u && beaker);
    }
    void Case(int k) { Click(kCollision + "Screen/CollisionPanel/Case" + std::to_string(k)); }
    bool BeakerOpen() { return beaker->boxCollider->enabled(); }
};

TEST_F(Collision, TheControlRunComesFirstThenTheListOpens) {
    EXPECT_EQ(u->State, CK::Experiment1_3UIController::CONTROL);
    EXPECT_TRUE(BeakerOpen());
    EXPECT_FALSE(u->tMP_Dropdown->interactable);
    beaker->OnMouseDown();
    EXPECT_FALSE(BeakerOpen());
    Run(3.5f);
    EXPECT_FALSE(u->Run->interactable);
    Run(1);
    EXPECT_TRUE(u->Run->interactable) << "Run opens 4 s after the pour";
    Click(kCollision + "Screen/CollisionPanel/Run");
    EXPECT_EQ(c->currentstaename, "Control");
    EXPECT_TRUE(c->LINES[0]->activeSelf());
    EXPECT_TRUE(u->tMP_Dropdown->interactable);
    Run(0.5f);
    EXPECT_TRUE(engine::testkit::Shown(kCollision + "Screen/CollisionPanel/ReactionTime/Took3"));
}

// The catalyst's dropper rests on something: it stands in its bottle on the bench, its tip down in
// the bottle; the catalyst's pour takes it over the beaker, its tip into the beaker's mouth, and
// puts it back. It hung in the air above the beaker, held by nothing.
TEST_F(Collision, TheDropperStandsInItsBottleAndVisitsTheBeakerOnlyForTheCatalyst) {
    auto box = [&](const std::string& part) {
        GameObject* go = Obj(kCollision + "CollisionBench/" + part);
        EXPECT_NE(go, nullptr) << part;
        return go ? go->GetComponent<engine::Renderer>()->bounds() : engine::Bounds();
    };
    const float bench = Obj("Table")->GetComponent<engine::Renderer>()->bounds().max().y;
    auto inBottle = [&] {
        const engine::Bounds tip = box("Dropper/DropperTube"),
                             glass = box("CatalystBottle/CatalystBottleGlass");
        EXPECT_NEAR(glass.min().y, bench, 0.01f) << "the bottle stands on the bench";
        EXPECT_LT(tip.min().y, glass.max().y) << "the dropper's tip is down in its bottle";
        EXPECT_GT(tip.min().y, glass.min().y);
        EXPECT_LT(std::abs(tip.center.x - glass.center.x), glass.extents.x);
        EXPECT_LT(std::abs(tip.center.z - glass.center.z), glass.extents.z);
    };
    inBottle();
    beaker->OnMouseDown();  // the control: the dropper stays
    Run(1);
    inBottle();
    Run(3.5f);
    u->RunExperiment();
    u->tMP_Dropdown->set_value(1);  // the catalyst
    beaker->OnMouseDown();
    Run(1.1f);
    const engine::Bounds tip = box("Dropper/DropperTube"), glass = box("Beaker/BeakerGlass");
    EXPECT_LT(tip.min().y, glass.max().y) << "its tip in the beaker's mouth";
    EXPECT_LT(std::abs(tip.center.x - glass.center.x), glass.extents.x);
    Run(1.5f);
    inBottle();
}

// The catalyst's bottle is one a student sees and names: at both sizes, from the bench's view, it is
// drawn well over a finger's height, and the "Catalyst" on its front faces the student in letters
// 12 px high or more. At 1366 x 768 it was a thumb-sized bottle with no name.
TEST_F(Collision, TheCatalystsBottleIsSeenAndNamedFromTheBench) {
    GameObject* glass = Obj(kCollision + "CollisionBench/CatalystBottle/CatalystBottleGlass");
    GameObject* name = Obj(kCollision + "CollisionBench/CatalystBottle/CatalystBottleName");
    ASSERT_TRUE(glass && name);
    auto* word = name->GetComponent<engine::TextMesh>();
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, "Catalyst");
    on_screen::AtBothSizes(
        [&] {
            engine::Camera* cam = engine::Camera::main();
            EXPECT_GE(on_screen::DrawnShape(*glass->GetComponent<engine::Renderer>(), cam).height,
                      0.07f * float(engine::Screen::height()))
                << "the bottle's height on the screen";
            EXPECT_GE(on_screen::WordOnScreen(*word, cam).high, 12) << "its name's letters";
            EXPECT_GT(engine::Vector3::Dot(name->transform()->forward(), cam->transform()->forward()), 0.9f)
                << "its name faces the student";
        },
        [&] { Run(0.1f); });
}

struct RunCase {
    int state;
    const char* direction;  // "" for the cases without one
    const char* reaction;
    int line;
    const char* pour;
    const char* idle;
};

TEST_F(Collision, EachCaseAndDirectionPlaysItsOwnStates) {
    beaker->OnMouseDown();
    Run(4.2f);
    u->RunExperiment();
    for (const RunCase& k : std::vector<RunCase>{{1, "", "CATALYST", 1, "5_pour", "idl_molecul_1"},
                                                 {2, "i", "molecule", 2, "10_pour", "idl_molecul_1"},
                                                 {2, "d", "Con_Dcrs", 3, "3_pour", "idl_Con_Dcrs"},
                                                 {3, "i", "S_Incr", 4, "5_pour", "con_S_Inc"},
                                                 {3, "d", "S_Dcrs", 5, "5_pour", "con_S_dcrs"},
                                                 {4, "i", "T_Incr", 6, "5_pour", "idl_molecul_1"},
                                                 {4, "d", "T_dcrs", 7, "5_pour", "idl_molecul_1"}}) {
        u->tMP_Dropdown->set_value(k.state == u->tMP_Dropdown->value() ? 0 : k.state);
        u->tMP_Dropdown->set_value(k.state);
        if (*k.direction) {
            EXPECT_FALSE(BeakerOpen()) << "the beaker waits for the direction";
            u->Increment_Decrement(k.direction);
        }
        EXPECT_EQ(c->anim_pour_state, k.pour) << k.reaction;
        EXPECT_EQ(c->idel_state, k.idle) << k.reaction;
        ASSERT_TRUE(BeakerOpen()) << k.reaction;
        beaker->OnMouseDown();
        Run(k.state == 1 ? 8.2f : 4.2f);
        ASSERT_TRUE(u->Run->interactable) << k.reaction;
        u->RunExperiment();
        EXPECT_EQ(c->currentstaename, k.reaction);
        EXPECT_TRUE(c->LINES[k.line]->activeSelf()) << k.reaction;
        if (k.state == 4) {
            bool hot = std::string(k.direction) == "i";
            EXPECT_EQ(c->Heat->activeSelf(), hot);
            EXPECT_EQ(c->Cool->activeSelf(), !hot);
        }
    }
    u->tMP_Dropdown->set_value(0);
    EXPECT_FALSE(c->Heat->activeSelf());
    EXPECT_FALSE(c->Cool->activeSelf());
    EXPECT_TRUE(c->LINES[0]->activeSelf()) << "the control's bar stays";
    EXPECT_FALSE(c->LINES[7]->activeSelf());
}

TEST_F(Collision, APourLeftBehindDoesNotOpenRunForTheNextCaseOrTheNextCopy) {
    beaker->OnMouseDown();
    Run(2);
    u->tMP_Dropdown->interactable = true;
    u->tMP_Dropdown->set_value(2);  // concentration, no direction yet
    Run(3);
    EXPECT_FALSE(u->Run->interactable) << "the earlier pour's delayed call was dropped";
    u->Increment_Decrement("i");
    beaker->OnMouseDown();
    Run(2);
    Click("UICanvas/ResetButton");
    Run(0.3f);
    auto* fresh = Obj(kCollision + "Screen/CollisionPanel")->GetComponent<CK::Experiment1_3UIController>();
    Run(3);
    EXPECT_FALSE(fresh->Run->interactable) << "nothing of the old copy reaches the new one";
}

// A case (or a direction) chosen while the last one still reacts starts clean: its pour fills the
// beaker again (the same pour clip as the last case's), and the last run's time is gone until this
// one runs.
TEST_F(Collision, ACaseChosenMidRunPoursItsOwnMoleculesAndDropsTheOldTime) {
    const std::string panel = kCollision + "Screen/CollisionPanel/";
    auto pourAndRun = [&](const char* direction) {
        Click(panel + direction);
        ASSERT_TRUE(BeakerOpen()) << direction;
        beaker->OnMouseDown();
        Run(4.5f);
        EXPECT_TRUE(engine::testkit::Shown(kCollision + "CollisionBench/Beaker/MoleculesA"))
            << "the poured molecules are in the beaker";
        const engine::Color red = Obj(kCollision + "CollisionBench/Beaker/MoleculesA/MoleculesARed0")
                                      ->GetComponent<engine::Renderer>()->GetDrawnColor("_Color");
        EXPECT_GT(red.r, 0.8f) << "red before the run, not the last run's purple";
        EXPECT_LT(red.b, 0.2f);
        ASSERT_TRUE(u->Run->interactable);
        Click(panel + "Run");
    };
    beaker->OnMouseDown();
    Run(4.5f);
    Click(panel + "Run");
    Run(3.5f);
    Case(3);
    pourAndRun("Increase");
    Run(0.6f);
    EXPECT_TRUE(engine::testkit::Shown(panel + "ReactionTime/Took5"));
    Case(4);  // mid-run
    EXPECT_FALSE(engine::testkit::Shown(panel + "ReactionTime/Took5")) << "the surface case's time is gone";
    pourAndRun("Increase");
    EXPECT_EQ(c->currentstaename, "T_Incr");
    EXPECT_TRUE(c->LINES[6]->activeSelf()) << "the Hotter bar";
    Run(0.6f);
    EXPECT_TRUE(engine::testkit::Shown(panel + "ReactionTime/Took5"));
    Click(panel + "Decrease");
    EXPECT_FALSE(engine::testkit::Shown(panel + "ReactionTime/Took5")) << "the hotter run's time is gone";
    pourAndRun("Decrease");  // the same pour once more
    EXPECT_EQ(c->currentstaename, "T_dcrs");
}

// The time each run says it took agrees with its rate bar: a case faster than the control never
// takes longer than the control's 3 s (the catalyst's run said 5 s beside its long bar), a slower
// one takes longer.
TEST_F(Collision, EachRunsTimeAgreesWithItsRate) {
    auto took = [&] {  // the seconds the shown banner says
        const std::string times = kCollision + "Screen/CollisionPanel/ReactionTime/";
        for (const char* state : {"Took3", "Took5", "Took15"})
            if (engine::testkit::Shown(times + state)) {
                const std::string text = engine::testkit::ShownTextOf(times + state);
                const auto at = text.find("about ");
                if (at != std::string::npos) return std::strtof(text.c_str() + at + 6, nullptr);
            }
        return -1.f;
    };
    beaker->OnMouseDown();
    Run(4.2f);
    u->RunExperiment();
    Run(0.5f);
    const float control = took();
    EXPECT_FLOAT_EQ(control, 3);
    const struct {
        int state;
        const char* direction;
        bool faster;
    } cases[] = {{1, "", true},   {2, "i", true}, {2, "d", false}, {3, "i", true},
                 {3, "d", false}, {4, "i", true}, {4, "d", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.state) + k.direction);
        u->tMP_Dropdown->set_value(k.state == u->tMP_Dropdown->value() ? 0 : k.state);
        u->tMP_Dropdown->set_value(k.state);
        if (*k.direction) u->Increment_Decrement(k.direction);
        beaker->OnMouseDown();
        Run(k.state == 1 ? 8.2f : 4.2f);
        u->RunExperiment();
        Run(0.5f);
        const float t = took();
        ASSERT_GT(t, 0);
        if (k.faster) {
            EXPECT_LE(t, control) << "faster than the control";
            if (k.state != 2) EXPECT_LT(t, control);
        } else {
            EXPECT_GT(t, control) << "slower than the control";
        }
    }
}

// Each case's rate bar stands on its own name's row (it stood half a row up, so the hotter case's
// bar read as the smaller surface's).
TEST_F(Collision, EachRateBarStandsOnItsNamesRow) {
    const std::string rates = kCollision + "Screen/CollisionPanel/Rates/";
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        GameObject* name = engine::testkit::Any(rates + "Name" + std::to_string(k));
        GameObject* bar = engine::testkit::Any(rates + "Line" + std::to_string(k));
        ASSERT_TRUE(name && bar);
        const engine::Rect n = on_screen::Laid(name), b = on_screen::Laid(bar);
        EXPECT_NEAR(b.y + b.height / 2, n.y + n.height / 2, 3) << "the bar beside its name";
    }
}

TEST(ConverterTables, EfficiencyByTheThreeChoices) {
    struct Row {
        int t, s, c;
        const char* e;
    };
    for (const Row& r : std::vector<Row>{{0, 0, 0, "96%"},
                                         {0, 0, 1, "25%"},
                                         {0, 1, 0, "50%"},
                                         {0, 1, 1, "20%"},
                                         {1, 0, 0, "15%"},
                                         {1, 0, 1, "15%"},
                                         {1, 1, 0, "25%"},
                                         {1, 1, 1, "10%"},
                                         {2, 0, 0, ""},
                                         {0, -1, 0, ""}})
        EXPECT_EQ(CK::findEfficientno(r.t, r.s, r.c), r.e) << r.t << r.s << r.c;
    struct Shown {
        int t, efficiency;
        float km;
        int shown;
    };
    for (const Shown& s : std::vector<Shown>{{0, 25, 3, 12},
                                             {0, 25, 8, 25},
                                             {0, 25, 8.3f, 25},
                                             {1, 15, 2, 10},
                                             {1, 15, 4, 15},
                                             {1, 15, 4.2f, 15},
                                             {0, 96, 0, 5}})
        EXPECT_EQ(CK::EfficiencyShown(s.t, s.efficiency, s.km), s.shown) << s.t << " " << s.km;
}

struct Converter : KineticsLab {
    CK::Experiment1_4Controller* c = nullptr;
    CK::Experiment1_4UIController* u = nullptr;
    void SetUp() override {
        KineticsLab::SetUp();
        Open();
    }
    void Open() {
        Click("UICanvas/TabBar/TabRow/1.6");
        Run(0.3f);
        c = Obj(kConverter + "ConverterBench")->GetComponent<CK::Experiment1_4Controller>();
        u = Obj(kConverter + "Screen/ConverterPanel")->GetComponent<CK::Experiment1_4UIController>();
        ASSERT_TRUE(c && u);
    }
    std::string Efficiency() { return kit::GetText(u->efficientno.get()); }
};

TEST_F(Converter, TheChoicesSetTheParticlesAndMoleculeDisplaysBeforeTheStart) {
    auto* p = Any(kConverter + "ConverterBench/Inside")->GetComponent<CK::ParticulesController>();
    ASSERT_NE(p, nullptr);
    Click(kConverter + "Screen/ConverterPanel/ViewButton");
    Run(0.2f);
    EXPECT_TRUE(p->Particuls[3]->activeSelf());
    EXPECT_FALSE(p->Addictional_CO->activeSelf());
    EXPECT_FALSE(p->Additional_NO->activeSelf());
    Click(kConverter + "Screen/ConverterPanel/ViewButton");
    Click(kConverter + "Screen/ConverterPanel/Choices/CatalystNo");
    Click(kConverter + "Screen/ConverterPanel/ViewButton");
    Run(0.2f);
    EXPECT_EQ(u->Catalyst, CK::Experiment1_4UIController::No);
    EXPECT_FALSE(p->Particuls[3]->activeSelf());
    EXPECT_FALSE(p->Particuls[5]->activeSelf());
    EXPECT_TRUE(p->Addictional_CO->activeSelf());
    EXPECT_TRUE(p->Additional_NO->activeSelf());
    EXPECT_TRUE(engine::testkit::Shown(kConverter + "Screen/ConverterPanel/COStays"));
    EXPECT_TRUE(engine::testkit::Shown(kConverter + "Screen/ConverterPanel/NOStays"));
    EXPECT_FALSE(engine::testkit::Shown(kConverter + "Screen/ConverterPanel/NOBreaks"));
}

// Each choice's row says the choice once, by its buttons (the chosen one tinted as a chosen tab is,
// also once the car has started and every button is locked): no caption of the choice stands beside
// them (the temperature's row read "Low  High  Low").
TEST_F(Converter, EachChoicesRowShowsTheChosenButtonAndNoCaptionBesideIt) {
    const std::string row = kConverter + "Screen/ConverterPanel/Choices/";
    auto tint = [&](const char* b) {
        return Obj(row + b)->GetComponent<engine::Button>()->colors.disabledColor;
    };  // locked
    for (const char* list : {"Temperature", "Structure", "Catalyst"})
        EXPECT_FALSE(engine::testkit::Shown(row + list + "List/" + list + "Caption")) << list;
    Click(row + "TemperatureLow");
    EXPECT_FALSE(Obj(row + "TemperatureLow")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(Obj(row + "TemperatureHigh")->GetComponent<engine::Button>()->interactable);
    Click(row + "StartCar");
    world.Step();
    // Darker: the chosen one of each row (the structure and the catalyst left at their first cases).
    auto darker = [&](const char* a, const char* b) { return tint(a).r + 0.1f < tint(b).r; };
    EXPECT_TRUE(darker("TemperatureLow", "TemperatureHigh"));
    EXPECT_TRUE(darker("StructureHoneycomb", "StructureCylindrical"));
    EXPECT_TRUE(darker("CatalystYes", "CatalystNo"));
}

TEST_F(Converter, TheCarsDriveCountsTheEfficiencyUpToTheConvertersOwn) {
    Click(kConverter + "Screen/ConverterPanel/Choices/TemperatureLow");
    Click(kConverter + "Screen/ConverterPanel/Choices/StartCar");
    EXPECT_TRUE(u->carrun);
    EXPECT_FALSE(u->submit->interactable);
    EXPECT_EQ(c->state, "car_2");
    Run(9);
    EXPECT_EQ(Efficiency(), "15 %") << "the display reaches the converter's value past its distance";
    // Inside: the caption names the way back; the compartments explain themselves.
    Click(kConverter + "Screen/ConverterPanel/ViewButton");
    Run(0.2f);
    EXPECT_EQ(kit::GetText(u->nexttext.get()), "External View");
    c->comp[0]->OnMouseDown();
    EXPECT_TRUE(u->h1->activeSelf());
    // The second compartment's explanation takes the first's place, not a place over it.
    c->comp[1]->OnMouseDown();
    EXPECT_TRUE(u->h2->activeSelf());
    EXPECT_FALSE(u->h1->activeSelf());
    c->comp[0]->OnMouseDown();
    Click(kConverter + "Screen/ConverterPanel/ViewButton");
    EXPECT_EQ(kit::GetText(u->nexttext.get()), "Internal View");
    EXPECT_FALSE(u->h1->activeSelf());
}

// The car drives and stops on its road in sight: at each second of the drive, to 6 km at the low
// temperature and to 10 km at the high, the whole car stands over the road, on the screen and clear
// of the converter's close-up strip (it once ended at the road's end under the strip).
TEST_F(Converter, TheCarDrivesAndStopsOnItsRoadInTheStudentsSight) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    struct Case {
        const char* choice;
        const char* km;
    };
    for (const Case& k : {Case{"TemperatureLow", "6"}, Case{"TemperatureHigh", "10"}}) {
        Click("UICanvas/ResetButton");
        Run(0.3f);
        Open();
        const engine::Rect strip =
            Obj(kConverter + "ConverterCamera")->GetComponent<engine::Camera>()->pixelRect();
        const engine::Bounds road =
            Obj(kConverter + "ConverterBench/Outside/Road")->GetComponent<engine::Renderer>()->bounds();
        Click(kConverter + "Screen/ConverterPanel/Choices/" + k.choice);
        Click(kConverter + "Screen/ConverterPanel/Choices/StartCar");
        for (int second = 1; second <= 10; ++second) {
            Run(1);
            engine::Bounds car;
            bool first = true;
            for (auto* r : Obj(kConverter + "ConverterBench/Outside/Car")
                               ->GetComponentsInChildren<engine::MeshRenderer>()) {
                if (first)
                    car = r->bounds();
                else
                    car.Encapsulate(r->bounds());
                first = false;
            }
            ASSERT_FALSE(first);
            EXPECT_TRUE(car.min().x >= road.min().x && car.max().x <= road.max().x)
                << k.choice << " at " << second << " s: the car off its road";
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vector3 p{corner & 1 ? car.max().x : car.min().x,
                                        corner & 2 ? car.max().y : car.min().y,
                                        corner & 4 ? car.max().z : car.min().z};
                const engine::Vector3 s = cam->WorldToScreenPoint(p);
                x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x),
                y1 = std::max(y1, s.y);
            }
            const engine::Rect seen{x0, y0, x1 - x0, y1 - y0};
            EXPECT_FALSE(seen.Overlaps(strip))
                << k.choice << " at " << second << " s: the car under the close-up";
            EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= engine::Screen::width() && y1 <= engine::Screen::height())
                << k.choice << " at " << second << " s: the car off the screen";
        }
        EXPECT_EQ(engine::testkit::TextOf(kConverter + "ConverterBench/Outside/Odometer"), k.km) << k.choice;
    }
}

// The exhaust puffs behind the car as it drives and fade low over the road, below the top of the
// distance board beside it (they rose into the sky over the board).
TEST_F(Converter, TheExhaustPuffsStayLowOverTheRoadAsTheCarDrives) {
    auto* smoke =
        Obj(kConverter + "ConverterBench/Outside/Car/Smoke")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(smoke, nullptr);
    const engine::Bounds board =
        Obj(kConverter + "ConverterBench/Outside/SignBoard")->GetComponent<engine::Renderer>()->bounds();
    Click(kConverter + "Screen/ConverterPanel/Choices/StartCar");
    for (int tenth = 1; tenth <= 90; ++tenth) {
        Run(0.1f);
        const auto puffs = smoke->DrawnParticles();
        if (tenth % 10 == 0) EXPECT_FALSE(puffs.empty()) << tenth / 10.f << " s: no exhaust";
        for (const auto& p : puffs)
            ASSERT_LT(p.position.y + p.size / 2, board.max().y)
                << tenth / 10.f << " s: a puff above the board";
    }
}

TEST_F(Converter, TheSurfaceCloseUpsDelayedCallStaysWithItsCopy) {
    Click(kConverter + "Screen/ConverterPanel/ViewButton");
    Run(0.2f);
    c->interactiononsurfacearea->OnMouseDown();
    Run(4.2f);
    EXPECT_TRUE(u->surfaceareaclick);
    c->interactiononsurfacearea->OnMouseDown();
    Click("UICanvas/ResetButton");
    Run(0.3f);
    Open();
    EXPECT_FALSE(u->surfaceareaclick);
    c->interactiononsurfacearea->OnMouseDown();
    Run(2);
    Click("UICanvas/ResetButton");
    Run(0.3f);
    Open();
    Run(3);
    EXPECT_FALSE(u->surfaceareaclick) << "the old copy's delayed call does not reach the new one";
}

const std::string kCar = kConverter + "ConverterBench/Outside/Car/";

float BodyAlpha(const GameObject* body) {
    auto list = body->GetComponent<engine::Renderer>()->sharedMaterials();
    return list.empty() || !list[0] ? 1.f : list[0]->color().a;
}

engine::Vector3 PoseOf(const std::string& view) {
    return Obj(kConverter + "ConverterCameraPoses/Converter" + view + "Pos")->transform()->localPosition;
}

// The yaw within (-180, 180].
float Yaw(const GameObject* go) {
    float y = go->transform()->eulerAngles().y;
    return y > 180 ? y - 360 : y;
}

TEST_F(Converter, TheCarBodyShowsTheSilencerWhosePressOpensTheInsideAndTurnsTheCloseUp) {
    GameObject* inset = Obj(kConverter + "ConverterCamera");
    ASSERT_NE(inset, nullptr);
    auto* second = inset->GetComponent<CK::OthercameraMovement>();
    ASSERT_EQ(kit::SecondCamera::Of("CK"), second) << "the copy's second camera is the one the views reach";
    EXPECT_EQ(c->othercameraMovement.get(), second);
    auto* view = inset->GetComponent<engine::Camera>();
    EXPECT_LT(view->rect.width, 0.5f) << "a close-up beside the bench, not a second full screen";
    EXPECT_GT(view->depth, engine::Camera::main()->depth);
    EXPECT_TRUE(engine::testkit::Shown(kConverter + "Screen/ConverterPanel/CloseUpCaption"));
    Run(1.2f);
    EXPECT_LT((inset->transform()->localPosition - PoseOf("Front")).magnitude(), 1e-3f);

    // The silencer takes no press until the car body has shown it, nor before the car runs.
    GameObject* body = Obj(kCar + "CarBody");
    GameObject* silencer = Obj(kCar + "Silencer");
    EXPECT_FALSE(silencer->GetComponent<engine::BoxCollider>()->enabled());
    engine::testkit::PressPart(world, kCar + "Silencer");
    EXPECT_EQ(kit::GetText(u->nexttext.get()), "Internal View");
    engine::testkit::PressPart(world, kCar + "CarBody");
    EXPECT_LT(BodyAlpha(body), 1.f) << "the body is see-through";
    EXPECT_TRUE(silencer->GetComponent<engine::MeshOutline>()->enabled());
    EXPECT_TRUE(silencer->GetComponent<engine::BoxCollider>()->enabled());
    engine::testkit::PressPart(world, kCar + "Silencer");
    EXPECT_EQ(kit::GetText(u->nexttext.get()), "Internal View") << "the car has not been started";

    Click(kConverter + "Screen/ConverterPanel/Choices/StartCar");
    Run(9);
    engine::testkit::PressPart(world, kCar + "Silencer");
    Run(1.2f);
    EXPECT_EQ(kit::GetText(u->nexttext.get()), "External View");
    EXPECT_FALSE(u->panel->activeSelf());
    EXPECT_TRUE(engine::testkit::Shown(kConverter + "Screen/ConverterPanel/InsideLabel"));
    EXPECT_LT((inset->transform()->localPosition - PoseOf("Right")).magnitude(), 1e-3f);
    EXPECT_NEAR(Yaw(inset), -90, 0.5f) << "the close-up looks at the converter from the right";

    // Back outside: the close-up faces the front again; the main view buttons turn it too.
    Click(kConverter + "Screen/ConverterPanel/ViewButton");
    Run(1.2f);
    EXPECT_TRUE(u->panel->activeSelf());
    EXPECT_NEAR(Yaw(inset), 0, 0.5f);
    Click("UICanvas/LeftViewButton");
    Run(1.2f);
    EXPECT_LT((inset->transform()->localPosition - PoseOf("Left")).magnitude(), 1e-3f);
    EXPECT_NEAR(Yaw(inset), 90, 0.5f);

    // A second press on the body takes the see-through back; the silencer stays outlined.
    engine::testkit::PressPart(world, kCar + "CarBody");
    EXPECT_FLOAT_EQ(BodyAlpha(body), 1.f);
    EXPECT_TRUE(silencer->GetComponent<engine::MeshOutline>()->enabled());

    // Another tab puts the converter away with its second camera; the views go on without it.
    Click("UICanvas/TabBar/TabRow/1.1");
    Run(0.3f);
    EXPECT_EQ(kit::SecondCamera::Of("CK"), nullptr);
    Click("UICanvas/RightViewButton");
    Run(1.2f);
}

// The water bath is placed on no bench; its presses alternate its new look and its old one.
TEST(WaterBath, PressesAlternateTheNewLookAndTheOld) {
    engine::testkit::TestWorld world;
    GameObject* bath = GameObject::Create("Bath");
    auto* renderer = bath->AddComponent<engine::MeshRenderer>();
    auto* w = bath->AddComponent<CK::interactionwaterbath>();
    w->old = std::make_shared<engine::Material>();
    w->neww = std::make_shared<engine::Material>();
    w->meshRenderer = renderer;
    for (auto* expected : {w->neww.get(), w->old.get(), w->neww.get()}) {
        w->OnMouseDown();
        EXPECT_EQ(renderer->sharedMaterials().at(0).get(), expected);
    }
}

}  // namespace
