/*
 * Builds the presets of the five farming games and answers two lookups on them: a card by its text
 * and a spacing band by the slider's value. Each preset starts from the defaults of `FarmProfile`,
 * changes the switches in which its game differs, then fills the cards through `Card` or
 * `CropCard`. Flags that follow from a card's stage or button are set in a loop afterwards, so the
 * cards have to be in place first. The lookups return pointers into the profile's own lists, which
 * hold only while the profile lives and those lists stay unchanged.
 */
#include "experiments/kit/farming/FarmProfile.h"

namespace kit {

// The first card with exactly this text wins. The crop game relies on the exact match:
// "Traditional" is a card of stage 4 and "Traditional " with a trailing blank is one of stage 5,
// so trimming either text would merge the two.
const FarmCard* FarmProfile::CardOf(const std::string& text) const {
    for (const FarmCard& c : cards)
        if (c.text == text) return &c;
    return nullptr;
}

// Takes the first band whose `upTo` reaches the value, which is why the bands must stay in rising
// order. With the crop bands 0 gives the first, 7 the second (up to 10), 30 the last and 31 null;
// a negative value falls into the first.
const SpacingBand* FarmProfile::BandOf(int value) const {
    for (const SpacingBand& b : bands)
        if (value <= b.upTo) return &b;
    return nullptr;
}

namespace {

// A husbandry card: button, scene object and card index are one number.
FarmCard Card(int k, std::string text, int stage, int health, int productivity, int land, bool slider = false,
              bool landOnly = false) {
    // Group, anchor and pose keep their defaults (0, empty and -1), so these cards ask for no
    // highlight group and no camera pose.
    FarmCard c;
    c.text = std::move(text);
    c.stage = stage;
    c.button = c.object = k;
    c.health = health;
    c.productivity = productivity;
    c.land = land;
    c.slider = slider;
    c.landOnly = landOnly;
    return c;
}

// A crop card: its button, highlight group, scene object, rotation range, camera anchor and pose.
FarmCard CropCard(int button, std::string text, int stage, int group, int object, bool wide, std::vector<int> anchor,
              int pose, int health, int productivity, int land) {
    // The sowing and harvest flags are left off here; `Crop` sets them from the stage.
    FarmCard c;
    c.text = std::move(text);
    c.stage = stage;
    c.button = button;
    c.object = object;
    c.group = group;
    c.wideRange = wide;
    c.anchor = std::move(anchor);
    c.pose = pose;
    c.health = health;
    c.productivity = productivity;
    c.land = land;
    return c;
}

}  // namespace

FarmProfile FarmProfile::Crop() {
    const std::vector<int> a10{1, 0}, a100{1, 0, 0};
    FarmProfile p;
    p.stages = 7;
    // The best card of each of the seven stages gives 5, which makes 35, and the best spacing row
    // adds 5 more, for health as for productivity.
    p.outOf = "/40";
    p.view = View::Invoked;
    p.backHiddenWhenCreated = false;
    p.postProcessing = false;
    // Entry 8 of the card buttons is the random button, so the cards skip it. From "Manure" on, a
    // card's button is one more than its object: "Drip" has button 13 and object 12.
    p.randomButton = 8;
    p.choiceHidesObjects = p.choicePoses = p.proceedHidesEarlier = p.spacingRow = true;
    p.openedStep = "OpenedFarm";
    p.stageStep = "PlayedStage";
    p.boardStep = "ScoreBoard";
    p.infoReset = InfoReset::All;
    p.reloadScene = "CropManagement";
    p.rowTemplateField = "TextScorePanelPrefab";
    p.stepTenSetsSlider = true;
    p.cards = {
        CropCard(0, "Add Water + Humus", 0, 1, 0, true, a10, 0, 5, 5, 0),
        CropCard(1, "Add only Humus and no Water", 0, 1, 1, true, a10, 0, 4, 4, 0),
        CropCard(2, "No Humus + No Water", 0, 1, 2, true, a10, 0, 3, 3, 0),
        CropCard(3, "Plough", 1, 1, 3, true, a100, 1, 4, 4, 1),
        CropCard(4, "Hoe", 1, 1, 4, true, a100, 1, 3, 3, 1),
        CropCard(5, "Cultivator", 1, 1, 5, true, a100, 1, 5, 5, 1),
        CropCard(6, "Seed drill", 2, 2, 6, true, a10, 2, 5, 5, 2),
        CropCard(7, "Manually", 2, 2, 7, false, a100, 7, 4, 4, 2),
        CropCard(9, "Manure", 3, 3, 8, true, a10, 0, 5, 4, 3),
        CropCard(10, "Fertilizer", 3, 3, 9, true, a10, 2, 3, 5, 3),
        CropCard(11, "Traditional", 4, 1, 10, true, a10, 3, 3, 3, 3),
        CropCard(12, "Sprinklers", 4, 1, 11, true, a10, 4, 4, 4, 3),
        CropCard(13, "Drip", 4, 1, 12, true, a10, 5, 5, 5, 3),
        CropCard(14, "Traditional ", 5, 3, 13, false, a100, 8, 4, 4, 1),
        CropCard(15, "Weedicide", 5, 3, 14, true, a10, 2, 5, 5, 1),
        CropCard(16, "Sickle", 6, 3, 15, false, a100, 10, 4, 4, -1),
        CropCard(17, "Harvester", 6, 3, 16, true, a100, 9, 5, 5, -1),
    };
    // Taken by reference, since the flags must land in the stored cards. Both cards of stage 2
    // open the spacing choice and both of stage 6 count as harvest.
    for (FarmCard& c : p.cards) {
        c.sowing = c.stage == 2;
        c.harvest = c.stage == 6;
    }
    p.bands = {{0, "Equidistant <10 cms", "Equidistant <10cm", 3, 5},
               {10, "Equidistant 15 to 20 cms", "Equidistant 15 to 20 cm", 5, 5},
               {20, "Equidistant 20 to 30 cms", "Equidistant 20 to 30 cm", 5, 4},
               {30, "Equidistant >30 cms", "Equidistant >30 cm", 5, 3}};
    return p;
}

FarmProfile FarmProfile::Cattle() {
    FarmProfile p;
    // The drag is the orbit camera's: the game's own turn of the same camera on the same drag swung
    // it to its limits while the orbit moved it, and the yard left the screen.
    p.view = View::WheelOnly;
    // The three feed cards of stage 2 turn the slider on, and the information panel resets its
    // frame.
    p.infoReset = InfoReset::SliderFrame;
    p.cards = {Card(0, "Cross breed Cow", 0, 4, 4, -1),
               Card(1, "Jersey cow", 0, 3, 5, 0),
               Card(2, "Red sindhi cow", 0, 5, 3, 0),
               Card(3, "Fence", 1, 3, 3, 1),
               Card(4, "Basic stable", 1, 4, 4, 1),
               Card(5, "Stable + temperature controlled", 1, 5, 5, 1),
               Card(6, "Fermented Fodder", 2, 4, 5, 2, true),
               Card(7, "Cotton seeds", 2, 4, 4, 2, true),
               Card(8, "Concentrates", 2, 5, 3, 3, true),
               Card(9, "Vaccination", 3, 5, 5, 3),
               Card(10, "No Vaccination", 3, 3, 3, 3)};
    return p;
}

FarmProfile FarmProfile::Poultry() {
    FarmProfile p;
    p.view = View::WheelOnly;
    p.fieldOfView = false;
    p.proceedCamera = false;
    // The blank at the end of the "Calcium + Vitamins (Egg) " text is part of what `CardOf`
    // compares. The vaccination cards pass `false, true`: no slider, but all land visuals hidden
    // before their own is shown.
    p.cards = {Card(0, "Cross Breed Fowl (Both)", 0, 4, 4, -1),
               Card(1, "Leghorn (Eggs)", 0, 3, 5, 0),
               Card(2, "Aseel (Meat)", 0, 5, 3, 0),
               Card(3, "Cages", 1, 4, 3, 1),
               Card(4, "Hen Coop", 1, 4, 5, 1),
               Card(5, "Shelter/Coop + temperature controlled", 1, 4, 5, 1),
               Card(6, "Protein + Fat (Meat)", 2, 5, 3, 2, true),
               Card(7, "Calcium + Vitamins (Egg) ", 2, 3, 5, 2, true),
               Card(8, "Fibrous (Oat Hull)", 2, 3, 3, 3, true),
               Card(9, "steroid Feed (Meat)", 2, 5, 2, 3),
               Card(10, "Grains (Both)", 2, 4, 4, 3),
               Card(11, "Vaccination", 3, 5, 5, 3, false, true),
               Card(12, "No Vaccination", 3, 3, 3, 3, false, true)};
    return p;
}

FarmProfile FarmProfile::Bee() {
    FarmProfile p;
    p.view = View::WheelOnly;  // the drag is the orbit camera's, as in the cattle game
    // The cards still carry health scores, though only productivity is written out.
    p.productivityOnly = true;
    p.cards = {Card(0, "Apis Mellifera", 0, 4, 5, -1),
               Card(1, "Apis Florae", 0, 3, 4, 0),
               Card(2, "Apis Cerana Indica", 0, 5, 3, 0),
               Card(3, "Lagstorth Hives", 1, 4, 5, 1),
               Card(4, "Warre Hive", 1, 4, 5, 1),
               Card(5, "Natural Hive", 1, 4, 4, 1),
               Card(6, "Garden with 2 types of flowers", 2, 5, 3, 2, true),
               Card(7, "Garden with multiple types of flowers", 2, 3, 5, 2, true),
               Card(8, "Honey", 3, 3, 5, 3, true),
               Card(9, "Wax", 3, 5, 3, 3)};
    return p;
}

FarmProfile FarmProfile::Fish() {
    FarmProfile p;
    p.stages = 5;
    // The best productivity of the five stages adds up to 25, and the two water scores add at most
    // 5 each, which gives 35.
    p.outOf = "/35";
    p.view = View::WheelOnly;
    p.proceedCamera = false;
    p.stepTenSetsSlider = true;
    p.cards = {Card(0, "Extensive", 0, 4, 4, -1),
               Card(1, "Intensive", 0, 3, 5, 0),
               Card(2, "Marine Fisheries", 1, 5, 4, 0),
               Card(3, "Inland Fisheries", 1, 3, 4, 1),
               Card(4, "Estuarine", 1, 4, 5, 1),
               Card(5, "Low", 2, 2, 2, 2),
               Card(6, "High", 2, 5, 5, 2),
               Card(7, "Transparent", 3, 5, 5, 2),
               Card(8, "Translucent", 3, 2, 2, 2),
               Card(9, "Hard", 4, 3, 5, 3, true),
               Card(10, "Soft", 4, 3, 2, 3)};
    // Buttons 5 to 9 run from "Low" to "Hard". The stage 2 cards raise the water bonus flag, the
    // stage 3 cards clear it, and the others leave it at -1. The step after the loop reaches
    // "Soft" through `back()`, so that card has to stay last in the list.
    for (FarmCard& c : p.cards) {
        c.ownButton = c.button >= 5 && c.button <= 9;
        if (c.stage == 2) c.bonusFlag = 1;
        if (c.stage == 3) c.bonusFlag = 0;
    }
    // "Soft" has no scene of its own.
    p.cards.back().object = -1;
    return p;
}

}  // namespace kit
