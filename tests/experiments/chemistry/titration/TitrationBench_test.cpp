// Each titration bench, headless, on its scene: the base made up and the burette filled, flask A
// filled and its indicator added, the tap opened; the pH meter reads the flask as the base runs in
// (half-way at the pair's half-neutralised pH) and the curve grows, numbered, on the graph panel,
// the indicator turns at the end point, the curve stays on the tap's close, and emptying the flask
// writes its conclusion and puts the curve and the speed control away; the curve ends where the
// meter reads, frame by frame through the end point's jump and where the tap is closed. And the
// step list naming a part the apparatus lacks, and the base made up with each thing in one place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/titration/ExperimentObject.h"
#include "experiments/kit/common/Children.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/chemistry/BenchSteps.h"

namespace {

using namespace Titration;
using engine::GameObject;
using engine::testkit::Obj;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/titration/scenes/Titration.json";

struct Pairing {
    const char* experiment;
    std::vector<std::string> prepare;
    float halfwayPh;    // the meter half-way to flask A's end point (5 mL)
    bool pinkAtTheEnd;  // phenolphthalein pink (else methyl orange yellow) just past the end point
};

std::ostream& operator<<(std::ostream& os, const Pairing& p) { return os << p.experiment; }

class TitrationBench : public ::testing::TestWithParam<Pairing> {
  protected:
    engine::testkit::TestWorld world;
    ExperimentObject* bench = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Open(const std::string& experiment) {
        EventManager::TriggerEvent("triggerExperiment", experiment);
        world.Step();
        bench = Obj("Controller/" + experiment)->GetComponent<ExperimentObject>();
        ASSERT_NE(bench, nullptr);
    }
    void Use(const std::string& part) { chemistrytests::UseWhenAwaited(world, part); }
    GameObject* Below(const std::string& name) { return kit::BelowIfAny(bench->childObject(), name); }
    engine::Color Liquid() {
        return Below("FlaskLiquid")->GetComponent<engine::MeshRenderer>()->material()->GetColor("_Color");
    }
    std::string Meter() { return engine::testkit::TextOf(Below("Reading")); }
    // Presses the labels button: the bench's names, shown or put away by the press.
    std::vector<engine::TextMesh*> PressLabels() {
        engine::testkit::Click(world, "Canvas/BottomPanel/LabelsButton");
        world.Step();
        std::vector<engine::TextMesh*> names;
        for (auto* w : bench->childObject()->GetComponentsInChildren<engine::TextMesh>(true))
            if (w->gameObject()->CompareTag("Label")) names.push_back(w);
        return names;
    }
    // What the graph panel shows a student: the curve's dots and the numbers on its axes.
    struct Curve {
        int dots = 0, numbers = 0;
    };
    Curve CurveShown() {
        Curve c;
        GameObject* area = engine::testkit::Any("Canvas/GraphPanel/Graph/graphContainer");
        if (!area || !area->activeInHierarchy()) return c;
        for (engine::Transform* t : area->transform()->children()) {
            GameObject* go = t->gameObject();
            if (!go->activeInHierarchy()) continue;
            if (go->name == "circle") ++c.dots;
            if (auto* text = go->GetComponent<engine::Text>(); text && text->color.a > 0.9f) ++c.numbers;
        }
        return c;
    }
};

TEST_P(TitrationBench, FlaskAFromTheFillToItsConclusion) {
    const Pairing& c = GetParam();
    Open(c.experiment);
    world.RunFor(0.2f);
    EXPECT_EQ(Meter(), kNoReading) << "the probe in the empty flask reads nothing";
    for (const std::string& p : c.prepare) Use(p);
    EXPECT_EQ(Meter(), kNoReading) << "the base made up, the flask still empty";
    for (const char* p : {"Hydrochloric_Acid_Bottle", "Measuring_Cylinder", "Pipette", "StartStirrer"}) Use(p);
    EXPECT_EQ(bench->flask(), 0);
    EXPECT_EQ(Meter(), Reading(PH(bench->pair(), 10, 0))) << "the meter reads the acid before any base";
    EXPECT_EQ(CurveShown().dots, 0) << "no empty graph box before the base runs";
    EXPECT_FALSE(Obj("Canvas/GraphPanel")->GetComponent<engine::Image>()->enabled());
    Use("Burette_Start_Titration");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/TitrationSpeedController"));
    ASSERT_TRUE(world.RunUntil([&] { return bench->baseMl() >= 5; }, 15));
    EXPECT_NEAR(bench->ph(), c.halfwayPh, 0.05f);
    EXPECT_EQ(Meter(), Reading(bench->ph()));
    // The curve grows as the base runs in, a point each half millilitre, both axes numbered (three
    // numbers or more each, the origin left bare).
    EXPECT_TRUE(Obj("Canvas/GraphPanel")->GetComponent<engine::Image>()->enabled()) << "the curve shows as it runs";
    EXPECT_GE(CurveShown().dots, 10);
    EXPECT_GE(CurveShown().numbers, 6);
    const engine::Color before = Liquid();
    ASSERT_TRUE(world.RunUntil([&] { return bench->baseMl() >= 10.3f; }, 15));
    const engine::Color after = Liquid();
    if (c.pinkAtTheEnd) {
        EXPECT_FLOAT_EQ(before.g, 1) << "colourless before the end point";
        EXPECT_LT(after.g, 0.9f) << "pink just past it";
    } else {
        EXPECT_LT(before.g, 0.2f) << "methyl orange red before the end point";
        EXPECT_GT(after.g, 0.8f) << "yellow just past it";
    }
    Use("Burette_Start_Titration");
    EXPECT_FALSE(bench->running());
    const float stopped = bench->baseMl();
    world.RunFor(2);
    EXPECT_FLOAT_EQ(bench->baseMl(), stopped) << "a closed tap lets no more base in";
    EXPECT_TRUE(Obj("Canvas/GraphPanel")->GetComponent<engine::Image>()->enabled()) << "the curve stays on the stop";
    EXPECT_GE(CurveShown().dots, 20);
    EXPECT_GE(CurveShown().numbers, 6);
    Use("Beaker_1_A");
    world.RunFor(1.5f);
    const std::string said = engine::testkit::ShownTextOf("Canvas/InferencePanel/Message");
    EXPECT_EQ(said, ExperimentObject::Conclusion(
                        bench->pair(), bench->flasks[0], stopped, bench->acidName, bench->baseName,
                        bench->methylOrange ? Indicator::MethylOrange : Indicator::Phenolphthalein));
    EXPECT_FALSE(engine::testkit::Shown("Canvas/TitrationSpeedController"));
    EXPECT_FALSE(Obj("Canvas/GraphPanel")->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(CurveShown().dots, 0) << "the curve goes with the flask";
    EXPECT_FALSE(Below("FlaskLiquid")->activeSelf()) << "the flask is emptied";
    world.RunFor(0.2f);
    EXPECT_EQ(Meter(), kNoReading) << "the emptied flask's reading goes with it";
    // Flask B comes next.
    Use("Hydrochloric_Acid_Bottle");
    Use("Measuring_Cylinder");
    EXPECT_EQ(bench->flask(), 1);
}

TEST_P(TitrationBench, TheBaseIsSeenRunningFromTheTipWhileItRuns) {
    const Pairing& c = GetParam();
    Open(c.experiment);
    for (const std::string& p : c.prepare) Use(p);
    for (const char* p : {"Hydrochloric_Acid_Bottle", "Measuring_Cylinder", "Pipette", "StartStirrer"})
        Use(p);
    GameObject* stream = Below("BuretteStream");
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->activeInHierarchy()) << "no stream before the tap opens";
    Use("Burette_Start_Titration");
    world.RunFor(1);
    EXPECT_TRUE(stream->activeInHierarchy()) << "the base runs from the tip into the flask";
    // The stream falls from the tip into the flask's mouth.
    auto* r = stream->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    const engine::Bounds b = r->bounds();
    const engine::Bounds flask = Below("FlaskGlass")->GetComponent<engine::MeshRenderer>()->bounds();
    EXPECT_LT(b.min().y, flask.max().y) << "it reaches into the flask";
    EXPECT_GT(b.max().y, flask.max().y) << "it comes from above the flask";
    EXPECT_NEAR(b.center.x, flask.center.x, 0.01f);
    EXPECT_NEAR(b.center.z, flask.center.z, 0.01f);
    Use("Burette_Start_Titration");
    world.RunFor(0.5f);
    EXPECT_FALSE(bench->running());
    EXPECT_FALSE(stream->activeInHierarchy()) << "the closed tap stops it";
    // An open tap over an emptied burette runs nothing.
    Use("Beaker_1_A");
    for (const char* p : {"Hydrochloric_Acid_Bottle", "Measuring_Cylinder", "Pipette"}) Use(p);
    bench->buretteMl = 0.2f;
    Use("Burette_Start_Titration");
    world.RunFor(2);
    EXPECT_FALSE(stream->activeInHierarchy()) << "an empty burette: no stream";
}

TEST_P(TitrationBench, TheCurveEndsWhereTheMeterReadsOnTheRiseAndAtTheStop) {
    const Pairing& c = GetParam();
    Open(c.experiment);
    for (const std::string& p : c.prepare) Use(p);
    for (const char* p : {"Hydrochloric_Acid_Bottle", "Measuring_Cylinder", "Pipette", "StartStirrer"}) Use(p);
    Use("Burette_Start_Titration");
    const float equivalence = EquivalenceMl(bench->pair(), 10);
    ASSERT_TRUE(world.RunUntil([&] { return bench->baseMl() >= equivalence - 1; }, 30));
    // The pH the curve's last dot stands at, read off the graph as a student reads it: its height
    // in the drawing area against the y axis's range.
    auto curveEnd = [&] {
        GameObject* area = engine::testkit::Any("Canvas/GraphPanel/Graph/graphContainer");
        auto* rect = area->GetComponent<engine::RectTransform>();
        engine::Vector2 end{-1, 0};
        for (engine::Transform* t : area->transform()->children())
            if (t->gameObject()->name == "circle" && t->gameObject()->activeInHierarchy())
                if (auto* r = t->gameObject()->GetComponent<engine::RectTransform>(); r->anchoredPosition.x > end.x)
                    end = r->anchoredPosition;
        const kit::LineGraph* g = bench->curve.get();
        return g->yMinimum + end.y / rect->rect().height * (g->yMaximum - g->yMinimum);
    };
    // Frame by frame through the end point, where the pH jumps within less than a point's volume.
    while (bench->baseMl() < equivalence + 0.5f) {
        world.Step();
        ASSERT_NEAR(curveEnd(), std::stof(Meter()), 0.06f) << "at " << bench->baseMl() << " mL, the meter reads "
                                                          << Meter();
    }
    Use("Burette_Start_Titration");
    world.RunFor(1);
    EXPECT_NEAR(curveEnd(), std::stof(Meter()), 0.06f) << "where the student stopped";
}

// The pair's summary after its third flask reads whole in the tray under the pair's heading: a
// line a flask (stopped at, before and past its end point here), as many lines as the tray holds at
// its letters' size, none running past its width (a letter taken at half its size wide, wider than
// the window's letters). The three full conclusions took six lines there, over the heading and the
// last one below the window's edge.
TEST_P(TitrationBench, ThePairsSummaryOfItsThreeFlasksReadsWholeInTheTray) {
    const Pairing& c = GetParam();
    Open(c.experiment);
    for (const std::string& p : c.prepare) Use(p);
    const float past[] = {0.3f, -3, 3};  // mL beyond each flask's end point where its tap is closed
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(bench->flasks[f].label);
        for (const char* p : {"Hydrochloric_Acid_Bottle", "Measuring_Cylinder", "Pipette"}) Use(p);
        if (f == 0) Use("StartStirrer");
        Use("Burette_Start_Titration");
        const float stopAt = EquivalenceMl(bench->pair(), bench->flasks[f].acidMl) + past[f];
        ASSERT_TRUE(world.RunUntil([&] { return bench->baseMl() >= stopAt; }, 60));
        Use("Burette_Start_Titration");
        Use("Beaker_1_A");
    }
    const std::string message = "Canvas/InferencePanel/Message";
    ASSERT_TRUE(world.RunUntil(
        [&] {
            return engine::testkit::ShownTextOf(message).find("Flask C") != std::string::npos &&
                   engine::testkit::ShownTextOf(message).find("Flask A") != std::string::npos;
        },
        15))
        << "the summary of the three flasks comes";
    const std::string said = engine::testkit::ShownTextOf(message);
    for (const char* outcome : {"at the end point", "before the end point", "past the end point"})
        EXPECT_NE(said.find(outcome), std::string::npos) << outcome << " in: " << said;
    const float size = Obj(message)->GetComponent<engine::Text>()->fontSize;
    const engine::Rect box = on_screen::Laid(message);
    int lines = 0;
    for (size_t from = 0; from <= said.size();) {
        size_t to = std::min(said.find('\n', from), said.size());
        lines += std::max(1, static_cast<int>(std::ceil((to - from) * 0.5f * size / box.width)));
        from = to + 1;
    }
    EXPECT_LE(lines * size * 1.17f, box.height)
        << lines << " lines in a box " << box.height << " high: " << said;
}

