// The conservation browser, headless from its two scenes: the forest's three phases, its causes
// and remedies by their pins (a table of pins, poses and clips), the label lists by phase, the
// globe's pins and panels (a table of pins and panels), the category buttons, the guided tour's
// order, and the faults a restless student or the scene's data could cause.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/cons_plants_animals/ConservationUIStateBridge.h"
#include "experiments/biology/cons_plants_animals/InstructionDataScript.h"
#include "experiments/biology/cons_plants_animals/Topics.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/BrowserZoomCaption.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;
namespace C = ConsPlantsAnimals;

std::string Scene(int n) {
    return std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/cons_plants_animals/scenes/ConsPlantsAnimals" +
           std::to_string(n) + ".json";
}

class Conservation : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void Load(int n) {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(Scene(n));
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
    }
    void Click(const std::string& path, float wait = 1) {
        engine::testkit::Click(world, path);
        world.RunFor(wait);
    }
    void Press(const std::string& path, float wait = 0.3f) {
        engine::testkit::PressPart(world, path);
        world.RunFor(wait);
    }
    bool Shown(const std::string& path) {
        GameObject* go = Obj(path);
        return go && go->activeInHierarchy();
    }
    bool Red(const std::string& path) {
        return Obj(path)->GetComponent<engine::Image>()->color == engine::Color{1, 0, 0, 1};
    }
    C::DefinationCausesTopic* Forest() { return C::DefinationCausesTopic::instance.get(); }
    static std::string Pin(const std::string& name) {
        return "Landscape/" + name + "HS/" + name + "HSIcon/" + name + "HSButton";
    }
};

// Each cause: its pin, the clip its arrival starts, the pose the camera flies to.
struct Cause {
    const char* pin;
    const char* place;
    const char* pose;
};
const Cause kCauses[8] = {
    {"DeforeRoad", "RoadPlace", "RoadLocation"},
    {"DeforeCity", "CityPlace", "CityLocation"},
    {"DeforeEnergyProd", "EnergyProdPlace", "EnergyProdLocation"},
    {"DeforeFarm", "FarmPlace", "FarmLocation"},
    {"DeforeIndustrial", "IndustrialPlace", "IndustrialLocation"},
    {"DeforeNuclear", "NuclearPlace", "NuclearLocation"},
    {"DeforeWaterTreat", "WaterTreatPlace", "WaterTreatLocation"},
    {"DeforeForestFire", "ForestFirePlace", "ForestFireLocation"},
};

TEST_F(Conservation, TheForestTurnsToDeforestationThenToReforestationAfterAllEightCauses) {
    Load(1);
    Click("Canvas/DefinitionButton");
    EXPECT_TRUE(Red("Canvas/DefinitionButton"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), " Forestation ");
    EXPECT_TRUE(Shown("Landscape/Forest"));
    EXPECT_FALSE(Forest()->isDeforestationRunning);
    world.RunFor(4.5f);
    EXPECT_TRUE(Forest()->isDeforestationRunning);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), " Deforestation ");
    EXPECT_FALSE(Shown("Landscape/Forest"));
    EXPECT_TRUE(Shown("Landscape/CutForest"));
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kCauses[i].pin);
        Press(Pin(kCauses[i].pin), 2.2f);  // the flight, then the clip
        EXPECT_TRUE(Obj(std::string("Landscape/") + kCauses[i].place)->GetComponent<engine::Animator>()->GetBool("isTrigger"));
        EXPECT_LT((C::MouseMovement::instance->transform()->position() -
                   Obj(kCauses[i].pose)->transform()->position()).magnitude(), 0.05f);
        EXPECT_EQ(Forest()->CausesShown(), i + 1);
        // A second press of the same pin counts nothing more.
        if (i == 0) {
            Press(Pin(kCauses[i].pin), 2.2f);
            EXPECT_EQ(Forest()->CausesShown(), 1);
        }
        world.RunFor(4.2f);  // the check, 4 s after the clip
        EXPECT_EQ(Forest()->isReforestationRunning, i == 7);
    }
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"), " Reforestation ");
    EXPECT_TRUE(Shown("Landscape/YoungForest"));
    EXPECT_TRUE(Shown("Landscape/ReforeFarmHS"));
    // The camera comes home after each check.
    world.RunFor(2.5f);
    // The fire is out by then: its flames are gone from the landscape the new groves grow in.
    EXPECT_FALSE(Shown("Landscape/ForestFirePlace/Model/Flame0"));
    EXPECT_TRUE(Shown("Landscape/CityPlace/Model")) << "the other causes stay to be seen";
    EXPECT_LT((C::MouseMovement::instance->transform()->position() - Obj("DefaultLocation")->transform()->position())
                  .magnitude(), 0.05f);
}

