// The buoyancy lab, headless, on its own scene, as a student uses it: the spring balance with an
// object hung on its hook and lowered a step at a time by dragging the slider (the readings, the
// overflow weighed, the slider locked while the liquid runs over, steps out of turn refused), a
// floating object, a second pick mid-carry; the cargo ship lowered by the crane onto the water and
// floating there, the questions that free the containers, each load making it ride deeper, the
// overload that sinks it, a water reset; and the guided tour's order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/archimedes/ConceptController.h"
#include "experiments/physics/archimedes/FloatingObject.h"
#include "experiments/physics/archimedes/PlaygroundController.h"
#include "tests/experiments/TourLessonTabs.h"

namespace {

using namespace Archimedes;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/archimedes/scenes/Archimedes.json";
const std::string kHandle = "ConceptCanvas/SliderPanel/ImmersionSlider/Handle Slide Area/Handle";

class ArchimedesLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.5f);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
    void Press(const std::string& path) {
        engine::testkit::PressPart(world, path);
        world.RunFor(0.1f);
    }
    // A drag over `frames` frames; in one frame the handle jumps, as when the student flicks it.
    void Drag(const std::string& path, float dx, int frames = 5) {
        ASSERT_TRUE(engine::UiTestDriver::DragUI(Obj(path), {dx, 0}, frames, [&] { world.Step(); })) << path;
    }
    // An answer typed into a question's field and submitted; a right one's panel has gone after 2.5 s.
    void Answer(const std::string& q, const char* answer) {
        engine::testkit::Type(world, q + "/" + q + "Answer", answer);
        Click(q + "/" + q + "Submit");
        world.RunFor(2.5f);
    }
    ConceptController* Concept() {
        Click("Canvas/TabBar/Concept");
        world.RunFor(0.5f);
        auto* c = ConceptController::instance.get();
        EXPECT_NE(c, nullptr);
        return c;
    }
    PlaygroundController* Playground() {
        Click("Canvas/TabBar/Playground");
        world.RunFor(0.5f);
        auto* p = PlaygroundController::instance.get();
        EXPECT_NE(p, nullptr);
        return p;
    }
    std::string Spring() { return TextOf("ConceptCanvas/Readings/SpringReading"); }
    std::string Scale() { return TextOf("ConceptCanvas/Readings/ScaleReading"); }
    float SliderValue() {
        return Obj("ConceptCanvas/SliderPanel/ImmersionSlider")->GetComponent<engine::Slider>()->value();
    }
    bool SliderFree() {
        return Obj("ConceptCanvas/SliderPanel/ImmersionSlider")->GetComponent<engine::Slider>()->interactable;
    }
};

TEST_F(ArchimedesLab, TheIronBallInWaterStepByStep) {
    ConceptController* c = Concept();
    ASSERT_NE(c, nullptr);
    Click("ConceptCanvas/LiquidPanel/Liquid1");
    EXPECT_EQ(c->liquids, Liquids::Water);
    EXPECT_FALSE(engine::testkit::Shown("ConceptCanvas/SliderPanel"));  // nothing hangs yet
    Press("Iron-ball");
    world.RunFor(3.5f);
    GameObject* ball = c->HangingObject();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->name, "Iron-ball");
    EXPECT_EQ(Spring(), "Reading on the spring balance: 100");
    EXPECT_FLOAT_EQ(c->pointerMark, 100);
    const float hangingBottom = ball->GetComponent<engine::Renderer>()->bounds().min().y;

    Drag(kHandle, 96);
    world.RunFor(0.3f);
    EXPECT_EQ(SliderValue(), 1);
    EXPECT_EQ(Spring(), "Reading on the spring balance: 97");
    EXPECT_FLOAT_EQ(c->pointerMark, 96);
    EXPECT_FALSE(SliderFree()) << "the slider waits while the water runs over";
    // The scale still shows the empty beaker until the overflow has run into it.
    EXPECT_EQ(TextOf("ScaleDisplay"), "100");
    world.RunFor(1.5f);
    EXPECT_TRUE(engine::testkit::Shown("Stream"));
    world.RunFor(8);
    EXPECT_EQ(TextOf("ScaleDisplay"), "103");
    EXPECT_EQ(Scale(), "Reading on the weighing scale : 103");
    EXPECT_TRUE(SliderFree());
    EXPECT_FALSE(engine::testkit::Shown("Stream"));
    // A fifth of the ball is under the surface.
    const auto b = ball->GetComponent<engine::Renderer>()->bounds();
    const float surface = c->canLiquid->bounds().max().y;
    EXPECT_LT(b.min().y, surface);
    EXPECT_LT(b.min().y, hangingBottom);
    EXPECT_NEAR((surface - b.min().y) / b.size().y, 0.2f, 0.03f);
}

