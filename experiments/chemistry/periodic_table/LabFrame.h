#pragma once
// Periodic table: the module's name, and the guidance steps its code reports by their names in the scene.
#include "experiments/kit/frame/ModuleFrame.h"

namespace PeriodicTable {

inline constexpr char kModule[] = "PeriodicTable";
using Lab = kit::Module<kModule>;

// Hydrogen's card opened (the guidance's first ask), then any other element's.
inline const Lab::Step kOpenHydrogenStep{"OpenHydrogen"};
inline const Lab::Step kOpenElementStep{"OpenElement"};
// The jigsaw opened (the jigsaw's own question and line lead it from there).
inline const Lab::Step kOpenJigsawStep{"OpenJigsaw"};
// The crossword opened, and a cell of its grid selected.
inline const Lab::Step kOpenCrosswordStep{"OpenCrossword"};
inline const Lab::Step kSelectCellStep{"SelectCell"};

// The guided tour's cards that wait for what the student does on the table, the jigsaw and the
// crossword (the others move on by their Next or by a button): a card opened from the table, a
// piece in its place, a cell selected, a right answer typed.
inline const Lab::Card kHydrogenCard{"HydrogenCard"};
inline const Lab::Card kPieceCard{"PieceCard"};
inline const Lab::Card kCellCard{"CellCard"};
inline const Lab::Card kAnswerCard{"AnswerCard"};

}  // namespace PeriodicTable