const std::vector<std::string> kPellets = {"Spatula", "Bowl", "Conical_Flask", "Beaker_2"};

// The flask on the stirrer is a flask a student sees: its glass a hand wide on the stirrer (it was
// drawn at a thumbnail's size, the liquid a speck), the acid in it from its floor up and within
// its glass, rising as the base runs in, and the probe's tip down in the acid.
TEST_P(TitrationBench, TheFlaskOnTheStirrerIsFlaskSizedAndItsLiquidShowsInIt) {
    Open(GetParam().experiment);
    for (const std::string& p : GetParam().prepare) Use(p);
    for (const char* p : {"Hydrochloric_Acid_Bottle", "Measuring_Cylinder", "Pipette", "StartStirrer"})
        Use(p);
    auto box = [&](const char* name) {
        GameObject* go = Below(name);
        auto* rend = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
        EXPECT_NE(rend, nullptr) << name;
        return rend ? rend->bounds() : engine::Bounds{};
    };
    const engine::Bounds glass = box("FlaskGlass"), case_ = box("StirrerCase");
    EXPECT_GT(glass.size().x, 0.1f) << "the flask is as wide as a flask";
    EXPECT_GT(glass.size().y, 0.12f) << "and as tall";
    EXPECT_NEAR(glass.min().y, case_.max().y, 0.01f) << "it stands on the stirrer";
    ASSERT_TRUE(Below("FlaskLiquid")->activeInHierarchy());
    const engine::Bounds acid = box("FlaskLiquid");
    EXPECT_GT(acid.size().y, 0.008f) << "10 mL of acid stands a finger deep";
    EXPECT_LT(acid.min().y - glass.min().y, 0.006f) << "from the flask's floor";
    EXPECT_LT(acid.size().x, glass.size().x) << "within the glass";
    EXPECT_LT(box("Probe1").min().y, acid.max().y) << "the probe's tip is in the acid";
    Use("Burette_Start_Titration");
    ASSERT_TRUE(world.RunUntil([&] { return bench->baseMl() >= 8; }, 20));
    EXPECT_GT(box("FlaskLiquid").max().y, acid.max().y + 0.005f) << "the base run in raises the liquid";
}

