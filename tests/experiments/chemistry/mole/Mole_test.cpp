// The mole bench on its own scene, headless with a fixed step: the answers judged (the tolerance,
// the reading of typed numbers), mole by mass for each substance as a student weighs it (the
// amount weighed out, the scale's reading, the worked answer), the guidance after each step, what a
// press out of order does, Reset in the middle of a weighing, and the camera's wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/mole/Answers.h"
#include "experiments/chemistry/mole/DigitalScaleController.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/LabFrame.h"
#include "experiments/chemistry/mole/Substance.h"
#include "experiments/kit/common/FieldAccess.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Mole;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

// The content directory is a string literal from the build, so it is wrapped in a std::string
// before the rest of the path can be added. The three other benches get this scene too, since they
// derive from MoleBench and call its SetUp.
const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/mole/scenes/Mole.json";

// The tolerance is relative to the size of the numbers: a millionth of 117 is about 0.000117, so
// 117.0001 passes with a difference of 0.0001 and 117.0002 fails. The pair 0 and 0 is there
// because a purely relative margin shrinks to nothing at zero, yet equal numbers must still be
// right. Both 2 * 24.4 rows compare with a product worked out in float, as an expected volume is.
TEST(MoleAnswers, JudgesWithinAMillionthAndReadsTypedNumbersWithAPoint) {
    struct Judged {
        float typed, expected;
        bool right;
    } judged[] = {{117, 117, true},        {117.0001f, 117, true}, {117.0002f, 117, false}, {117.01f, 117, false},
                  {58, 58.5f, false},      {0, 0, true},           {48.8f, 2 * 24.4f, true}, {44.8f, 2 * 24.4f, false}};
    for (const Judged& j : judged)
        EXPECT_EQ(Approximately(j.typed, j.expected), j.right) << j.typed << " against " << j.expected;
    // The whole text has to be a number: "2 mol" is refused although it starts with one. An empty
    // text gives nullopt and not 0, so a field left blank can be told from a typed zero.
    struct Whole {
        const char* text;
        std::optional<int> value;
    } wholes[] = {{"2", 2}, {"0", 0}, {"+3", 3}, {"", std::nullopt}, {"1.5", std::nullopt}, {"2 mol", std::nullopt}};
    for (const Whole& w : wholes) EXPECT_EQ(ReadWhole(w.text), w.value) << '"' << w.text << '"';
    // A decimal comma and an exponent are refused, while a number may start with its point. The
    // results are compared exactly, which is sound here because 58.5, 117 and 0.5 have exact float
    // values.
    struct Dec {
        const char* text;
        std::optional<float> value;
    } decimals[] = {{"58.5", 58.5f}, {"117", 117.f}, {".5", 0.5f}, {"1,5", std::nullopt}, {"", std::nullopt},
                    {"1e3", std::nullopt}, {"abc", std::nullopt}};
    for (const Dec& d : decimals) EXPECT_EQ(ReadDecimal(d.text), d.value) << '"' << d.text << '"';
    // The scale keeps one decimal even for a whole number, as its display does, while Shortest
    // drops it. The worked answers below use the short form: "117 g", not "117.0 g".
    EXPECT_EQ(ScaleReading(0), "0.0");
    EXPECT_EQ(ScaleReading(117), "117.0");
    EXPECT_EQ(Shortest(175.5f), "175.5");
    EXPECT_EQ(Shortest(117.f), "117");
}

// Shared by the mass tests and, through inheritance, by the volume, balance and tour benches. The
// helpers turn a substance's name into object paths, so the tests rely on the scene's naming
// pattern: renaming an object there breaks the paths built here.
struct MoleBench : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    static std::string Item(const std::string& name) { return "MassTable/Substances/" + name; }
    // Gives a prefix and not an object's path: Panel("Salt") is
    // "Canvas/MoleByMass/Tablet/SaltAnswer/Salt", to which the caller adds "Moles", "Grams" or
    // "Submit".
    static std::string Panel(const std::string& name) { return "Canvas/MoleByMass/Tablet/" + name + "Answer/" + name; }
    // The testkit's function is named in full because this method hides it: a plain Type call in
    // here would find the two-argument method and not compile.
    void Type(const std::string& path, const std::string& text) { engine::testkit::Type(world, path, text); }
    // Submits without running the clock on afterwards, so a caller counts the pour's seconds from
    // here and can also look at what the press itself changed. Empty strings are not needed to
    // test blank fields: those tests click Submit directly.
    void Answer(const std::string& name, const std::string& moles, const std::string& grams) {
        Type(Panel(name) + "Moles", moles);
        Type(Panel(name) + "Grams", grams);
        Click(Panel(name) + "Submit");
    }
    // A beaker substance picked, the beaker put on the scale and the scale zeroed.
    void OntoTheScale(const std::string& name) {
        Press(Item(name));
        Press("MassTable/Beaker");
        // The beaker needs about two seconds to reach the pan, and Zero pressed without the beaker
        // on the scale does not open the answer panel. Shortening this wait would make the later
        // Answer type into a panel that is not up.
        Run(2.1f);
        Click("Canvas/MoleByMass/ZeroButton");
    }
    static std::string Reading() { return TextOf("MassTable/DigitalScale/ScaleReading"); }
    // A missing object, or one without an Image, answers false instead of crashing, so a check
    // that expects true also proves the path. The colours are compared exactly, which works
    // because the tests pass the same kRed constant the bench uses.
    static bool FieldTinted(const std::string& path, engine::Color c) {
        GameObject* go = Any(path);
        auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
        return image && image->color == c;
    }
    // As with FieldTinted, a wrong path answers false. The checks for a locked button are
    // therefore paired elsewhere with checks that the same button can be used, such as the zero
    // button in PressesOutOfOrderChangeNothing.
    static bool Usable(const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
};

// Each bottle's name reads whole on its label's card: every line as wide as its letters (about 0.46 of
// a line each) with a little margin, and the card as high as its lines ("Sodium bicarbonate" ran out
// over both edges of the card).
TEST_F(MoleBench, EachBottlesNameReadsWholeOnItsCard) {
    for (const char* bottle : {"Salt", "Uranium", "Cobalt", "Sodiumbicarbonate", "Ethanol", "Water"}) {
        const GameObject* label = Any(Item(bottle) + "/Label");
        const GameObject* card = Any(Item(bottle) + "/Label/Card");
        ASSERT_TRUE(label && card) << bottle;
        const auto* words = label->GetComponent<engine::TextMesh>();
        ASSERT_NE(words, nullptr) << bottle;
        // The height of one line in the label's own units: a character size of 0.02 at font size
        // 50 would give 0.1. The card is a child of the label, so its local scale can be compared
        // with this directly, taking the card's mesh as one unit wide and high.
        const float line = words->characterSize * static_cast<float>(words->fontSize) / 10;
        size_t longest = 0, lines = 0;
        // Counts lines and finds the longest. For a text like "Sodium\nbicarbonate" of 18
        // characters, the first pass ends at 6, the second starts at 7 and ends at 18 with 11
        // letters, and from becomes 19, which stops the loop at two lines. The min matters:
        // without it the last line would end at npos, and npos + 1 wraps to 0 and starts the text
        // over without end.
        for (size_t from = 0; from <= words->text.size(); ++lines) {
            const size_t end = std::min(words->text.find('\n', from), words->text.size());
            longest = std::max(longest, end - from);
            from = end + 1;
        }
        // With 11 letters in the longest line the card must be at least 0.46 * 11 + 0.5 = 5.56
        // line heights wide.
        EXPECT_GE(card->transform()->localScale.x, 0.46f * line * static_cast<float>(longest) + line / 2)
            << bottle << ": \"" << words->text << '"';
        EXPECT_GE(card->transform()->localScale.y, line * static_cast<float>(lines)) << bottle;
    }
}

