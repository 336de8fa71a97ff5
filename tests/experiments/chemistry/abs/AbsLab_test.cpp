// The acids, bases and salts lab, headless, on its own scene, as a student uses it: the tab bar
// the lab builds from its tree, each experiment walked by pressing its parts where the camera sees
// them until its colours have changed, the indicator test's observation table filling row by row,
// the China rose burner's sign and the clock's time lapse, the methyl orange bottle's cap that goes
// back only once it has opened, and the faults a bench can hold (a named object missing, a reset
// while a follow-up waits).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/abs/ExperimentObject.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/TourLessonTabs.h"

namespace {

using namespace ABS;
using engine::GameObject;
using engine::testkit::Obj;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/abs/scenes/ABS.json";

struct Rgb {
    float r, g, b;
};

// What a student sees on the bench at the end of a run: an object's colour, or that it is gone.
struct Seen {
    const char* object;
    bool shown;
    Rgb colour;  // checked when shown and r >= 0
};

struct Walk {
    const char* experiment;
    const char* tab;  // the tab whose row holds the experiment's button (the tab itself for a leaf)
    std::vector<std::string> parts;
    const char* lastBoard;  // the board's formula after the last step
    std::vector<Seen> seen;
};

std::ostream& operator<<(std::ostream& os, const Walk& w) { return os << w.experiment; }

class AbsLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    ExperimentObject* bench = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        if (engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan")) {
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
            world.RunFor(1);
        }
    }
    void TearDown() override { engine::Time::timeScale = 1; }

    void Open(const std::string& tab, const std::string& experiment) {
        engine::testkit::Click(world, "Canvas/TabBar/" + tab);
        if (experiment != tab) engine::testkit::Click(world, "Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + experiment);
        world.RunFor(0.5f);
        bench = Obj("Controller/" + experiment)->GetComponent<ExperimentObject>();
        ASSERT_NE(bench, nullptr);
        ASSERT_NE(bench->childObject(), nullptr) << experiment << " set up no bench";
    }
    GameObject* Below(const std::string& name) { return kit::BelowIfAny(bench->childObject(), name); }
    static bool Awaited(const std::string& part) {
        GameObject* go = Obj(part);
        auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    }
    // The student waits until the part's turn has come and presses it where the camera sees it.
    void Use(const std::string& part) {
        ASSERT_TRUE(world.RunUntil([&] { return Awaited(part); }, 30)) << part << " is never awaited";
        engine::testkit::PressPart(world, part);
    }
    Rgb ColourOf(const std::string& name) {
        GameObject* go = Below(name);
        EXPECT_NE(go, nullptr) << name;
        if (!go) return {-1, -1, -1};
        engine::Color c = go->GetComponent<engine::MeshRenderer>()->GetDrawnColor("_Color");
        return {c.r, c.g, c.b};
    }
    std::string Board() { return engine::testkit::TextOf(Below("SoftBoard_Text")); }
    std::string StateOf(const std::string& name) {
        GameObject* go = Below(name);
        auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
        return a ? a->GetCurrentAnimatorStateInfo(0).name : "";
    }
};

TEST_F(AbsLab, TheTabBarHoldsTheThreeTabsAndTheirExperiments) {
    for (const char* tab : {"Natural indicator", "Indicator test", "Neutralisation"})
        EXPECT_NE(engine::testkit::Any(std::string("Canvas/TabBar/") + tab), nullptr) << tab;
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TabBar/Natural indicator/TabHint/TabHintBox/TabHintText"),
              "Click here to start Natural indicator experiments");
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TabBar/Neutralisation/subTab_Neutralisation/Using Methyl Orange/TabHint/"
                                      "TabHintBox/TabHintText"),
              "Click here to start Using Methyl Orange experiment");
    // A leaf tab is its own experiment: it opens the indicator test's bench at once.
    engine::testkit::Click(world, "Canvas/TabBar/Natural indicator");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/TabBar/Natural indicator/subTab_Natural indicator"));
    engine::testkit::Click(world, "Canvas/TabBar/Natural indicator");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/TabBar/Natural indicator/subTab_Natural indicator"))
        << "a second click leaves the row open";
    engine::testkit::Click(world, "Canvas/TabBar/Indicator test");
    world.RunFor(0.5f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/TabBar/Natural indicator/subTab_Natural indicator"));
    EXPECT_TRUE(Obj("Controller/Indicator test")->activeInHierarchy());
}

class AbsWalks : public AbsLab, public ::testing::WithParamInterface<Walk> {};

