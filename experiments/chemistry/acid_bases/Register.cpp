// The acids and bases bench's classes, by the names its scene uses ("AcidBases.UIManager").
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "experiments/chemistry/acid_bases/AllCasesScript.h"
#include "experiments/chemistry/acid_bases/CallReset.h"
#include "experiments/chemistry/acid_bases/burstsound.h"
#include "experiments/chemistry/acid_bases/InfoScript.h"
#include "experiments/chemistry/acid_bases/PhValueScript.h"
#include "experiments/chemistry/acid_bases/CameraSwitchC.h"
#include "experiments/chemistry/acid_bases/Conductivity.h"
#include "experiments/chemistry/acid_bases/DragObject.h"
#include "experiments/chemistry/acid_bases/FormulaDisplayBase.h"
#include "experiments/chemistry/acid_bases/FormulaDisplayScript.h"
#include "experiments/chemistry/acid_bases/MouseMovement.h"
#include "experiments/chemistry/acid_bases/RaycastHitScript.h"
#include "experiments/chemistry/acid_bases/UIManager.h"
#include "experiments/chemistry/acid_bases/FillEmptyWater.h"
#include "experiments/chemistry/acid_bases/SaltShaker.h"
#include "experiments/chemistry/acid_bases/SaltSolution.h"
#include "experiments/chemistry/acid_bases/SolubilityManager.h"
#include "engine/physics/Collider.h"

using namespace AcidBases;