TEST_F(MoleBench, ARightMassIsWeighedOutAsTheRightAmountAndTheScaleReadsIt) {
    // The student chooses the number of moles, and the mass is judged against that number times
    // the molar mass: 4 and 5 mol of uranium are both right with 952 and 1190 g, at 238 g a mole.
    // The row with 117.0001 g passes by the tolerance and still reads 117.0. Zero moles of ethanol
    // with 0 g is a right answer too, and shows the small heap.
    struct Case {
        const char* name;
        const char* moles;
        const char* grams;
        // The bounds between the heaps differ by substance: 2 mol of salt is the middle heap but 2
        // mol of water the small one, and 54 g of water is middle while 84 g of sodium bicarbonate
        // is small. Adding a row therefore needs that substance's own bounds.
        int amount;  // 0 small, 1 middle, 2 large
        const char* reading;
    } cases[] = {{"Salt", "2", "117", 1, "117.0"},        {"Salt", "2", "117.0001", 1, "117.0"},
                 {"Uranium", "4", "952", 1, "952.0"},     {"Uranium", "5", "1190", 2, "1190.0"},
                 {"Cobalt", "6", "354", 2, "354.0"},      {"Water", "3", "54", 1, "54.0"},
                 {"Water", "2", "36", 0, "36.0"},         {"Sodiumbicarbonate", "1", "84", 0, "84.0"},
                 {"Ethanol", "0", "0", 0, "0.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.moles + " mol " + c.grams + " g");
        const std::string object = c.name;
        OntoTheScale(object);
        EXPECT_EQ(Reading(), "0.0") << "zeroed";
        Answer(object, c.moles, c.grams);
        // The waits bracket each event on both sides, counted from the submission: no heap at 1.9
        // s, the heap but still 0.0 on the scale at 2.2 s, the reading at 3.2 s. A change to the
        // pour's timing has to move these waits with it.
        Run(1.9f);
        // The three heaps of a substance differ by a last digit, so heap + "1" for salt is
        // "MassTable/Beaker/BeakerModel/Salt1". The loop below checks that the two other sizes
        // stay hidden.
        const std::string heap = "MassTable/Beaker/BeakerModel/" + object;
        EXPECT_FALSE(Shown(heap + std::to_string(c.amount))) << "nothing in the beaker before the pour ends";
        Run(0.3f);
        EXPECT_TRUE(Shown(heap + std::to_string(c.amount)));
        for (int k = 0; k < 3; ++k)
            if (k != c.amount) {
                EXPECT_FALSE(Shown(heap + std::to_string(k)));
            }
        EXPECT_EQ(Reading(), "0.0") << "the reading comes a second after the heap";
        Run(1.0f);
        EXPECT_EQ(Reading(), c.reading);
        EXPECT_FALSE(Shown(Panel(object) + "Submit")) << "a right answer locks the panel";
        Click("Canvas/ResetButton");
        // Reset takes about a second to bring the bench back, and the next case starts on the same
        // scene, so the wait must outlast it.
        Run(1.2f);
        EXPECT_FALSE(Shown(heap + std::to_string(c.amount)));
        EXPECT_TRUE(Shown(Item(object))) << "every substance back on the stand";
    }
}

// The worked answer uses the moles the student typed and the right mass for them, never the mass
// typed: 2 mol with 117.01 g shows 117 g, since 0.01 is far outside the margin of about 0.0001.
// The expected strings hold the text's double spaces and its space at the end, because the
// comparison is exact.
TEST_F(MoleBench, AWrongMassShowsTheWorkedAnswerAndLeavesThePanelOpen) {
    struct Case {
        const char* name;
        const char* moles;
        const char* grams;
        bool jar;
        const char* worked;
    } cases[] = {{"Salt", "1", "58", false, "1 mol  * 58.5 g  = 58.5 g "},
                 {"Salt", "2", "117.01", false, "2 mol  * 58.5 g  = 117 g "},
                 {"Oxygen", "2", "60", true, "2 mol  * 32 g  = 64 g "},
                 {"Ammonia", "3", "50", true, "3 mol  * 17 g  = 51 g "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.grams);
        // A jar goes without the beaker and the zero button, so one press is enough to open its
        // panel; OntoTheScale would press a beaker that is hidden by then.
        if (c.jar)
            Press(Item(c.name));
        else
            OntoTheScale(c.name);
        Answer(c.name, c.moles, c.grams);
        Run(0.2f);
        EXPECT_EQ(ShownTextOf("Canvas/MoleByMass/Tablet/WrongAnswer/AnswerText"), c.worked);
        EXPECT_TRUE(FieldTinted(Panel(c.name) + "Grams", kRed));
        EXPECT_TRUE(Shown(Panel(c.name) + "Submit")) << "the student may try again";
        if (c.jar) {
            EXPECT_FALSE(Usable("Canvas/MoleByMass/ZeroButton"))
                << "a jar's submission locks the zero button";
        }
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_FALSE(Shown("Canvas/MoleByMass/Tablet/WrongAnswer"));
    }
}

// The jar's way is shorter than the beaker's: its gas and its reading are both there 1.3 s after
// the submission, while a beaker substance takes about 3 s. As with the heaps, the amount shown
// depends on the gas: 3 mol of oxygen is already the largest, 4 mol of ammonia the middle one.
TEST_F(MoleBench, AGasJarIsWeighedOnThePanWithoutTheBeaker) {
    struct Case {
        const char* name;
        const char* moles;
        const char* grams;
        int gas;
        const char* reading;
    } cases[] = {{"Ammonia", "5", "85", 2, "85.0"}, {"Oxygen", "3", "96", 2, "96.0"}, {"Oxygen", "1", "32", 0, "32.0"},
                 {"Ammonia", "4", "68", 1, "68.0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.grams);
        Press(Item(c.name));
        EXPECT_FALSE(Shown("MassTable/Beaker")) << "the jar needs no beaker";
        EXPECT_TRUE(kit::AtStep(kTypeMass)) << "the jar's answer panel opens at once";
        Answer(c.name, c.moles, c.grams);
        // The gas belongs to the jar's own object and not to the beaker, as in
        // "MassTable/Substances/Ammonia/Jar/AmmoniaGas2".
        const std::string gas = Item(c.name) + "/Jar/" + c.name + "Gas" + std::to_string(c.gas);
        Run(1.0f);
        EXPECT_FALSE(Shown(gas));
        Run(0.3f);
        EXPECT_TRUE(Shown(gas));
        EXPECT_FALSE(Shown(Item(c.name) + "/EmptyHolder"));
        EXPECT_EQ(Reading(), c.reading);
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_TRUE(Shown(Item(c.name) + "/EmptyHolder"));
        EXPECT_TRUE(Shown("MassTable/Beaker"));
    }
}

// Walks one weighing in order and checks the hint after each action, with no step skipped: choose,
// beaker, zero, read the name, type the mass, weighed. The tests after it cover a student who
// leaves a step out.
TEST_F(MoleBench, TheGuidanceFollowsEachStepOfTheWeighing) {
    EXPECT_TRUE(kit::AtStep(kChooseSubstance));
    Press(Item("Salt"));
    EXPECT_TRUE(kit::AtStep(kPutBeakerOnScale));
    // The tablet's words show from the choice on: nothing is right yet.
    const std::string tablet = ShownTextOf("Canvas/MoleByMass/Tablet/MassInstruction");
    EXPECT_NE(tablet, "");
    EXPECT_EQ(tablet.find("Right!"), std::string::npos) << tablet;
    // The hand points down at the beaker's mouth, its head just over the rim.
    ASSERT_TRUE(Shown("MassTable/BeakerHand"));
    const engine::Vector3 head = Obj("MassTable/BeakerHand/BeakerHandHead")->transform()->position(),
                          tail = Obj("MassTable/BeakerHand")->transform()->position(),
                          mouth = Obj("MassTable/Beaker")->transform()->position();
    EXPECT_NEAR(head.x, mouth.x, 0.01f);
    EXPECT_NEAR(head.z, mouth.z, 0.01f);
    EXPECT_LT(head.y, tail.y) << "the head is the arrow's lower end";
    // The beaker's own position lies below its rim, so 0.11 is added to reach the rim before the
    // arrow's head is compared with it. A beaker model of another height needs another number
    // here.
    EXPECT_GT(head.y, mouth.y + 0.11f) << "above the rim";
    Press("MassTable/Beaker");
    EXPECT_TRUE(kit::AtStep(kZeroScale));
    Run(2.1f);
    Click("Canvas/MoleByMass/ZeroButton");
    EXPECT_TRUE(kit::AtStep(kReadName));
    // The student points at the salt: its name shows and the guidance asks for the answer.
    GameObject* salt = Any(Item("Salt"));
    // The pointer is placed where the camera now shows a point 0.05 above the salt's position, so
    // the test holds if the bottle or the camera is moved. Time has to run after the move, as the
    // hover is noticed in a later frame.
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(salt->transform()->position() +
                                                                   engine::Vector3(0, 0.05f, 0));
    engine::HeadlessInput::MoveMouse({s.x, s.y});
    Run(0.2f);
    EXPECT_TRUE(Shown("Canvas/MoleByMass/HoverSalt"));
    EXPECT_TRUE(kit::AtStep(kTypeMass));
    Click("Canvas/ResetButton");
    Run(0.5f);
    EXPECT_TRUE(kit::AtStep(kTypeMass)) << "the guidance comes back a second after Reset";
    Run(0.7f);
    EXPECT_TRUE(kit::AtStep(kChooseSubstance));
    // Weighed out, the hint no longer asks for the answer just given; Reset brings back the first.
    OntoTheScale("Salt");
    Answer("Salt", "2", "117");
    // Long enough for the heap and the reading to come, so the hint is checked after the pour's
    // own events and not just after the press.
    Run(3.5f);
    EXPECT_TRUE(kit::AtStep(kWeighed));
    Click("Canvas/ResetButton");
    Run(1.2f);
    EXPECT_TRUE(kit::AtStep(kChooseSubstance));
}

// A student who answers straight from the notice board, never pointing at the substance, is not
// left with the pointing hint: it goes with the answer, right or wrong.
TEST_F(MoleBench, AnAnswerWithoutPointingTakesThePointingHintAway) {
    // Two moles of salt weigh 117 g, so 100 g is wrong. Either way the pointing hint must go at
    // once, before time runs: to kWeighed for a right answer, to kTypeMass for a wrong one, which
    // the student is to type again.
    struct Case {
        const char* grams;
        bool right;
    } cases[] = {{"117", true}, {"100", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grams);
        engine::HeadlessInput::MoveMouse({5, 5});  // nowhere near the bench
        OntoTheScale("Salt");
        ASSERT_TRUE(kit::AtStep(kReadName));
        Answer("Salt", "2", c.grams);
        EXPECT_FALSE(kit::AtStep(kReadName));
        EXPECT_TRUE(kit::AtStep(c.right ? kWeighed : kTypeMass));
        Run(3.5f);
        EXPECT_EQ(Shown("Canvas/MoleByMass/Tablet/WrongAnswer"), !c.right);
        EXPECT_FALSE(kit::AtStep(kReadName)) << "nor does the hint come back once the salt is weighed out";
        Click("Canvas/ResetButton");
        Run(1.2f);
    }
}

TEST_F(MoleBench, PressesOutOfOrderChangeNothing) {
    // The beaker and Zero before any substance: no weighing starts and the guidance stays.
    Press("MassTable/Beaker");
    Click("Canvas/MoleByMass/ZeroButton");
    // Longer than the 2.1 s the beaker needs to reach the scale, so a weighing started by mistake
    // would show by now.
    Run(2.2f);
    EXPECT_TRUE(kit::AtStep(kChooseSubstance));
    EXPECT_FALSE(Shown("Canvas/MoleByMass/Tablet"));
    // The early press must not use the button up: a student who tried it too soon still needs it
    // to zero the scale.
    EXPECT_TRUE(Usable("Canvas/MoleByMass/ZeroButton"));
    // The answer panel opens once the beaker is on the scale and zeroed.
    Press(Item("Salt"));
    EXPECT_TRUE(Shown("MassTable/BeakerHand")) << "the hand points at the beaker";
    EXPECT_FALSE(Shown(Panel("Salt") + "Moles"));
    Click("Canvas/MoleByMass/ZeroButton");
    EXPECT_FALSE(Shown(Panel("Salt") + "Moles")) << "Zero waits for the beaker on the scale";
    // Empty fields turn red.
    Press("MassTable/Beaker");
    Run(2.1f);
    Click("Canvas/MoleByMass/ZeroButton");
    Click(Panel("Salt") + "Submit");
    EXPECT_TRUE(FieldTinted(Panel("Salt") + "Moles", kRed));
    EXPECT_TRUE(FieldTinted(Panel("Salt") + "Grams", kRed));
    // A second substance cannot be picked while one is on the scale.
    EXPECT_FALSE(Shown(Item("Cobalt")));
    // The same answer, typed in full, is accepted.
    Answer("Salt", "2", "117");
    Run(3.1f);
    EXPECT_EQ(Reading(), "117.0");
}

TEST_F(MoleBench, ResetInTheMiddleOfAWeighingStopsIt) {
    OntoTheScale("Cobalt");
    Answer("Cobalt", "6", "354");
    // One second into the pour, before the heap appears at about two. The 3 s run after Reset then
    // passes the moments when the heap and the reading would have come, so a pour that was merely
    // hidden and not stopped would be caught below.
    Run(1.0f);
    Click("Canvas/ResetButton");
    Run(3.0f);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown("MassTable/Beaker/BeakerModel/Cobalt" + std::to_string(k)));
    EXPECT_EQ(Reading(), "0.0");
    EXPECT_TRUE(Shown(Item("Cobalt")));
    EXPECT_FALSE(Shown("Canvas/MoleByMass/Tablet"));
    EXPECT_TRUE(TextOf(Panel("Cobalt") + "Moles").empty()) << "the fields are emptied";
    // The bench works again from the start.
    OntoTheScale("Cobalt");
    Answer("Cobalt", "6", "354");
    Run(3.1f);
    EXPECT_EQ(Reading(), "354.0");
}

TEST_F(MoleBench, TheWheelZoomsWithinItsBoundsAndATapNeverTurnsTheView) {
    GameObject* cam = Any("Main Camera");
    // Reads the camera's field by its name. If it cannot be read the lambda gives -1, which is
    // none of the angles expected, so the checks fail instead of passing on a missing value.
    auto fov = [&] { return kit::GetFloatField(engine::Camera::main(), "fieldOfView").value_or(-1); };
    EXPECT_FLOAT_EQ(fov(), 50);
    // Forty notches are more than the way from 50 down to 20 needs, and eighty more than the way
    // up to 70, so both loops end against a bound. The world steps after each notch so that each
    // is taken in a frame of its own.
    for (int i = 0; i < 40; ++i) {
        engine::HeadlessInput::Scroll(1);
        world.Step();
    }
    EXPECT_FLOAT_EQ(fov(), 20);
    for (int i = 0; i < 80; ++i) {
        engine::HeadlessInput::Scroll(-1);
        world.Step();
    }
    EXPECT_FLOAT_EQ(fov(), 70);
    // The camera's position tells an orbit from a zoom: the wheel changes the field of view, a
    // drag moves the camera itself. The press is held still for 0.2 s, so it is the movement and
    // not the time held that must start the turning.
    const engine::Vector3 before = cam->transform()->position();
    engine::HeadlessInput::MoveMouse({300, 300});
    engine::HeadlessInput::PressMouse();
    Run(0.2f);
    engine::HeadlessInput::ReleaseMouse();
    Run(0.1f);
    EXPECT_EQ(cam->transform()->position(), before) << "a press that does not move does not orbit";
    engine::HeadlessInput::Drag({300, 300}, {420, 300}, 6);
    Run(0.3f);
    EXPECT_NE(cam->transform()->position(), before) << "a drag turns the view round the bench";
}

// Mole by volume on the same scene: the conditions, a cylinder, the answer, the filling.
struct VolumeBench : MoleBench {
    void SetUp() override {
        MoleBench::SetUp();
        Click("Canvas/MoleByVolumeButton");
        Run(0.2f);
    }
    // Hides MoleBench's Panel(name), which does another job: in this bench and the balance's,
    // Panel() is the root of the tab's own panel, with its final slash.
    static std::string Panel() { return "Canvas/MoleByVolume/VolumePanel/"; }
    // The conditions come first because a cylinder pressed before them is ignored. They also
    // decide which input panel opens, so AnswerVolume has to be given the same rtp as here.
    void Choose(bool rtp, const std::string& cylinder) {
        Click(Panel() + (rtp ? "RTPButton" : "STPButton"));
        Press("VolumeTable/" + cylinder);
    }
    // Each condition has its own fields with its name at both levels, such as "InputRTP/MolRTP"
    // and "InputRTP/SubmitRTP". A mole takes 24.4 litres at RTP and 22.4 at STP in the rows below.
    void AnswerVolume(bool rtp, const std::string& moles, const std::string& litres) {
        const std::string c = rtp ? "RTP" : "STP";
        Type(Panel() + "Input" + c + "/Mol" + c, moles);
        Type(Panel() + "Input" + c + "/Vol" + c, litres);
        Click(Panel() + "Input" + c + "/Submit" + c);
    }
    // The gauge runs from 0 to 1, and each of the four batches of gas raises it by a quarter.
    static float Pressure() {
        return Any(Panel() + "Gauges/PressureGauge")->GetComponent<engine::Slider>()->value();
    }
    static bool OutletPlaying() {
        auto* a = Any("VolumeTable/OutletHolder/GasOutlet")->GetComponent<engine::Animator>();
        return a && a->enabled();
    }
};

// Each cylinder's name stands on its card with a margin round it: every line's letters (about 0.42 of
// a line wide each in the window's font) with half a line to spare across, and its lines with half a
// line to spare up and down ("Sulphur dioxide" on one line ran from edge to edge of its card).
TEST_F(VolumeBench, EachCylindersNameHasAMarginRoundItOnItsCard) {
    for (const char* c : {"SO2Cylinder", "CO2Cylinder", "NH3Cylinder"}) {
        SCOPED_TRACE(c);
        GameObject* name = Obj(std::string("VolumeTable/") + c + "/Label");
        ASSERT_NE(name, nullptr);
        const auto* words = name->GetComponent<engine::TextMesh>();
        const GameObject* card = Obj(std::string("VolumeTable/") + c + "/Label/Card");
        ASSERT_TRUE(words && card);
        const float line = words->characterSize * words->fontSize / 10;
        // Starts at one line and adds one for each line break, so a text without a break counts as
        // one line.
        size_t lines = 1, longest = 0, letters = 0;
        // Counts letters and not bytes: in UTF-8 the bytes after a letter's first have the form
        // 10xxxxxx, and masking with 0xC0 gives 0x80 for them. An accented letter such as é is
        // 0xC3 0xA9, of which the second is passed over, so it counts once.
        for (char ch : words->text) {
            if (ch == '\n') {
                ++lines;
                letters = 0;
            } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
                longest = std::max(longest, ++letters);
            }
        }
        const engine::Vector3 size = card->transform()->localScale;
        // One full line is added, half on each side: 8 letters need 0.42 * 8 + 1 = 4.36 line
        // heights across, and two lines need three up and down.
        EXPECT_GE(size.x, 0.42f * line * float(longest) + line) << '"' << words->text << '"';
        EXPECT_GE(size.y, line * float(lines) + line) << '"' << words->text << '"';
    }
}

