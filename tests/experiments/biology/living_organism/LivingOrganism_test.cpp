// The living-organisms scene, headless from its own scene file, by the student's clicks: the
// character choice and the habitats it unlocks, the shops that dress the child for the desert and
// the mountain, the speech bubbles' pages, the organisms' model views with their zoom and parts,
// the water's ocean and lake, the coral's pages, the octopus's ink, and the two quizzes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/living_organism/Frame.h"
#include "experiments/biology/living_organism/Habitats.h"
#include "experiments/biology/living_organism/Organisms.h"
#include "experiments/biology/living_organism/Quizzes.h"
#include "framework/labels/Label.h"
#include "framework/labels/LabelsManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace LivingOrganism;
using engine::GameObject;
using engine::Vector3;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/living_organism/scenes/LivingOrganism.json";

// Each test gets its own fixture object and so its own world, loaded from the scene file. In these
// tests a path under UICanvas goes to Click as a screen element, and a 3D part goes to Press; both
// then run a frame, and Wait lets scene time pass for timed hints, speeches and camera moves.
// Tests that go through a table of cases call SetUp again for a row that must begin from a newly
// loaded scene.
class LivingOrganismLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        // The time scale is static and outlives the world, so a value left by an earlier test in
        // the same process would otherwise change every wait in this one.
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        // A failed load ends SetUp here with the loader's own message, and gtest then skips the
        // test body instead of clicking in an empty world.
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // The frame after the click gives what it set off a chance to take effect, so a test can check
    // the result on its next line.
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
    // The press lands where the main camera sees the part, so the camera must have the part in
    // view at that moment; a test that has moved the camera waits for it to settle first.
    void Press(const std::string& part) {
        engine::testkit::PressPart(world, part);
        world.Step();
    }
    void Wait(float s) { world.RunFor(s); }
    // Reads the collider's switch and nothing else, so it does not tell whether the part is
    // showing. A path that finds nothing and a part without a collider both read false, like a
    // collider that is off.
    bool Clickable(const std::string& path) {
        GameObject* go = Any(path);
        if (!go) return false;
        auto* c = go->GetComponent<engine::Collider>();
        return c && c->enabled();
    }
    // The tests read the main camera's field of view as the zoom. The expected values are whole
    // numbers, which a float holds exactly, so they are compared with EXPECT_EQ.
    float Fov() { return engine::Camera::main()->fieldOfView; }
    std::string Guidance() { return ShownTextOf("UICanvas/GuidancePanel/GuidanceText"); }
    // The child chosen, the habitat opened, the child clicked, the shop's door, a costume, the
    // dressed child: the road into a habitat dressed.
    void Dress(bool girl, bool mountain, int costume) {
        // The child comes first because the desert and mountain pictures cannot be clicked until
        // one is chosen; the later paths also carry the child's name.
        Press(girl ? "Chooser/Girl" : "Chooser/Boy");
        Press(mountain ? "Chooser/MountainPicture" : "Chooser/DesertPicture");
        const std::string place = mountain ? "Mountain" : "Desert";
        const std::string who = girl ? "Girl" : "Boy";
        Press(place + who);
        Press(place + "ShopFront/" + place + "ShopFrontDoor");
        // The shop's parts share one long prefix. For the girl in the desert it is
        // DesertShopInside/DesertShopInsideGirlCorner/DesertShopInsideGirl, to which the next
        // lines add Costume2 for the clothes on the rail and In2 for the girl wearing them.
        const std::string corner = place + "ShopInside/" + place + "ShopInside" + who + "Corner/" + place +
                                   "ShopInside" + who;
        // Picking the costume is what shows the dressed figure, so the press on In must follow it;
        // that second press leaves the shop for the habitat.
        Press(corner + "Costume" + std::to_string(costume));
        Press(corner + "In" + std::to_string(costume));
    }
};

// --- the chooser ---------------------------------------------------------------------------------

// The camera tour's banner stands clear of the habitats' tiles, the hint over them, the guidance
// line under it, the tabs and the tour's Leave, at the laptop's size and at 1920 x 1080: lower, it
// stood over the mountain's peak, and under the hint it hid the guidance line.
TEST_F(LivingOrganismLab, TheCameraToursBannerStandsClearOfTheTilesAndTheHint) {
    // The tour by its steps: its button, the banner's Start, the two views, the zoom and turn hints'
    // buttons; the banner is looked at wherever it shows.
    const char* steps[] = {"UICanvas/TourButton",
                           "UICanvas/TourBanner/TourStart",
                           "UICanvas/CameraControls/CameraButtons/LeftViewButton",
                           "UICanvas/CameraControls/CameraButtons/FrontViewButton",
                           "UICanvas/Hint_zoom/Hint_zoomButton",
                           "UICanvas/Hint_orbit/Hint_orbitButton"};
    // The loop passes over steps at which the banner is hidden, so without this flag the test
    // would pass even if the banner never showed at all.
    bool looked = false;
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        Click(step);
        Wait(1.1f);
        if (!Shown("UICanvas/TourBanner")) continue;
        looked = true;
        on_screen::AtBothSizes(
            [&] {
                // The banner is measured inside the callback so that its rectangle belongs to the
                // screen size being looked at. Screen elements are measured by their layout, the
                // 3D tiles by where they are drawn.
                const engine::Rect banner = on_screen::Laid("UICanvas/TourBanner");
                for (const char* tile :
                     {"Chooser/DesertPicture", "Chooser/MountainPicture", "Chooser/AquaticPicture"})
                    EXPECT_FALSE(banner.Overlaps(on_screen::Drawn(tile))) << "the banner over " << tile;
                for (const char* line :
                     {"UICanvas/HabitatHint", "UICanvas/GuidancePanel", "UICanvas/TabRow/Habitats",
                      "UICanvas/TabRow/LivingOrganisms", "UICanvas/ExitTour"}) {
                    // Some of these lines come and go during the tour, and one that is hidden at
                    // this step cannot be covered.
                    if (Shown(line)) {
                        EXPECT_FALSE(banner.Overlaps(on_screen::Laid(line))) << "the banner over " << line;
                    }
                }
            },
            [&] { Wait(0.1f); });
    }
    EXPECT_TRUE(looked) << "the banner showed in the tour";
}