// Each conclusion the student opens stands under its own heading: the panel's heading bar once
// stood over it empty.
TEST_F(ArchimedesLab, EachConclusionHasItsHeading) {
    ConceptController* c = Concept();
    ASSERT_NE(c, nullptr);
    Click("ConceptCanvas/LiquidPanel/Liquid1");
    Press("Iron-ball");
    world.RunFor(3.5f);
    Drag(kHandle, 96);
    world.RunFor(10);
    struct Case {
        const char* button;
        const char* heading;
        const char* message;  // a piece of it
    } cases[] = {{"ConceptCanvas/Conclusions/ConclusionButton", "Archimedes' principle", "buoyant force"},
                 {"ConceptCanvas/Conclusions/FloatButton", "Why things float", "float"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        Click(k.button);
        world.RunFor(1);
        EXPECT_EQ(TextOf("InferencePanel/Heading"), k.heading);
        EXPECT_NE(TextOf("InferencePanel/Message").find(k.message), std::string::npos);
    }
}

TEST_F(ArchimedesLab, TheSliderMovesOneStepForwardAtATime) {
    ConceptController* c = Concept();
    ASSERT_NE(c, nullptr);
    Click("ConceptCanvas/LiquidPanel/Liquid4");  // mercury
    Press("Golden_Cube");
    world.RunFor(3.5f);
    EXPECT_EQ(Spring(), "Reading on the spring balance: 200");
    struct Move {
        float dx;
        int frames;
        float value;  // where the slider ends
        const char* spring;
    } moves[] = {
        {192, 1, 0, "Reading on the spring balance: 200"},  // flicked two steps ahead: back to 0
        {96, 5, 1, "Reading on the spring balance: 172"},   // 200 - 28.19
    };
    for (const Move& m : moves) {
        Drag(kHandle, m.dx, m.frames);
        world.RunFor(0.3f);
        EXPECT_EQ(SliderValue(), m.value) << m.dx;
        EXPECT_EQ(Spring(), m.spring) << m.dx;
    }
    world.RunFor(10);
    EXPECT_EQ(Scale(), "Reading on the weighing scale : 128");
    Drag(kHandle, -96);  // back: refused
    world.RunFor(0.3f);
    EXPECT_EQ(SliderValue(), 1);
    EXPECT_EQ(c->perevalue, 1);
    // Four more, each once the overflow has been weighed: the whole cube is under at the fifth.
    for (int step = 2; step <= 5; ++step) {
        Drag(kHandle, 96);
        world.RunFor(10);
        EXPECT_EQ(c->perevalue, step);
    }
    EXPECT_EQ(Spring(), "Reading on the spring balance: 59");  // 200 - 140.93
    EXPECT_EQ(Scale(), "Reading on the weighing scale : 241");
}

TEST_F(ArchimedesLab, TheWoodenBoxFloatsAndTheBalanceReadsNothing) {
    ConceptController* c = Concept();
    ASSERT_NE(c, nullptr);
    Press("Wooden_Box");  // in glycerin, the tab's first liquid
    world.RunFor(3.5f);
    EXPECT_EQ(Spring(), "Reading on the spring balance: 40");
    Drag(kHandle, 288);
    world.RunFor(1.5f);
    EXPECT_EQ(SliderValue(), 3);  // it floats: the slider goes where it is put
    EXPECT_EQ(Spring(), "Reading on the spring balance: 0");
    EXPECT_EQ(Scale(), "Reading on the weighing scale : 100");
    EXPECT_TRUE(SliderFree());
    GameObject* box = c->HangingObject();
    ASSERT_NE(box, nullptr);
    const auto b = box->GetComponent<engine::Renderer>()->bounds();
    const float surface = c->canLiquid->bounds().max().y;
    EXPECT_NEAR((surface - b.min().y) / b.size().y, 0.8f / 1.26f, 0.04f);
    EXPECT_FALSE(engine::testkit::Shown("Stream"));
}

TEST_F(ArchimedesLab, ASecondPickOrAResetMidStepStartsAfresh) {
    ConceptController* c = Concept();
    ASSERT_NE(c, nullptr);
    Press("Iron-ball");
    world.RunFor(0.3f);
    Press("Golden_Cube");  // while the ball is still on its way to the hook
    world.RunFor(3.5f);
    ASSERT_NE(c->HangingObject(), nullptr);
    EXPECT_EQ(c->HangingObject()->name, "Golden_Cube");
    EXPECT_EQ(Obj("Iron-ball")->transform()->parent(), c->transform()) << "the ball went back to the bench";
    Drag(kHandle, 96);
    world.RunFor(1);
    Click("Canvas/ResetButton");
    world.RunFor(1);
    c = ConceptController::instance.get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->balls, Balls::Null);
    EXPECT_EQ(Spring(), "Reading on the spring balance: 0");
    EXPECT_EQ(Scale(), "Reading on the weighing scale : 100");
    EXPECT_EQ(TextOf("ScaleDisplay"), "100");
    world.RunFor(10);
    EXPECT_EQ(TextOf("ScaleDisplay"), "100") << "the old overflow does not reach the fresh bench";
}

