// The cell browser's classes, by the names its scene uses ("CellStructure.PlantCellTopic").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/cell_structure/ActivitiesTopic.h"
#include "experiments/biology/cell_structure/AnimalCellTopic.h"
#include "experiments/biology/cell_structure/CellStructureChapter.h"
#include "experiments/biology/cell_structure/CellStructureTopic.h"
#include "experiments/biology/cell_structure/CellStructureUIStateBridge.h"
#include "experiments/biology/cell_structure/Example.h"
#include "experiments/biology/cell_structure/InstructionDataScript.h"
#include "experiments/biology/cell_structure/MuscleCellAnim.h"
#include "experiments/biology/cell_structure/NumberTopic.h"
#include "experiments/biology/cell_structure/ObjectClickEvent.h"
#include "experiments/biology/cell_structure/PlantCellTopic.h"
#include "experiments/biology/cell_structure/SceneTest.h"
#include "experiments/biology/cell_structure/ShapeTopic.h"
#include "experiments/biology/cell_structure/SizeTopic.h"
#include "experiments/biology/cell_structure/SplitManager.h"
#include "experiments/biology/cell_structure/VICClickables.h"
#include "experiments/biology/cell_structure/VarietyInCellsTopic.h"

using namespace CellStructure;
using kit::ClassOf;

