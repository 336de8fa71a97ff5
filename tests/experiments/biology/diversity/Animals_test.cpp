// The animal kingdom on the browser's own scene: each phylum's panel, each specimen's view with its
// model, caption and labels, leaving by Exit and Back, the key characteristics of what is open, and
// the orbit that only the sponge and cnidarian views free.
#include "experiments/biology/diversity/Animals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/experiments/biology/diversity/DiversityLab.h"

namespace {

using namespace diversity_test;

struct DiversityAnimals : DiversityLab {
    static Diversity::MouseMovement* Camera() {
        return engine::Camera::main()->gameObject()->GetComponent<Diversity::MouseMovement>();
    }
};

struct SpecimenCase {
    const char* phylum;
    const char* panel;
    const char* button;  // the specimen's button on the panel
    const char* caption;
    const char* model;  // under AnimalWorld
    bool freesOrbit;
};

const std::vector<SpecimenCase> kSpecimens = {
    {"Porifera", "poliferaUI", "syconButton", "sycon", "poliferaWorld/syconModel", true},
    {"Porifera", "poliferaUI", "spongillaButton", "spongilla", "poliferaWorld/spongillaModel", true},
    {"Coelenterata", "coelenterataUI", "hydraButton", "hydra", "coelenterataWorld/hydraModel", true},
    {"Platyhelminthes", "platyhelminthesUI", "liverflukeButton", "liverfluke", "platyhelminthesWorld/liverflukeModel",
     false},
    {"Nematoda", "nematodaUI", "ascariswormButton", "ascarisworm", "nematodaWorld/ascariswormModel", false},
    {"Annelida", "annelidaUI", "earthwormButton", "earthworm", "annelidaWorld/earthwormModel", false},
    {"Protochordata", "protochordataUI", "amphioxusButton", "amphioxus", "protochordataWorld/amphioxusModel", false},
};

TEST_F(DiversityAnimals, EachSpecimenOpensItsModelCaptionAndLabelsAndExitLeadsBackToItsPanel) {
    for (const auto& s : kSpecimens) {
        SCOPED_TRACE(s.button);
        OpenPhylum(s.phylum);
        ASSERT_TRUE(Shown(kUi + s.panel));
        EXPECT_FALSE(Shown(kUi + "KingdomTabs")) << "the panel takes the tab rows' place";
        Camera()->canCamMove = true;
        Ui(std::string(s.panel) + "/" + s.button);
        EXPECT_TRUE(Shown(std::string("AnimalWorld/") + s.model));
        EXPECT_TRUE(Shown(kUi + "Titles/" + s.caption));
        EXPECT_TRUE(Shown(kUi + "AnimalBar/ExitButton"));
        EXPECT_TRUE(Shown(kUi + "AnimalBar/LabelsTab"));
        EXPECT_FALSE(Shown(kUi + s.panel));
        EXPECT_FALSE(Shown("Lab")) << "the stage stands alone";
        EXPECT_TRUE(Camera()->canCamMove);
        Ui("AnimalBar/ExitButton");
        EXPECT_TRUE(Shown(kUi + s.panel)) << "Exit goes back to the phylum's panel";
        EXPECT_FALSE(Shown(std::string("AnimalWorld/") + s.model));
        EXPECT_FALSE(Shown(kUi + "Titles/" + s.caption));
        EXPECT_EQ(Camera()->canCamMove, !s.freesOrbit) << "leaving a sponge or cnidarian locks the orbit";
        Ui("AnimalBar/BackButton");
        EXPECT_TRUE(Shown(kUi + "KingdomTabs"));
        EXPECT_TRUE(Shown("Lab"));
        EXPECT_FALSE(Shown(kUi + s.panel));
        EXPECT_TRUE(Camera()->canCamMove) << "the overview's orbit is free";
    }
}

// The flatworms on their stand, as the student first sees each: the tapeworm's ribbon, seen from the
// front, stands no thinner on the screen than the liver fluke's leaf, not a thread.
TEST_F(DiversityAnimals, TheTapewormReadsOnItsStandAsTheLiverFlukeDoes) {
    auto drawnHeight = [](const std::string& path) {
        engine::GameObject* go = engine::testkit::Obj(path);
        if (!go) {
            ADD_FAILURE() << path << " not shown";
            return 0.f;
        }
        const engine::Bounds b = go->GetComponent<engine::Renderer>()->bounds();
        float lo = 1e9f, hi = -1e9f;
        for (int k = 0; k < 4; ++k) {  // its outline from the front, at its middle's depth
            const engine::Vector3 corner{k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                         b.center.z};
            const float y = engine::Camera::main()->WorldToScreenPoint(corner).y;
            lo = std::min(lo, y), hi = std::max(hi, y);
        }
        return hi - lo;
    };
    OpenPhylum("Platyhelminthes");
    Ui("platyhelminthesUI/tapewormButton");
    world.Step();
    const float tapeworm = drawnHeight("AnimalWorld/platyhelminthesWorld/tapewormModel/tapewormPart0");
    Ui("AnimalBar/ExitButton");
    Ui("platyhelminthesUI/liverflukeButton");
    world.Step();
    const float fluke = drawnHeight("AnimalWorld/platyhelminthesWorld/liverflukeModel/liverflukePart0");
    EXPECT_GE(tapeworm, fluke) << "the tapeworm " << tapeworm << " px tall, the liver fluke " << fluke;
}

TEST_F(DiversityAnimals, ADragRoundASpecimenKeepsTheCameraAsNearAsItStood) {
    // The orbit turned the camera at its default five metres: after one drag every specimen stood
    // small and far off until Reset.
    OpenPhylum("Porifera");
    Ui("poliferaUI/syconButton");
    Run(0.3f);
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Vector3 target = Camera()->target->position();
    const float before = (cam->position() - target).magnitude();
    engine::HeadlessInput::Drag({700, 500}, {820, 500}, 6);
    Run(0.3f);
    const float after = (cam->position() - target).magnitude();
    EXPECT_NEAR(after, before, 0.1f * before) << "the drag moved the camera from " << before << " to " << after
                                              << " m from the specimen";
}

TEST_F(DiversityAnimals, AHabitatsNameBoardOpensItsSpecimenAndOnlyItsOwn) {
    OpenPhylum("Coelenterata");
    ASSERT_TRUE(Shown("AnimalWorld/CoelenterataHabitat"));
    EXPECT_FALSE(Camera()->canCamMove) << "the habitat is seen from the front";
    Press("AnimalWorld/CoelenterataHabitat/coralsBoard");
    EXPECT_TRUE(Shown("AnimalWorld/coelenterataWorld/coralsModel"));
    EXPECT_FALSE(Shown("AnimalWorld/coelenterataWorld/anemoneModel"));
    EXPECT_FALSE(Shown("AnimalWorld/CoelenterataHabitat"));
    EXPECT_TRUE(Camera()->canCamMove);
}

// A phylum's panel has its name on the panel, and no title over the bench: a specimen's title bar
// left up by Back to phyla stood empty over the next phylum's panel.
TEST_F(DiversityAnimals, APhylumsPanelOpensWithNoEmptyTitleBarWhateverWasLeftBefore) {
    struct Way {
        const char* out;
        std::vector<const char*> clicks;
    };
    const Way ways[] = {{"Back to phyla from the specimen", {"AnimalBar/BackButton"}},
                        {"Exit, then Back to phyla", {"AnimalBar/ExitButton", "AnimalBar/BackButton"}}};
    for (const Way& w : ways) {
        SCOPED_TRACE(w.out);
        OpenPhylum("Coelenterata");
        Ui("coelenterataUI/coralsButton");
        ASSERT_TRUE(Shown(kUi + "Titles/TitleBackground")) << "the specimen's title";
        for (const char* c : w.clicks) Ui(c);
        for (const char* next : {"Platyhelminthes", "Coelenterata"}) {
            OpenPhylum(next);
            EXPECT_FALSE(Shown(kUi + "Titles/TitleBackground")) << next << ": an empty title bar";
            Ui("AnimalBar/BackButton");
        }
    }
}

// A phylum's panel and a specimen's view each offer one way back of the lab's own (the app's Back
// aside), and it says where it leads.
TEST_F(DiversityAnimals, APhylumOffersOneBackAndItNamesThePhyla) {
    for (const char* phylum : {"Porifera", "Mollusca"}) {
        SCOPED_TRACE(phylum);
        OpenPhylum(phylum);
        EXPECT_EQ(ShownBacks(), std::vector<std::string>{"Back to phyla"});
        Ui("AnimalBar/BackButton");
        EXPECT_TRUE(Shown(kUi + "AnimalGroups/" + phylum)) << "it leads to the phyla";
    }
    OpenPhylum("Porifera");
    Ui("poliferaUI/spongillaButton");
    EXPECT_EQ(ShownBacks(), std::vector<std::string>{"Back to phyla"});
}

TEST_F(DiversityAnimals, KeyCharacteristicsShowThoseOfTheOneViewOpenAndNothingOtherwise) {
    Ui("KingdomTabs/Animalia");
    Any(kUi + "AnimalBar/KeyButton")->SetActive(true);  // the key control with nothing open
    Ui("AnimalBar/KeyButton");
    EXPECT_FALSE(Shown(kUi + "CharacteristicsBackdrop")) << "nothing open, nothing shown";
    Ui("AnimalGroups/Mollusca");
    ASSERT_TRUE(Shown(kUi + "AnimalBar/KeyButton")) << "a panel-only phylum offers its key at once";
    Ui("AnimalBar/KeyButton");
    EXPECT_TRUE(Shown(kUi + "molluscaCharacteristics"));
    EXPECT_TRUE(Shown(kUi + "CharacteristicsBackdrop"));
    EXPECT_FALSE(Shown(kUi + "arthropodaCharacteristics"));
    Ui("molluscaCharacteristics/molluscaCharacteristicsClose");
    EXPECT_FALSE(Shown(kUi + "molluscaCharacteristics"));
    EXPECT_FALSE(Shown(kUi + "CharacteristicsBackdrop"));
    // Opening a phylum hides that phylum's own card, not another's.
    Ui("AnimalBar/BackButton");
    Ui("AnimalGroups/Arthropoda");
    Ui("AnimalBar/KeyButton");
    EXPECT_TRUE(Shown(kUi + "arthropodaCharacteristics"));
}

// The "i" on the key button is part of it: a click there, where a student presses what looks like a
// button of its own, opens the characteristics as the button's words do.
TEST_F(DiversityAnimals, TheKeysBadgeIsPressedWithItsButton) {
    OpenPhylum("Mollusca");
    ASSERT_TRUE(Shown(kUi + "AnimalBar/KeyButton/KeyBadge")) << "the badge comes with the key";
    const engine::Rect badge =
        engine::RectTransformUtility::ScreenRect(Any(kUi + "AnimalBar/KeyButton/KeyBadge")->transform());
    const engine::Rect key =
        engine::RectTransformUtility::ScreenRect(Any(kUi + "AnimalBar/KeyButton")->transform());
    EXPECT_TRUE(badge.x >= key.x && badge.x + badge.width <= key.x + key.width)
        << "it lies on the button's face";
    engine::HeadlessInput::Click({badge.x + badge.width / 2, badge.y + badge.height / 2});
    Run(0.3f);
    EXPECT_TRUE(Shown(kUi + "molluscaCharacteristics")) << "a press on the badge opened nothing";
}

TEST_F(DiversityAnimals, AVertebrateClassOpensItsPanelAndExitReturnsToTheClasses) {
    OpenPhylum("Vertebrata");
    ASSERT_TRUE(Shown(kUi + "AnimalGroups/Pisces"));
    Ui("AnimalGroups/Pisces");
    EXPECT_TRUE(Shown(kUi + "piscesUI"));
    EXPECT_FALSE(Shown(kUi + "AnimalGroups"));
    Ui("AnimalBar/KeyButton");
    EXPECT_TRUE(Shown(kUi + "piscesCharacteristics"));
    Ui("piscesCharacteristics/piscesCharacteristicsClose");
    Ui("piscesUI/piscesExit");
    EXPECT_FALSE(Shown(kUi + "piscesUI"));
    EXPECT_TRUE(Shown(kUi + "AnimalGroups/Aves")) << "the classes again";
    EXPECT_FALSE(Shown(kUi + "AnimalBar/KeyButton"));
}

TEST_F(DiversityAnimals, AClasssKeyCharacteristicsStandClearOfItsPanel) {
    // The class's panel stays open at the left under its card; centred, the card lay over its edge.
    OpenPhylum("Vertebrata");
    for (const std::string c : {"Cyclostomata", "Pisces", "Amphibia", "Reptilia", "Aves", "Mammalia"}) {
        SCOPED_TRACE(c);
        std::string name = c;
        name[0] = static_cast<char>(std::tolower(name[0]));
        Ui("AnimalGroups/" + c);
        Ui("AnimalBar/KeyButton");
        engine::GameObject* panel = Any(kUi + name + "UI");
        engine::GameObject* card = Any(kUi + name + "Characteristics");
        ASSERT_TRUE(Shown(kUi + name + "UI") && Shown(kUi + name + "Characteristics"));
        EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(panel->transform())
                         .Overlaps(engine::RectTransformUtility::ScreenRect(card->transform())));
        Ui(name + "Characteristics/" + name + "CharacteristicsClose");
        Ui(name + "UI/" + name + "Exit");
    }
}

