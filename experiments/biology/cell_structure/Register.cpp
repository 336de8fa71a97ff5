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
#include "experiments/biology/cell_structure/ObjectClickEvent.h"
#include "experiments/biology/cell_structure/PlantCellTopic.h"
#include "experiments/biology/cell_structure/SceneTest.h"
#include "experiments/biology/cell_structure/SplitManager.h"

using namespace CellStructure;
using kit::ClassOf;

QUILLET_REGISTER(CellStructureModule) {
    engine::EnumNames<SimulationCount>({"Original", "CellStructure", "Number", "Shape", "Size"});
    kit::RegisterThin<Lab, EventManager, ButtonComponentBase, AnimationHandler, SlideControl, Random_Move,
                      MoveOffset, Manager, MouseCursor, MouseMovement, CameraSwitch, ClickableObject,
                      ClickableObjectAnimal, CellStructureChapter, CellStructureUIStateBridge,
                      ActivitiesTopic, SceneTest>();
    ClassOf<Lab, SplitManager>()
        .Field("Simulation", &SplitManager::Simulation)
        .Method("Split", &SplitManager::Split)
        .Method("SplitCondition", &SplitManager::SplitCondition);
    ClassOf<Lab, CellStructureTopic>().Field("otherObjs", &CellStructureTopic::otherObjs);
    ClassOf<Lab, Example>()
        .Field("uiBridge", &Example::uiBridge)
        .Field("sizeTopic", &Example::sizeTopic)
        .Field("screenTitle", &Example::screenTitle)
        .Field("titlePnl", &Example::titlePnl)
        .Field("microscopicViewScreenName", &Example::microscopicViewScreenName)
        .Field("singleCellScreenName", &Example::singleCellScreenName);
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
    ClassOf<Lab, AnimalCellTopic>()
        .Field("animalCellTissueTrans", &AnimalCellTopic::animalCellTissueTrans)
        .Field("animalCellTrans", &AnimalCellTopic::animalCellTrans)
        .Field("AnimalCellTissueView", &AnimalCellTopic::cellTissueView)
        .Field("tags", &AnimalCellTopic::tags)
        .Field("mainScreenName", &AnimalCellTopic::mainScreenName);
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
    ClassOf<Lab, MuscleCellAnim>()
        .Field("muscleController", &MuscleCellAnim::muscleController)
        .Field("ANIM_ISRELAXED", &MuscleCellAnim::ANIM_ISRELAXED)
        .Field("relaxedObj", &MuscleCellAnim::relaxedObj)
        .Field("contractedObj", &MuscleCellAnim::contractedObj)
        .Field("relaxBtn", &MuscleCellAnim::relaxBtn)
        .Field("contractedBtn", &MuscleCellAnim::contractedBtn)
        .Method("OnTriggerMuscleAnim", &MuscleCellAnim::OnTriggerMuscleAnim);
    ClassOf<Lab, ObjectClickEvent>()
        .Field("_AnimatorHanlder", &ObjectClickEvent::_AnimatorHanlder)
        .Field("objectName", &ObjectClickEvent::objectName);
    // The variety-in-cells topic, its number, shape and size sub-topics, their clickables and step
    // records register here.
}