// What the front view shows of the volume bench: the panel's words apart, each cylinder whole, valve and
// handle included, below the tabs and clear of the notice board, and the one chosen still joined to the jar.
TEST_F(VolumeBench, TheCylindersStandInViewAndTheChosenOneStaysJoinedToTheJar) {
    // The checks below compare places on the screen, which depend on the camera, so the view gets
    // time to settle after the tab is opened.
    Run(1.5f);
    engine::Camera* cam = engine::Camera::main();
    // Screen heights grow upwards here, so tabs.y is the tabs' lower edge and a part lies under
    // them when its top is smaller. The board's right edge is its x plus its width.
    const engine::Rect tabs =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/MoleByVolumeButton")->transform());
    const engine::Rect board =
        engine::RectTransformUtility::ScreenRect(Any("Canvas/MoleByVolume/QuestionRTP")->transform());
    auto rect = [](const std::string& path) {
        return engine::RectTransformUtility::ScreenRect(Obj(path)->transform());
    };
    EXPECT_FALSE(rect(Panel() + "TempText").Overlaps(rect(Panel() + "MoleByVolumeTitle")))
        << "the choice's words stand under the panel's title";
    for (const char* c : {"SO2Cylinder", "CO2Cylinder", "NH3Cylinder"}) {
        SCOPED_TRACE(c);
        const std::string at = std::string("VolumeTable/") + c + "/";
        // The valve, the handle and the shoulder stand for the whole cylinder. Each one's top is
        // projected from the middle of its bounds, and its lowest corner gives the place compared
        // with the board. The handle's path repeats the cylinder's name, as in
        // "SO2Cylinder/SO2CylinderHandle/Bar".
        for (const std::string& part : {at + "Valve", at + c + "Handle/Bar", at + "Shoulder"}) {
            SCOPED_TRACE(part);
            GameObject* go = Obj(part);
            ASSERT_NE(go, nullptr);
            const engine::Bounds b = go->GetComponent<engine::Renderer>()->bounds();
            const engine::Vector3 top = cam->WorldToScreenPoint({b.center.x, b.max().y, b.center.z});
            EXPECT_LT(top.y, tabs.y) << "under the tabs";
            EXPECT_GT(cam->WorldToScreenPoint(b.min()).x, board.x + board.width)
                << "right of the notice board";
        }
        EXPECT_TRUE(Shown(std::string("VolumeTable/") + c + "/Hose"));
    }
    Choose(true, "SO2Cylinder");
    EXPECT_TRUE(Shown("VolumeTable/SO2Cylinder/Hose")) << "the chosen cylinder's hose leads to the jar";
    EXPECT_FALSE(Shown("VolumeTable/CO2Cylinder")) << "the others go with their hoses";
}