TEST_F(DiversityAnimals, APhylumsKeyCharacteristicsStandClearOfItsPanel) {
    // A phylum's panel stays open at the left under its card; centred, the card hid the panel's
    // right edge (Mollusca's words among them).
    int beside = 0;
    for (const std::string phylum : {"Porifera", "Coelenterata", "Platyhelminthes", "Nematoda", "Annelida",
                                     "Protochordata", "Arthropoda", "Mollusca", "Echinodermata"}) {
        SCOPED_TRACE(phylum);
        std::string name = phylum == "Porifera" ? "polifera" : phylum;
        name[0] = static_cast<char>(std::tolower(name[0]));
        OpenPhylum(phylum);
        if (Shown(kUi + "AnimalBar/KeyButton")) {
            Ui("AnimalBar/KeyButton");
            ASSERT_TRUE(Shown(kUi + name + "Characteristics"));
            if (Shown(kUi + name + "UI")) {
                ++beside;
                EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(Any(kUi + name + "UI")->transform())
                                 .Overlaps(engine::RectTransformUtility::ScreenRect(
                                     Any(kUi + name + "Characteristics")->transform())));
            }
            Ui(name + "Characteristics/" + name + "CharacteristicsClose");
        }
        Ui("AnimalBar/BackButton");
    }
    EXPECT_GT(beside, 0) << "no phylum's card was opened over its panel";
}

