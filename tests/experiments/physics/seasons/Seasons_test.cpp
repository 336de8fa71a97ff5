// The seasons lab, headless on its own scene at a fixed step: the month and the countries' seasons
// along the orbit, the motions stopped and restored by their buttons, the season check of a country
// by the clicks a student makes, and the top camera's zoom.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TextMesh.h"
#include "experiments/physics/seasons/Calendar.h"
#include "experiments/physics/seasons/EarthRotation.h"
#include "experiments/physics/seasons/Frame.h"
#include "experiments/physics/seasons/Orbit.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Any;
using engine::testkit::Shown;
using namespace Seasons;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/seasons/scenes/Seasons.json";

TEST(SeasonsCalendar, TheMonthAndTheCountriesSeasonsFollowTheOrbit) {
    struct Case {
        float p;
        const char* month;
        int india, uk, australia, southAfrica;
    } cases[] = {
        {0.0f, "March", 3, 4, 2, 2},     {0.08f, "March", 3, 4, 2, 2},     {0.1f, "April", 1, 4, 2, 2},
        {0.25f, "May", 1, 4, 2, 2},      {0.3f, "June", 1, 1, 3, 3},       {0.37f, "July", 4, 1, 3, 3},
        {0.5f, "August", 4, 1, 3, 3},    {0.55f, "September", 4, 2, 4, 4}, {0.62f, "October", 2, 2, 4, 4},
        {0.7f, "November", 2, 2, 4, 4},  {0.8f, "December", 3, 3, 1, 1},   {0.9f, "January", 3, 3, 1, 1},
        {0.95f, "February", 3, 3, 1, 1}, {-0.01f, "February", 3, 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const MonthSeasons m = MonthAt(c.p);
        EXPECT_EQ(m.month, c.month);
        EXPECT_EQ(m.india, c.india);
        EXPECT_EQ(m.unitedKingdom, c.uk);
        EXPECT_EQ(m.australia, c.australia);
        EXPECT_EQ(m.southAfrica, c.southAfrica);
    }
    EXPECT_EQ(LookOf(Country::Australia, 1)->temperature, "30");
    EXPECT_TRUE(LookOf(Country::SouthAfrica, 4)->weather.empty());
    EXPECT_EQ(LookOf(Country::India, 0), nullptr);
    EXPECT_EQ(LookOf(Country::India, 5), nullptr);
}

TEST(SeasonsOrbit, ThePathPointsAndTheShortestPeriod) {
    const Ellipse e{2, 1};
    EXPECT_NEAR(e.Evaluate(0).x, 0, 1e-6);
    EXPECT_NEAR(e.Evaluate(0).y, 1, 1e-6);
    EXPECT_NEAR(e.Evaluate(0.25f).x, 2, 1e-5);
    EXPECT_NEAR(e.Evaluate(-0.25f).x, -2, 1e-5);
}

struct SeasonsLab : lab_test::LabScene {
    void SetUp() override {
        engine::Prefs::SetString("seasons", "0");
        LoadLab(kScene, 0.3f);
    }
    static EarthRotation* Earth() { return EarthRotation::instance.get(); }
    static PlanetRotation* Orbit() { return PlanetRotation::instance.get(); }
    void Focus() {
        Click("Canvas/FocusButton");
        Run(0.1f);
    }
    // A fresh lab, the Earth at orbit progress p, stopped there, the season checked and the country
    // of `button` chosen, as a student's clicks do it.
    void ChooseCountryAt(float p, const char* button) {
        SetUp();
        Focus();
        Orbit()->orbitProgress = p;
        Click("Canvas/EarthButtonsPanel/StopRevolvingButton");
        Click("Canvas/EarthButtonsPanel/CheckSeasonPanel/SeasonCheck/CheckSeasonButton");
        EXPECT_FALSE(engine::Camera::main() && engine::Camera::main()->isActiveAndEnabled())
            << "the close camera shows";
        Run(0.5f);
        Click(std::string("Canvas/SeasonShowPanel/") + button);
    }
};

TEST_F(SeasonsLab, TheOrbitStartsAtItsPeriodAndAShortPeriodIsRaised) {
    EXPECT_NEAR(Orbit()->orbitSpeed, 1.f / 50, 1e-6) << "the scene's 50 s period";
    const float before = Orbit()->orbitProgress;
    Run(1.f);
    EXPECT_NEAR(Orbit()->orbitProgress - before, 0.02f, 0.002f);
    // A period of 0.66 s would whirl the months by at 10 turns a second.
    Orbit()->orbitPeriod = 0.66f;
    Orbit()->Start();
    world.Step();
    EXPECT_NEAR(Orbit()->orbitSpeed, 1.f, 1e-6);
}

TEST_F(SeasonsLab, TheSpinKeepsItsSpeedWhateverTheFrameRate) {
    engine::Transform* t = Any("SolarSystem/EarthHolder/Tilt/Earth")->transform();
    const float y0 = t->localEulerAngles().y;
    Run(1.f / 6);  // ten frames at 60 a second turn 35 degrees
    float turned = t->localEulerAngles().y - y0;
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 35.f, 0.5f);
}

