#pragma once
// What one module's copy of the motor bench does differently. The defaults are the DC motor
// module's bench; the electric-current module's older motor turns the same coil with fewer
// displays, and says so in its profile.
#include <string>

namespace kit {

struct MotorProfile {
    // The coil-side label and the path label hide at each half turn and come back after the speed
    // step's delay; without it one path label switches at the entry and exit of "CoilTrigger_1".
    bool halfTurnLabels = true;
    bool motionArrows = true;                // the motion arrows of the coil (and the motion label)
    bool arrowGroups = true;                 // the current-arrow group and the coil arrow groups are switched
    bool slowMotion = true;                  // the slow-motion button
    bool secondReset = true;                 // "InvokeReset" 1 s after a reset writes "????" and "??"
    bool guidance = true;                    // seating the battery reports `seatedStep`; the tour clears it
    std::string seatedStep = "SeatBattery";  // the guidance step (by name) seating the battery finishes
    // The step over a turning coil, and the one that asks for a magnet back while the field is
    // empty (none: the guidance does not follow the magnets).
    std::string turningStep = "ChangeTheMotor";
    std::string fieldEmptyStep = "BringMagnetBack";
    bool fieldLineTour = true;               // the tour's two field-line steps (18 steps; 16 without)
    bool firstVisitKey = true;               // "openContainerPanel" decides between the panel and the bench
    bool kindShowsField = true;              // picking a magnet kind shows the field lines
    bool needleRestsWhenFieldEmpty = true;   // a magnet leaving tweens the needle to rest
    bool barMagnetsDragWhilePaused = false;
    bool tourLocksFieldAndBattery = true;  // the tour's start locks the field-line buttons and battery
    float objectiveSlideY = -2211;         // where the tour's start slides the objective card
    // A battery, magnet or coil size picked from the open container closes it outside the tour, so
    // it does not stay over the back of the bench (the tour keeps it open across its three cards).
    bool pickClosesContainer = false;
};

}  // namespace kit