// The first category's button and the tour's hint to it spell the word the student reads
// ("Definition"), whatever the scripts call the category's event.
TEST_F(Conservation, TheFirstCategoryReadsDefinitionAndCauses) {
    Load(1);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/DefinitionButton/DefinitionButtonText"), "Definition & Causes");
    EXPECT_EQ(engine::testkit::TextOf("Canvas/definitionClickI/definitionClickIText"),
              "Press Definition & Causes.");
    Click("Canvas/DefinitionButton");
    EXPECT_TRUE(Red("Canvas/DefinitionButton")) << "the button still opens its category";
}

// On the laptop's screen, from the reforestation's wide view and from its front view, each grove's
// "Plant trees" stands whole in the window, clear of the screen's controls (a metre in front of
// its grove, the front groves' names stood off the ground, under the other scene's button and cut
// at the window's bottom edge).
TEST_F(Conservation, EachGrovesNameStandsInTheWindowClearOfTheControls) {
    const on_screen::LaptopScreen laptop;
    Load(1);
    Click("Canvas/DefinitionButton", 5.5f);
    for (const Cause& c : kCauses) Press(Pin(c.pin), 6.5f);
    world.RunFor(3);
    ASSERT_TRUE(Forest()->isReforestationRunning);
    const char* controls[] = {"DefinitionButton",
                              "TitlePanel",
                              "OtherSceneButton",
                              "CamViewButtons",
                              "ZoomControl/ZoomCaption",
                              "ZoomControl/ZoomSlider",
                              "ShowLabelsButton",
                              "ResetButton",
                              "TourButton"};
    for (const char* view : {"wide", "front"}) {
        SCOPED_TRACE(view);
        if (std::string(view) == "front") Click("Canvas/CamViewButtons/FrontViewButton", 2);
        for (const char* grove : {"Industrial", "Farm", "WaterTreat", "ForestFire"}) {
            SCOPED_TRACE(grove);
            const std::string name = std::string("Landscape/YoungForest/Refore") + grove + "Label";
            ASSERT_TRUE(Shown(name));
            const engine::Rect box = on_screen::Drawn(name);
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 1366 && box.y + box.height <= 768)
                << "cut at the window's edge: " << box.x << "," << box.y << " " << box.width << "x"
                << box.height;
            for (const char* control : controls) {
                if (Shown(std::string("Canvas/") + control)) {
                    EXPECT_FALSE(box.Overlaps(on_screen::Laid(std::string("Canvas/") + control)))
                        << "under " << control;
                }
            }
        }
    }
}

// Each cause's close view shows the cause itself: the forest's name, which stands in every phase,
// is drawn off the cause's buildings, not in front of them.
TEST_F(Conservation, TheForestsNameStandsClearOfEachCauseInItsCloseView) {
    Load(1);
    Click("Canvas/DefinitionButton", 5.5f);
    for (const Cause& c : kCauses) {
        SCOPED_TRACE(c.pin);
        Press(Pin(c.pin), 4.5f);  // the flight, then the clip built up
        ASSERT_TRUE(Shown("Landscape/ForestLabel"));
        const engine::Rect cause = on_screen::Drawn(std::string("Landscape/") + c.place + "/Model");
        EXPECT_FALSE(on_screen::Drawn("Landscape/ForestLabel").Overlaps(cause));
        world.RunFor(4);
    }
}