INSTANTIATE_TEST_SUITE_P(Pairs, TitrationBench,
                         ::testing::Values(Pairing{"Strong Acid vs Strong Base", kPellets, 1.48f, true},
                                           Pairing{"Weak Acid vs Strong Base", kPellets, 4.74f, true},
                                           Pairing{"Strong Acid vs Weak Base", {"Ammonia_Bottle", "Beaker_2"}, 1.48f,
                                                   false}),
                         [](const ::testing::TestParamInfo<Pairing>& info) {
                             std::string n;
                             for (char ch : std::string(info.param.experiment))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                             return n;
                         });

// The base made up as a student watches it, each thing in one place at a time: the pellets on the
// watch glass (the balance reading 0.40 g) once the spatula has weighed them, in the beaker (the
// balance back at 0.00 g) once the glass is tipped, dissolved once the water is poured, and the
// beaker empty once it has filled the burette; then the acid in the measuring cylinder until it is
// poured into the flask, for flask A and again for flask B. (Each part's animator holds its clip's last frame,
// so a later clip must not undo what an earlier one shows.)
TEST(TitrationSteps, TheBaseIsMadeUpInFrontOfTheStudent) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EventManager::TriggerEvent("triggerExperiment", std::string("Strong Acid vs Strong Base"));
    world.Step();
    GameObject* bench = engine::testkit::Any("Controller/Strong Acid vs Strong Base")
                            ->GetComponent<ExperimentObject>()->childObject();
    auto shown = [&](const char* name) {
        GameObject* go = kit::BelowIfAny(bench, name);
        return go && go->activeInHierarchy();
    };
    auto balance = [&] {
        std::string reads;
        for (auto* t : kit::BelowIfAny(bench, "Weighing_Machine")->GetComponentsInChildren<engine::TextMesh>(false))
            reads += t->text;
        return reads;
    };
    struct Stage {
        const char* part;
        bool onGlass, inBeaker, solution, burette;
        const char* balance;
        bool inCylinder = false;
    };
    for (const Stage& s : {Stage{"Spatula", true, false, false, false, "0.40 g"},
                           Stage{"Bowl", false, true, false, false, "0.00 g"},
                           Stage{"Conical_Flask", false, false, true, false, "0.00 g"},
                           Stage{"Beaker_2", false, false, false, true, "0.00 g"},
                           Stage{"Hydrochloric_Acid_Bottle", false, false, false, true, "0.00 g", true},
                           Stage{"Measuring_Cylinder", false, false, false, true, "0.00 g", false},
                           Stage{"Pipette", false, false, false, true, "0.00 g", false},
                           Stage{"StartStirrer", false, false, false, true, "0.00 g", false},
                           Stage{"Burette_Start_Titration", false, false, false, true, "0.00 g", false},
                           Stage{"Burette_Start_Titration", false, false, false, true, "0.00 g", false},
                           Stage{"Beaker_1_A", false, false, false, true, "0.00 g", false},
                           Stage{"Hydrochloric_Acid_Bottle", false, false, false, true, "0.00 g", true},
                           Stage{"Measuring_Cylinder", false, false, false, true, "0.00 g", false}}) {
        chemistrytests::UseWhenAwaited(world, s.part);
        world.RunFor(3);
        EXPECT_EQ(shown("BowlPellets"), s.onGlass) << "after the " << s.part;
        EXPECT_EQ(shown("Pellets"), s.inBeaker) << "after the " << s.part;
        EXPECT_EQ(shown("Beaker_2Liquid"), s.solution) << "after the " << s.part;
        EXPECT_EQ(shown("BuretteLiquid"), s.burette) << "after the " << s.part;
        EXPECT_EQ(balance(), s.balance) << "after the " << s.part;
        EXPECT_EQ(shown("Measuring_CylinderLiquid"), s.inCylinder) << "after the " << s.part;
    }
}

