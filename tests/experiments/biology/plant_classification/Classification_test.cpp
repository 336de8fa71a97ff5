// The plant-habit puzzle and the earlier root and venation games, played by the student's clicks on
// the module's own scene, with what the student sees: the pictures' colours, Submit's state, the
// verdict panels.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/plant_classification/LabFrame.h"
#include "tests/experiments/LabScene.h"

namespace {

using engine::Color;
using engine::testkit::Obj;
using engine::testkit::Shown;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/biology/plant_classification/scenes/PlantClassification.json";
// Both prefixes end in a slash, so a test adds the object's name straight after them: kHabits +
// "Pink_button" gives Canvas/HabitsScreen/Pink_button.
const std::string kHabits = "Canvas/HabitsScreen/";
const std::string kRoots = "Canvas/RootsScreen/";
// kGrey serves for two looks, a picked colour button and an unusable Submit. kPaintGreen is what
// Next paints on a right picture; it differs from kGreen, the trees' own colour, so a tree that
// Next left alone fails a check for kPaintGreen.
const Color kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1}, kPaintGreen{0, 1, 0, 1}, kPaintRed{1, 0, 0, 1};
const Color kPink{1, 0.240566f, 0.5975661f, 1}, kYellow{0.8f, 0.6f, 0.3f, 1}, kOrange{1, 0.6429817f, 0.2f, 1},
    kBlue{0.2f, 0.2f, 1, 1}, kGreen{0.2f, 1, 0.2f, 1};

// The puzzle's colour buttons and the slots of each habit.
struct Habit {
    const char* button;
    Color colour;
    // One test reads slots[1], so each habit needs at least two slots here.
    std::vector<const char*> slots;
};
const std::vector<Habit> kHabitsTable = {
    {"Pink_button", kPink, {"Herb1", "Herb2", "Herb3"}},
    {"YellowButton", kYellow, {"Shrub1", "Shrub2", "Shrub3"}},
    {"OrangeButton", kOrange, {"Creeper1", "Creeper2", "Creeper3"}},
    {"BlueButton", kBlue, {"Climbers1", "Climbers2", "Climbers3"}},
    {"GreenButton", kGreen, {"Tree1", "Tree2", "Tree3"}},
};

// A missing object or one without an Image gives the colour -1, which equals none of the colours
// above. A mistyped path therefore fails its comparison instead of stopping the run on a null
// pointer.
Color ColourOf(const std::string& path) {
    auto* go = Obj(path);
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    return image ? image->color : Color{-1, -1, -1, -1};
}

struct ClassificationGames : lab_test::LabScene {
    // The scene is loaded again before each test, so picks, taps and verdicts do not carry over
    // from one test to the next.
    void SetUp() override { LoadLab(kScene, 0.3f); }
    void Pick(const std::string& button) { Click(kHabits + button); }
    // The slot's name is used twice in the path: Tap("Tree2") clicks
    // Canvas/HabitsScreen/Tree2Object/Tree2Img.
    void Tap(const std::string& slot) { Click(kHabits + slot + "Object/" + slot + "Img"); }
    Color Picture(const std::string& slot) { return ColourOf(kHabits + slot + "Object/" + slot + "Img"); }
    // Asks the Button itself and not its picture's colour, so the tests check separately that
    // Submit can be used and that it looks so.
    bool SubmitUsable() {
        auto* b = Obj(kHabits + "HabitsScreenSubmit")->GetComponent<engine::Button>();
        return b->enabled();
    }
    // Every habit's pictures coloured with its colour, but for the slots in `skip`.
    void ColourAllRight(const std::vector<std::string>& skip = {}) {
        // The colour is picked before its pictures are tapped, since a tap takes the colour picked
        // last. On return the green button is still the picked one, as the trees come last in the
        // table.
        for (const auto& h : kHabitsTable) {
            Pick(h.button);
            for (const char* s : h.slots)
                if (std::find(skip.begin(), skip.end(), s) == skip.end()) Tap(s);
        }
    }
};

