#include "experiments/physics/heat/LabFrame.h"

namespace Heat {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    // Every level's hint but the third reads "experiments".
    s.hintSuffix[0] = " experiments";
    s.experimentsWithoutCameraPanels = {"Quiz"};
    s.controlPanelName = "TitrationSpeedController";
    s.quizName = "TemperatureQuiz";
    s.hideBackButtonInBrowser = true;
    // The heat bench's objects, by the names this lab's scene gives them.
    s.heating = {
        .flame = "Bunsane_Plane Variant",
        .convection = "PotasiumEffect",
        .mercury = "Mercury_Line_2",
        .laboratoryThermometer = "Laboratory_Thermometer",
        .clinicalThermometer = "Clinical_Thermometer",
        .clinicalActivity = "Clinical Thermometer",
        .burnerKnobs = {"Nob_Lab", "Nob"},
        .quizCanvas = "UICanvas",
        .thermometerPopup = "Thermometer_Popup",
        .titrationParts = {"Beaker_1", "Beaker_2", "Magnetic_Bead", "Pipette", "Phenolphthalein_Bottel_Cap",
                           "Burette_Start_Titration", "Bowl", "Spatula", "Conical_Flask",
                           "NaOH_Pallets_Bottle_Cap", "Measuring_Cylinder", "Hydrochloric_Acid_Bottle",
                           "Hydrochloric_Acid_Bottle_Cap"},
        .titrationToggles = {"Pipette", "Bowl", "Beaker_1"},
        .bulb = "Bulb",
        .clock = "Clock",
        .vapour = "Vapor",
        .colourBowl = "Color_Bowl",
        .colourBowlInside = "Color_Bowl_inside",
        .cans = {"White_Can", "Black_Can"},
        .softBoard = "SoftBoard_Text",
    };
    return s;
}

}  // namespace Heat
