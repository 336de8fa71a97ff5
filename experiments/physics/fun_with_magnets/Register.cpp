// Fun with Magnets' classes, by the names its scene uses ("funWithMagnets.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/physics/fun_with_magnets/AttractionRepulsion.h"
#include "experiments/physics/fun_with_magnets/Demagnetisation.h"
#include "experiments/physics/fun_with_magnets/MagnetPoles.h"
#include "experiments/physics/fun_with_magnets/Magnetisation.h"
#include "experiments/physics/fun_with_magnets/PlayGround.h"
#include "experiments/physics/fun_with_magnets/Poles.h"
#include "experiments/physics/fun_with_magnets/Tour.h"
#include "experiments/physics/fun_with_magnets/WhatIsMagnet.h"
#include "framework/instructions/InstructionsManager.h"

using namespace funWithMagnets;

// Each chain ties a class to the strings by which its members are found: Field and Method pair a
// string with a member pointer. The compiler checks the pointer but not the string, so renaming a
// member in its header stops the build here, while a misspelt string still compiles. Only public
// members can be listed, because the pointers are taken outside the classes. The short aliases
// share this one function scope, so a new alias needs a name that no other class has taken.
QUILLET_REGISTER(funWithMagnetsModule) {
    // No class name is written in the chain itself. For the classes in Poles.h and PlayGround.h it
    // is the last argument of Lab::Thin, so renaming one of those classes for the scene is done in
    // its header, not here.
    kit::ClassOf<Lab, UIManager>()
        .Field("tabGameObjects", &UIManager::tabGameObjects)
        .Field("clickedColor", &UIManager::clickedColor)
        .Field("unclickedColor", &UIManager::unclickedColor)
        .Field("resetButton", &UIManager::resetButton)
        .Field("pM", &UIManager::pM)
        .Field("activeTab", &UIManager::activeTab)
        .Field("instructionButton", &UIManager::instructionButton)
        .Field("backButton", &UIManager::backButton)
        .Field("instructionsManager", &UIManager::instructionsManager)
        .Field("nextInstructionButtons", &UIManager::nextInstructionButtons)
        .Field("instructionGameObject", &UIManager::instructionGameObject)
        .Method("DeActivateAllTabsGameObject", &UIManager::DeActivateAllTabsGameObject)
        .Method("Reset", &UIManager::Reset)
        .Method("ResetAll", &UIManager::ResetAll)
        .Method("ToggleNextInstructionButtons", &UIManager::ToggleNextInstructionButtons)
        .Method("ContextualHelp", &UIManager::ContextualHelp);
    using M = MainTabsManager;
    // The spelling differs between advancedMainTab and advanceSubTabs, which has no d.
    // ByElectricityManager and HeatingManager list advanceSubTabs the same way, so a change of
    // spelling has to reach all three chains and whatever refers to them by string.
    kit::ClassOf<Lab, M>()
        .Field("conceptMainTab", &M::conceptMainTab)
        .Field("conceptSubTabs", &M::conceptSubTabs)
        .Field("playGroundMainTab", &M::playGroundMainTab)
        .Field("playGroundSubTabs", &M::playGroundSubTabs)
        .Field("advancedMainTab", &M::advancedMainTab)
        .Field("advanceSubTabs", &M::advanceSubTabs)
        .Method("OnClickConceptMainTab", &M::OnClickConceptMainTab)
        .Method("OnClickPlayGroundMainTab", &M::OnClickPlayGroundMainTab)
        .Method("OnClickAdvancedMainTab", &M::OnClickAdvancedMainTab)
        .Method("ResetConcept", &M::ResetConcept)
        .Method("ResetPlayGround", &M::ResetPlayGround)
        .Method("ResetAdvanced", &M::ResetAdvanced);
    // An entry only makes a name known. Nothing here connects exitButton to ExitInstructionMode;
    // that link has to be made elsewhere.
    kit::ClassOf<Lab, InstructionDataScript>()
        .Field("exitButton", &InstructionDataScript::exitButton)
        .Method("InstructionClick", &InstructionDataScript::InstructionClick)
        .Method("ShowNextInstruction", &InstructionDataScript::ShowNextInstruction)
        .Method("ExitInstructionMode", &InstructionDataScript::ExitInstructionMode);
    // These four list no fields or methods, so one call registers them by class alone. A class
    // that gains a member to be found by name has to leave this list and get a ClassOf chain of
    // its own.
    kit::RegisterThin<Lab, CameraZoom, Magnet, MagnetWorld, MagnetForceSetter>();

    // What is a magnet.
    using A = AnimationController;
    // Two names mislead at a glance: onStand is a field although it reads like an event handler,
    // and canDragStand is a method although it reads like a flag.
    kit::ClassOf<Lab, A>()
        .Field("gameObjects", &A::gameObjects)
        .Field("onStand", &A::onStand)
        .Field("stand", &A::stand)
        .Field("pins", &A::pins)
        .Field("spillPos", &A::spillPos)
        .Field("clingPos", &A::clingPos)
        .Field("paperSpot", &A::paperSpot)
        .Method("PlayPotAnimation", &A::PlayPotAnimation)
        .Method("BarMagnetColliderOn", &A::BarMagnetColliderOn)
        .Method("PaperColliderOn", &A::PaperColliderOn)
        .Method("canDragStand", &A::canDragStand)
        .Method("ResetAnimationController", &A::ResetAnimationController);
    // ShowInference is also registered for BarMagnetController, DragMagnetAR, DragMagnet2AR and
    // BarMagnetNorthController. Each entry carries the pointer given in its own chain, so the
    // repeated string is no clash, but a search for it finds several functions.
    kit::ClassOf<Lab, DragStand>()
        .Field("maxUpPos", &DragStand::maxUpPos)
        .Field("maxDownPos", &DragStand::maxDownPos)
        .Field("offsetY", &DragStand::offsetY)
        .Field("pin", &DragStand::pin)
        .Field("whatIsMagnet", &DragStand::whatIsMagnet)
        .Field("inference", &DragStand::inference)
        .Method("ShowInference", &DragStand::ShowInference)
        .Method("ResetDragStand", &DragStand::ResetDragStand);
    // The manager's own chain has no reset entry. The resets for this activity are listed on the
    // parts themselves, as ResetAnimationController and ResetDragStand.
    kit::ClassOf<Lab, WhatIsMagnetManager>()
        .Field("tabButton", &WhatIsMagnetManager::tabButton)
        .Field("inference", &WhatIsMagnetManager::inference)
        .Field("animationController", &WhatIsMagnetManager::animationController)
        .Field("dragStand", &WhatIsMagnetManager::dragStand)
        .Field("conceptSubTabs", &WhatIsMagnetManager::conceptSubTabs)
        .Method("OnClickWhatIsMagnet", &WhatIsMagnetManager::OnClickWhatIsMagnet);

    // Poles of a magnet.
    using B = BarMagnetController;
    // ShowInference and EnableResetPopUp are scheduled and cancelled by string in Poles.cpp,
    // through Invoke and CancelInvoke, so these two spellings have to agree with the ones there.
    // ChangePinPosition is called directly by Dip. The pin lists work in pairs, s_Pins with s_Pos
    // and n_Pins with n_Pos, because each pair goes into one Fly call; filling a list from the
    // other pole would send pins to the wrong end. The flag animating has no entry, as the code
    // sets it itself during a dip.
    kit::ClassOf<Lab, B>()
        .Field("s_Pins", &B::s_Pins)
        .Field("n_Pins", &B::n_Pins)
        .Field("n_Pos", &B::n_Pos)
        .Field("s_Pos", &B::s_Pos)
        .Field("inference", &B::inference)
        .Field("resetPopUp", &B::resetPopUp)
        .Field("hand", &B::hand)
        .Field("heap", &B::heap)
        .Method("ChangePinPosition", &B::ChangePinPosition)
        .Method("ShowInference", &B::ShowInference)
        .Method("EnableResetPopUp", &B::EnableResetPopUp)
        .Method("ResetProperties", &B::ResetProperties);
    using P = PolesOfMagnetManager;
    // Neither tabButton nor inference is declared in PolesOfMagnetManager; both come from its
    // bases, and C++ lets the pointer be written through P all the same. The inference that
    // BarMagnetController::ShowInference shows is the controller's own field, so filling this one
    // does not fill that one. ResetExperiment has no entry because Hidden calls it directly.
    kit::ClassOf<Lab, P>()
        .Field("tabButton", &P::tabButton)
        .Field("inference", &P::inference)
        .Field("handImageGameObject", &P::handImageGameObject)
        .Field("resetExperimentGameObject", &P::resetExperimentGameObject)
        .Field("tableCollider", &P::tableCollider)
        .Field("barMagnet", &P::barMagnet)
        .Field("conceptSubTabs", &P::conceptSubTabs)
        .Method("OnClickPolesOfMagnet", &P::OnClickPolesOfMagnet);

    // Attraction and repulsion.
    kit::ClassOf<Lab, AttractionRepulsion>()
        .Field("isRotated", &AttractionRepulsion::isRotated)
        .Field("rotateButton", &AttractionRepulsion::rotateButton)
        .Method("OnClickRotate1", &AttractionRepulsion::OnClickRotate1)
        .Method("OnClickRotate2", &AttractionRepulsion::OnClickRotate2);
    kit::ClassOf<Lab, DragMagnetAR>()
        .Field("barMagnet1", &DragMagnetAR::barMagnet1)
        .Field("barMagnet2", &DragMagnetAR::barMagnet2)
        .Field("magnets", &DragMagnetAR::magnets)
        .Field("resetExperimentPopUp", &DragMagnetAR::resetExperimentPopUp)
        .Field("activity1Hand", &DragMagnetAR::activity1Hand)
        .Field("inference", &DragMagnetAR::inference)
        .Method("ShowInference", &DragMagnetAR::ShowInference)
        .Method("ResetMagnetProperties", &DragMagnetAR::ResetMagnetProperties);
    kit::ClassOf<Lab, DragMagnet2AR>()
        .Field("otherMagnet", &DragMagnet2AR::otherMagnet)
        .Method("ShowInference", &DragMagnet2AR::ShowInference);
    using AR = AttractionRepulsionManager;
    // AR stands for AttractionRepulsionManager, not for AttractionRepulsion or the two DragMagnet
    // classes whose names end in AR. The strings resetExperimentPopUp and activity1Hand appear
    // here and in the DragMagnetAR chain, so a rename in one class leaves the other entry as it
    // was.
    kit::ClassOf<Lab, AR>()
        .Field("tabButton", &AR::tabButton)
        .Field("attractionRepulsionTabButton", &AR::attractionRepulsionTabButton)
        .Field("activity1Tab", &AR::activity1Tab)
        .Field("activity2Tab", &AR::activity2Tab)
        .Field("activity1", &AR::activity1)
        .Field("activity2", &AR::activity2)
        .Field("attractionRepulsionSubTabs", &AR::attractionRepulsionSubTabs)
        .Field("resetExperimentPopUp", &AR::resetExperimentPopUp)
        .Field("activity1Hand", &AR::activity1Hand)
        .Field("cutterHand", &AR::cutterHand)
        .Field("activity2Hand", &AR::activity2Hand)
        .Method("OnClickAttractionRepulsion", &AR::OnClickAttractionRepulsion);
    kit::ClassOf<Lab, Activity1Manager>()
        .Field("inference", &Activity1Manager::inference)
        .Field("dragMagnet", &Activity1Manager::dragMagnet)
        .Method("OnClickActivity1", &Activity1Manager::OnClickActivity1);
    // The handler here is onClickActivity2 with a small o, while Activity1Manager has
    // OnClickActivity1 with a capital. The string repeats the member's own case, and a caller by
    // name has to do the same.
    kit::ClassOf<Lab, Activity2Manager>()
        .Field("inference", &Activity2Manager::inference)
        .Field("cutter", &Activity2Manager::cutter)
        .Field("cutPiece", &Activity2Manager::cutPiece)
        .Method("onClickActivity2", &Activity2Manager::onClickActivity2);
    using CC = CutterController;
    kit::ClassOf<Lab, CC>()
        .Field("magnetSouth", &CC::magnetSouth)
        .Field("magnetSouthText", &CC::magnetSouthText)
        .Field("magnetNorthText", &CC::magnetNorthText)
        .Field("cutGap", &CC::cutGap)
        .Method("CutMagnet", &CC::CutMagnet)
        .Method("ChangePositionOfMagnetEvent", &CC::ChangePositionOfMagnetEvent)
        .Method("TurnOnRotateButton", &CC::TurnOnRotateButton)
        .Method("ResetCutterProperties", &CC::ResetCutterProperties);
    using BN = BarMagnetNorthController;
    // The string rotataButtonN follows the member's spelling, so correcting only one of them would
    // leave two names for one thing. The four text fields differ just by North or South and a
    // final 1; swapped strings would still compile and quietly exchange the labels.
    kit::ClassOf<Lab, BN>()
        .Field("rotataButtonN", &BN::rotataButtonN)
        .Field("barMagnet1", &BN::barMagnet1)
        .Field("NorthTextBarMagnet1", &BN::NorthTextBarMagnet1)
        .Field("SouthTextBarMagnet1", &BN::SouthTextBarMagnet1)
        .Field("NorthTextBarMagnet", &BN::NorthTextBarMagnet)
        .Field("SouthTextBarMagnet", &BN::SouthTextBarMagnet)
        .Field("magnetParent", &BN::magnetParent)
        .Field("inference", &BN::inference)
        .Field("resetPopUp", &BN::resetPopUp)
        .Method("TurnBoxColliderOnOff", &BN::TurnBoxColliderOnOff)
        .Method("ShowInference", &BN::ShowInference)
        .Method("ResetBarMagnetNorthController", &BN::ResetBarMagnetNorthController);

    // The playground: finding the poles.
    using FC = FloatController;
    // restYaw starts at -90 in the header, and that value stands unless something sets the field.
    // floatAnim itself is not listed, but TurnOnAnimator and TurnOffAnimator are, and they set it
    // to true and false. Start and OnMouseDown are overrides reached by virtual call, so they have
    // no entry here or in the other playground chains.
    kit::ClassOf<Lab, FC>()
        .Field("hand", &FC::hand)
        .Field("polesMagnet", &FC::polesMagnet)
        .Field("restYaw", &FC::restYaw)
        .Method("PlayFloatAnimation", &FC::PlayFloatAnimation)
        .Method("MakeBarMagnetInteractable", &FC::MakeBarMagnetInteractable)
        .Method("TurnOnAnimator", &FC::TurnOnAnimator)
        .Method("TurnOffAnimator", &FC::TurnOffAnimator)
        .Method("ResetFloatProperties", &FC::ResetFloatProperties);
    using PM = PolesMagnetController;
    // TurnOnOffBoxCollider takes a bool, unlike the other methods in this chain, so a call by name
    // has to supply one. The parent field refers to the holder's ParentPolesController, and that
    // class has a polesMagnet field referring back; they are two separate entries, one for each
    // direction. The flags magnetAnim, rotatePlace and isMagnetRotated are run-time state and are
    // left out.
    kit::ClassOf<Lab, PM>()
        .Field("parent", &PM::parent)
        .Field("handImage", &PM::handImage)
        .Field("holderSpot", &PM::holderSpot)
        .Method("OnClickMagnet", &PM::OnClickMagnet)
        .Method("Change", &PM::Change)
        .Method("ChangeParent", &PM::ChangeParent)
        .Method("rotateParentAntiClockwise", &PM::rotateParentAntiClockwise)
        .Method("TurnOnAnimator", &PM::TurnOnAnimator)
        .Method("TurnOffAnimator", &PM::TurnOffAnimator)
        .Method("TurnOnOffBoxCollider", &PM::TurnOnOffBoxCollider)
        .Method("ResetPolesMagnetProperties", &PM::ResetPolesMagnetProperties);
    using PP = ParentPolesController;
    // The string polesMagnet has two types in this section: here and in FindPolesMagnetManager it
    // is a reference to a PolesMagnetController, but in FloatController it is a plain GameObject.
    // StartTurning has no entry, so it can be reached from C++ but not through this table.
    kit::ClassOf<Lab, PP>()
        .Field("question", &PP::question)
        .Field("polesMagnet", &PP::polesMagnet)
        .Field("restYaw", &PP::restYaw)
        .Method("OnBarMagnetInteractablity", &PP::OnBarMagnetInteractablity)
        .Method("TurnOnQuestion", &PP::TurnOnQuestion)
        .Method("ResetParentPolesProperties", &PP::ResetParentPolesProperties);
    using FP = FindPolesMagnetManager;
    // Enter also calls OnClickFindPolesOfMagnet, so opening the panel that way and calling the
    // method by name run the same code. The two answers have a method each, OnClickPoleA and
    // OnClickPoleB, with no argument to tell them apart. answerColour is not listed, so its
    // starting value is changed in the header.
    kit::ClassOf<Lab, FP>()
        .Field("tabButton", &FP::tabButton)
        .Field("floatingMagnet", &FP::floatingMagnet)
        .Field("polesMagnet", &FP::polesMagnet)
        .Field("holder", &FP::holder)
        .Field("poleA", &FP::poleA)
        .Field("poleB", &FP::poleB)
        .Field("correctAnswerText", &FP::correctAnswerText)
        .Field("wrongAnswerText", &FP::wrongAnswerText)
        .Field("findPolesMagnetGameObject", &FP::findPolesMagnetGameObject)
        .Field("findingDirectionGameObject", &FP::findingDirectionGameObject)
        .Field("findingDirectionTab", &FP::findingDirectionTab)
        .Field("playGroundSubTabs", &FP::playGroundSubTabs)
        .Method("OnClickFindPolesOfMagnet", &FP::OnClickFindPolesOfMagnet)
        .Method("OnClickPoleA", &FP::OnClickPoleA)
        .Method("OnClickPoleB", &FP::OnClickPoleB);

    // The playground: the direction of sunrise.
    kit::ClassOf<Lab, RotateCompass>().Field("_sensitivity", &RotateCompass::_sensitivity);
    using F = FindingDirection;
    // restYaw defaults to 90 here, against -90 for the floating magnet and the holder, so a value
    // cannot be copied from those chains without turning this magnet end for end. clickCount and
    // isContextualHelpHidden are run-time state and have no entries.
    kit::ClassOf<Lab, F>()
        .Field("hand", &F::hand)
        .Field("questionGameObject", &F::questionGameObject)
        .Field("correctAnswer", &F::correctAnswer)
        .Field("wrongAnswer", &F::wrongAnswer)
        .Field("compass", &F::compass)
        .Field("compassSpriteObject", &F::compassSpriteObject)
        .Field("rotateBG", &F::rotateBG)
        .Field("restYaw", &F::restYaw)
        .Method("RotateEvent", &F::RotateEvent)
        .Method("BoxColliderTurnOn", &F::BoxColliderTurnOn)
        .Method("OnClickSetButton", &F::OnClickSetButton);
    using FD = FindingDirectionSunriseManager;
    // This chain mirrors FindPolesMagnetManager: each of the two managers holds the other
    // activity's GameObject and its tab Button. In findPolesMagnetGameObject and
    // findPolesMagnetTab only the ending shows which is which. The two compass methods take no
    // argument, so the direction of the turn lies in the name that is called.
    kit::ClassOf<Lab, FD>()
        .Field("tabButton", &FD::tabButton)
        .Field("findingDirection", &FD::findingDirection)
        .Field("findingDirectionGameObject", &FD::findingDirectionGameObject)
        .Field("findPolesMagnetGameObject", &FD::findPolesMagnetGameObject)
        .Field("findPolesMagnetTab", &FD::findPolesMagnetTab)
        .Method("OnClickFindingDirectionTab", &FD::OnClickFindingDirectionTab)
        .Method("RotateCompassClockwise", &FD::RotateCompassClockwise)
        .Method("RotateCompassAntiClockwise", &FD::RotateCompassAntiClockwise);

    // Making magnets.
    kit::ClassOf<Lab, Timer>()
        .Field("timerText", &Timer::timerText)
        .Field("clockPanel", &Timer::clockPanel)
        .Method("StartTimer", &Timer::StartTimer)
        .Method("PauseTimer", &Timer::PauseTimer)
        .Method("ResumeTimer", &Timer::ResumeTimer)
        .Method("ResetAndRunTimer", &Timer::ResetAndRunTimer)
        .Method("IncrementTimer", &Timer::IncrementTimer);
    using MC = MagnetControllerM;
    // The list of pin places is called pinPos here, pinsPos in the heating and beating controllers
    // and attractedPinPos in SwitchController. An entry copied between these chains needs both its
    // string and its pointer changed.
    kit::ClassOf<Lab, MC>()
        .Field("rubbingManager", &MC::rubbingManager)
        .Field("startPos", &MC::startPos)
        .Field("endPos", &MC::endPos)
        .Field("pins", &MC::pins)
        .Field("pinPos", &MC::pinPos)
        .Field("dragSlider", &MC::dragSlider)
        .Field("message1", &MC::message1)
        .Field("message2", &MC::message2)
        .Field("message3", &MC::message3)
        .Method("RubMagnet", &MC::RubMagnet)
        .Method("OnClickRepeat", &MC::OnClickRepeat)
        .Method("AttractPins", &MC::AttractPins)
        .Method("ResetPopUp", &MC::ResetPopUp)
        .Method("TurnOffAnimator", &MC::TurnOffAnimator)
        .Method("SliderEvent", &MC::SliderEvent)
        .Method("InclineMagnetOnIronBar", &MC::InclineMagnetOnIronBar);
    using S = SwitchController;
    // Only the first letter separates the field resetPopUp from the method ResetPopUp. The heating
    // and beating controllers have the same pair, so check whether Field or Method is meant before
    // editing either.
    kit::ClassOf<Lab, S>()
        .Field("switchOnPopUp", &S::switchOnPopUp)
        .Field("switchOffPopUp", &S::switchOffPopUp)
        .Field("arrow", &S::arrow)
        .Field("resetPopUp", &S::resetPopUp)
        .Field("inference", &S::inference)
        .Field("pins", &S::pins)
        .Field("attractedPinPos", &S::attractedPinPos)
        .Field("fallenPinPos", &S::fallenPinPos)
        .Field("lamp", &S::lamp)
        .Method("FallPins", &S::FallPins)
        .Method("ResetPopUp", &S::ResetPopUp);
    // Only the click on the main tab is listed here. The clicks for the two sub-tabs are
    // registered on ByRubbingManager and ByElectricityManager, unlike the demagnetisation section,
    // where one manager lists them all. Note also byRubbingTabButton beside byElectricityButton,
    // which lacks the word Tab.
    kit::ClassOf<Lab, MagnetisationManager>()
        .Field("tabButton", &MagnetisationManager::tabButton)
        .Field("byRubbingTabButton", &MagnetisationManager::byRubbingTabButton)
        .Field("byElectricityButton", &MagnetisationManager::byElectricityButton)
        .Field("magnetisationSubTabs", &MagnetisationManager::magnetisationSubTabs)
        .Field("byRubbing", &MagnetisationManager::byRubbing)
        .Field("byElectricity", &MagnetisationManager::byElectricity)
        .Method("onClickMagnetisation", &MagnetisationManager::onClickMagnetisation);
    using BR = ByRubbingManager;
    kit::ClassOf<Lab, BR>()
        .Field("tabButton", &BR::tabButton)
        .Field("dragMagnetSlider", &BR::dragMagnetSlider)
        .Field("repeatButton", &BR::repeatButton)
        .Field("resetImageGameObject", &BR::resetImageGameObject)
        .Field("infoImage", &BR::infoImage)
        .Field("magnet", &BR::magnet)
        .Method("onClickByRubbing", &BR::onClickByRubbing)
        .Method("OnClickInfo", &BR::OnClickInfo);
    // onClickByElectricity is registered here and again on DemagnetisationManager. This one
    // belongs to making magnets, the other to destroying them, so the class has to be given along
    // with the method name.
    kit::ClassOf<Lab, ByElectricityManager>()
        .Field("tabButton", &ByElectricityManager::tabButton)
        .Field("switchController", &ByElectricityManager::switchController)
        .Field("advanceSubTabs", &ByElectricityManager::advanceSubTabs)
        .Method("onClickByElectricity", &ByElectricityManager::onClickByElectricity);

    // Destroying magnets.
    using H = HeatingMagnetController;
    // Several names come close to each other: fallenPos and fallenSpot are separate fields, as are
    // pinsParent and pinOrgParent, and TurnOnWaterToPinPopUp and WaterToPinPopUp are separate
    // methods. A wrong pairing of string and pointer among them would still compile.
    kit::ClassOf<Lab, H>()
        .Field("pins", &H::pins)
        .Field("pinsPos", &H::pinsPos)
        .Field("fallenPos", &H::fallenPos)
        .Field("newPinPos", &H::newPinPos)
        .Field("pinsParent", &H::pinsParent)
        .Field("pinOrgParent", &H::pinOrgParent)
        .Field("resetPopUp", &H::resetPopUp)
        .Field("inference", &H::inference)
        .Field("pinsSpot", &H::pinsSpot)
        .Field("candleSpot", &H::candleSpot)
        .Field("waterSpot", &H::waterSpot)
        .Field("rubSpot", &H::rubSpot)
        .Field("fallenSpot", &H::fallenSpot)
        .Field("rubbingMagnet", &H::rubbingMagnet)
        .Method("AttractPins", &H::AttractPins)
        .Method("RunTimer", &H::RunTimer)
        .Method("TurnOnWaterToPinPopUp", &H::TurnOnWaterToPinPopUp)
        .Method("WaterToPinPopUp", &H::WaterToPinPopUp)
        .Method("RubMagnet", &H::RubMagnet)
        .Method("AfterMagnetRubbed", &H::AfterMagnetRubbed)
        .Method("AttractRubbedMagnetPins", &H::AttractRubbedMagnetPins)
        .Method("SetPinOriginalParent", &H::SetPinOriginalParent)
        .Method("TurnOnCollider", &H::TurnOnCollider)
        .Method("TurnOffCollider", &H::TurnOffCollider)
        .Method("TurnOnMoveToCandlePopUp", &H::TurnOnMoveToCandlePopUp)
        .Method("TurnOnMoveToWaterPopUp", &H::TurnOnMoveToWaterPopUp)
        .Method("ResetPopUp", &H::ResetPopUp);
    // HammerController, BeatingMagnetController and MachineController name one another in their
    // fields: this chain lists beatenMagnet and machine, the next one hammer, and the machine's
    // own chain both hammer and beatenMagnet. Each is its own entry, so filling one does not fill
    // the field that points back.
    kit::ClassOf<Lab, HammerController>()
        .Field("moveSpeed", &HammerController::moveSpeed)
        .Field("stroke", &HammerController::stroke)
        .Field("beatenMagnet", &HammerController::beatenMagnet)
        .Field("machine", &HammerController::machine)
        .Method("HammerDown", &HammerController::HammerDown)
        .Method("ChangeMagnetScaleAndPosition", &HammerController::ChangeMagnetScaleAndPosition);
    using BM = BeatingMagnetController;
    // magnetPopUP ends in a capital P, unlike resetPopUp beside it, and the string keeps that.
    kit::ClassOf<Lab, BM>()
        .Field("pins", &BM::pins)
        .Field("pinsPos", &BM::pinsPos)
        .Field("magnetPopUP", &BM::magnetPopUP)
        .Field("resetPopUp", &BM::resetPopUp)
        .Field("inference", &BM::inference)
        .Field("pinsParent", &BM::pinsParent)
        .Field("pinsSpot", &BM::pinsSpot)
        .Field("machineSpot", &BM::machineSpot)
        .Field("machineSwitch", &BM::machineSwitch)
        .Field("hammer", &BM::hammer)
        .Method("AttractPins", &BM::AttractPins)
        .Method("TurnOnCollider", &BM::TurnOnCollider)
        .Method("TurnMachineOnPopUp", &BM::TurnMachineOnPopUp)
        .Method("ResetPopUp", &BM::ResetPopUp)
        .Method("ChangePinsParent", &BM::ChangePinsParent);
    // Fields only: this chain gives no method that could be called by name.
    kit::ClassOf<Lab, MachineController>()
        .Field("popUp", &MachineController::popUp)
        .Field("fallenPinPos", &MachineController::fallenPinPos)
        .Field("lamp", &MachineController::lamp)
        .Field("hammer", &MachineController::hammer)
        .Field("beatenMagnet", &MachineController::beatenMagnet);
    using AC = ACRegulatorController;
    // turnACRegulatorOff is a field, though it reads like an action, and this chain too lists no
    // methods.
    kit::ClassOf<Lab, AC>()
        .Field("clickHerePopUp", &AC::clickHerePopUp)
        .Field("resetPopUp", &AC::resetPopUp)
        .Field("turnACRegulatorOff", &AC::turnACRegulatorOff)
        .Field("greenImageGameObject", &AC::greenImageGameObject)
        .Field("pins", &AC::pins)
        .Field("fallenPinPos", &AC::fallenPinPos)
        .Field("lamp", &AC::lamp)
        .Field("arrows", &AC::arrows)
        .Field("inference", &AC::inference);
    using D = DemagnetisationManager;
    // The clicks for heating, beating and electricity are all registered on this manager, next to
    // the one for the main tab. HeatingManager, BeatingManager and ElectricityManager below
    // therefore list only fields, and a button wired by name for one of those sub-tabs has to
    // address this class.
    kit::ClassOf<Lab, D>()
        .Field("tabButton", &D::tabButton)
        .Field("byHeatingTab", &D::byHeatingTab)
        .Field("byBeatingTab", &D::byBeatingTab)
        .Field("byElectricityTab", &D::byElectricityTab)
        .Field("demagnetisationSubTabs", &D::demagnetisationSubTabs)
        .Field("byHeating", &D::byHeating)
        .Field("byBeating", &D::byBeating)
        .Field("byElectricity", &D::byElectricity)
        .Method("onClickDemagnetisation", &D::onClickDemagnetisation)
        .Method("onClickByHeating", &D::onClickByHeating)
        .Method("onClickByBeating", &D::onClickByBeating)
        .Method("onClickByElectricity", &D::onClickByElectricity);
    kit::ClassOf<Lab, HeatingManager>()
        .Field("heatingMagnet", &HeatingManager::heatingMagnet)
        .Field("advanceSubTabs", &HeatingManager::advanceSubTabs);
    kit::ClassOf<Lab, BeatingManager>()
        .Field("table", &BeatingManager::table)
        .Field("beatingMagnet", &BeatingManager::beatingMagnet)
        .Field("machine", &BeatingManager::machine)
        .Field("hammer", &BeatingManager::hammer);
    // ElectricityManager belongs to destroying magnets; ByElectricityManager, registered further
    // up, belongs to making them.
    kit::ClassOf<Lab, ElectricityManager>().Field("acRegulator", &ElectricityManager::acRegulator);
}