// The tab bar marks the game on the screen, and only that one: the tabs look alike otherwise.
TEST_F(ClassificationGames, TheOpenGamesTabIsMarkedAndNoOther) {
    struct Tab {
        const char *tab, *screen;
    };
    // HabitsTab stands first because the lab opens on its screen; the check made before the first
    // click relies on tabs[0].
    const std::vector<Tab> tabs = {
        {"HabitsTab", "HabitsScreen"}, {"RootsTab", "RootsScreen"}, {"VenationTab", "VenationScreen"}};
    // Looks at every tab, so a screen or mark left on from the game before fails as surely as one
    // that is missing. The comparison is of pointers, not of text: it holds because each Tab
    // passed in is an element of tabs or a copy of one, with the same pointers.
    const auto expectMarked = [&](const Tab& open) {
        for (const Tab& t : tabs) {
            EXPECT_EQ(Shown("Canvas/" + std::string(t.screen)), t.tab == open.tab) << t.screen;
            EXPECT_EQ(Shown("Canvas/" + std::string(t.tab) + "Mark"), t.tab == open.tab) << t.tab;
        }
    };
    {
        SCOPED_TRACE("as the lab opens");
        expectMarked(tabs[0]);
    }
    // Goes to each of the other tabs, back to the first, and then clicks Venation twice running: a
    // click on the tab already open must leave it marked.
    for (const Tab& open : {tabs[1], tabs[2], tabs[0], tabs[2], tabs[2]}) {
        SCOPED_TRACE(open.tab);
        Click("Canvas/" + std::string(open.tab));
        expectMarked(open);
    }
}

TEST_F(ClassificationGames, ThePuzzleOpensWhiteWithSubmitGreyAndUnusable) {
    for (const auto& h : kHabitsTable) {
        EXPECT_EQ(ColourOf(kHabits + h.button), kWhite) << h.button;
        for (const char* s : h.slots) EXPECT_EQ(Picture(s), kWhite) << s;
    }
    EXPECT_FALSE(SubmitUsable());
    EXPECT_EQ(ColourOf(kHabits + "HabitsScreenSubmit"), kGrey);
    // The click is sent although Submit is disabled, to show that the state itself holds it back
    // and not just the grey look.
    Click(kHabits + "HabitsScreenSubmit");
    EXPECT_FALSE(Shown(kHabits + "HabitsScreenCorrect"));
    EXPECT_FALSE(Shown(kHabits + "HabitsScreenWrong")) << "an unusable Submit gives no verdict";
}

TEST_F(ClassificationGames, PickingAColourGreysItsButtonAndWhitensTheOthers) {
    // The picks follow one another without a Reset, so from the second round on the button picked
    // before must also turn white again: with yellow picked, pink goes from grey to white. The
    // inner comparison is of pointers and works because both loops walk the same table.
    for (const auto& picked : kHabitsTable) {
        Pick(picked.button);
        for (const auto& h : kHabitsTable)
            EXPECT_EQ(ColourOf(kHabits + h.button), h.button == picked.button ? kGrey : kWhite)
                << picked.button << " picked, " << h.button;
    }
}

TEST_F(ClassificationGames, ATapWithNoColourPickedMakesSubmitUsableAndTheVerdictWrong) {
    // The tap colours nothing yet still counts as an attempt, and that is enough to make Submit
    // usable.
    Tap("Tree2");
    EXPECT_EQ(Picture("Tree2"), kWhite) << "nothing picked: the picture keeps its colour";
    EXPECT_TRUE(SubmitUsable());
    EXPECT_EQ(ColourOf(kHabits + "HabitsScreenSubmit"), kWhite);
    Click(kHabits + "HabitsScreenSubmit");
    EXPECT_TRUE(Shown(kHabits + "HabitsScreenWrong"));
    EXPECT_FALSE(Shown(kHabits + "HabitsScreenCorrect"));
}

TEST_F(ClassificationGames, EachHabitColoursItsPicturesWithItsOwnColour) {
    for (const auto& h : kHabitsTable) {
        Pick(h.button);
        // One picture stands for its habit, the middle one: Herb2, Shrub2, Creeper2, Climbers2 and
        // Tree2.
        Tap(h.slots[1]);
        EXPECT_EQ(Picture(h.slots[1]), h.colour) << h.button;
    }
}

TEST_F(ClassificationGames, AWrongColourMendedCountsRightAndNextPaintsEveryPictureGreen) {
    Pick("BlueButton");
    Tap("Tree1");  // a tree coloured as a climber
    // Tree1 is tapped again here with green picked, which replaces the blue. The verdict must come
    // from the colour each picture has at Submit, not from a count of wrong taps on the way.
    ColourAllRight();
    Click(kHabits + "HabitsScreenSubmit");
    EXPECT_TRUE(Shown(kHabits + "HabitsScreenCorrect"));
    EXPECT_FALSE(Shown(kHabits + "HabitsScreenWrong"));
    // Next is a child of the verdict's panel, so its path depends on the verdict: this one is
    // under Correct, the tests with a wrong answer use the one under Wrong.
    Click(kHabits + "HabitsScreenCorrect/HabitsScreenCorrectNext");
    for (const auto& h : kHabitsTable)
        for (const char* s : h.slots) EXPECT_EQ(Picture(s), kPaintGreen) << s;
}