TEST_P(AbsWalks, EveryStepPressedTheColoursChangeAndTheResetHintComes) {
    const Walk& w = GetParam();
    Open(w.tab, w.experiment);
    for (size_t i = 0; i < w.parts.size(); ++i) {
        SCOPED_TRACE(w.parts[i] + " (step " + std::to_string(i) + ")");
        ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == static_cast<int>(i); }, 30));
        Use(w.parts[i]);
    }
    EXPECT_NE(Board().find(w.lastBoard), std::string::npos) << Board();
    world.RunFor(6);
    for (const Seen& s : w.seen) {
        SCOPED_TRACE(s.object);
        GameObject* go = Below(s.object);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->activeInHierarchy(), s.shown);
        if (!s.shown || s.colour.r < 0) continue;
        Rgb c = ColourOf(s.object);
        EXPECT_NEAR(c.r, s.colour.r, 0.03f);
        EXPECT_NEAR(c.g, s.colour.g, 0.03f);
        EXPECT_NEAR(c.b, s.colour.b, 0.03f);
    }
    ASSERT_TRUE(world.RunUntil([] { return engine::testkit::Shown("Canvas/ResetButton/ResetHint"); }, 15));
    // The reset hint's button sets the bench up again at its first step.
    engine::testkit::Click(world, "Canvas/ResetButton/ResetHint/ResetHintActions/ResetHintStart");
    world.RunFor(0.5f);
    EXPECT_EQ(bench->currentObjectIndex(), 0);
    EXPECT_TRUE(Awaited(w.parts.front()));
}

const Rgb kRedBrown{0.7f, 0.18f, 0.08f}, kTurmeric{0.95f, 0.72f, 0.1f}, kPink{1, 0.35f, 0.75f},
    kMagenta{0.8f, 0.2f, 0.6f}, kRed{0.95f, 0.2f, 0.15f}, kAny{-1, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Experiments, AbsWalks,
    ::testing::Values(
        Walk{"Turmeric paper", "Natural indicator", {"Spatula", "Beaker", "Scissor", "Soap_Solution", "Lemon_Juice"},
             "turmeric stays yellow",
             {{"Filter_Paper", false, kAny}, {"Strip1", true, kRedBrown}, {"Strip2", true, kTurmeric},
              {"Strip3", true, kTurmeric}}},
        Walk{"China rose solution", "Natural indicator", {"Pot", "Burner", "Dish", "Splinter", "Burner", "Strainer"},
             "China rose indicator",
             {{"BeakerLiquid", true, kMagenta}, {"PotWater", false, kAny}, {"Petals", false, kAny},
              {"Flame", false, kAny}, {"BurnerOnSign", false, kAny}}},
        Walk{"Indicator test", "Indicator test",
             {"Solution_Bottle", "Red_Litums_Paper", "blue_Litums_Paper", "Yellow_paper", "Pipette"}, "Phenolphthalein",
             {{"Liquid", true, kPink}, {"Red_Litums_Paper", false, kAny}, {"blue_Litums_Paper", false, kAny},
              {"Yellow_paper", false, kAny}}},
        Walk{"Using Phenolphthalein Indicator", "Neutralisation",
             {"Test_Tube_Holder", "Phenolphthalein_Bottel", "Pipette", "Acid_Dropper", "Alkali_Dropper"}, "pink again",
             {{"Test_Tube (1)", false, kAny}, {"TubeLiquid", true, kPink}}},
        Walk{"Using Methyl Orange", "Neutralisation",
             {"Test_Tube_Holder", "Spatula", "Beaker_2", "Methyl_Pipette", "Acid_Pipette", "Spatula"},
             "methyl orange turns red", {{"Pellets", false, kAny}, {"TubeLiquid", true, kRed}}}));

TEST_F(AbsLab, TheLabelsButtonHidesTheBottlesNamesAndShowsThemAgain) {
    Open("Neutralisation", "Using Methyl Orange");
    const char* names[] = {"MoLabel", "JarLabel", "AcidLabel"};
    for (const char* n : names) ASSERT_TRUE(Below(n)->activeInHierarchy()) << n;
    engine::testkit::Click(world, "Canvas/BottomPanel/LabelsButton");
    for (const char* n : names) EXPECT_FALSE(Below(n)->activeInHierarchy()) << n;
    engine::testkit::Click(world, "Canvas/BottomPanel/LabelsButton");
    for (const char* n : names) EXPECT_TRUE(Below(n)->activeInHierarchy()) << n;
}

// The names a student reads on the bench from the front view stand at least as tall as a screen's
// smallest legible text (a line of about 16 px at 768 high: letters of 12 px), the burner's sign
// and the clock's caption among them.
TEST_F(AbsLab, TheBenchsNamesCanBeReadFromTheFrontView) {
    const std::pair<const char*, std::vector<const char*>> benches[] = {
        {"Turmeric paper", {"SoapLabel", "LemonLabel", "JarLabel"}},
        {"China rose solution", {"ClockCaption", "SignText"}},
        {"Using Methyl Orange", {"JarLabel", "MoLabel"}}};
    for (const auto& [experiment, names] : benches) {
        Open(experiment == std::string("Using Methyl Orange") ? "Neutralisation" : "Natural indicator",
             experiment);
        if (experiment == std::string("China rose solution")) {
            Use("Pot");
            Use("Burner");
            world.RunFor(1);
        }
        const engine::Camera* eye = engine::Camera::main();
        ASSERT_NE(eye, nullptr);
        for (const char* name : names) {
            SCOPED_TRACE(std::string(experiment) + ": " + name);
            GameObject* go = Below(name);
            ASSERT_TRUE(go && go->activeInHierarchy());
            auto* mesh = go->GetComponent<engine::TextMesh>();
            ASSERT_NE(mesh, nullptr);
            // A line of the text, up its own face (the sign lies on the table), as the camera sees it.
            const float line = mesh->characterSize * mesh->fontSize / 10;
            const engine::Vector3 at = go->transform()->position();
            const engine::Vector3 up = go->transform()->TransformPoint(engine::Vector3{0, line, 0});
            const float px = std::abs(eye->WorldToScreenPoint(up).y - eye->WorldToScreenPoint(at).y);
            EXPECT_GE(px * 768 / eye->pixelHeight(), 16)
                << "a line of " << px << " px of " << eye->pixelHeight();
        }
    }
}

