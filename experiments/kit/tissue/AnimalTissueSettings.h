#pragma once
// What the two tissue explorers do differently in their animal half (the slides, the microscope
// view, the tissue groups and the one back button): a module's profile holds one of these.
#include <string>

namespace kit {

struct AnimalTissueSettings {
    // The microscope view's zoom hides the labels drawn over the image on a slider move and shows
    // them again with the default size (the animal explorer's copy, which also keeps the labels-free
    // zoom beside it as its second sample's).
    bool zoomLabels = false;
    // A group also counts as open while one of its listed models or panels shows, not only its
    // container (the plant explorer's copy, whose groups leave models up outside their containers).
    bool groupOpenByModels = false;
    // The epithelial close returns all seven slides before it hides their eye buttons, with the
    // extra log lines (the plant explorer's copy); otherwise each slide with its eye, simple first.
    bool slidesBeforeEyes = false;
    // A type selector sets the main camera's field of view to this; 0 keeps the current one.
    float selectorFieldOfView = 0;
    // The back button's list of the four child buttons, by the name the scene writes it under.
    std::string childButtonsField = "ChildAnimalTissue";
    // The plant explorer's back button also has the nervous image's exit, the wheel switches and the
    // lists of models its group tests read.
    bool plantBackExtras = false;
    // The scene the animal tissue reset loads (both copies load the animal tissue scene).
    std::string resetScene = "AnimalTissuesScene";

    // The two copies.
    static AnimalTissueSettings Plants() {
        AnimalTissueSettings s;
        s.groupOpenByModels = true;
        s.slidesBeforeEyes = true;
        s.childButtonsField = "ChildAnimalTissues";
        s.plantBackExtras = true;
        return s;
    }
    static AnimalTissueSettings Animals() {
        AnimalTissueSettings s;
        s.zoomLabels = true;
        s.selectorFieldOfView = 60;
        return s;
    }
};

}  // namespace kit