TEST_F(ClassificationGames, FourteenRightAndOneLeftWhiteIsWrongAndNextLeavesThatOneWhite) {
    // Five habits of three pictures make fifteen; leaving out Shrub2 colours fourteen. Shrub2 gets
    // no tap at all, so Next has to leave it white and not paint it red as a wrong answer.
    ColourAllRight({"Shrub2"});
    Click(kHabits + "HabitsScreenSubmit");
    EXPECT_TRUE(Shown(kHabits + "HabitsScreenWrong"));
    Click(kHabits + "HabitsScreenWrong/HabitsScreenWrongNext");
    for (const auto& h : kHabitsTable)
        for (const char* s : h.slots)
            EXPECT_EQ(Picture(s), std::string(s) == "Shrub2" ? kWhite : kPaintGreen) << s;
}

TEST_F(ClassificationGames, NextPaintsAPictureByItsLatestColour) {
    // (the colour picked before, the colour picked last, what Next paints)
    struct Case {
        const char* slot;
        const char* first;
        const char* last;
        Color painted;
    };
    const Case cases[] = {
        {"Herb1", "GreenButton", "Pink_button", kPaintGreen},   // wrong, then right
        {"Shrub1", "YellowButton", "OrangeButton", kPaintRed},  // right, then wrong
        {"Creeper1", "BlueButton", "BlueButton", kPaintRed},    // wrong twice
    };
    // The three pictures are coloured in one game, one after another, so each must keep its own
    // latest colour while the picked button changes for the others.
    for (const Case& c : cases) {
        Pick(c.first);
        Tap(c.slot);
        Pick(c.last);
        Tap(c.slot);
    }
    // With three of the fifteen pictures coloured and two of those wrong, the verdict is Wrong, so
    // the Next below is the one in that panel.
    Click(kHabits + "HabitsScreenSubmit");
    Click(kHabits + "HabitsScreenWrong/HabitsScreenWrongNext");
    for (const Case& c : cases) EXPECT_EQ(Picture(c.slot), c.painted) << c.slot;
    EXPECT_EQ(Picture("Tree3"), kWhite) << "a picture never coloured is not painted";
}

TEST_F(ClassificationGames, ResetWhitensEverythingAndTapsOnlyCountUntilAColourIsPicked) {
    ColourAllRight();
    // Submitting first puts up the Correct panel, so that Reset has a verdict to take down.
    Click(kHabits + "HabitsScreenSubmit");
    Click(kHabits + "HabitsScreenReset");
    for (const auto& h : kHabitsTable) {
        EXPECT_EQ(ColourOf(kHabits + h.button), kWhite);
        for (const char* s : h.slots) EXPECT_EQ(Picture(s), kWhite) << s;
    }
    EXPECT_FALSE(SubmitUsable());
    EXPECT_EQ(ColourOf(kHabits + "HabitsScreenSubmit"), kGrey);
    EXPECT_FALSE(Shown(kHabits + "HabitsScreenCorrect")) << "Reset puts the verdict away";
    // Green was the colour picked last before Reset. Herb1 staying white shows that Reset forgets
    // the pick as well as the colours, while the tap still makes Submit usable.
    Tap("Herb1");
    EXPECT_EQ(Picture("Herb1"), kWhite);
    EXPECT_TRUE(SubmitUsable());
}

// --- the earlier roots game ----------------------------------------------------------------------

TEST_F(ClassificationGames, TheEarlierRootsGameShowsSubmitAfterFourTapsWhateverTheyWere) {
    Click("Canvas/RootsTab");
    const std::string mango = kRoots + "MangoObject/MangoImg";
    // No type button has been clicked, so these taps give no plant a type. Submit must stay hidden
    // through the third tap and come with the fourth.
    for (int i = 0; i < 3; ++i) {
        Click(mango);
        EXPECT_FALSE(Shown(kRoots + "RootsScreenSubmit")) << i + 1 << " taps";
    }
    Click(mango);
    EXPECT_TRUE(Shown(kRoots + "RootsScreenSubmit")) << "one plant tapped four times counts four";
    Click(kRoots + "RootsScreenSubmit");
    EXPECT_TRUE(Shown(kRoots + "RootsScreenWrong"));
    // Obj is used here and not Shown: the button must not exist, which is more than being hidden.
    EXPECT_FALSE(Obj(kRoots + "RootsScreenWrong/RootsScreenWrongNext")) << "the earlier game has no Next";
}

