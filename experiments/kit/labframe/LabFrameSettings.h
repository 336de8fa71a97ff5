#pragma once
// How one module's tabbed lab differs from the template: its bus, its tour, its captions, its
// experiments' camera places and which optional scene panels it knows. A module fills one of these
// in its UIManager, Controller and ExperimentObject constructors.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kit {

struct CameraSetup {
    std::optional<float> zoomSlider;                // the module camera's zoom slider value
    std::optional<bool> viewButtonsShown;           // the camera view buttons
    std::optional<engine::Vector3> targetPosition;  // world position of the orbit target
};

// The heating bench's objects that the kit finds by name in the module's scene: none unless the
// module names them (a bench without one of them just lacks that behaviour).
struct HeatingBench {
    std::string flame;       // the burner flame: its material's "_Flame_Size" follows the speed slider
    std::string convection;  // the convection set-up: its arrows are child 1 of its child 0
    std::string mercury;     // the thermometer's mercury line ("_tile" of its shared material)
    std::string laboratoryThermometer;  // when present: the laboratory scale and the temperature quiz
    std::string clinicalThermometer;
    std::string clinicalActivity;          // the experiment whose top mark is the clinical one (1.24)
    std::vector<std::string> burnerKnobs;  // the first one found loses its outline once the mercury rose
    std::string quizCanvas;                // the temperature quiz is its child 0
    std::string thermometerPopup;          // hidden when the bench is left
    std::vector<std::string>
        titrationParts;  // parts (by first trigger) back to "Default" on a titration reset
    std::vector<std::string> titrationToggles;  // ... whose toggle is cleared as well
    // The heat experiments' objects: the bulb over the radiation cans (child 0 its light, child 2 the
    // glass that glows), the bench clock, the vapour the thermometer's return clears, the convection
    // bowl and its crystals, the cans (each event named like a can hides its label, child 2; the
    // can's "_Return" event brings it back), the soft board.
    std::string bulb;
    std::string clock;
    std::string vapour;
    std::string colourBowl;
    std::string colourBowlInside;
    std::vector<std::string> cans;
    std::string softBoard;
    // A lab's own soft-board texts by event, in place of the bench's (at the bench's delay).
    std::map<std::string, std::string> boardTexts;

    // The names the heating-bench scenes give the bench's own objects (the heat lab's bench and the
    // labs built on it); a lab adds its experiments' objects to these.
    static HeatingBench Standard() {
        // Assigned field by field: the heat experiments' names above stay empty unless a lab sets them.
        HeatingBench b;
        b.flame = "Bunsane_Plane Variant";
        b.convection = "PotasiumEffect";
        b.mercury = "Mercury_Line_2";
        b.laboratoryThermometer = "Laboratory_Thermometer";
        b.clinicalThermometer = "Clinical_Thermometer";
        b.clinicalActivity = "Clinical Thermometer";
        b.burnerKnobs = {"Nob_Lab", "Nob"};
        b.quizCanvas = "UICanvas";
        b.thermometerPopup = "Thermometer_Popup";
        b.titrationParts = {"Beaker_1", "Beaker_2", "Magnetic_Bead", "Pipette", "Phenolphthalein_Bottel_Cap",
                            "Burette_Start_Titration", "Bowl", "Spatula", "Conical_Flask", "NaOH_Pallets_Bottle_Cap",
                            "Measuring_Cylinder", "Hydrochloric_Acid_Bottle", "Hydrochloric_Acid_Bottle_Cap"};
        b.titrationToggles = {"Pipette", "Bowl", "Beaker_1"};
        return b;
    }
};

struct LabFrameSettings {
    std::string bus;                          // the module's bus channel
    std::vector<std::string> tourSequence;    // the tour's experiments, in order
    std::string tourEnd = "Congratulations";  // the tour's last step
    // Experiments after which the tour moves on by itself (a quiz screen), not by the reset button.
    std::set<std::string> tourMovesOnByItself;

