#include "experiments/physics/heat/LabFrame.h"

#include "engine/core/Transform.h"

namespace Heat {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    s.tourSequence = kTourSequence;
    // Every level's hint but the third reads "experiments".
    s.hintSuffix[0] = " experiments";
    s.experimentsWithoutCameraPanels = {"Quiz"};
    for (const char* e : {"Laboratory Thermometer", "Clinical Thermometer"})
        s.tourTabs[e] = {"Measuring Heat"};
    for (const char* e : {"Conduction", "Convection", "Quiz"}) s.tourTabs[e] = {"Transfer of Heat"};
    for (const char* e : {"Experiment 1", "Experiment 2"}) s.tourTabs[e] = {"Transfer of Heat", "Radiation"};
    s.controlPanelName = "TitrationSpeedController";
    s.quizName = "TemperatureQuiz";
    s.hideBackButtonInBrowser = true;
    // The bench and its board are not left under an open row of tabs.
    s.closeRowsOnChoice = s.closeRowsOnChoiceInTour = true;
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

void UIManager::PlaceInnerRow(engine::Transform* row) {
    auto* r = dynamic_cast<engine::RectTransform*>(row);
    if (!r) return;
    r->anchorMin = r->anchorMax = {1, 1};
    r->pivot = {0, 1};
    r->anchoredPosition = {8, 0};
    r->sizeDelta = {300, 2 * 56 + 6};
}

}  // namespace Heat