TEST_F(ClassificationGames, TheEarlierRootsGameMovesEachResultIntoItsColoursRowAndResetTakesItBack) {
    Click("Canvas/RootsTab");
    Click(kRoots + "Fibrous");
    Click(kRoots + "MangoObject/MangoImg");
    // The result is looked up by its path under the row, so this passes once MangoResults has
    // become a child of Fibrous_Parent.
    EXPECT_TRUE(Shown(kRoots + "Fibrous_ParentRow/Fibrous_Parent/MangoResults"));
    Click(kRoots + "Tap");
    Click(kRoots + "MangoObject/MangoImg");
    EXPECT_TRUE(Shown(kRoots + "Tap_ParentRow/Tap_Parent/MangoResults")) << "the latest colour's row";
    // A lookup at the old path must find nothing, which tells a result that was moved from one
    // that was copied into the second row.
    EXPECT_FALSE(Obj(kRoots + "Fibrous_ParentRow/Fibrous_Parent/MangoResults"));
    // The plant's current type is kept in its object's tag: "Yellow" after the Tap button,
    // "Untagged" again after Reset.
    EXPECT_EQ(Obj(kRoots + "MangoObject")->tag, "Yellow");
    Click(kRoots + "RootsScreenReset");
    EXPECT_FALSE(Obj(kRoots + "Tap_ParentRow/Tap_Parent/MangoResults")) << "no row keeps a plant after Reset";
    EXPECT_EQ(Obj(kRoots + "MangoObject")->tag, "Untagged");
    EXPECT_EQ(ColourOf(kRoots + "MangoObject/MangoImg"), kWhite);
}

// A picture coloured after a verdict takes the verdict down, in each game: "Correct!" stood over a
// mango the student had just moved into the fibrous row. Submit then judges the pictures as they are.
TEST_F(ClassificationGames, APictureColouredAfterAVerdictTakesTheVerdictDownUntilSubmit) {
    struct Game {
        const char* tab;
        std::string screen;  // below Canvas, with its slash
        std::vector<std::pair<const char*, std::vector<const char*>>>
            right;             // each type's button, its plants
        const char* recolour;  // the type button, then the plant, coloured wrong after Correct
        const char* plant;
    };
    const Game games[] = {
        {"HabitsTab",
         "HabitsScreen/",
         {{"Pink_button", {"Herb1", "Herb2", "Herb3"}},
          {"YellowButton", {"Shrub1", "Shrub2", "Shrub3"}},
          {"OrangeButton", {"Creeper1", "Creeper2", "Creeper3"}},
          {"BlueButton", {"Climbers1", "Climbers2", "Climbers3"}},
          {"GreenButton", {"Tree1", "Tree2", "Tree3"}}},
         "BlueButton",
         "Tree2"},
        {"RootsTab",
         "RootsScreen/",
         {{"Fibrous", {"Grass", "Coconut"}}, {"Tap", {"Mango", "Hibiscus"}}},
         "Fibrous",
         "Mango"},
        {"VenationTab",
         "VenationScreen/",
         {{"Parallel", {"Banana", "Grass", "Coconut"}}, {"Reticulate", {"Mango", "Jackfruit", "Hibiscus"}}},
         "Parallel",
         "Hibiscus"},
    };
    // The three games are played in one loaded scene, without a Reset between them.
    for (const Game& g : games) {
        SCOPED_TRACE(g.tab);
        Click("Canvas/" + std::string(g.tab));
        // The objects carry the screen's name without the slash. "RootsScreen/" has 12 characters,
        // so the first 11 give "RootsScreen" and Submit is found at
        // Canvas/RootsScreen/RootsScreenSubmit.
        const std::string at = "Canvas/" + g.screen, name = g.screen.substr(0, g.screen.size() - 1);
        const auto picture = [&](const std::string& plant) { return at + plant + "Object/" + plant + "Img"; };
        for (const auto& [button, plants] : g.right) {
            Click(at + button);
            for (const char* plant : plants) Click(picture(plant));
        }
        Click(at + name + "Submit");
        // This must be an ASSERT: had Correct not appeared, the later check that it is gone would
        // pass without proving anything.
        ASSERT_TRUE(Shown(at + name + "Correct"));
        Click(at + g.recolour);
        Click(picture(g.plant));
        EXPECT_FALSE(Shown(at + name + "Correct")) << "Correct stands over a wrong colour";
        // The recoloured picture takes the old verdict down but brings no new one; Wrong has to
        // wait for the next Submit.
        EXPECT_FALSE(Shown(at + name + "Wrong"));
        Click(at + name + "Submit");
        EXPECT_TRUE(Shown(at + name + "Wrong"));
        EXPECT_FALSE(Shown(at + name + "Correct"));
    }
}

}  // namespace
