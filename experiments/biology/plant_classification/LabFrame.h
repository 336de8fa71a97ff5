#pragma once
// Plant Classification Games: the plant chapter's classification games on their own, the
// plant-habit colouring puzzle and the earlier copy of the root and venation games, each a
// configuration of the kit's sorting game.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/sorting/FoundParts.h"
#include "experiments/kit/sorting/PartTint.h"
#include "experiments/kit/sorting/SortingGame.h"

namespace PlantClassification {

inline constexpr char kModule[] = "PlantClassification";
using Lab = kit::Module<kModule>;

// Fifteen pictures coloured by habit: herbs pink, shrubs yellow, creepers orange, climbers blue,
// trees green; Submit usable from the first tap, then Next paints them green or red.
class PuzzleGM : public Lab::Thin<PuzzleGM, kit::SortingGame, "PuzzleGM"> {
  public:
    static kit::SortingProfile Profile() { return kit::SortingProfile::PlantHabits(); }
    PuzzleGM() { UseProfile(Profile()); }
};

// The earlier roots game: no Next, the type buttons left as the scene colours them at first.
class RootsGM : public Lab::Thin<RootsGM, kit::SortingGame, "RootsGM"> {
  public:
    static kit::SortingProfile Profile() { return kit::SortingProfile::Roots().Earlier(); }
    RootsGM() { UseProfile(Profile()); }
};

// The earlier venation game, the same way.
class PartsLeafsGM : public Lab::Thin<PartsLeafsGM, kit::SortingGame, "PartsLeafsGM"> {
  public:
    static kit::SortingProfile Profile() { return kit::SortingProfile::Venation().Earlier(); }
    PartsLeafsGM() { UseProfile(Profile()); }
};

// The earlier find steps: enough parts found shows Submit and hides the circlet.
class RootsCirclet : public Lab::Thin<RootsCirclet, kit::FoundParts, "RootsCirclet"> {
  public:
    RootsCirclet() {
        enough = 3;
        circletShown = false;
    }
};

class Circlets : public Lab::Thin<Circlets, kit::FoundParts, "Circlets"> {
  public:
    Circlets() {
        enough = 5;
        circletShown = false;
    }
};

class ImageContoller : public Lab::Thin<ImageContoller, kit::PartTint, "ImageContoller"> {};

}  // namespace PlantClassification
