// The separation bench on its own scene, headless with a fixed step: each experiment by the
// student's presses, drags and typing (its readings, judgements and guidance steps, what an action
// out of order leaves alone), the bench's speed and pause, the camera's views and the guided tour's
// chain of hints.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/seperation/Apparatus.h"
#include "experiments/chemistry/seperation/Bench.h"
#include "experiments/chemistry/seperation/Centrifuge.h"
#include "experiments/chemistry/seperation/Chromatography.h"
#include "experiments/chemistry/seperation/Fractional.h"
#include "experiments/chemistry/seperation/SimpleDistillation.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Seperation;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

// The path is joined from the QUILLET_CONTENT_DIR macro fixed at build time, so the tests do not
// depend on the directory they are started from. Every fixture test loads this scene through
// SetUp.
const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/seperation/scenes/Seperation.json";

// ---- the bench's numbers ----

TEST(SeperationNumbers, TheBurnerLevelsAndTheReadings) {
    // Only levels 0 to 2 exist. The values on either side, 3 and -1, must give an empty optional
    // rather than a clamped level, and the zeros in those two rows are padding that is never
    // compared.
    struct Case {
        int value;
        bool known;
        float degrees, mercury, flame;
    } cases[] = {{0, true, 1, 0.0022f, 0.2f}, {1, true, 2, 0.0033f, 0.4f}, {2, true, 3, 0.0066f, 0.6f},
                 {3, false, 0, 0, 0},          {-1, false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto level = BurnerLevelFor(c.value);
        // This has to be an ASSERT. The lines after it dereference the optional, which is allowed
        // only once it is known to hold a level.
        ASSERT_EQ(level.has_value(), c.known);
        if (!c.known) continue;
        EXPECT_FLOAT_EQ(level->degreesPerTick, c.degrees);
        EXPECT_FLOAT_EQ(level->mercuryStep, c.mercury);
        EXPECT_FLOAT_EQ(level->flameSize, c.flame);
    }
    // The flag changes nothing but the space before the degree sign. Later tests compare the
    // board's whole text, so both spellings matter: "22° c" at rest and after a reset, "57 ° c"
    // with the space once the mixture has been heated.
    EXPECT_EQ(ReadingText(22, false), "22\u00b0 c");
    EXPECT_EQ(ReadingText(52, true), "52 \u00b0 c");
}

TEST(SeperationNumbers, TheTimerShowsWholeMinutesAndSeconds) {
    // Fractions are cut off, not rounded: 59.99 s stays at 00 : 59, and 133.3 s gives 2 minutes
    // and 13 seconds. Minutes have no hour to roll over into, so 6000 s reads 100 : 00, and a
    // negative time is shown as zero.
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00 : 00"}, {59.99f, "00 : 59"}, {133.3f, "02 : 13"}, {600, "10 : 00"}, {6000, "100 : 00"},
                 {-3, "00 : 00"}};
    for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds), c.shown) << c.seconds;
}

TEST(SeperationNumbers, AnAnswerIsRightWhenItIsTheKeysNumber) {
    // Entries are compared as numbers, so trailing zeros and surrounding spaces do not count
    // against the student. The whole entry must still be one number: a letter O in "35O" or a gap
    // in "3 50" makes it wrong, and a blank entry is wrong whatever the key.
    struct Case {
        const char* typed;
        const char* key;
        bool right;
    } cases[] = {{"350", "350", true},   {"350.0", "350", true}, {" 350 ", "350", true}, {"9.50", "9.5", true},
                 {"0.150", "0.15", true}, {"351", "350", false}, {" ", "350", false},    {"", "20", false},
                 {"35O", "350", false},   {"3 50", "350", false}, {"-20", "20", false}};
    for (const Case& c : cases) EXPECT_EQ(SameAnswer(c.typed, c.key), c.right) << '"' << c.typed << '"';
    // Each spot's Rf is its distance over the solvent's 9.5, to two places.
    const float solvent = 9.5f;
    // Worked through, 1.5 / 9.5 = 0.158 gives 0.16, 5.5 / 9.5 = 0.579 gives 0.58 and 9 / 9.5 =
    // 0.947 gives 0.95. This ties the two answer keys together: changing a distance without its Rf
    // fails here.
    const float spots[] = {1.5f, 5.5f, 9.f};
    for (int i = 0; i < 3; ++i) {
        char rf[16];
        std::snprintf(rf, sizeof rf, "%.2f", spots[i] / solvent);
        EXPECT_TRUE(SameAnswer(rf, kRfKey[static_cast<size_t>(i)])) << rf;
        // The spots' distances start at index 1 of kDistanceKey, hence i + 1. std::to_string
        // writes six decimals, such as "1.500000", so the match again relies on comparing numbers
        // and not text.
        EXPECT_TRUE(SameAnswer(kDistanceKey[static_cast<size_t>(i + 1)], std::to_string(spots[i]).c_str()));
    }
}

// ---- the bench on its scene ----

class SeperationBench : public lab_test::LabScene {
  protected:
    void SetUp() override {
        // The cursor is held in static state that outlives a scene, so it is cleared before
        // loading; otherwise the pointer left by one test could be seen by the next.
        engine::Cursor::Reset();
        LoadLab(kScene, 0.3f);
        Run(0.5f);
    }
    // These accessors read the static instance at each call instead of keeping a pointer, so a
    // test gets the controller of the scene it is running on. The result is a plain pointer that
    // can be null when no controller is registered.
    static BurnerController* Burner() { return BurnerController::instance.get(); }
    static ThermometerController* Thermo() { return ThermometerController::instance.get(); }
    static UIManangerSeperation* Ui() { return UIManangerSeperation::instance.get(); }
    static SelectSeperationTypes* Selector() { return SelectSeperationTypes::instance.get(); }
    static InstructionDataScriptSeparation* Tour() { return InstructionDataScriptSeparation::instance.get(); }
    // True only for an object that exists, has a Selectable and is not interactable. A missing
    // object or one without a Selectable gives false, the same answer as an unlocked control, so a
    // mistyped path fails an EXPECT_TRUE but passes an EXPECT_FALSE.
    static bool Locked(const std::string& path) {
        GameObject* go = engine::testkit::Any(path);
        return go && go->GetComponent<engine::Selectable>() && !go->GetComponent<engine::Selectable>()->interactable;
    }
    engine::Vector2 ScreenOf(const std::string& path) {
        // The pixel is worked out from where the part and the main camera are at this moment. Take
        // it once the camera has come to rest, and take it again after a view change, because an
        // older value then points somewhere else.
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(Obj(path)->transform()->position());
        return {s.x, s.y};
    }
    // A drag of the primary button from the part by (dx, dy) pixels, then a moment to settle.
    void DragPart(const std::string& path, float dx, float dy) {
        // The start is measured afresh for each drag, so a second drag picks the part up where the
        // first one left it. Positive dy is up the screen: (0, -80) lowers the paper's rod. With
        // (0, 0) the drag becomes a press and release on the spot.
        engine::Vector2 from = ScreenOf(path);
        engine::HeadlessInput::Drag(from, {from.x + dx, from.y + dy}, 8);
        Run(0.3f);
    }
    void Choose(const std::string& button) {
        Click("Canvas/" + button);
        // A selected experiment opens half a second after its button is clicked, so 0.6 s is the
        // least that leaves the new one on the bench. A shorter wait would leave the old
        // experiment's flags and objects in place.
        Run(0.6f);
    }
    // Pours a mixture and sets the thermometer, the condenser filled and the burner lit.
    void ReadyToHeat(const std::string& tube) {
        // The order is the bench's own: the thermometer is refused before a mixture is poured, the
        // water button stays locked until the thermometer is set, and the burner is refused before
        // the water is in. Each wait lets one action finish before the next. Nothing runs after
        // the last press, so a caller can set the level before the first heating tick.
        Press("SimpleDistillation/" + tube);
        Run(5);
        Press("SimpleDistillation/Thermometer");
        Run(1.2f);
        Click("Canvas/SimpleBoard/WaterInButton");
        Run(4.5f);
        Press("SimpleDistillation/BurnerKnob");
    }
    static std::string Reading() { return TextOf("Canvas/SimpleBoard/TemperatureReading"); }
    // Seconds until the mixture boils, ticks seen on the way.
    int TicksToBoil(int limit = 60) {
        // The flag is looked at before each second is run, so a mixture already boiling gives 0,
        // and the count equals the heating ticks because the reading rises once a second. If the
        // limit runs out the result is -1, which callers that go on to time the drips must rule
        // out first.
        for (int t = 0; t < limit; ++t) {
            if (Thermo()->isTempVaryStart) return t;
            Run(1);
        }
        return -1;
    }
};