// A vessel's name reads whole from every view: it stands over its vessel's rim (or cap) and the
// table turned to the camera, every view looks down on it, so no part of its own vessel comes between
// (from a side view the beakers and bottles hid half of each name standing before their glass, the
// jars' names on their faces read edge-on, and so did the droppers' names lying in their front
// planes, half their letters taken for hidden behind the bench).
TEST_F(AbsLab, EachVesselsNameStandsClearOfItsVesselFromEveryView) {
    const float tableTop = Obj("Table")->GetComponent<engine::Renderer>()->bounds().max().y;
    const struct {
        const char* tab;
        const char* experiment;
        std::vector<const char*> names;
    } benches[] = {
        {"Natural indicator", "Turmeric paper", {"SoapLabel", "LemonLabel", "JarLabel"}},
        {"Indicator test", "Indicator test", {"SolutionLabel", "PhenolphthaleinBottleLabel"}},
        {"Neutralisation", "Using Phenolphthalein Indicator", {"PhLabel", "AcidLabel", "AlkaliLabel"}},
        {"Neutralisation", "Using Methyl Orange", {"MoLabel", "JarLabel", "AcidLabel"}}};
    for (const auto& [tab, experiment, names] : benches) {
        Open(tab, experiment);
        for (const char* view : {"Front", "Left", "Right", "Top"}) {
            engine::testkit::Click(world, std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            world.RunFor(2);
            const engine::Camera* eye = engine::Camera::main();
            ASSERT_NE(eye, nullptr);
            const engine::Vector3 from = eye->transform()->position();
            for (const char* name : names) {
                SCOPED_TRACE(std::string(experiment) + ", " + view + ": " + name);
                GameObject* label = Below(name);
                ASSERT_TRUE(label && label->activeInHierarchy());
                auto* mesh = label->GetComponent<engine::TextMesh>();
                ASSERT_NE(mesh, nullptr);
                const engine::Vector3 at = label->transform()->position();
                // Half a line below its middle (the name is anchored at its middle), as the camera turns it.
                const engine::Vector3 half{0, mesh->characterSize * mesh->fontSize / 20, 0};
                const float below = std::abs((label->transform()->TransformPoint(half) - at).y);
                float rim = -1e9f;
                for (auto* r :
                     label->transform()->parent()->gameObject()->GetComponentsInChildren<engine::Renderer>())
                    if (r->gameObject() != label) rim = std::max(rim, r->bounds().max().y);
                EXPECT_GT(at.y - below, rim) << "its lowest letters above its vessel";
                EXPECT_GT(at.y - below, tableTop) << "its lowest letters above the table";
                EXPECT_GT(from.y, at.y) << "the view looks down on it";
                EXPECT_GT(
                    std::abs(engine::Vector3::Dot(label->transform()->forward(), (at - from).normalized())),
                    0.98f)
                    << "its letters turned to the camera";
            }
        }
    }
}

// The names on a bench stand apart from each other in every view, a letter's height between any two
// (their words' boxes, each with half a letter round it, do not meet; from the right the two droppers' names,
// "NaOH" and "dil. HCl", lay one behind the other and stood close together).
TEST_F(AbsLab, EachBenchsNamesStandApartInEveryView) {
    const struct {
        const char* tab;
        const char* experiment;
        std::vector<const char*> names;
    } benches[] = {
        {"Neutralisation", "Using Phenolphthalein Indicator", {"PhLabel", "AcidLabel", "AlkaliLabel"}},
        {"Neutralisation", "Using Methyl Orange", {"MoLabel", "JarLabel", "AcidLabel"}}};
    for (const auto& bench : benches) {
        Open(bench.tab, bench.experiment);
        for (const char* view : {"Front", "Left", "Right", "Top"}) {
            engine::testkit::Click(world, std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            world.RunFor(2);
            std::vector<std::pair<std::string, on_screen::Word>> words;
            for (const char* name : bench.names) {
                GameObject* label = Below(name);
                ASSERT_TRUE(label && label->activeInHierarchy()) << name;
                words.emplace_back(name, on_screen::WordOnScreen(*label->GetComponent<engine::TextMesh>()));
            }
            for (size_t i = 0; i < words.size(); ++i)
                for (size_t j = i + 1; j < words.size(); ++j) {
                    const engine::Rect a = words[i].second.box, b = words[j].second.box;
                    const float gap = std::max({b.x - (a.x + a.width), a.x - (b.x + b.width),
                                                b.y - (a.y + a.height), a.y - (b.y + b.height)});
                    EXPECT_GE(gap, 0) << bench.experiment << ", " << view << ": " << words[i].first << " and "
                                      << words[j].first;
                }
        }
    }
}

// The names on a neutralisation bench read as one set from the front view: their letters alike in
// height on the screen, none under a legible line, and each clear of the window's bottom edge (the
// droppers' names, "dil. HCl" and "NaOH", stood by the camera under the droppers, half as tall
// again as the bottles' names, and "NaOH" ran down to the window's edge).
TEST_F(AbsLab, TheNeutralisationBenchsNamesAreAlikeInSizeAndClearOfTheEdges) {
    const struct {
        const char* experiment;
        std::vector<const char*> names;
    } benches[] = {{"Using Phenolphthalein Indicator", {"PhLabel", "AcidLabel", "AlkaliLabel"}},
                   {"Using Methyl Orange", {"MoLabel", "JarLabel", "AcidLabel"}}};
    for (const auto& b : benches) {
        Open("Neutralisation", b.experiment);
        engine::testkit::Click(world, "Canvas/CamViewButtons/FrontViewButton");
        world.RunFor(2);
        engine::Camera* eye = engine::Camera::main();
        ASSERT_NE(eye, nullptr);
        const float scale = 768.f / eye->pixelHeight();
        float tallest = 0, shortest = 1e9f;
        for (const char* name : b.names) {
            SCOPED_TRACE(std::string(b.experiment) + ": " + name);
            GameObject* label = Below(name);
            ASSERT_TRUE(label && label->activeInHierarchy());
            const on_screen::Word w = on_screen::WordOnScreen(*label->GetComponent<engine::TextMesh>(), eye);
            tallest = std::max(tallest, w.high * scale);
            shortest = std::min(shortest, w.high * scale);
            EXPECT_GE(w.high * scale, 16) << "a legible line";
            EXPECT_GE(std::min(w.box.y, w.box.y + w.box.height), 0.06f * eye->pixelHeight())
                << "its letters stand off the window's bottom edge";
        }
        EXPECT_LE(tallest, 1.35f * shortest) << b.experiment << ": from " << shortest << " to " << tallest << " px";
    }
}

// Each bench by its tab and its experiment.
const std::pair<const char*, const char*> kBenches[] = {{"Natural indicator", "Turmeric paper"},
                                                        {"Natural indicator", "China rose solution"},
                                                        {"Indicator test", "Indicator test"},
                                                        {"Neutralisation", "Using Phenolphthalein Indicator"},
                                                        {"Neutralisation", "Using Methyl Orange"}};

// Every part of each bench stands on the table, not in the air past its far edge (the soap and lemon
// beakers, the bottles and the NaOH jar at the bench's back stood beyond it).
TEST_F(AbsLab, EveryPartOfEachBenchStandsOnTheTable) {
    const engine::Bounds table = Obj("Table")->GetComponent<engine::Renderer>()->bounds();
    for (const auto& [tab, experiment] : kBenches) {
        Open(tab, experiment);
        for (auto* r : bench->childObject()->GetComponentsInChildren<engine::Renderer>()) {
            if (!dynamic_cast<engine::MeshRenderer*>(r)) continue;  // the names stand over their vessels
            const engine::Vector3 c = r->bounds().center;
            SCOPED_TRACE(std::string(experiment) + ": " + r->gameObject()->name);
            EXPECT_TRUE(c.x > table.min().x && c.x < table.max().x && c.z > table.min().z &&
                        c.z < table.max().z)
                << "at (" << c.x << ", " << c.z << "), the table's top from z " << table.min().z << " to "
                << table.max().z;
        }
    }
}

// A 3D text's box on the screen as the window draws it: level on the screen at its point, its letters
// as high as its local line (a tenth of its characterSize x fontSize) looks there, a letter about
// 0.42 of that wide and a line 1.17 of it high, placed about the point by its anchor. Empty where its
// point is behind the camera.
std::optional<engine::Rect> DrawnWords(const engine::TextMesh& words, const engine::Camera& eye) {
    const engine::Transform* t = words.transform();
    const engine::Vector3 at = eye.WorldToScreenPoint(t->position());
    if (at.z <= 0) return std::nullopt;
    const engine::Vector3 up =
        eye.WorldToScreenPoint(t->TransformPoint({0, words.characterSize * words.fontSize / 10, 0}));
    const float size = std::hypot(up.x - at.x, up.y - at.y);
    size_t lines = 1, longest = 0, letters = 0;
    for (char c : words.text) {
        if (c == '\n') {
            ++lines;
            letters = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++letters);
        }
    }
    const float wide = 0.42f * size * float(longest), high = 1.17f * size * float(lines);
    const int anchor = static_cast<int>(words.anchor);
    const float left = at.x - wide * float(anchor % 3) / 2, top = at.y + high * float(anchor / 3) / 2;
    return engine::Rect{left, top - high, wide, high};
}

// Every name a view shows of a bench is whole in the window, at the laptop's 1366 x 768 and at
// 1920 x 1080 (from the right the dilute acid's name lay across the screen's foot, cut there).
TEST_F(AbsLab, EveryNameEachViewShowsIsWholeInTheWindow) {
    for (const auto& [tab, experiment] : kBenches) {
        Open(tab, experiment);
        for (const char* view : {"Front", "Left", "Right", "Top"}) {
            engine::testkit::Click(world, std::string("Canvas/CamViewButtons/") + view + "ViewButton");
            world.RunFor(2);
            const std::string where = std::string(experiment) + ", " + view;
            on_screen::AtBothSizes(
                [&] {
                    const engine::Camera* eye = engine::Camera::main();
                    ASSERT_NE(eye, nullptr);
                    const float w = float(eye->pixelWidth()), h = float(eye->pixelHeight());
                    for (auto* words : bench->childObject()->GetComponentsInChildren<engine::TextMesh>()) {
                        if (words->text.find_first_not_of(" \n") == std::string::npos) continue;
                        const std::optional<engine::Rect> box = DrawnWords(*words, *eye);
                        if (!box || box->x > w || box->x + box->width < 0 || box->y > h ||
                            box->y + box->height < 0)
                            continue;  // not in this view
                        EXPECT_TRUE(box->x >= 0 && box->x + box->width <= w && box->y >= 0 &&
                                    box->y + box->height <= h)
                            << where << ": \"" << words->text << "\" (" << words->gameObject()->name
                            << ") from (" << box->x << ", " << box->y << ") to (" << box->x + box->width
                            << ", " << box->y + box->height << ") runs out of the " << w << " x " << h
                            << " window";
                    }
                },
                [&] { world.RunFor(0.1f); });
        }
    }
}

// The scissors at the bench's right front corner stay clear of the labels button, in the front view
// and as the tour's camera lesson leaves it (nearer, at its narrower field of view): the student
// sees their handle whole.
TEST_F(AbsLab, TheScissorsStandClearOfTheLabelsButton) {
    Open("Natural indicator", "Turmeric paper");
    engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    GameObject* mode = engine::testkit::Any("InstructionMode");
    auto* tour = mode ? mode->GetComponent<kit::GuidedTour>() : nullptr;
    ASSERT_NE(tour, nullptr);
    const engine::Rect button =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/BottomPanel/LabelsButton")->transform());
    kit::TourCamera* zoom = eye->gameObject()->GetComponent<kit::OrbitCamera>();
    ASSERT_NE(zoom, nullptr);
    for (float fov : {eye->fieldOfView, tour->orbitLessonFieldOfView}) {
        SCOPED_TRACE("field of view " + std::to_string(fov));
        zoom->TourZoom(fov);
        world.Step();
        ASSERT_FLOAT_EQ(eye->fieldOfView, fov);
        GameObject* scissors = Below("Scissor");
        ASSERT_NE(scissors, nullptr);
        for (auto* r : scissors->GetComponentsInChildren<engine::Renderer>()) {
            const engine::Bounds b = r->bounds();
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vector3 p{corner & 1 ? b.max().x : b.min().x,
                                        corner & 2 ? b.max().y : b.min().y,
                                        corner & 4 ? b.max().z : b.min().z};
                const engine::Vector3 s = eye->WorldToScreenPoint(p);
                x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x),
                y1 = std::max(y1, s.y);
            }
            EXPECT_FALSE(button.Overlaps(engine::Rect{x0, y0, x1 - x0, y1 - y0})) << r->gameObject()->name;
        }
    }
}