// The axis keeps one direction all the way round, so that the northern half leans towards the Sun
// in June and away from it in December, as the months' seasons say (it leaned the other way: the
// close-up showed the north turned from the Sun while India and the United Kingdom had summer).
TEST_F(SeasonsLab, TheNorthLeansTowardsTheSunInJuneAndAwayInDecember) {
    struct Case {
        float p;
        const char* month;
        float lowest, highest;  // the axis's lean towards the Sun, as the cosine of its angle to it
    } cases[] = {{0.3f, "June", 0.3f, 1.f},
                 {0.8f, "December", -1.f, -0.3f},
                 {0.02f, "March", -0.15f, 0.15f},
                 {0.52f, "September", -0.15f, 0.15f}};
    Focus();
    Click("Canvas/EarthButtonsPanel/StopRevolvingButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        Orbit()->orbitProgress = c.p;
        Run(0.1f);
        ASSERT_EQ(Earth()->month->text, c.month);
        const engine::Vector3 north =
            Any("SolarSystem/EarthHolder/Tilt/NorthSouthPole")->transform()->up().normalized();
        const engine::Vector3 toSun = (Any("SolarSystem/Sun")->transform()->position() -
                                       Any("SolarSystem/EarthHolder")->transform()->position())
                                          .normalized();
        const float lean = engine::Vector3::Dot(north, toSun);
        EXPECT_GE(lean, c.lowest);
        EXPECT_LE(lean, c.highest);
    }
}

TEST_F(SeasonsLab, TheStopsAndTheRestoreReportTheirStepsAndOneStopRestoresTheOtherFirst) {
    Focus();
    EXPECT_FALSE(Shown("SolarSystem/RemainingPlanets")) << "the other planets go with the focus";
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, ButtonClick::instance->focusSize);
    Click("Canvas/EarthButtonsPanel/StopRevolvingButton");
    EXPECT_EQ(Orbit()->orbitSpeed, 0);
    EXPECT_TRUE(Shown("Canvas/RevolutionStopped"));
    const float month = Orbit()->orbitProgress;
    Run(0.5f);
    EXPECT_EQ(Orbit()->orbitProgress, month) << "the month stays";
    Click("Canvas/EarthButtonsPanel/StopSpinningButton");
    EXPECT_NEAR(Orbit()->orbitSpeed, EarthRotation::kRestoredOrbitSpeed, 1e-7)
        << "the revolution restored first";
    EXPECT_EQ(Earth()->axisRotation, 0);
    EXPECT_TRUE(Shown("Canvas/SpinStopped"));
    EXPECT_FALSE(Shown("Canvas/RevolutionStopped"));
    Click("Canvas/EarthButtonsPanel/RestoreButton");
    EXPECT_FLOAT_EQ(Earth()->axisRotation, 3.5f);
    EXPECT_FALSE(Shown("Canvas/EarthButtonsPanel/RestoreButton"));
}