// The basin's density for the ship's buoyancy (the scene's), against which the ship's own densities
// of the displacement table float or sink.
constexpr float kBasin = 7.1f;

TEST_F(ArchimedesLab, TheShipFloatsDeeperWithEachLoadAndSinksOverloaded) {
    PlaygroundController* p = Playground();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(Obj("SimulationLab")) << "the harbour is out of doors";
    GameObject* ship = Obj("Ship");
    ASSERT_NE(ship, nullptr);
    Press("HookShip");
    world.RunFor(p->lowerSeconds + 6);
    ASSERT_TRUE(p->lowered);
    auto* floating = ship->GetComponent<FloatingObject>();
    ASSERT_NE(floating, nullptr);
    EXPECT_FLOAT_EQ(floating->density, 2.2f);
    const float water = -0.1f;
    auto draft = [&] { return water - (ship->transform()->position().y - 0.08f); };
    EXPECT_NEAR(draft(), 0.16f * 2.2f / kBasin, 0.02f) << "afloat with 31% of its hull under";
    ASSERT_TRUE(engine::testkit::Shown("Q_one"));

    struct Load {
        const char* question;
        const char* answer;
        const char* container;
        float mass, density;
    } loads[] = {{"Q_one", "1000", "ContainerL", 1600, 5.9f},
                 {"Q_two", "600", "ContainerM", 2000, 7.f},
                 {"Q3", "400", "ContainerS", 2300, 9.f}};
    float last = draft();
    for (const Load& l : loads) {
        SCOPED_TRACE(l.container);
        const std::string q = l.question;
        Answer(q, l.answer);
        EXPECT_FALSE(engine::testkit::Shown(q));
        Press(l.container);
        world.RunFor(p->carrySeconds + 6);
        EXPECT_FLOAT_EQ(p->Massoftheboat, l.mass);
        EXPECT_FLOAT_EQ(floating->density, l.density);
        if (l.density < kBasin) {
            EXPECT_GT(draft(), last + 0.01f);
            EXPECT_NEAR(draft(), 0.16f * l.density / kBasin, 0.025f);
        }
        last = draft();
    }
    EXPECT_LT(ship->transform()->position().y, water - 0.2f) << "overloaded, it went down";
    EXPECT_EQ(TextOf("PlaygroundCanvas/WaterPanel/ShipDisplacement"), "Water displaced: 2050 cm\u00b3")
        << "sunk, it pushes aside its hull, not its weight";
    engine::testkit::Type(world, "Q4/Q4Answer", "300");
    Click("Q4/Q4Submit");
    world.RunFor(0.5f);
    EXPECT_NE(TextOf("InferencePanel/Message").find("so the ship sinks"), std::string::npos);
    EXPECT_EQ(TextOf("InferencePanel/Heading"), "The ship sinks");
}