TEST_F(AbsLab, TheObservationTableFillsRowByRowAfterEachStep) {
    Open("Indicator test", "Indicator test");
    Use("Solution_Bottle");
    const char* papers[] = {"Red_Litums_Paper", "blue_Litums_Paper", "Yellow_paper"};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(papers[row]);
        Use(papers[row]);
        EXPECT_FALSE(Below("ObservationTable")->activeSelf()) << "the step's formula has the board";
        world.RunFor(5.5f);
        EXPECT_FALSE(kit::Child(Below("Rows"), row)->activeSelf()) << "not before 6 s";
        world.RunFor(0.7f);
        EXPECT_TRUE(Below("ObservationTable")->activeInHierarchy());
        EXPECT_TRUE(kit::Child(Below("Rows"), row)->activeSelf());
        EXPECT_EQ(Board(), "") << "the table takes the board";
        // The rows shown so far stay, the later ones wait.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(kit::Child(Below("Rows"), k)->activeSelf(), k <= row) << k;
    }
    EXPECT_FALSE(Below("Red_Litums_Paper")->activeSelf()) << "the blue paper's step puts the red one away";
    Use("Pipette");
    world.RunFor(24);
    EXPECT_FALSE(kit::Child(Below("Rows"), 3)->activeSelf()) << "the drops' row waits 25 s";
    world.RunFor(1.2f);
    EXPECT_TRUE(kit::Child(Below("Rows"), 3)->activeSelf());
    EXPECT_EQ(engine::testkit::TextOf(kit::Child(Below("Rows"), 3)), "Phenolphthalein: turns pink. The solution is a base.");
}