// The spatula lies on the bench where a student sees it, clear of the stand's base plate (it lay
// under the plate, a sliver of it showing) and of the balance it weighs onto.
TEST(TitrationSteps, TheSpatulaLiesInTheOpen) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    for (const char* pair : {"Strong Acid vs Strong Base", "Weak Acid vs Strong Base"}) {
        EventManager::TriggerEvent("triggerExperiment", std::string(pair));
        world.Step();
        GameObject* bench =
            engine::testkit::Any(std::string("Controller/") + pair)->GetComponent<ExperimentObject>()->childObject();
        auto box = [&](const char* name) {
            GameObject* go = kit::BelowIfAny(bench, name);
            auto* rend = go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
            return rend ? rend->bounds() : engine::Bounds{};
        };
        const engine::Bounds spatula = box("Spatula");
        ASSERT_GT(spatula.extents.x, 0) << pair;
        for (const char* other : {"BuretteStandBase", "BalanceCase", "PelletJar"})
            EXPECT_FALSE(spatula.Intersects(box(other))) << pair << ": the spatula lies in the " << other;
    }
}

TEST(TitrationSteps, APartTheApparatusLacksIsReportedAndNothingIsAwaited) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    auto* bench = engine::testkit::Any("Controller/Strong Acid vs Strong Base")->GetComponent<ExperimentObject>();
    ASSERT_NE(bench, nullptr);
    bench->stepParts[3] = "NoSuchBeaker";
    world.log().Clear();
    EventManager::TriggerEvent("triggerExperiment", std::string("Strong Acid vs Strong Base"));
    world.RunFor(0.5f);
    EXPECT_TRUE(world.log().Contains("NoSuchBeaker"));
    EXPECT_EQ(bench->StepCount(), 0);
}