// Each container is carried by the crane, not flown: the hook goes over to it on the quay, comes
// down to it, and it hangs under the hook all the way to the deck; the jib stands over the hook
// throughout (the crane turns, the trolley runs), and the hook goes home empty.
TEST_F(ArchimedesLab, TheCraneCarriesEachContainerToTheDeck) {
    PlaygroundController* p = Playground();
    ASSERT_NE(p, nullptr);
    Press("HookShip");
    world.RunFor(p->lowerSeconds + 6);
    ASSERT_TRUE(p->lowered);
    engine::Transform* hook = Obj("HookShip")->transform();
    engine::Transform* trolley = Obj("CraneTrolley") ? Obj("CraneTrolley")->transform() : nullptr;
    ASSERT_NE(trolley, nullptr) << "a trolley on the jib holds the cable";
    const engine::Vector3 home = hook->position();
    auto flat = [](engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); };

    const struct {
        const char *question, *answer, *container, *slot;
    } loads[] = {{"Q_one", "1000", "ContainerL", "SlotL"},
                 {"Q_two", "600", "ContainerM", "SlotM"},
                 {"Q3", "400", "ContainerS", "SlotS"}};
    for (const auto& l : loads) {
        SCOPED_TRACE(l.container);
        const std::string q = l.question;
        Answer(q, l.answer);
        engine::Transform* box = Obj(l.container)->transform();
        const engine::Vector3 dock = box->position();
        const float hang = 0.1f + box->localScale.y / 2;
        Press(l.container);
        bool reached = false, movedAlone = false, offHook = false;
        float jibOff = 0;
        for (float t = 0; t < p->carrySeconds + 1; t += 1.f / 60) {
            world.Step();
            const engine::Vector3 under = hook->position() - engine::Vector3{0, hang, 0};
            if (engine::Vector3::Distance(under, dock) < 0.02f) reached = true;
            const bool moved = engine::Vector3::Distance(box->position(), dock) > 0.01f;
            const bool onDeck = box->parent() == Obj(l.slot)->transform();
            if (moved && !reached) movedAlone = true;
            if (moved && !onDeck && engine::Vector3::Distance(box->position(), under) > 0.02f) offHook = true;
            jibOff = std::max(jibOff, flat(trolley->position(), hook->position()));
        }
        EXPECT_TRUE(reached) << "the hook came down to the container on the quay";
        EXPECT_FALSE(movedAlone) << "the container left the quay before the hook held it";
        EXPECT_FALSE(offHook) << "between quay and deck the container hangs under the hook";
        EXPECT_LT(jibOff, 0.02f) << "the jib's trolley stands over the hook";
        EXPECT_EQ(box->parent(), Obj(l.slot)->transform()) << "set down on the deck";
        EXPECT_LT(engine::Vector3::Distance(hook->position(), home), 0.01f) << "the hook went home";
    }
    EXPECT_FLOAT_EQ(p->Massoftheboat, 2300);
}

