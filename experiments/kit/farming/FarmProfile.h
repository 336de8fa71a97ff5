#pragma once
// What one farming game is made of: its stages and cards with their scores, and the few steps in
// which the five games differ (the crop game moves the camera to each card and scores the sowing
// spacing; the husbandry games leave earlier choices shown; the bee game shows productivity only).
// The games are presets; a module's thin game picks its own in its constructor.
#include <string>
#include <vector>

namespace kit {

struct FarmCard {
    std::string text;  // the card's text; matched exactly, trailing blanks included
    int stage = 0;     // the stage it belongs to (the preview and proceed button it uses)
    int button = 0;    // its entry in the card buttons (`ClickInfoDetails`)
    int object = 0;    // its scene object (`SceneInteractivity`), shown while it is chosen
    int health = 0, productivity = 0;
    int land = -1;          // the land visual shown on proceed; -1: none
    bool landOnly = false;  // every land visual is hidden first
    bool slider = false;    // the choice turns the spacing slider on
    // Crop only: the highlight group (1 to 3; 0: none), the camera's rotation range after the
    // choice, the child path of the card object the camera rides on, and the pose it takes there.
    int group = 0;
    bool wideRange = true;
    std::vector<int> anchor;
    int pose = -1;
    bool sowing = false;   // opens the spacing choice instead of the proceed button
    bool harvest = false;  // jumps the guidance (the crop profile's harvest cards change no land)
    // Fish only: the water bonus flag its scoring sets (1) or clears (0), -1 leaving it; the choice
    // turns the card's own button on.
    int bonusFlag = -1;
    bool ownButton = false;
};

// The fish game's water readings: a salinity (a fraction) and a pH inside their best bands, both
// ends included, score `best`, else `otherwise`. The stage whose card raises the bonus flag adds
// `healthBonus` to health and the two water scores to productivity.
struct WaterBands {
    float salinityLow = 0.3f, salinityHigh = 0.5f;
    float phLow = 6.8f, phHigh = 7.2f;
    int best = 5, otherwise = 3;
    int healthBonus = 10;
    int SalinityScore(float salinity) const { return salinity >= salinityLow && salinity <= salinityHigh ? best : otherwise; }
    int PhScore(float ph) const { return ph >= phLow && ph <= phHigh ? best : otherwise; }
};

// One band of the sowing slider (its whole value up to `upTo`) and the row it scores.
struct SpacingBand {
    int upTo = 0;
    std::string label;  // the score row's label
    std::string log;    // the diagnostic line
    int health = 0, productivity = 0;
};

struct FarmProfile {
    int stages = 4;
    std::vector<FarmCard> cards;
    std::string outOf = "/20";  // after each total on the score board

    // The view control each frame: none (the crop scene invokes it), rotation while the primary
    // button is held and the wheel, or the wheel alone.
    enum class View { Invoked, RotateWhileHeld, WheelOnly } view = View::RotateWhileHeld;
    // The back button is hidden on a browser build when the game is created (husbandry) or on its
    // first frame (crop).
    bool backHiddenWhenCreated = true;
    bool fieldOfView = true;         // set-up, choice and proceed put the field of view at 70
    bool postProcessing = true;      // normal look at set-up, the instruction look in the panel
    int randomButton = -1;           // the card buttons' entry of the sowing random button; -1: none
    bool choiceHidesObjects = false; // a choice hides the other cards' objects first
    bool choicePoses = false;        // a choice highlights the card and rides the camera to its pose
    bool proceedCamera = true;       // proceed resets the rotation range and takes pose 6
    bool proceedHidesEarlier = false;  // proceed hides the card objects and earlier panels
    bool spacingRow = false;         // the sowing spacing is scored as a row of its own
    // The guidance steps the crop game reports, by the scene's names: the opening panel left and a
    // stage played (each reported only while it is current, the stage also while a hint between the
    // two is up), the score board (reported when it opens; a harvest jumps to it). Empty: the game
    // reports none.
    std::string openedStep, stageStep, boardStep;
    bool productivityOnly = false;   // only the productivity texts and column are written
    // The information panel resets every card's highlight and the spacing looks, the slider frame
    // only, or nothing.
    enum class InfoReset { All, SliderFrame, None } infoReset = InfoReset::None;
    std::string reloadScene;  // empty: the active scene by its name
    std::string rowTemplateField = "TextScorePanel";  // the scene's name of the score-row template
    // The press at instruction step 10 sets the slider on the pressed-objects list to 10 (crop and
    // fish) instead of clicking it.
    bool stepTenSetsSlider = false;

    std::vector<SpacingBand> bands;  // in order of `upTo`
    SpacingBand random{50, "Random", "Random", 3, 3};
    WaterBands water;  // read by the fish game only

    const FarmCard* CardOf(const std::string& text) const;
    // The band of a whole slider value; null past the last.
    const SpacingBand* BandOf(int value) const;

    static FarmProfile Crop();
    static FarmProfile Cattle();
    static FarmProfile Poultry();
    static FarmProfile Bee();
    static FarmProfile Fish();
};

}  // namespace kit