// The camera tour starts on the habitats' chooser from wherever its button is pressed, so its first
// hint ("Press Left ...") has the view buttons beside it: pressed in the desert, the water or the
// living-organisms tab, the lesson asked for a Left button that screen does not show.
TEST_F(LivingOrganismLab, TheCameraTourStartsOnTheChooserFromAnyScreen) {
    struct Case {
        const char* from;
        std::vector<std::string> presses, clicks;  // 3D parts, then buttons, to get there
    };
    const Case cases[] = {
        {"the chooser", {}, {}},
        {"the desert", {"Chooser/Boy", "Chooser/DesertPicture"}, {}},
        {"the water", {"Chooser/AquaticPicture"}, {}},
        {"the living organisms", {}, {"UICanvas/TabRow/LivingOrganisms"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // A fresh load for each row: the desert row leaves a child chosen and a habitat open,
        // which would change the road of the row after it.
        SetUp();
        Click("UICanvas/ObjectivePanel/ObjectiveNext");
        Wait(1.5f);
        // The parts are pressed before the buttons. A row with both lists empty, such as the
        // chooser's, goes straight on to the tour button.
        for (const std::string& part : c.presses) Press(part);
        for (const std::string& button : c.clicks) Click(button);
        Wait(0.5f);
        Click("UICanvas/TourButton");
        Wait(1.2f);
        // Fatal, because the next click needs this Start button; the trace names the screen the
        // row came from.
        ASSERT_TRUE(Shown("UICanvas/TourBanner/TourStart"));
        Click("UICanvas/TourBanner/TourStart");
        Wait(1.2f);
        EXPECT_TRUE(Shown("UICanvas/Hint_left")) << "the lesson's first hint";
        const std::string left = "UICanvas/CameraControls/CameraButtons/LeftViewButton";
        // The && matters: the button is looked up and dereferenced only once it is known to be
        // showing.
        EXPECT_TRUE(Shown(left) && Any(left)->GetComponent<engine::Button>()->IsInteractable())
            << "the Left button it asks for";
        // Together with the next check this proves that the tour changed the screen. The rows that
        // began in the desert, the water or the living-organisms tab had left the chooser.
        EXPECT_TRUE(Shown("Chooser/DesertPicture")) << "the habitats it shows from the left";
        EXPECT_FALSE(Shown("UICanvas/LivingPart"));
    }
}

TEST_F(LivingOrganismLab, TheHabitatsWaitForAChildAndTheChoiceIsWrittenToBothShops) {
    EXPECT_FALSE(Clickable("Chooser/DesertPicture"));
    EXPECT_FALSE(Clickable("Chooser/MountainPicture"));
    EXPECT_TRUE(Clickable("Chooser/AquaticPicture")) << "the water needs no clothes";
    struct Case {
        const char* child;
        const char* other;
        // 0 stands for the boy and 1 for the girl, in both shops alike.
        int charIndex;
    };
    for (const Case& c : {Case{"Boy", "Girl", 0}, Case{"Girl", "Boy", 1}}) {
        // Needed for the second row: choosing the boy hides the girl, so she could not be pressed
        // until the chooser opens again.
        Click("UICanvas/TabRow/Habitats");  // the chooser afresh
        Press(std::string("Chooser/") + c.child);
        EXPECT_TRUE(Shown(std::string("Chooser/") + c.child)) << c.child;
        EXPECT_FALSE(Shown(std::string("Chooser/") + c.other)) << c.child;
        EXPECT_FALSE(Shown("UICanvas/ChooseCharacter")) << c.child;
        EXPECT_TRUE(Clickable("Chooser/DesertPicture")) << c.child;
        EXPECT_TRUE(Clickable("Chooser/MountainPicture")) << c.child;
        // Each shop holds its own copy of the choice. The child is chosen before the habitat, so
        // both copies must be written whichever shop is visited later.
        EXPECT_EQ(desertShopExit::instance->charIndex, c.charIndex) << c.child;
        EXPECT_EQ(MountainShopExit::instance->charIndex, c.charIndex) << c.child;
        // The second row is the stronger one: after the girl is pressed, isBoi must have gone back
        // to false as well as isGirl having become true.
        EXPECT_EQ(boy::instance->isBoi, c.charIndex == 0);
        EXPECT_EQ(girl::instance->isGirl, c.charIndex == 1);
    }
}

TEST_F(LivingOrganismLab, TheBoyLeavesTheDesertLockedWhileAnInstructionCardIsUp) {
    // The test shows the card's background by hand, without going through the instructions, and
    // does not hide it again before the girl's turn. The two children therefore meet the same
    // condition and differ only in what they unlock.
    engine::testkit::AnyNamed("InstructionBackground")->SetActive(true);
    Press("Chooser/Boy");
    EXPECT_FALSE(Clickable("Chooser/DesertPicture"));
    EXPECT_TRUE(Clickable("Chooser/MountainPicture"));
    Click("UICanvas/TabRow/Habitats");
    Press("Chooser/Girl");
    EXPECT_TRUE(Clickable("Chooser/DesertPicture")) << "the girl opens both";
}

TEST_F(LivingOrganismLab, TheChooserHintComesFiveSecondsOnAndGoesFourSecondsLaterUnlessInTheQuizPart) {
    // Counted from the load, the readings fall at about 4.8 s, just before the hint is due at 5,
    // at 5.2 s, just after it, and at 9.3 s, just after its four seconds are over.
    Wait(4.8f);
    EXPECT_FALSE(Shown("UICanvas/GuidancePanel"));
    EXPECT_TRUE(Shown("UICanvas/HabitatHint"));
    Wait(0.4f);
    EXPECT_EQ(Guidance(), "Select the character and then select the habitat.");
    EXPECT_FALSE(Shown("UICanvas/HabitatHint"));
    Wait(4.1f);
    EXPECT_FALSE(Shown("UICanvas/GuidancePanel"));
    // In the living-organisms part a quiz started: the hint routine hides its hints and says nothing.
    Click("UICanvas/TabRow/LivingOrganisms");
    // The quiz is opened straight after the tab, inside the routine's five seconds, so the routine
    // finds it already started when the hint falls due.
    Click("UICanvas/LivingPart/LivingButtons/ReproductionQuizButton");
    Wait(5.2f);
    EXPECT_FALSE(Shown("UICanvas/GuidancePanel"));
    EXPECT_FALSE(Shown("UICanvas/LivingHint"));
}

// The chooser's hints go with the chooser: in a habitat, its shop or the water, neither the white hint
// ("Click the boy or the girl, then the desert ...") stays nor, five seconds on, "Select the
// character and then select the habitat." comes over the shop's own words.
TEST_F(LivingOrganismLab, TheChoosersHintsGoWithTheChooser) {
    struct Case {
        const char* what;
        std::vector<std::string> presses;
    };
    const std::vector<Case> cases = {
        {"the desert", {"Chooser/Boy", "Chooser/DesertPicture"}},
        {"the desert's shop",
         {"Chooser/Boy", "Chooser/DesertPicture", "DesertBoy", "DesertShopFront/DesertShopFrontDoor"}},
        {"the mountain", {"Chooser/Girl", "Chooser/MountainPicture"}},
        {"the mountain's shop",
         {"Chooser/Girl", "Chooser/MountainPicture", "MountainGirl",
          "MountainShopFront/MountainShopFrontDoor"}},
        {"the water", {"Chooser/AquaticPicture"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading also restarts the five-second count, so each row reaches its habitat well
        // before the chooser's hint would come.
        SetUp();
        Click("UICanvas/ObjectivePanel/ObjectiveNext");
        for (const auto& part : c.presses) Press(part);
        EXPECT_FALSE(Shown("UICanvas/HabitatHint"));
        // Twelve half-second steps cover six seconds, which takes in the five-second mark. Looking
        // at each step, and not just at the end, also tells when an unwanted hint first came up.
        for (int k = 0; k < 12; ++k) {
            Wait(0.5f);
            EXPECT_NE(Guidance(), "Select the character and then select the habitat.")
                << "at " << k * 0.5f << " s";
        }
    }
}

TEST_F(LivingOrganismLab, AMessageShownSoonAfterAnotherGoesWhenTheEarlierHideFallsDue) {
    UIManager::instance->ShowMessage("first");
    // The first message's hide is due about four seconds after it was shown. The second comes at
    // 3.0 s and the reading is at 4.2 s, so the second has been up for little more than a second
    // when the earlier hide takes it away. The reading also falls before the chooser's own hint at
    // five seconds.
    Wait(3.0f);
    UIManager::instance->ShowMessage("second");
    Wait(1.2f);
    EXPECT_FALSE(Shown("UICanvas/GuidancePanel")) << "no scheduled hide is cancelled";
}

// --- dressed for the habitat ---------------------------------------------------------------------

TEST_F(LivingOrganismLab, TheShopDressesTheChosenChildInTheChosenCostume) {
    struct Case {
        bool girl, mountain;
        int costume;
        const char* dressed;      // the figure in the habitat
        const char* organism;     // an organism shown once dressed
        const char* done;         // the completion text
    };
    // The rows are the eight combinations of child, place and costume. The two costumes of one
    // place name different organisms, so between them the rows check both of that habitat's
    // pictures.
    const Case cases[] = {
        {false, false, 1, "DesertDressed/DesertBoyRobe", "CamelPicture", "UICanvas/DesertDone"},
        {false, false, 2, "DesertDressed/DesertBoyKurta", "CactusPicture", "UICanvas/DesertDone"},
        {true, false, 1, "DesertDressed/DesertGirlRobe", "CamelPicture", "UICanvas/DesertDone"},
        {true, false, 2, "DesertDressed/DesertGirlKurta", "CactusPicture", "UICanvas/DesertDone"},
        {false, true, 1, "MountainDressed/MountainBoyCoat", "PolarBearPicture", "UICanvas/MountainDone"},
        {false, true, 2, "MountainDressed/MountainBoyParka", "PineTreePicture", "UICanvas/MountainDone"},
        {true, true, 1, "MountainDressed/MountainGirlCoat", "PolarBearPicture", "UICanvas/MountainDone"},
        {true, true, 2, "MountainDressed/MountainGirlParka", "PineTreePicture", "UICanvas/MountainDone"},
    };
    for (const Case& c : cases) {
        SetUp();
        Dress(c.girl, c.mountain, c.costume);
        const std::string place = c.mountain ? "Mountain" : "Desert";
        EXPECT_TRUE(Shown(c.dressed)) << c.dressed;
        // Looking for c.dressed alone would pass with a second child or costume still standing
        // beside it, so every figure name is counted. The place goes in front of each: Mountain
        // and GirlParka give MountainDressed/MountainGirlParka. A robe or kurta has no figure
        // among the mountain's rows and is expected to add nothing there.
        int shownFigures = 0;
        for (const char* f : {"BoyRobe", "BoyKurta", "GirlRobe", "GirlKurta", "BoyCoat", "BoyParka", "GirlCoat",
                              "GirlParka"})
            shownFigures += Shown(place + "Dressed/" + place + f) ? 1 : 0;
        EXPECT_EQ(shownFigures, 1) << c.dressed << ": one child, in one costume";
        EXPECT_TRUE(Shown(c.organism)) << c.dressed;
        EXPECT_TRUE(Shown(c.done)) << c.dressed;
        EXPECT_FALSE(Shown(place + "ShopInside")) << c.dressed << ": the shop has gone";
        EXPECT_FALSE(Shown(place + "ShopFront")) << c.dressed;
        EXPECT_FALSE(Shown(place + (c.girl ? "Girl" : "Boy"))) << c.dressed << ": no longer in everyday clothes";
        EXPECT_FALSE(Shown("UICanvas/GuidancePanel")) << c.dressed;
        // Any is used here, not a lookup of shown objects, because the chooser's child need not be
        // showing once the habitat is open. What matters is that its button no longer answers.
        EXPECT_FALSE(Any(c.girl ? "Chooser/Girl" : "Chooser/Boy")->GetComponent<engine::Button>()->interactable)
            << c.dressed << ": the choice is made until the chooser opens again";
    }
}

TEST_F(LivingOrganismLab, TheShopShowsOnlyTheChosenChildsRailAndSpeaksAtTheFirstPickOfAVisit) {
    Press("Chooser/Girl");
    Press("Chooser/DesertPicture");
    EXPECT_EQ(Guidance(), "Click character to select proper clothing.");
    Press("DesertGirl");
    EXPECT_TRUE(Shown("DesertShopFront"));
    EXPECT_FALSE(Shown("DesertBackground")) << "outside the shop, the desert's view goes";
    // Outside, nothing but the door leads on: the shop front says to click it.
    EXPECT_TRUE(Shown("DesertShopFront/DesertShopFrontHint"));
    EXPECT_EQ(engine::testkit::TextOf("DesertShopFront/DesertShopFrontHint/DesertShopFrontHintWords"),
              "Click the door\nto go in");
    EXPECT_TRUE(Shown("DesertShopFront/DesertShopFrontDoorFrame"));
    Press("DesertShopFront/DesertShopFrontDoor");
    const std::string shop = "DesertShopInside/DesertShopInsideGirlCorner/DesertShopInsideGirl";
    EXPECT_TRUE(Shown("DesertShopInside/DesertShopInsideGirlCorner"));
    EXPECT_FALSE(Shown("DesertShopInside/DesertShopInsideBoyCorner"));
    EXPECT_TRUE(Shown(shop)) << "the girl without a costume";
    // The count starts at zero on entering the shop, and this is what lets the first pick speak
    // and keeps a later one quiet.
    EXPECT_EQ(UIManager::instance->clothSelCount, 0);
    // Without this wait the habitat's message, or its pending hide, could run into the one the
    // first pick is about to show.
    Wait(4.5f);  // the habitat's message has gone
    Press(shop + "Costume1");
    EXPECT_EQ(Guidance(), " After selecting the costume click the character to explore the habitat.");
    EXPECT_FALSE(Shown(shop)) << "the girl without a costume goes";
    EXPECT_TRUE(Shown(shop + "In1"));
    EXPECT_FALSE(Shown(shop + "Costume1")) << "the costume is off its rail, on the girl";
    EXPECT_TRUE(Shown("DesertShopInside/DesertShopInsideArrow"));
    // The first pick's message must be gone before the second pick. Otherwise a panel still
    // showing below could not be told from one that the second pick had opened.
    Wait(4.5f);
    Press(shop + "Costume2");
    EXPECT_FALSE(Shown("UICanvas/GuidancePanel")) << "a second pick of the same visit says nothing";
    EXPECT_TRUE(Shown(shop + "In2"));
    EXPECT_FALSE(Shown(shop + "In1"));
    EXPECT_TRUE(Shown(shop + "Costume1")) << "the first costume is back on its rail";
    // The index counts from zero, so Costume2 is written as 1.
    EXPECT_EQ(desertShopExit::instance->dressIndex, 1);
    EXPECT_EQ(MountainShopExit::instance->dressIndex, 1) << "a pick is written to both shops";
}

TEST_F(LivingOrganismLab, TheDesertSpeechTurnsItsPagesAndADressingStartsThemAgain) {
    Dress(false, false, 1);
    const std::string pages = "DesertDressed/DesertSpeech/DesertSpeechPage";
    // Returns the number of the page that shows, -1 when none does and 0 when more than one does.
    // With pages 1 and 3 up, shown becomes 1 and then 0, so an expected page number also proves
    // that the page stands alone.
    auto page = [&]() {
        int shown = -1;
        for (int k = 1; k <= 3; ++k)
            if (Shown(pages + std::to_string(k))) shown = shown == -1 ? k : 0;
        return shown;
    };
    EXPECT_EQ(page(), 1);
    // The pages turn every five seconds after the dressing. The readings fall at about 5.1 s and
    // 10.1 s, and then at 20.1 s, long after another turn would have come if the last page led on.
    Wait(5.1f);
    EXPECT_EQ(page(), 2);
    Wait(5.0f);
    EXPECT_EQ(page(), 3);
    Wait(10.0f);
    EXPECT_EQ(page(), 3) << "the last page stays";
    // Called directly, because the way through the shop is closed once the child is dressed. It
    // must put the speech back on page 1 at once and start the five-second count anew.
    desertShopExit::instance->DressChange();
    EXPECT_EQ(page(), 1) << "dressed again: from the first page";
    Wait(5.1f);
    EXPECT_EQ(page(), 2);
}

TEST_F(LivingOrganismLab, MountainSpeechesStartedTwiceEachTurnFiveSecondsAfterTheirStart) {
    Dress(true, true, 2);
    EXPECT_TRUE(Shown("MountainDressed/MountainSpeech/MountainSpeech1"));
    // The first run starts with the dressing and the second three seconds later, so their turns
    // fall due at about 5 s and 8 s. The wait of 2.1 s brings the clock to 5.1 s, between the two.
    Wait(3.0f);
    MountainShopExit::instance->DressChange();
    Wait(2.1f);
    EXPECT_FALSE(Shown("MountainDressed/MountainSpeech/MountainSpeech1"));
    EXPECT_TRUE(Shown("MountainDressed/MountainSpeech/MountainSpeech2"));
    // The first run has already hidden this bubble, so the second run's hide would leave no trace.
    // Showing it again by hand at 5.1 s means that its absence at 8.1 s can only come from the
    // second run.
    Any("MountainDressed/MountainSpeech/MountainSpeech1")->SetActive(true);
    Wait(3.0f);
    EXPECT_FALSE(Shown("MountainDressed/MountainSpeech/MountainSpeech1")) << "the second run ends too";
}

TEST_F(LivingOrganismLab, LeavingAHabitatBringsTheChooserBackAtItsZoom) {
    struct Case {
        bool mountain;
        const char* back;
        float zoom;
    };
    // The two ways out set different zooms, 63 from the desert and 60 from the mountain, so each
    // is checked against its own figure.
    for (const Case& c : {Case{false, "UICanvas/DesertBack", 63}, Case{true, "UICanvas/MountainBack", 60}}) {
        SetUp();
        // The habitat is left from its furthest point, with the child dressed, so that there is a
        // figure, a background and a hidden chooser to put back.
        Dress(false, c.mountain, 1);
        Click(c.back);
        EXPECT_EQ(Fov(), c.zoom) << c.back;
        for (const char* p : {"Chooser/DesertPicture", "Chooser/MountainPicture", "Chooser/AquaticPicture",
                              "Chooser/Boy", "Chooser/DesertTitle"})
            EXPECT_TRUE(Shown(p)) << c.back << ": " << p;
        EXPECT_TRUE(Shown("UICanvas/TabRow")) << c.back;
        EXPECT_FALSE(Shown(c.mountain ? "MountainBackground" : "DesertBackground")) << c.back;
        EXPECT_FALSE(Shown(c.mountain ? "MountainDressed" : "DesertDressed")) << c.back;
    }
}

// --- the organisms' models -----------------------------------------------------------------------

// Forward: the lake's way back is on its view also once the hyacinth's roots show.
std::vector<std::string> ShownBacks();

// The lake keeps its way back while the hyacinth's roots show, and each visit starts with the
// floating hyacinth to click, however the last one was left (by the lake's back or the model's).
TEST_F(LivingOrganismLab, TheLakeKeepsItsWayBackAndEachVisitStartsWithTheFloatingHyacinth) {
    // The scene is not reloaded between visits, because what one visit leaves behind for the next
    // is the very thing under test. Both ways out end at the ocean-or-lake choice, where the next
    // turn of the loop can press the lake again.
    Press("Chooser/AquaticPicture");
    for (const char* leave : {"UICanvas/LakeBack", "UICanvas/HyacinthBack"}) {
        SCOPED_TRACE(leave);
        Press("LakePicture");
        EXPECT_TRUE(Shown("FloatingHyacinth"));
        EXPECT_FALSE(Shown("LakeWater/HyacinthWithRoots")) << "the roots are the click's to show";
        Press("FloatingHyacinth");
        EXPECT_TRUE(Shown("LakeWater/HyacinthWithRoots"));
        EXPECT_EQ(ShownBacks(), std::vector<std::string>{"Back to the water"}) << "the roots' view leads back too";
        // The model's back button belongs to the open model, so the roots are pressed first. The
        // lake's own button is used straight from the roots' view.
        if (std::string(leave) == "UICanvas/HyacinthBack") Press("LakeWater/HyacinthWithRoots");
        Click(leave);
        EXPECT_TRUE(Shown("OceanPicture") && Shown("LakePicture"));
    }
    // A third visit, because the loop's checks on arrival come before its leaving: the state left
    // by the model's way out is seen only here.
    Press("LakePicture");
    EXPECT_TRUE(Shown("FloatingHyacinth"));
    EXPECT_FALSE(Shown("LakeWater/HyacinthWithRoots"));
}

// The captions of the lab's shown buttons that lead back: beside the app's own Back, a bare "Back"
// reads as leaving the lab, so each says where it goes.
std::vector<std::string> ShownBacks() {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the very start, so "Back to the water" counts and a
    // caption with Back further in does not. Hidden buttons are left out. Callers compare the
    // whole list, which also proves that no second way back is showing.
    for (auto* b : Obj("UICanvas")->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->activeInHierarchy())
            if (std::string c = engine::testkit::TextOf(b->gameObject()); c.rfind("Back", 0) == 0) out.push_back(c);
    return out;
}

TEST_F(LivingOrganismLab, EachOfTheWatersViewsSaysWhereItsWayBackLeads) {
    using Backs = std::vector<std::string>;
    Press("Chooser/AquaticPicture");
    EXPECT_EQ(ShownBacks(), Backs{"Back to habitats"}) << "the ocean-or-lake choice";
    // The first two rows share one back button and the hyacinth has its own, but all three must
    // lead to the same choice, from which the next row sets out without a reload.
    const struct {
        const char* road;  // pressed from the ocean-or-lake choice, in turn
        const char* model;
        const char* back;  // the model's way out
    } views[] = {{"OceanPicture", "OctopusPicture", "UICanvas/WaterBack"},
                 {"OceanPicture", "CoralPicture", "UICanvas/WaterBack"},
                 {"LakePicture", "LakeWater/HyacinthWithRoots", "UICanvas/HyacinthBack"}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.model);
        Press(v.road);
        EXPECT_EQ(ShownBacks(), Backs{"Back to the water"}) << "the ocean's or the lake's view";
        // The roots do not show until the floating plant is clicked, and they are what opens the
        // hyacinth's model.
        if (std::string(v.road) == "LakePicture") Press("FloatingHyacinth");
        Press(v.model);
        EXPECT_EQ(ShownBacks(), Backs{"Back to the water"}) << "the model";
        Click(v.back);
        EXPECT_TRUE(Shown("OceanPicture") && Shown("LakePicture")) << "it led back to the water's choice";
        EXPECT_EQ(ShownBacks(), Backs{"Back to habitats"});
    }
    // The loop left by the models' buttons. These last steps use the buttons of the ocean's and
    // the lake's own views, with no model opened.
    Press("OceanPicture");
    Click("UICanvas/OceanBack");
    EXPECT_TRUE(Shown("OceanPicture") && Shown("LakePicture")) << "the ocean's own way back";
    Press("LakePicture");
    Click("UICanvas/LakeBack");
    EXPECT_TRUE(Shown("OceanPicture") && Shown("LakePicture")) << "the lake's own way back";
}

TEST_F(LivingOrganismLab, EachModelOpensAtItsOwnZoomWithTheCameraFreeAndClosesBackToItsHabitat) {
    struct Case {
        const char* road;      // "desert", "mountain", "ocean" or "lake"
        const char* picture;   // what the student clicks
        const char* model;
        const char* title;
        float zoom;            // 0: the zoom is left as it was
        const char* back;
        const char* after;     // shown again once closed
    };
    // The land models close to the habitat they were opened in, while the water models close to
    // the ocean-or-lake choice. That is why the octopus, for example, is followed by OceanPicture
    // and not by its own picture.
    const Case cases[] = {
        {"desert", "CamelPicture", "CamelModel", "UICanvas/CamelTitle", 0, "UICanvas/CamelBack", "CamelPicture"},
        {"desert", "CactusPicture", "CactusModel", "UICanvas/CactusTitle", 0, "UICanvas/CactusBack",
         "CamelPicture"},
        {"mountain", "PolarBearPicture", "BearModel", "UICanvas/BearTitle", 60, "UICanvas/BearBack",
         "PineTreePicture"},
        {"mountain", "PineTreePicture", "PineModel", "UICanvas/PineTitle", 58, "UICanvas/PineBack",
         "PolarBearPicture"},
        {"ocean", "OctopusPicture", "OctopusModel", "UICanvas/OctopusTitle", 63, "UICanvas/WaterBack",
         "OceanPicture"},
        {"ocean", "CoralPicture", "CoralModel", "UICanvas/CoralTitle", 72, "UICanvas/WaterBack", "LakePicture"},
        {"lake", "LakeWater/HyacinthWithRoots", "HyacinthModel", "UICanvas/HyacinthTitle", 37,
         "UICanvas/HyacinthBack", "OceanPicture"},
    };
    for (const Case& c : cases) {
        SetUp();
        std::string road = c.road;
        // A land habitat shows its organisms once the child is dressed, so those roads go through
        // the shop. The water needs no child and is entered from the chooser directly.
        if (road == "desert" || road == "mountain") {
            Dress(false, road == "mountain", 1);
        } else {
            Press("Chooser/AquaticPicture");
            if (road == "ocean") {
                Press("OceanPicture");
                // The ocean's view sets a zoom of its own, which is checked here before the slider
                // below replaces it.
                EXPECT_EQ(Fov(), 52) << c.model;
            } else {
                Press("LakePicture");
                Press("FloatingHyacinth");
                EXPECT_TRUE(Shown("LakeWater/HyacinthWithRoots")) << "the roots under the water";
            }
        }
        // A zoom of the student's own, which only some models replace.
        MouseMovement::instance->cameraZoomInOutSlider->set_value(62);
        // The value 62 matches no zoom in the table, so a model that sets its own can be told from
        // one that leaves the student's. The check is fatal because, if the slider did not move
        // the camera, the comparison after the model opens would mean nothing.
        ASSERT_EQ(Fov(), 62) << c.model;
        Press(c.picture);
        EXPECT_TRUE(Shown(c.model)) << c.model;
        EXPECT_TRUE(Shown(c.title)) << c.model;
        // For the camel the row holds 0, so the student's 62 must remain; for the pine it holds
        // 58, so 62 must have been replaced.
        EXPECT_EQ(Fov(), c.zoom == 0 ? 62 : c.zoom) << c.model;
        EXPECT_TRUE(MouseMovement::instance->canCamMove) << c.model << ": dragging turns the model";
        EXPECT_TRUE(MouseMovement::instance->is_test_scrolling) << c.model << ": the wheel zooms";
        EXPECT_TRUE(Shown("UICanvas/CameraControls")) << c.model;
        EXPECT_FALSE(Shown(c.picture)) << c.model;
        Click(c.back);
        EXPECT_FALSE(Shown(c.model)) << c.model;
        EXPECT_FALSE(Shown(c.title)) << c.model << ": its title goes with it";
        EXPECT_TRUE(Shown(c.after)) << c.model;
        // Closing must take back what opening gave: with the model gone, a drag in the habitat
        // must no longer move the camera.
        EXPECT_FALSE(MouseMovement::instance->canCamMove) << c.model;
        EXPECT_FALSE(Shown("UICanvas/CameraControls")) << c.model;
    }
}

TEST_F(LivingOrganismLab, APartOpensItsPanelAndTakesTheCameraCloseThenBackToTheFront) {
    Dress(false, false, 1);
    Press("CamelPicture");
    // The marker objects in the scene hold the camera's two stations. Both are read before the
    // first click, so the comparisons below rest on positions taken while the camera was still at
    // its opening place.
    Vector3 front = Any("CamFrontPos")->transform()->position();
    Vector3 close = Any("CamelModel/CamelModelHumpClose")->transform()->position();
    auto camAt = [] { return engine::Camera::main()->transform()->position(); };
    for (int k = 0; k < 3; ++k) {
        Press("CamelModel/CamelModelHumpSpot");
        // The camera travels to its station over time, so its position is compared only after a
        // second or so; the panel and the zoom are checked at the same moment.
        Wait(1.1f);
        EXPECT_TRUE(Shown("UICanvas/CamelModelHumpInfo")) << k;
        EXPECT_EQ(Fov(), 58) << k;
        // Clicks on one part alternate: k = 0 goes close, k = 1 returns to the front and k = 2
        // goes close again. The panel shows and the zoom is 58 after all three, whichever way the
        // camera went.
        Vector3 want = k % 2 == 0 ? close : front;
        // The distance between the two points is allowed 0.02, because a camera that has moved
        // gradually need not land on the marker to the last digit.
        EXPECT_NEAR((camAt() - want).magnitude(), 0, 0.02f) << "click " << k;
    }
    // Another part: its own panel alone, its own flag (a first click: close up). From the front,
    // where the student sees the feet.
    Press("CamelModel/CamelModelHumpSpot");
    Wait(1.1f);
    // Four clicks on the hump have left the camera at the front. This is the first click on the
    // feet, so it must go close up and also replace the hump's panel.
    Press("CamelModel/CamelModelFeetSpot");
    Wait(1.1f);
    EXPECT_TRUE(Shown("UICanvas/CamelModelFeetInfo"));
    EXPECT_FALSE(Shown("UICanvas/CamelModelHumpInfo"));
    EXPECT_NEAR((camAt() - Any("CamelModel/CamelModelFeetClose")->transform()->position()).magnitude(), 0, 0.02f);
    Click("UICanvas/CamelBack");
    EXPECT_FALSE(Shown("UICanvas/CamelModelFeetInfo")) << "the way out closes the part's panel";
}

// From the front and from each part's close-up, every yellow bead of the model is on the screen and
// under no panel or button, so that the student can click any part from wherever the camera went.
TEST_F(LivingOrganismLab, EveryBeadOfAModelCanBeClickedFromEachOfItsViews) {
    struct Case {
        const char* road;  // "desert" or "mountain", "ocean", "lake"
        const char* picture;
        const char* model;
        std::vector<const char*> parts;
    };
    // The names in parts are joined to the model's name to find the beads. The coral has no row,
    // since it is read by pages, which have a test of their own below.
    const Case cases[] = {
        {"desert", "CamelPicture", "CamelModel", {"Hump", "Feet", "Legs"}},
        {"desert", "CactusPicture", "CactusModel", {"Spines", "Stem", "Roots"}},
        {"mountain", "PolarBearPicture", "BearModel", {"Fur", "Paws", "Nose"}},
        {"mountain", "PineTreePicture", "PineModel", {"Needles", "Shape"}},
        {"ocean", "OctopusPicture", "OctopusModel", {"Arms", "Eyes"}},
        {"lake", "LakeWater/HyacinthWithRoots", "HyacinthModel", {"Floats", "Roots"}},
    };
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    for (const Case& c : cases) {
        SetUp();
        const std::string road = c.road, model = c.model;
        if (road == "desert" || road == "mountain") {
            Dress(false, road == "mountain", 1);
        } else {
            Press("Chooser/AquaticPicture");
            Press(road == "ocean" ? "OceanPicture" : "LakePicture");
            if (road == "lake") Press("FloatingHyacinth");
        }
        Press(c.picture);
        Wait(1.2f);
        // Checks all the model's beads from wherever the camera stands when it is called, so the
        // camera must have come to rest first. The view's name goes into the failure text, because
        // the same beads are checked again from several places.
        auto allClear = [&](const std::string& view) {
            for (const char* part : c.parts) {
                // For the camel's hump this gives CamelModel/CamelModelHumpSpot.
                const std::string bead = model + "/" + model + part + "Spot";
                const Vector3 s = engine::Camera::main()->WorldToScreenPoint(Any(bead)->transform()->position());
                // The depth has to be checked too: a point behind the camera has a negative z and
                // can still project to an x and y within the screen.
                const bool onScreen = s.z > 0 && s.x > 0 && s.x < w && s.y > 0 && s.y < h;
                EXPECT_TRUE(onScreen) << bead << " from " << view << " at " << s.x << ", " << s.y;
                // The screen is asked what lies at the point only when the bead is on it. A bead
                // off the screen leaves this null, so it fails once, above, and not a second time
                // here.
                GameObject* over = onScreen ? engine::UiTestDriver::HitAt({s.x, s.y}) : nullptr;
                // The path in the message is read only when the check fails, and then over is not
                // null.
                EXPECT_EQ(over, nullptr) << bead << " from " << view << " lies under " << over->transform()->GetPath();
            }
        };
        allClear("the front");
        for (const char* part : c.parts) {
            // A part's clicks come in pairs, one to go close and one to return. Leaving out the
            // second would start the next part from a close-up and check the wrong view.
            Press(model + "/" + model + part + "Spot");
            Wait(1.2f);
            allClear(std::string("the close-up of ") + part);
            Press(model + "/" + model + part + "Spot");  // back to the front
            Wait(1.2f);
        }
    }
}

TEST_F(LivingOrganismLab, TheCoralsPagesStepOneAtATimeAndEachWayIsOpenWhileThereIsAPageThatWay) {
    Press("Chooser/AquaticPicture");
    Press("OceanPicture");
    Press("CoralPicture");
    EXPECT_TRUE(Shown("UICanvas/CoralInfo/CoralPage1"));
    // The buttons are fetched once and their state is read afresh through these pointers after
    // each click, since it changes with the page.
    auto next = Any("UICanvas/CoralPageButtons/CoralNext")->GetComponent<engine::Button>();
    auto prev = Any("UICanvas/CoralPageButtons/CoralPrev")->GetComponent<engine::Button>();
    EXPECT_FALSE(prev->interactable);
    // k is the page just reached, so Next must stay open through page 6 and close at 7. Looking
    // for page k - 1 as well proves that the old page went when the new one came.
    for (int k = 2; k <= 7; ++k) {
        Click("UICanvas/CoralPageButtons/CoralNext");
        EXPECT_TRUE(Shown("UICanvas/CoralInfo/CoralPage" + std::to_string(k))) << k;
        EXPECT_FALSE(Shown("UICanvas/CoralInfo/CoralPage" + std::to_string(k - 1))) << k;
        EXPECT_TRUE(prev->interactable) << "a way back from page " << k;
        EXPECT_EQ(next->interactable, k < 7) << k;
    }
    EXPECT_FALSE(next->interactable) << "the last page";
    EXPECT_TRUE(prev->interactable);
    // Six steps back lead from page 7 to page 1, where the two buttons must have changed places:
    // Next open again and Previous closed.
    for (int k = 6; k >= 1; --k) Click("UICanvas/CoralPageButtons/CoralPrev");
    EXPECT_TRUE(Shown("UICanvas/CoralInfo/CoralPage1"));
    EXPECT_TRUE(next->interactable);
    EXPECT_FALSE(prev->interactable);
}

TEST_F(LivingOrganismLab, InkSquirtedTwiceStopsTenSecondsAfterEachSquirt) {
    Press("Chooser/AquaticPicture");
    Press("OceanPicture");
    Press("OctopusPicture");
    Click("UICanvas/InkButton");
    EXPECT_TRUE(Shown("OctopusModel/Ink"));
    // The squirts come at 0 s and 5 s, so their ends fall due at about 10 s and 15 s. The first
    // reading, at 10.5 s, finds the ink gone although the second squirt is only 5.5 s old.
    Wait(5.0f);
    Click("UICanvas/InkButton");
    Wait(5.5f);
    EXPECT_FALSE(Shown("OctopusModel/Ink")) << "the first squirt's end";
    // Shown again by hand because the first end has already hidden it; hidden once more at 15.5 s,
    // it must have been stopped by the second squirt's own end.
    Any("OctopusModel/Ink")->SetActive(true);
    Wait(5.0f);
    EXPECT_FALSE(Shown("OctopusModel/Ink")) << "and the second's";
}

// The ink clouds in front of the octopus, between it and the student, over its mantle: squirted
// behind the mantle and rising there, none of it was seen and the octopus hid behind nothing.
TEST_F(LivingOrganismLab, SquirtedInkCloudsOverTheOctopusFromTheStudentsSide) {
    Press("Chooser/AquaticPicture");
    Press("OceanPicture");
    Press("OctopusPicture");
    Click("UICanvas/InkButton");
    // The drops are given a second to come out and spread before they are counted.
    Wait(1.0f);
    engine::Camera* cam = engine::Camera::main();
    auto* ink = Obj("OctopusModel/Ink")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ink, nullptr);
    const std::vector<engine::ParticleSystem::Drawn> drops = ink->DrawnParticles();
    // The minimum also keeps the share below meaningful: with no drops at all, 0 out of 0 would
    // pass it.
    ASSERT_GE(drops.size(), 20u) << "a cloud, not a few drops";
    GameObject* mantle = engine::testkit::AnyNamed("OctopusMantle");
    ASSERT_NE(mantle, nullptr);
    // The depth of the middle of the mantle's bounds, measured from the camera. A drop with a
    // smaller depth is nearer to the student than that.
    const float mantleDepth = cam->WorldToViewportPoint(mantle->GetComponent<engine::Renderer>()->bounds().center).z;
    const engine::Rect body = on_screen::Drawn(Obj("OctopusModel/Octopus"));
    int seen = 0;
    for (const auto& d : drops) {
        const Vector3 at = cam->WorldToScreenPoint(d.position);
        // A drop has to be both nearer than the mantle and within the octopus's outline on the
        // screen. One that floats in front but off to the side hides nothing and is not counted.
        if (at.z < mantleDepth && body.Contains({at.x, at.y})) ++seen;
    }
    // At least three quarters of the drops, written without a division: of 20 drops, 15 pass with
    // 60 against 60, and 14 fail with 56.
    EXPECT_GE(seen * 4, static_cast<int>(drops.size()) * 3)
        << seen << " of " << drops.size() << " drops in front of the octopus and over it";
}

// A model's label line runs from its plate's edge to the part, never across the plate's words: the
// window lost the letter a line crossed ("Nee le leaves" on the pine tree).
TEST_F(LivingOrganismLab, EachModelsLabelLinesLeaveTheirPlateClearOfTheWords) {
    const float kLetter = 0.22f;  // a label's line of words is this high, its plate a letter wider
    for (const char* model :
         {"CamelModel", "CactusModel", "BearModel", "PineModel", "OctopusModel", "HyacinthModel"}) {
        SCOPED_TRACE(model);
        GameObject* root = engine::testkit::AnyNamed(model);
        ASSERT_NE(root, nullptr);
        int lines = 0;
        // The argument true takes in inactive objects. It is needed because the models are never
        // opened in this test and their labels are looked at while hidden.
        for (auto* label : root->GetComponentsInChildren<framework::Label>(true)) {
            const std::string name = label->gameObject()->name;
            // The label's parts carry its own name in front. A label called PineModelNeedlesLabel
            // has its plate at
            // PineModelNeedlesLabelShown/PineModelNeedlesLabelFacing/PineModelNeedlesLabelPlate,
            // so renaming one of these objects in the scene means renaming its children too.
            engine::Transform* at =
                label->transform()->Find(name + "Shown/" + name + "Facing/" + name + "Plate");
            engine::Transform* board = at ? at->Find(name + "PlateBoard") : nullptr;
            engine::Transform* rod =
                label->transform()->Find(name + "Shown/" + name + "Facing/" + name + "Line");
            // A label without a board or a line has nothing to compare and is passed over. The
            // count checked after the loop makes sure that at least one label of each model was
            // really looked at.
            if (!board || !rod) continue;
            ++lines;
            // The board is one letter wider than its words, so that margin is taken off before
            // halving: a board 1.42 wide holds words 1.20 wide, which reach 0.60 to either side of
            // the middle.
            const float halfWords = (board->localScale.x - kLetter) / 2;
            // The line's ends are at -1 and 1 on its own y axis, so steps of 0.05 sample it from
            // end to end. The limit lies slightly above 1 so that the small errors of repeated
            // adding do not drop the last point.
            for (float along = -1; along <= 1.001f; along += 0.05f) {
                // Each point goes out to the world and back into the plate's frame, where the
                // words are centred on the origin and the test is a plain box. Depth is left out
                // on purpose of the check: a line passing before or behind the words counts as
                // crossing them.
                const Vector3 p = at->InverseTransformPoint(rod->TransformPoint({0, along, 0}));
                EXPECT_FALSE(std::abs(p.x) < halfWords && std::abs(p.y) < kLetter / 2)
                    << name << "'s line over its words at " << along;
            }
        }
        EXPECT_GT(lines, 0);
    }
}

// Seen from the side views a label stood edge-on, its plate sunk into the pine tree: each label's
// plate turns to face the camera from every view, its line still ending at its part's bead.
TEST_F(LivingOrganismLab, EachModelsLabelsFaceTheCameraFromEveryViewAndStillPointAtTheirParts) {
    struct Case {
        bool mountain;
        const char* picture;
        const char* model;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        {true, "PineTreePicture", "PineModel", {"Needles", "Shape"}},
        {false, "CamelPicture", "CamelModel", {"Hump", "Feet", "Legs"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Dress(false, c.mountain, 1);
        Press(c.picture);
        Wait(1.2f);
        const std::string model = c.model;
        // Front comes twice, so the labels are checked again after the side views and must have
        // turned back with the camera.
        for (const char* view : {"Front", "Left", "Right", "Front"}) {
            Click(std::string("UICanvas/CameraControls/CameraButtons/") + view + "ViewButton");
            // The wait covers the camera's travel; the position read next has to be the one at
            // which it came to rest.
            Wait(2.5f);
            const Vector3 eye = engine::Camera::main()->transform()->position();
            for (const char* part : c.parts) {
                const std::string name = model + part + "Label";
                engine::Transform* label = Any(model + "/" + name)->transform();
                engine::Transform* board =
                    label->Find(name + "Shown/" + name + "Facing/" + name + "Plate/" + name + "PlateBoard");
                engine::Transform* rod = label->Find(name + "Shown/" + name + "Facing/" + name + "Line");
                ASSERT_TRUE(board && rod) << name;
                const Vector3 toEye = (eye - board->position()).normalized();
                // The board's readable side looks along its own negative z axis, so that
                // direction, turned into the world, is where the words face.
                const Vector3 face = board->rotation() * Vector3{0, 0, -1};
                // Both vectors have length 1, so their dot product is the cosine of the angle
                // between them: 1 is face on, 0 is edge-on, and 0.94 allows about 20 degrees.
                EXPECT_GT(Vector3::Dot(face, toEye), 0.94f) << name << " from the " << view << " view";
                const Vector3 bead = Any(model + "/" + model + part + "Spot")->transform()->position();
                // Either end of the rod may be the one at the part, depending on how it was laid,
                // so the nearer end is taken. It must still meet the bead after the plate has
                // turned.
                const float end = std::min((rod->TransformPoint({0, 1, 0}) - bead).magnitude(),
                                           (rod->TransformPoint({0, -1, 0}) - bead).magnitude());
                EXPECT_LT(end, 0.02f) << name << "'s line from the " << view << " view";
            }
        }
    }
}

TEST_F(LivingOrganismLab, OctopusLabelsHideOnceAndStayHidden) {
    Press("Chooser/AquaticPicture");
    Press("OceanPicture");
    Press("OctopusPicture");
    auto* o = octopus::instance.get();
    ASSERT_NE(o, nullptr);
    o->hideLabels();
    EXPECT_FALSE(o->GetLabelsManager->isShowingLabel);
    // If hiding merely flipped the state, this second call would bring the labels back, and the
    // check after it would fail.
    o->hideLabels();
    EXPECT_FALSE(o->GetLabelsManager->isShowingLabel) << "hiding hidden labels leaves them hidden";
}

// --- the quizzes ---------------------------------------------------------------------------------

class LivingOrganismQuiz : public LivingOrganismLab {
  protected:
    // Ends with a slash so that a child's path can be added directly. The quiz object itself,
    // which carries QuizManager and QuizUI, is reached by cutting off that last character.
    const std::string q = "UICanvas/Quizzes/QuizBoard/ReproductionQuiz/";
    void Open() {
        Click("UICanvas/TabRow/LivingOrganisms");
        Click("UICanvas/LivingPart/LivingButtons/ReproductionQuizButton");
        Click(q + "ReproductionInfo/ReproductionStart");
    }
    // Builds the option's name from its letter: 'B' presses ReproductionOptionB. The same four
    // buttons serve all the questions, so a pick counts for whichever question is current.
    void Pick(char letter) { Click(q + "ReproductionOptionPanel/ReproductionOption" + std::string(1, letter)); }
    // Counts from zero, so the first question reads 0 and the fourth 3, while the names in the
    // scene and the marks below count from 1.
    int Current() { return Any(q.substr(0, q.size() - 1))->GetComponent<QuizManager>()->currentQuestion; }
    engine::Color Mark(int k) {
        return Any(q + "ReproductionResultPanel/ReproductionResult" + std::to_string(k))
            ->GetComponent<engine::Image>()
            ->color;
    }
};

// The option buttons show on the white board, before and after a pick (white, they read as bare
// letters no student took for buttons), the pick in its own colour; and before Start the information
// page hides the first question's words and its Previous and Next.
TEST_F(LivingOrganismQuiz, TheOptionButtonsShowOnTheBoardAndTheInformationPageCoversTheQuestion) {
    // Open is not used here, because it goes on past Start, and the information page has to be
    // measured while it is still up.
    Click("UICanvas/TabRow/LivingOrganisms");
    Click("UICanvas/LivingPart/LivingButtons/ReproductionQuizButton");
    const engine::Rect info =
        engine::RectTransformUtility::ScreenRect(Any(q + "ReproductionInfo")->transform());
    for (const char* part :
         {"ReproductionQuestionPanel/ReproductionQuestion1/ReproductionQ1Text",
          "ReproductionQuestionPanel/ReproductionPrevious", "ReproductionQuestionPanel/ReproductionNext"}) {
        // Both opposite corners lying inside means that the whole rectangle does, since the two
        // are upright on the screen.
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(q + part)->transform());
        EXPECT_TRUE(info.Contains({r.x, r.y}) && info.Contains({r.x + r.width, r.y + r.height}))
            << part << " shows round the information page";
    }
    Click(q + "ReproductionInfo/ReproductionStart");
    const engine::Color board = Any("UICanvas/Quizzes/QuizBoard")->GetComponent<engine::Image>()->color;
    auto face = [&](char letter) {
        return Any(q + "ReproductionOptionPanel/ReproductionOption" + std::string(1, letter))
            ->GetComponent<engine::Image>()
            ->color;
    };
    // Adds up the differences in red, green and blue and leaves alpha out. White against a grey of
    // 0.9 differs by 0.3 and counts as apart; against 0.97 it differs by 0.09 and does not.
    auto apart = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
    };
    for (char letter : {'A', 'B', 'C', 'D'})
        EXPECT_TRUE(apart(face(letter), board)) << letter << " before a pick";
    Pick('B');
    // Checked before the half second is over, while the picked question is still on the board and
    // its colour can be seen.
    EXPECT_TRUE(apart(face('B'), face('A'))) << "the pick shows";
    Wait(0.7f);
    // Fatal, because the colours checked next are meant to be those of a new question with no pick
    // yet.
    ASSERT_EQ(Current(), 1);
    for (char letter : {'A', 'B', 'C', 'D'})
        EXPECT_TRUE(apart(face(letter), board)) << letter << " after a pick";
}

// Each option's button carries its letter; the words beside it are the option's alone (they read
// "A   A stone" beside the button A).
TEST_F(LivingOrganismQuiz, TheOptionsWordsDoNotRepeatTheirButtonsLetter) {
    for (const std::string key : {"Reproduction", "Respiration"}) {
        const std::string panel = "UICanvas/Quizzes/QuizBoard/" + key + "Quiz/" + key + "QuestionPanel/";
        for (int k = 1; k <= 4; ++k)
            for (char letter : {'A', 'B', 'C', 'D'}) {
                // For the second question of the respiration quiz and option C this reads
                // RespirationQuestionPanel/RespirationQuestion2/RespirationQ2OptionC.
                const std::string words =
                    engine::testkit::TextOf(panel + key + "Question" + std::to_string(k) + "/" + key + "Q" +
                                            std::to_string(k) + "Option" + std::string(1, letter));
                // An empty text would pass the check on its beginning, so it has to be ruled out
                // first.
                ASSERT_FALSE(words.empty()) << key << " " << k << letter;
                // Looks for the letter followed by two spaces at the very start. "A   A stone" is
                // caught, while "A stone" passes because only one space follows its A.
                EXPECT_NE(words.rfind(std::string(1, letter) + "  ", 0), 0u)
                    << key << " " << k << letter << ": \"" << words << "\"";
            }
    }
    // Words that begin with the article stay whole.
    const std::string first =
        "UICanvas/Quizzes/QuizBoard/ReproductionQuiz/ReproductionQuestionPanel/"
        "ReproductionQuestion1/ReproductionQ1Option";
    EXPECT_EQ(engine::testkit::TextOf(first + "A"), "A stone");
    EXPECT_EQ(engine::testkit::TextOf(first + "B"), "A mango tree");
}

TEST_F(LivingOrganismQuiz, APickMovesOnHalfASecondLaterAndTwoQuickPicksMoveOnce) {
    Open();
    EXPECT_TRUE(Shown(q + "ReproductionQuestionPanel/ReproductionQuestion1"));
    Pick('B');
    Wait(0.3f);
    EXPECT_EQ(Current(), 0);
    Wait(0.3f);
    EXPECT_EQ(Current(), 1);
    // The picks come at 0 s and 0.2 s, so their moves would fall due at 0.5 s and 0.7 s. By the
    // reading at 0.9 s both would have happened, and the question would be 3 instead of 2 had the
    // first move not been dropped.
    Pick('A');
    Wait(0.2f);
    Pick('C');
    Wait(0.7f);
    EXPECT_EQ(Current(), 2) << "the second pick replaces the first's move";
    Click(q + "ReproductionQuestionPanel/ReproductionPrevious");
    EXPECT_EQ(Current(), 1);
    auto* img = Any(q + "ReproductionOptionPanel/ReproductionOptionC")->GetComponent<engine::Image>();
    // White is the colour of an option without a pick. C was the later of the two picks on this
    // question, so it is the one that must be coloured on the return.
    EXPECT_NE(img->color, engine::Color::white()) << "the stored pick is coloured again";
}

TEST_F(LivingOrganismQuiz, SubmittedAnswersAreMarkedRightWrongOrNotAnsweredAndTryAgainClearsThem) {
    Open();
    // The right answers run B, C, A, D, as the table further down has them. The picks are B, A,
    // none and D, which gives one wrong mark, one blank and two right ones.
    Pick('B');  // right
    Wait(0.6f);
    Pick('A');  // wrong
    Wait(0.6f);
    Wait(0.1f);  // question 3 left unanswered
    // A question without a pick does not move on by itself, so Next is what passes over the third.
    Click(q + "ReproductionQuestionPanel/ReproductionNext");
    Pick('D');  // right, on the last question
    Wait(0.6f);
    // A pick on the last question has nowhere to move on to: the number must stay at 3 after the
    // half second and not run past the end.
    EXPECT_EQ(Current(), 3);
    Click(q + "ReproductionQuestionPanel/ReproductionSubmit");
    EXPECT_TRUE(Shown(q + "ReproductionResultPanel"));
    auto* ui = Any(q.substr(0, q.size() - 1))->GetComponent<QuizUI>();
    EXPECT_EQ(Mark(1), ui->CorrectAnswer);
    EXPECT_EQ(Mark(2), ui->WrongAnswer);
    // White is neither of the two answer colours, so a question left out is not counted as wrong.
    EXPECT_EQ(Mark(3), engine::Color::white());
    EXPECT_EQ(Mark(4), ui->CorrectAnswer);
    Click(q + "ReproductionResultButtons/ReproductionShowAnswers");
    // One mark a question, in its right option's column.
    const char* right[] = {"B", "C", "A", "D"};
    // All sixteen cells are checked, the empty ones too. For question 2, right[1] is C, so C must
    // show and A, B and D must not.
    for (int k = 1; k <= 4; ++k)
        for (const char* L : {"A", "B", "C", "D"})
            EXPECT_EQ(Shown(q + "ReproductionCorrectAnswerPanel/ReproductionGrid" + std::to_string(k) + L),
                      std::string(L) == right[k - 1])
                << k << L;
    Click(q + "ReproductionCorrectAnswerPanel/ReproductionGridTryAgain");
    EXPECT_EQ(Current(), 0);
    // Going back to the first question is not enough: a pick kept in any of the questions would be
    // coloured and marked again in the next attempt.
    for (auto& question : Any(q.substr(0, q.size() - 1))->GetComponent<QuizManager>()->questions)
        EXPECT_FALSE(kit::QuizQuestions::Chosen(question.answerInput)) << "every pick cleared";
}

TEST_F(LivingOrganismQuiz, LeavingAQuizPutsBothBackAndTheLivingPartReturns) {
    Open();
    Pick('B');
    // The quiz has moved on to its second question by now, so the return to 0 checked below is a
    // real reset.
    Wait(0.6f);
    Click("UICanvas/QuizBack");
    EXPECT_FALSE(Shown("UICanvas/Quizzes/QuizBoard"));
    EXPECT_TRUE(Shown("UICanvas/LivingPart/LivingButtons"));
    EXPECT_TRUE(Shown("UICanvas/TabRow"));
    // The board is hidden at this point, so the manager is fetched with Any, which also finds
    // objects that do not show.
    auto* m = Any(q.substr(0, q.size() - 1))->GetComponent<QuizManager>();
    EXPECT_EQ(m->currentQuestion, 0);
    EXPECT_FALSE(kit::QuizQuestions::Chosen(m->questions[0].answerInput));
    // Opening the other quiz shows that it begins at its information page and that the one just
    // left does not come up behind it.
    Click("UICanvas/LivingPart/LivingButtons/RespirationQuizButton");
    EXPECT_TRUE(Shown("UICanvas/Quizzes/QuizBoard/RespirationQuiz/RespirationInfo"));
    EXPECT_FALSE(Shown("UICanvas/Quizzes/QuizBoard/ReproductionQuiz"));
}

TEST_F(LivingOrganismLab, TheSignsOfLifePageOneAtATime) {
    Click("UICanvas/TabRow/LivingOrganisms");
    EXPECT_TRUE(Shown("UICanvas/LivingPart/Sign1"));
    Click("UICanvas/LivingPart/LivingButtons/SignNext");
    EXPECT_TRUE(Shown("UICanvas/LivingPart/Sign2"));
    EXPECT_FALSE(Shown("UICanvas/LivingPart/Sign1"));
    // The first press returns from the second sign to the first, and the next goes one step
    // further, past the beginning.
    Click("UICanvas/LivingPart/LivingButtons/SignPrevious");
    Click("UICanvas/LivingPart/LivingButtons/SignPrevious");
    for (int k = 1; k <= 7; ++k) EXPECT_FALSE(Shown("UICanvas/LivingPart/Sign" + std::to_string(k))) << k;
    // The count is zero-based: 0 at the first sign, 1 after Next, 0 again after one Previous and
    // -1 after the second, which matches no page.
    EXPECT_EQ(QuesManager::instance->count, -1) << "back from the first page: no page shown";
}

}  // namespace