// The speed slider is dragged, as a student drags it, while the base runs: the slider moves and the
// titration runs faster, and the camera stays where it was (the drag used to turn the bench round).
TEST_F(TitrationBench, DraggingTheSpeedSliderMovesItAndNotTheCamera) {
    Open("Strong Acid vs Strong Base");
    for (const std::string& p : kPellets) Use(p);
    for (const char* p : {"Hydrochloric_Acid_Bottle", "Measuring_Cylinder", "Pipette", "StartStirrer",
                          "Burette_Start_Titration"})
        Use(p);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/TitrationSpeedController"));
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Vector3 at = cam->position();
    const engine::Quaternion facing = cam->rotation();
    auto* slider = Obj("Canvas/TitrationSpeedController/TitrationSpeedSlider")->GetComponent<engine::Slider>();
    const engine::Rect box = on_screen::Laid(slider->gameObject());
    const engine::Vector2 from{box.x + 4, box.y + box.height / 2};
    engine::HeadlessInput::Drag(from, {box.x + box.width - 4, from.y}, 12);
    world.RunFor(0.5f);
    EXPECT_GT(slider->value(), 1) << "the slider follows the drag";
    EXPECT_GT(engine::Time::timeScale, 1) << "the titration runs faster";
    EXPECT_LT((cam->position() - at).magnitude(), 1e-4f) << "the camera moved with the slider's drag";
    EXPECT_LT(engine::Quaternion::Angle(cam->rotation(), facing), 0.01f) << "the camera turned with the slider's drag";
}

}  // namespace