TEST_F(AbsLab, ARowDueAfterAResetIsNotShownOnTheNewBench) {
    Open("Indicator test", "Indicator test");
    Use("Solution_Bottle");
    Use("Red_Litums_Paper");
    world.RunFor(2);
    engine::testkit::Click(world, "Canvas/ResetButton");
    world.RunFor(6);
    EXPECT_FALSE(Below("ObservationTable")->activeSelf());
    EXPECT_FALSE(kit::Child(Below("Rows"), 0)->activeSelf());
    EXPECT_EQ(bench->currentObjectIndex(), 0);
}

TEST_F(AbsLab, TheBurnerShowsItsSignAndTheClockRunsInTimeLapseWhileTheWaterBoils) {
    Open("Natural indicator", "China rose solution");
    auto* clock = Below("Clock")->GetComponent<ClockController>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(engine::testkit::TextOf(Below("ClockFace")), "00:00");
    Use("Pot");
    world.RunFor(1);
    EXPECT_TRUE(clock->IsCounting()) << "the pot's step starts the clock";
    EXPECT_FALSE(clock->Fast);
    // A second start begins again; it does not make the clock count twice as fast.
    EventManager::TriggerEvent("StartClock", std::string("Start"));
    world.RunFor(1);
    EXPECT_NEAR(clock->timer, 1, 0.1f);
    Use("Burner");
    EXPECT_TRUE(Below("BurnerOnSign")->activeInHierarchy());
    EXPECT_TRUE(clock->Fast);
    const float before = clock->timer;
    world.RunFor(1);
    EXPECT_NEAR(clock->timer - before, 20, 1) << "20 clock seconds a second while it boils";
    ASSERT_TRUE(world.RunUntil([&] { return !clock->Fast; }, 6)) << "the time lapse ends with the boiling";
    EXPECT_EQ(StateOf("Pot"), "Boilling");
    Use("Dish");
    Use("Splinter");
    EXPECT_EQ(clock->speed, 100);
    EXPECT_TRUE(clock->Fast);
    Use("Burner");
    EXPECT_FALSE(Below("BurnerOnSign")->activeInHierarchy()) << "turning the burner off hides the sign";
    EXPECT_NE(engine::testkit::TextOf(Below("ClockFace")), "00:00");
}