// The state the scene opens in, before any input: exactly one experiment flag is set, and the
// visible apparatus, its board and the guidance step all agree with it.
TEST_F(SeperationBench, OpensOnSimpleDistillationWithItsFirstStep) {
    EXPECT_TRUE(Selector()->isSimpleDistillation);
    EXPECT_FALSE(Selector()->isChromatography || Selector()->isCentrifuge || Selector()->isFractionalDistillation);
    EXPECT_TRUE(Shown("SimpleDistillation"));
    EXPECT_FALSE(Shown("Chromatography"));
    EXPECT_TRUE(Shown("Canvas/SimpleBoard"));
    EXPECT_TRUE(kit::AtStep(kPourMixture));
    EXPECT_EQ(Reading(), "22\u00b0 c");
    EXPECT_TRUE(Locked("Canvas/SimpleBoard/WaterInButton"));
}

TEST_F(SeperationBench, ActionsOutOfOrderChangeNothing) {
    Press("SimpleDistillation/BurnerKnob");
    EXPECT_FALSE(Burner()->isBurnerOn) << "the burner waits for the condenser's water";
    Press("SimpleDistillation/Thermometer");
    EXPECT_FALSE(Thermo()->setThermometer) << "the thermometer waits for a mixture";
    // The second tube is pressed 0.3 s after the first, while the first is still pouring. The
    // choice must therefore be fixed by the press itself and not by the end of the pour.
    Press("SimpleDistillation/AcetoneTube");
    Run(0.3f);
    Press("SimpleDistillation/SaltWaterTube");
    EXPECT_TRUE(AcetoneSolutionTestTube::instance->added);
    EXPECT_FALSE(SaltWaterTestTube::instance->added) << "one mixture a run: the first tube pressed wins";
    EXPECT_TRUE(Shown("SimpleDistillation/AcetoneFlask"));
    EXPECT_FALSE(Shown("SimpleDistillation/SaltFlask"));
}

TEST_F(SeperationBench, ATubeCarriedToTheFlasksMouthPoursAndOneLetGoElsewhereGoesBack) {
    // The camera glides to its front view when the scene opens. The drags below use pixels
    // projected through that camera, so it has to be still before they are measured.
    Run(1);
    GameObject* tube = Obj("SimpleDistillation/SaltWaterTube");
    const engine::Vector3 rack = tube->transform()->position();
    // Carried to the right, away from the flask: back to the rack, nothing poured.
    DragPart("SimpleDistillation/SaltWaterTube", 120, 60);
    EXPECT_FALSE(SaltWaterTestTube::instance->added);
    // A tube let go in the wrong place travels back over a short time instead of jumping, so its
    // position is compared only after that has ended. The tolerance of a thousandth of a unit
    // absorbs rounding.
    Run(0.6f);
    EXPECT_LT((tube->transform()->position() - rack).magnitude(), 1e-3f);
    // Carried over the flask's mouth and let go there: the pour.
    const engine::Vector2 mouth = ScreenOf("SimpleDistillation/FlaskMouth");
    const engine::Vector2 from = ScreenOf("SimpleDistillation/SaltWaterTube");
    // Both ends are raised by the same 20 pixels, so the pointer's travel is still exactly the
    // distance on screen between the tube and the mouth. The thermometer's drag below does the
    // same with 30 pixels.
    engine::HeadlessInput::Drag({from.x, from.y + 20}, {mouth.x, mouth.y + 20}, 12);
    Run(0.3f);
    EXPECT_TRUE(SaltWaterTestTube::instance->added);
    Run(5);
    EXPECT_LT((tube->transform()->position() - rack).magnitude(), 1e-3f) << "back in its rack after the pour";
    EXPECT_LT(FillOf(Obj("SimpleDistillation/SaltFlask/SaltFlaskLiquid")), 0.8f);
    // The thermometer carried to the mouth is set in the neck.
    DragPart("SimpleDistillation/Thermometer", 40, 0);
    Run(0.6f);
    EXPECT_FALSE(Thermo()->setThermometer) << "let go beside the flask";
    // Measured after the failed attempt and its return, so that this drag starts from the
    // thermometer's resting place and not from where it was dropped.
    const engine::Vector2 t = ScreenOf("SimpleDistillation/Thermometer");
    engine::HeadlessInput::Drag({t.x, t.y + 30}, {mouth.x, mouth.y + 30}, 12);
    Run(1.2f);
    EXPECT_TRUE(Thermo()->setThermometer);
    // Setting the thermometer is what unlocks the water button, which was locked when the scene
    // opened.
    EXPECT_FALSE(Locked("Canvas/SimpleBoard/WaterInButton"));
}