namespace {

// A name's lines on the screen as the window draws them: each letter 0.6 of its height wide.
engine::Rect NameBox(const engine::TextMesh& w) {
    const on_screen::Word word = on_screen::WordOnScreen(w);
    size_t longest = 0, lines = 1;
    for (size_t from = 0, to; from <= w.text.size(); from = to + 1, ++lines) {
        to = std::min(w.text.find('\n', from), w.text.size());
        longest = std::max(longest, to - from);
        if (to == w.text.size()) break;
    }
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(w.transform()->position());
    const float wide = 0.6f * word.high * float(longest), high = word.high * float(lines);
    return {at.x - wide / 2, at.y - high / 2, wide, high};
}

// The labels button names the apparatus of each pair's bench and a second press puts the names away;
// from the front, at both sizes, each name reads (letters 12 px high or more, on the screen) and
// stands clear of the others and of the screen's controls. The bench had no labels button.
TEST_P(TitrationBench, TheLabelsButtonNamesTheApparatusWhereEachReads) {
    if (Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))  // the guidance's plan put away first
        engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    Open(GetParam().experiment);
    world.RunFor(0.2f);
    const std::vector<engine::TextMesh*> names = PressLabels();
    ASSERT_GE(names.size(), 6u) << "burette, flask, stirrer, meter, cylinder, beaker";
    for (auto* w : names) EXPECT_TRUE(w->gameObject()->activeInHierarchy()) << w->text << " shown";
    on_screen::AtBothSizes(
        [&] {
            std::vector<std::pair<std::string, engine::Rect>> boxes, controls;
            engine::World::Current().ForEachObject(
                [&](GameObject* go) {
                    if (go->activeInHierarchy() && go->GetComponent<engine::Button>())
                        controls.push_back({go->name, on_screen::Laid(go)});
                },
                false);
            for (auto* w : names) {
                const engine::Rect box = NameBox(*w);
                EXPECT_GE(on_screen::WordOnScreen(*w).high, 12) << w->text;
                EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= engine::Screen::width() &&
                            box.y + box.height <= engine::Screen::height())
                    << w->text << " on the screen";
                for (const auto& [control, laid] : controls)
                    EXPECT_FALSE(box.Overlaps(laid)) << "'" << w->text << "' under " << control;
                for (const auto& [other, laid] : boxes)
                    EXPECT_FALSE(box.Overlaps(laid)) << "'" << w->text << "' over '" << other << "'";
                boxes.push_back({w->text, box});
            }
        },
        [&] { world.RunFor(0.1f); });
    engine::testkit::Click(world, "Canvas/BottomPanel/LabelsButton");
    world.Step();
    for (auto* w : names) EXPECT_FALSE(w->gameObject()->activeInHierarchy()) << w->text << " put away";
}

