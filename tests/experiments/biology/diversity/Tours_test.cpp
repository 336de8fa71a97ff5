// The two guided tours on the browser's own scene, by the student's presses: the animal tour leaves
// only the asked phylum usable and visits the classes in their order; the plant tour's gates pass
// the one usable control on, and a name board's click moves the cards on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "engine/testing/Probes.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/diversity/DiversityLab.h"

namespace {

using namespace diversity_test;

struct DiversityTours : DiversityLab {
    int Card(const std::string& manager) {
        return Any("Managers/" + manager)->GetComponent<framework::InstructionsManager>()->instructionCounter;
    }
    std::string CardText(const std::string& card) { return engine::testkit::TextOf(kUi + card + "/GuideText"); }
    void Next(const std::string& card) {
        Click(kUi + card + "/GuideNext");
        Run(0.2f);
    }
    // A tour ("AnimalTour", "PlantTour") started by its button and read by Next alone up to its card
    // starting `last`: `before` sees each card's words ahead of its Next, `after` once the Next has
    // acted and `settle` more seconds have run; each Next moves the tour on by one card.
    void WalkByNext(const std::string& tour, const std::string& last, float settle,
                    const std::function<void(const std::string&)>& before,
                    const std::function<void(const std::string&)>& after) {
        Ui(tour + "Button");
        Run(0.2f);
        for (int k = 0; k < 60 && Shown(kUi + tour + "Card"); ++k) {
            const std::string words = CardText(tour + "Card");
            if (words.rfind(last, 0) == 0) break;
            before(words);
            const int at = Card(tour + "Manager");
            Next(tour + "Card");
            if (settle > 0) Run(settle);
            EXPECT_EQ(Card(tour + "Manager"), at + 1) << "Next on \"" << words << "\"";
            after(words);
        }
    }
};

const char* kPhyla[] = {"Porifera", "Coelenterata", "Platyhelminthes", "Nematoda", "Annelida",
                        "Arthropoda", "Mollusca", "Echinodermata", "Protochordata", "Vertebrata"};

TEST_F(DiversityTours, TheAnimalTourLeavesOnlyTheAskedPhylumUsableAndWalksTheClassesInOrder) {
    Ui("AnimalTourButton");
    Run(0.2f);
    EXPECT_TRUE(Shown(kUi + "AnimalTourBanner"));
    for (const char* p : kPhyla) EXPECT_FALSE(Usable(kUi + "AnimalGroups/" + p)) << p;
    EXPECT_FALSE(Usable(kUi + "RightButtons/ZoomInButton"));
    for (int i = 0; i < 5; ++i) Next("AnimalTourCard");  // the camera, labels and key cards
    EXPECT_TRUE(Usable(kUi + "AnimalGroups/Porifera"));
    EXPECT_FALSE(Usable(kUi + "AnimalGroups/Platyhelminthes"));
    Ui("AnimalGroups/Porifera");
    EXPECT_TRUE(Shown(kUi + "poliferaUI"));
    int before = Card("AnimalTourManager");
    Ui("poliferaUI/spongillaButton");
    EXPECT_EQ(Card("AnimalTourManager"), before + 1) << "the Spongilla view moves the cards on once";
    EXPECT_TRUE(Shown("AnimalWorld/poliferaWorld/spongillaModel"));
    Next("AnimalTourCard");  // leave Spongilla
    EXPECT_TRUE(Shown(kUi + "poliferaUI"));
    Ui("AnimalBar/BackButton");
    EXPECT_TRUE(Usable(kUi + "AnimalGroups/Platyhelminthes"));
    EXPECT_FALSE(Usable(kUi + "AnimalGroups/Porifera")) << "a visited phylum is locked again";
    Ui("AnimalGroups/Platyhelminthes");
    EXPECT_FALSE(Usable(kUi + "platyhelminthesUI/tapewormButton"));
    ASSERT_TRUE(Usable(kUi + "platyhelminthesUI/liverflukeButton"));
    Ui("platyhelminthesUI/liverflukeButton");
    EXPECT_TRUE(Shown("AnimalWorld/platyhelminthesWorld/liverflukeModel"));
    // The rest is read and moved on by Next: fluke, back, annelids, leech, arthropods, molluscs,
    // echinoderms, then the vertebrates' classes one at a time.
    for (int i = 0; i < 12; ++i) Next("AnimalTourCard");
    ASSERT_TRUE(Shown(kUi + "AnimalGroups/Cyclostomata"));
    const char* order[] = {"Cyclostomata", "Pisces", "Amphibia", "Reptilia", "Aves", "Mammalia"};
    for (const char* cls : order) {
        SCOPED_TRACE(cls);
        for (const char* other : order)
            EXPECT_EQ(Usable(kUi + "AnimalGroups/" + other), std::string(other) == cls) << other;
        Ui(std::string("AnimalGroups/") + cls);
        std::string panel = std::string(cls);
        panel[0] = static_cast<char>(panel[0] - 'A' + 'a');
        EXPECT_TRUE(Shown(kUi + panel + "UI"));
        Next("AnimalTourCard");
    }
    EXPECT_FALSE(Shown(kUi + "AnimalGroups/Cyclostomata")) << "the tour's end folds the rows";
}

// "Press Spongilla." shows a Next like every card: pressed instead of the button, it opens the same
// view and moves on once, so the next card never speaks of a view that is not there.
TEST_F(DiversityTours, TheSpongillaCardsNextOpensTheViewItAsksFor) {
    Ui("AnimalTourButton");
    Run(0.2f);
    for (int i = 0; i < 5; ++i) Next("AnimalTourCard");
    Ui("AnimalGroups/Porifera");
    ASSERT_EQ(CardText("AnimalTourCard"), "Sponges live fixed to rocks under water. Press Spongilla.");
    int before = Card("AnimalTourManager");
    Next("AnimalTourCard");
    EXPECT_EQ(Card("AnimalTourManager"), before + 1);
    EXPECT_EQ(CardText("AnimalTourCard"), "Spongilla is a sponge of fresh water. Press Next to leave it.");
    EXPECT_TRUE(Shown("AnimalWorld/poliferaWorld/spongillaModel"));
    Next("AnimalTourCard");  // leave Spongilla
    EXPECT_TRUE(Shown(kUi + "poliferaUI"));
}

// A restless student reads the animal tour by Next alone: a card that asks for a press does the press
// at its Next (alone it moved the card on with nothing opened, and the next card spoke of a view that
// was not there), each Next moves one card on, and the tour reaches its end.
TEST_F(DiversityTours, TheAnimalTourWalkedByNextAloneOpensWhatEachCardAsksFor) {
    struct Asked {
        const char* card;   // the card's words
        std::string shown;  // what its Next opens
    };
    const std::vector<Asked> asked = {
        {"Press Porifera, the sponges.", kUi + "poliferaUI"},
        {"Press Back to phyla.", kUi + "AnimalGroups/Platyhelminthes"},
        {"Press Platyhelminthes, the flatworms.", kUi + "platyhelminthesUI"},
        {"Press Liver fluke.", "AnimalWorld/platyhelminthesWorld/liverflukeModel"},
        {"Press Cyclostomata.", kUi + "cyclostomataUI"},
        {"Press Pisces.", kUi + "piscesUI"},
        {"Press Mammalia.", kUi + "mammaliaUI"},
    };
    std::size_t seen = 0;
    WalkByNext(
        "AnimalTour", "That is the end of the animal tour", 0, [](const std::string&) {},
        [&](const std::string& words) {
            for (const Asked& a : asked)
                if (words == a.card) {
                    ++seen;
                    EXPECT_TRUE(Shown(a.shown)) << "Next on \"" << a.card << "\" left " << a.shown << " shut";
                }
        });
    EXPECT_EQ(seen, asked.size()) << "cards of the list not met on the way";
    EXPECT_EQ(CardText("AnimalTourCard").rfind("That is the end of the animal tour", 0), 0u);
}

// The plant tour read by Next alone to its end: each card that asks for a press or a click does it at
// its Next and passes the gate on, so the control the next card asks for is the usable one (alone,
// Next left the Left view button lit under a card asking for the Front one, and moved a name board's
// card on with no model opened under a card asking to quit it).
TEST_F(DiversityTours, ThePlantTourWalkedByNextAloneDoesEachPressItAsksFor) {
    struct Asked {
        const char* card;
        std::string after;  // usable or shown after its Next
    };
    const std::vector<Asked> asked = {
        {"Press the Left view button to look from the left.",
         kUi + "RightButtons/CamViewButtons/FrontViewButton"},
        {"Press Thallophyta, the plants with no roots, stems or leaves.",
         kUi + "PlantGroups/SpirogyraButton"},
        {"Press Spirogyra.", "PlantWorld/SpirogyraBoard"},
        {"Spirogyra grows in ponds. Click its name board in the tray.", "PlantWorld/SpirogyraModel"},
        {"Its model shows the filament of cells. Click the filament to look closer.",
         "PlantWorld/SpirogyraModel2"},
        {"Its model shows the filament of cells. Click the filament to look closer.",
         kUi + "PlantBar/SpirogyraQuit"},
        {"Chara grows in fresh water. Click its name board.", "PlantWorld/CharaModel"},
        {"Chara grows in fresh water. Click its name board.", kUi + "PlantBar/CharaTourQuit"},
        {"Riccia grows flat on damp soil. Click its name board.", "PlantWorld/RicciaModel"},
        {"Riccia grows flat on damp soil. Click its name board.", kUi + "PlantBar/RicciaTourQuit"},
        {"Click Marchantia's name board.", "PlantWorld/MarchantiaModel"},
        {"Click Marchantia's name board.", kUi + "PlantBar/MarchantiaTourQuit"},
        {"Marsilea is a water fern. Click its name board.", "PlantWorld/MarsileaModel"},
        {"Marsilea is a water fern. Click its name board.", kUi + "PlantBar/MarsileaTourQuit"},
        {"Click the fern's name board.", "PlantWorld/FernModel"},
        {"Click the fern's name board.", kUi + "PlantBar/FernTourQuit"},
    };
    std::size_t seen = 0;
    WalkByNext(
        "PlantTour", "That is the end of the plant tour", 1.2f, [](const std::string&) {},
        [&](const std::string& words) {
            for (const Asked& a : asked)
                if (words == a.card) {
                    ++seen;
                    EXPECT_TRUE(Shown(a.after) && (a.after.rfind(kUi, 0) != 0 || Usable(a.after)))
                        << "Next on \"" << a.card << "\": " << a.after;
                }
        });
    EXPECT_EQ(seen, asked.size()) << "cards of the list not met on the way";
    EXPECT_EQ(CardText("PlantTourCard").rfind("That is the end of the plant tour", 0), 0u);
}

// On the laptop's screen, each card of the plant tour stands clear of the specimen's model it shows and
// of the model's part names (the chara's card stood over the plant's top and its "Whorl of branches").
TEST_F(DiversityTours, ThePlantToursCardsStandClearOfTheModelsAndTheirNames) {
    on_screen::LaptopScreen laptop;
    Run(0.1f);
    const char* models[] = {"SpirogyraModel", "SpirogyraModel2", "SpirogyraModel3", "CharaModel",
                            "RicciaModel",    "MarchantiaModel", "MarsileaModel",   "FernModel"};
    std::size_t seen = 0;
    // The camera comes to the stand in the 1.5 s after a Next.
    WalkByNext(
        "PlantTour", "That is the end of the plant tour", 1.5f,
        [&](const std::string& words) {
            const engine::Rect card = on_screen::Laid(kUi + "PlantTourCard");
            for (const char* model : models) {
                const std::string m = std::string("PlantWorld/") + model;
                if (!Shown(m)) continue;
                ++seen;
                for (const engine::Rect& shape : on_screen::EachDrawn(Any(m)))
                    EXPECT_FALSE(card.Overlaps(shape)) << "the card \"" << words << "\" over " << model;
                for (auto* name : Any(m)->GetComponentsInChildren<engine::TextMesh>())
                    EXPECT_FALSE(card.Overlaps(on_screen::WordOnScreen(*name).box))
                        << "the card \"" << words << "\" over " << model << "'s \"" << name->text << "\"";
            }
        },
        [](const std::string&) {});
    EXPECT_GE(seen, 6u) << "the tour showed too few models to look at";
}

TEST_F(DiversityTours, TheAnimalTourHandlersOfTheStudentsControlsActOnlyInTheTour) {
    OpenPhylum("Porifera");
    Ui("poliferaUI/spongillaButton");
    Ui("AnimalBar/ExitButton");
    Press("AnimalWorld/PoriferaHabitat/syconBoard");
    EXPECT_TRUE(Shown("AnimalWorld/poliferaWorld/syconModel")) << "outside the tour the sycon board still works";
}

TEST_F(DiversityTours, ThePlantTourPassesTheOneUsableControlOnAndABoardClickMovesTheCardsOn) {
    Ui("PlantTourButton");
    Run(0.2f);
    Next("PlantTourCard");
    EXPECT_TRUE(Usable(kUi + "RightButtons/CamViewButtons/LeftViewButton"));
    EXPECT_FALSE(Usable(kUi + "RightButtons/CamViewButtons/FrontViewButton"));
    EXPECT_FALSE(Usable(kUi + "RightButtons/CamViewButtons/TopViewButton"));
    Ui("RightButtons/CamViewButtons/LeftViewButton");
    Run(1.2f);
    EXPECT_TRUE(Usable(kUi + "RightButtons/CamViewButtons/FrontViewButton"));
    Ui("RightButtons/CamViewButtons/FrontViewButton");
    Run(1.2f);
    engine::HeadlessInput::Drag({700, 500}, {820, 500}, 6);
    Run(0.3f);
    Next("PlantTourCard");
    EXPECT_TRUE(Usable(kUi + "RightButtons/ZoomInButton"));
    Next("PlantTourCard");
    Next("PlantTourCard");
    EXPECT_TRUE(Usable(kUi + "KingdomTabs/Plantae"));
    Ui("KingdomTabs/Plantae");
    EXPECT_TRUE(Usable(kUi + "PlantGroups/Thallophyta"));
    EXPECT_FALSE(Usable(kUi + "PlantGroups/Bryophyta")) << "only Thallophyta leads on";
    Ui("PlantGroups/Thallophyta");
    EXPECT_TRUE(Usable(kUi + "PlantGroups/SpirogyraButton"));
    EXPECT_FALSE(Usable(kUi + "PlantGroups/CharaButton"));
    Ui("PlantGroups/SpirogyraButton");
    int before = Card("PlantTourManager");
    Press("PlantWorld/SpirogyraBoard");
    EXPECT_EQ(Card("PlantTourManager"), before + 1) << "the board moves the cards on";
    Press("PlantWorld/SpirogyraModel");
    EXPECT_EQ(Card("PlantTourManager"), before + 2) << "and so does the filament";
    EXPECT_TRUE(Shown("PlantWorld/SpirogyraModel2"));
}

TEST_F(DiversityTours, OutsideThePlantTourTheGatesLeaveEveryControlAsItWas) {
    OpenPlantGroup("Bryophyta");
    Ui("PlantGroups/RicciaButton");
    Press("PlantWorld/RicciaBoard");
    EXPECT_TRUE(Shown(kUi + "PlantBar/RicciaQuit")) << "the model keeps its own quit button";
    EXPECT_FALSE(Shown(kUi + "PlantBar/RicciaTourQuit"));
    EXPECT_TRUE(Usable(kUi + "PlantBar/RicciaModelButtons/RicciaKey"));
}

}  // namespace