// Each string is a lookup key separate from the C++ member it is bound to, so a member can be
// renamed freely while its string must keep its exact spelling, odd ones such as "subOptioons"
// included. The engine headers above give the full types of fields whose own headers may only
// forward-declare them, as RaycastHitScript.h does with Animator and Renderer.
QUILLET_REGISTER(AcidBasesModule) {
    using U = UIManager;
    // PhValueScript::Start reads isInstructionOn through UIManager::instance, so this flag must
    // have its value before the pH bench's first frame.
    kit::ClassOf<Lab, U>()
        .Field("toggleAcid", &U::toggleAcid)
        .Field("toggleBase", &U::toggleBase)
        .Field("toggleReactionMetals", &U::toggleReactionMetals)
        .Field("toggleSaltsSol", &U::toggleSaltsSol)
        .Field("toggleBasicProperties", &U::toggleBasicProperties)
        .Field("togIndicatorTests", &U::togIndicatorTests)
        .Field("togPhValues", &U::togPhValues)
        .Field("togConductivity", &U::togConductivity)
        .Field("toggleGroupMain", &U::toggleGroupMain)
        .Field("acidBasePanel", &U::acidBasePanel)
        .Field("subOptioons", &U::subOptioons)
        .Field("basicProperties", &U::basicProperties)
        .Field("basesBasicProperties", &U::basesBasicProperties)
        .Field("reactionWithMetals", &U::reactionWithMetals)
        .Field("reactionWithMetalsVariant", &U::reactionWithMetalsVariant)
        .Field("saltSolubility", &U::saltSolubility)
        .Field("phValues", &U::phValues)
        .Field("conductivity", &U::conductivity)
        .Field("raycastHitScript", &U::raycastHitScript)
        .Field("lastIntantiatedPrefab", &U::lastIntantiatedPrefab)
        .Field("Info", &U::Info)
        .Field("instructionPanel", &U::instructionPanel)
        .Field("backBtn", &U::backBtn)
        .Field("isInstructionOn", &U::isInstructionOn)
        .Method("AcidSelecction", &U::AcidSelecction)
        .Method("BaseSelecction", &U::BaseSelecction)
        .Method("BasicPropertiestests", &U::BasicPropertiestests)
        .Method("ReactionWithMetals", &U::ReactionWithMetals)
        .Method("SaltsSoluablityTest", &U::SaltsSoluablityTest)
        .Method("IndicatorTests", &U::IndicatorTests)
        .Method("PhValueTest", &U::PhValueTest)
        .Method("ConductivityTests", &U::ConductivityTests)
        .Method("Reset", &U::Reset)
        .Method("ContextualIndexReset", &U::ContextualIndexReset)
        .Method("CallingCOntextualMethods", &U::CallingCOntextualMethods)
        .Method("infoEnabled", &U::infoEnabled)
        .Method("LoadInfoScene", &U::LoadInfoScene)
        .Method("ReloadScene", &U::ReloadScene)
        .Method("CloseMe", &U::CloseMe);
    using H = RaycastHitScript;
    // RaycastReturn and ActionCallInitiated are both bound, so a caller can set a name and run its
    // branch without a mouse click; FoundObject is not bound and keeps its last value on that
    // path. circuitClosed and the indicator marks have no name here either and change only through
    // code.
    kit::ClassOf<Lab, H>()
        .Field("RaycastReturn", &H::RaycastReturn)
        .Field("MetalAcidAnim", &H::MetalAcidAnim)
        .Field("T1", &H::T1)
        .Field("T2", &H::T2)
        .Field("T3", &H::T3)
        .Field("yellowBulb", &H::yellowBulb)
        .Field("yellowBulb2", &H::yellowBulb2)
        .Field("yellowMid", &H::yellowMid)
        .Field("yellowHigh", &H::yellowHigh)
        .Field("firstCall", &H::firstCall)
        .Field("isFirstContainerFilled", &H::isFirstContainerFilled)
        .Field("isSecondContainerFilled", &H::isSecondContainerFilled)
        .Field("isThirdContainerFilled", &H::isThirdContainerFilled)
        .Field("inferenceMsg", &H::inferenceMsg)
        .Method("ActionCallInitiated", &H::ActionCallInitiated);
    // One field is bound and no method, so this entry offers nothing to call by name.
    kit::ClassOf<Lab, Conductivity>().Field("PhText", &Conductivity::PhText);
    using D = DragObject;
    // The entry carries values only: a constraint and a pair of limits for each of X and Y.
    kit::ClassOf<Lab, D>()
        .Field("zConstraint", &D::zConstraint)
        .Field("Xmax", &D::Xmax)
        .Field("Xmin", &D::Xmin)
        .Field("Ymax", &D::Ymax)
        .Field("Ymin", &D::Ymin);
    // With initTransform left unset, InitialTransform returns without moving the camera. The
    // profile is chosen in the constructor and is not among the names bound here.
    kit::ClassOf<Lab, MouseMovement>()
        .Field("move", &MouseMovement::move)
        .Field("initTransform", &MouseMovement::initTransform)
        .Method("InitialTransform", &MouseMovement::InitialTransform);
    using V = CameraSwitchC;
    // All six field strings differ from their members: "camFrontGO" fills camFrontPos,
    // "camViewText" fills cameraText and "camRotationSpeed" fills camMoveSpeed. Renaming a string
    // to match its member would change the key.
    kit::ClassOf<Lab, V>()
        .Field("camFrontGO", &V::camFrontPos)
        .Field("camLeftGO", &V::camLeftPos)
        .Field("camRightGO", &V::camRightPos)
        .Field("camTopGO", &V::camTopPos)
        .Field("camViewText", &V::cameraText)
        .Field("camRotationSpeed", &V::camMoveSpeed)
        .Method("FrontCamera", &V::FrontCamera)
        .Method("RightView", &V::RightView)
        .Method("LeftView", &V::LeftView)
        .Method("TopView", &V::TopView);
    // Neither class has a field or method to bind here, so one call registers both.
    kit::RegisterThin<Lab, CallReset, burstsound>();
    // Only methods are bound, so these panels are driven by calls by name and take no values
    // through this entry.
    kit::ClassOf<Lab, InfoScript>()
        .Method("OpenPanels", &InfoScript::OpenPanels)
        .Method("BasicInfo", &InfoScript::BasicInfo)
        .Method("pHInfo", &InfoScript::pHInfo)
        .Method("ConductivityInfo", &InfoScript::ConductivityInfo)
        .Method("MetalReactionInfo", &InfoScript::MetalReactionInfo)
        .Method("SaltSolutionInfo", &InfoScript::SaltSolutionInfo)
        .Method("EndInfo", &InfoScript::EndInfo)
        .Method("ClosePanels", &InfoScript::ClosePanels);
    // Start shows or hides this panel once, so a reference set after that is not acted on by the
    // class.
    kit::ClassOf<Lab, PhValueScript>().Field("infoPanel1", &PhValueScript::infoPanel1);
    // The three container methods are reachable by name; RaycastHitScript does not call them,
    // though it keeps a flag for each of three containers.
    kit::ClassOf<Lab, AllCasesScript>()
        .Field("infoPanel1", &AllCasesScript::infoPanel1)
        .Method("OnFilledFirstContainerConductivity", &AllCasesScript::OnFilledFirstContainerConductivity)
        .Method("OnFilledSecondContainer", &AllCasesScript::OnFilledSecondContainer)
        .Method("OnFilledThirdContainer", &AllCasesScript::OnFilledThirdContainer);
    using SM = SolubilityManager;
    // isParticleShow matters to the shakers too: while it is false, ShakerBase::OnTriggerStay
    // starts no settling. The firstCall flag that the shakers set is not bound here.
    kit::ClassOf<Lab, SM>()
        .Field("target", &SM::target)
        .Field("speed", &SM::speed)
        .Field("isSaltClicked", &SM::isSaltClicked)
        .Field("LiquidStatusText", &SM::LiquidStatusText)
        .Field("isParticleShow", &SM::isParticleShow)
        .Method("ResetPosition", &SM::ResetPosition);
    // T is the text a soluble salt is checked against: the sediment is held back until it reads
    // exactly "Saturated". sediment is the renderer that is coloured and enabled, a separate field
    // from sedimentobj, which is an object to show.
    kit::ClassOf<Lab, SaltShaker>()
        .Field("SaltParticles", &SaltShaker::SaltParticles)
        .Field("Anim", &SaltShaker::Anim)
        .Field("T", &SaltShaker::T)
        .Field("sedimentobj", &SaltShaker::sedimentobj)
        .Field("sedimentColor", &SaltShaker::sedimentColor)
        .Field("sediment", &SaltShaker::sediment);
    using SI = SaltShakerInsoluable;
    // Repeats the SaltShaker names and adds waterMat and waterColor, which Settled uses to tint
    // the water. waterMat is the owner of the material, not the material itself.
    kit::ClassOf<Lab, SI>()
        .Field("SaltParticles", &SI::SaltParticles)
        .Field("Anim", &SI::Anim)
        .Field("T", &SI::T)
        .Field("sedimentobj", &SI::sedimentobj)
        .Field("sedimentColor", &SI::sedimentColor)
        .Field("sediment", &SI::sediment)
        .Field("waterMat", &SI::waterMat)
        .Field("waterColor", &SI::waterColor);
    // Keys belong to their class, so "T" and "speed" here are independent of the fields with the
    // same names in the entries above.
    kit::ClassOf<Lab, SaltSolution>()
        .Field("speed", &SaltSolution::speed)
        .Field("mat", &SaltSolution::mat)
        .Field("initialColor", &SaltSolution::initialColor)
        .Field("finalColor", &SaltSolution::finalColor)
        .Field("T", &SaltSolution::T);
    using W = FillEmptyWater;
    // "Sediment" has a capital here, unlike the shakers' "sediment"; the two keys are not
    // interchangeable. ToggleFill and ResetLiquid are the entry's only calls by name.
    kit::ClassOf<Lab, W>()
        .Field("liquid", &W::liquid)
        .Field("rate", &W::rate)
        .Field("liqMat", &W::liqMat)
        .Field("initColor", &W::initColor)
        .Field("waterStream", &W::waterStream)
        .Field("Sediment", &W::Sediment)
        .Field("col", &W::col)
        .Method("ToggleFill", &W::ToggleFill)
        .Method("ResetLiquid", &W::ResetLiquid);
    // Both are empty classes declared in LabFrame.h that take their behaviour from the kit, so
    // this entry adds no names of its own.
    kit::RegisterThin<Lab, bubbleRelease, BubbleScript>();
    using FA = FormulaDisplayScript;
    // RaycastHitScript writes 1 to 4 into Metal for the acid and 4 down to 1 into salt for the
    // metal, with 0 meaning not chosen. A new choice needs a matching value in both classes.
    kit::ClassOf<Lab, FA>()
        .Field("board", &FA::board)
        .Field("boardRenderer", &FA::boardRenderer)
        .Field("BoardText", &FA::BoardText)
        .Field("Metal", &FA::Metal)
        .Field("salt", &FA::salt)
        .Method("RenderFormula", &FA::RenderFormula);
    using FB = FormulaDisplayBase;
    // The same names as the acid board with a smaller range: the clicks store 1 in Metal, then 1
    // or 2 in salt. RenderFormula is called when the stopper is clicked, after both.
    kit::ClassOf<Lab, FB>()
        .Field("board", &FB::board)
        .Field("boardRenderer", &FB::boardRenderer)
        .Field("BoardText", &FB::BoardText)
        .Field("Metal", &FB::Metal)
        .Field("salt", &FB::salt)
        .Method("RenderFormula", &FB::RenderFormula);
}