// Fully loaded, the ship goes down in sea water as plainly as the conclusion says (its 7.27 only
// just over the basin's, it once sank too slowly to see), and stays afloat in dead-sea water. Each
// answer is revealed after a wrong one.
TEST_F(ArchimedesLab, FullyLoadedTheShipSinksInSeaWaterAndFloatsInTheDeadSea) {
    PlaygroundController* p = Playground();
    ASSERT_NE(p, nullptr);
    GameObject* ship = Obj("Ship");
    ASSERT_NE(ship, nullptr);
    const float water = -0.1f;
    struct Case {
        const char* button;
        float density;
        bool sinks;
    } cases[] = {{"SeaWater", 7.27f, true}, {"DeadSeaWater", 6.86f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Press("HookShip");
        world.RunFor(p->lowerSeconds + 3);
        Click(std::string("PlaygroundCanvas/WaterPanel/") + c.button);
        world.RunFor(0.5f);
        Press("HookShip");
        world.RunFor(p->lowerSeconds + 6);
        ASSERT_TRUE(p->lowered);
        for (auto [q, container] : {std::pair<std::string, const char*>{"Q_one", "ContainerL"},
                                    {"Q_two", "ContainerM"},
                                    {"Q3", "ContainerS"}}) {
            SCOPED_TRACE(container);
            for (int i = 0; i < 600 && !engine::testkit::Shown(q); ++i) world.Step();
            engine::testkit::Type(world, q + "/" + q + "Answer", "1");
            Click(q + "/" + q + "Submit");
            Click(q + "/" + q + "ShowAnswer");
            world.RunFor(2.5f);
            Press(container);
            world.RunFor(p->carrySeconds + 1);
        }
        EXPECT_FLOAT_EQ(ship->GetComponent<FloatingObject>()->density, c.density);
        world.RunFor(8);
        if (c.sinks)
            EXPECT_LT(ship->transform()->position().y, water - 0.2f) << "overloaded, it went down";
        else
            EXPECT_GT(ship->transform()->position().y + 0.08f, water) << "loaded, it still floats";
    }
}

TEST_F(ArchimedesLab, WrongAnswersTheHintAndAWaterReset) {
    PlaygroundController* p = Playground();
    ASSERT_NE(p, nullptr);
    auto locked = [](const std::string& path) {
        return !Obj(path)->GetComponent<engine::Button>()->interactable;
    };
    EXPECT_TRUE(locked("PlaygroundCanvas/WaterPanel/SeaWater"));
    Press("HookShip");
    world.RunFor(p->lowerSeconds + 3);
    EXPECT_TRUE(locked("PlaygroundCanvas/WaterPanel/FreshWater"));
    EXPECT_FALSE(locked("PlaygroundCanvas/WaterPanel/SeaWater"));
    EXPECT_TRUE(locked("Q_one/Q_oneShowAnswer"));
    for (const char* wrong : {"970", "", "abc"}) {
        engine::testkit::Type(world, "Q_one/Q_oneAnswer", wrong);
        Click("Q_one/Q_oneSubmit");
        EXPECT_TRUE(engine::testkit::Shown("Q_one")) << wrong;
        EXPECT_FALSE(Obj("ContainerL")->GetComponent<engine::Collider>()->enabled()) << wrong;
    }
    EXPECT_FALSE(locked("Q_one/Q_oneShowAnswer"));
    Click("Q_one/Q_oneShowAnswer");
    EXPECT_EQ(TextOf("Q_one/Q_oneAnswer/Q_oneAnswerText"), "1000");
    world.RunFor(2.5f);
    EXPECT_TRUE(Obj("ContainerL")->GetComponent<engine::Collider>()->enabled());
    Press("ContainerL");
    world.RunFor(1);  // mid-carry: another water
    Click("PlaygroundCanvas/WaterPanel/SeaWater");
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(p->DensityofLiquid, 1.05f);
    EXPECT_FLOAT_EQ(p->Massoftheboat, 1000);
    EXPECT_FALSE(p->lowered);
    EXPECT_FALSE(engine::testkit::Shown("Q_one"));
    EXPECT_FALSE(Obj("ContainerL")->GetComponent<engine::Collider>()->enabled());
    world.RunFor(p->carrySeconds + 1);
    EXPECT_FLOAT_EQ(p->Massoftheboat, 1000) << "the interrupted load adds nothing";
    EXPECT_EQ(TextOf("PlaygroundCanvas/WaterPanel/ShipDisplacement"), "Water displaced: 952 cm\u00b3");
    Press("HookShip");
    world.RunFor(p->lowerSeconds + 3);
    EXPECT_TRUE(engine::testkit::Shown("Q_one"));
}

// Where the main camera shows a part: the screen box round its renderers' corners (z < 0: some
// corner behind the camera).
engine::Rect OnScreen(const std::string& name, float& nearest) {
    engine::Camera* cam = engine::Camera::main();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    nearest = 1e9f;
    GameObject* part = GameObject::Find(name);  // the active one: a tab's clone, not its template
    EXPECT_NE(part, nullptr) << name;
    if (!cam || !part) return {};
    for (engine::Renderer* r : part->GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->bounds();
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 c{k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                    k & 4 ? b.max().z : b.min().z};
            const engine::Vector3 at = cam->WorldToScreenPoint(c);
            x0 = std::fmin(x0, at.x), y0 = std::fmin(y0, at.y), x1 = std::fmax(x1, at.x),
            y1 = std::fmax(y1, at.y);
            nearest = std::fmin(nearest, at.z);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The tour's "Click the left view" comes before any experiment is open: the left view shows the
// glassware on the bench whole, not a corner of the table with the flask cut off.
TEST_F(ArchimedesLab, TheLeftViewShowsTheGlasswareOnTheBenchWhole) {
    Click("Canvas/CamViewButtons/LeftViewButton");
    world.RunFor(2);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    for (const char* part : {"SpareFlask", "SpareBeaker"}) {
        float nearest = 0;
        const engine::Rect r = OnScreen(part, nearest);
        EXPECT_GT(nearest, 0) << part;
        EXPECT_GE(r.x, 0) << part;
        EXPECT_GE(r.y, 0) << part << " cut at the bottom";
        EXPECT_LE(r.x + r.width, static_cast<float>(cam->pixelWidth())) << part;
        EXPECT_LE(r.y + r.height, static_cast<float>(cam->pixelHeight())) << part;
    }
}

// The inference tray's notch stands clear of the concept's apparatus: beside it, not on it nor
// under its base (where the tray's middle put it).
TEST_F(ArchimedesLab, TheInferenceNotchStandsClearOfTheApparatus) {
    Concept();
    world.RunFor(1);
    const engine::Rect notch = engine::RectTransformUtility::ScreenRect(
        engine::testkit::Any("Canvas/InferencePanel/Notch")->transform());
    for (const char* part : {"OverflowCan", "CollectingBeaker"}) {
        float nearest = 0;
        const engine::Rect r = OnScreen(part, nearest);
        const bool apart = notch.x > r.x + r.width || r.x > notch.x + notch.width || notch.y > r.y + r.height;
        EXPECT_TRUE(apart) << part << ": notch at " << notch.x << "," << notch.y << ", part from " << r.x
                           << "," << r.y << " to " << r.x + r.width << "," << r.y + r.height;
    }
}

// Each tab's prompt (the tour's "Click here on Concept") lies below the tab bar with a gap, under
// its own tab: it stood against the bar, under the next tab.
TEST_F(ArchimedesLab, TheTabsPromptsStandClearBelowTheTabBar) {
    using engine::RectTransformUtility;
    const engine::Rect bar = RectTransformUtility::ScreenRect(Obj("Canvas/TabBar")->transform());
    for (const char* tab : {"Concept", "Playground"}) {
        SCOPED_TRACE(tab);
        const std::string path = std::string("Canvas/TabBar/") + tab;
        const engine::Rect button = RectTransformUtility::ScreenRect(Obj(path)->transform());
        engine::GameObject* hint = engine::testkit::Any(path + "/TabHint");
        ASSERT_NE(hint, nullptr);
        const engine::Rect card = RectTransformUtility::ScreenRect(hint->transform());
        EXPECT_LE(card.y + card.height, bar.y - 12)
            << "card top " << card.y + card.height << ", bar foot " << bar.y;
        EXPECT_LT(card.x, button.x + button.width) << "under its own tab";
        EXPECT_GE(card.x, button.x - 1);
    }
}

// The tour's camera lesson looks at a still of the spring-balance bench: its scale reads the empty
// beaker's 100 g and the balance its marks, as on the bench itself, not a blank window.
TEST_F(ArchimedesLab, TheTourStartsOnABenchWhoseDisplaysRead) {
    Click("Canvas/TourButton");
    world.RunFor(1);
    GameObject* still = engine::testkit::AnyNamed("Still ScaleDisplay");
    ASSERT_NE(still, nullptr);
    ASSERT_TRUE(still->activeInHierarchy());
    auto* display = still->GetComponent<engine::TextMesh>();
    ASSERT_NE(display, nullptr) << "the scale's display keeps its reading";
    EXPECT_EQ(display->text, "100");
}

// Pressed in the tour's camera lesson, the playground's tab once opened the harbour under the lesson's
// "Click the left view", with the ship's own bubble ("Click here to lower it on the water") beside it.
TEST_F(ArchimedesLab, TheTabsTakeNoPressInTheToursCameraLesson) {
    tour_lesson::EnterCameraLesson(world);
    tour_lesson::PressTabs(world, {"Concept", "Playground"});
    PlaygroundController* p = PlaygroundController::instance.get();
    EXPECT_TRUE(p == nullptr || !p->gameObject()->activeInHierarchy()) << "the harbour stays shut";
    GameObject* bubbles = engine::testkit::AnyNamed("ExperimentInstructions");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->transform()->childCount(), 0) << "no experiment's bubble beside the lesson";
}

TEST(ArchimedesTour, VisitsTheConceptThenThePlayground) {
    const kit::LabFrameSettings s = Settings();
    ASSERT_EQ(s.tourSequence.size(), 2u);
    EXPECT_EQ(s.tourSequence[0], "Concept");
    EXPECT_EQ(s.tourSequence[1], "Playground");
    EXPECT_EQ(s.tourEnd, "Congratulations");
}

}  // namespace
