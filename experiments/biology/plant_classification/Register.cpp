// Plant Classification Games' classes, by the names its scene uses ("PlantClassification.PuzzleGM").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/plant_classification/LabFrame.h"

using namespace PlantClassification;

// Each game passes the same Profile() that its constructor gives to UseProfile, so a change to a
// profile reaches both the registered fields and new objects. The find steps and the tint take no
// profile.
QUILLET_REGISTER(PlantClassificationModule) {
    kit::SortingGameFields(kit::ClassOf<Lab, PuzzleGM>(), PuzzleGM::Profile());
    kit::SortingGameFields(kit::ClassOf<Lab, RootsGM>(), RootsGM::Profile());
    kit::SortingGameFields(kit::ClassOf<Lab, PartsLeafsGM>(), PartsLeafsGM::Profile());
    kit::FoundPartsFields(kit::ClassOf<Lab, RootsCirclet>());
    kit::FoundPartsFields(kit::ClassOf<Lab, Circlets>());
    kit::PartTintFields(kit::ClassOf<Lab, ImageContoller>());
}
