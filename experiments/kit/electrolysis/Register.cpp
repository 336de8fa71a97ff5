// The electrolysis bench family, as base classes of the modules' own names: every field a scene
// sets and every method a button or a delayed call reaches by name.
#include "engine/media/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/electrolysis/ElectroBench.h"
#include "experiments/kit/electrolysis/ElectroTour.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/core/Transform.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Binds a field under its own spelling: #f turns the identifier into the registered string, so
// F(ElectroCases, brassKey) becomes .Field("brassKey", &ElectroCases::brassKey). Renaming the C++
// member therefore renames the key too, and a scene that wrote the old name no longer matches it.
// The leading dot makes each use a link in a chain that starts at a Class<...>(...) expression and
// ends at one semicolon.
#define F(C, f) .Field(#f, &C::f)
// The method counterpart: M(ElectroClock, ClockStep) becomes .Method("ClockStep",
// &ElectroClock::ClockStep). A caller by name must spell this string exactly. Both macros take a
// member's address from outside its class, so a listed member has to be accessible here.
#define M(C, m) .Method(#m, &C::m)

// Each statement registers one class with its base as the second template argument. The "kit."
// name is a literal, unlike the member names, so renaming a C++ class leaves its registered name
// as it was, while renaming a member does not.
QUILLET_REGISTER(KitElectrolysisFamily) {
    // Spellings such as softboardEquiations, eletrolysisTypeText, cathodRodText and
    // isElectroPlatingCotinerDown are the keys themselves, so changing a letter means changing the
    // scenes that write them. The state flags and current are registered beside the object
    // references, and so can be reached by name as well.
    Class<ElectroCases, Behaviour>("kit.ElectroCases") F(ElectroCases, buttonsElectrolysis)
        F(ElectroCases, buttonUnClickColor) F(ElectroCases, buttonClickColor) F(ElectroCases, softboardEquiations)
        F(ElectroCases, electrolysisTypeObject) F(ElectroCases, electroplatingContainer)
        F(ElectroCases, electrolysisContainer) F(ElectroCases, electroplatingButton) F(ElectroCases, electrolysisButton)
        F(ElectroCases, eletrolysisTypeText) F(ElectroCases, plateComponentName) F(ElectroCases, cathodRodText)
        F(ElectroCases, anodeRodText) F(ElectroCases, plateMaterials) F(ElectroCases, silverMatRod)
        F(ElectroCases, copperMatRod) F(ElectroCases, carbonRodMat) F(ElectroCases, brassMat) F(ElectroCases, brassKey)
        F(ElectroCases, brassSpoon) F(ElectroCases, anodeRod) F(ElectroCases, cathodeRod) F(ElectroCases, rodCutOff)
        F(ElectroCases, atomicStructures) F(ElectroCases, atomicStructureWater) F(ElectroCases, stirrer)
        F(ElectroCases, beakerObject) F(ElectroCases, slidingRodParent) F(ElectroCases, plate)
        F(ElectroCases, rodConnectStand) F(ElectroCases, leadBromidePowder) F(ElectroCases, gassTestBParent)
        F(ElectroCases, rodCanvas) F(ElectroCases, graphiteCanvas) F(ElectroCases, waterBrineCanvas)
        F(ElectroCases, addedRod) F(ElectroCases, isElectroPlatingCotinerDown)
        F(ElectroCases, isElectrolysisContainerDown) F(ElectroCases, current) M(ElectroCases, BrassWithCopperFun)
        M(ElectroCases, BrassWithSilver) M(ElectroCases, LeadBromide) M(ElectroCases, AluminiumOxide)
        M(ElectroCases, BrineTest) M(ElectroCases, Water) M(ElectroCases, SelectElectroplating)
        M(ElectroCases, SelectElectrolysis) M(ElectroCases, DisableButtonsClick);
    // DelayCuttOff has a double t, as has rodCuttOffUp in ElectroSupply, while rodCutOff in
    // ElectroCases and AluminaCell has one. They are separate keys, so a search and replace across
    // them would break names. The two button colours also exist on ElectroCases, but each entry
    // binds its own class's member.
    Class<ElectroClock, Behaviour>("kit.ElectroClock") F(ElectroClock, resetButton) F(ElectroClock, TimerValue)
        F(ElectroClock, electroplatingDoneMssg) F(ElectroClock, buttonUnClickColor) F(ElectroClock, buttonClickColor)
        F(ElectroClock, timerCount) F(ElectroClock, finished) F(ElectroClock, isZoomOrbitCHelp) M(ElectroClock, ClockStep) M(ElectroClock, ResetScene)
        M(ElectroClock, DelayCuttOff);
    // The two durations are fields, so a scene can set them without a code change. The key count
    // is used by ElectroSupply too; the member pointer ties each entry to its own class, so the
    // two don't clash.
    Class<ElectroPlate, Behaviour>("kit.ElectroPlate") F(ElectroPlate, handObjectname) F(ElectroPlate, plateMetal)
        F(ElectroPlate, stirrerObject) F(ElectroPlate, plateAnim) F(ElectroPlate, metalPowder) F(ElectroPlate, startTint)
        F(ElectroPlate, count) F(ElectroPlate, stirSeconds) F(ElectroPlate, dropSeconds) F(ElectroPlate, isMetalDropB)
        F(ElectroPlate, isSolutionColorChange) M(ElectroPlate, StirrerAnimStart);
    // Only fields are bound here, so this entry offers no method to a button or a delayed call.
    // beakerObject and beakerObject3d are two distinct keys, and ElectroCases has a beakerObject
    // of its own.
    Class<ElectroBeaker, Behaviour>("kit.ElectroBeaker") F(ElectroBeaker, beakerInfoUI) F(ElectroBeaker, beakerObject)
        F(ElectroBeaker, beakerObject3d) F(ElectroBeaker, beakerZoomInOutButton) F(ElectroBeaker, beakerSolutionName);
    // The case of the method names is not uniform: a caller asks for "RodDown" but "RodUP".
    // slidingRod, slidingRodElectroplating and slidingRodElectrolysis are three separate keys, and
    // a scene sets each by itself.
    Class<ElectroRod, Behaviour>("kit.ElectroRod") F(ElectroRod, slidingRodButton) F(ElectroRod, rodUpButton)
        F(ElectroRod, slidingRodElectroplating) F(ElectroRod, slidingRodElectrolysis) F(ElectroRod, slidingRod)
        F(ElectroRod, wires) F(ElectroRod, riders) F(ElectroRod, zincMat) F(ElectroRod, drop) F(ElectroRod, riderDrop)
        F(ElectroRod, lowerSeconds)
        F(ElectroRod, isRodInSolution) M(ElectroRod, RodDown) M(ElectroRod, RodUP) M(ElectroRod, WireAnimationEnable);
    // The underscore in names such as cathode_Aluminium and anode_WaterBrine is part of the key,
    // whereas cathodeObject and anodeObject have none. ispowersupplyOn is a field to read or
    // write, not a method to call.
    Class<ElectroSupply, Behaviour>("kit.ElectroSupply") F(ElectroSupply, powerSupplyUI) F(ElectroSupply, voltageValue)
        F(ElectroSupply, powerSupplyButton) F(ElectroSupply, animmatorNeedle) F(ElectroSupply, switchOnMat)
        F(ElectroSupply, switchOffMat) F(ElectroSupply, cathodeObject) F(ElectroSupply, anodeObject)
        F(ElectroSupply, cathode_Aluminium) F(ElectroSupply, anode_Aluminium) F(ElectroSupply, cathode_WaterBrine)
        F(ElectroSupply, anode_WaterBrine) F(ElectroSupply, greenishGas) F(ElectroSupply, cellBubbles)
        F(ElectroSupply, ispowersupplyOn) F(ElectroSupply, count) F(ElectroSupply, rodCuttOffUp)
        M(ElectroSupply, EnableCathode) M(ElectroSupply, EnableAnode);
    // The colours and meltSeconds are plain fields, so a value from the scene can replace the one
    // the class starts with. The reset is called "LeadBromideReset", with the verb last, unlike
    // ResetAluminium and ResetCell.
    Class<MoltenBowl, Behaviour>("kit.MoltenBowl") F(MoltenBowl, leadBromide) F(MoltenBowl, bowl)
        F(MoltenBowl, leadDrop) F(MoltenBowl, atomicStructureLeadBromide) F(MoltenBowl, leadBromideInfo)
        F(MoltenBowl, collectGasButton) F(MoltenBowl, testTube) F(MoltenBowl, testTubeGas) F(MoltenBowl, cork)
        F(MoltenBowl, leadBromideInfoText) F(MoltenBowl, solidColor) F(MoltenBowl, moltenColor)
        F(MoltenBowl, whiteSmokePS) F(MoltenBowl, bromineGasPS) F(MoltenBowl, buublePS) F(MoltenBowl, collectedGasPS)
        F(MoltenBowl, meltSeconds) F(MoltenBowl, isSolidToLiquidLB) M(MoltenBowl, SolidLeadToLiquidMolten)
        M(MoltenBowl, CollectBromineGas) M(MoltenBowl, LeadBromideReset);
    // No method is bound, so by name the burner is reached through its fields alone, including the
    // two flags isBurnerOn and isStartBurner.
    Class<BenchBurner, Behaviour>("kit.BenchBurner") F(BenchBurner, burnerInfo) F(BenchBurner, burnerButton)
        F(BenchBurner, burnerFlamePS) F(BenchBurner, isBurnerOn) F(BenchBurner, isStartBurner);
    // rodCutOff and rodCutOffValue are different members; a scene that sets one leaves the other
    // as it was.
    Class<AluminaCell, Behaviour>("kit.AluminaCell") F(AluminaCell, aluminiumOxideInfo)
        F(AluminaCell, aluminiumOxideBeaker) F(AluminaCell, atomicStructure_Aluminium) F(AluminaCell, moltenAluminium)
        F(AluminaCell, aluminiumOustside) F(AluminaCell, aluminiumOxideInfoText) F(AluminaCell, particleBubble)
        F(AluminaCell, rodCutOff) F(AluminaCell, outsideColor) F(AluminaCell, outsideSeeThrough)
        F(AluminaCell, moltenScale) F(AluminaCell, rodCutOffValue) F(AluminaCell, isMoltenCollect)
        M(AluminaCell, ResetAluminium);
    // Most entries come in left and right or anode and cathode pairs, but a key can't always be
    // formed by swapping the word: the buttons are anodeGasTestButton and cathodeTestButton.
    Class<GasCell, Behaviour>("kit.GasCell") F(GasCell, brine) F(GasCell, cellInfo) F(GasCell, buttonGroup)
        F(GasCell, atomicStructure) F(GasCell, leftLiquid) F(GasCell, rightLiquid) F(GasCell, leftKnob)
        F(GasCell, rightKnob) F(GasCell, anodePiece) F(GasCell, cathodePiece) F(GasCell, anodeTestAt) F(GasCell, cathodeTestAt)
        F(GasCell, anodeResult) F(GasCell, cathodeResult) F(GasCell, splintFlame) F(GasCell, anodeGasTestButton)
        F(GasCell, cathodeTestButton) F(GasCell, bubbles) F(GasCell, leftRate) F(GasCell, rightRate)
        F(GasCell, leftTubeValue) F(GasCell, rightTubeValue) F(GasCell, isTubeLevel) F(GasCell, isAnodeTest)
        F(GasCell, isCathodeTest) M(GasCell, PerformeAnodeGasTest) M(GasCell, PerformeCathodeGasTest)
        M(GasCell, ResetCell);
    Class<HoverCaption, Behaviour>("kit.HoverCaption") F(HoverCaption, caption);
    // The trailing underscore of instructionButton_ and the lower-case s of isscrollInstruction
    // belong to the keys.
    Class<ElectroTour, Behaviour>("kit.ElectroTour") F(ElectroTour, isInstructionClick)
        F(ElectroTour, instructionButton_) F(ElectroTour, exitInstructionButton) F(ElectroTour, instructionImage)
        F(ElectroTour, objective) F(ElectroTour, objectiveTransform) F(ElectroTour, objectiveY)
        F(ElectroTour, postProcessingObject) F(ElectroTour, instructionModeProfile)
        F(ElectroTour, isscrollInstruction) F(ElectroTour, isOrbitInstruction) M(ElectroTour, InstructionClick)
        M(ElectroTour, ObjectiveClick) M(ElectroTour, CameraZoomInOut) M(ElectroTour, CameraOrbit)
        M(ElectroTour, ExitInstructionMode);
    // The base given is CameraViews, not Behaviour. Fields and methods here can differ by the
    // first letter alone: beakerCloseView is a field and BeakerCloseView a method, and the bowl
    // and brine views follow the same pattern, so case matters when wiring them.
    Class<ElectroViews, CameraViews>("kit.ElectroViews") F(ElectroViews, beakerZoomInOutButton)
        F(ElectroViews, bowlZoomInOutButton) F(ElectroViews, brinwWaterZoonInOutButton)
        F(ElectroViews, beakerCloseView) F(ElectroViews, bowlCloseView) F(ElectroViews, brineCloseView)
        F(ElectroViews, isBeakerCloseView) F(ElectroViews, isBowlCloseView) F(ElectroViews, isBrineCloseView)
        F(ElectroViews, frontFieldOfView) F(ElectroViews, closeFieldOfView) M(ElectroViews, FrontCameraView) M(ElectroViews, LeftCameraView)
        M(ElectroViews, RightCameraView) M(ElectroViews, TopCameraView) M(ElectroViews, BeakerCloseView)
        M(ElectroViews, BowlCloseView) M(ElectroViews, BrineCloseView) M(ElectroViews, CloseView);
    // Adds no entries of its own; the statement gives the type a registered name and links it to
    // OrbitZoomCamera.
    Class<ElectroCamera, OrbitZoomCamera>("kit.ElectroCamera");
}