// A student who answers without pressing Formula first is not left a step behind: the formula's
// hint goes with the answer, right or wrong, and the answer's stands.
TEST_F(VolumeBench, AnAnswerWithoutTheFormulaTakesTheFormulasHintAway) {
    // A right volume goes on past the answer's hint to the filling's; Reset brings back the first.
    struct Case {
        const char* litres;
        // At RTP 2 mol fill 48.8 litres, so 30 is wrong and leaves the student at typing the
        // volume. The hint kFilled is up 0.2 s after the right answer, long before the jar is
        // full, so it does not wait for the filling's end.
        const Lab::Step* step;
    } cases[] = {{"48.8", &kFilled}, {"30", &kTypeVolume}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.litres);
        Choose(true, "CO2Cylinder");
        Run(0.5f);
        ASSERT_TRUE(kit::AtStep(kVolumeFormula));
        AnswerVolume(true, "2", c.litres);
        Run(0.2f);
        EXPECT_TRUE(kit::AtStep(*c.step));
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_TRUE(kit::AtStep(kChooseConditions));
    }
}

// The clock runs from the submission: the outlet's state at 2.2 s, the first batch at 3.2 s, a
// quarter of the pressure at 4.7 s and the full gauge at 15.2 s. Each case goes on from the scene
// the previous one's Reset left behind.
TEST_F(VolumeBench, ARightVolumeFillsTheJarBatchByBatchWhileThePressureRises) {
    struct Case {
        bool rtp;
        const char* cylinder;
        // The moles may be a fraction here: half a mole at STP is 0.5 * 22.4 = 11.2 litres.
        const char* moles;
        const char* litres;
        // Which set of molecules is shown goes by the amount of gas: up to 2 mol use set 0 in
        // these rows, 3 mol set 1 and 4 mol set 2. In the row with set 2 the outlet is still
        // playing at 2.2 s, while it has stopped in the others. The set's number appears twice in
        // a path, as in "Molecules1/Batch1_0".
        int group;
        bool outletStops;
        // The molecules take the gas's colour and not the amount's or the condition's: both carbon
        // dioxide rows expect the same red. The first atom of the first batch is the one looked
        // at.
        engine::Color colour;
    } cases[] = {{true, "SO2Cylinder", "2", "48.8", 0, true, {1, 0.85f, 0.1f, 1}},
                 {false, "NH3Cylinder", "3", "67.2", 1, true, {0.2f, 0.4f, 1, 1}},
                 {true, "CO2Cylinder", "4", "97.6", 2, false, {0.9f, 0.15f, 0.1f, 1}},
                 {false, "CO2Cylinder", "0.5", "11.2", 0, true, {0.9f, 0.15f, 0.1f, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cylinder) + " " + c.litres);
        Choose(c.rtp, c.cylinder);
        for (const char* other : {"SO2Cylinder", "CO2Cylinder", "NH3Cylinder"})
            if (other != std::string(c.cylinder)) {
                EXPECT_FALSE(Shown(std::string("VolumeTable/") + other));
            }
        AnswerVolume(c.rtp, c.moles, c.litres);
        Run(2.2f);
        EXPECT_EQ(OutletPlaying(), !c.outletStops);
        const std::string group = "VolumeTable/GasJar/Molecules" + std::to_string(c.group);
        Run(1.0f);  // 3.2 s: the valve has let the first batch in
        EXPECT_TRUE(Shown(group + "/Batch" + std::to_string(c.group) + "_0"));
        EXPECT_FALSE(Shown(group + "/Batch" + std::to_string(c.group) + "_1"));
        auto* atom = Any(group + "/Batch" + std::to_string(c.group) + "_0")->transform()->GetChild(0);
        EXPECT_EQ(atom->gameObject()->GetComponent<engine::MeshRenderer>()->material()->color(), c.colour);
        // The gauge follows the gas: the first batch is already in the jar here while the pressure
        // has yet to move.
        EXPECT_FLOAT_EQ(Pressure(), 0);
        Run(1.5f);  // 4.7 s
        EXPECT_FLOAT_EQ(Pressure(), 0.25f);
        Run(10.5f);  // 15.2 s
        EXPECT_FLOAT_EQ(Pressure(), 1);
        for (int b = 0; b < 4; ++b) EXPECT_TRUE(Shown(group + "/Batch" + std::to_string(c.group) + "_" + std::to_string(b)));
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_FLOAT_EQ(Pressure(), 0);
        EXPECT_FALSE(Shown(group));
        EXPECT_TRUE(Shown(Panel() + "RTPButton")) << "the conditions are to choose again";
    }
}

