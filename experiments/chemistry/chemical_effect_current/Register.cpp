// Chemical effects of electric current's classes, by the names its scene uses
// ("ChemicalEffectCurrent.SelectMedium").
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/chemical_effect_current/Circuit.h"
#include "experiments/chemistry/chemical_effect_current/Frame.h"
#include "experiments/chemistry/chemical_effect_current/Liquids.h"
#include "experiments/chemistry/chemical_effect_current/Solids.h"
#include "experiments/chemistry/chemical_effect_current/Tour.h"

using namespace ChemicalEffectCurrent;

// Each entry ties a string to a C++ member, and the two need not match. The scene knows only the
// string, so a member may be renamed by changing the pointer on the right while the string stays
// as it is. Changing a string cuts the scene's stored value or call off from its member, even
// though the code still compiles.
QUILLET_REGISTER(ChemicalEffectCurrentModule) {
    // These two classes have no fields or methods bound by name here, so registering the types is
    // enough. A field the scene has to fill would mean moving the class to a ClassOf chain like
    // the ones below.
    kit::RegisterThin<Lab, MouseCursor, CameraSwitchChemicalEffect>();
    // Three strings differ from their members here: "cameraZoomInOutSlider_Solid" fills
    // cameraZoomInOutSlider, and "cameraZoomIn" and "cameraZoomOut" fill the members ending in
    // Button. The methods "CameraZoomIn" and "CameraZoomOut" differ from those two field names
    // only in the first letter's case, so the case must be kept exactly.
    kit::ClassOf<Lab, MouseMovement>()
        .Field("isMouseOrbit", &MouseMovement::isMouseOrbit)
        .Field("cameraZoomInOutSlider_Solid", &MouseMovement::cameraZoomInOutSlider)
        .Field("cameraZoomIn", &MouseMovement::cameraZoomInButton)
        .Field("cameraZoomOut", &MouseMovement::cameraZoomOutButton)
        .Method("SliderValueCameraChanged", &MouseMovement::SliderValueCameraChanged)
        .Method("CameraZoomIn", &MouseMovement::CameraZoomIn)
        .Method("ZoomInButton", &MouseMovement::ZoomInButton)
        .Method("CameraZoomOut", &MouseMovement::CameraZoomOut);

    using UI = UIManagerChemicalEffectCurrent;
    // The bulbMat filled here is shared beyond this class: the solids' tester fetches it through
    // the manager's instance to switch the bulb's emission on and off. With no manager or no
    // material, the tester skips the emission step and still handles its lights and flags.
    kit::ClassOf<Lab, UI>()
        .Field("resetButton", &UI::resetButton)
        .Field("backButton", &UI::backButton)
        .Field("bulbMat", &UI::bulbMat)
        .Field("ledMat", &UI::ledMat)
        .Field("clickColor", &UI::clickColor)
        .Field("unClickColor", &UI::unClickColor)
        .Method("RestScene", &UI::RestScene)
        .Method("ResetByResetButton", &UI::ResetByResetButton)
        .Method("ShowContextualAfterReset", &UI::ShowContextualAfterReset)
        .Method("ResetSceneLoad", &UI::ResetSceneLoad);

    // Every string here equals its member's name, so renaming a member in the class must still
    // leave the old string in this list. The three methods are bound as well, which makes them
    // callable by name and not only from C++.
    kit::ClassOf<Lab, SelectMedium>()
        .Field("solidButton", &SelectMedium::solidButton)
        .Field("liquidButton", &SelectMedium::liquidButton)
        .Field("comparePanel", &SelectMedium::comparePanel)
        .Field("infoButton", &SelectMedium::infoButton)
        .Field("solidObject", &SelectMedium::solidObject)
        .Field("liquidObject", &SelectMedium::liquidObject)
        .Field("sliderSolidCPos", &SelectMedium::sliderSolidCPos)
        .Field("isSolidM", &SelectMedium::isSolidM)
        .Method("SolidObjectSelected", &SelectMedium::SolidObjectSelected)
        .Method("LiquidObjectSelected", &SelectMedium::LiquidObjectSelected)
        .Method("CommonSelection", &SelectMedium::CommonSelection);

    using CE = ConductionOfElectricityC;
    // The tester reads objectBlocks, objectResetPos, testing and bulbGlowImages by block number:
    // copper 0, silver 1, iron 2, glass 3, wood 4, rubber 5. All four lists must therefore be
    // filled in that order; entry 2 of each belongs to iron. An entry past a list's end is read as
    // null. The panels and the is... flags are separate fields instead, put into the same order in
    // code. objectSetPos serves the blocks in common, while woodSetPos, when set, replaces it for
    // wood.
    kit::ClassOf<Lab, CE>()
        .Field("objectBlocks", &CE::objectBlocks)
        .Field("objectResetPos", &CE::objectResetPos)
        .Field("objectSetPos", &CE::objectSetPos)
        .Field("woodSetPos", &CE::woodSetPos)
        .Field("blockMoveSpeed", &CE::blockMoveSpeed)
        .Field("haloBulb", &CE::haloBulb)
        .Field("bulbGlow", &CE::bulbGlow)
        .Field("testing", &CE::testing)
        .Field("bulbGlowImages", &CE::bulbGlowImages)
        .Field("copperPanel", &CE::copperPanel)
        .Field("silverPanel", &CE::silverPanel)
        .Field("ironPanel", &CE::ironPanel)
        .Field("glassPanel", &CE::glassPanel)
        .Field("woodPanel", &CE::woodPanel)
        .Field("rubberPanel", &CE::rubberPanel)
        .Field("isCopper", &CE::isCopper)
        .Field("isSilver", &CE::isSilver)
        .Field("isIron", &CE::isIron)
        .Field("isGlass", &CE::isGlass)
        .Field("isWood", &CE::isWood)
        .Field("isRubber", &CE::isRubber)
        .Method("ResetBlockPosition", &CE::ResetBlockPosition);
    // Copper and silver each bind a help flag besides PutInTester, under a name of their own, so
    // the two entries can't be folded into one shared pattern.
    kit::ClassOf<Lab, CopperControllerCEffect>()
        .Field("isCopperContextualHelpHidden", &CopperControllerCEffect::isCopperContextualHelpHidden)
        .Method("PutInTester", &CopperControllerCEffect::PutInTester);
    kit::ClassOf<Lab, SilverControllerCEffect>()
        .Field("isSilverContextualHelpHidden", &SilverControllerCEffect::isSilverContextualHelpHidden)
        .Method("PutInTester", &SilverControllerCEffect::PutInTester);
    // From here on the four remaining blocks bind PutInTester alone. Each block still needs its
    // own entry, because the scene refers to the controllers as separate classes.
    kit::ClassOf<Lab, IronControllerCEffect>().Method("PutInTester", &IronControllerCEffect::PutInTester);
    kit::ClassOf<Lab, GlassControllerCEffect>().Method("PutInTester", &GlassControllerCEffect::PutInTester);
    kit::ClassOf<Lab, WoodControllerCEffect>().Method("PutInTester", &WoodControllerCEffect::PutInTester);
    kit::ClassOf<Lab, RubberControllerCEffect>().Method("PutInTester", &RubberControllerCEffect::PutInTester);

    using L = LiquidConductionOfElectricity;
    // The materials come in pairs, body and top, for eleven liquids, which makes 22 fields. Their
    // strings follow the members' exact capitals, which vary: "vinegarToP", "distilledWaterTOp",
    // "acidTOp", "alcoholTOP". The index of the poured liquid is not bound, so it begins at -1
    // from its initializer. The full light values and the drain level are compile-time constants
    // and also stay out of the list; changing them means changing the header. needleRotSpeed, by
    // contrast, is bound, and its 15 is only the default.
    kit::ClassOf<Lab, L>()
        .Field("centerBeakerWater", &L::centerBeakerWater)
        .Field("centerBTopWater", &L::centerBTopWater)
        .Field("cLiquidAdd", &L::cLiquidAdd)
        .Field("cLiquidRemove", &L::cLiquidRemove)
        .Field("centerBCol", &L::centerBCol)
        .Field("clearFluid", &L::clearFluid)
        .Field("tapKnob", &L::tapKnob)
        .Field("tapOriginalRot", &L::tapOriginalRot)
        .Field("tapChangeRot", &L::tapChangeRot)
        .Field("tapOpenB", &L::tapOpenB)
        .Field("drainMssge", &L::drainMssge)
        .Field("beakersCol", &L::beakersCol)
        .Field("beakerAnim", &L::beakerAnim)
        .Field("fluids", &L::fluids)
        .Field("saltPlate", &L::saltPlate)
        .Field("spoon", &L::spoon)
        .Field("spoonArrowAnim", &L::spoonArrowAnim)
        .Field("stirrerAnim", &L::stirrerAnim)
        .Field("ledLight", &L::ledLight)
        .Field("bulbLight", &L::bulbLight)
        .Field("ledGlowObject", &L::ledGlowObject)
        .Field("bulbGlowObject", &L::bulbGlowObject)
        .Field("ledGlow", &L::ledGlow)
        .Field("bulbGlow", &L::bulbGlow)
        .Field("mCompassNeedle", &L::mCompassNeedle)
        .Field("mCompassNeedleP", &L::mCompassNeedleP)
        .Field("cktGlow", &L::cktGlow)
        .Field("beakerSolText", &L::beakerSolText)
        .Field("infoTable", &L::infoTable)
        .Field("infoB", &L::infoB)
        .Field("lemonJuice", &L::lemonJuice)
        .Field("lemonJuiceTop", &L::lemonJuiceTop)
        .Field("tapWater", &L::tapWater)
        .Field("tapWaterTop", &L::tapWaterTop)
        .Field("vegetableOil", &L::vegetableOil)
        .Field("vegetableOilTop", &L::vegetableOilTop)
        .Field("milk", &L::milk)
        .Field("milkTop", &L::milkTop)
        .Field("vinegar", &L::vinegar)
        .Field("vinegarToP", &L::vinegarToP)
        .Field("distilledWater", &L::distilledWater)
        .Field("distilledWaterTOp", &L::distilledWaterTOp)
        .Field("nacl", &L::nacl)
        .Field("naclTop", &L::naclTop)
        .Field("sugar", &L::sugar)
        .Field("sugarTop", &L::sugarTop)
        .Field("honey", &L::honey)
        .Field("honeyTop", &L::honeyTop)
        .Field("acid", &L::acid)
        .Field("acidTOp", &L::acidTOp)
        .Field("alcohol", &L::alcohol)
        .Field("alcoholTOP", &L::alcoholTOP)
        .Field("needleRotSpeed", &L::needleRotSpeed)
        .Field("isWaterRemove", &L::isWaterRemove)
        .Field("isElectrodeReady", &L::isElectrodeReady)
        .Field("isElectrodeInBeaker", &L::isElectrodeInBeaker)
        .Field("isInfoT", &L::isInfoT)
        .Method("CenterWaterRemove", &L::CenterWaterRemove)
        .Method("InfoClick", &L::InfoClick)
        .Method("StopAllParticle", &L::StopAllParticle)
        .Method("SaltDissolve", &L::SaltDissolve);

    // The five methods are the events the beaker's animation calls, so their strings must agree
    // with the names stored in the animation clips, including "ElectrodMoveStart" as spelled. The
    // class's two static help flags are left unbound: they are shared by all beakers rather than
    // set for one of them.
    kit::ClassOf<Lab, BeakerMouseOver>()
        .Field("beakerPanel", &BeakerMouseOver::beakerPanel)
        .Field("beaker", &BeakerMouseOver::beaker)
        .Field("fluid", &BeakerMouseOver::fluid)
        .Method("EnableFluid", &BeakerMouseOver::EnableFluid)
        .Method("DisableFluid", &BeakerMouseOver::DisableFluid)
        .Method("CenterBeakerWaterAdd", &BeakerMouseOver::CenterBeakerWaterAdd)
        .Method("CenterBeakerWaterRemove", &BeakerMouseOver::CenterBeakerWaterRemove)
        .Method("ElectrodMoveStart", &BeakerMouseOver::ElectrodMoveStart);

    using S = SpoonPickUpAddDrop;
    // DropSalt is bound so that it can be called by name. SaltBackOnSpoon is not, which leaves it
    // to C++ callers; an animation or button that needs it would first need an entry here.
    kit::ClassOf<Lab, S>()
        .Field("naClSubstance", &S::naClSubstance)
        .Field("naClBeakerPos", &S::naClBeakerPos)
        .Field("naclPlatePos", &S::naclPlatePos)
        .Field("spoonAnim", &S::spoonAnim)
        .Field("spoonDragPanel", &S::spoonDragPanel)
        .Field("isSaltAdded", &S::isSaltAdded)
        .Method("DropSalt", &S::DropSalt);

    using D = BeakerClickAndDrag;
    // The five numbers set the drag plane and its box. The header's defaults give x from -1 to 1,
    // y from 0 to 1 and z at 0, and the scene can give each object its own box. The start position
    // and depth are private working state and stay unbound. No method is listed, since the pointer
    // handlers are overrides of the engine's own.
    kit::ClassOf<Lab, D>()
        .Field("zConstraint", &D::zConstraint)
        .Field("Xmin", &D::Xmin)
        .Field("Xmax", &D::Xmax)
        .Field("Ymin", &D::Ymin)
        .Field("Ymax", &D::Ymax)
        .Field("spoonDragPanel", &D::spoonDragPanel);

    // The strings keep the members' spelling, "cktElectrorode" and "cktWarningMssge" included; a
    // tidier spelling on the left would no longer match the scene.
    kit::ClassOf<Lab, LiquidCkt>()
        .Field("cktElectrorode", &LiquidCkt::cktElectrorode)
        .Field("cktInfo", &LiquidCkt::cktInfo)
        .Field("cktWarningMssge", &LiquidCkt::cktWarningMssge)
        .Field("objectTable", &LiquidCkt::objectTable)
        .Field("isCktSet", &LiquidCkt::isCktSet)
        .Method("GlowEnableDelay", &LiquidCkt::GlowEnableDelay)
        .Method("ResetCktObjects", &LiquidCkt::ResetCktObjects);

    // The LED, bulb and compass entries bind the same generic members, object_, setPos_, setPosB_,
    // resetPos_ and chosen_, under names particular to each device. The pattern is not fully
    // regular: this one uses "ledResetpos" with a small p, where the other two end in "ResetPos".
    // Copying one entry to make another needs each string checked.
    kit::ClassOf<Lab, LEDSelected>()
        .Field("led", &LEDSelected::object_)
        .Field("ledSetPos", &LEDSelected::setPos_)
        .Field("ledSetPosB", &LEDSelected::setPosB_)
        .Field("ledResetpos", &LEDSelected::resetPos_)
        .Field("isLEDSelected", &LEDSelected::chosen_)
        .Field("infoPanel", &LEDSelected::infoPanel)
        .Method("EnableCktInst", &LEDSelected::EnableCktInst);
    // The bulb's bound method is EnableElectrodeCkt, where the LED's is EnableCktInst. The tour
    // class below binds both names too; the entries stay apart because each belongs to its own
    // class.
    kit::ClassOf<Lab, BulbSelected>()
        .Field("bulb", &BulbSelected::object_)
        .Field("bulbSetPos", &BulbSelected::setPos_)
        .Field("bulbSetPosB", &BulbSelected::setPosB_)
        .Field("bulbResetPos", &BulbSelected::resetPos_)
        .Field("isBulbSelected", &BulbSelected::chosen_)
        .Field("infoPanel", &BulbSelected::infoPanel)
        .Method("EnableElectrodeCkt", &BulbSelected::EnableElectrodeCkt);
    using M = MagneticCompassSelected;
    // The compass has two needle fields beyond the shared device members and binds no method, so
    // nothing in this entry can be called by name.
    kit::ClassOf<Lab, M>()
        .Field("mCompass", &M::object_)
        .Field("mCompassSetPos", &M::setPos_)
        .Field("mCompassSetPosB", &M::setPosB_)
        .Field("mCompassResetPos", &M::resetPos_)
        .Field("isMCompassSelected", &M::chosen_)
        .Field("infoPanel", &M::infoPanel)
        .Field("compassNeedle", &M::compassNeedle)
        .Field("compassNeedleS", &M::compassNeedleS);

    using T = InstructionDataScriptCurrentEffects;
    // Several of these hints are switched by other classes. In the solids part, pressing a block
    // hides its own click hint and then shows observeBulbBI, or observeChartI after rubber. The
    // strings again follow the members letter for letter, as in "woodClicKI", "obserMCompassEI",
    // "ObserChart" and "ExtiInstructionMode".
    kit::ClassOf<Lab, T>()
        .Field("isInstructionClick", &T::isInstructionClick)
        .Field("isCktEnable_One", &T::isCktEnable_One)
        .Field("isCktEnable_Two", &T::isCktEnable_Two)
        .Field("instructionB", &T::instructionB)
        .Field("exitInstruction", &T::exitInstruction)
        .Field("instructionImage", &T::instructionImage)
        .Field("objectiveP", &T::objectiveP)
        .Field("objectivePanel", &T::objectivePanel)
        .Field("objectiveY", &T::objectiveY)
        .Field("postProcessing", &T::postProcessing)
        .Field("instructionModeProfile", &T::instructionModeProfile)
        .Field("camZoomInOutI", &T::camZoomInOutI)
        .Field("camOrbitI", &T::camOrbitI)
        .Field("copperClickI", &T::copperClickI)
        .Field("observeBulbBI", &T::observeBulbBI)
        .Field("silverClickI", &T::silverClickI)
        .Field("ironClickI", &T::ironClickI)
        .Field("glassClickI", &T::glassClickI)
        .Field("woodClicKI", &T::woodClicKI)
        .Field("rubberClickI", &T::rubberClickI)
        .Field("observeChartI", &T::observeChartI)
        .Field("resetClickI", &T::resetClickI)
        .Field("liquidClickI", &T::liquidClickI)
        .Field("lemonJuiceI", &T::lemonJuiceI)
        .Field("ledClickI", &T::ledClickI)
        .Field("electrodeI", &T::electrodeI)
        .Field("drainClickI", &T::drainClickI)
        .Field("oilBeakerI", &T::oilBeakerI)
        .Field("bulbSelectedI", &T::bulbSelectedI)
        .Field("spoonClickI", &T::spoonClickI)
        .Field("observeEffectI", &T::observeEffectI)
        .Field("mCompassSelectedI", &T::mCompassSelectedI)
        .Field("obserMCompassEI", &T::obserMCompassEI)
        .Field("infoClickI", &T::infoClickI)
        .Field("infoExitI", &T::infoExitI)
        .Field("instructionDoneI", &T::instructionDoneI)
        .Field("camLeftClickI", &T::camLeftClickI)
        .Field("camFrontClickI", &T::camFrontClickI)
        .Field("spoonOriginalPos", &T::spoonOriginalPos)
        .Method("InstructionClick", &T::InstructionClick)
        .Method("ObjectiveNextClick", &T::ObjectiveNextClick)
        .Method("CameraZoomInOut", &T::CameraZoomInOut)
        .Method("CameraOrbit", &T::CameraOrbit)
        .Method("ObserveBulbBrightness", &T::ObserveBulbBrightness)
        .Method("ObserChart", &T::ObserChart)
        .Method("SetSpoonInBeaker", &T::SetSpoonInBeaker)
        .Method("ObserveEffect", &T::ObserveEffect)
        .Method("ObserveCompassEffect", &T::ObserveCompassEffect)
        .Method("ExtiInstructionMode", &T::ExtiInstructionMode)
        .Method("EnableCktInst", &T::EnableCktInst)
        .Method("EnableElectrodeCkt", &T::EnableElectrodeCkt);
}