// The China rose bench's clock reads whole in every view and at both sizes, once the bench is done and
// the reset prompt has come: the prompt stands clear of it (it came over the clock's caption), and no
// part of the bench nearer the camera stands before its face (from the right the pot on the tripod did).
TEST_F(AbsLab, TheClockReadsClearOfTheResetPromptAndTheBenchInEveryView) {
    Open("Natural indicator", "China rose solution");
    for (const char* part : {"Pot", "Burner", "Dish", "Splinter", "Burner", "Strainer"}) Use(part);
    ASSERT_TRUE(world.RunUntil([] { return engine::testkit::Shown("Canvas/ResetButton/ResetHint"); }, 20));
    GameObject* clock = Below("Clock");
    ASSERT_NE(clock, nullptr);
    for (const char* view : {"Front", "Left", "Right", "Top"}) {
        engine::testkit::Click(world, std::string("Canvas/CamViewButtons/") + view + "ViewButton");
        world.RunFor(2);
        on_screen::AtBothSizes(
            [&] {
                SCOPED_TRACE(std::string(view) + " view");
                engine::Camera* eye = engine::Camera::main();
                const engine::Rect face = on_screen::Drawn(Below("ClockCase"));
                EXPECT_FALSE(on_screen::Laid("Canvas/ResetButton/ResetHint").Overlaps(face))
                    << "the reset prompt stands over the clock";
                const float far = (Below("ClockCase")->GetComponent<engine::Renderer>()->bounds().center -
                                   eye->transform()->position())
                                      .magnitude();
                for (const engine::Renderer* shape :
                     bench->childObject()->GetComponentsInChildren<engine::Renderer>()) {
                    if (!shape->enabled() || !shape->gameObject()->activeInHierarchy()) continue;
                    bool own = false;
                    for (const engine::Transform* t = shape->transform(); t && !own; t = t->parent())
                        own = t == clock->transform();
                    if (own) continue;
                    if ((shape->bounds().center - eye->transform()->position()).magnitude() >= far) continue;
                    EXPECT_FALSE(on_screen::DrawnShape(*shape).Overlaps(face))
                        << shape->gameObject()->name << " stands before the clock";
                }
            },
            [&] { world.RunFor(0.1f); });
    }
}

// Strained, the strainer rests on the beaker's rim: it stayed 5 cm over it, in the air.
TEST_F(AbsLab, TheStrainerRestsOnTheBeakersRim) {
    Open("Natural indicator", "China rose solution");
    for (const char* part : {"Pot", "Burner", "Dish", "Splinter", "Burner", "Strainer"}) Use(part);
    world.RunFor(3);
    const engine::Bounds strainer = Below("Strainer")->GetComponent<engine::Renderer>()->bounds(),
                         beaker = Below("Beaker")->GetComponent<engine::Renderer>()->bounds();
    EXPECT_NEAR(strainer.min().y, beaker.max().y, 0.01f);
    EXPECT_LT(std::abs(strainer.center.x - beaker.center.x), beaker.extents.x) << "not over the beaker";
}