TEST_F(VolumeBench, AWrongVolumeShowsTheWorkedAnswerAndTheRightOneFillsTheJarOnce) {
    Choose(true, "SO2Cylinder");
    // 44.8 litres is 2 * 22.4, the volume at STP, given here under RTP: mixing up the conditions
    // must count as wrong. The right answer is then typed over it without a Reset.
    AnswerVolume(true, "2", "44.8");
    EXPECT_EQ(ShownTextOf(Panel() + "VolWrongAnswer/VolAnswerText"), "volume  = 2 mol  * 24.4 Ltr  = 48.8 Ltr");
    EXPECT_TRUE(FieldTinted(Panel() + "InputRTP/VolRTP", kRed));
    AnswerVolume(true, "2", "48.8");
    EXPECT_FALSE(Shown(Panel() + "InputRTP")) << "a right answer closes the panel while the jar fills";
    EXPECT_FALSE(Shown(Panel() + "VolWrongAnswer"));
    // Well past the 15.2 s a filling takes, so a second filling started by the wrong answer would
    // have had time to show.
    Run(20);
    EXPECT_FLOAT_EQ(Pressure(), 1) << "one filling: the gauge stops at one atmosphere";
}

TEST_F(VolumeBench, ACylinderWaitsForTheConditionsAndTheCapLetsTheGasOut) {
    Press("VolumeTable/SO2Cylinder");
    EXPECT_TRUE(Shown("VolumeTable/CO2Cylinder")) << "no conditions chosen: the press changes nothing";
    EXPECT_FALSE(Shown(Panel() + "InputRTP"));
    Choose(false, "NH3Cylinder");
    EXPECT_TRUE(Shown(Panel() + "InputSTP"));
    // The cap pressed on an empty jar must leave the coming filling alone: the jar still holds its
    // gas 16.5 s after the answer.
    Press("VolumeTable/GasJar/Cap");
    AnswerVolume(false, "1", "22.4");
    Run(16.5f);
    const std::string group = "VolumeTable/GasJar/Molecules0";
    ASSERT_TRUE(Shown(group));
    Press("VolumeTable/GasJar/Cap");  // the release: a batch gone every two seconds
    // The batches leave in the order they came in: the first is still there at 1.8 s and gone at
    // 2.1 s, the fourth is gone by 8.1 s, and the whole set is hidden by 9.1 s.
    Run(1.8f);
    EXPECT_TRUE(Shown(group + "/Batch0_0"));
    Run(0.3f);
    EXPECT_FALSE(Shown(group + "/Batch0_0"));
    EXPECT_TRUE(Shown(group + "/Batch0_1"));
    Run(6.0f);
    EXPECT_FALSE(Shown(group + "/Batch0_3"));
    Run(1.0f);
    EXPECT_FALSE(Shown(group)) << "the jar is empty again";
}

TEST_F(VolumeBench, ResetInTheMiddleOfAFillingStopsIt) {
    Choose(true, "CO2Cylinder");
    AnswerVolume(true, "1", "24.4");
    // By 5 s the first batch is in and the gauge has reached a quarter, so Reset has something to
    // undo. The next 15 s pass the time at which the filling would have ended.
    Run(5);
    Click("Canvas/ResetButton");
    Run(15);
    EXPECT_FLOAT_EQ(Pressure(), 0);
    EXPECT_FALSE(Shown("VolumeTable/GasJar/Molecules0"));
    EXPECT_TRUE(Shown("VolumeTable/SO2Cylinder"));
    EXPECT_TRUE(kit::AtStep(kChooseConditions));
    // The bench works again from the start.
    Choose(true, "CO2Cylinder");
    AnswerVolume(true, "1", "24.4");
    Run(15.2f);
    EXPECT_FLOAT_EQ(Pressure(), 1);
}

