// Getting to Know Plants's classes, by the names its scene uses ("GettingTOKnowPlants.RootsGM").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/getting_to_know_plants/Frame.h"

using namespace GettingTOKnowPlants;

QUILLET_REGISTER(GettingTOKnowPlantsModule) {
    Organism::Register();
    // Each string stands apart from the member it is bound to, so a C++ rename leaves the
    // registered name as it was.
    kit::ClassOf<Lab, Highliter>()
        .Field("rendererd", &Highliter::rendererd)
        .Field("startcolor", &Highliter::startcolor)
        .Field("LeafImages", &Highliter::LeafImages)
        .Method("ResetTag", &Highliter::ResetTag);
    // The same Profile() feeds the game's constructor, so the registered fields and the running
    // game cannot come from different profiles.
    kit::SortingGameFields(kit::ClassOf<Lab, RootsGM>(), RootsGM::Profile());
    kit::SortingGameFields(kit::ClassOf<Lab, PartsLeafsGM>(), PartsLeafsGM::Profile());
    kit::FoundPartsFields(kit::ClassOf<Lab, RootsCirclet>());
    kit::FoundPartsFields(kit::ClassOf<Lab, Circlets>());
    kit::PartTintFields(kit::ClassOf<Lab, ImageContoller>());
    kit::RegisterThin<Lab, TopicActivity>();
    // UIManager never looks these four references up itself, so they have to be filled from
    // outside the class.
    kit::ClassOf<Lab, UIManager>()
        .Field("tabularButtons", &UIManager::tabularButtons)
        .Field("backButton", &UIManager::backButton)
        .Field("camFrontPos", &UIManager::camFrontPos)
        .Field("cameraPart", &UIManager::cameraPart)
        .Method("RestartScene", &UIManager::RestartScene)
        .Method("CamFrontReset", &UIManager::CamFrontReset)
        .Method("BackFromAllTabs", &UIManager::BackFromAllTabs);
    // Zoom_ has no entry because Start fills it from the Slider on the same object.
    kit::ClassOf<Lab, ZoomButton>().Method("zoomIn", &ZoomButton::zoomIn).Method("zoomout", &ZoomButton::zoomout);
}