TEST_F(SeperationBench, TheMixtureBoilsAtItsBoilingPointWhateverTheBurnersLevel) {
    // The board's line names the boiling point; the reading the mixture boils at is that point or
    // at most one tick (three degrees at High) above it, never below.
    struct Case {
        // The boil comes on the first tick whose reading is above the stated point. From 22°,
        // acetone at High reads 55 after 11 ticks and 58 after 12. Salt water at High reads
        // exactly 100 after 26 ticks and does not boil until the 27th, at 103. Changing the start
        // temperature or a level's rate changes every row.
        const char* tube;
        int level;
        const char* boilsAt;
        int ticks;
        const char* board;
        int stated;
    } cases[] = {{"AcetoneTube", 0, "57 \u00b0 c", 35, "AcetoneStructure", 56},
                 {"AcetoneTube", 2, "58 \u00b0 c", 12, "AcetoneStructure", 56},
                 {"SaltWaterTube", 2, "103 \u00b0 c", 27, "SaltStructure", 100},
                 {"SaltWaterTube", 1, "102 \u00b0 c", 40, "SaltStructure", 100}};
    // The cases share one loaded scene, so each has to end with a reset. Without it the next tube
    // would be refused, since a run takes only one mixture.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tube) + " at " + std::to_string(c.level));
        ReadyToHeat(c.tube);
        ASSERT_TRUE(Burner()->isBurnerOn);
        EXPECT_TRUE(Shown("SimpleDistillation/Burner/BurnerFlame"));
        const std::string board = "Canvas/SimpleBoard/" + std::string(c.board);
        EXPECT_TRUE(Shown(board));
        EXPECT_NE(TextOf(board).find("boils at " + std::to_string(c.stated) + " \u00b0C"), std::string::npos)
            << TextOf(board);
        // The level is set before any time has run with the burner lit. A tick spent at another
        // level first would shift both the count and the final reading.
        engine::testkit::SetSlider("Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider",
                                   static_cast<float>(c.level));
        EXPECT_EQ(TicksToBoil() + 0, c.ticks);
        EXPECT_EQ(Reading(), c.boilsAt);
        // atoi reads the leading digits and stops at the space, so "57 ° c" becomes 57.
        const int read = std::atoi(Reading().c_str());
        EXPECT_GT(read, c.stated) << "boils below the point the board states";
        // Three degrees is the largest rise in a single tick, so a reading further above the point
        // would mean that the boil was noticed a tick late.
        EXPECT_LE(read, c.stated + 3);
        EXPECT_FLOAT_EQ(Obj("Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider")
                            ->GetComponent<engine::Slider>()->value(), static_cast<float>(c.level))
            << "the slider stays at the level the burner burns at";
        // Once the mixture boils the level can no longer be changed, so the slider must be locked
        // at the value that was just checked.
        EXPECT_TRUE(Locked("Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider"));
        EXPECT_TRUE(Shown("SimpleDistillation/VapourInNeck"));
        Click("Canvas/ResetButton");
        Run(1.2f);
    }
}

TEST_F(SeperationBench, TheDistillateDripsUntilTheFlaskIsNearlyDryAndTheSaltCrystallises) {
    ReadyToHeat("SaltWaterTube");
    engine::testkit::SetSlider("Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider", 2);
    // A result of -1 would mean no boil at all, and the timings below, counted from the boil,
    // would then mean nothing.
    ASSERT_GE(TicksToBoil(), 0);
    // The waits add up from the boil: 19.5 s is just short of the first drops and 20.5 s just past
    // them. Another 24.6 s brings the first crystals, and 10 s more goes past the thirtieth and
    // last drip. Changing one wait shifts all the checks after it.
    Run(19.5f);
    EXPECT_FALSE(Shown("SimpleDistillation/Drops")) << "the drops come 20 s after the boil";
    Run(1);
    EXPECT_TRUE(Shown("SimpleDistillation/Drops"));
    const float collectedAt = FillOf(Obj("SimpleDistillation/WaterCollected/WaterCollectedLiquid"));
    Run(24.6f);  // 24 drips: the first crystals
    // FillOf falls as the liquid rises, so collecting water shows as a smaller value. The margin
    // of 0.1 asks for a visible change and not just a rounding difference.
    EXPECT_LT(FillOf(Obj("SimpleDistillation/WaterCollected/WaterCollectedLiquid")), collectedAt - 0.1f);
    EXPECT_TRUE(Shown("SimpleDistillation/SaltCrystalsOne"));
    EXPECT_FALSE(Shown("SimpleDistillation/SaltCrystalsTwo"));
    Run(10);
    // The end of the run shows in several places at once: the run flag drops, the second crystals
    // replace nothing but join the first stage's sequence, the flame goes out and the banner
    // appears.
    EXPECT_FALSE(Burner()->isSimpleDistillationStart);
    EXPECT_TRUE(Shown("SimpleDistillation/SaltCrystalsTwo"));
    EXPECT_FALSE(Shown("SimpleDistillation/Burner/BurnerFlame"));
    EXPECT_TRUE(Shown("Canvas/FinishHolder/FinishMessage"));
    EXPECT_EQ(Burner()->drips, 30);
}

// The end of a run is one card, the finish banner, and the burner's slider says what the burner
// does: the level the student chose while it boils, none once it is out.
TEST_F(SeperationBench, TheFinishIsOneCardAndTheSliderShowsTheBurner) {
    const std::string slider = "Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider";
    const std::string hint = "ContextualHelp/SideHint/SideHintBox";
    ReadyToHeat("AcetoneTube");
    engine::testkit::SetSlider(slider, 2);
    ASSERT_GE(TicksToBoil(), 0);
    // At 25 s the drops, which start 20 s after the boil, are under way and the run is far from
    // over, so the slider, flame and hint are checked in the middle of dripping.
    Run(25);
    ASSERT_TRUE(Burner()->isSimpleDistillationStart);
    EXPECT_FLOAT_EQ(Obj(slider)->GetComponent<engine::Slider>()->value(), 2) << "not dropped back to Low";
    EXPECT_TRUE(Shown("SimpleDistillation/Burner/BurnerFlame"));
    EXPECT_TRUE(Shown(hint)) << "the run's hint while it drips";
    // This brings the time since the boil to 100 s. Acetone needs 20 s before the drops and then
    // 57 drips at about one a second, some 77 s in all, so the run has ended by itself.
    Run(75);
    ASSERT_FALSE(Burner()->isSimpleDistillationStart);
    Run(1.5f);
    EXPECT_TRUE(Shown("Canvas/FinishHolder/FinishMessage"));
    EXPECT_FALSE(Shown(hint)) << "the banner alone";
    EXPECT_FALSE(Shown("Canvas/SimpleBoard/BurnerLevelContainer")) << "the burner is out: no level";
    Click("Canvas/ResetButton");
    // The reset is given time to finish before the checks that the banner has gone and the hint is
    // back. The hint's whole text is compared, to show that it belongs to the first step and is
    // not left over from the finished run.
    Run(1.2f);
    EXPECT_FALSE(Shown("Canvas/FinishHolder/FinishMessage"));
    EXPECT_TRUE(Shown(hint));
    EXPECT_EQ(TextOf(hint + "/SideHintText"), "Click a mixture's test tube to pour it into the flask.")
        << "the first step's hint again";
}

TEST_F(SeperationBench, EveryRunAfterAResetDistilsLikeTheFirst) {
    int drips[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        ReadyToHeat("AcetoneTube");
        engine::testkit::SetSlider("Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider", 2);
        // Long enough for a complete run from lighting the burner: 12 ticks to the boil, 20 s to
        // the first drop and 57 drips at about one a second come to roughly 89 s.
        Run(100);
        ASSERT_FALSE(Burner()->isSimpleDistillationStart) << "run " << run;
        drips[run] = Burner()->drips;
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_EQ(Reading(), "22\u00b0 c");
        EXPECT_FALSE(Shown("SimpleDistillation/AcetoneFlask"));
        EXPECT_FALSE(Shown("Canvas/FinishHolder/FinishMessage"));
        EXPECT_TRUE(Locked("Canvas/SimpleBoard/WaterInButton"));
    }
    // The first run is held to a fixed number and the second to the first. A reset that left the
    // drip count, the fill or the temperature behind would make the second run differ.
    EXPECT_EQ(drips[0], 57);
    EXPECT_EQ(drips[1], drips[0]);
}