// Mole by balance on the same scene: a substance for each pan, the question, the masses.
struct BalanceBench : MoleBench {
    void SetUp() override {
        MoleBench::SetUp();
        Click("Canvas/MoleByBalanceButton");
        Run(0.2f);
    }
    static std::string Panel() { return "Canvas/MoleByBalance/BalancePanel/"; }
    // Takes one substance for each pan and asks the question, which needs both pans chosen. The
    // 1.3 s let the substances be carried over, so the tests that use Pick start from a bench at
    // rest.
    void Pick(const std::string& left, const std::string& right) {
        Click(Panel() + "ChooseHolder/LeftPanRow/LeftPan" + left);
        Click(Panel() + "ChooseHolder/RightPanRow/RightPan" + right);
        Click(Panel() + "GenerateQuestion");
        Run(1.3f);
    }
    // One number of moles serves both pans, and each mass is worked out from it: 2 mol of water
    // and iron are 36 g and 112 g.
    void Masses(const std::string& moles, const std::string& g1, const std::string& g2) {
        Type(Panel() + "BalanceAnswer/BalanceMoles", moles);
        Type(Panel() + "BalanceAnswer/LeftGrams", g1);
        Type(Panel() + "BalanceAnswer/RightGrams", g2);
        Click(Panel() + "BalanceAnswer/BalanceSubmit");
    }
    // The angle comes back between 0 and 360, so a beam tipped the other way reads 355 and is
    // turned into -5. Negative means that the left pan, pan 1, is the heavier.
    static float BeamTilt() {
        float x = Any("BalanceTable/BeamBalance/BalanceBody/Beam")->transform()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    // The height is measured within the pan's hanger, so it is 0 for a level balance and does not
    // show where the hanger itself is.
    static float PanHeight(int pan) {
        return Any("BalanceTable/BeamBalance/Plate" + std::to_string(pan) + "Hanger/Plate" + std::to_string(pan))
            ->transform()
            ->localPosition.y;
    }
};

// Masses given without pressing Formula, from the question's step: the guidance goes on to the
// masses' step with the answer (it stayed on the question, a step behind).
TEST_F(BalanceBench, MassesWithoutTheFormulaTakeTheQuestionsHintAway) {
    Pick("Salt", "Iron");
    ASSERT_TRUE(kit::AtStep(kReadQuestion));
    Masses("1", "58.5", "56");
    Run(0.2f);
    EXPECT_TRUE(kit::AtStep(kBalanced)) << "right masses go on past the masses' hint";
    Click("Canvas/ResetButton");
    Run(1.2f);
    EXPECT_TRUE(kit::AtStep(kChooseSubstances));
}

// Masses submitted while the substances are still being carried to the pans (quick clicks on the
// tour's Next) put them on the pans all the same, where a slow student's submit puts them.
TEST_F(BalanceBench, MassesSubmittedDuringTheCarryStillPutTheSubstancesOnThePans) {
    struct Case {
        float wait;
        engine::Vector3 on;
    } cases[] = {{1.3f, {}}, {0.3f, {}}, {0.0f, {}}};
    // The loop takes its cases by reference because each round stores where the salt came to rest.
    // The first round, which waits for the carry to end, gives the place the two quicker rounds
    // are held against, so it has to stay first.
    for (Case& c : cases) {
        SCOPED_TRACE(c.wait);
        Click(Panel() + "ChooseHolder/LeftPanRow/LeftPanSalt");
        Click(Panel() + "ChooseHolder/RightPanRow/RightPanIron");
        Click(Panel() + "GenerateQuestion");
        Run(c.wait);
        Masses("1", "58.5", "56");
        Run(4.5f);
        GameObject* salt = Any("BalanceTable/BeamBalance/Plate1Hanger/Plate1/Salt");
        ASSERT_TRUE(salt);
        c.on = salt->transform()->localPosition;
        EXPECT_NEAR(c.on.x, cases[0].on.x, 1e-3f);
        EXPECT_NEAR(c.on.y, cases[0].on.y, 1e-3f);
        EXPECT_NEAR(c.on.z, cases[0].on.z, 1e-3f);
        EXPECT_LT(std::abs(c.on.x) + std::abs(c.on.z), 0.02f) << "over the dish's middle";
        Click("Canvas/ResetButton");
        Run(1.2f);
    }
}

TEST_F(BalanceBench, RightMassesTipTheBeamTowardsTheHeavierPan) {
    struct Case {
        const char* left;
        const char* right;
        const char* moles;
        const char* g1;
        const char* g2;
        // The tilt depends on which side is heavier and not on by how much: 2.5 g between salt and
        // iron and 76 g between water and iron both give five degrees. The heavier pan has the
        // negative height. The two directions have heights of their own: -0.041 and 0.09 one way,
        // 0.096 and -0.056 the other.
        float tilt, pan1, pan2;
    } cases[] = {{"Salt", "Iron", "1", "58.5", "56", -5, -0.041f, 0.09f},
                 {"Water", "Sulphur", "2", "36", "64", 5, 0.096f, -0.056f},
                 {"Water", "Iron", "2", "36", "112", 5, 0.096f, -0.056f},
                 {"Salt", "Sulphur", "1", "58.5", "32", -5, -0.041f, 0.09f},
                 {"Cobalt", "Ethanol", "3", "177", "138", -5, -0.041f, 0.09f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " against " + c.right);
        Pick(c.left, c.right);
        EXPECT_TRUE(kit::AtStep(kReadQuestion));
        Masses(c.moles, c.g1, c.g2);
        Run(0.2f);
        EXPECT_TRUE(Shown("BalanceTable/BeamBalance/Plate1Hanger/Plate1/Dish/Mark")) << "the right-answer marks";
        // BeamTilt reads the Beam object, which stays level until the balance settles: the
        // swinging is done by its child, Swing. The final tilt is there 3.2 s after the
        // submission.
        EXPECT_NEAR(BeamTilt(), 0, 1e-3f) << "level while the balance swings";
        Run(3.0f);
        EXPECT_NEAR(BeamTilt(), c.tilt, 1e-3f);
        EXPECT_NEAR(PanHeight(1), c.pan1, 1e-4f);
        EXPECT_NEAR(PanHeight(2), c.pan2, 1e-4f);
        // The substance becomes a child of its pan, which is why it is looked for under Plate1 and
        // moves with it.
        EXPECT_TRUE(Shown("BalanceTable/BeamBalance/Plate1Hanger/Plate1/" + std::string(c.left)))
            << "the substance rides on its pan";
        Click("Canvas/ResetButton");
        Run(1.2f);
        EXPECT_NEAR(BeamTilt(), 0, 1e-3f);
        EXPECT_NEAR(PanHeight(1), 0, 1e-4f);
        EXPECT_FALSE(Shown("BalanceTable/" + std::string(c.left)));
        EXPECT_TRUE(Shown(Panel() + "GenerateQuestion"));
        EXPECT_TRUE(kit::AtStep(kChooseSubstances));
    }
}

// The beam swings before it settles, its needle with it, and each pan hangs from its end by its
// strings all the while: no string pokes up past the beam or stops short of it, whichever pan
// the heavier side sets lower.
// The whole balance stays in sight below the tabs in the front view, its beam's ends too as it
// swings and settles.
TEST_F(BalanceBench, TheSwingingBeamStaysBelowTheTabs) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Rect tabs =
        engine::RectTransformUtility::ScreenRect(Obj("Canvas/MoleByBalanceButton")->transform());
    Pick("Salt", "Iron");
    Masses("1", "58.5", "56");
    auto* bar =
        Any("BalanceTable/BeamBalance/BalanceBody/Beam/Swing/BeamBar")->GetComponent<engine::Renderer>();
    ASSERT_NE(bar, nullptr);
    float highest = -1e9f;
    // Two hundred frames cover the swing and the settling, at sixty to the second about 3.3 s. The
    // world is stepped by hand because the highest point may come in any one frame.
    for (int frame = 0; frame < 200; ++frame) {
        const engine::Bounds b = bar->bounds();
        // All four upper corners of the bounds are projected, since in perspective the nearer or
        // the farther edge may be the higher one on the screen.
        for (float x : {b.min().x, b.max().x})
            for (float z : {b.min().z, b.max().z})
                highest = std::max(highest, cam->WorldToScreenPoint({x, b.max().y, z}).y);
        world.Step();
    }
    EXPECT_LT(highest, tabs.y) << "the beam's top runs under the tabs";
}

TEST_F(BalanceBench, TheNeedleSwingsWithTheBeamAndThePansHangFromItsEnds) {
    const std::string swing = "BalanceTable/BeamBalance/BalanceBody/Beam/Swing/";
    struct Case {
        const char* left;
        const char* right;
        const char* g1;
        const char* g2;
        float tilt;
    } cases[] = {{"Salt", "Iron", "58.5", "56", -5}, {"Water", "Sulphur", "18", "32", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " against " + c.right);
        Pick(c.left, c.right);
        Masses("1", c.g1, c.g2);
        GameObject *barObject = Any(swing + "BeamBar"), *needleObject = Any(swing + "Needle/NeedleBar");
        ASSERT_TRUE(barObject && needleObject) << "the needle rides on the swinging beam";
        engine::Transform *bar = barObject->transform(), *needle = needleObject->transform();
        float widest = 0;
        // 4.5 * 60 is 270 frames, past the moment the beam takes its tilt. The checks inside are
        // ASSERTs, so the first bad frame ends the test and is the one reported.
        for (int frame = 0; frame < 4.5f * 60; ++frame) {
            world.Step();
            ASSERT_GT(engine::Vector3::Dot(bar->up(), needle->up()), 0.9999f)
                << "frame " << frame << ": the needle stands square to the beam";
            // The angle between the bar and the upright: an up().y of 0.9903 is about 8 degrees.
            // Rounding can put that value a hair above 1, where acos has no result, hence the min.
            widest = std::max(widest, std::acos(std::min(1.f, bar->up().y)) * 180 / 3.14159f);
            for (int pan : {1, 2}) {
                const engine::Vector3 hook =
                    Any(swing + (pan == 1 ? "LeftHook" : "RightHook"))->transform()->position();
                for (int k = 0; k < 3; ++k) {
                    engine::Transform* t =
                        Any("BalanceTable/BeamBalance/Plate" + std::to_string(pan) + "Hanger/Plate" +
                            std::to_string(pan) + "/String" + std::to_string(k))
                            ->transform();
                    // The string's position is its middle, and its scale along its length is taken
                    // as half that length, as for a cylinder mesh two units tall. The sum is the
                    // string's upper end, which must stay within 0.002 of the hook on the swinging
                    // beam.
                    const engine::Vector3 top = t->position() + t->up() * (t->lossyScale().y);
                    ASSERT_LT((top - hook).magnitude(), 0.002f)
                        << "frame " << frame << ": pan " << pan << "'s string " << k
                        << " ends at the beam's end";
                }
            }
        }
        EXPECT_GT(widest, 8) << "the beam itself swings, by more than its tilt at rest";
        EXPECT_NEAR(BeamTilt(), c.tilt, 1e-3f);
        Click("Canvas/ResetButton");
        Run(1.2f);
    }
}