TEST_F(Conservation, TwoPinsWithinTheWaitRunOneCheckAndAResetMidFlightPlaysNothing) {
    Load(1);
    Click("Canvas/DefinitionButton", 5.5f);
    Press(Pin("DeforeRoad"), 2.2f);
    Forest()->OnDeforeHSClick(4);  // the farm's pin, pressed from the road's view before its check
    world.RunFor(2.2f);
    EXPECT_EQ(Forest()->CausesShown(), 2);
    // The road's check would have flown the camera home by now: only the farm's runs, later.
    world.RunFor(1);
    EXPECT_LT((C::MouseMovement::instance->transform()->position() - Obj("FarmLocation")->transform()->position())
                  .magnitude(), 0.05f);
    Forest()->OnDeforeHSClick(2);
    world.RunFor(0.5f);
    Click("Canvas/ResetButton", 2);
    EXPECT_FALSE(Obj("Landscape/CityPlace")->GetComponent<engine::Animator>()->GetBool("isTrigger"));
    EXPECT_EQ(Forest()->CausesShown(), 0);
    EXPECT_FALSE(Forest()->isDeforestationRunning);
    // A pin index out of the table does nothing.
    Forest()->OnDeforeHSClick(9);
    Forest()->OnReforeHSClick(0);
    world.RunFor(2.5f);
    EXPECT_EQ(Forest()->CausesShown(), 0);
}