// The quoted strings are the names scene data is bound by; the member pointers say where each
// value lands, so the two may differ. A member can be renamed by changing its pointer alone, but a
// changed string cuts off whatever uses the old name, and the compiler cannot notice.
QUILLET_REGISTER(CellStructureModule) {
    // No numbers are passed, so position is all that ties a name to its enumerator: an entry
    // inserted or moved here without the same change in SimulationCount shifts the names after it.
    engine::EnumNames<SimulationCount>({"Original", "CellStructure", "Number", "Shape", "Size"});
    // These classes name no fields or methods of their own in this call. One that gains a member
    // to be reached by name needs a ClassOf chain like those below.
    kit::RegisterThin<Lab, EventManager, ButtonComponentBase, AnimationHandler, SlideControl, Random_Move,
                      MoveOffset, Manager, MouseCursor, MouseMovement, CameraSwitch, ClickableObject,
                      ClickableObjectAnimal, CellStructureChapter, CellStructureUIStateBridge,
                      ActivitiesTopic, SceneTest>();
    // A call that names Split or SplitCondition depends on these strings, not on the C++
    // identifiers.
    ClassOf<Lab, SplitManager>()
        .Field("Simulation", &SplitManager::Simulation)
        .Method("Split", &SplitManager::Split)
        .Method("SplitCondition", &SplitManager::SplitCondition);
    ClassOf<Lab, CellStructureTopic>().Field("otherObjs", &CellStructureTopic::otherObjs);
    // ShapeTopic takes titles from the last two: microscopicViewScreenName on arrival at the
    // microscope, where an empty one leaves the title as it was, and singleCellScreenName once a
    // cell is clicked.
    ClassOf<Lab, Example>()
        .Field("uiBridge", &Example::uiBridge)
        .Field("sizeTopic", &Example::sizeTopic)
        .Field("screenTitle", &Example::screenTitle)
        .Field("titlePnl", &Example::titlePnl)
        .Field("microscopicViewScreenName", &Example::microscopicViewScreenName)
        .Field("singleCellScreenName", &Example::singleCellScreenName);
    // plantCellTissueView fills the inherited member cellTissueView, while plantCellTissueTrans is
    // the object the topic shows on reset and on arrival. The names differ only in their ending,
    // so take care not to swap them.
    ClassOf<Lab, PlantCellTopic>()
        .Field("microscope", &PlantCellTopic::microscope)
        .Field("onionTrans", &PlantCellTopic::onionTrans)
        .Field("peelerTrans", &PlantCellTopic::peelerTrans)
        .Field("onionPeelCellTrans", &PlantCellTopic::onionPeelCellTrans)
        .Field("plantCellTissueTrans", &PlantCellTopic::plantCellTissueTrans)
        .Field("plantCellTrans", &PlantCellTopic::plantCellTrans)
        .Field("plantCellTissueView", &PlantCellTopic::cellTissueView)
        .Field("slide", &PlantCellTopic::slide)
        .Field("tags", &PlantCellTopic::tags)
        .Field("mainScreenName", &PlantCellTopic::mainScreenName)
        .Method("enableMicroscopeOnce", &PlantCellTopic::enableMicroscopeOnce);
    // AnimalCellTissueView, with a capital A, also fills a member called cellTissueView. The names
    // around it begin with a small letter, so keep the case when copying an entry.
    ClassOf<Lab, AnimalCellTopic>()
        .Field("animalCellTissueTrans", &AnimalCellTopic::animalCellTissueTrans)
        .Field("animalCellTrans", &AnimalCellTopic::animalCellTrans)
        .Field("AnimalCellTissueView", &AnimalCellTopic::cellTissueView)
        .Field("tags", &AnimalCellTopic::tags)
        .Field("mainScreenName", &AnimalCellTopic::mainScreenName);
    // Odd spellings are part of the keys: selectCellStrucutreI has to stay in the string even if
    // the member is renamed. The letters also vary, SSMC in selectSSMCI and nextSSMCSelect but
    // SCMC in OnSCMCEnd, so a search for one form misses the other.
    ClassOf<Lab, InstructionDataScript>()
        .Field("uiConnect", &InstructionDataScript::uiConnect)
        .Field("stateBridge", &InstructionDataScript::stateBridge)
        .Field("selectCellStrucutreI", &InstructionDataScript::selectCellStrucutreI)
        .Field("selectPlantCellI", &InstructionDataScript::selectPlantCellI)
        .Field("selectAnimalCellI", &InstructionDataScript::selectAnimalCellI)
        .Field("selectNumberI", &InstructionDataScript::selectNumberI)
        .Field("selectUniI", &InstructionDataScript::selectUniI)
        .Field("selectMultiI", &InstructionDataScript::selectMultiI)
        .Field("selectShapeI", &InstructionDataScript::selectShapeI)
        .Field("selectSRBCI", &InstructionDataScript::selectSRBCI)
        .Field("selectSSMCI", &InstructionDataScript::selectSSMCI)
        .Field("selectLBNCI", &InstructionDataScript::selectLBNCI)
        .Field("selectSizeI", &InstructionDataScript::selectSizeI)
        .Field("clickBacteriaI", &InstructionDataScript::clickBacteriaI)
        .Field("nextCellStructureSelect", &InstructionDataScript::nextCellStructureSelect)
        .Field("nextPlantCellSelect", &InstructionDataScript::nextPlantCellSelect)
        .Field("nextAnimalCellSelect", &InstructionDataScript::nextAnimalCellSelect)
        .Field("nextVarietyCellSelect", &InstructionDataScript::nextVarietyCellSelect)
        .Field("nextNumberSelect", &InstructionDataScript::nextNumberSelect)
        .Field("nextUniSelect", &InstructionDataScript::nextUniSelect)
        .Field("nextMultiSelect", &InstructionDataScript::nextMultiSelect)
        .Field("nextShapeSelect", &InstructionDataScript::nextShapeSelect)
        .Field("nextSRBCSelect", &InstructionDataScript::nextSRBCSelect)
        .Field("nextSSMCSelect", &InstructionDataScript::nextSSMCSelect)
        .Field("nextLBNCSelect", &InstructionDataScript::nextLBNCSelect)
        .Field("nextSizeSelect", &InstructionDataScript::nextSizeSelect)
        .Field("nextSizeBacteriaSelect", &InstructionDataScript::nextSizeBacteriaSelect)
        .Field("nextHenSelect", &InstructionDataScript::nextHenSelect)
        .Field("nextOstrichSelect", &InstructionDataScript::nextOstrichSelect)
        .Method("OnPlantCellEnd", &InstructionDataScript::OnPlantCellEnd)
        .Method("OnAnimalCellEnd", &InstructionDataScript::OnAnimalCellEnd)
        .Method("OnUniCellularEnd", &InstructionDataScript::OnUniCellularEnd)
        .Method("OnMultiCellularEnd", &InstructionDataScript::OnMultiCellularEnd)
        .Method("OnSRBCEnd", &InstructionDataScript::OnSRBCEnd)
        .Method("OnSCMCEnd", &InstructionDataScript::OnSCMCEnd)
        .Method("OnLBNCEnd", &InstructionDataScript::OnLBNCEnd);
    // ANIM_ISRELAXED is bound as a field, like ShapeTopic's ANIM_INJECT, so scene data can set it
    // along with the references beside it.
    ClassOf<Lab, MuscleCellAnim>()
        .Field("muscleController", &MuscleCellAnim::muscleController)
        .Field("ANIM_ISRELAXED", &MuscleCellAnim::ANIM_ISRELAXED)
        .Field("relaxedObj", &MuscleCellAnim::relaxedObj)
        .Field("contractedObj", &MuscleCellAnim::contractedObj)
        .Field("relaxBtn", &MuscleCellAnim::relaxBtn)
        .Field("contractedBtn", &MuscleCellAnim::contractedBtn)
        .Method("OnTriggerMuscleAnim", &MuscleCellAnim::OnTriggerMuscleAnim);
    // The class declares no methods, so these two values are all that an instance adds to its
    // base.
    ClassOf<Lab, ObjectClickEvent>()
        .Field("_AnimatorHanlder", &ObjectClickEvent::_AnimatorHanlder)
        .Field("objectName", &ObjectClickEvent::objectName);
    // The variety-in-cells topic, its number, shape and size sub-topics, their clickables and step
    // records register here.
    kit::RegisterThin<Lab, VarietyInCellsTopic, ClickableObjectSize>();
    // The member is cellTopic in all four of these clickables, yet the strings differ: numberTopic
    // here, then shapeTopic, sizeTopic and cellTopic. Making them uniform would break the binding
    // of scenes that use them.
    ClassOf<Lab, ClickableObjectVICNumber>()
        .Field("numberTopic", &ClickableObjectVICNumber::cellTopic)
        .Field("beaker1", &ClickableObjectVICNumber::beaker1)
        .Field("beaker2", &ClickableObjectVICNumber::beaker2);
    ClassOf<Lab, ClickableObjectVICShape>().Field("shapeTopic", &ClickableObjectVICShape::cellTopic);
    // This class also stands in the RegisterThin call above; the chain adds its one named field.
    ClassOf<Lab, ClickableObjectSize>().Field("sizeTopic", &ClickableObjectSize::cellTopic);
    ClassOf<Lab, ClickableObjectVICSize>().Field("cellTopic", &ClickableObjectVICSize::cellTopic);
    // Registered once, on the base: the method is virtual, so a call through this pointer runs the
    // override of the object at hand. On a ShapeTopic that is its step check, on a SizeTopic the
    // version that accepts every name, and their own chains need not repeat it.
    ClassOf<Lab, VarietyStepTopic>().Method("isCurrentObjectSelected",
                                            &VarietyStepTopic::isCurrentObjectSelected);
    // Spellings vary from field to field, such as amebaAnim beside ameobaVideoPlayer, or
    // parameciumAnim beside parameceiumVideoPlayer, paramaceiumPlayButton and tagsParamiceum. Each
    // string equals its member here, so copy these names rather than retype them.
    ClassOf<Lab, NumberTopic>()
        .Field("NumberCellTissueView", &NumberTopic::NumberCellTissueView)
        .Field("amebaCellTissueTrans", &NumberTopic::amebaCellTissueTrans)
        .Field("parameciumTissueTrans", &NumberTopic::parameciumTissueTrans)
        .Field("amebaCellTrans", &NumberTopic::amebaCellTrans)
        .Field("parameciumCellTrans", &NumberTopic::parameciumCellTrans)
        .Field("plantCellTissueTrans", &NumberTopic::plantCellTissueTrans)
        .Field("animalCellTissueTrans", &NumberTopic::animalCellTissueTrans)
        .Field("plantCellTrans", &NumberTopic::plantCellTrans)
        .Field("animalCellTrans", &NumberTopic::animalCellTrans)
        .Field("extraDrop", &NumberTopic::extraDrop)
        .Field("tagsAmeba", &NumberTopic::tagsAmeba)
        .Field("tagsParamiceum", &NumberTopic::tagsParamiceum)
        .Field("tagsPlantCell", &NumberTopic::tagsPlantCell)
        .Field("tagsAnimalCell", &NumberTopic::tagsAnimalCell)
        .Field("videoPnl", &NumberTopic::videoPnl)
        .Field("ameobaVideoPlayer", &NumberTopic::ameobaVideoPlayer)
        .Field("parameceiumVideoPlayer", &NumberTopic::parameceiumVideoPlayer)
        .Field("ameobaPlayButton", &NumberTopic::ameobaPlayButton)
        .Field("paramaceiumPlayButton", &NumberTopic::paramaceiumPlayButton)
        .Field("amebaAnim", &NumberTopic::amebaAnim)
        .Field("parameciumAnim", &NumberTopic::parameciumAnim)
        .Field("backButton", &NumberTopic::backButton)
        .Method("PlayVideo", &NumberTopic::PlayVideo)
        .Method("CloseVideo", &NumberTopic::CloseVideo);
    // ANIM_INJECT starts as "isInject", so that trigger is fired unless the scene sets another,
    // which must then be one handController has. bloodDropLocation and camInitLocation are the two
    // ends of BloodDrop's flight.
    ClassOf<Lab, ShapeTopic>()
        .Field("ShapeCellTissueView", &ShapeTopic::ShapeCellTissueView)
        .Field("tags", &ShapeTopic::tags)
        .Field("tags2", &ShapeTopic::tags2)
        .Field("nerveCellTissueTrans", &ShapeTopic::nerveCellTissueTrans)
        .Field("nerveCellTrans", &ShapeTopic::nerveCellTrans)
        .Field("muscleCellTrans", &ShapeTopic::muscleCellTrans)
        .Field("bloodCellsViewTrans", &ShapeTopic::bloodCellsViewTrans)
        .Field("rbcCellAnimTrans", &ShapeTopic::rbcCellAnimTrans)
        .Field("rbcCellTrans", &ShapeTopic::rbcCellTrans)
        .Field("boyAnimTrans", &ShapeTopic::boyAnimTrans)
        .Field("handController", &ShapeTopic::handController)
        .Field("bloodDropLocation", &ShapeTopic::bloodDropLocation)
        .Field("camInitLocation", &ShapeTopic::camInitLocation)
        .Field("ANIM_INJECT", &ShapeTopic::ANIM_INJECT)
        .Method("OnInject", &ShapeTopic::OnInject);
    // The ZoomView objects for the eggs are where enableExample flies to; the CameraView ones go
    // to the camera switch when a model is clicked. isModelView is bound too, so a scene that sets
    // it to true gets its first example without a flight.
    ClassOf<Lab, SizeTopic>()
        .Field("SizeCellTissueView", &SizeTopic::SizeCellTissueView)
        .Field("tags", &SizeTopic::tags)
        .Field("heneggZoomView", &SizeTopic::heneggZoomView)
        .Field("ostricheggZoomView", &SizeTopic::ostricheggZoomView)
        .Field("bacteriaCellCameraView", &SizeTopic::bacteriaCellCameraView)
        .Field("henEggCameraView", &SizeTopic::henEggCameraView)
        .Field("ostrichEggCameraView", &SizeTopic::ostrichEggCameraView)
        .Field("isModelView", &SizeTopic::isModelView);
}