// The two masses are judged separately: with cobalt's 59 g right and ethanol's 45 g wrong, the
// right field alone turns red. The solution gives both masses all the same, for the moles typed,
// and its spaces and line break are compared exactly.
TEST_F(BalanceBench, AWrongMassTurnsOnlyItsFieldRedAndShowsTheSolution) {
    struct Case {
        const char* left;
        const char* right;
        const char* moles;
        const char* g1;
        const char* g2;
        bool leftRed, rightRed;
        const char* solution;
    } cases[] = {{"Cobalt", "Ethanol", "1", "59", "45", false, true, "1 mol  of Cobalt : 59 g \n1 mol  of Ethanol : 46 g "},
                 {"Salt", "Iron", "1", "58", "50", true, true, "1 mol  of Salt : 58.5 g \n1 mol  of Iron : 56 g "},
                 {"Water", "Iron", "2", "36", "100", false, true, "2 mol  of Water : 36 g \n2 mol  of Iron : 112 g "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " against " + c.right);
        Pick(c.left, c.right);
        Masses(c.moles, c.g1, c.g2);
        Run(0.2f);
        EXPECT_EQ(ShownTextOf(Panel() + "Solution/SolutionText"), c.solution);
        EXPECT_EQ(FieldTinted(Panel() + "BalanceAnswer/LeftGrams", kRed), c.leftRed);
        EXPECT_EQ(FieldTinted(Panel() + "BalanceAnswer/RightGrams", kRed), c.rightRed);
        EXPECT_FALSE(Shown(Panel() + "Notes"));
        // Longer than a right answer needs to tip the beam, so a tilt started by mistake would
        // show.
        Run(3.5f);
        EXPECT_NEAR(BeamTilt(), 0, 1e-3f) << "a wrong answer tips nothing";
        Click("Canvas/ResetButton");
        Run(1.2f);
    }
}

TEST_F(BalanceBench, AQuestionWaitsForBothPansAndResetStopsTheBalance) {
    Click(Panel() + "ChooseHolder/LeftPanRow/LeftPanSalt");
    EXPECT_TRUE(kit::AtStep(kPickOtherPan));
    Click(Panel() + "GenerateQuestion");
    EXPECT_TRUE(Shown(Panel() + "GenerateQuestion")) << "one pan still empty: no question";
    EXPECT_TRUE(kit::AtStep(kPickOtherPan)) << "and the guidance stays on choosing";
    Click(Panel() + "ChooseHolder/RightPanRow/RightPanIron");
    Click(Panel() + "GenerateQuestion");
    Run(1.3f);
    EXPECT_TRUE(Shown(Panel() + "BalanceAnswer"));
    Click(Panel() + "BalanceAnswer/BalanceSubmit");
    EXPECT_TRUE(FieldTinted(Panel() + "BalanceAnswer/BalanceMoles", kRed)) << "empty fields turn red";
    Masses("1", "58.5", "56");
    // In the middle of the swing, before the beam would take its tilt. The 5 s after Reset pass
    // that moment, so a balance that kept running unseen would tip within them.
    Run(1.5f);
    Click("Canvas/ResetButton");
    Run(5);
    EXPECT_NEAR(BeamTilt(), 0, 1e-3f) << "the stopped balance does not tip";
    // Swing is checked by itself because BeamTilt reads its parent and would stay at 0 with the
    // beam left crooked. The bound of 0.99999 allows about a quarter of a degree. The hangers are
    // compared for the same reason: PanHeight measures inside them.
    GameObject* swing = Any("BalanceTable/BeamBalance/BalanceBody/Beam/Swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_GT(swing->transform()->up().y, 0.99999f) << "the swing stopped with the beam level";
    EXPECT_NEAR(Any("BalanceTable/BeamBalance/Plate1Hanger")->transform()->localPosition.y,
                Any("BalanceTable/BeamBalance/Plate2Hanger")->transform()->localPosition.y, 1e-4f)
        << "and the pans side by side";
    EXPECT_FALSE(Shown("BalanceTable/BeamBalance/Plate1Hanger/Plate1/Salt")) << "the salt is off the pan";
    // The wheel puts the view back to 60 degrees while the pans are being chosen.
    for (int i = 0; i < 5; ++i) {
        engine::HeadlessInput::Scroll(1);
        world.Step();
    }
    EXPECT_FLOAT_EQ(kit::GetFloatField(engine::Camera::main(), "fieldOfView").value_or(-1), 60);
}

// The guided tour on the same scene: its start locks the bench, each card's Next does its step and
// brings up the next card, and closing it gives the bench back.
struct TourBench : MoleBench {
    static bool Usable(const std::string& path) { return MoleBench::Usable(path); }
    // Looks at the input field's own switch. Buttons and fields are asked separately because the
    // tour locks the first and leaves the second open.
    static bool FieldUsable(const std::string& path) {
        GameObject* go = Any(path);
        auto* f = go ? go->GetComponent<engine::InputField>() : nullptr;
        return f && f->interactable;
    }
    // The tour opened and its camera and weighing cards moved on by their Next, as far as `cards`.
    void TourThrough(std::initializer_list<const char*> cards) {
        Click("Canvas/TourButton");
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        for (const char* c : cards) {
            Click(std::string("Canvas/") + c + "/" + c + "Next");
            Run(1.5f);
        }
    }
};

TEST_F(TourBench, ItsStartLocksTheButtonsButLeavesTheFieldsToType) {
    Click("Canvas/TourButton");
    EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
    for (const char* b : {"Canvas/ResetButton", "Canvas/FormulaButton", "Canvas/MoleByVolumeButton",
                          "Canvas/MoleByBalanceButton", "Canvas/CameraButtons/LeftViewButton",
                          "Canvas/MoleByMass/Tablet/SaltAnswer/SaltSubmit"})
        EXPECT_FALSE(Usable(b)) << b;
    // One field from each of the three benches, so the two whose tabs are not open are covered as
    // well.
    for (const char* f : {"Canvas/MoleByMass/Tablet/SaltAnswer/SaltMoles",
                          "Canvas/MoleByVolume/VolumePanel/InputRTP/MolRTP",
                          "Canvas/MoleByBalance/BalancePanel/BalanceAnswer/BalanceMoles"})
        EXPECT_TRUE(FieldUsable(f)) << f;
    Press(Item("Salt"));
    EXPECT_FALSE(Shown("Canvas/MoleByMass/QuestionSalt")) << "the salt waits for its card";
}

TEST_F(TourBench, EachNextDoesItsStepAndTheCardsRunFromTheObjectiveToTheClosingOne) {
    Click("Canvas/TourButton");
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    struct Card {
        const char* name;
        // Most steps bring up the next card at once and wait 0. The long waits match the work
        // started: 2.2 s for the beaker's way, 4.2 s for the pour and its reading, 17.2 s for the
        // jar's filling and 6.2 s for the balance. The next round's ASSERT then finds the card, or
        // stops the test there.
        float wait;  // after its Next, for what it started
    } cards[] = {{"CameraViewInstructionLeft", 1.5f}, {"CameraViewInstructionRight", 1.5f},
                 {"SelectMassElement", 0}, {"NoticeBoardInstruction", 0}, {"ClickOnBeakerInstruction", 2.2f},
                 {"ClickOnZeroInstruction", 0}, {"FormulaInstruction", 0}, {"HoveringInstruction", 0},
                 {"EnterMoleInstruction", 0}, {"EnterGramsInstruction", 0}, {"SubmitInstruction", 4.2f},
                 {"ResetInstruction", 0}, {"VolumeInstruction", 1.5f}, {"SelectTemperatureInstruction", 0},
                 {"SelectGasInstruction", 0}, {"Volume_NoticeBoardInstruction", 0}, {"FormulaInstructionVol", 0},
                 {"VolMoleInstruction", 0}, {"VolGramsInstruction", 0}, {"VolSubmitInstruction", 17.2f},
                 {"VolResetInstruction", 0}, {"BalanceInstruction", 1.5f}, {"SelectElement1Instruction", 0},
                 {"SelectElement2Instruction", 0}, {"GenerateQuestionInstruction", 1.3f},
                 {"BalNoticeBoardInstruction", 0}, {"BalFormulaInstruction", 0}, {"BalEnterMoleInstruction", 0},
                 {"BalEnterGrams1_Instruction", 0}, {"BalEnterGrams2_Instruction", 0},
                 {"BalSubmitButtonInstruction", 6.2f}, {"BalResetInstruction", 0}};
    for (const Card& c : cards) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Shown(std::string("Canvas/") + c.name));
        Click(std::string("Canvas/") + c.name + "/" + c.name + "Next");
        EXPECT_FALSE(Shown(std::string("Canvas/") + c.name));
        Run(c.wait);
    }
    EXPECT_TRUE(Shown("Canvas/ExploredInstruction"));
    // BeamTilt is static, so it can be used here without the balance bench's own SetUp.
    EXPECT_NEAR(BalanceBench::BeamTilt(), 0, 1e-3f) << "the balance was reset";
    Click("Canvas/ExitTourButton");
    EXPECT_FALSE(Shown("Canvas/ExploredInstruction"));
    for (const char* b : {"Canvas/ResetButton", "Canvas/FormulaButton", "Canvas/MoleByVolumeButton",
                          "Canvas/MoleByBalanceButton", "Canvas/CameraButtons/LeftViewButton"})
        EXPECT_TRUE(Usable(b)) << b;
    // The last cards belong to the balance, so weighing cobalt also shows that leaving the tour
    // brings back the mass bench, ready for a first step.
    OntoTheScale("Cobalt");
    Answer("Cobalt", "1", "59");
    Run(3.1f);
    EXPECT_EQ(Reading(), "59.0") << "the bench is the student's again";
}

