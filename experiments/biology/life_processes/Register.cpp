// The life-processes module's classes, by the names its scene uses.
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/BloodPressure.h"
#include "experiments/biology/life_processes/Camera.h"
#include "experiments/biology/life_processes/CellularRespiration.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LimeWater.h"
#include "experiments/biology/life_processes/LungCapacity.h"
#include "experiments/biology/life_processes/Nephron.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/LabelsManager.h"

using namespace LifeProcesses;

// Each chain starts at ClassOf and pairs a string with a pointer to member. The compiler checks
// the pointer but not the string: renaming a C++ member stops the build here, while a mistyped
// string still builds and no longer matches the name the scene uses. In every pair below the
// string repeats the member's spelling exactly, odd spellings included, so change a string only
// together with the scene. An overloaded method would need a cast to say which version is meant.
QUILLET_REGISTER(LifeProcessesModule) {
    // This chain and the next name their class in full; the later ones sit in braces of their own
    // so that the alias T can be declared again for another class. isMicroscopicView has a small s
    // in the middle here, while the flag on HetetrophicController is isMicroScopicView, so the two
    // strings are not interchangeable.
    kit::ClassOf<Lab, CameraSwitch>()
        .Field("camMichroscopicPos", &CameraSwitch::camMichroscopicPos)
        .Field("slideViewPos", &CameraSwitch::slideViewPos)
        .Field("isMicroscopicView", &CameraSwitch::isMicroscopicView)
        .Method("MicroScopicView", &CameraSwitch::MicroScopicView)
        .Method("AfterMichroscopicView", &CameraSwitch::AfterMichroscopicView);
    // Members are bound one at a time, so a new target or instruction method added to
    // MouseMovement stays out of this table until it gets its own line.
    kit::ClassOf<Lab, MouseMovement>()
        .Field("targetOtherTab", &MouseMovement::targetOtherTab)
        .Field("targetBPresure", &MouseMovement::targetBPresure)
        .Method("CameraZoomInstructionC", &MouseMovement::CameraZoomInstructionC)
        .Method("CameraOrbitInstructionC", &MouseMovement::CameraOrbitInstructionC);
    // These classes are passed as types alone, with no member names. KidneyClick declares nothing
    // but its OnMouseDown override, so it has nothing to list. The three quiz classes do have
    // public fields and methods, such as questions or SubmitButtonClicked, but this call names
    // none of them. A class that needs a member bound by name belongs in a ClassOf chain instead,
    // as NephronClick does at the end.
    kit::RegisterThin<Lab, EventManager, MouseCursor, CameraZoomDetect, CameraOrbitDetect, CellStructureClick,
                      KidneyClick, QuizManager, OptionUI, QuizUI>();
    {
        using T = UIManegerLifeProcess;
        // playPause is a field, PlayPause a method and isPlayPause a flag, so these names differ
        // only by case or a prefix. Keep the exact case when editing, because swapping the field
        // and method pointers would pass the wrong kind of member to Field or Method.
        kit::ClassOf<Lab, T>()
            .Field("playPause", &T::playPause)
            .Field("resetButton", &T::resetButton)
            .Field("lableButton", &T::lableButton)
            .Field("fastForwardMssg", &T::fastForwardMssg)
            .Field("speedText", &T::speedText)
            .Field("instructionButton", &T::instructionButton)
            .Field("fastForwardB", &T::fastForwardB)
            .Field("clickColor", &T::clickColor)
            .Field("unClickColor", &T::unClickColor)
            .Field("isPlayPause", &T::isPlayPause)
            .Field("instructionGameObject", &T::instructionGameObject)
            .Field("instManager", &T::instManager)
            .Field("cHelpDelay", &T::cHelpDelay)
            .Method("ResetScene", &T::ResetScene)
            .Method("PlayPause", &T::PlayPause)
            .Method("FastForward", &T::FastForward)
            .Method("InstructionInteractibilityDisable", &T::InstructionInteractibilityDisable);
    }
    {
        using T = SelectTabMananger;
        // One method per main tab, plus DisableAllSelected. The strings are the link to the scene,
        // so the class name and ExertionTab keep their spelling even where a caption on screen
        // reads differently.
        kit::ClassOf<Lab, T>()
            .Field("otherSimMessg", &T::otherSimMessg)
            .Field("tabAll", &T::tabAll)
            .Method("NutritionTab", &T::NutritionTab)
            .Method("RespirationTab", &T::RespirationTab)
            .Method("TransportationTab", &T::TransportationTab)
            .Method("ExertionTab", &T::ExertionTab)
            .Method("DisableAllSelected", &T::DisableAllSelected);
    }
    {
        using T = SelectSubTabManeger;
        // The six flags from isHeterotrophic to isNephron match the six tab methods, though not
        // always by name: isLimeWater goes with LimeWaterExperimentTab and isBloodPress with
        // BloodPressureTab. QuizUI::Finish reads isHeterotrophic and isBloodPress to choose which
        // exit to call, so these two matter outside this class as well. There are seven Delay
        // methods for the six tabs, as DelayStartRunCHelp has no tab method of its own.
        kit::ClassOf<Lab, T>()
            .Field("firstTabChildB", &T::firstTabChildB)
            .Field("secoundChildB", &T::secoundChildB)
            .Field("thirdChildB", &T::thirdChildB)
            .Field("fourthChildB", &T::fourthChildB)
            .Field("cellularResUI", &T::cellularResUI)
            .Field("bloodPressureUI", &T::bloodPressureUI)
            .Field("nephronUI", &T::nephronUI)
            .Field("cameraButton", &T::cameraButton)
            .Field("camZoomSlider", &T::camZoomSlider)
            .Field("setupsExp", &T::setupsExp)
            .Field("chemistryLab", &T::chemistryLab)
            .Field("postProcessing", &T::postProcessing)
            .Field("isHeterotrophic", &T::isHeterotrophic)
            .Field("isLimeWater", &T::isLimeWater)
            .Field("isLungCapacity", &T::isLungCapacity)
            .Field("isCellularRespiration", &T::isCellularRespiration)
            .Field("isBloodPress", &T::isBloodPress)
            .Field("isNephron", &T::isNephron)
            .Field("mainCam", &T::mainCam)
            .Field("followCam", &T::followCam)
            .Method("ChangeAllButtonColor", &T::ChangeAllButtonColor)
            .Method("HeterotrophicTab", &T::HeterotrophicTab)
            .Method("LimeWaterExperimentTab", &T::LimeWaterExperimentTab)
            .Method("LungCapacityTab", &T::LungCapacityTab)
            .Method("CellularRespirationTab", &T::CellularRespirationTab)
            .Method("BloodPressureTab", &T::BloodPressureTab)
            .Method("NephronTab", &T::NephronTab)
            .Method("DelayHeterotrophicCHelp", &T::DelayHeterotrophicCHelp)
            .Method("DelayLimewaterCHelp", &T::DelayLimewaterCHelp)
            .Method("DelayLungCapacityCHelp", &T::DelayLungCapacityCHelp)
            .Method("DelayCellularRespirationCHelp", &T::DelayCellularRespirationCHelp)
            .Method("DelayStartRunCHelp", &T::DelayStartRunCHelp)
            .Method("DelayBloodCHelp", &T::DelayBloodCHelp)
            .Method("DelayNephronCHelp", &T::DelayNephronCHelp);
    }
    {
        using T = SimulationPopUp;
        // ChangeWriteUp and the text field are the whole of what is bound for this class; the
        // field's string is simMessgeText, while the similar field on SelectTabMananger is
        // otherSimMessg.
        kit::ClassOf<Lab, T>()
            .Field("simMessgeText", &T::simMessgeText)
            .Method("ChangeWriteUp", &T::ChangeWriteUp);
    }
    // Heterotrophic nutrition.
    {
        using T = HetetrophicController;
        // Three spellings of one stem meet in this chain: the class starts with Hetetrophic, the
        // model field with heteroscopic and the reset method with Hetrophic. Copy each name from
        // its member rather than working it out from the others.
        kit::ClassOf<Lab, T>()
            .Field("biologyLab", &T::biologyLab)
            .Field("microscopicView", &T::microscopicView)
            .Field("heteroscopicModel", &T::heteroscopicModel)
            .Field("isMicroScopicView", &T::isMicroScopicView)
            .Field("exitRessetAndPlayPanel", &T::exitRessetAndPlayPanel)
            .Field("quizPanel", &T::quizPanel)
            .Method("AmoebaSlideShow", &T::AmoebaSlideShow)
            .Method("HetrophicReset", &T::HetrophicReset)
            .Method("ExitQuiz", &T::ExitQuiz);
    }
    {
        using T = WaterDropperSelect;
        // isDropperSel and isSlideReady are progress flags, bound in the same way as the object
        // references beside them. Their names are therefore part of what the scene can refer to,
        // and turning one into a local or private variable would break this chain.
        kit::ClassOf<Lab, T>()
            .Field("objcetClickkMessg", &T::objcetClickkMessg)
            .Field("waterDropAnim", &T::waterDropAnim)
            .Field("glassSlideAnim", &T::glassSlideAnim)
            .Field("waterDrop", &T::waterDrop)
            .Field("isDropperSel", &T::isDropperSel)
            .Field("isSlideReady", &T::isSlideReady)
            .Method("EnableWaterDropSlide", &T::EnableWaterDropSlide)
            .Method("PlaceGlassSlide", &T::PlaceGlassSlide);
    }
    {
        using T = SlideClick;
        // The button field is microScopicButton, but the method that goes with it is
        // EnableMichroScopicB, with an extra h. Both strings follow their own member, so evening
        // out one of them means changing the C++ name, this line and the scene together.
        kit::ClassOf<Lab, T>()
            .Field("slideAnim", &T::slideAnim)
            .Field("isSlideClick", &T::isSlideClick)
            .Field("microScopicButton", &T::microScopicButton)
            .Method("EnableMichroScopicB", &T::EnableMichroScopicB);
    }
    {
        using T = AmoebaController;
        // AmoebaExit has two ways in: by its name here, and directly from QuizUI::Finish when the
        // heterotrophic sub-tab is the active one. A change to it has to suit both. AmoebaReset
        // and AmoebaResetDelay are bound separately, so neither name can be dropped in favour of
        // the other.
        kit::ClassOf<Lab, T>()
            .Field("plasmaGel", &T::plasmaGel)
            .Field("plasmaGelTillingC", &T::plasmaGelTillingC)
            .Field("amoebaAnim", &T::amoebaAnim)
            .Field("resetAmoebaB", &T::resetAmoebaB)
            .Field("exitAmoebaB", &T::exitAmoebaB)
            .Method("AmoebaReset", &T::AmoebaReset)
            .Method("AmoebaResetDelay", &T::AmoebaResetDelay)
            .Method("AmoebaExit", &T::AmoebaExit)
            .Method("PlasmaGelMovement", &T::PlasmaGelMovement);
    }
    {
        using T = AmoebaAnimationStep;
        // The order of the Method lines does not set the order in which the stages play. Egestion
        // is listed before Assimilation, for example, although in the living cell food is
        // assimilated before the waste is expelled. QuizModeOn is bound on this class too, beside
        // the stages rather than on a quiz class.
        kit::ClassOf<Lab, T>()
            .Field("stepNamepanel", &T::stepNamepanel)
            .Field("stepdiscriptionPanel", &T::stepdiscriptionPanel)
            .Field("aStepsName", &T::aStepsName)
            .Field("stepText", &T::stepText)
            .Method("EnableNameSteps", &T::EnableNameSteps)
            .Method("DisabelNameSteps", &T::DisabelNameSteps)
            .Method("Ingestion", &T::Ingestion)
            .Method("Digestion", &T::Digestion)
            .Method("Absorption", &T::Absorption)
            .Method("Egestion", &T::Egestion)
            .Method("Assimilation", &T::Assimilation)
            .Method("QuizModeOn", &T::QuizModeOn);
    }
    // Lime water.
    {
        using T = LimeWaterC;
        // Many of these members come in pairs for the two halves of the experiment: a bulb and a
        // boy, a left and a right side, a clear and a milky liquid. The names are not symmetrical,
        // as with syringeLimeWater against milkyLimeMatBulbSyrienge, or ObserveBLimeWaterColorI
        // against ObserveSLImeWaterColorI with its capital I. When one half is changed, look up
        // the other half's name instead of deriving it. timerCount, minutes and secounds are three
        // separate fields, so a reset has to treat each of them.
        kit::ClassOf<Lab, T>()
            .Field("timerText", &T::timerText)
            .Field("timerCount", &T::timerCount)
            .Field("minutes", &T::minutes)
            .Field("secounds", &T::secounds)
            .Field("isStopTimer", &T::isStopTimer)
            .Field("bulbSyTimeP", &T::bulbSyTimeP)
            .Field("blowAirTimeP", &T::blowAirTimeP)
            .Field("leftSideText", &T::leftSideText)
            .Field("rightSideText", &T::rightSideText)
            .Field("leftSidePS", &T::leftSidePS)
            .Field("rightSidePS", &T::rightSidePS)
            .Field("limeWaterConclusion", &T::limeWaterConclusion)
            .Field("milkyLimeMatBulbSyrienge", &T::milkyLimeMatBulbSyrienge)
            .Field("milkyLimeMatBoy", &T::milkyLimeMatBoy)
            .Field("syringeLimeWater", &T::syringeLimeWater)
            .Field("boyLimeWater", &T::boyLimeWater)
            .Field("clearLimeWater", &T::clearLimeWater)
            .Field("milkyLimeWater", &T::milkyLimeWater)
            .Method("TimerReset", &T::TimerReset)
            .Method("ObserveBLimeWaterColorI", &T::ObserveBLimeWaterColorI)
            .Method("ObserveSLImeWaterColorI", &T::ObserveSLImeWaterColorI)
            .Method("ResetLimeWater", &T::ResetLimeWater);
    }
    {
        using T = StrawClick;
        // strawAnim and bulbStrawAnim are two different fields whose names differ by a prefix.
        // Swapping their pointers may still build, as Field accepts members of many types, so
        // check the string against the pointer on each line.
        kit::ClassOf<Lab, T>()
            .Field("strawCol", &T::strawCol)
            .Field("strawAnim", &T::strawAnim)
            .Field("bulbStrawAnim", &T::bulbStrawAnim)
            .Field("isBulbStrawConnected", &T::isBulbStrawConnected)
            .Method("EnableStrawBulbMovement", &T::EnableStrawBulbMovement);
    }
    {
        using T = PressBulbSyrienge;
        // Only fields are bound for this class. A method added to PressBulbSyrienge for the scene
        // to call by name would need the first Method line in this chain.
        kit::ClassOf<Lab, T>()
            .Field("bulSyriengeAnim", &T::bulSyriengeAnim)
            .Field("isBulbPress", &T::isBulbPress);
    }
    {
        using T = BoyClickBLowAir;
        // The capital L in BLow appears in the class name and in isBoyAirBLowS, but boyBlowAirAnim
        // and EnableBoyAirBlowStart have the ordinary small letter. A search that respects case
        // will find only half of them.
        kit::ClassOf<Lab, T>()
            .Field("boyCol", &T::boyCol)
            .Field("boyBlowAirAnim", &T::boyBlowAirAnim)
            .Field("isBoyAirBLowS", &T::isBoyAirBLowS)
            .Method("EnableBoyAirBlowStart", &T::EnableBoyAirBlowStart);
    }
    // Lung capacity.
    {
        using T = LungCapacityC;
        // One animation field is bound for each of five people: childAnim, manAnim, womanAnim,
        // asthmaMAnim and oldTBMAnim. A further person would need a field in the class and a line
        // here. manAnim and womanAnim also occur on SphygmomanometerTie, but there the pointers
        // come from a different T, so the two pairs are unrelated. DelayBLowButton has the capital
        // L, unlike BlowAir and blowAirB.
        kit::ClassOf<Lab, T>()
            .Field("blowAirB", &T::blowAirB)
            .Field("blowCountText", &T::blowCountText)
            .Field("lungCapacitySlider", &T::lungCapacitySlider)
            .Field("perceText", &T::perceText)
            .Field("childAnim", &T::childAnim)
            .Field("manAnim", &T::manAnim)
            .Field("womanAnim", &T::womanAnim)
            .Field("asthmaMAnim", &T::asthmaMAnim)
            .Field("oldTBMAnim", &T::oldTBMAnim)
            .Field("balloon", &T::balloon)
            .Field("balloonMouth", &T::balloonMouth)
            .Field("blowCount", &T::blowCount)
            .Field("isAirBlowS", &T::isAirBlowS)
            .Field("isReset", &T::isReset)
            .Method("BlowAir", &T::BlowAir)
            .Method("AirBlowStarted", &T::AirBlowStarted)
            .Method("DelayBLowButton", &T::DelayBLowButton)
            .Method("ResetLungCapacity", &T::ResetLungCapacity)
            .Method("ResetLungDelay", &T::ResetLungDelay);
    }
    {
        using T = ChildLungC;
        // The opposite case to a chain with fields alone: three methods and no data.
        // EanableAirBlow and EnableBlowInteractability start with different spellings of the same
        // word, and ButtonInteractibility ends differently from the method above it, so none of
        // these strings can be guessed from its neighbour.
        kit::ClassOf<Lab, T>()
            .Method("EanableAirBlow", &T::EanableAirBlow)
            .Method("EnableBlowInteractability", &T::EnableBlowInteractability)
            .Method("ButtonInteractibility", &T::ButtonInteractibility);
    }
    // Cellular respiration.
    {
        using T = SplineFollower;
        // travelled is bound beside points and speed, so the running position along the path is as
        // visible by name as the settings. No method is listed.
        kit::ClassOf<Lab, T>()
            .Field("points", &T::points)
            .Field("speed", &T::speed)
            .Field("travelled", &T::travelled);
    }
    {
        using T = CellularRespirationC;
        // This is the longest chain, and it mixes interface references, scene objects and running
        // state such as energyLevel and distanceCount. _elapsedSeconds keeps its leading
        // underscore in the string as well. The mitochondrion is spelled four ways across
        // cellMetochondrian, ResetMetochpndrion, MetochordionResetDelay and ExtiMetochondrion, and
        // each string must stay with its own member. The two food flags, isFoodDisplayOne and
        // isFoodDisplayTwo, are separate fields and not a counter.
        kit::ClassOf<Lab, T>()
            .Field("charMan", &T::charMan)
            .Field("charStartPos", &T::charStartPos)
            .Field("startButton", &T::startButton)
            .Field("energyPanel", &T::energyPanel)
            .Field("timerText", &T::timerText)
            .Field("energyPerText", &T::energyPerText)
            .Field("distanceCoverText", &T::distanceCoverText)
            .Field("energyLevelImg", &T::energyLevelImg)
            .Field("distanceCoverSlider", &T::distanceCoverSlider)
            .Field("replinishEnergy", &T::replinishEnergy)
            .Field("characterFallMessge", &T::characterFallMessge)
            .Field("respirationFlowChart", &T::respirationFlowChart)
            .Field("cellMetochondrian", &T::cellMetochondrian)
            .Field("cellStructure", &T::cellStructure)
            .Field("cellularObject", &T::cellularObject)
            .Field("backBRespiration", &T::backBRespiration)
            .Field("firstScreenUI", &T::firstScreenUI)
            .Field("tabName", &T::tabName)
            .Field("playPauseRespiration", &T::playPauseRespiration)
            .Field("exitRespiration", &T::exitRespiration)
            .Field("resetRespiration", &T::resetRespiration)
            .Field("isResPause", &T::isResPause)
            .Field("distanceCount", &T::distanceCount)
            .Field("isStartRunning", &T::isStartRunning)
            .Field("isFoodDisplayOne", &T::isFoodDisplayOne)
            .Field("isFoodDisplayTwo", &T::isFoodDisplayTwo)
            .Field("_elapsedSeconds", &T::_elapsedSeconds)
            .Field("energyLevel", &T::energyLevel)
            .Field("charAnim", &T::charAnim)
            .Field("foodTable", &T::foodTable)
            .Field("cycleAnim", &T::cycleAnim)
            .Method("StartRunning", &T::StartRunning)
            .Method("ObserveEnergylevelI", &T::ObserveEnergylevelI)
            .Method("ResetCellularRespiration", &T::ResetCellularRespiration)
            .Method("PlayPauseRespiration", &T::PlayPauseRespiration)
            .Method("ResetMetochpndrion", &T::ResetMetochpndrion)
            .Method("MetochordionResetDelay", &T::MetochordionResetDelay)
            .Method("ExtiMetochondrion", &T::ExtiMetochondrion);
    }
    {
        using T = FoodSelect;
        // The three foods each have a method and an energy field: EnergyBarSelect with
        // eBarEnergyI, BananaSelect with bananaEnergyI and JuiceSelect with juiceEnergyI. A fourth
        // food would follow with one line of each kind. Temp looks like a leftover name, but it is
        // bound like the others, so it cannot be renamed or removed in the class alone. tempEnergy
        // is a field and has no tie to it in this table.
        kit::ClassOf<Lab, T>()
            .Field("charShirt", &T::charShirt)
            .Field("charShirtGlow", &T::charShirtGlow)
            .Field("foodItems", &T::foodItems)
            .Field("foodCutPart", &T::foodCutPart)
            .Field("charCol", &T::charCol)
            .Field("isCellShow", &T::isCellShow)
            .Field("isEnergyIncrease", &T::isEnergyIncrease)
            .Field("enrgyIncreaseFact", &T::enrgyIncreaseFact)
            .Field("tempEnergy", &T::tempEnergy)
            .Field("eBarEnergyI", &T::eBarEnergyI)
            .Field("bananaEnergyI", &T::bananaEnergyI)
            .Field("juiceEnergyI", &T::juiceEnergyI)
            .Method("EnergyBarSelect", &T::EnergyBarSelect)
            .Method("BananaSelect", &T::BananaSelect)
            .Method("JuiceSelect", &T::JuiceSelect)
            .Method("EnrgyIncrease", &T::EnrgyIncrease)
            .Method("HightCharBodyCell", &T::HightCharBodyCell)
            .Method("DisableHightlight", &T::DisableHightlight)
            .Method("FoodPartDisable", &T::FoodPartDisable)
            .Method("Temp", &T::Temp);
    }
    {
        using T = CharactorMove;
        // With a single field the chain fits on one line, and the braces are kept only to hold the
        // alias T.
        kit::ClassOf<Lab, T>().Field("charRb", &T::charRb);
    }
    // Blood pressure.
    {
        using T = BloodPressureC;
        // The names of the three cases do not follow one pattern: the flags are isCaseOne,
        // isCaseTwi and isCaseThree, and the methods are CaseOne, CasesTwo and CasesThree.
        // ExitQuizBP is also called directly by QuizUI::Finish when isBloodPress is set, so it
        // must work both from there and when called by name. quizBP is a field and QuizBP a
        // method, told apart only by the first letter.
        kit::ClassOf<Lab, T>()
            .Field("casesButton", &T::casesButton)
            .Field("cases", &T::cases)
            .Field("isCaseOne", &T::isCaseOne)
            .Field("isCaseTwi", &T::isCaseTwi)
            .Field("isCaseThree", &T::isCaseThree)
            .Field("readingPanel", &T::readingPanel)
            .Field("readingButton", &T::readingButton)
            .Field("measureSteps", &T::measureSteps)
            .Field("quizBP", &T::quizBP)
            .Field("quizPanelBP", &T::quizPanelBP)
            .Method("CaseOne", &T::CaseOne)
            .Method("CasesTwo", &T::CasesTwo)
            .Method("CasesThree", &T::CasesThree)
            .Method("SphygnomameterReading", &T::SphygnomameterReading)
            .Method("ExitSphygnomameterReading", &T::ExitSphygnomameterReading)
            .Method("ExtiStep", &T::ExtiStep)
            .Method("QuizBP", &T::QuizBP)
            .Method("ExitQuizBP", &T::ExitQuizBP)
            .Method("ObserveReadingInst", &T::ObserveReadingInst)
            .Method("ResetBloodPressure", &T::ResetBloodPressure);
    }
    {
        using T = SphygmomanometerTie;
        // Here too a field called LabelsManager is bound, the same name that NephronController
        // uses. The string names the field and not the class of that name. sphymeterAnim and
        // isShygmoSet shorten the instrument's name in two ways, and neither matches the class
        // name.
        kit::ClassOf<Lab, T>()
            .Field("sphymeterAnim", &T::sphymeterAnim)
            .Field("doctorAnim", &T::doctorAnim)
            .Field("girlAnim", &T::girlAnim)
            .Field("manAnim", &T::manAnim)
            .Field("womanAnim", &T::womanAnim)
            .Field("isShygmoSet", &T::isShygmoSet)
            .Field("LabelsManager", &T::LabelsManager);
    }
    {
        using T = BulbClick;
        // Delay is a very general name, but it is taken from T, so it means the method of
        // BulbClick and nothing else. MercuryLevelUp and MercuryLevelDown are bound as a pair.
        // StopCufRealese and RealseCuffPressure spell both of their shared words differently, so
        // take care to edit the one that is meant.
        kit::ClassOf<Lab, T>()
            .Field("mercuryLevelIncreament", &T::mercuryLevelIncreament)
            .Field("mercuryLevelImg", &T::mercuryLevelImg)
            .Field("doctorThink", &T::doctorThink)
            .Field("doctorTText", &T::doctorTText)
            .Field("pressureReadingText", &T::pressureReadingText)
            .Field("recordSP", &T::recordSP)
            .Field("recordMessg", &T::recordMessg)
            .Field("isSystoilicP", &T::isSystoilicP)
            .Method("MercuryLevelUp", &T::MercuryLevelUp)
            .Method("MercuryLevelDown", &T::MercuryLevelDown)
            .Method("StopCufRealese", &T::StopCufRealese)
            .Method("Delay", &T::Delay)
            .Method("RealseCuffPressure", &T::RealseCuffPressure);
    }
    // Nephron.
    {
        using T = NephronController;
        // Every public field of the controller is listed, and Field takes three kinds of member
        // here: engine references, shared pointers to materials and plain flags. The methods are
        // not all listed: OpenKidney and ShowNephron are public but have no line, so they are
        // reached from C++ rather than through this table. Materials and HideLabels are private
        // and could not be named here as they stand.
        kit::ClassOf<Lab, T>()
            .Field("kidneyCol", &T::kidneyCol)
            .Field("kindney", &T::kindney)
            .Field("kidneyOutside", &T::kidneyOutside)
            .Field("kidneyInside", &T::kidneyInside)
            .Field("nephronObject", &T::nephronObject)
            .Field("neprhonPart", &T::neprhonPart)
            .Field("glomorulus", &T::glomorulus)
            .Field("aorta", &T::aorta)
            .Field("ureterMat", &T::ureterMat)
            .Field("ureteTransMat", &T::ureteTransMat)
            .Field("aortaMat", &T::aortaMat)
            .Field("aortaTransMat", &T::aortaTransMat)
            .Field("bloodFlowObject", &T::bloodFlowObject)
            .Field("labelText", &T::labelText)
            .Field("displayTextPanel", &T::displayTextPanel)
            .Field("nepronAnimPlayCon", &T::nepronAnimPlayCon)
            .Field("playPauseB", &T::playPauseB)
            .Field("exitNB", &T::exitNB)
            .Field("resetNephronNB", &T::resetNephronNB)
            .Field("isNepronAnimPause", &T::isNepronAnimPause)
            .Field("isNAnimStart", &T::isNAnimStart)
            .Field("LabelsManager", &T::LabelsManager)
            .Field("nepAnimPos", &T::nepAnimPos)
            .Method("StartNepronAnimation", &T::StartNepronAnimation)
            .Method("ResetNephronAnimation", &T::ResetNephronAnimation)
            .Method("CamLock", &T::CamLock)
            .Method("StopNephronAnimation", &T::StopNephronAnimation)
            .Method("NephronReset", &T::NephronReset);
    }
    {
        using T = NephronAnimationSteps;
        // All seven fields and all ten methods of the class are bound, one method for each
        // caption, highlight or stop step. None of the methods takes an argument, so the name
        // alone picks the step. A new stage needs its method in the class and its line here.
        kit::ClassOf<Lab, T>()
            .Field("stepsTitle", &T::stepsTitle)
            .Field("nepDiplayText", &T::nepDiplayText)
            .Field("filtarationTextPs", &T::filtarationTextPs)
            .Field("PCT", &T::PCT)
            .Field("loopOfHenel", &T::loopOfHenel)
            .Field("DC", &T::DC)
            .Field("collectingTubule", &T::collectingTubule)
            .Method("FirstDiplayTest", &T::FirstDiplayTest)
            .Method("SecoundDisplayText", &T::SecoundDisplayText)
            .Method("ThridDisplayText", &T::ThridDisplayText)
            .Method("FiltarationStart", &T::FiltarationStart)
            .Method("ReAbsorptionStart", &T::ReAbsorptionStart)
            .Method("Secretion", &T::Secretion)
            .Method("DistilTubule", &T::DistilTubule)
            .Method("ColleectingTubule", &T::ColleectingTubule)
            .Method("StopUrineFormationProcess", &T::StopUrineFormationProcess)
            .Method("DisableHighlightPart", &T::DisableHighlightPart);
    }
    {
        using T = NephronClick;
        // Just the help method needs a name. OnMouseDown is left out, as it is for KidneyClick,
        // because it overrides a virtual of the base class and can be called through that.
        kit::ClassOf<Lab, T>().Method("DelayNepGuidanceCHelp", &T::DelayNepGuidanceCHelp);
    }
}
