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
    s.heating = kit::HeatingBench::Standard();
    s.heating.bulb = "Bulb";
    s.heating.clock = "Clock";
    s.heating.vapour = "Vapor";
    s.heating.colourBowl = "Color_Bowl";
    s.heating.colourBowlInside = "Color_Bowl_inside";
    s.heating.cans = {"White_Can", "Black_Can"};
    s.heating.softBoard = "SoftBoard_Text";
    // The board gives the reading the thermometer takes (the bench shows no scale of its own), and a
    // dark surface gives heat out faster, as it takes it in faster: its water cools first.
    s.heating.boardTexts["Laboratory_Thermometer_2_SecondUse"] =
        "The thermometer reads 40 \u00b0C in the black can and 32 \u00b0C in the white one: a dark surface "
        "absorbs more heat. So we wear light clothes in summer and dark clothes in winter.";
    s.heating.boardTexts["Experiment_2_Laboratory_Thermometer_2_SecondUse"] =
        "Both cans start at 80 \u00b0C. A dark surface also gives out heat faster than a light one, so the "
        "water in the black can cools faster.";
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
