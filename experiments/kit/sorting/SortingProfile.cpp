/*
 * Builds the preset games as plain data. The order of types gives the index that each slot's right
 * refers to, while code is the separate value that select_ takes. Earlier copies the profile it is
 * called on and turns three switches off, so the types and slots stay those of that game.
 */
#include "experiments/kit/sorting/SortingProfile.h"

namespace kit {

namespace {

// A two-type game: the pink type first (code 0), the yellow one second (code 1); each plant's
// pictures, objects and results are named after it.
SortingProfile TwoTypes(const std::string& pinkName, const std::string& yellowName,
                        const std::vector<std::pair<std::string, bool>>& plantsYellow) {
    SortingProfile p;
    p.types = {{"Pink", pinkName, pinkName + "_Parent", "Pink", SortingProfile::Pink(), 0},
               {"Yellow", yellowName, yellowName + "_Parent", "Yellow", SortingProfile::Yellow(), 1}};
    // For example {"Mango", true} becomes tap Mango, picture MangoImg, object MangoObject, result
    // MangoResults and right = 1, the index of yellow.
    for (const auto& [plant, yellow] : plantsYellow)
        p.slots.push_back({plant, plant + "Img", plant + "Object", plant + "Results", yellow ? 1 : 0});
    return p;
}

}  // namespace

SortingProfile SortingProfile::Roots() {
    return TwoTypes("Fibrous", "Tap", {{"Mango", true}, {"Grass", false}, {"Coconut", false}, {"Hibiscus", true}});
}

SortingProfile SortingProfile::Venation() {
    return TwoTypes("Reticulate", "Parallel",
                    {{"Banana", true}, {"Mango", false}, {"Jackfruit", false}, {"Grass", true}, {"Coconut", true},
                     {"Hibiscus", false}});
}

SortingProfile SortingProfile::PlantHabits() {
    SortingProfile p;
    // Code 2 belongs to Orange here, so the default of 2 would read as a picked type; 7 matches no
    // code.
    p.noneSelected = 7;
    p.submit = Submit::UsableAfterFirstTap;
    p.types = {{"Pink", "Pink_button", "", "", Pink(), 0},
               {"Yellow", "YellowButton", "", "", Yellow(), 1},
               {"Orange", "OrangeButton", "", "", {1, 0.6429817f, 0.2f, 1}, 2},
               {"Blue", "BlueButton", "", "", {0.2f, 0.2f, 1, 1}, 3},
               {"Green", "GreenButton", "", "", {0.2f, 1, 0.2f, 1}, 4}};
    // Types by index: herb pink 0, shrub yellow 1, tree green 4, creeper orange 2, climber blue 3.
    const std::pair<const char*, int> habits[] = {{"Herb", 0}, {"Shrub", 1}, {"Tree", 4}, {"Creeper", 2}, {"Climbers", 3}};
    for (auto [habit, type] : habits)
        for (int n = 1; n <= 3; ++n) {
            std::string name = habit + std::to_string(n);
            // The empty object and result names register no scene fields. Creeper2, for example,
            // is slot 10 with right = 2, the index of orange.
            p.slots.push_back({name, name + "Img", "", "", type});
        }
    return p;
}

SortingProfile SortingProfile::Earlier() const {
    SortingProfile p = *this;
    p.recordsPictures = false;
    p.resetOnFirstFrame = false;
    p.resetSetsColours = false;
    return p;
}

}  // namespace kit
