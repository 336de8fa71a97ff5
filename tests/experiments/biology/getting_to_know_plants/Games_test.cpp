// The roots and leaf-venation games of the plants lab, by the student's clicks: the type buttons,
// the pictures coloured and counted, Submit, the verdict and Next's green and red.
#include <string>
#include <utility>
#include <vector>

#include "tests/experiments/biology/getting_to_know_plants/PlantsLab.h"

namespace plants_test {
namespace {

// Each game's plants with whether their right colour is the yellow type.
struct GameCase {
    const Game* game;
    std::vector<std::pair<std::string, bool>> plants;
};
const std::vector<GameCase> kGames = {
    {&kRootsGame, {{"Mango", true}, {"Grass", false}, {"Coconut", false}, {"Hibiscus", true}}},
    {&kVenationGame,
     {{"Banana", true}, {"Mango", false}, {"Jackfruit", false}, {"Grass", true}, {"Coconut", true}, {"Hibiscus", false}}},
};

struct SortingGames : PlantsLab {
    const Game* g = nullptr;
    void Open(const GameCase& c) {
        g = c.game;
        Tab(g->tab);
    }
    void Pick(bool yellow) { Click(g->screen + (yellow ? g->yellow : g->pink)); }
    std::string Picture(const std::string& plant) { return g->screen + plant + "Object/" + plant + "Img"; }
    void Tap(const std::string& plant) { Click(Picture(plant)); }
    // Every plant of the game given its right colour, one by one.
    void SortRight(const GameCase& c) {
        for (const auto& [plant, yellow] : c.plants) {
            Pick(yellow);
            Tap(plant);
        }
    }
    bool SubmitShown() { return Shown(g->screen + Prefix() + "Submit"); }
    std::string Prefix() { return g->tab == "RootsGame" ? "RootsScreen" : "VenationScreen"; }
    void Submit() { Click(g->screen + Prefix() + "Submit"); }
    bool Correct() { return Shown(g->screen + Prefix() + "Correct"); }
    bool Wrong() { return Shown(g->screen + Prefix() + "Wrong"); }
    // The Next of the verdict shown.
    void Next() {
        std::string kind = Correct() ? "Correct" : "Wrong";
        Click(g->screen + Prefix() + kind + "/" + Prefix() + kind + "Next");
    }
};

TEST_F(SortingGames, EveryPlantGivenItsRightColourIsCorrectAndNextPaintsThemAllGreen) {
    for (const GameCase& c : kGames) {
        Open(c);
        for (const auto& [plant, yellow] : c.plants) {
            Pick(yellow);
            Tap(plant);
            EXPECT_EQ(ColourOf(Picture(plant)), yellow ? kYellow : kPink) << plant;
        }
        ASSERT_TRUE(SubmitShown()) << g->tab;
        Submit();
        EXPECT_TRUE(Correct()) << g->tab;
        EXPECT_FALSE(Wrong());
        Next();
        for (const auto& [plant, _] : c.plants) EXPECT_EQ(ColourOf(Picture(plant)), kPaintGreen) << g->tab << " " << plant;
    }
}

TEST_F(SortingGames, SubmitComesWithTheLastCountedTapEvenWithNoTypePicked) {
    for (const GameCase& c : kGames) {
        Open(c);
        const std::string first = c.plants[0].first;
        for (std::size_t i = 1; i < c.plants.size(); ++i) {
            Tap(first);
            EXPECT_FALSE(SubmitShown()) << g->tab << " after " << i << " taps";
        }
        Tap(first);
        EXPECT_TRUE(SubmitShown()) << g->tab;
        EXPECT_EQ(ColourOf(Picture(first)), kWhite) << "no type picked: nothing coloured";
        Submit();
        EXPECT_TRUE(Wrong()) << g->tab;
        EXPECT_FALSE(Correct());
    }
}

TEST_F(SortingGames, NextPaintsEachPlantByItsLatestPickAndLeavesAnUncolouredOneWhite) {
    Open(kGames[0]);
    // Mango (tap root) yellow then pink: red. Grass (fibrous) yellow then pink: green. Coconut
    // (fibrous) pink: green. Hibiscus never coloured, tapped with no type picked first.
    Tap("Hibiscus");
    Pick(true);
    Tap("Mango");
    Tap("Grass");
    Pick(false);
    Tap("Mango");
    Tap("Grass");
    Tap("Coconut");
    ASSERT_TRUE(SubmitShown());
    Submit();
    ASSERT_TRUE(Wrong());
    Next();
    EXPECT_EQ(ColourOf(Picture("Mango")), kPaintRed);
    EXPECT_EQ(ColourOf(Picture("Grass")), kPaintGreen);
    EXPECT_EQ(ColourOf(Picture("Coconut")), kPaintGreen);
    EXPECT_EQ(ColourOf(Picture("Hibiscus")), kWhite);
}

TEST_F(SortingGames, AWrongPlantMendedMakesTheVerdictCorrectAndEachResultSitsInItsColoursRow) {
    Open(kGames[0]);
    const std::string rows = g->screen;
    Pick(false);
    Tap("Mango");  // a tap root coloured fibrous
    EXPECT_TRUE(Shown(rows + "Fibrous_ParentRow/Fibrous_Parent/MangoResults"));
    SortRight(kGames[0]);
    EXPECT_TRUE(Shown(rows + "Tap_ParentRow/Tap_Parent/MangoResults"));
    EXPECT_TRUE(Shown(rows + "Tap_ParentRow/Tap_Parent/HibiscusResults"));
    EXPECT_TRUE(Shown(rows + "Fibrous_ParentRow/Fibrous_Parent/GrassResults"));
    Submit();
    EXPECT_TRUE(Correct());
}

// A plant coloured after a verdict takes the verdict down, in each game: "Correct!" stood beside a
// mango the student had just moved into the fibrous row. Submit then judges the plants as they are.
TEST_F(SortingGames, APlantColouredAfterAVerdictTakesTheVerdictDownUntilSubmit) {
    for (const GameCase& c : kGames) {
        Open(c);
        SortRight(c);
        Submit();
        ASSERT_TRUE(Correct()) << g->tab;
        const auto& [plant, yellow] = c.plants[0];
        Pick(!yellow);
        Tap(plant);
        EXPECT_FALSE(Correct()) << g->tab << ": Correct stands beside a wrong colour";
        EXPECT_FALSE(Wrong()) << g->tab;
        Submit();
        EXPECT_TRUE(Wrong()) << g->tab;
        EXPECT_FALSE(Correct()) << g->tab;
        // Put right again, the verdict waits for Submit once more, which now says Correct.
        Pick(yellow);
        Tap(plant);
        EXPECT_FALSE(Wrong()) << g->tab;
        Submit();
        EXPECT_TRUE(Correct()) << g->tab;
    }
}

TEST_F(SortingGames, ResetStartsTheRoundAgainWithNothingPickedColouredOrSorted) {
    Open(kGames[1]);
    for (const auto& [plant, yellow] : kGames[1].plants) {
        Pick(!yellow);
        Tap(plant);
    }
    Submit();
    ASSERT_TRUE(Wrong());
    Click(g->screen + "VenationScreenReset");
    EXPECT_FALSE(SubmitShown());
    EXPECT_FALSE(Wrong()) << "Reset puts the verdict away";
    EXPECT_EQ(ColourOf(g->screen + "Reticulate"), kWhite);
    EXPECT_EQ(ColourOf(g->screen + "Parallel"), kWhite);
    for (const auto& [plant, _] : kGames[1].plants) {
        EXPECT_EQ(ColourOf(Picture(plant)), kWhite) << plant;
        EXPECT_EQ(Obj(g->screen + plant + "Object")->tag, "Untagged") << plant;
    }
    EXPECT_FALSE(Obj(g->screen + "Parallel_ParentRow/Parallel_Parent/BananaResults"));
    Tap("Banana");
    EXPECT_EQ(ColourOf(Picture("Banana")), kWhite) << "no type is picked after Reset";
}

TEST_F(SortingGames, PickingATypeGreysItsButtonOnly) {
    Open(kGames[0]);
    Pick(true);
    EXPECT_EQ(ColourOf(g->screen + "Tap"), kGrey);
    EXPECT_EQ(ColourOf(g->screen + "Fibrous"), kWhite);
    Pick(false);
    EXPECT_EQ(ColourOf(g->screen + "Tap"), kWhite);
    EXPECT_EQ(ColourOf(g->screen + "Fibrous"), kGrey);
}

TEST_F(SortingGames, ATabOpensItsGameAndClosesTheOther) {
    Tab("VenationGame");
    EXPECT_TRUE(Shown("Activities/VenationGame"));
    EXPECT_FALSE(Shown("Activities/RootsGame"));
    Tab("RootsGame");
    EXPECT_TRUE(Shown("Activities/RootsGame"));
    EXPECT_FALSE(Shown("Activities/VenationGame"));
}

}  // namespace
}  // namespace plants_test