// What a student looks for while the water boils: a flame between the burner's mouth and the gauze
// (not hidden in the barrel or under the tripod's plate), and bubbles breaking the water's surface
// all the while the burner is on (not rising inside the pot's metal, nor standing still).
TEST_F(AbsLab, TheLitBurnersFlameShowsUnderTheGauzeAndTheWaterBubblesAtItsSurfaceUntilItIsOff) {
    Open("Natural indicator", "China rose solution");
    auto top = [&](const std::string& n) { return Below(n)->GetComponent<engine::MeshRenderer>()->bounds().max().y; };
    auto bottom = [&](const std::string& n) {
        return Below(n)->GetComponent<engine::MeshRenderer>()->bounds().min().y;
    };
    Use("Pot");
    Use("Burner");
    world.RunFor(1.5f);
    ASSERT_TRUE(Below("Flame")->activeInHierarchy());
    const float mouth = top("Burner"), flame = top("Flame");
    EXPECT_GT(flame - mouth, 0.06f) << "the flame stands clear of the burner's mouth";
    EXPECT_LE(flame, bottom("Pot") + 0.01f) << "the flame reaches up to the gauze, not through the pot";
    auto risen = [&] {
        float highest = -1;
        for (int i = 0; i < 4; ++i) highest = std::max(highest, top("Bubble" + std::to_string(i)));
        return highest;
    };
    for (const char* step : {"boiling", "petals", "stirring"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Below("Bubbles")->activeInHierarchy());
        float seen = -1;
        for (int f = 0; f < 30; ++f) {
            world.RunFor(0.05f);
            seen = std::max(seen, risen());
        }
        EXPECT_GT(seen, top("PotWater") + 0.005f) << "a bubble breaks the surface";
        if (std::string(step) == "boiling") Use("Dish");
        if (std::string(step) == "petals") Use("Splinter");
    }
    Use("Burner");
    world.RunFor(1.2f);
    EXPECT_FALSE(Below("Bubbles")->activeInHierarchy()) << "the boiling stops with the burner";
    EXPECT_FALSE(Below("Flame")->activeInHierarchy());
}

// At a bench's end the contextual inference and the inference tray are both up: the one stands
// clear of the other, so that the tray's heading and text are not covered.
TEST_F(AbsLab, TheContextualInferenceStandsClearOfTheInferenceTray) {
    Open("Natural indicator", "Turmeric paper");
    for (const char* p : {"Spatula", "Beaker", "Scissor", "Soap_Solution", "Lemon_Juice"}) Use(p);
    ASSERT_TRUE(
        world.RunUntil([] { return engine::testkit::Shown("ContextualHelp/Inference/InferenceBox"); }, 15));
    world.RunFor(1);
    const engine::Rect said =
        engine::RectTransformUtility::ScreenRect(Obj("ContextualHelp/Inference/InferenceBox")->transform());
    for (const char* card : {"Heading", "Message"}) {
        GameObject* go = engine::testkit::Any(std::string("InferencePanel/") + card);
        ASSERT_NE(go, nullptr) << card;
        ASSERT_TRUE(go->activeInHierarchy()) << card << ": the tray is up";
        EXPECT_FALSE(said.Overlaps(engine::RectTransformUtility::ScreenRect(go->transform()))) << card;
    }
}

// Every bench a student finishes in one visit brings its own contextual inference: the second one,
// and the first again after it (only the visit's first bench had one).
TEST_F(AbsLab, EachFinishedBenchBringsItsOwnContextualInference) {
    struct Run {
        const char* tab;
        const char* experiment;
        std::vector<std::string> parts;
    } runs[] = {{"Natural indicator",
                 "Turmeric paper",
                 {"Spatula", "Beaker", "Scissor", "Soap_Solution", "Lemon_Juice"}},
                {"Indicator test",
                 "Indicator test",
                 {"Solution_Bottle", "Red_Litums_Paper", "blue_Litums_Paper", "Yellow_paper", "Pipette"}},
                {"Natural indicator",
                 "Turmeric paper",
                 {"Spatula", "Beaker", "Scissor", "Soap_Solution", "Lemon_Juice"}}};
    std::vector<std::string> said;
    for (const Run& r : runs) {
        SCOPED_TRACE(r.experiment);
        Open(r.tab, r.experiment);
        for (const std::string& p : r.parts) Use(p);
        ASSERT_TRUE(world.RunUntil(
            [] { return engine::testkit::Shown("ContextualHelp/Inference/InferenceBox"); }, 20))
            << "after the bench " << said.size() + 1 << " finished";
        said.push_back(engine::testkit::ShownTextOf("ContextualHelp/Inference/InferenceBox/InferenceBody"));
        EXPECT_NE(said.back(), "");
    }
    EXPECT_NE(said[0], said[1]) << "the second bench's own conclusion";
    EXPECT_EQ(said[0], said[2]);
}

// The acid's drops take the pink out of the tube, and a drop of base brings it back: each colour in
// turn, not the pink left standing through the acid's step.
TEST_F(AbsLab, TheAcidTakesThePinkOutOfTheTubeAndADropOfBaseBringsItBack) {
    Open("Neutralisation", "Using Phenolphthalein Indicator");
    for (const char* p : {"Test_Tube_Holder", "Phenolphthalein_Bottel", "Pipette"}) Use(p);
    world.RunFor(3);
    const Rgb pink = ColourOf("TubeLiquid");
    EXPECT_NEAR(pink.g, 0.35f, 0.03f) << "pink in the base";
    Use("Acid_Dropper");
    world.RunFor(3);
    const Rgb neutral = ColourOf("TubeLiquid");
    EXPECT_NEAR(neutral.r, 0.85f, 0.03f);
    EXPECT_NEAR(neutral.g, 0.92f, 0.03f) << "the pink has gone with the acid";
    EXPECT_NEAR(neutral.b, 1.0f, 0.03f);
    Use("Alkali_Dropper");
    world.RunFor(2.5f);
    const Rgb again = ColourOf("TubeLiquid");
    EXPECT_NEAR(again.r, 1.0f, 0.03f);
    EXPECT_NEAR(again.g, 0.35f, 0.03f) << "pink again with a drop of base";
}