TEST_F(SeasonsLab, TheSeasonCheckShowsEachCountrysSeasonInTheMonthReached) {
    Focus();
    struct Case {
        float p;
        const char* button;
        const char* season;
        const char* temperature;
        std::vector<const char*> weather;
        const char* place;  // the country's mark on the globe
    } cases[] = {
        {0.37f, "IndiaButton", "Monsoon/Rainy", "30 to 35", {"Clouds", "Rain"}, "IndiaOnGlobe"},
        {0.8f, "AustraliaButton", "Summer/Dry Season", "30", {"SummerSun"}, "AustraliaOnGlobe"},
        {0.62f, "SouthAfricaButton", "Spring", "15 to 17", {}, "SouthAfricaOnGlobe"},
        {0.8f,
         "UnitedKingdomButton",
         "Winter/Snowfall",
         "6 to 7",
         {"Frost", "Clouds", "Snow"},
         "UnitedKingdomOnGlobe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ChooseCountryAt(c.p, c.button);
        EXPECT_EQ(engine::testkit::TextOf("Canvas/SeasonDisplayPanel/SeasonNamePanel/SeasonName"), c.season);
        EXPECT_EQ(engine::testkit::TextOf("Canvas/SeasonDisplayPanel/Temperature"), c.temperature);
        for (const char* w : c.weather) EXPECT_TRUE(Shown(std::string("SolarSystem/EarthHolder/") + w)) << w;
        EXPECT_EQ(Earth()->axisRotation, 0) << "the globe holds still on the country";
        // The country's mark shows on the side of the globe the close camera sees, wherever the spin
        // had left it.
        const std::string place = std::string("SolarSystem/EarthHolder/Tilt/Earth/") + c.place;
        EXPECT_TRUE(Shown(place));
        const engine::Vector3 centre = Any("SolarSystem/EarthHolder/Tilt/Earth")->transform()->position();
        const engine::Vector3 out = (Any(place)->transform()->position() - centre).normalized();
        const engine::Vector3 look = (Any("EarthCamera")->transform()->position() - centre).normalized();
        EXPECT_GT(engine::Vector3::Dot(out, look), 0.7f) << "the mark faces the close camera";
        // It reads as a marked country: in its white rim, and not lost among the patches of land.
        EXPECT_TRUE(Shown(place + "/" + c.place + "Rim"));
        const float mark = Any(place)->GetComponent<engine::Renderer>()->bounds().extents.magnitude(),
                    globe = Any("SolarSystem/EarthHolder/Tilt/Earth")
                                ->GetComponent<engine::Renderer>()
                                ->bounds()
                                .extents.magnitude();
        EXPECT_GT(mark, 0.18f * globe) << "a mark " << mark << " across on a globe " << globe;
        Click("Canvas/SeasonResetButton");
        for (const char* w : {"Clouds", "Rain", "SummerSun", "Frost", "Snow"})
            EXPECT_FALSE(Shown(std::string("SolarSystem/EarthHolder/") + w)) << w << " after the reset";
        EXPECT_TRUE(Shown("Canvas/SeasonShowPanel")) << "the season check stays open";
    }
}

// The opening view, on the laptop's screen: each planet's name and the Earth's, none on another's,
// all the way round the Earth's path, though the inner planets lie close round the Sun; and the view
// near enough for the Earth's path to be followed.
TEST_F(SeasonsLab, TheOpeningViewNamesThePlanetsAndTheEarthApartAllRoundThePath) {
    on_screen::LaptopScreen laptop;
    world.Step();
    std::vector<std::string> names = {"SolarSystem/EarthHolder/EarthName"};
    for (const char* p : {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"})
        names.push_back(std::string("SolarSystem/RemainingPlanets/") + p + "Place/" + p + "Name");
    engine::Camera* cam = engine::Camera::main();
    // A name's box on the screen: the words' height as the window draws them, their width at about
    // half an em a letter (a little more, to be safe).
    auto box = [cam](const std::string& path) {
        engine::Transform* t = Any(path)->transform();
        const auto* words = Any(path)->GetComponent<engine::TextMesh>();
        const engine::Vector3 at = cam->WorldToScreenPoint(t->position());
        const engine::Vector3 up =
            cam->WorldToScreenPoint(t->TransformPoint({0, words->characterSize * words->fontSize / 10.f, 0}));
        const float high = std::abs(up.y - at.y),
                    halfWide = 0.27f * high * static_cast<float>(words->text.size());
        return engine::Rect{at.x - halfWide, at.y - high / 2, 2 * halfWide, high};
    };
    PlanetRotation* orbit = Orbit();
    ASSERT_NE(orbit, nullptr);
    for (int step = 0; step < 48; ++step) {
        orbit->orbitProgress = step / 48.f;
        world.Step();
        SCOPED_TRACE(MonthAt(orbit->orbitProgress).month);
        for (size_t i = 0; i < names.size(); ++i) {
            ASSERT_TRUE(Shown(names[i])) << names[i];
            const engine::Rect a = box(names[i]);
            EXPECT_GE(a.height, 12) << names[i] << " too small to read";
            for (size_t j = i + 1; j < names.size(); ++j)
                EXPECT_FALSE(a.Overlaps(box(names[j]))) << names[i] << " on " << names[j];
        }
    }
    const engine::Rect path = on_screen::Drawn("SolarSystem/EarthOrbit");
    EXPECT_GE(path.width, 200) << "the Earth's path is a speck in the opening view";
}

// The country's flag is its own: the United Kingdom's is the Union flag, Australia's carries it in
// its upper-left quarter over its stars (both were blue, red and blue stripes, no country's flag).
TEST_F(SeasonsLab, EachCountryShowsAFlagItsStudentsWouldKnow) {
    Focus();
    Click("Canvas/EarthButtonsPanel/StopRevolvingButton");
    Click("Canvas/EarthButtonsPanel/CheckSeasonPanel/SeasonCheck/CheckSeasonButton");
    Run(0.5f);
    struct Case {
        const char *button, *flag;
        float union_left, union_top, union_width;  // the Union flag's box, in parts of the flag's
    } cases[] = {{"UnitedKingdomButton", "UnitedKingdomFlag", 0, 0, 1},
                 {"AustraliaButton", "AustraliaFlag", 0, 0, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(std::string("Canvas/SeasonShowPanel/") + c.button);
        const std::string flag = std::string("Canvas/SeasonDisplayPanel/") + c.flag;
        ASSERT_TRUE(Shown(flag + "/UnionFlag"));
        const engine::Rect whole = on_screen::Laid(flag), canton = on_screen::Laid(flag + "/UnionFlag");
        EXPECT_NEAR(canton.x, whole.x + c.union_left * whole.width, 1);
        EXPECT_NEAR(canton.y + canton.height, whole.y + whole.height - c.union_top * whole.height, 1);
        EXPECT_NEAR(canton.width, c.union_width * whole.width, 1);
        Click("Canvas/SeasonResetButton");
    }
    // Every flag stands on an edge darker than the panel behind it (India's white stripe ran into the
    // white panel, leaving two stripes of no country), and India's carries its wheel in the white.
    for (const char* flag : {"IndiaFlag", "AustraliaFlag", "UnitedKingdomFlag", "SouthAfricaFlag"}) {
        const std::string at = std::string("Canvas/SeasonDisplayPanel/") + flag;
        engine::GameObject* edge = Any(at + "/Edge");
        ASSERT_NE(edge, nullptr) << flag;
        const engine::Color c = edge->GetComponent<engine::Image>()->color;
        EXPECT_LT(c.r + c.g + c.b, 2.f) << flag;
        EXPECT_EQ(Any(at)->transform()->GetChild(0)->gameObject(), edge)
            << flag << ": the edge behind the stripes";
    }
    EXPECT_NE(Any("Canvas/SeasonDisplayPanel/IndiaFlag/ChakraSpoke0"), nullptr) << "India's wheel";
    // Australia's stars: the Commonwealth star under the Union flag and the Southern Cross beside it.
    for (const char* star :
         {"CommonwealthStar", "CrossStar0", "CrossStar1", "CrossStar2", "CrossStar3", "CrossStar4"})
        EXPECT_NE(engine::testkit::Any(std::string("Canvas/SeasonDisplayPanel/AustraliaFlag/") + star),
                  nullptr)
            << star;
}

// South Africa's flag is drawn by its shape, not as three stripes: red over blue, parted by a green Y
// whose arms come from the hoist's corners, and the black triangle at the hoist edged gold.
TEST_F(SeasonsLab, SouthAfricasFlagIsItsYAndItsHoistTriangle) {
    Focus();
    Click("Canvas/EarthButtonsPanel/StopRevolvingButton");
    Click("Canvas/EarthButtonsPanel/CheckSeasonPanel/SeasonCheck/CheckSeasonButton");
    Run(0.5f);
    Click("Canvas/SeasonShowPanel/SouthAfricaButton");
    const std::string flag = "Canvas/SeasonDisplayPanel/SouthAfricaFlag";
    ASSERT_TRUE(Shown(flag));
    const engine::Rect whole = on_screen::Laid(flag);
    auto colour = [&](const std::string& part) {
        const engine::GameObject* go = Any(flag + "/" + part);
        return go ? go->GetComponent<engine::Image>()->color : engine::Color{-1, -1, -1, -1};
    };
    struct Case {
        const char* part;
        float r, g, b;  // roughly
    } parts[] = {{"Fly/Red", 0.88f, 0.24f, 0.19f},    {"Fly/Blue", 0, 0.08f, 0.54f},
                 {"Fly/Stem", 0, 0.47f, 0.29f},       {"Hoist/UpperArm", 0, 0.47f, 0.29f},
                 {"Hoist/LowerArm", 0, 0.47f, 0.29f}, {"Hoist/UpperGold", 1, 0.72f, 0.11f},
                 {"Hoist/Black", 0.05f, 0.05f, 0.05f}};
    for (const Case& c : parts) {
        SCOPED_TRACE(c.part);
        const engine::Color got = colour(c.part);
        EXPECT_NEAR(got.r, c.r, 0.05f);
        EXPECT_NEAR(got.g, c.g, 0.05f);
        EXPECT_NEAR(got.b, c.b, 0.05f);
    }
    // The arms lie along the diagonals towards the hoist's corners, mirror images, and the hoist part
    // cuts them at the flag's edge.
    for (const char* arm : {"Hoist/UpperArm", "Hoist/LowerArm"}) {
        const engine::GameObject* go = Any(flag + "/" + arm);
        ASSERT_NE(go, nullptr) << arm;
        const float turn = go->transform()->localEulerAngles().z;
        const float tilt = std::fmod(turn + 360.f, 180.f);
        EXPECT_TRUE(tilt > 20 && tilt < 160) << arm << " lies level: " << turn;
    }
    EXPECT_NEAR(std::fmod(Any(flag + "/Hoist/UpperArm")->transform()->localEulerAngles().z +
                              Any(flag + "/Hoist/LowerArm")->transform()->localEulerAngles().z + 360.f,
                          360.f),
                0, 0.5f);
    const engine::GameObject* hoist = Any(flag + "/Hoist");
    ASSERT_NE(hoist, nullptr);
    EXPECT_NE(hoist->GetComponent<engine::RectMask2D>(), nullptr) << "the turned arms would stick out";
    const engine::Rect h = on_screen::Laid(hoist);
    EXPECT_NEAR(h.x, whole.x, 1);
    EXPECT_NEAR(h.height, whole.height, 1);
    EXPECT_LT(h.width, whole.width / 2) << "the triangle and the arms stand at the hoist";
}

// In the tour the orange frame marks the button its hint asks for, and no other: the season check's
// glowed while the hint asked to stop the revolution.
TEST_F(SeasonsLab, InTheTourTheOrangeFrameMarksTheButtonTheHintAsksFor) {
    engine::Prefs::SetString("seasons", "1");
    LoadLab(kScene, 0.3f);
    Run(1.2f);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(0.2f);
    engine::HeadlessInput::Scroll(12);
    Run(0.2f);
    const engine::Vector2 mid{engine::Screen::width() / 2.f, engine::Screen::height() / 2.f};
    engine::HeadlessInput::Drag(mid, {mid.x + 100, mid.y}, 10);
    Run(0.5f);
    ASSERT_TRUE(Shown("Canvas/FocusHint")) << "the tour did not reach the focus";
    Click("Canvas/FocusButton");
    Run(0.3f);
    const std::string buttons = "Canvas/EarthButtonsPanel/";
    const std::string check = buttons + "CheckSeasonPanel/SeasonCheck/";
    struct Case {
        const char *hint, *button, *press;  // the hint up, the button it names, then what the student presses
    } walk[] = {{"StopRevolvingHint", "StopRevolvingButton", "StopRevolvingButton"},
                {"RestoreHint", "RestoreButton", "RestoreButton"},
                {"StopSpinningHint", "StopSpinningButton", "StopSpinningButton"},
                {"RestoreHint", "RestoreButton", "RestoreButton"},
                {"CheckSeasonHint", "CheckSeasonPanel/SeasonCheck/CheckSeasonButton", nullptr}};
    for (const Case& c : walk) {
        SCOPED_TRACE(c.hint);
        ASSERT_TRUE(Shown(std::string("Canvas/") + c.hint));
        const engine::Rect button = on_screen::Laid(buttons + c.button);
        const bool checkAsked = c.press == nullptr;
        EXPECT_EQ(Shown(check + "Highlight"), checkAsked) << "the season check's frame";
        if (!checkAsked) {
            const std::string frame = std::string("Canvas/") + c.hint + "/Frame";
            ASSERT_TRUE(Shown(frame));
            const engine::Rect f = on_screen::Laid(frame);
            EXPECT_TRUE(f.x < button.x && f.y < button.y && f.x + f.width > button.x + button.width &&
                        f.y + f.height > button.y + button.height)
                << "the frame is not round the button named";
            EXPECT_LT(f.width, button.width * 1.2f) << "the frame is round more than the button";
            Click(buttons + c.press);
            Run(0.2f);
        }
    }
}

// A motion stopped, the season check and a country chosen: "Restore both motions" is still up, and
// the season shown lies clear of it.
TEST_F(SeasonsLab, TheSeasonShownLeavesTheRestoreButtonFreeToPress) {
    Focus();
    Click("Canvas/EarthButtonsPanel/StopRevolvingButton");
    Click("Canvas/EarthButtonsPanel/CheckSeasonPanel/SeasonCheck/CheckSeasonButton");
    Run(0.5f);
    Click("Canvas/SeasonShowPanel/IndiaButton");
    ASSERT_TRUE(Shown("Canvas/SeasonDisplayPanel"));
    ASSERT_TRUE(Shown("Canvas/EarthButtonsPanel/RestoreButton"));
    EXPECT_FALSE(on_screen::Laid("Canvas/SeasonDisplayPanel")
                     .Overlaps(on_screen::Laid("Canvas/EarthButtonsPanel/RestoreButton")));
    Click("Canvas/EarthButtonsPanel/RestoreButton");
    EXPECT_FALSE(Shown("Canvas/EarthButtonsPanel/RestoreButton")) << "the press reached the button";
}

// The thermometer beside the temperature reads it: its red column rises from the bulb to the warmest
// of the range, higher for India's monsoon than for the United Kingdom's winter (the tube stood empty
// for every country, a cold reading beside "30 to 35"), and stays inside its tube.
TEST_F(SeasonsLab, TheThermometerRisesWithTheCountrysTemperature) {
    struct Case {
        float p;
        const char *button, *temperature;
        float warmest;
    } cases[] = {{0.37f, "IndiaButton", "30 to 35", 35},
                 {0.8f, "AustraliaButton", "30", 30},
                 {0.62f, "SouthAfricaButton", "15 to 17", 17},
                 {0.8f, "UnitedKingdomButton", "6 to 7", 7}};
    const std::string column = "Canvas/SeasonDisplayPanel/Thermometer/Tube/Column";
    float last = 1e9f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ChooseCountryAt(c.p, c.button);
        Run(0.1f);
        ASSERT_EQ(engine::testkit::TextOf("Canvas/SeasonDisplayPanel/Temperature"), c.temperature);
        ASSERT_TRUE(Shown(column));
        const engine::Rect tube = on_screen::Laid("Canvas/SeasonDisplayPanel/Thermometer/Tube"),
                           red = on_screen::Laid(column);
        EXPECT_NEAR(red.height / tube.height, c.warmest / 50, 0.01f);
        EXPECT_NEAR(red.y, tube.y, 0.5f) << "the column stands on the tube's foot, at the bulb";
        EXPECT_LE(red.y + red.height, tube.y + tube.height + 0.5f) << "inside the tube";
        EXPECT_LT(red.height, last) << "a cooler season reads lower";
        last = red.height;
    }
}

// The weather a season brings leaves the poles' letters to read in the close view: the clouds stood
// over the N, and with them the student lost which way was north, the half the season is about.
TEST_F(SeasonsLab, TheWeatherLeavesThePolesLettersInSight) {
    struct Case {
        float p;
        const char* button;
    } cases[] = {{0.37f, "IndiaButton"}, {0.8f, "UnitedKingdomButton"}, {0.62f, "AustraliaButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ChooseCountryAt(c.p, c.button);
        Run(0.5f);
        engine::Camera* close = Any("EarthCamera")->GetComponent<engine::Camera>();
        ASSERT_TRUE(Shown("SolarSystem/EarthHolder/Clouds"));
        for (const char* pole : {"NorthText", "SouthText"}) {
            const auto* letter = Any(std::string("SolarSystem/EarthHolder/Tilt/NorthSouthPole/") + pole)
                                     ->GetComponent<engine::TextMesh>();
            const engine::Rect word = on_screen::WordOnScreen(*letter, close).box;
            for (const char* weather : {"Clouds", "Rain", "Snow", "SummerSun"}) {
                engine::GameObject* w = Any(std::string("SolarSystem/EarthHolder/") + weather);
                if (!w->activeInHierarchy()) continue;
                for (const engine::Rect& drawn : on_screen::EachDrawn(w, close))
                    EXPECT_FALSE(word.Overlaps(drawn)) << pole << " under the " << weather;
            }
        }
    }
}

// In the focused view the Earth goes its whole way round the Sun in sight: never under the buttons at
// the right, the hint at the left, the notice and the slider below or the tour's hints of the buttons
// (in July it went under the hint and its path under all of them).
TEST_F(SeasonsLab, TheFocusedEarthGoesRoundClearOfTheScreensControls) {
    Focus();
    const char* controls[] = {"Canvas/EarthButtonsPanel/StopRevolvingButton",
                              "Canvas/EarthButtonsPanel/StopSpinningButton",
                              "Canvas/EarthButtonsPanel/RestoreButton",
                              "Canvas/EarthButtonsPanel/CheckSeasonPanel/SeasonCheck/CheckSeasonButton",
                              "Canvas/EquinoxAndSolsticePanel", "ContextualHelp/SideHint/SideHintBox",
                              "Canvas/RevolutionStopped", "Canvas/SpinStopped",
                              // the tour's hints of those buttons
                              "Canvas/StopRevolvingHint", "Canvas/StopSpinningHint", "Canvas/RestoreHint",
                              "Canvas/CheckSeasonHint"};
    // The tour's hints are laid out only when shown: shown here all at once, to be measured.
    for (const char* tourHint : {"Canvas/StopRevolvingHint", "Canvas/StopSpinningHint", "Canvas/RestoreHint",
                                 "Canvas/CheckSeasonHint"}) {
        ASSERT_NE(Any(tourHint), nullptr) << tourHint;
        Any(tourHint)->SetActive(true);
    }
    engine::GameObject* earthObject = Any("SolarSystem/EarthHolder/Tilt/Earth");
    ASSERT_NE(earthObject, nullptr);
    // The globe alone: its poles' letters and axis are the close camera's.
    const engine::Renderer* earth = earthObject->GetComponent<engine::Renderer>();
    ASSERT_NE(earth, nullptr);
    on_screen::AtBothSizes(
        [&] {
            for (int k = 0; k < 50; ++k) {
                Run(1.f);  // the orbit's 50 s, a second a look
                // The globe's disc: its centre and its radius across the screen (the box of its
                // bounds' corners stands taller than the disc under the slanted camera).
                engine::Camera* cam = engine::Camera::main();
                const engine::Bounds b = earth->bounds();
                const engine::Vector3 c = cam->WorldToScreenPoint(b.center);
                const float r =
                    (cam->WorldToScreenPoint(b.center + cam->transform()->right() * b.extents.x) - c)
                        .magnitude();
                const engine::Rect drawn{c.x - r, c.y - r, 2 * r, 2 * r};
                ASSERT_GT(drawn.width, 12) << "the Earth drawn";
                EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 &&
                            drawn.x + drawn.width <= engine::Screen::width() &&
                            drawn.y + drawn.height <= engine::Screen::height())
                    << "out of sight at second " << k;
                for (const char* control : controls)
                    EXPECT_FALSE(drawn.Overlaps(on_screen::Laid(control)))
                        << control << " over the Earth at second " << k << " (" << Orbit()->orbitProgress
                        << ") ";
            }
        },
        [&] { world.Step(); });
}

TEST_F(SeasonsLab, TheWheelZoomsTheTopCameraWithinItsBounds) {
    engine::Camera* cam = engine::Camera::main();
    CameraHandler* h = CameraHandler::instance.get();
    ASSERT_NE(h, nullptr);
    const float start = cam->orthographicSize;
    h->Zoom(1);
    EXPECT_FLOAT_EQ(cam->orthographicSize, start - 1);
    h->Zoom(500);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 2);
    h->Zoom(-500);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 100);
    Focus();
    h->Zoom(5);
    EXPECT_FLOAT_EQ(cam->orthographicSize, ButtonClick::instance->focusSize) << "the focused view holds";
}

TEST_F(SeasonsLab, TheTourStartsOnTheReloadItAskedForAndOnlyThen) {
    EXPECT_EQ(engine::Prefs::GetString("seasons", ""), "0");
    Click("Canvas/TourButton");
    Run(0.5f);
    if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
        Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
    EXPECT_EQ(engine::Prefs::GetString("seasons", ""), "0") << "the request lasts one load";
    EXPECT_FALSE(Any("Canvas/FocusButton")->GetComponent<engine::Button>()->IsInteractable());
}

}  // namespace