TEST_F(DiversityAnimals, ExitWithNoStageOrTwoStagesChangesNothing) {
    OpenPhylum("Annelida");
    Ui("annelidaUI/leechButton");
    Any("AnimalWorld/nematodaWorld")->SetActive(true);  // a second stage showing
    Ui("AnimalBar/ExitButton");
    EXPECT_TRUE(Shown("AnimalWorld/annelidaWorld/leechModel")) << "two stages: Exit cannot tell which to leave";
    Any("AnimalWorld/nematodaWorld")->SetActive(false);
    Ui("AnimalBar/ExitButton");
    EXPECT_TRUE(Shown(kUi + "annelidaUI"));
}

TEST_F(DiversityAnimals, TheLabelsButtonHidesAndShowsTheSpecimensPartLabels) {
    OpenPhylum("Porifera");
    Ui("poliferaUI/syconButton");
    const std::string label = "AnimalWorld/poliferaWorld/syconModel/syconLabel0/syconLabel0Shown";
    EXPECT_TRUE(Shown(label));
    Ui("AnimalBar/LabelsTab/LabelsButton");
    EXPECT_FALSE(Shown(label));
    Ui("AnimalBar/LabelsTab/LabelsButton");
    EXPECT_TRUE(Shown(label));
}

TEST_F(DiversityAnimals, AWheelNotchTurnsTheFieldOfViewByADegreeAndMovesTheSlider) {
    const float before = FieldOfView();
    engine::HeadlessInput::Scroll(1.f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(FieldOfView(), before - 1);
    Camera()->is_test_scrolling = false;  // the tour's wheel switch off
    engine::HeadlessInput::Scroll(1.f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(FieldOfView(), before - 1) << "with the wheel switch off the wheel does nothing";
    engine::testkit::SetSlider(kUi + "RightButtons/ZoomSlider", 58);
    Run(0.05f);
    EXPECT_FLOAT_EQ(FieldOfView(), 58) << "the slider's value is the field of view";
}

}  // namespace