    // Hint captions: prefix + name + suffix per level (1..3); a special caption replaces one name's.
    std::string hintPrefix = "Click here to start ";
    std::string hintSuffix[3] = {" experiments.", " experiments", " experiment"};
    std::map<std::string, std::string> specialHints;
    // The tour's way to an experiment whose tab sits in a row: the tab buttons it points at, in
    // order (each one's hint opens its row), before the experiment's own tab.
    std::map<std::string, std::vector<std::string>> tourTabs;
    bool logBuildLines = true;       // "s: ", "ss: ", "sss: "
    bool logInstructionNext = true;  // "Destroying <name>" when a tour bubble is removed

    // The module's control panel (ShowHideControlUI) that HideOthers and leaving an experiment
    // hide, and the module's quiz that ShowTabs and UpdateTabs hide, that leaving an experiment
    // hides and that holds back the reset hint while it is open: none unless the module names one.
    std::string controlPanelName;
    std::string quizName;
    bool pausePictures = true;                  // Pause logs and swaps the pause button's picture
    bool hideBackButtonInBrowser = false;       // a browser build has no list to go back to
    std::string backButtonName = "BackButton";  // the app's back button, when `backButton` is unset
    bool closeRowsOnChoice = false;             // choosing an experiment closes the open rows
    bool closeRowsOnChoiceInTour = false;       // ... in the tour too
    // Outside the tour, choosing an experiment takes the tour's objective card down (it says to
    // choose one, and stands over the bench); else it stays until the experiment's reset card.
    bool objectiveGoesOnChoice = false;
    // Entering the tour locks the experiments' own tabs (those with no row) as well as the rows' tabs,
    // so that none opens a bench in the middle of the camera lesson.
    bool tourLocksExperimentTabs = false;
    // Choosing an experiment closes every row but the ones on the way to its tab (the crane benches'
    // frame), so the way back to it stays on screen; "Experiment tab clicked which has no main tab"
    // for a tab on the bar itself.
    bool keepPathOnChoice = false;
    // The frame hears "ShowHideBottomUI" ("true" shows, "false" hides the view buttons, the zoom
    // holder and the bottom bar; any other text does nothing).
    bool bottomUIEvent = false;
    // After this many quiet seconds (no "Fire1" press) outside the tour the lab pauses and shows the
    // pause button's notice (child 0); 0 never.
    int pauseAfterIdleSeconds = 0;

    // Activity controller: experiments run outdoors (no laboratory room), the orbit target's local
    // position per experiment (else the default), and those that hide the camera panels.
    std::set<std::string> outdoorExperiments;
    std::map<std::string, engine::Vector3> targetLocalPositions;
    std::optional<engine::Vector3> defaultTargetLocalPosition;
    std::set<std::string> experimentsWithoutCameraPanels;

    // Step sequencer: camera set-up per experiment, and experiments run by their own controller
    // (apparatus and camera only, no step sequence).
    std::map<std::string, CameraSetup> cameraSetups;
    std::set<std::string> selfRunExperiments;
    // In the tour a self-run experiment's end hands the tour back to the frame ("instructionEnd",
    // with the experiment's name) this many seconds later, as a tour's last part does; below 0 it
    // shows the next-experiment hint as a stepped experiment does.
    float selfRunTourEndSeconds = -1;
    // Experiments with no apparatus template by design (a quiz, a panel of its own); any other
    // experiment that lacks one, or a step index that names no part, is reported once.
    std::set<std::string> experimentsWithoutApparatus;
    float idleSeconds = 5;                    // an awaited part lights its outline after this idle time
    bool idleOutlineInTour = true;            // ... in the tour too
    std::vector<int> bubbleButtonPath = {2};  // the tour bubble's button: first one under this child path
    std::set<int> stepsWithoutBubble;         // steps the tour shows no bubble for
    // The tour bubble's pointer on the awaited part (a pointer that takes no clicks), its text and
    // button above it to the right, so that the part stays free to press.
    bool bubbleAtPart = false;
    bool eventsAfterLastStep = false;         // parts still react to their events once the last step is done
    bool timedDynamicSteps = true;            // a dynamic step in free mode waits timedStepSeconds[event]
    bool stepWaitsOnAnyState = false;         // a step waits for the part's animator whatever state it plays

    HeatingBench heating;  // the heating bench's objects by name (a lab on such a bench names them)
};

}  // namespace kit