TEST_F(AbsLab, TheMethylOrangeCapGoesBackOnlyOnceItHasOpened) {
    Open("Neutralisation", "Using Methyl Orange");
    for (const char* p : {"Test_Tube_Holder", "Spatula", "Beaker_2"}) Use(p);
    Use("Methyl_Pipette");
    EXPECT_EQ(StateOf("Methyl_Orange_Bottel"), "Methyl_Orange_Bottel_Cap");
    world.RunFor(0.8f);
    EXPECT_EQ(StateOf("Methyl_Orange_Bottel"), "Methyl_Orange_Bottel_Cap") << "still opening";
    ASSERT_TRUE(world.RunUntil([&] { return StateOf("Methyl_Orange_Bottel") == "Methyl_Orange_Bottel_Cap_Return"; }, 3));
}

TEST_F(AbsLab, AReactionWhoseObjectIsMissingIsReportedAndTheStepStillMovesOn) {
    Open("Natural indicator", "Turmeric paper");
    engine::World::Current().DestroyImmediate(Below("China_Dish"));
    engine::Log::Capture log;
    Use("Spatula");
    EXPECT_TRUE(log.Contains("no object 'China_Dish'")) << "the missing object is named";
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 1; }, 5));
    EXPECT_TRUE(Awaited("Beaker"));
}

// The path of an experiment's button below the tab bar.
std::string ButtonPath(const std::string& experiment) {
    static const std::map<std::string, std::string> tabOf = {{"Turmeric paper", "Natural indicator"},
                                                             {"China rose solution", "Natural indicator"},
                                                             {"Using Phenolphthalein Indicator", "Neutralisation"},
                                                             {"Using Methyl Orange", "Neutralisation"}};
    auto it = tabOf.find(experiment);
    if (it == tabOf.end()) return "Canvas/TabBar/" + experiment;
    return "Canvas/TabBar/" + it->second + "/subTab_" + it->second + "/" + experiment;
}

TEST_F(AbsLab, TheTourTakesTheExperimentsInOrderAndEndsWithTheCongratulations) {
    engine::testkit::Click(world, "Canvas/TourButton");
    world.RunFor(1);
    ASSERT_TRUE(TourOn());
    // The tour's first experiment is announced at the end of the camera lesson; each one that ends
    // arms the reset button for the next, whose button alone is then free, with its hint.
    EventManager::TriggerEvent("instructionStart", std::string(kTourSequence.front()));
    world.Step();
    for (size_t i = 0; i < kTourSequence.size(); ++i) {
        const std::string& now = kTourSequence[i];
        SCOPED_TRACE(now);
        GameObject* button = engine::testkit::Any(ButtonPath(now));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->GetComponent<engine::Button>()->interactable);
        EXPECT_TRUE(kit::Child(button, 1)->activeSelf()) << "its hint";
        for (const std::string& other : kTourSequence) {
            GameObject* b = engine::testkit::Any(ButtonPath(other));
            ASSERT_NE(b, nullptr);
            if (other != now) {
                EXPECT_FALSE(b->GetComponent<engine::Button>()->interactable) << other;
            }
        }
        EventManager::TriggerEvent("instructionEnd", now);
        world.Step();
        engine::testkit::PressInteractable("Canvas/ResetButton");
        world.RunFor(0.5f);
    }
    EXPECT_TRUE(engine::testkit::Shown("Canvas/Congratulations"));
}

// The indicator test's tab sits on the bar itself: pressed in the tour's camera lesson it once opened
// its bench, with the bench's hint beside the lesson's.
TEST_F(AbsLab, TheTabsTakeNoPressInTheToursCameraLesson) {
    tour_lesson::EnterCameraLesson(world);
    tour_lesson::PressTabs(world, {"Indicator test", "Natural indicator"});
    GameObject* indicator = engine::testkit::Any("Controller/Indicator test");
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->activeInHierarchy()) << "no bench opened under the lesson";
    EXPECT_FALSE(engine::testkit::Shown("Canvas/TabBar/Natural indicator/subTab_Natural indicator"));
}

TEST(AbsReactions, EveryExperimentKeyHasItsReactionsAndUnknownOnesNone) {
    struct Case {
        const char* key;
        const char* event;
        size_t lines;  // 0: the event sets off nothing more
    };
    for (const Case& c : std::vector<Case>{{"TURMERIC", "Beaker", 4},
                                           {"ROSE", "Burner", 4},
                                           {"ROSE", "Burner_Off", 2},
                                           {"Indicator", "Pipette_ind", 3},
                                           {"Methyl", "Spatula_final", 3},
                                           {"UPI", "Phenolphthalein_Bottel_Cap_Open", 0},
                                           {"UPI", "Beaker", 0},
                                           {"Nothing", "Pot", 0}}) {
        const auto* lines = ReactionFor(c.key, c.event);
        EXPECT_EQ(lines ? lines->size() : 0, c.lines) << c.key << " " << c.event;
    }
    for (int row : {0, 1, 2}) EXPECT_EQ(TableRowDelay(row), 6);
    EXPECT_EQ(TableRowDelay(3), 25);
}

}  // namespace