TEST_F(Conservation, TheLabelsButtonTogglesThePhasesLabelsWithTheSharedOnes) {
    Load(1);
    Click("Canvas/DefinitionButton", 5.5f);
    ASSERT_TRUE(Forest()->isDeforestationRunning);
    ASSERT_TRUE(Shown("Landscape/CutForest/RoadLabel"));
    Click("Canvas/ShowLabelsButton", 0.1f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton/ShowLabelsButtonText"), "Show Labels");
    EXPECT_FALSE(Shown("Landscape/CutForest/RoadLabel"));
    EXPECT_FALSE(Shown("Landscape/ForestLabel"));
    Click("Canvas/ShowLabelsButton", 0.1f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton/ShowLabelsButtonText"), "Hide Labels");
    EXPECT_TRUE(Shown("Landscape/CutForest/RoadLabel"));
    EXPECT_TRUE(Shown("Landscape/ForestLabel"));
}

TEST_F(Conservation, TheForestTourLeadsFromTheRoadToTheFireToReset) {
    Load(1);
    auto* tour = C::InstructionDataScript::instance.get();
    Click("Canvas/TourButton", 1.5f);
    ASSERT_TRUE(tour->isInstructionClick);
    EXPECT_FALSE(Obj("Canvas/DefinitionButton")->GetComponent<engine::Button>()->interactable);
    tour->ObejctiveNextClick();
    tour->CameraZoomInOut();
    tour->CameraOrbitClick();
    world.RunFor(1.2f);
    EXPECT_TRUE(Shown("Canvas/definitionClickI"));
    Click("Canvas/DefinitionButton", 5.5f);
    EXPECT_TRUE(Shown("Canvas/roadIconClickI"));
    EXPECT_TRUE(Forest()->HotspotButtonOf(0)->interactable);
    EXPECT_FALSE(Forest()->HotspotButtonOf(3)->interactable);
    EXPECT_TRUE(Forest()->HotspotButtonOf(7)->interactable);
    Press(Pin("DeforeRoad"), 6.5f);
    EXPECT_TRUE(Shown("Canvas/fireIconClickI"));
    EXPECT_FALSE(Shown("Canvas/roadIconClickI"));
    Press(Pin("DeforeForestFire"), 6.5f);
    EXPECT_TRUE(Shown("Canvas/resetIconClickI"));
    EXPECT_TRUE(Obj("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/ResetButton");
    EXPECT_TRUE(Shown("Canvas/congratsMsg"));
    EXPECT_EQ(Forest()->CausesShown(), 2);  // the tour's reset only congratulates
}

// Each globe pin: the topic it needs, the pin, and the panel it opens.
struct GlobePin {
    const char* category;
    const char* pin;
    const char* panel;
};

TEST_F(Conservation, EveryGlobePinOpensItsPanel) {
    Load(2);
    const GlobePin pins[] = {
        {"ConsequencesButton", "ConsequenceHotspots/Consequence1HS", "indiaSoilPnl"},
        {"ConsequencesButton", "ConsequenceHotspots/Consequence9HS", "ghaziAirPnl"},
        {"ConsequencesButton", "ConsequenceHotspots/Consequence14HS", "vietnamFloodPnl"},
        {"RemediesButton", "sanctuaryHotspots/sanctuary2HS", "maraePnl"},
        {"RemediesButton", "nationalParkHotspots/nationalPark1HS", "manuNationalParkPnl"},
        {"RemediesButton", "floraHotspots/flora2HS", "cattailPnl"},
        {"RemediesButton", "faunaHotspots/fauna7HS", "squirrelPnl"},
        {"MigrationButton", "MigrationHotspots/BirdHS", "birdPnl"},
        {"MigrationButton", "MigrationHotspots/AnimalHS", "animalPnl"},
    };
    for (const GlobePin& p : pins) {
        SCOPED_TRACE(p.pin);
        Click(std::string("Canvas/") + p.category);
        EXPECT_TRUE(Red(std::string("Canvas/") + p.category));
        std::string pin = p.pin;
        std::string leaf = pin.substr(pin.find('/') + 1);
        engine::testkit::PressPart(world, pin + "/" + leaf + "Icon/" + leaf + "Button");
        world.RunFor(0.2f);
        EXPECT_TRUE(Shown(std::string("Canvas/") + p.panel));
        Click(std::string("Canvas/") + p.panel + "/" + p.panel + "Close", 0.1f);
        EXPECT_FALSE(Shown(std::string("Canvas/") + p.panel));
    }
    // Out-of-range pins do nothing.
    C::ConsequencesTopic::instance->OnHSClick(0);
    C::ConsequencesTopic::instance->OnHSClick(15);
    C::RemediesTopic::instance->OnFaunaHSClick(8);
}

// The migration's introduction asks for "the bird or the animal pin": each pin shows its animal's
// name, beside its ball and clear of it, readable and clear of the screen's controls at both window
// sizes, and facing the camera from the globe's top view as well as from the front.
TEST_F(Conservation, EachMigrationPinShowsItsAnimalsNameBesideIt) {
    Load(2);
    Click("Canvas/MigrationButton", 1.5f);
    const struct {
        const char* pin;
        const char* name;
    } pins[] = {{"BirdHS", "Arctic tern"}, {"AnimalHS", "Wildebeest"}};
    const char* controls[] = {"TitlePanel",
                              "MigrationFrame",
                              "GlobeViewButtons",
                              "ZoomControl/ZoomCaption",
                              "ZoomControl/ZoomSlider",
                              "TourButton",
                              "MigrationButton",
                              "OtherSceneButton"};
    for (const char* view : {"entry", "Top"}) {
        SCOPED_TRACE(view);
        if (std::string(view) != "entry")
            Click(std::string("Canvas/GlobeViewButtons/") + view + "ViewButton", 2.5f);
        on_screen::AtBothSizes(
            [&] {
                const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
                for (const auto& p : pins) {
                    SCOPED_TRACE(p.pin);
                    const std::string pin = std::string("MigrationHotspots/") + p.pin;
                    const std::string card = pin + "/" + p.pin + "NameHolder/" + p.pin + "Name";
                    ASSERT_TRUE(Shown(card)) << "the pin carries no name";
                    const auto* words = Obj(card)->GetComponent<engine::TextMesh>();
                    EXPECT_EQ(words->text, p.name);
                    const engine::Vector3 look = engine::Camera::main()->transform()->forward();
                    EXPECT_GT(engine::Vector3::Dot(Obj(card)->transform()->forward(), look), 0.99f)
                        << "the name does not face the camera";
                    // The top view looks down on the bird's pin at the window's lower edge: there only
                    // the facing is asked.
                    if (std::string(view) != "entry") continue;
                    const engine::Rect ball =
                        on_screen::Drawn(pin + "/" + p.pin + "Icon/" + p.pin + "Button");
                    const float by = ball.y + ball.height / 2;
                    const on_screen::Word word = on_screen::WordOnScreen(*words);
                    EXPECT_GE(word.high, 12.f) << "too small to read";
                    const engine::Rect& box = word.box;
                    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= w && box.y + box.height <= h)
                        << "cut at the window's edge: " << box.x << "," << box.y << " " << box.width << "x"
                        << box.height;
                    EXPECT_FALSE(box.Overlaps(ball)) << "the name over its pin's ball";
                    EXPECT_LT(box.x - (ball.x + ball.width), 3 * word.high) << "the name far from its pin";
                    EXPECT_LT(std::abs(box.y + box.height / 2 - by), word.high)
                        << "the name off its pin's level";
                    for (const char* control : controls) {
                        if (Shown(std::string("Canvas/") + control)) {
                            EXPECT_FALSE(box.Overlaps(on_screen::Laid(std::string("Canvas/") + control)))
                                << "under " << control;
                        }
                    }
                }
            },
            [&] { world.RunFor(0.2f); });
    }
    Click("Canvas/ConsequencesButton", 1.5f);
    EXPECT_FALSE(Shown("MigrationHotspots/BirdHS/BirdHSNameHolder/BirdHSName"))
        << "the name stays after its topic";
}

// The zoom slider says what it does in both scenes; its caption comes and goes with it.
TEST_F(Conservation, TheZoomSliderHasItsCaptionWhereverTheSliderShows) {
    for (int scene : {1, 2}) {
        SCOPED_TRACE(scene);
        Load(scene);
        browser_test::ExpectTheZoomCaptionComesAndGoesWithItsSlider(
            C::ConservationUIStateBridge::instance.get());
    }
}

// A pin's panel lies in its frame under the frame's words, clear of them (it hid their second
// line), and a migration panel holds its film whole (the film stood half outside it, over the globe).
TEST_F(Conservation, APinsPanelHoldsItsFilmAndLeavesTheFramesWordsInSight) {
    const on_screen::LaptopScreen laptop;
    Load(2);
    auto inside = [](const engine::Rect& in, const engine::Rect& out) {
        return in.x >= out.x && in.y >= out.y && in.x + in.width <= out.x + out.width &&
               in.y + in.height <= out.y + out.height;
    };
    const struct {
        const char* category;
        const char* pin;  // under its hotspots' group
        const char* panel;
        const char* film;  // or null
        const char* frame;
        const char* words;  // the frame's
    } pins[] = {
        {"MigrationButton", "MigrationHotspots/BirdHS", "birdPnl", "birdFilm", "MigrationFrame",
         "MigrationText"},
        {"MigrationButton", "MigrationHotspots/AnimalHS", "animalPnl", "animalFilm", "MigrationFrame",
         "MigrationText"},
        {"RemediesButton", "sanctuaryHotspots/sanctuary1HS", "serengetiPnl", nullptr, "SanctuaryFrame",
         "RemediesText"},
    };
    for (const auto& p : pins) {
        SCOPED_TRACE(p.panel);
        Click(std::string("Canvas/") + p.category);
        const std::string pin = p.pin, leaf = pin.substr(pin.find('/') + 1);
        Press(pin + "/" + leaf + "Icon/" + leaf + "Button");
        const std::string panel = std::string("Canvas/") + p.panel, frame = std::string("Canvas/") + p.frame;
        ASSERT_TRUE(Shown(panel));
        ASSERT_TRUE(Shown(frame + "/" + p.words));
        const engine::Rect box = on_screen::Laid(panel);
        EXPECT_FALSE(box.Overlaps(on_screen::Laid(frame + "/" + p.words)))
            << "the panel over the frame's words";
        EXPECT_TRUE(inside(box, on_screen::Laid(frame))) << "the panel outside its frame";
        if (p.film) {
            const engine::Rect film = on_screen::Laid(panel + "/" + p.film);
            EXPECT_TRUE(inside(film, box)) << "the film outside its panel";
            EXPECT_FALSE(film.Overlaps(on_screen::Laid(panel + "/" + p.panel + "Words")))
                << "the film over the panel's words";
        }
        Click(panel + "/" + p.panel + "Close", 0.1f);
    }
}

TEST_F(Conservation, TheChosenCategoryIsNotEnteredTwiceAndALeftTopicsPanelsGoWithIt) {
    Load(2);
    Click("Canvas/RemediesButton");
    EXPECT_TRUE(Shown("Canvas/SanctuaryFrame"));  // the introduction outside the tour
    auto* remedies = C::RemediesTopic::instance.get();
    remedies->OnFaunaHSClick(4);
    EXPECT_TRUE(Shown("Canvas/koalaPnl"));
    Click("Canvas/RemediesButton");  // pressed again: nothing happens
    EXPECT_TRUE(Shown("Canvas/koalaPnl"));
    Click("Canvas/MigrationButton");
    EXPECT_FALSE(Shown("Canvas/koalaPnl"));
    EXPECT_FALSE(Shown("Canvas/SanctuaryFrame"));
    EXPECT_TRUE(Shown("Canvas/MigrationFrame"));
    EXPECT_TRUE(Shown("Globe"));
    Click("Canvas/ConsequencesButton");
    EXPECT_FALSE(Shown("Canvas/MigrationFrame"));
    // The globe's sky is the scene's sky, and the camera's background.
    EXPECT_EQ(engine::RenderSettings::skybox, C::ConsequencesTopic::instance->M_skyBox);
    // Examples: a sanctuary shows its pins; biosphere changes no pins but becomes current.
    Click("Canvas/RemediesButton");
    remedies->enableExample("Biosphere");
    EXPECT_EQ(remedies->currExampleName, "Biosphere");
    remedies->enableExample("Not an example");
    EXPECT_EQ(remedies->currExampleName, "Biosphere");
}

TEST_F(Conservation, TheGlobeTourLeadsThroughItsThreeCategories) {
    Load(2);
    auto* tour = C::InstructionDataScript::instance.get();
    Click("Canvas/TourButton", 1.5f);
    tour->ObejctiveNextClick();
    tour->CameraZoomInOut();
    tour->CameraOrbitClick();
    world.RunFor(1.2f);
    EXPECT_TRUE(Shown("Canvas/consequencesClickI"));
    EXPECT_FALSE(Obj("Canvas/RemediesButton")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/ConsequencesButton");
    EXPECT_TRUE(Shown("Canvas/consequencesHSClickI"));
    EXPECT_FALSE(Obj("Canvas/ConsequencesButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Shown("Canvas/SanctuaryFrame"));
    C::ConsequencesTopic::instance->OnHSClick(9);
    EXPECT_TRUE(Shown("Canvas/gaziAirCancelClickI"));
    Click("Canvas/ghaziAirPnl/ghaziAirPnlClose", 0.1f);
    EXPECT_TRUE(Shown("Canvas/remediesClickI"));
    EXPECT_TRUE(Obj("Canvas/RemediesButton")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/RemediesButton");
    EXPECT_FALSE(Shown("Canvas/SanctuaryFrame"));  // no introduction in the tour
    const char* order[] = {"nationalHSClickI", "floraHSClickI", "faunaHSClickI", "migrationClickI"};
    for (int i = 1; i <= 4; ++i) {
        C::RemediesTopic::instance->OnSanctuaryCloseBtn(i);
        EXPECT_TRUE(Shown(std::string("Canvas/") + order[i - 1])) << i;
    }
    EXPECT_TRUE(Obj("Canvas/MigrationButton")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/MigrationButton");
    EXPECT_TRUE(Shown("Canvas/animalHSClickI"));
    EXPECT_FALSE(Shown("Canvas/MigrationFrame"));
    C::MigrationTopic::instance->OnMigrationHSClick(2);
    C::MigrationTopic::instance->OnMigrationCloseBtn(1);
    EXPECT_TRUE(Shown("Canvas/birdHSClickI"));
    C::MigrationTopic::instance->OnMigrationHSClick(1);
    C::MigrationTopic::instance->OnMigrationCloseBtn(2);
    EXPECT_TRUE(Shown("Canvas/congratsMsg"));
    EXPECT_FALSE(Shown("Canvas/birdHSClickI"));
}

// Reset starts the chosen globe topic again, whichever it is: the pin's panel the student left open
// closes (its film stops), the pins stay, and the camera turned to another view comes back.
TEST_F(Conservation, ResetInAGlobeTopicClosesAnOpenPanelAndBringsTheCameraBack) {
    Load(2);
    const struct {
        const char* category;
        const char* pin;
        const char* panel;
        const char* pins;
    } topics[] = {
        {"Canvas/ConsequencesButton",
         "ConsequenceHotspots/Consequence1HS/Consequence1HSIcon/Consequence1HSButton", "Canvas/indiaSoilPnl",
         "ConsequenceHotspots"},
        {"Canvas/RemediesButton", "sanctuaryHotspots/sanctuary1HS/sanctuary1HSIcon/sanctuary1HSButton",
         "Canvas/serengetiPnl", "sanctuaryHotspots"},
        {"Canvas/MigrationButton", "MigrationHotspots/AnimalHS/AnimalHSIcon/AnimalHSButton",
         "Canvas/animalPnl", "MigrationHotspots"},
    };
    auto fromStart = [&] {
        return (Obj("Main Camera")->transform()->position() -
                engine::testkit::AnyNamed("GlobeInitLocation")->transform()->position())
            .magnitude();
    };
    for (const auto& t : topics) {
        SCOPED_TRACE(t.category);
        Click(t.category);
        Press(t.pin, 1);
        ASSERT_TRUE(Shown(t.panel));
        Click("Canvas/GlobeViewButtons/LeftViewButton", 1.5f);
        ASSERT_GT(fromStart(), 0.5f) << "the view button turned the camera";
        Click("Canvas/ResetButton");
        EXPECT_FALSE(Shown(t.panel)) << "the panel left open closes";
        EXPECT_TRUE(Shown(t.pins)) << "the topic's pins stay";
        EXPECT_TRUE(Shown("Globe"));
        EXPECT_LT(fromStart(), 0.05f) << "the camera comes back to the globe";
    }
    // The film of the panel closed by the reset is not heard playing on behind the globe.
    GameObject* film = engine::testkit::AnyNamed("animalFilm");
    ASSERT_TRUE(film && film->GetComponent<engine::VideoPlayer>());
    EXPECT_FALSE(film->GetComponent<engine::VideoPlayer>()->isPlaying());
    EXPECT_TRUE(Shown("Canvas/MigrationFrame")) << "the migration's introduction, as on its entry";
}

// A globe topic's pins belong to it: chosen in turn they never mix, the globe stays under them
// whichever topic is left, and the tour's start leaves no pin in the air where the globe was. The camera lesson's last hint goes
// with the first category the tour asks for, rather than standing over the globe.
TEST_F(Conservation, PinsLeaveWithTheirTopicAndTheCameraLessonsLastHintWithTheFirstCategory) {
    Load(2);
    const char* groups[] = {"ConsequenceHotspots", "sanctuaryHotspots", "nationalParkHotspots", "floraHotspots",
                            "faunaHotspots", "MigrationHotspots"};
    auto shownGroups = [&] {
        std::vector<std::string> out;
        for (const char* g : groups)
            if (Shown(g)) out.push_back(g);
        return out;
    };
    const struct {
        const char* button;
        std::vector<std::string> pins;
    } visits[] = {
        {"Canvas/RemediesButton", {"sanctuaryHotspots", "nationalParkHotspots", "floraHotspots", "faunaHotspots"}},
        {"Canvas/MigrationButton", {"MigrationHotspots"}},
        {"Canvas/ConsequencesButton", {"ConsequenceHotspots"}},
        {"Canvas/RemediesButton", {"sanctuaryHotspots", "nationalParkHotspots", "floraHotspots", "faunaHotspots"}},
    };
    for (const auto& v : visits) {
        Click(v.button);
        EXPECT_EQ(shownGroups(), v.pins) << v.button;
        EXPECT_TRUE(Shown("Globe")) << v.button;
    }
    Click("Canvas/ResetButton");  // the chosen category starts again
    EXPECT_EQ(shownGroups(), visits[3].pins);
    EXPECT_TRUE(Shown("Globe"));

    Click("Canvas/TourButton", 1.5f);
    Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext", 0.5f);
    Click("Canvas/CamViewButtons/LeftViewButton", 1.2f);
    Click("Canvas/CamViewButtons/FrontViewButton", 1.2f);
    Click("Canvas/camZoomClickI/ZoomHintButton", 0.5f);
    Click("Canvas/camOrbitClickI/OrbitHintButton", 1.2f);
    EXPECT_TRUE(Shown("Canvas/cubeClickI"));
    EXPECT_EQ(shownGroups(), std::vector<std::string>{}) << "the tour's reset leaves no pin in the air";
    Click("Canvas/ConsequencesButton");
    EXPECT_FALSE(Shown("Canvas/cubeClickI")) << "it would stand over the globe";
    EXPECT_TRUE(Shown("Canvas/consequencesHSClickI"));
    EXPECT_EQ(shownGroups(), std::vector<std::string>{"ConsequenceHotspots"});
}

}  // namespace
