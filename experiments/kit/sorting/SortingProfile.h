#pragma once
// What one colour-sorting game sorts: its colour types (the button that picks each, its colour, the
// group its plants' results move into), its pictures with the type each belongs to, and the few
// rules in which the copies differ. The games of the plant chapter are presets; the names are the
// scene's field and operation names.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kit {

struct SortingType {
    std::string select;  // the operation that picks it ("Pink")
    std::string button;  // the scene field of its type button's image ("Fibrous")
    std::string group;   // the field of the group its plants' results move into; empty: none
    std::string tag;     // the tag its plant objects take; empty: none
    engine::Color colour;
    int code = 0;        // its value of `select_`
};

struct SortingSlot {
    std::string tap;      // the tap operation ("Mango")
    std::string picture;  // the field of its picture ("MangoImg")
    std::string object;   // the field of its plant object ("MangoObject"); empty: none
    std::string result;   // the field of its result object ("MangoResults"); empty: none
    int right = 0;        // the index in `types` of its right type
};

struct SortingProfile {
    std::vector<SortingType> types;
    std::vector<SortingSlot> slots;
    // `select_` while no type is picked.
    int noneSelected = 2;
    // How Submit is offered: shown once every plant has been counted (an object), or usable from
    // the first counted tap (a button and its picture, greyed while unusable).
    enum class Submit { ShownAfterEveryPlant, UsableAfterFirstTap } submit = Submit::ShownAfterEveryPlant;
    // Right and wrong pictures are recorded per slot, and Next paints them green and red.
    bool recordsPictures = true;
    // The first frame runs ResetGame; otherwise (the earlier copy) it starts the game without
    // colouring the type buttons.
    bool resetOnFirstFrame = true;
    // ResetGame sets the colours again (the earlier copy sets them only on the first frame).
    bool resetSetsColours = true;

    static engine::Color Pink() { return {1, 0.240566f, 0.5975661f, 1}; }
    static engine::Color Yellow() { return {0.8f, 0.6f, 0.3f, 1}; }

    // Roots: fibrous (pink) and tap (yellow) for four plants.
    static SortingProfile Roots();
    // Leaf venation: reticulate (pink) and parallel (yellow) for six plants.
    static SortingProfile Venation();
    // Plant habits: herbs, shrubs, creepers, climbers and trees, three pictures each.
    static SortingProfile PlantHabits();
    // The earlier copy of a two-type game: no pictures recorded, no Next, its own first frame.
    SortingProfile Earlier() const;
};

}  // namespace kit
