// The solar-system lab on its own scene, headless at a fixed step, by the student's gestures: the
// planets placed on their orbits (a wrong orbit blinks and drops the pick), the lunar days and their
// phases, stars joined by dragging (a wrong line blinks and goes, a hidden figure draws nothing), the
// pole star's stages, meteoroids burning up in the atmosphere, an asteroid pushed once onto a planet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/physics/solar_system/EarthMoon.h"
#include "experiments/physics/solar_system/LabFrame.h"
#include "experiments/physics/solar_system/Planets.h"
#include "experiments/physics/solar_system/SmallBodies.h"
#include "experiments/physics/solar_system/Stars.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace SolarSystem;
using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/solar_system/scenes/SolarSystem.json";

TEST(LunarDays, EachDayHasItsPhaseName) {
    struct Case {
        int day;
        const char* name;
    };
    for (Case c : {Case{0, "New Moon"}, Case{1, "Waxing Crescent"}, Case{6, "Waxing Crescent"},
                   Case{7, "First Quarter"}, Case{8, "Waxing Gibbous"}, Case{14, "Waxing Gibbous"},
                   Case{15, "Full Moon"}, Case{16, "Waning Gibbous"}, Case{22, "Waning Gibbous"},
                   Case{23, "Last Quarter"}, Case{24, "Waning Crescent"}, Case{29, "Waning Crescent"},
                   Case{30, "New Moon"}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(PhaseName(c.day), c.name);
    }
}

TEST(StarConnections, ATrueConnectionInEitherOrderAndNothingElse) {
    const std::vector<std::string> links = {"DA", "DE", "CD"};
    struct Case {
        const char* key;
        bool ok;
    };
    for (Case c : {Case{"DA", true}, Case{"AD", true}, Case{"ED", true}, Case{"DC", true}, Case{"AB", false},
                   Case{"BD", false}, Case{"AE", false}, Case{"D", false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(IsConnection(links, c.key), c.ok);
    }
}

TEST(CometTails, LongNearTheSunShortFarFromIt) {
    CometTail tail;
    EXPECT_FLOAT_EQ(tail.LengthAt(2), tail.nearLength);
    EXPECT_FLOAT_EQ(tail.LengthAt(tail.farDistance + 10), tail.farLength);
    EXPECT_GT(tail.LengthAt(15), tail.LengthAt(30));
}

TEST(Paths, AFollowerRunsRoundItsClosedPathEitherWay) {
    PathFollower f;
    f.points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    EXPECT_FLOAT_EQ(f.Length(), 40);
    EXPECT_NEAR(f.PointAt(5).x, 5, 1e-4f);
    EXPECT_NEAR(f.PointAt(15).z, 5, 1e-4f);
    EXPECT_NEAR(f.PointAt(-5).z, 5, 1e-4f) << "backwards from the start runs down the last side";
    EXPECT_NEAR(f.PointAt(45).x, 5, 1e-4f) << "round again";
}

class SolarLab : public lab_test::LabScene {
  protected:
    void SetUp() override {
        HeadlessInput::Reset();
        LoadLab(kScene, 1.5f);
    }
    void TearDown() override {
        HeadlessInput::Reset();
        lab_test::LabScene::TearDown();
    }
    void Open(const std::string& tab, const std::string& experiment) {
        Click("Canvas/TabBar/" + tab);
        Run(0.3f);
        Click("Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + experiment);
        Run(1);
        // The opening message slides away at the first press anywhere.
        Click("Canvas/TitlePlate");
        Run(0.5f);
    }
    Vector2 ScreenOf(engine::GameObject* go) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {s.x, s.y};
    }
    // A press on one star dragged onto another.
    void DragStar(const std::string& from, const std::string& to) {
        auto *a = Obj(from), *b = Obj(to);
        if (!a || !b) {
            ADD_FAILURE() << "no star to drag between " << from << " and " << to;
            return;
        }
        HeadlessInput::Drag(ScreenOf(a), ScreenOf(b), 6);
        while (HeadlessInput::PendingFrames() > 0) Run(1.f / 60);
        Run(0.2f);
    }
    // The tour from its start to the Planets experiment's task card, each step clicked as its hint asks.
    void TourToPlanets() {
        Click("Canvas/TourButton");
        Run(1.2f);
        Steps({"Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
               "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
               "Canvas/camOrbitClickI/OrbitHintButton",
               "Canvas/TabBar/Solar System/TabHint/TabHintActions/TabHintStart",
               "Canvas/TabBar/Solar System/subTab_Solar System/Planets/TabHint/TabHintActions/TabHintStart"});
    }
    // The tour's Planets leg: each planet onto its orbit, then the card of Saturn.
    void PlanetsLeg();
    void Steps(const std::vector<std::string>& clicks) {
        for (const std::string& step : clicks) {
            SCOPED_TRACE(step);
            Click(step);
            Run(2);
        }
    }
    engine::Button* ButtonAt(const std::string& path) {
        auto* go = Any(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
};

const std::string kPlanetsCopy = "Main/Planets/PlanetsTemplate(Clone)/";

TEST_F(SolarLab, AWrongOrbitBlinksAndDropsThePickTheRightOnePlacesThePlanet) {
    Open("Solar System", kPlanets);
    auto* ctl = PlanetsController::instance.get();
    ASSERT_TRUE(ctl);
    Click(kPlanetsCopy + "PlanetsScreen/PlanetList/Mars");
    EXPECT_TRUE(ctl->clicked);
    EXPECT_FALSE(ButtonAt(kPlanetsCopy + "PlanetsScreen/PlanetList/Venus")->interactable)
        << "while a planet is picked the others wait";
    PressPart(kPlanetsCopy + "Orbits/Venus/VenusGrip");
    Run(0.2f);
    auto* venus = Obj(kPlanetsCopy + "Orbits/Venus")->GetComponent<engine::MeshRenderer>();
    EXPECT_GT(venus->sharedMaterial()->GetColor("_Color").r, 0.9f) << "the wrong orbit is red";
    EXPECT_FALSE(Shown(kPlanetsCopy + "PlanetBodies/Mars"));
    EXPECT_FALSE(ctl->clicked) << "the pick is dropped";
    Run(1.5f);
    EXPECT_LT(venus->sharedMaterial()->GetColor("_Color").r, 0.6f) << "and back to its own colour";
    // The right orbit, picked again.
    Click(kPlanetsCopy + "PlanetsScreen/PlanetList/Mars");
    PressPart(kPlanetsCopy + "Orbits/Mars/MarsGrip");
    Run(0.2f);
    EXPECT_TRUE(Shown(kPlanetsCopy + "PlanetBodies/Mars"));
    EXPECT_FALSE(Shown(kPlanetsCopy + "PlanetsScreen/PlanetList/Mars")) << "its button goes";
    EXPECT_TRUE(ButtonAt(kPlanetsCopy + "PlanetsScreen/PlanetList/Venus")->interactable);
}

// In the tour, as out of it, the experiment's row of buttons closes once the experiment is chosen:
// left open it lay over the task card the experiment opens with.
TEST_F(SolarLab, InTheTourTheChosenExperimentsRowLeavesTheTaskCardInSight) {
    TourToPlanets();
    ASSERT_TRUE(Shown("Canvas/StartPanel/StartMessage"));
    EXPECT_NE(
        ShownTextOf("Canvas/StartPanel/StartMessage/StartMessageText").find("click on the correct orbit"),
        std::string::npos);
    auto box = [](const std::string& path) {
        return engine::RectTransformUtility::ScreenRect(Obj(path)->transform());
    };
    const std::string row = "Canvas/TabBar/Solar System/subTab_Solar System/";
    for (const char* experiment : {"Planets", "Earth & Moon"})
        for (const char* card : {"Canvas/StartPanel/StartMessage", "Canvas/StartPanel/StartNotch"})
            EXPECT_FALSE(Shown(row + experiment) && box(row + experiment).Overlaps(box(card)))
                << experiment << "'s button lies over " << card;
}

// A tab's row of experiments opens below its tab; the Task notch that brings the task card back stays
// clear of every row, so a row left open never hides it.
TEST_F(SolarLab, AnOpenRowOfExperimentsLeavesTheTaskNotchInSight) {
    on_screen::AtBothSizes(
        [&] {
            for (const char* tab :
                 {"Solar System", "Stars & Constellations", "Other members of Solar System"}) {
                SCOPED_TRACE(tab);
                Click(std::string("Canvas/TabBar/") + tab);
                Run(0.3f);
                engine::GameObject* row = Obj(std::string("Canvas/TabBar/") + tab + "/subTab_" + tab);
                ASSERT_TRUE(row) << "the tab opens its row";
                const engine::Rect notch = on_screen::Laid("Canvas/StartPanel/StartNotch");
                for (int k = 0; k < row->transform()->childCount(); ++k) {
                    engine::GameObject* experiment = row->transform()->GetChild(k)->gameObject();
                    if (experiment->activeInHierarchy()) {
                        EXPECT_FALSE(on_screen::Laid(experiment).Overlaps(notch))
                            << experiment->name << " lies over the Task notch";
                    }
                }
            }
        },
        [&] { Run(0.1f); });
}

TEST_F(SolarLab, AllEightPlacedOpenThePlanetsCards) {
    Open("Solar System", kPlanets);
    for (const char* p : {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus"}) {
        Click(kPlanetsCopy + "PlanetsScreen/PlanetList/" + p);
        PressPart(kPlanetsCopy + "Orbits/" + p + "/" + p + "Grip");
        Run(0.2f);
    }
    EXPECT_FALSE(PlanetsController::instance->allPlanetsActive);
    EXPECT_FALSE(Shown("Canvas/InferencePanel/HeadingPlate")) << "no conclusion with seven";
    const std::string caption = kPlanetsCopy + "PlanetsScreen/PlanetListCaption";
    EXPECT_EQ(ShownTextOf(caption), "Planets") << "over the one button left";
    Click(kPlanetsCopy + "PlanetsScreen/PlanetList/Neptune");
    PressPart(kPlanetsCopy + "Orbits/Neptune/NeptuneGrip");
    Run(1.5f);
    EXPECT_TRUE(PlanetsController::instance->allPlanetsActive);
    EXPECT_NE(ShownTextOf("Canvas/InferencePanel/Tray/Message").find(kPlanetsDone), std::string::npos);
    EXPECT_EQ(ShownTextOf(caption), kListDone) << "the emptied list's caption says what the student did";
    PressPart(kPlanetsCopy + "PlanetBodies/Saturn");
    Run(0.2f);
    EXPECT_TRUE(Shown(kPlanetsCopy + "PlanetsScreen/PlanetCard"));
    EXPECT_EQ(ShownTextOf(kPlanetsCopy + "PlanetsScreen/PlanetCard/PlanetCardHeading"), "Saturn");
    EXPECT_EQ(ShownTextOf(kPlanetsCopy + "PlanetsScreen/PlanetCard/PlanetCardContent"),
              CardText({"Its bright rings are made of ice and rock.", "It is the second largest planet."}));
    // Another tab and back: a fresh solar system to build.
    Open("Stars & Constellations", kConstellations);
    Open("Solar System", kPlanets);
    EXPECT_FALSE(Shown(kPlanetsCopy + "PlanetBodies/Saturn"));
    EXPECT_TRUE(Shown(kPlanetsCopy + "PlanetsScreen/PlanetList/Saturn"));
}

TEST_F(SolarLab, TheLunarDaysRunRoundTheirCycle) {
    Open("Solar System", kEarthMoon);
    const std::string screen = "Main/Earth & Moon/EarthMoonTemplate(Clone)/EarthMoonScreen/";
    Click(screen + "PhasesOfMoonBtn");
    Run(0.3f);
    auto* cam = engine::Camera::main();
    EXPECT_FLOAT_EQ(cam->rect.x, 0.5f) << "the Moon in the right half, the days on the left";
    const std::string panel = screen + "LeftHalf/MoonPanel/";
    // The Moon's sunlit half on show shines evenly by itself: shaded by the scene's lamp, the full
    // moon's face went grey on one side and read as a gibbous moon.
    // At the new moon the sunlit half, turned away, lies wholly inside the dark Moon: a rim of it
    // round the dark Moon's edge showed as a bright hair on a Moon that should be all dark.
    const auto sunlitHalfShines = [](bool newMoon) {
        int shown = 0;
        for (int d = 0; d <= 30; ++d) {
            const std::string look =
                "Main/Earth & Moon/EarthMoonTemplate(Clone)/PhasesMoon/Day" + std::to_string(d);
            auto* lit = Obj(look + "/SunlitHalf");
            if (!lit) continue;
            ++shown;
            const auto* r = lit->GetComponent<engine::MeshRenderer>();
            ASSERT_TRUE(r && r->sharedMaterial());
            EXPECT_GT(r->sharedMaterial()->GetColor("_EmissionColor").g, 0.4f) << "day " << d;
            if (!newMoon) continue;
            auto* dark = Obj(look + "/Moon");
            ASSERT_TRUE(dark && dark->GetComponent<engine::MeshRenderer>());
            const engine::Bounds moon = dark->GetComponent<engine::MeshRenderer>()->bounds(),
                                 half = r->bounds();
            EXPECT_TRUE(moon.Contains(half.min()) && moon.Contains(half.max())) << "day " << d;
        }
        EXPECT_EQ(shown, 1) << "one look of the Moon at a time";
    };
    sunlitHalfShines(false);
    struct Step {
        const char* button;
        int presses;
        const char* day;
        const char* phase;
    };
    for (Step s :
         {Step{"PlusDayBtn", 1, "Day 16", "Waning Gibbous"}, Step{"PlusDayBtn", 7, "Day 23", "Last Quarter"},
          Step{"PlusDayBtn", 7, "Day 30", "New Moon"}, Step{"PlusDayBtn", 1, "Day 1", "Waxing Crescent"},
          Step{"MinDayBtn", 1, "Day 30", "New Moon"}, Step{"MinDayBtn", 1, "Day 29", "Waning Crescent"}}) {
        SCOPED_TRACE(s.day);
        for (int k = 0; k < s.presses; ++k) Click(panel + s.button);
        EXPECT_EQ(ShownTextOf(panel + "DayText"), s.day);
        EXPECT_EQ(ShownTextOf(panel + "MoonName"), s.phase);
        sunlitHalfShines(std::string(s.phase) == "New Moon");
    }
    Click(screen + "EarthViewBtn");
    Run(0.3f);
    EXPECT_FLOAT_EQ(cam->rect.x, 0) << "the view from the Earth has the whole screen";
    EXPECT_TRUE(Shown(screen + "Compass"));
}

// The view from the Earth opens looking east: the compass's needle points there by its red half,
// nearer the E than any other letter (a plain bar could be read either way round).
TEST_F(SolarLab, TheCompassNeedlePointsItsRedHalfWhereTheStudentLooks) {
    Open("Solar System", kEarthMoon);
    const std::string screen = "Main/Earth & Moon/EarthMoonTemplate(Clone)/EarthMoonScreen/";
    Click(screen + "EarthViewBtn");
    Run(0.5f);
    const std::string compass = screen + "Compass/";
    ASSERT_TRUE(Shown(compass + "Needle/NeedleTip"));
    auto centre = [](const std::string& path) {
        const engine::Rect r = on_screen::Laid(path);
        return Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    const Vector2 tip = centre(compass + "Needle/NeedleTip");
    auto away = [&](const char* letter) { return (centre(compass + letter) - tip).magnitude(); };
    for (const char* other : {"CompassN", "CompassS", "CompassW"}) {
        SCOPED_TRACE(other);
        EXPECT_LT(away("CompassE"), away(other));
    }
}

void SolarLab::PlanetsLeg() {
    for (const char* p : {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"}) {
        SCOPED_TRACE(p);
        Click(kPlanetsCopy + "PlanetsScreen/PlanetList/" + p);
        Run(0.5f);
        PressPart(kPlanetsCopy + "Orbits/" + p + "/" + p + "Grip");
        Run(0.5f);
    }
    Run(1.5f);
    PressPart(kPlanetsCopy + "PlanetBodies/Saturn");
    Run(2);
}

// In the tour the lunar days' hints lie clear of what the student is to watch: the + and - hints
// clear of the day and the phase's name they change, the last hint clear of + and -, which the
// student may still press while observing. Laid over the name, they hid the change they asked for.
TEST_F(SolarLab, InTheTourTheLunarDaysHintsLeaveTheDayAndItsPhaseInSight) {
    TourToPlanets();
    Steps({"Canvas/TitlePlate"});
    PlanetsLeg();
    const std::string screen = "Main/Earth & Moon/EarthMoonTemplate(Clone)/EarthMoonScreen/";
    Steps({"Canvas/ResetButton", "Canvas/TabBar/Solar System/TabHint/TabHintActions/TabHintStart",
           "Canvas/TabBar/Solar System/subTab_Solar System/Earth & Moon/TabHint/TabHintActions/TabHintStart",
           "Canvas/TitlePlate", screen + "EarthViewBtn", screen + "PhasesOfMoonBtn"});
    const std::string panel = screen + "LeftHalf/MoonPanel/";
    struct Step {
        const char* button;
        const char* hint;
        std::vector<const char*> inSight;
    };
    for (const Step& s : {Step{"PlusDayBtn", "Click + to go to the next day", {"DayText", "MoonName"}},
                          Step{"MinDayBtn", "Click - to go back a day", {"DayText", "MoonName"}},
                          Step{"ImageObserve",
                               "Observe the Moon, then click here",
                               {"DayText", "MoonName", "PlusDayBtn", "MinDayBtn"}}}) {
        SCOPED_TRACE(s.button);
        const std::string hint = panel + s.button + "/" + s.button + "Hint";
        ASSERT_TRUE(Shown(hint)) << "the tour points at " << s.button;
        EXPECT_NE(ShownTextOf(hint + "/" + s.button + "HintBox/" + s.button + "HintText").find(s.hint),
                  std::string::npos);
        for (const char* watched : s.inSight)
            EXPECT_FALSE(on_screen::Laid(hint).Overlaps(on_screen::Laid(panel + watched)))
                << "the hint lies over " << watched;
        Click(panel + s.button);
        Run(1);
    }
}

const std::string kSky = "Main/Constellations/ConstellationsTemplate(Clone)/ConstellationsManager/";

// The stars shine by their own light, the figure's and the field's, before a press, picked and
// joined alike (lit only by the lamp they were dull grey balls a student took for pebbles).
TEST_F(SolarLab, TheStarsShineWhetherPickedOrJoined) {
    Open("Stars & Constellations", kConstellations);
    auto shine = [](engine::GameObject* star) {
        const auto* r = star->GetComponent<engine::MeshRenderer>();
        return r && r->sharedMaterial() ? on_screen::Lightest(r->sharedMaterial()->GetColor("_EmissionColor"))
                                        : 0.f;
    };
    auto everyStar = [&](const char* moment) {
        SCOPED_TRACE(moment);
        for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
            EXPECT_GE(shine(Obj(kSky + "GreatBear/" + name)), 0.5f) << name;
        engine::Transform* field =
            Obj("Main/Constellations/ConstellationsTemplate(Clone)/StarField/StarHolder")->transform();
        ASSERT_GT(field->childCount(), 0);
        for (int k = 0; k < field->childCount(); ++k)
            EXPECT_GE(shine(field->GetChild(k)->gameObject()), 0.4f) << "a star of the field";
    };
    everyStar("before a press");
    Lab::Bus::TriggerEvent("PointClicked", std::string("A"));
    Run(0.1f);
    everyStar("A picked");
    DragStar(kSky + "GreatBear/A", kSky + "GreatBear/B");
    everyStar("A joined to B");
}

TEST_F(SolarLab, StarsJoinedByDraggingAWrongLineBlinksAndGoes) {
    Open("Stars & Constellations", kConstellations);
    auto* bear = Obj(kSky + "GreatBear")->GetComponent<PointsController>();
    DragStar(kSky + "GreatBear/A", kSky + "GreatBear/B");
    EXPECT_EQ(bear->LineList.size(), 1u);
    DragStar(kSky + "GreatBear/B", kSky + "GreatBear/A");
    EXPECT_EQ(bear->LineList.size(), 1u) << "the same line again draws nothing";
    DragStar(kSky + "GreatBear/A", kSky + "GreatBear/E");
    EXPECT_TRUE(engine::testkit::AnyNamed("LineTemplate(Clone)")) << "the wrong line is drawn";
    Run(2);
    EXPECT_EQ(bear->LineList.size(), 1u);
    EXPECT_EQ(Obj(kSky + "GreatBear/A")->transform()->childCount(), 2)
        << "only the right line stays (and the label)";
    for (auto [a, b] : {std::pair{"B", "C"}, {"C", "D"}, {"D", "A"}, {"D", "E"}, {"E", "F"}, {"F", "G"}})
        DragStar(kSky + "GreatBear/" + a, kSky + "GreatBear/" + b);
    EXPECT_TRUE(bear->Completed());
    Run(1.6f);
    EXPECT_TRUE(Shown("Main/Constellations/ConstellationsTemplate(Clone)/Pictures/GreatBearImg"));
    EXPECT_NE(ShownTextOf("Canvas/InferencePanel/Tray/Message").find("Ursa Major"), std::string::npos);
    // The next figure on a fresh field; the Great Bear, hidden, keeps its lines and draws no new ones.
    auto* holder = Obj("Main/Constellations/ConstellationsTemplate(Clone)/StarField/StarHolder")->transform();
    EXPECT_EQ(holder->childCount(), 60);
    Click("Canvas/InferencePanel/Tray/Message");  // the conclusion read, a press puts it down
    Run(0.6f);
    Click("Main/Constellations/ConstellationsTemplate(Clone)/ConstellationsScreen/NextButton");
    Run(0.2f);
    EXPECT_EQ(holder->childCount(), 60);
    EXPECT_EQ(ShownTextOf(
                  "Main/Constellations/ConstellationsTemplate(Clone)/ConstellationsScreen/ConstellationName"),
              "Orion");
    Lab::Bus::TriggerEvent("PointClicked", std::string("A"));
    Lab::Bus::TriggerEvent("PointClicked", std::string("C"));
    EXPECT_FALSE(bear->currentOrigin) << "a hidden figure takes no stars";
    EXPECT_EQ(bear->LineList.size(), 7u);
}

// The hints name the stars by their letters: each letter stands clear of its star's ball (the window
// leaves out a letter the ball cuts into) and of every line the figure joins, which would cross it.
TEST_F(SolarLab, EachStarsLetterStandsClearOfItsBallAndOfTheFiguresLines) {
    struct Case {
        const char* experiment;
        std::string figure;
        std::vector<std::string> stars;  // the lettered ones, then any other the lines reach
    };
    const std::string pole = "Main/Locating Pole Star/PoleStarTemplate(Clone)/PoleStarController/";
    for (const Case& c : {Case{kConstellations, kSky + "GreatBear/", {"A", "B", "C", "D", "E", "F", "G"}},
                          Case{kPoleStar, pole, {"Stage0/a", "Stage0/b", "r"}}}) {
        Open("Stars & Constellations", c.experiment);
        engine::Camera* cam = engine::Camera::main();
        auto screen = [cam](engine::Transform* t, Vector3 local) {
            const Vector3 p = cam->WorldToScreenPoint(t->TransformPoint(local));
            return Vector2{p.x, p.y};
        };
        // Each star's place on the screen by its name, and the lines between them.
        std::map<std::string, engine::Transform*> byName;
        for (const std::string& path : c.stars) {
            engine::GameObject* star = Obj(c.figure + path);
            ASSERT_NE(star, nullptr) << path;
            byName[path.substr(path.rfind('/') + 1)] = star->transform();
        }
        std::vector<std::pair<Vector2, Vector2>> lines;
        for (const auto& [name, t] : byName)
            for (const std::string& link : t->gameObject()->GetComponent<InteractivePoints>()->Destinations)
                if (byName.count(link.substr(0, 1)) && byName.count(link.substr(1)))
                    lines.push_back(
                        {screen(byName[link.substr(0, 1)], {}), screen(byName[link.substr(1)], {})});
        ASSERT_FALSE(lines.empty());
        for (const auto& [name, t] : byName) {
            engine::GameObject* label = Any(t->GetPath() + "/" + name + "Label");
            if (!label) continue;  // the pole star is named on the sky, not by a letter
            SCOPED_TRACE(std::string(c.experiment) + " " + name);
            auto* letters = label->GetComponent<engine::TextMesh>();
            ASSERT_NE(letters, nullptr);
            const Vector2 at = screen(label->transform(), {});
            const float half =
                (screen(label->transform(), {0, letters->characterSize * letters->fontSize / 10.f, 0}) - at)
                    .magnitude() /
                2;
            const Vector2 centre = screen(t, {});
            const float radius = (screen(t, {0.5f, 0, 0}) - centre).magnitude();
            EXPECT_GT((at - centre).magnitude(), radius + half) << "the ball cuts into the letter";
            for (const auto& [a, b] : lines) {
                const Vector2 d = b - a;
                const Vector2 to = at - a;
                const float u = std::clamp((to.x * d.x + to.y * d.y) / (d.x * d.x + d.y * d.y), 0.f, 1.f);
                EXPECT_GT((a + d * u - at).magnitude(), half) << "a line of the figure crosses the letter";
            }
        }
    }
}

// In every position of the night the two pointer stars the student joins lie in line with the pole
// star, the front one nearer it: the line the student draws on, extended, reaches the pole star (it
// ran level past it, the pole star well off the line that the conclusion calls collinear with it).
TEST_F(SolarLab, ThePointerStarsLieInLineWithThePoleStar) {
    Open("Stars & Constellations", kPoleStar);
    const std::string fig = "Main/Locating Pole Star/PoleStarTemplate(Clone)/PoleStarController/";
    const Vector3 pole = Any(fig + "r")->transform()->position();
    const float poleRadius = Any(fig + "r")->transform()->lossyScale().x / 2;
    struct Stage {
        const char *stage, *front, *back;
    } stages[] = {{"Stage0", "a", "b"}, {"Stage1", "c", "d"}, {"Stage2", "e", "f"}, {"Stage3", "g", "h"}};
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.stage);
        const Vector3 front = Any(fig + st.stage + "/" + st.front)->transform()->position();
        const Vector3 back = Any(fig + st.stage + "/" + st.back)->transform()->position();
        const Vector3 along = (front - back).normalized();
        const Vector3 toPole = pole - front;
        const float ahead = Vector3::Dot(toPole, along);
        EXPECT_GT(ahead, (front - back).magnitude()) << "the pole star ahead of the front pointer";
        EXPECT_LT((toPole - along * ahead).magnitude(), poleRadius / 2)
            << "the pole star off the pointers' line";
    }
}

TEST_F(SolarLab, ThePoleStarStagesTwoLinesEach) {
    Open("Stars & Constellations", kPoleStar);
    const std::string fig = "Main/Locating Pole Star/PoleStarTemplate(Clone)/PoleStarController/";
    auto* pole = PoleStarController::instance.get();
    ASSERT_TRUE(pole);
    DragStar(fig + "Stage0/b", fig + "Stage0/a");
    DragStar(fig + "Stage0/a", fig + "r");
    Run(3.2f);
    EXPECT_EQ(pole->index, 1);
    EXPECT_NE(ShownTextOf("Canvas/InferencePanel/Tray/Message").find("collinear with the Pole Star"),
              std::string::npos);
    EXPECT_TRUE(Shown(fig + "Stage1"));
    EXPECT_FALSE(Shown(fig + "Stage0"));
    for (auto [a, b] : {std::pair{"d", "c"}, {"f", "e"}, {"h", "g"}}) {
        const std::string stage = std::string("Stage") + std::to_string(pole->index) + "/";
        DragStar(fig + stage + a, fig + stage + b);
        DragStar(fig + stage + b, fig + "r");
        Run(2.2f);
    }
    Run(1);
    EXPECT_EQ(pole->index, 4);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Shown(fig + "Stage" + std::to_string(k)));
    EXPECT_NE(ShownTextOf("Canvas/InferencePanel/Tray/Message").find("directly above the north pole"),
              std::string::npos);
}

// "Later that night" names the hour of the Great Bear's third and fourth positions: it stands clear of
// every star shown (the bear stands above the pole in the third), and at the end, with all four
// positions shown, of their stars and of the conclusion.
TEST_F(SolarLab, TheLaterThatNightNoteStandsClearOfTheStarsItNamesTheHourOf) {
    Open("Stars & Constellations", kPoleStar);
    const std::string fig = "Main/Locating Pole Star/PoleStarTemplate(Clone)/PoleStarController/";
    const std::string note = "Main/Locating Pole Star/PoleStarTemplate(Clone)/PoleStarScreen/ClockPm";
    auto* pole = PoleStarController::instance.get();
    ASSERT_TRUE(pole);
    auto clearOfTheStars = [&](const std::string& stage) {
        SCOPED_TRACE(stage);
        const engine::Rect card = engine::RectTransformUtility::ScreenRect(Obj(note)->transform());
        int stars = 0;
        for (auto* star : Obj(stage)->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (star->gameObject()->name.find("Body") != std::string::npos) continue;  // the lines between
            ++stars;
            EXPECT_FALSE(card.Contains(ScreenOf(star->gameObject())))
                << star->gameObject()->name << " under the note";
        }
        EXPECT_GE(stars, 7);
    };
    for (auto [a, b] : {std::pair{"b", "a"}, {"d", "c"}, {"f", "e"}, {"h", "g"}}) {
        const std::string stage = fig + "Stage" + std::to_string(pole->index);
        EXPECT_EQ(Shown(note), pole->index > 1) << stage;
        if (Shown(note)) clearOfTheStars(stage);
        DragStar(stage + "/" + a, stage + "/" + b);
        DragStar(stage + "/" + b, fig + "r");
        Run(pole->index == 0 ? 3.2f : 2.2f);
        if (pole->index == 1) {
            Click("Canvas/InferencePanel/Tray/Message");
            Run(0.6f);
        }
    }
    Run(1);
    ASSERT_EQ(pole->index, 4);
    ASSERT_TRUE(Shown(note));
    for (int k = 0; k < 4; ++k) clearOfTheStars(fig + "Stage" + std::to_string(k));
    const engine::Rect card = engine::RectTransformUtility::ScreenRect(Obj(note)->transform());
    const engine::Rect tray =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/InferencePanel/Tray")->transform());
    EXPECT_TRUE(card.y >= tray.y + tray.height || tray.y >= card.y + card.height ||
                card.x >= tray.x + tray.width || tray.x >= card.x + card.width)
        << "the note over the conclusion";
}

// From the Earth the Sun and then the Moon rise and climb the sky while the task note, which stays
// until the student's first press, hangs at the top: each is in sight a while, and never under it.
// From space the Earth's turn on its axis shows: its land on the side the camera sees moves across
// the globe (a plain blue ball turned without a sign of it, under a note asking to watch its turn).
TEST_F(SolarLab, FromSpaceTheEarthsLandShowsItTurning) {
    Open("Solar System", kEarthMoon);
    engine::GameObject* earth =
        Obj("Main/Earth & Moon/EarthMoonTemplate(Clone)/SpaceView/EarthOrbitHolder/EarthSystem/EarthBody");
    ASSERT_TRUE(earth);
    auto* cam = engine::Camera::main();
    // Each patch of land on the camera's side, by its offset on the screen from the globe's middle.
    auto seen = [&] {
        std::map<std::string, Vector2> at;
        const Vector3 mid = earth->transform()->position();
        const Vector3 c = cam->WorldToScreenPoint(mid);
        for (int k = 0; k < earth->transform()->childCount(); ++k) {
            engine::Transform* patch = earth->transform()->GetChild(k);
            const Vector3 out = patch->position() - mid;
            if (Vector3::Dot(out, cam->transform()->position() - mid) <= 0) continue;
            const Vector3 p = cam->WorldToScreenPoint(patch->position());
            at[patch->gameObject()->name] = {p.x - c.x, p.y - c.y};
        }
        return at;
    };
    const auto before = seen();
    ASSERT_FALSE(before.empty()) << "no land on the side of the Earth the camera sees";
    Run(0.5f);
    const auto after = seen();
    float moved = 0;
    for (const auto& [name, offset] : before) {
        const auto it = after.find(name);
        if (it != after.end()) moved = std::max(moved, (it->second - offset).magnitude());
    }
    EXPECT_GT(moved, 3.f) << "the land stands still on the globe's face";
}

TEST_F(SolarLab, FromTheEarthTheSunAndTheMoonClimbClearOfTheTaskNote) {
    Open("Solar System", kEarthMoon);
    const std::string copy = "Main/Earth & Moon/EarthMoonTemplate(Clone)/";
    Click(copy + "EarthMoonScreen/EarthViewBtn");
    const on_screen::LaptopScreen laptop;
    Run(0.5f);
    engine::GameObject* note = engine::testkit::AnyNamed("StartMessage");
    ASSERT_TRUE(note);
    auto* cam = engine::Camera::main();
    const float eye = cam->transform()->position().y;
    // A body's disc as the camera draws it: its middle and its radius on the screen.
    auto disc = [&](engine::GameObject* body) {
        const Vector3 mid = body->transform()->position();
        const float r = body->transform()->lossyScale().x / 2;
        const Vector3 c = cam->WorldToScreenPoint(mid);
        const Vector3 edge = cam->WorldToScreenPoint(mid + cam->transform()->right() * r);
        const float px = (Vector2{edge.x, edge.y} - Vector2{c.x, c.y}).magnitude();
        return engine::Rect{c.x - px, c.y - px, 2 * px, 2 * px};
    };
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    struct Body {
        const char* name;
        float inSight = 0;
    };
    Body bodies[] = {{"SkySun"}, {"SkyMoon"}};
    for (float t = 0; t < 20; t += 0.25f) {
        Run(0.25f);
        ASSERT_TRUE(note->activeInHierarchy()) << "the note waits for the student's first press";
        const engine::Rect card = on_screen::Laid(note);
        for (Body& b : bodies) {
            engine::GameObject* body = Obj(copy + "EarthView/" + b.name);
            ASSERT_TRUE(body) << b.name;
            const engine::Rect d = disc(body);
            EXPECT_FALSE(d.Overlaps(card))
                << b.name << " behind the note " << t << " s after the view opened";
            const bool inSky = body->transform()->position().y - body->transform()->lossyScale().y / 2 > eye;
            if (inSky && d.x >= 0 && d.y >= 0 && d.x + d.width <= screen.width &&
                d.y + d.height <= screen.height)
                b.inSight += 0.25f;
        }
    }
    for (const Body& b : bodies) EXPECT_GE(b.inSight, 3.f) << b.name << " in the sky in sight";
}

// Each comet runs its whole orbit in sight, clear of the controls at either side of the screen: the
// big comet's far end ran off the right edge for much of its path.
TEST_F(SolarLab, EachCometsWholeOrbitLiesInSightClearOfTheControls) {
    Open("Other members of Solar System", kComets);
    const std::string copy = "Main/Comets/CometsTemplate(Clone)/";
    const std::vector<std::string> controls = {copy + "CometsScreen/SlowBtn",
                                               copy + "CometsScreen/FastBtn",
                                               copy + "CometsScreen/InfoBtn",
                                               copy + "CometsScreen/SwitchCometBtn",
                                               "Canvas/CamViewButtons/FrontViewButton",
                                               "Canvas/CamViewButtons/LeftViewButton",
                                               "Canvas/CamViewButtons/RightViewButton",
                                               "Canvas/CamViewButtons/TopViewButton",
                                               "Canvas/CamViewButtons/CameraViewCaption",
                                               "Canvas/ZoomIn",
                                               "Canvas/ZoomOut",
                                               "Canvas/CamSliderContainer",
                                               "Canvas/ResetButton",
                                               "Canvas/TitlePlate"};
    auto look = [&](const char* comet) {
        SCOPED_TRACE(comet);
        engine::GameObject* head = Obj(copy + "CometSystem/" + comet);
        ASSERT_TRUE(head) << "the " << comet << " is shown";
        auto* path = head->GetComponent<PathFollower>();
        ASSERT_TRUE(path && !path->points.empty());
        auto* cam = engine::Camera::main();
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height())};
        const float margin = 16;  // the head's own size round each point of its path
        int off = 0;
        for (const Vector3& local : path->points) {
            const Vector3 s = cam->WorldToScreenPoint(head->transform()->parent()->TransformPoint(local));
            const engine::Rect at{s.x - margin, s.y - margin, 2 * margin, 2 * margin};
            if (!screen.Contains({at.x, at.y}) || !screen.Contains({at.x + at.width, at.y + at.height}))
                ++off;
            for (const std::string& c : controls)
                EXPECT_FALSE(on_screen::Laid(c).Overlaps(at))
                    << "under " << c << " at " << s.x << ", " << s.y;
        }
        EXPECT_EQ(off, 0) << "points of the path off the screen, of " << path->points.size();
    };
    on_screen::AtBothSizes(
        [&] {
            look("BigComet");
            Click(copy + "CometsScreen/SwitchCometBtn");
            Run(0.2f);
            look("SmallComet");
            Click(copy + "CometsScreen/SwitchCometBtn");
            Run(0.2f);
        },
        [&] { Run(0.1f); });
}

// Each comet's tail streams from its head straight away from the Sun, as long as the comet's
// distance makes it; the meteors' comet, far out, keeps a tail a student knows it by.
TEST_F(SolarLab, EachCometsTailStreamsFromItsHeadAwayFromTheSun) {
    struct Case {
        const char* experiment;
        const char* head;
        const char* sun;
        float leastLength;  // in head sizes
    };
    for (Case c : {Case{kComets, "Main/Comets/CometsTemplate(Clone)/CometSystem/BigComet",
                        "Main/Comets/CometsTemplate(Clone)/CometSystem/CometSun", 0.5f},
                   Case{kMeteors, "Main/Meteors/MeteorsTemplate(Clone)/Comet",
                        "Main/Meteors/MeteorsTemplate(Clone)/MeteorSun", 4}}) {
        SCOPED_TRACE(c.experiment);
        Open("Other members of Solar System", c.experiment);
        Run(0.5f);
        engine::GameObject *head = Obj(c.head), *sun = Obj(c.sun);
        ASSERT_TRUE(head && sun);
        engine::Transform* tail = head->transform()->GetChild(0);
        ASSERT_TRUE(tail && tail->GetComponent<CometTail>());
        const Vector3 away = (head->transform()->position() - sun->transform()->position()).normalized();
        const Vector3 out = tail->position() - head->transform()->position();
        const float length = tail->lossyScale().z, size = head->transform()->lossyScale().x;
        EXPECT_GT(Vector3::Dot(out.normalized(), away), 0.99f) << "the tail points away from the Sun";
        EXPECT_NEAR(out.magnitude(), length / 2, 0.02f * length)
            << "its narrow end at the head, none on the Sun's side";
        EXPECT_GE(length / size, c.leastLength);
    }
}

TEST_F(SolarLab, AMeteoroidFromTheCometBurnsUpInTheAtmosphere) {
    auto* live = ActiveExperiment::instance.get();
    ASSERT_TRUE(live);
    EXPECT_EQ(live->CheckActiveExperiment(), "") << "nothing on show as the lab opens";
    Open("Other members of Solar System", kMeteors);
    EXPECT_EQ(live->CheckActiveExperiment(), kMeteors);
    const std::string copy = "Main/Meteors/MeteorsTemplate(Clone)/";
    PressPart(copy + "Comet");
    Run(0.1f);
    auto* m = engine::testkit::AnyNamed("Meteoroid(Clone)");
    ASSERT_TRUE(m) << "a press on the comet launches a meteoroid";
    auto* meteor = m->GetComponent<MeteorSpawnAndDestroy>();
    float seconds = 0;
    while (!meteor->gravity && seconds < 20) Run(0.1f), seconds += 0.1f;
    ASSERT_TRUE(meteor->gravity) << "it reaches the atmosphere";
    Run(1.2f);
    auto* trail = m->transform()->GetChild(0)->GetChild(0)->GetComponent<engine::MeshRenderer>();
    EXPECT_GT(trail->material()->GetColor("_Color").r, 0.9f) << "a meteor: its trail glows red";
    Run(4);
    EXPECT_FALSE(engine::testkit::AnyNamed("Meteoroid(Clone)")) << "burnt up on reaching the ground";
}

// The tour's bubble for the asteroid points at the asteroid it asks for, in the view the tour gives
// the belt: made while the last experiment's view was still on, it pointed at empty sky above the belt.
TEST_F(SolarLab, InTheTourTheAsteroidsBubblePointsAtItsAsteroid) {
    TourToPlanets();
    Steps({"Canvas/TitlePlate"});
    PlanetsLeg();
    const std::string moon = "Main/Earth & Moon/EarthMoonTemplate(Clone)/EarthMoonScreen/";
    Steps({"Canvas/ResetButton", "Canvas/TabBar/Solar System/TabHint/TabHintActions/TabHintStart",
           "Canvas/TabBar/Solar System/subTab_Solar System/Earth & Moon/TabHint/TabHintActions/TabHintStart",
           "Canvas/TitlePlate", moon + "EarthViewBtn", moon + "PhasesOfMoonBtn",
           moon + "LeftHalf/MoonPanel/PlusDayBtn", moon + "LeftHalf/MoonPanel/MinDayBtn",
           moon + "LeftHalf/MoonPanel/ImageObserve", "Canvas/ResetButton",
           "Canvas/TabBar/Stars & Constellations/TabHint/TabHintActions/TabHintStart",
           "Canvas/TabBar/Stars & Constellations/subTab_Stars & "
           "Constellations/Constellations/TabHint/TabHintActions/"
           "TabHintStart",
           "Canvas/TitlePlate",
           "Main/Constellations/ConstellationsTemplate(Clone)/ConstellationsScreen/HintButton"});
    for (const char* line : {"AB", "BC", "CD", "DA", "DE", "EF", "FG"})
        DragStar(kSky + "GreatBear/" + line[0], kSky + "GreatBear/" + line[1]);
    Run(3);
    const std::string pole = "Main/Locating Pole Star/PoleStarTemplate(Clone)/PoleStarController/";
    Steps({"Canvas/InferencePanel/Tray/Message", "Canvas/ResetButton",
           "Canvas/TabBar/Stars & Constellations/TabHint/TabHintActions/TabHintStart",
           "Canvas/TabBar/Stars & Constellations/subTab_Stars & Constellations/Locating Pole Star/TabHint/"
           "TabHintActions/TabHintStart",
           "Canvas/TitlePlate"});
    DragStar(pole + "Stage0/b", pole + "Stage0/a");
    DragStar(pole + "Stage0/a", pole + "r");
    Run(3);
    const std::string others = "Canvas/TabBar/Other members of Solar System/";
    const std::string row = others + "subTab_Other members of Solar System/";
    const std::string comets = "Main/Comets/CometsTemplate(Clone)/CometsScreen/";
    const std::string meteors = "Main/Meteors/MeteorsTemplate(Clone)/";
    Steps({"Canvas/ResetButton", others + "TabHint/TabHintActions/TabHintStart",
           row + "Comets/TabHint/TabHintActions/TabHintStart", "Canvas/TitlePlate", comets + "SlowBtn",
           comets + "FastBtn", comets + "InfoBtn", "Canvas/ResetButton",
           others + "TabHint/TabHintActions/TabHintStart",
           row + "Meteors/TabHint/TabHintActions/TabHintStart"});
    // The bubble at the comet stands clear of the task it opens with, which is still up.
    {
        engine::GameObject* bubble = engine::testkit::AnyNamed("WorldSpaceInstruction(Clone)");
        ASSERT_TRUE(bubble && bubble->activeInHierarchy()) << "the bubble at the comet";
        ASSERT_TRUE(Shown("Canvas/StartPanel/StartMessage"));
        const engine::Rect b = on_screen::Laid(bubble->transform()->GetChild(1)->gameObject()),
                           m = on_screen::Laid("Canvas/StartPanel/StartMessage");
        EXPECT_TRUE(b.x >= m.x + m.width || m.x >= b.x + b.width || b.y >= m.y + m.height ||
                    m.y >= b.y + b.height)
            << "the bubble lies over the task";
    }
    Steps({"Canvas/TitlePlate"});
    PressPart(meteors + "Comet");
    Run(2);
    Steps({meteors + "MeteorsScreen/MeteoroidInfo", meteors + "MeteorsScreen/MeteorInfo",
           meteors + "MeteorsScreen/MeteoriteInfo", "Canvas/ResetButton",
           others + "TabHint/TabHintActions/TabHintStart",
           row + "Asteroids/TabHint/TabHintActions/TabHintStart", "Canvas/TitlePlate"});
    const std::string asteroid = "Main/Asteroids/AsteroidsTemplate(Clone)/Belt/Asteroid18";
    engine::GameObject* bubble = Any("ExperimentInstructions/WorldSpaceInstruction(Clone)");
    ASSERT_TRUE(bubble && bubble->activeInHierarchy()) << "the tour points at an asteroid";
    const Vector2 rock = ScreenOf(Obj(asteroid));
    const Vector3 at = bubble->transform()->GetChild(0)->position();
    EXPECT_LT((Vector2{at.x, at.y} - rock).magnitude(), 30.f)
        << "the bubble points at " << at.x << ", " << at.y << "; the asteroid is at " << rock.x << ", "
        << rock.y;
}

TEST_F(SolarLab, AnAsteroidIsPushedOnceOutOfTheBeltOntoAPlanet) {
    Open("Other members of Solar System", kAsteroids);
    const std::string rock = "Main/Asteroids/AsteroidsTemplate(Clone)/Belt/Asteroid18";
    auto* a = Obj(rock)->GetComponent<AsteroidClick>();
    PressPart(rock);
    Run(0.1f);
    ASSERT_TRUE(a->launched);
    const Vector3 v = a->velocity;
    EXPECT_NEAR(v.magnitude(), a->launchSpeed, 1e-3f) << "one push, however many asteroids hear the press";
    PressPart(rock);
    EXPECT_NEAR(a->velocity.magnitude(), a->launchSpeed, 1e-3f) << "a second press adds nothing";
    Run(6);
    EXPECT_FALSE(Any(rock)) << "it hit a planet and went";
    EXPECT_TRUE(AsteroidController::instance->clickedOnAsteroid);
}

}  // namespace
