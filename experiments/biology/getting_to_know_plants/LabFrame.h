#pragma once
// Getting to Know Plants: the module's name and camera profile, the organism frame, the kit's
// sorting games, find steps and part tints under this module's names, and the scene frame's own
// classes (Frame.h).
#include "experiments/kit/explorer/TopicActivity.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/highlight/PointerTint.h"
#include "experiments/kit/organism/OrganismFrame.h"
#include "experiments/kit/sorting/FoundParts.h"
#include "experiments/kit/sorting/PartTint.h"
#include "experiments/kit/sorting/SortingGame.h"

namespace GettingTOKnowPlants {

inline constexpr char kModule[] = "GettingTOKnowPlants";
inline kit::OrganismProfile Settings() { return kit::OrganismProfile::GettingToKnowPlants(kModule); }
using Lab = kit::Module<kModule, Settings>;
// The camera (MouseMovement, CameraSwitch, MouseCursor) and the guided tour's camera lesson
// (InstructionDataScript).
using Organism = kit::OrganismFrame<Lab>;

// A part of the 3D plant or leaf: red under the pointer (every mesh of the part together, as they
// share its material); a press shows and tags "Select" its card for the find step.
class Highliter : public Lab::Thin<Highliter, kit::LeafTint, "Highliter"> {};

// The roots game: Mango, Grass, Coconut and Hibiscus coloured fibrous (pink) or tap (yellow).
class RootsGM : public Lab::Thin<RootsGM, kit::SortingGame, "RootsGM"> {
  public:
    static kit::SortingProfile Profile() { return kit::SortingProfile::Roots(); }
    RootsGM() { UseProfile(Profile()); }
};

// The venation game: six plants' leaves coloured reticulate (pink) or parallel (yellow).
class PartsLeafsGM : public Lab::Thin<PartsLeafsGM, kit::SortingGame, "PartsLeafsGM"> {
  public:
    static kit::SortingProfile Profile() { return kit::SortingProfile::Venation(); }
    PartsLeafsGM() { UseProfile(Profile()); }
};

// The plant's find step: Submit and the circlet show with the fourth part found.
class RootsCirclet : public Lab::Thin<RootsCirclet, kit::FoundParts, "RootsCirclet"> {
  public:
    RootsCirclet() { enough = 3; }
};

// The leaf's find step: Submit and the circlet show with the sixth part found.
class Circlets : public Lab::Thin<Circlets, kit::FoundParts, "Circlets"> {
  public:
    Circlets() { enough = 5; }
};

// An activity a tab opens: the activity switcher shows it and hides the others.
class TopicActivity : public Lab::Thin<TopicActivity, kit::TopicActivity, "TopicActivity"> {};

// A part of the plant that turns red under the pointer and opens its close-up when clicked.
class ImageContoller : public Lab::Thin<ImageContoller, kit::PartTint, "ImageContoller"> {};

}  // namespace GettingTOKnowPlants