// The names read from every view the lab offers: square to the camera's sight with their tops up the
// screen (upright only, they stood edge-on under the top view), letters 12 px high or more at both
// sizes and clear of each other, each on a card that glows its own white (lit by the room's light,
// the cards were shaded grey from the left view).
TEST_F(TitrationBench, TheNamesReadFromEveryView) {
    Open("Strong Acid vs Strong Base");
    world.RunFor(0.2f);
    const std::vector<engine::TextMesh*> names = PressLabels();
    ASSERT_GE(names.size(), 6u);
    for (const char* view : {"Left", "Right", "Top", "Front"}) {
        SCOPED_TRACE(view);
        engine::testkit::PressNamed(std::string(view) + "ViewButton");
        world.RunFor(3.0f);  // the glide to the view
        engine::Transform* cam = engine::Camera::main()->transform();
        for (auto* w : names) {
            SCOPED_TRACE(w->text);
            ASSERT_TRUE(w->gameObject()->activeInHierarchy());
            const engine::Transform* t = w->transform();
            EXPECT_GT(engine::Vector3::Dot(t->forward(), cam->forward()), 0.99f) << "square to the sight";
            EXPECT_GT(engine::Vector3::Dot(t->up(), cam->up()), 0.99f) << "its top up the screen";
            GameObject* card = kit::BelowIfAny(w->gameObject(), w->gameObject()->name + "Card");
            ASSERT_NE(card, nullptr);
            const engine::Color glow =
                card->GetComponent<engine::Renderer>()->GetDrawnColor("_EmissionColor");
            EXPECT_TRUE(glow.r > 0.95f && glow.g > 0.95f && glow.b > 0.95f) << "the card's own white";
        }
        on_screen::AtBothSizes(
            [&] {
                for (size_t i = 0; i < names.size(); ++i) {
                    EXPECT_GE(on_screen::WordOnScreen(*names[i]).high, 12) << names[i]->text;
                    for (size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(NameBox(*names[i]).Overlaps(NameBox(*names[j])))
                            << "'" << names[i]->text << "' over '" << names[j]->text << "'";
                }
            },
            [&] { world.RunFor(0.1f); });
    }
}

// No part of the bench crosses a name from any view: every part drawn where a name's card lies on
// the screen stands behind it. From the side views the stand's rod, the burette's tip and the meter's
// cable passed in front of the flask's and the stirrer's cards, hiding letters of their names.
TEST_F(TitrationBench, NoPartCrossesANameFromAnyView) {
    Open("Strong Acid vs Strong Base");
    world.RunFor(0.2f);
    const std::vector<engine::TextMesh*> names = PressLabels();
    ASSERT_GE(names.size(), 6u);
    std::vector<engine::Renderer*> parts;
    for (auto* r : bench->childObject()->GetComponentsInChildren<engine::Renderer>())
        if (!r->GetComponent<engine::TextMesh>() && !r->gameObject()->name.ends_with("Card")) parts.push_back(r);
    for (const char* view : {"Left", "Right", "Top", "Front"}) {
        SCOPED_TRACE(view);
        engine::testkit::PressNamed(std::string(view) + "ViewButton");
        world.RunFor(3.0f);
        const engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 eye = cam->transform()->position(), sight = cam->transform()->forward();
        auto depth = [&](engine::Vector3 p) { return engine::Vector3::Dot(p - eye, sight); };
        for (auto* w : names) {
            const engine::Rect card = NameBox(*w);
            const float at = depth(w->transform()->position());
            for (engine::Renderer* part : parts) {
                if (!part->enabled() || !part->gameObject()->activeInHierarchy()) continue;
                const engine::Bounds b = part->bounds();
                // The part's box on the screen and its nearest point to the eye.
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, nearest = 1e9f;
                for (int corner = 0; corner < 8; ++corner) {
                    const engine::Vector3 p{corner & 1 ? b.max().x : b.min().x,
                                            corner & 2 ? b.max().y : b.min().y,
                                            corner & 4 ? b.max().z : b.min().z};
                    const engine::Vector3 s = cam->WorldToScreenPoint(p);
                    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y);
                    x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
                    nearest = std::min(nearest, depth(p));
                }
                if (!card.Overlaps({x0, y0, x1 - x0, y1 - y0})) continue;
                EXPECT_GT(nearest, at) << "'" << w->text << "' crossed by " << part->gameObject()->name;
            }
        }
    }
}