// While the tour asks for the balance's pans, the substances chosen wait on the table beside the
// balance in sight, with their names: its cards covered the left pan's at both sizes.
TEST_F(TourBench, TheBalancesChoosingCardsLeaveTheChosenSubstancesInSight) {
    Click("Canvas/TourButton");
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    // Every card's Next in turn, as a student presses them, up to the balance's first choice.
    for (int k = 0; k < 400 && !Shown("Canvas/SelectElement1Instruction"); ++k) {
        // Presses the first active button whose name ends in "Next" and leaves the loop at once,
        // since the press changes which cards are up. A round that finds none just lets time pass.
        for (auto* button : Any("Canvas")->GetComponentsInChildren<engine::Button>())
            if (GameObject* next = button->gameObject();
                next->name.ends_with("Next") && next->activeInHierarchy() && next->name != "ObjectiveNext") {
                Click(next->transform()->GetPath());
                break;
            }
        Run(0.5f);
    }
    ASSERT_TRUE(Shown("Canvas/SelectElement1Instruction"));
    const std::string panel = "Canvas/MoleByBalance/BalancePanel/ChooseHolder/";
    // The cobalt appears in both steps: the first substance has to stay in sight while the second
    // is chosen and its card comes up.
    struct Step {
        const char *press, *card;
        std::initializer_list<const char*> waiting;
    } steps[] = {{"LeftPanRow/LeftPanCobalt", "Canvas/SelectElement2Instruction", {"BalanceTable/Cobalt"}},
                 {"RightPanRow/RightPanEthanol", "Canvas/GenerateQuestionInstruction",
                  {"BalanceTable/Cobalt", "BalanceTable/Ethanol"}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.press);
        Click(panel + step.press);
        Run(0.5f);
        ASSERT_TRUE(Shown(step.card));
        on_screen::AtBothSizes(
            [&] {
                // The card's rectangle is measured inside the callback because it changes with the
                // window's size. Each drawn part of a substance is held against it separately, so
                // a covered name counts as much as a covered bottle.
                const engine::Rect card = on_screen::Laid(step.card);
                for (const char* s : step.waiting) {
                    ASSERT_TRUE(Shown(s)) << s;
                    for (const engine::Rect& part : on_screen::EachDrawn(Any(s)))
                        EXPECT_FALSE(part.Overlaps(card)) << s << " under the card";
                }
            },
            [&] { Run(0.1f); });
    }
}

TEST_F(TourBench, LeftWithTheSaltOnTheScaleItGivesTheStandBackForTheFirstStep) {
    TourThrough({"CameraViewInstructionLeft", "CameraViewInstructionRight", "SelectMassElement",
                 "NoticeBoardInstruction", "ClickOnBeakerInstruction"});
    // With the 1.5 s after the last card, the beaker has had 2.5 s to reach the pan. It reads 4.0
    // there because nothing has zeroed the scale yet, so the tour is left at the point where the
    // beaker's own weight still shows.
    Run(1);
    ASSERT_EQ(Reading(), "4.0") << "the beaker is on the scale";
    Click("Canvas/ExitTourButton");
    Run(0.5f);
    EXPECT_TRUE(kit::AtStep(kChooseSubstance));
    EXPECT_TRUE(Shown("MassTable/Stand")) << "the hint asks for a substance on the stand";
    for (const char* s : {"Salt", "Cobalt", "Ammonia"}) EXPECT_TRUE(Shown(Item(s))) << s;
    EXPECT_EQ(Reading(), "0.0");
    EXPECT_FALSE(Shown("Canvas/MoleByMass/ZeroHint"));
    OntoTheScale("Cobalt");
    Answer("Cobalt", "1", "59");
    Run(3.1f);
    EXPECT_EQ(Reading(), "59.0") << "the next substance weighs out from the fresh bench";
}

// The beaker's turn and the zero button's are each asked for once on the screen: by the guidance
// bar in free mode, by the card in the tour, never by a second bar saying the same again.
TEST_F(TourBench, EachTurnOfTheWeighingIsAskedForOnce) {
    // Counts the visible texts that contain the words, not how often they occur in one text. A
    // part of the sentence is enough, so the bar and the card may word the rest differently.
    auto saying = [](const std::string& words) {
        int n = 0;
        for (const auto& t : engine::UiTestDriver::VisibleTexts())
            if (t.text.find(words) != std::string::npos) ++n;
        return n;
    };
    const std::string beaker = "Click the beaker to put it on the digital scale", zero = "to tare the scale";
    // Free mode.
    Press(Item("Salt"));
    Run(0.3f);
    EXPECT_EQ(saying(beaker), 1) << "free mode, the beaker's turn";
    Press("MassTable/Beaker");
    Run(2.2f);
    EXPECT_EQ(saying(zero), 1) << "free mode, the zero button's turn";
    Click("Canvas/ResetButton");
    Run(1.2f);
    // The tour.
    TourThrough({"CameraViewInstructionLeft", "CameraViewInstructionRight", "SelectMassElement",
                 "NoticeBoardInstruction"});
    ASSERT_TRUE(Shown("Canvas/ClickOnBeakerInstruction"));
    EXPECT_EQ(saying(beaker), 1) << "the tour, the beaker's turn";
    Click("Canvas/ClickOnBeakerInstruction/ClickOnBeakerInstructionNext");
    Run(2.2f);
    ASSERT_TRUE(Shown("Canvas/ClickOnZeroInstruction"));
    EXPECT_EQ(saying(zero), 1) << "the tour, the zero button's turn";
}

TEST_F(TourBench, TheDefaultsNeverOverwriteWhatTheStudentTyped) {
    TourThrough({"CameraViewInstructionLeft", "CameraViewInstructionRight", "SelectMassElement",
                 "NoticeBoardInstruction", "ClickOnBeakerInstruction"});
    Run(1);
    for (const char* c : {"ClickOnZeroInstruction", "FormulaInstruction", "HoveringInstruction"})
        Click(std::string("Canvas/") + c + "/" + c + "Next");
    // Typed before the card's Next, which fills its field with a default only when it is empty.
    // The 2 stays, but the empty grams field gets the mass of one mole, 58.5 g, so the tour
    // submits a wrong answer: 2 mol weigh 117 g.
    Type(Panel("Salt") + "Moles", "2");
    Click("Canvas/EnterMoleInstruction/EnterMoleInstructionNext");
    Click("Canvas/EnterGramsInstruction/EnterGramsInstructionNext");
    EXPECT_EQ(TextOf(Panel("Salt") + "Moles"), "2");
    EXPECT_EQ(TextOf(Panel("Salt") + "Grams"), "58.5") << "only the empty field takes one mole's mass";
    Click("Canvas/SubmitInstruction/SubmitInstructionNext");
    Run(0.2f);
    EXPECT_EQ(ShownTextOf("Canvas/MoleByMass/Tablet/WrongAnswer/AnswerText"), "2 mol  * 58.5 g  = 117 g ");
    // Longer than the 4.2 s the full tour allows between the submission and the reset card, so the
    // card is known not to come and not just to be late.
    Run(5);
    EXPECT_FALSE(Shown("Canvas/ResetInstruction")) << "the reset card follows only a right answer";
}

}  // namespace