TEST_F(SeperationBench, AGatedStepIsReportedOnlyWhileItIsShown) {
    ReadyToHeat("AcetoneTube");
    ASSERT_TRUE(kit::AtStep(kBurnerLevel));
    // The level chosen while another step shows changes the rate and reports nothing.
    kit::JumpToStep(kWaterIn);
    // The slider does two separate things. It always sets the heating rate, here 3 degrees a tick
    // for level 2, but it moves the guidance on only if the level step is the one showing.
    engine::testkit::SetSlider("Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider", 2);
    EXPECT_FLOAT_EQ(Thermo()->tempretureIncreaseFactor, 3);
    EXPECT_TRUE(kit::AtStep(kWaterIn));
    kit::JumpToStep(kBurnerLevel);
    engine::testkit::SetSlider("Canvas/SimpleBoard/BurnerLevelContainer/BurnerLevelSlider", 1);
    EXPECT_TRUE(kit::AtStep(kWatchThermometer));
    // At level 1 the reading after some 8 ticks is about 38°, well below acetone's 56°. The step
    // to watching the flask therefore comes with time and does not wait for the boil.
    Run(8.2f);
    EXPECT_TRUE(kit::AtStep(kWatchFlask));
}

TEST_F(SeperationBench, TheSpeedControlsAndPause) {
    Choose("ChromatographyButton");
    ASSERT_TRUE(Shown("Canvas/SpeedButtons"));
    // Each click takes a quarter off the time scale, from 1 to 0.75, 0.5 and 0.25. The repeated
    // 0.25 is the floor: a fourth click must not bring the scale to 0, which is how a pause is
    // expressed.
    for (float expected : {0.75f, 0.5f, 0.25f, 0.25f}) {
        Click("Canvas/SpeedButtons/SlowerButton");
        EXPECT_FLOAT_EQ(engine::Time::timeScale, expected);
    }
    Click("Canvas/SpeedButtons/FasterButton");
    // The faster button goes straight to 3 from any slower speed; it does not climb back through
    // the quarters.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 3);
    Click("Canvas/PauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(TextOf("Canvas/PauseButton/PauseButtonText"), "Play");
    Click("Canvas/PauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 3) << "the bench resumes at the speed it was paused at";
    Click("Canvas/ResetButton");
    // A reset also puts the speed back to normal, whatever was chosen before.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(SeperationBench, ASelectionResetsTheOldExperimentAndTheNewOneOpensHalfASecondLater) {
    Press("SimpleDistillation/AcetoneTube");
    Run(1);
    Click("Canvas/CentrifugationButton");
    // Both clicks fall within the half second before an opening. The reset of the live experiment
    // is immediate while the opening is delayed, so the second click has to cancel the first one's
    // pending opening; otherwise both experiments would appear on the bench.
    Click("Canvas/ChromatographyButton");
    EXPECT_FALSE(AcetoneSolutionTestTube::instance->added) << "the live experiment was reset";
    EXPECT_TRUE(Selector()->isSimpleDistillation) << "the old flag holds for half a second";
    Run(0.6f);
    EXPECT_TRUE(Selector()->isChromatography) << "the later selection wins";
    EXPECT_FALSE(Selector()->isCentrifuge);
    EXPECT_TRUE(Shown("Chromatography"));
    EXPECT_FALSE(Shown("SimpleDistillation"));
    EXPECT_FALSE(Shown("Centrifugation")) << "the first press's opening was called off by the second";
    // Over the bench, the title of the experiment on it and no other (the first press's title
    // stood over the chromatography's).
    for (const char* title :
         {"SimpleDistillation", "Chromatography", "Centrifugation", "FractionalDistillation"})
        EXPECT_EQ(Shown(std::string("Canvas/") + title + "Title"), std::string(title) == "Chromatography")
            << title;
    EXPECT_TRUE(kit::AtStep(kDrawInkDot));
    // The classroom is the setting for the bench experiments and is hidden for the tower, as the
    // switch below checks.
    EXPECT_TRUE(Shown("ClassRoom"));
    Choose("FractionalDistillationTypeButton");
    EXPECT_FALSE(Shown("ClassRoom"));
    EXPECT_TRUE(kit::AtStep(kFurnaceInside)) << "the step after the one reported as reached";
}

TEST_F(SeperationBench, TheChromatogramDevelopsStepByStepAndTheEntriesAreMarked) {
    Choose("ChromatographyButton");
    Press("Chromatography/MarkerPen");
    Run(1.3f);
    EXPECT_TRUE(Shown("Chromatography/Paper/PaperDot"));
    // With the 1.3 s before it this makes 3.1 s, the time the pen needs for its whole movement.
    // The dot appears partway through, but the paper is pressed only after the pen has finished.
    Run(1.8f);
    Press("Chromatography/Paper");
    Run(1.3f);
    EXPECT_TRUE(Shown("Chromatography/PaperRod/HungPaper"));
    EXPECT_FALSE(Locked("Canvas/ChromatographyBoard/DragMeButton"));
    // Kept for two later checks: the rod must come down by 0.185 from here, and the reset must
    // bring it back to this height.
    const float up = Obj("Chromatography/PaperRod")->transform()->position().y;
    DragPart("Chromatography/PaperRod", 0, -80);
    Run(1.1f);
    EXPECT_NEAR(Obj("Chromatography/PaperRod")->transform()->position().y, up - 0.185f, 1e-3f);
    auto* c = ChromatograpgyScript::instance.get();
    ASSERT_TRUE(c->isChromatographyStart);
    const float fill = c->fillAmountPaper;
    Run(10);
    // Ten seconds give 500 steps, fifty a second, so the paper develops in fixed steps. The three
    // steps of slack cover where the start and end of the wait fall between steps. The fill is
    // compared with its value at the start of the wait because development has already been
    // running since the rod came down.
    EXPECT_NEAR(c->fillAmountPaper - fill, 500 * kDevelopStep, 3 * kDevelopStep);
    EXPECT_GT(Obj("Chromatography/PaperRod/HungPaper/Chromatogram/YellowSpot")->transform()->localPosition.y,
              Obj("Chromatography/PaperRod/HungPaper/Chromatogram/BlueSpot")->transform()->localPosition.y);
    EXPECT_FALSE(Shown("Canvas/ChromatographyCalculation"));
    // Together with the earlier waits this passes 133.3 s, the length of the development. The
    // timer must then hold at 02 : 13 and not count on to the moment it is read.
    Run(125);
    EXPECT_FALSE(c->isChromatographyStart);
    EXPECT_TRUE(Shown("Canvas/ChromatographyCalculation"));
    EXPECT_EQ(TextOf("Canvas/ChromatographyBoard/ChromatographyTimer"), "02 : 13");
    EXPECT_TRUE(Ui()->chromatographyCHelp);

    // Three entries match the key, "9.50" through the comparison as numbers, and the last is wrong
    // on purpose: yellow's distance is 9, not 8. One submission thus shows both colours.
    const char* distances[] = {"9.50", "1.5", "5.5", "8"};
    const char* names[] = {"Solvent", "Blue", "Red", "Yellow"};
    for (int i = 0; i < 4; ++i)
        engine::testkit::Type(world, std::string("Canvas/ChromatographyCalculation/Distance") + names[i], distances[i]);
    // The Rf values are worked out from the distances, so their button opens only after the
    // distances have been submitted. A wrong distance does not hold it back, since the right ones
    // are then displayed.
    EXPECT_TRUE(Locked("Canvas/ChromatographyCalculation/SubmitRf"));
    Click("Canvas/ChromatographyCalculation/SubmitDistances");
    auto colour = [](const std::string& field) { return Obj(field)->GetComponent<engine::Image>()->color; };
    // The colours are taken from the script itself, so changing the scene's palette does not break
    // the marking checks.
    const engine::Color right = c->rightColor, wrong = c->wrongColor;
    EXPECT_EQ(colour("Canvas/ChromatographyCalculation/DistanceSolvent"), right);
    EXPECT_EQ(colour("Canvas/ChromatographyCalculation/DistanceYellow"), wrong);
    EXPECT_TRUE(Shown("Canvas/ChromatographyCalculation/RightDistances"));
    // Blue's 1.5 / 9.5 rounds to 0.16 and is right. Red's 0.6 is close to 0.58 but must be marked
    // wrong, so an answer rounded to one place is not accepted.
    engine::testkit::Type(world, "Canvas/ChromatographyCalculation/RfBlue", "0.16");
    engine::testkit::Type(world, "Canvas/ChromatographyCalculation/RfRed", "0.6");
    Click("Canvas/ChromatographyCalculation/SubmitRf");
    EXPECT_EQ(colour("Canvas/ChromatographyCalculation/RfBlue"), right);
    EXPECT_EQ(colour("Canvas/ChromatographyCalculation/RfRed"), wrong);
    EXPECT_EQ(colour("Canvas/ChromatographyCalculation/RfYellow"), wrong) << "an empty entry is wrong";

    Click("Canvas/ResetButton");
    Run(1.2f);
    EXPECT_FALSE(Ui()->chromatographyCHelp);
    EXPECT_EQ(TextOf("Canvas/ChromatographyBoard/ChromatographyTimer"), "00 : 00");
    EXPECT_NEAR(Obj("Chromatography/PaperRod")->transform()->position().y, up, 1e-3f);
    EXPECT_TRUE(Shown("Chromatography/Paper"));
    EXPECT_FALSE(Shown("Chromatography/Paper/PaperDot"));
}

TEST_F(SeperationBench, TheCentrifugeRunsOnceBothTubesAndASpeedAreIn) {
    Choose("CentrifugationButton");
    auto* c = CentrifugationController::instance.get();
    // Pressed before anything is loaded, to show that the start button does nothing until a speed
    // has been set.
    Press("Centrifugation/CentrifugeButton");
    EXPECT_FALSE(c->isCentriguationsStarted) << "no speed chosen yet";
    ASSERT_TRUE(kit::AtStep(kLoadTube));
    Press("Centrifugation/CentrifugeRack/MilkTube");
    EXPECT_TRUE(kit::AtStep(kBothTubesLoaded));
    // More than enough for one tube to finish loading, so the unchanged step shows that the count
    // of tubes is what holds it back and not the movement.
    Run(2);
    EXPECT_TRUE(kit::AtStep(kBothTubesLoaded)) << "one tube in the centrifuge is not both";
    EXPECT_FALSE(Shown("Canvas/CentrifugationBoard/CentrifugeSpeedPanel"));
    Press("Centrifugation/CentrifugeRack/MudTube");
    Run(1.5f);
    EXPECT_TRUE(kit::AtStep(kChooseSpeed));
    EXPECT_TRUE(Shown("Canvas/CentrifugationBoard/CentrifugeSpeedPanel"));
    EXPECT_FLOAT_EQ(c->centrifugSpeed, c->centrifugLowSpeed) << "both loaded: the low speed to start with";
    engine::testkit::SetSlider("Canvas/CentrifugationBoard/CentrifugeSpeedPanel/CentrifugeSpeedSlider", 2);
    EXPECT_FLOAT_EQ(c->centrifugSpeed, c->centrifugeHighSpeed);
    // A speed brings its own running time, so choosing the level sets both values together.
    EXPECT_FLOAT_EQ(c->centrifugeTime, c->highSpeedTime);
    EXPECT_TRUE(kit::AtStep(kStartCentrifuge));
    Press("Centrifugation/CentrifugeButton");
    ASSERT_TRUE(c->isCentriguationsStarted);
    // Five seconds must read as five. Counting physics steps instead, at the fifty a second seen
    // in the chromatogram, would give 250 and show 04 : 10.
    Run(5);
    // The timer shows the run's seconds, not its physics steps.
    EXPECT_EQ(TextOf("Canvas/CentrifugationBoard/CentrifugeTimer"), "00 : 05");
    EXPECT_TRUE(Locked("Canvas/CentrifugationBoard/CentrifugeSpeedPanel/CentrifugeSpeedSlider"));
    // A loaded tube is moved under the rotor in the hierarchy, so its path changes: Rotor/MilkSlot
    // while it spins, CentrifugeRack before and after. Lookups have to use the path that fits the
    // moment.
    EXPECT_TRUE(Shown("Centrifugation/Rotor/MilkSlot/MilkTube/MilkTubeBefore")) << "the tube rides with the rotor";
    Run(3);
    // The rotor stops before the tubes are back. The speed is 0 about eight seconds after the
    // start, but isCentrifugeDone comes only when the tubes have returned to the stand, up to two
    // seconds later.
    EXPECT_FLOAT_EQ(c->centrifugSpeed, 0);
    EXPECT_TRUE(Ui()->centrifugationCHelp);
    Run(2);
    EXPECT_TRUE(c->isCentrifugeDone) << "the tubes are back on their stand";
    EXPECT_TRUE(Shown("Centrifugation/CentrifugeRack/MilkTube/MilkTubeAfter"));
    EXPECT_FALSE(Shown("Centrifugation/CentrifugeRack/MilkTube/MilkTubeBefore"));
    EXPECT_TRUE(Shown("Centrifugation/CentrifugeRack/MilkTubeResult"));
    EXPECT_TRUE(Locked("Canvas/CentrifugationBoard/CentrifugeSpeedPanel/CentrifugeSpeedSlider"))
        << "the slider stays locked until the reset";
    // After the run a click on the same tube no longer loads it; it opens the close-up of the
    // result, which disables the camera's own movement until the reset.
    Press("Centrifugation/CentrifugeRack/MilkTube");
    Run(1.2f);
    EXPECT_TRUE(kit::AtStep(kWatchMilk));
    EXPECT_FALSE(MouseMovement::instance->enabled()) << "the close-up holds the camera";
    Click("Canvas/ResetButton");
    Run(0.2f);
    EXPECT_TRUE(MouseMovement::instance->enabled());
    EXPECT_EQ(TextOf("Canvas/CentrifugationBoard/CentrifugeTimer"), "00 : 00");
    EXPECT_TRUE(Shown("Centrifugation/CentrifugeRack/MilkTube/MilkTubeBefore"));
    EXPECT_FALSE(Shown("Canvas/CentrifugationBoard/CentrifugeSpeedPanel"));
    EXPECT_FALSE(Locked("Canvas/CentrifugationBoard/CentrifugeSpeedPanel/CentrifugeSpeedSlider"));
}

TEST_F(SeperationBench, TheTowerNeedsItsTemperaturesBeforeTheFurnaceLights) {
    Choose("FractionalDistillationTypeButton");
    Run(1);  // the camera's glide to the tower
    ASSERT_NE(FurnanceButtonOnOff::instance.get(), nullptr);
    auto* fd = FractionalDistillation::instance.get();
    auto* sw = FurnanceButtonOnOff::instance.get();
    // Before any temperatures are submitted the switch leaves the flame off and shows a message
    // instead of failing silently.
    Press("FractionalDistillation/FurnaceSwitch");
    EXPECT_FALSE(Shown("FractionalDistillation/Furnace/FurnaceFlame"));
    EXPECT_TRUE(Shown("Canvas/FurnaceOnMessage"));
    Press("FractionalDistillation/Tower");
    EXPECT_TRUE(fd->isTowerTransperant);
    // Either the submit step is showing or the counter has passed the tower step. Both mean that
    // the click on the tower was counted, which is all this line needs to know.
    EXPECT_TRUE(kit::AtStep(kSubmitTemperatures) || kit::GuidanceCounter() > kit::StepIndex(kTowerInside));
    Press("FractionalDistillation/Tower");
    EXPECT_FALSE(fd->isTowerTransperant) << "a second click makes it opaque again";
    // Only the third entry is wrong. "180 " and "120.0" are right in value though not in spelling,
    // so the marking here follows the same comparison as the other entry forms.
    const char* typed[] = {"350", "300", "250", "180 ", "120.0", "70", "20"};
    for (int i = 0; i < 7; ++i)
        engine::testkit::Type(world, "Canvas/FractionalScreen/TemperatureEntry/LayerTemp" + std::to_string(i + 1),
                              typed[i]);
    Click("Canvas/FractionalScreen/TemperatureEntry/SubmitTemperatures");
    auto colour = [](int layer) {
        return Obj("Canvas/FractionalScreen/TemperatureEntry/LayerTemp" + std::to_string(layer))
            ->GetComponent<engine::Image>()->color;
    };
    for (int layer : {1, 2, 4, 5, 6, 7}) EXPECT_EQ(colour(layer), fd->answerRightColor) << layer;
    EXPECT_EQ(colour(3), fd->wrongAnswerColor);
    EXPECT_TRUE(Shown("Canvas/FractionalScreen/CorrectTemperatures"));
    // The furnace lights although layer 3 was wrong. What opens the switch is that temperatures
    // have been submitted, not that they are all correct.
    Press("FractionalDistillation/FurnaceSwitch");
    EXPECT_TRUE(Shown("FractionalDistillation/Furnace/FurnaceFlame"));
    // The vapour rises before any oil is collected: it is low in the tower after about 3 s, and
    // the oils appear after about 10 s. From there the process counts two ticks a second, so 20.5
    // s, 6 s and 4.5 s lead to the ticks noted beside them.
    Run(3.1f);
    EXPECT_TRUE(Shown("FractionalDistillation/TowerVapourLow"));
    EXPECT_FALSE(Shown("FractionalDistillation/Oils"));
    Run(7.1f);
    EXPECT_TRUE(sw->isFractionPreocessStart);
    EXPECT_TRUE(Shown("FractionalDistillation/Oils"));
    Run(20.5f);  // tick 42
    EXPECT_TRUE(Shown("Canvas/OilCollectionMessage"));
    Run(6);  // tick 54
    EXPECT_FALSE(Shown("Canvas/OilCollectionMessage"));
    Run(4.5f);  // tick 63: collecting stopped at tick 61
    EXPECT_FALSE(sw->isFractionPreocessStart);
    // The oil reaches a scale of 3.0 in about 61 ticks, or roughly 0.05 a tick, so the tolerance
    // of 0.06 allows for little more than one tick.
    EXPECT_NEAR(Obj("FractionalDistillation/Oils/Oil1")->transform()->localScale.z, 3.0f, 0.06f);
    EXPECT_TRUE(Shown("Canvas/DoneHolder/FractionalDoneMessage"));

    Click("Canvas/ResetButton");
    Run(1.2f);
    EXPECT_FALSE(SameAnswer(Obj("Canvas/FractionalScreen/TemperatureEntry/LayerTemp1")
                                ->GetComponent<engine::InputField>()->text(), "350"));
    EXPECT_EQ(colour(3), fd->valueEnterColor);
    EXPECT_FLOAT_EQ(engine::testkit::Any("FractionalDistillation/Oils/Oil1")->transform()->localScale.z, 0);
    EXPECT_FALSE(Shown("Canvas/DoneHolder/FractionalDoneMessage"));
    // The reset also withdraws the earlier submission, so the switch refuses again as it did at
    // the start.
    Press("FractionalDistillation/FurnaceSwitch");
    EXPECT_FALSE(Shown("FractionalDistillation/Furnace/FurnaceFlame")) << "refused again until the next submit";
}

// Each fraction is seen in its jar: from the tower's front view no jar's name covers a jar's glass,
// and a layer's own view shows its jar and the jar's whole name beside it, clear of the layer
// buttons, on a laptop's screen and on a large one.
TEST_F(SeperationBench, TheFractionsJarsAreInSightBesideTheirNames) {
    Choose("FractionalDistillationTypeButton");
    Run(2);
    ASSERT_TRUE(Shown("FractionalDistillation/Jar1/Jar1Glass"));
    ASSERT_TRUE(Shown("FractionalDistillation/Jar1/Jar1Name/Jar1NameCard"));
    // Builds the path of a jar's name card from its number, since the number appears in three
    // parts of the path.
    auto nameCard = [](int j) {
        const std::string n = std::to_string(j);
        return "FractionalDistillation/Jar" + n + "/Jar" + n + "Name/Jar" + n + "NameCard";
    };
    for (bool laptop : {true, false}) {
        SCOPED_TRACE(laptop ? "1366 x 768" : "1920 x 1080");
        // The laptop screen lasts as long as this object, which is destroyed at the end of the
        // pass. The optional leaves it out of the second pass, which then runs at the larger size.
        std::optional<on_screen::LaptopScreen> small;
        if (laptop) small.emplace();
        Run(0.2f);  // the screen laid out afresh at its size
        for (int i = 1; i <= 7; ++i) {
            const std::string jar =
                "FractionalDistillation/Jar" + std::to_string(i) + "/Jar" + std::to_string(i);
            // Every name is tested against every jar, its own included, which makes 49 pairs for
            // each screen size. A name may well clear its own jar and still cover a neighbour's.
            for (int j = 1; j <= 7; ++j) {
                SCOPED_TRACE("jar " + std::to_string(i) + ", name " + std::to_string(j));
                EXPECT_FALSE(on_screen::Drawn(jar + "Glass").Overlaps(on_screen::Drawn(nameCard(j))));
            }
        }
        // Measured inside the loop over screen sizes, because the buttons are laid out anew for
        // each one and their left edge moves.
        const float buttonsLeft = on_screen::Laid("Canvas/FractionalScreen/LayerZoomButtons/Layer1Zoom").x;
        for (int i = 1; i <= 7; ++i) {
            SCOPED_TRACE("layer " + std::to_string(i));
            const std::string n = std::to_string(i),
                              button = "Canvas/FractionalScreen/LayerZoomButtons/Layer" + n + "Zoom";
            Click(button);
            Run(2.5f);
            const engine::Rect glass =
                on_screen::Drawn("FractionalDistillation/Jar" + n + "/Jar" + n + "Glass");
            const engine::Rect name = on_screen::Drawn(nameCard(i));
            EXPECT_GT(glass.x, 0);
            // The name must begin at the glass's right edge or beyond it, with one pixel allowed
            // for rounding. Together with the next check this keeps the name between the jar and
            // the buttons.
            EXPECT_GT(name.x, glass.x + glass.width - 1);
            EXPECT_LT(name.x + name.width, buttonsLeft) << "the name runs under the layer buttons";
            // Only the middle of the glass has to be within the screen's height, so a jar that is
            // cut a little at the top or bottom still counts as in sight.
            EXPECT_GT(glass.y + glass.height / 2, 0);
            EXPECT_LT(glass.y + glass.height / 2, engine::Screen::height());
            // The same button leads back to the front view, so each layer starts from the same
            // camera position and the order of the layers does not matter.
            Click(button);
            Run(2.5f);
        }
    }
}

TEST_F(SeperationBench, TheCameraOrbitsByDragButNotRoundTheTower) {
    auto* cam = MouseMovement::instance.get();
    GameObject* main = Obj("Main Camera");
    Run(1);  // the opening glide to the front view
    const engine::Vector3 before = main->transform()->position();
    // The condenser takes no press of its own, so a drag that begins on it turns the camera.
    DragPart("SimpleDistillation/Condenser", 120, 0);
    EXPECT_GT((main->transform()->position() - before).magnitude(), 0.05f);
    // A drag that starts on a piece of apparatus is the apparatus's.
    Click("Canvas/CameraControls/CameraButtons/FrontViewButton");
    Run(1.2f);
    const engine::Vector3 front = main->transform()->position();
    DragPart("SimpleDistillation/AcetoneTube", 120, 0);
    EXPECT_LT((main->transform()->position() - front).magnitude(), 1e-3f);
    Run(6);
    Choose("FractionalDistillationTypeButton");
    Run(1.2f);
    const engine::Vector3 tower = main->transform()->position();
    EXPECT_GT(tower.x, 10) << "the tower's front view";
    // The same kind of drag that turned the camera at the bench must leave it still at the tower,
    // even on bare ground.
    DragPart("FractionalDistillation/Yard", 150, 0);
    EXPECT_LT((main->transform()->position() - tower).magnitude(), 1e-3f);
    const float fov = cam->fieldOfView();
    // One notch down widens the field of view by one degree, which zooms out. Zoom therefore keeps
    // working where orbiting is switched off.
    engine::HeadlessInput::Scroll(-1);
    Run(0.1f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), fov + 1) << "the wheel still zooms";
    // The layer toggles: each its own flag, back to the tower's front view.
    auto* sw = CameraSwitchSeperation::instance.get();
    Click("Canvas/FractionalScreen/LayerZoomButtons/Layer2Zoom");
    Run(1.2f);
    EXPECT_EQ(TextOf("Canvas/CameraControls/CameraViewCaption"), "Layer 2");
    Click("Canvas/FractionalScreen/LayerZoomButtons/Layer1Zoom");
    Run(1.2f);
    // Going to layer 1 does not clear layer 2's flag, so both are set here. The second click on
    // layer 1 still leads to the tower's front view and not back to layer 2.
    EXPECT_TRUE(sw->layerClose[0] && sw->layerClose[1]);
    Click("Canvas/FractionalScreen/LayerZoomButtons/Layer1Zoom");
    Run(1.2f);
    EXPECT_LT((main->transform()->position() - tower).magnitude(), 1e-3f);
}

TEST_F(SeperationBench, APressOnApparatusOrAPanelIsNeverATurnAndThePointerShowsWhatTakesAClick) {
    Run(1);
    engine::HeadlessInput::MoveMouse(ScreenOf("SimpleDistillation/Burner/BurnerBarrel"));
    Run(0.1f);
    EXPECT_EQ(engine::Cursor::texture(), MouseCursor::instance->normalCursor) << "the burner's barrel takes no click";
    engine::HeadlessInput::MoveMouse(ScreenOf("SimpleDistillation/SaltWaterTube"));
    Run(0.1f);
    // Without this the comparison below could pass with both sides null, which would say nothing
    // about the cursor having changed.
    ASSERT_NE(MouseCursor::instance->selectableCursor, nullptr);
    EXPECT_EQ(engine::Cursor::texture(), MouseCursor::instance->selectableCursor) << "over a part that takes a click";
    // No movement at all, only a press and release. It shows that the pointer flag depends on what
    // lies under the press and not on any drag that follows.
    DragPart("SimpleDistillation/Condenser", 0, 0);
    EXPECT_FALSE(kit::PointerFlag::IsSet(kModule)) << "a press on the bench where nothing takes a click";
    DragPart("SimpleDistillation/SaltWaterTube", 100, 0);
    EXPECT_TRUE(kit::PointerFlag::IsSet(kModule));
    // A drag that starts on a panel stays the panel's to its end, even over the bench.
    GameObject* main = Obj("Main Camera");
    Run(6);
    const engine::Vector3 at = main->transform()->position();
    // These are fixed screen pixels, chosen so that the start lies on a panel and the end over the
    // bench. If the layout moves the panel, the start has to move with it.
    engine::HeadlessInput::Drag({200, 700}, {900, 500}, 10);
    Run(0.3f);
    EXPECT_TRUE(kit::PointerFlag::IsSet(kModule));
    EXPECT_LT((main->transform()->position() - at).magnitude(), 1e-3f);
}

TEST_F(SeperationBench, TheBeakerCloseViewTogglesWithItsCaption) {
    Choose("ChromatographyButton");
    Click("Canvas/SpeedButtons/BeakerCloseButton");
    Run(1.2f);
    EXPECT_EQ(TextOf("Canvas/CameraControls/CameraViewCaption"), "Close View");
    EXPECT_EQ(TextOf("Canvas/SpeedButtons/BeakerCloseButton/BeakerCloseButtonText"), "Back");
    EXPECT_FALSE(Shown("Canvas/LabelButtons"));
    // The same button goes in and out; its text and the caption tell which way it goes next. The
    // label buttons are hidden only while the close view lasts.
    Click("Canvas/SpeedButtons/BeakerCloseButton");
    Run(1.2f);
    EXPECT_EQ(TextOf("Canvas/CameraControls/CameraViewCaption"), "Front View");
    EXPECT_TRUE(Shown("Canvas/LabelButtons"));
}

TEST_F(SeperationBench, LabelsShowForTheLiveExperimentOnly) {
    Click("Canvas/LabelButtons/ShowLabelsButton");
    EXPECT_TRUE(Shown("SimpleDistillation/SimpleLabels"));
    EXPECT_TRUE(Shown("SimpleDistillation/AcetoneTube/AcetoneTubeInfo"));
    EXPECT_TRUE(Shown("SimpleDistillation/Thermometer/ThermometerInfo"));
    Click("Canvas/LabelButtons/HideLabelsButton");
    Press("SimpleDistillation/AcetoneTube");
    Run(5);
    // Only the tube has been pressed here, yet the flag is already true. It therefore does not say
    // that the student has set the thermometer; that is setThermometer's part.
    ASSERT_TRUE(Thermo()->isThermometerPlace);
    Click("Canvas/LabelButtons/ShowLabelsButton");
    EXPECT_FALSE(Shown("SimpleDistillation/Thermometer/ThermometerInfo")) << "every label but the thermometer's";
    EXPECT_FALSE(Shown("SimpleDistillation/AcetoneTube/AcetoneTubeInfo")) << "its mixture is poured";
    Click("Canvas/LabelButtons/HideLabelsButton");
    EXPECT_FALSE(Shown("SimpleDistillation/SimpleLabels"));
    EXPECT_FALSE(Shown("SimpleDistillation/AcetoneTube/AcetoneTubeInfo"));
}

// ---- the guided tour ----

class SeperationTour : public SeperationBench {
  protected:
    void SetUp() override {
        // The base set-up must come first, because it loads the scene that holds the tour button.
        // The wait then lets the tour open before a test acts.
        SeperationBench::SetUp();
        Click("Canvas/TourButton");
        Run(1.2f);
    }
    static bool Hint(const std::string& name) { return Shown("Canvas/TourHints/" + name); }
    // Goes through the tour's camera hints in the order they are given: objective, a side view,
    // the front view, the wheel and a drag. It ends with the hint for the acetone tube, and the
    // tour's later steps are not reached without it.
    void CameraLesson() {
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        Click("Canvas/CameraControls/CameraButtons/LeftViewButton");
        Run(1.2f);
        Click("Canvas/CameraControls/CameraButtons/FrontViewButton");
        Run(1.2f);
        engine::HeadlessInput::Scroll(-1);
        Run(0.2f);
        DragPart("SimpleDistillation/Condenser", 120, 0);
        Run(1.2f);
    }
    // To be called straight after CameraLesson. The presses in ReadyToHeat are the very actions
    // the tour asks for, and the closing reset is what unlocks the chromatography button for the
    // next part.
    void SimpleDistillationInTour() {
        ReadyToHeat("AcetoneTube");
        Click("Canvas/TourHints/burnerSliderClickI/burnerSliderClickIButton");
        Click("Canvas/TourHints/observeTempreturevalueI/observeTempreturevalueIButton");
        Click("Canvas/ResetButton");
    }
};

TEST_F(SeperationTour, TheTourLocksTheBenchAndLeadsOneHintAtATime) {
    EXPECT_TRUE(Tour()->isInstructionClick);
    // During the tour the controls that would leave its path are locked, including the reset and
    // the pause. Each is opened only when the tour reaches it.
    for (const char* b : {"SimpleDistillationButton", "ChromatographyButton", "CentrifugationButton",
                          "FractionalDistillationTypeButton", "ResetButton", "PauseButton"})
        EXPECT_TRUE(Locked(std::string("Canvas/") + b)) << b;
    EXPECT_FALSE(MouseMovement::instance->enabled());
    CameraLesson();
    EXPECT_TRUE(Hint("acetoneTubeClickI"));
    EXPECT_FALSE(Hint("camOrbitClickI"));
    Press("SimpleDistillation/AcetoneTube");
    EXPECT_FALSE(Hint("acetoneTubeClickI"));
    Run(5);
    EXPECT_TRUE(Hint("thermometerClickI"));
    // The next hint comes with the press and does not wait for the thermometer to arrive. The pour
    // is different: its next hint is checked only after five seconds.
    Press("SimpleDistillation/Thermometer");
    EXPECT_TRUE(Hint("waterInClickI"));
    Run(1.2f);
    Click("Canvas/SimpleBoard/WaterInButton");
    EXPECT_TRUE(Hint("burnerOnClickI"));
    Run(4.5f);
    Press("SimpleDistillation/BurnerKnob");
    EXPECT_TRUE(Hint("burnerSliderClickI"));
    Click("Canvas/TourHints/burnerSliderClickI/burnerSliderClickIButton");
    EXPECT_TRUE(Hint("observeTempreturevalueI"));
    // The hint's own button has set the level to High, three degrees a tick, without the slider
    // being touched.
    EXPECT_FLOAT_EQ(Thermo()->tempretureIncreaseFactor, 3);
    Click("Canvas/TourHints/observeTempreturevalueI/observeTempreturevalueIButton");
    EXPECT_TRUE(Hint("resetExperiment"));
    EXPECT_TRUE(Locked("Canvas/ChromatographyButton"));
    Click("Canvas/ResetButton");
    EXPECT_TRUE(Hint("chromatographyClickI"));
    EXPECT_FALSE(Locked("Canvas/ChromatographyButton"));
    EXPECT_TRUE(Locked("Canvas/CentrifugationButton")) << "each selection opens only after the one before";
    EXPECT_TRUE(Locked("Canvas/ResetButton"));
    Click("Canvas/ChromatographyButton");
    EXPECT_TRUE(Hint("penClickI"));
    // A selection is open just for the one click it is meant for. Once taken it locks again, so
    // the student cannot restart the experiment in the middle of the tour.
    EXPECT_TRUE(Locked("Canvas/ChromatographyButton"));
}

TEST_F(SeperationTour, TheSkipsEndTheLongWaits) {
    CameraLesson();
    SimpleDistillationInTour();
    Choose("ChromatographyButton");
    Press("Chromatography/MarkerPen");
    Run(3.1f);
    Press("Chromatography/Paper");
    Run(1.3f);
    DragPart("Chromatography/PaperRod", 0, -80);
    Run(1.2f);
    // The tour wants the close view opened and closed again before it offers the faster speed, so
    // both clicks are needed to reach the next hint.
    Click("Canvas/SpeedButtons/BeakerCloseButton");
    Run(1.2f);
    Click("Canvas/SpeedButtons/BeakerCloseButton");
    Run(1.2f);
    EXPECT_TRUE(Hint("fastForwardClickI"));
    Click("Canvas/SpeedButtons/FasterButton");
    EXPECT_TRUE(Hint("obeserChromatographyI"));
    Click("Canvas/TourHints/obeserChromatographyI/obeserChromatographyIButton");
    EXPECT_TRUE(Shown("Canvas/ChromatographyCalculation")) << "the skip completes the chromatogram at once";
    EXPECT_TRUE(Hint("entersolventValueI"));
    // The entry fields are still empty. Submitting is enough to move the tour on, so wrong answers
    // cannot leave a student stuck in it.
    Click("Canvas/ChromatographyCalculation/SubmitDistances");
    EXPECT_TRUE(Hint("enterRfValueI"));
    Click("Canvas/ChromatographyCalculation/SubmitRf");
    Click("Canvas/ResetButton");
    EXPECT_TRUE(Hint("centrifugationClickI"));
    Choose("CentrifugationButton");
    EXPECT_TRUE(Hint("milkTEstTubeClickI"));
    Press("Centrifugation/CentrifugeRack/MilkTube");
    Run(1.5f);
    Press("Centrifugation/CentrifugeRack/MudTube");
    Run(1.5f);
    EXPECT_TRUE(Hint("centrifugeSpeedClickI"));
    Click("Canvas/TourHints/centrifugeSpeedClickI/centrifugeSpeedClickIButton");
    Press("Centrifugation/CentrifugeButton");
    EXPECT_TRUE(Hint("observeTimerI"));
    Click("Canvas/TourHints/observeTimerI/observeTimerIButton");
    // Checked with no time run since the click, so the skip itself must end the run. The wait that
    // follows is for the tubes to return to their stand, which the next hint depends on.
    EXPECT_FLOAT_EQ(CentrifugationController::instance->centrifugSpeed, 0) << "the run's time is up at once";
    Run(2.5f);
    EXPECT_TRUE(Hint("milkTUbeAfterCentrifugeClickI"));
}

// The app's Back is the one way out: no button of the bench's own takes the way back beside it.
TEST_F(SeperationBench, TheBenchHasNoSecondWayBack) {
    ASSERT_NE(Ui(), nullptr);
    EXPECT_EQ(Ui()->backButton.get(), nullptr);
    // Searched by name alone, so a button of this name is found wherever it sits in the scene.
    EXPECT_EQ(engine::testkit::AnyNamed("LeaveButton"), nullptr);
    // Two checks for absence would also pass on a scene that came up empty, so one control known
    // to belong to the bench is looked for as well.
    EXPECT_TRUE(engine::testkit::Shown("Canvas/TourButton"))
        << "the bench's own controls are there";
}

}  // namespace