// The names stay as the student left them from pair to pair: put away, the next pair's bench comes
// without them (it came with them, each press having shown the names of the benches not yet built);
// shown, it comes with them.
TEST_F(TitrationBench, TheNamesStayShownOrPutAwayFromPairToPair) {
    auto shownNames = [&] {
        int n = 0;
        for (auto* w : bench->childObject()->GetComponentsInChildren<engine::TextMesh>(true))
            if (w->gameObject()->CompareTag("Label") && w->gameObject()->activeInHierarchy()) ++n;
        return n;
    };
    Open("Strong Acid vs Strong Base");
    world.RunFor(0.2f);
    for (int press = 0; press < 2; ++press) engine::testkit::Click(world, "Canvas/BottomPanel/LabelsButton");
    world.Step();
    ASSERT_EQ(shownNames(), 0);
    Open("Weak Acid vs Strong Base");
    world.RunFor(0.2f);
    EXPECT_EQ(shownNames(), 0) << "put away, the next pair comes without them";
    engine::testkit::Click(world, "Canvas/BottomPanel/LabelsButton");
    world.Step();
    ASSERT_GE(shownNames(), 6);
    Open("Strong Acid vs Weak Base");
    world.RunFor(0.2f);
    EXPECT_GE(shownNames(), 6) << "shown, the next pair comes with them";
}

// Reset as the student sees it: red while it can be used, the grey of a locked control while the
// tour locks it (a darkened red read as pressed, not as locked).
TEST(TitrationReset, LockedItShowsGreyAndFreeRed) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    GameObject* go = Obj("Canvas/ResetButton");
    ASSERT_NE(go, nullptr);
    auto* button = go->GetComponent<engine::Button>();
    auto* image = go->GetComponent<engine::Image>();
    auto drawn = [&] {
        const engine::Color tint = button->currentTransitionColor();
        return engine::Color(image->color.r * tint.r, image->color.g * tint.g, image->color.b * tint.b, 1);
    };
    for (bool locked : {false, true, false}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        button->interactable = !locked;
        world.RunFor(0.3f);
        const engine::Color c = drawn();
        if (locked) {
            EXPECT_LT(std::abs(c.r - c.g), 0.08f) << "grey: " << c.r << " " << c.g << " " << c.b;
        } else {
            EXPECT_GT(c.r, c.g + 0.3f) << "red: " << c.r << " " << c.g << " " << c.b;
        }
    }
}

}  // namespace
