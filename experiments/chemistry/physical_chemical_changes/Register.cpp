// The physical and chemical changes module's classes, by the names its scenes use, the bench props
// among them.
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"
#include "experiments/chemistry/physical_chemical_changes/Beaker4Controller.h"
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"
#include "experiments/chemistry/physical_chemical_changes/BurnerHeatControl.h"
#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"
#include "experiments/chemistry/physical_chemical_changes/BurningofWoodController.h"
#include "experiments/chemistry/physical_chemical_changes/ClockControllerma.h"
#include "experiments/chemistry/physical_chemical_changes/ClockSController.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/IceWaterController.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiononAxe.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"
#include "experiments/chemistry/physical_chemical_changes/Interation_Preventation.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/chemistry/physical_chemical_changes/Measuring_Cylinder.h"
#include "experiments/chemistry/physical_chemical_changes/PreventionController.h"
#include "experiments/chemistry/physical_chemical_changes/QuizOn.h"
#include "experiments/chemistry/physical_chemical_changes/SpritrChangeRust.h"
#include "experiments/chemistry/physical_chemical_changes/Tab2InstructionController.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/Beaker1controller.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/Beaker3controller.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/BeakerrConroller.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/Checkstringright.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/ForcepController.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/Nitrogen_LiquidController.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/PEPERFOLDINGCONTROLLER.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/TesttubeConroller.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/bawlController.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/beaker2.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/burnerflame.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/deeperController.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/eggcon.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/funnelController.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/knifecontroller.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/mag_Ribbon.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/splintlermagneshium.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/spooncontroller.h"
#include "experiments/chemistry/physical_chemical_changes/bench_props/sprintlercontroller.h"
#include "experiments/chemistry/physical_chemical_changes/burnerController.h"
#include "experiments/chemistry/physical_chemical_changes/clockSSController.h"
#include "experiments/chemistry/physical_chemical_changes/flameon.h"
#include "experiments/chemistry/physical_chemical_changes/instructionControllerRust.h"
#include "experiments/chemistry/physical_chemical_changes/intractiveIceandwaterobject.h"
#include "experiments/chemistry/physical_chemical_changes/slideroff.h"
#include "experiments/chemistry/physical_chemical_changes/spatulacc.h"
#include "experiments/chemistry/physical_chemical_changes/spoonex3.h"
#include "experiments/kit/bench/BoolListCodec.h"

using namespace PhysicalAndChemicalChanges;

// Ties each class and member to the name string that scenes and animation clips use. The compiler
// checks the member pointer but not the string beside it, so a mistyped name still builds. When a
// C++ member is renamed, keep its string, odd spelling and capitals included, unless the scenes
// change with it. Members that are left out here can still be used from C++ through the instance
// pointers.
QUILLET_REGISTER(PhysicalAndChemicalChangesModule) {
    // The frame.
    kit::RegisterThin<Lab, EventManager, UIManager>();
    // Classes listed this way get no fields or methods of their own here. The fully qualified
    // names mean this module's classes, not the kit classes of the same name that they derive
    // from.
    kit::RegisterThin<Lab, Controller, InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor,
                      CameraLookAt, PhysicalAndChemicalChanges::ObserveTrigger, HandleLabel, Label,
                      InstructionObject, PhysicalAndChemicalChanges::ClockController,
                      PhysicalAndChemicalChanges::MakeTransparent>();
    // The bench stopwatches on the bus.
    kit::ClassOf<Lab, ClockSController>().Method(
        "StartClock",
        static_cast<void (ClockSController::*)(const std::string&)>(&ClockSController::StartClockNamed));
    // The string "StartClock" is bound to StartClockNamed, the form that takes a text argument, as
    // for ClockSController above. The cast fixes that signature, so changing the parameter type
    // stops the build here instead of binding something else.
    kit::ClassOf<Lab, clockSSController>().Method(
        "StartClock",
        static_cast<void (clockSSController::*)(const std::string&)>(&clockSSController::StartClockNamed));
    // No members are listed, although InteractiveObjectTrigger sets speed and timer and calls
    // StartClock and StopClock: it does so in C++ through the instance and needs no names.
    kit::RegisterThin<Lab, ClockControllerma>();
    // Both methods act only while the rusting experiment is active and its controller exists, so
    // an event that calls them on another bench has no effect. PutAway is not listed and is for
    // C++ callers.
    kit::ClassOf<Lab, InferencePanelSetText>()
        .Method("Buttonoffwheninference", &InferencePanelSetText::Buttonoffwheninference)
        .Method("Buttononwheninference", &InferencePanelSetText::Buttononwheninference);

    using IOT = PhysicalAndChemicalChanges::InteractiveObjectTrigger;
    // These are the hooks the parts' clips call. waterbowloff and waterleveldownballallcom start
    // the same coroutine, and waterleveldownballall is that coroutine itself, so the three names
    // lead to one effect. The click and step overrides are left out, since they are reached as
    // virtual functions.
    kit::ClassOf<Lab, IOT>()
        .Method("brokegg", &IOT::brokegg)
        .Method("plate2eggvisible", &IOT::plate2eggvisible)
        .Method("dancingeggoff", &IOT::dancingeggoff)
        .Method("startclock", &IOT::startclock)
        .Method("stoptclock", &IOT::stoptclock)
        .Method("Crystalon", &IOT::Crystalon)
        .Method("waterbowloff", &IOT::waterbowloff)
        .Method("waterleveldownballallcom", &IOT::waterleveldownballallcom)
        .Method("waterbowlon", &IOT::waterbowlon)
        .Method("waterleveldownballall", &IOT::waterleveldownballall);

    using EO = ExperimentObject;
    // UpdateSoftBoardText is cast to the version that takes a string, which settles the signature
    // bound to the name. UpdateSoftboard is a separate entry, with a small b and no "Text".
    // startclock and startclock1 are also two entries, each with its own member. showresetimages
    // is called from C++ as well, when the rusting inference is shown in free mode.
    kit::ClassOf<Lab, EO>()
        .Field("graphLineHolder", &EO::graphLineHolder)
        .Field("graphTitleText", &EO::graphTitleText)
        .Field("graphLine", &EO::graphLine)
        .Field("graphTitle", &EO::graphTitle)
        .Field("backGroundimage", &EO::backGroundimage)
        .Field("InstionGuidtext", &EO::InstionGuidtext)
        .Method("NextCurrentobjecyindex", &EO::NextCurrentobjecyindex)
        .Method("UpdateSoftboard", &EO::UpdateSoftboard)
        .Method("UpdateSoftBoardText",
                static_cast<void (EO::*)(const std::string&)>(&EO::UpdateSoftBoardText))
        .Method("backon", &EO::backon)
        .Method("showresetimages", &EO::showresetimages)
        .Method("Tab2BeakerupOnburner", &EO::Tab2BeakerupOnburner)
        .Method("Tab2burnerOn", &EO::Tab2burnerOn)
        .Method("Tab2TeaBag", &EO::Tab2TeaBag)
        .Method("Tab2BeakerDown", &EO::Tab2BeakerDown)
        .Method("Tab2Nitrogengas", &EO::Tab2Nitrogengas)
        .Method("startclock", &EO::startclock)
        .Method("startclock1", &EO::startclock1)
        .Method("waterleveldownBawl", &EO::waterleveldownBawl)
        .Method("ResetThermometerUI", &EO::ResetThermometerUI);

    // Eggs and crystallisation.
    using BE = BoilingofeggsController;
    // eggBroken and plate2egg are also called from C++, by the part hooks brokegg and
    // plate2eggvisible, so a change to them affects both routes. plate2Egg, with a capital E, is
    // the field and plate2egg the method. StartguidentText is the prompt that HideStartPrompts
    // switches off.
    kit::ClassOf<Lab, BE>()
        .Field("brokenegg", &BE::brokenegg)
        .Field("plate2Egg", &BE::plate2Egg)
        .Field("pickeregg", &BE::pickeregg)
        .Field("FirstBackGround", &BE::FirstBackGround)
        .Field("RightAnswers", &BE::RightAnswers)
        .Field("Buttons", &BE::Buttons)
        .Field("pot", &BE::pot)
        .Field("sprites", &BE::sprites)
        .Field("StartguidentText", &BE::StartguidentText)
        .Field("Dummy", &BE::Dummy)
        .Field("QuestionText", &BE::QuestionText)
        .Field("questionArray", &BE::questionArray)
        .Method("eggHide", &BE::eggHide)
        .Method("eggBroken", &BE::eggBroken)
        .Method("plate2egg", &BE::plate2egg)
        .Method("submit", &BE::submit)
        .Method("buttonreset", &BE::buttonreset)
        .Method("burnereggshow", &BE::burnereggshow);
    using CC = CrystallizationController;
    // Bowl and bawlwater are used from outside this class: InteractiveObjectTrigger shows the
    // first child of Bowl and scales bawlwater, so both references have to be assigned for those
    // hooks to have an effect. The order of the children under Bowl matters for the same reason.
    // crystalon is also reached through the hook Crystalon, which has a capital C.
    kit::ClassOf<Lab, CC>()
        .Field("peparfiltermayan", &CC::peparfiltermayan)
        .Field("Plate", &CC::Plate)
        .Field("paper", &CC::paper)
        .Field("Bowl", &CC::Bowl)
        .Field("skinnedMesh", &CC::skinnedMesh)
        .Field("cristal", &CC::cristal)
        .Field("cristalpaper", &CC::cristalpaper)
        .Field("StartguidentText", &CC::StartguidentText)
        .Field("icemelt", &CC::icemelt)
        .Field("bawlwater", &CC::bawlwater)
        .Method("crystalon", &CC::crystalon)
        .Method("crystaloff", &CC::crystaloff);
    // waterbowlon is registered for InteractiveObjectTrigger too, but each entry points to its own
    // class's member, so changing one leaves the other as it was. The method here is waterleval,
    // while Measuring_Cylinder has waterlevel.
    kit::ClassOf<Lab, Beaker4Controller>()
        .Field("waterlevelofMeasuring", &Beaker4Controller::waterlevelofMeasuring)
        .Method("waterleval", &Beaker4Controller::waterleval)
        .Method("waterbowlon", &Beaker4Controller::waterbowlon);
    // Several of these names are close to each other and must not be swapped. powdwr3on is a field
    // and powder3On a method; Crystalon1 and crystal1on are different methods, as are crystal1two
    // and crystaltwooff. secondtimePowdwerOn and secondtimepowderDown also differ in spelling and
    // capitals, not just in their endings.
    kit::ClassOf<Lab, spoonex3>()
        .Field("powderparsys", &spoonex3::powderparsys)
        .Field("beaker1powder", &spoonex3::beaker1powder)
        .Field("beaker3", &spoonex3::beaker3)
        .Field("beaker11powder", &spoonex3::beaker11powder)
        .Field("powdwr3on", &spoonex3::powdwr3on)
        .Field("crystal", &spoonex3::crystal)
        .Field("spintler", &spoonex3::spintler)
        .Field("smallCrystal", &spoonex3::smallCrystal)
        .Method("spintlerreturn", &spoonex3::spintlerreturn)
        .Method("powderparticleshow", &spoonex3::powderparticleshow)
        .Method("spoonmovebeaker1powderon", &spoonex3::spoonmovebeaker1powderon)
        .Method("power1on", &spoonex3::power1on)
        .Method("secondtimePowdwerOn", &spoonex3::secondtimePowdwerOn)
        .Method("power2on", &spoonex3::power2on)
        .Method("secondtimepowderDown", &spoonex3::secondtimepowderDown)
        .Method("powder3On", &spoonex3::powder3On)
        .Method("Crystalon1", &spoonex3::Crystalon1)
        .Method("Crystalon2", &spoonex3::Crystalon2)
        .Method("secondcolorchange", &spoonex3::secondcolorchange)
        .Method("Crystalon3", &spoonex3::Crystalon3)
        .Method("thirdcolorchange", &spoonex3::thirdcolorchange)
        .Method("crystal1on", &spoonex3::crystal1on)
        .Method("crystal1off", &spoonex3::crystal1off)
        .Method("crystal1two", &spoonex3::crystal1two)
        .Method("crystaltwooff", &spoonex3::crystaltwooff);
    using MC = Measuring_Cylinder;
    // Lists the class's three fields and its methods apart from Start, which is an override. The
    // two beaker events depend on their order in the clip: wateroff ends its rise at 0.8, where
    // Beaker3Addmoreadd begins, so firing the second one first would make the water jump.
    kit::ClassOf<Lab, MC>()
        .Field("waterlevelofMeasuring", &MC::waterlevelofMeasuring)
        .Field("Beaker3water", &MC::Beaker3water)
        .Field("smallCrystal", &MC::smallCrystal)
        .Method("wateroff", &MC::wateroff)
        .Method("Beaker3Addmoreadd", &MC::Beaker3Addmoreadd)
        .Method("waterlevel", &MC::waterlevel)
        .Method("waterleveldownwhenaddinbeaker3", &MC::waterleveldownwhenaddinbeaker3)
        .Method("smallpartOff", &MC::smallpartOff);

    // Burners.
    kit::ClassOf<Lab, flameon>()
        .Field("bubbles", &flameon::bubbles)
        .Field("vapor", &flameon::vapor)
        .Method("burnerflameon", &flameon::burnerflameon)
        .Method("flameOn", &flameon::flameOn);
    // dancingegg is also switched off from outside, by the part hook dancingeggoff, which checks
    // that the reference is assigned. The methods come as On and Off pairs, so a clip that calls
    // one usually needs its partner.
    kit::ClassOf<Lab, burnerController>()
        .Field("dancingegg", &burnerController::dancingegg)
        .Field("waterbubbles", &burnerController::waterbubbles)
        .Method("flameOn", &burnerController::flameOn)
        .Method("flameOff", &burnerController::flameOff)
        .Method("DancingEggandWaterbubbles", &burnerController::DancingEggandWaterbubbles)
        .Method("DancingEggandWaterbubblesOff", &burnerController::DancingEggandWaterbubblesOff);
    // burnerclick is a plain flag that C++ also writes: interacting with the object named "Burner"
    // sets it to true through slideroff::instance. The registered name and that assignment reach
    // the same member.
    kit::ClassOf<Lab, slideroff>()
        .Field("slider", &slideroff::slider)
        .Field("burnerclick", &slideroff::burnerclick);
    // Two fields and no methods, so nothing in this class can be called by name through this
    // table. Its slider is a reference of its own, apart from the slider of slideroff, and has to
    // be assigned separately.
    kit::ClassOf<Lab, BurnerHeatControl>()
        .Field("controls", &BurnerHeatControl::controls)
        .Field("slider", &BurnerHeatControl::slider);

    // Ice and water.
    using IW = IceWaterController;
    // The progress members count, count1, case1on and doonce are registered here, whereas
    // PreventionController keeps its count and DoOnce out of its table. case1on is a field but
    // case2On is a method, so the two cannot be used alike. countNext and countnextcase2 are
    // separate entries with different capitals.
    kit::ClassOf<Lab, IW>()
        .Field("Allactivitess", &IW::Allactivitess)
        .Field("case1on", &IW::case1on)
        .Field("count", &IW::count)
        .Field("count1", &IW::count1)
        .Field("case1", &IW::case1)
        .Field("case2", &IW::case2)
        .Field("FirstBackGround", &IW::FirstBackGround)
        .Field("RightAnswers", &IW::RightAnswers)
        .Field("Buttons", &IW::Buttons)
        .Field("sprites", &IW::sprites)
        .Field("case1prfab", &IW::case1prfab)
        .Field("nitrogenLable", &IW::nitrogenLable)
        .Field("nitrogentext", &IW::nitrogentext)
        .Field("StartguidentText", &IW::StartguidentText)
        .Field("doonce", &IW::doonce)
        .Field("locations", &IW::locations)
        .Field("casesinstructions", &IW::casesinstructions)
        .Field("allintract", &IW::allintract)
        .Method("SetallactivitesON", &IW::SetallactivitesON)
        .Method("case2On", &IW::case2On)
        .Method("submit", &IW::submit)
        .Method("resetInsrtuction", &IW::resetInsrtuction)
        .Method("resetcountnext", &IW::resetcountnext)
        .Method("buttonreset", &IW::buttonreset)
        .Method("countNext", &IW::countNext)
        .Method("countnextcase2", &IW::countnextcase2)
        .Method("startclock", &IW::startclock);
    using II = intractiveIceandwaterobject;
    // Two triggers and two interaction methods are registered side by side, with and without a
    // trailing 1. Unlike the axe's class, where Interact1 is seen to forward to Interact, nothing
    // here says that the pair is interchangeable.
    kit::ClassOf<Lab, II>()
        .Field("animationTrigger", &II::animationTrigger)
        .Field("animationTrigger1", &II::animationTrigger1)
        .Field("animator", &II::animator)
        .Field("state", &II::state)
        .Method("Interact", &II::Interact)
        .Method("Interact1", &II::Interact1)
        .Method("one", &II::one)
        .Method("two", &II::two)
        .Method("three", &II::three)
        .Method("background", &II::background);
    using T2 = Tab2InstructionController;
    // Case2On here and case2On of IceWaterController differ by one capital and belong to different
    // classes, so the target object decides which spelling is right. QuizeOn and QuizeO1 are also
    // two entries, the second ending in the digit 1.
    kit::ClassOf<Lab, T2>()
        .Field("AllInstructions", &T2::AllInstructions)
        .Field("Quiz", &T2::Quiz)
        .Field("InstructionGuid", &T2::InstructionGuid)
        .Field("experimentsbuttons", &T2::experimentsbuttons)
        .Method("InstructionGuidClickNext", &T2::InstructionGuidClickNext)
        .Method("beakerupOboveburner", &T2::beakerupOboveburner)
        .Method("nitrogenInstruction", &T2::nitrogenInstruction)
        .Method("TeacolorIntraction", &T2::TeacolorIntraction)
        .Method("QuizeOn", &T2::QuizeOn)
        .Method("QuizeO1", &T2::QuizeO1)
        .Method("Case2On", &T2::Case2On)
        .Method("nitrogenIntraction", &T2::nitrogenIntraction)
        .Method("rReset", &T2::rReset);

    // Burning of wood.
    using BW = BurningofWoodController;
    // Quiz and Quizedummy are separate references, as are Axe, Cutpart and brokenbranch.
    // Createfiremethgod is the method, while CreateFire and createfireinstruction are fields. The
    // method names submit, InferencePanel and InstructionReset appear for other benches too; each
    // is bound to its own class, so a button must point at the right controller object.
    kit::ClassOf<Lab, BW>()
        .Field("index", &BW::index)
        .Field("Axe", &BW::Axe)
        .Field("BurningWood", &BW::BurningWood)
        .Field("Cutpart", &BW::Cutpart)
        .Field("brokenbranch", &BW::brokenbranch)
        .Field("Quiz", &BW::Quiz)
        .Field("CreateFire", &BW::CreateFire)
        .Field("Flame", &BW::Flame)
        .Field("Answer", &BW::Answer)
        .Field("buttons", &BW::buttons)
        .Field("sprites", &BW::sprites)
        .Field("StartguidentText", &BW::StartguidentText)
        .Field("Quizedummy", &BW::Quizedummy)
        .Field("DummyButton", &BW::DummyButton)
        .Field("createfireinstruction", &BW::createfireinstruction)
        .Method("EventOccure", &BW::EventOccure)
        .Method("AxeOutline_Collideron", &BW::AxeOutline_Collideron)
        .Method("submit", &BW::submit)
        .Method("selectedbutton", &BW::selectedbutton)
        .Method("indexadd", &BW::indexadd)
        .Method("Dummyoff", &BW::Dummyoff)
        .Method("Createfiremethgod", &BW::Createfiremethgod)
        .Method("clockstart", &BW::clockstart)
        .Method("InferencePanel", &BW::InferencePanel)
        .Method("InferencePanelInstruction", &BW::InferencePanelInstruction)
        .Method("InstructionReset", &BW::InstructionReset);
    // Interact1 passes its argument straight to Interact, so both strings give the same result and
    // either can be bound to the tour bubble's button. A direct click arrives at the same method
    // with the object's own name.
    kit::ClassOf<Lab, InteractiononAxe>()
        .Field("animationTrigger", &InteractiononAxe::animationTrigger)
        .Field("wood", &InteractiononAxe::wood)
        .Method("Interact", &InteractiononAxe::Interact)
        .Method("Interact1", &InteractiononAxe::Interact1);
    // Registered without members: the class can be named by a scene, but this table offers no
    // field or method of its own.
    kit::ClassOf<Lab, InstructionControllerWood>();

    // Baking soda and magnesium.
    using BS = BakingSodaController;
    // InferencePanel, InferencePanelInstruction and InstructionReset form the same trio of names
    // as on the wood and magnesium benches. StartguidentText is read by HideStartPrompts, which
    // accepts an unassigned reference.
    kit::ClassOf<Lab, BS>()
        .Field("Tube_cork", &BS::Tube_cork)
        .Field("StartguidentText", &BS::StartguidentText)
        .Field("Observaation", &BS::Observaation)
        .Field("testtube1", &BS::testtube1)
        .Field("boardtext", &BS::boardtext)
        .Method("InferencePanel", &BS::InferencePanel)
        .Method("InferencePanelInstruction", &BS::InferencePanelInstruction)
        .Method("InstructionReset", &BS::InstructionReset);
    // UpstandTesttubeParticles is the field, and the longer UpstandTesttubeParticlesMet is the
    // method. powdwrtesttube, the second field, is spelled differently from the powder methods
    // below it.
    kit::ClassOf<Lab, spatulacc>()
        .Field("UpstandTesttubeParticles", &spatulacc::UpstandTesttubeParticles)
        .Field("powdwrtesttube", &spatulacc::powdwrtesttube)
        .Method("UpstandTesttubeParticlesMet", &spatulacc::UpstandTesttubeParticlesMet)
        .Method("powderOn", &spatulacc::powderOn)
        .Method("reducepowder", &spatulacc::reducepowder);
    using BM = BurningMagnesiumController;
    // Quiz is the panel that the animation event quizeon shows, so it must be assigned on this
    // controller and not on the object that carries QuizOn. buttons has a small b here, while the
    // eggs and the ice and water benches register Buttons.
    kit::ClassOf<Lab, BM>()
        .Field("boardtext", &BM::boardtext)
        .Field("sprites", &BM::sprites)
        .Field("Quiz", &BM::Quiz)
        .Field("StartguidentText", &BM::StartguidentText)
        .Field("buttons", &BM::buttons)
        .Field("Answer", &BM::Answer)
        .Method("submit", &BM::submit)
        .Method("InferencePanel", &BM::InferencePanel)
        .Method("InferencePanelInstruction", &BM::InferencePanelInstruction)
        .Method("InstructionReset", &BM::InstructionReset);
    // The event belongs on the animated object, and the panel it opens is found through
    // BurningMagnesiumController::instance, so this class needs no field.
    kit::ClassOf<Lab, QuizOn>().Method("quizeon", &QuizOn::quizeon);

    // Prevention of rusting.
    using PC = PreventionController;
    // The object references are registered, but the working state is not: the group flags, the
    // three inference flags, count and the stored text change in C++ alone or through FlagOf. The
    // lists depend on order: buttons 0 and 1 are the one-year-later and prevention buttons, and
    // allpartstorest follows the group indices 0 to 13. InferencePanel must stay listed under this
    // name, which FixedUpdate passes to Invoke.
    kit::ClassOf<Lab, PC>()
        .Field("StartguidentText", &PC::StartguidentText)
        .Field("oneYearLater", &PC::oneYearLater)
        .Field("buttons", &PC::buttons)
        .Field("allpartstorest", &PC::allpartstorest)
        .Field("OnyearInstruction", &PC::OnyearInstruction)
        .Field("panel", &PC::panel)
        .Field("PanelDummpy", &PC::PanelDummpy)
        .Method("checkcount", &PC::checkcount)
        .Method("Oneyearlater", &PC::Oneyearlater)
        .Method("preventioncolorchange", &PC::preventioncolorchange)
        .Method("submit", &PC::submit)
        .Method("ClickRightButton", &PC::ClickRightButton)
        .Method("Getbuttontext", &PC::Getbuttontext)
        .Method("Setbuttontext", &PC::Setbuttontext)
        .Method("InferencePanel", &PC::InferencePanel)
        .Method("buttonoff", &PC::buttonoff)
        .Method("buttonon", &PC::buttonon);
    // intract is the entry for callers by name and advances the guided steps without asking
    // whether the tour is on. Inspect is not listed, so the count cannot be raised by name without
    // that advance.
    kit::ClassOf<Lab, Interation_Preventation>()
        .Field("gameObjecton", &Interation_Preventation::gameObjecton)
        .Method("intract", &Interation_Preventation::intract);
    // Three fields and no methods. Preventation is written as in Interation_Preventation, not as
    // in PreventionController, and the string has to keep that form.
    kit::ClassOf<Lab, SpritrChangeRust>()
        .Field("images", &SpritrChangeRust::images)
        .Field("Preventation", &SpritrChangeRust::Preventation)
        .Field("norusting", &SpritrChangeRust::norusting);
    using IR = instructionControllerRust;
    // The C++ callers run countPlus before currentmethod, so that the step shown is the next one;
    // events that call them by name should keep that order. OneyearInstruction here and
    // OnyearInstruction of PreventionController are two members with different spellings.
    // preventrustInstruction is hidden by preventioncolorchange during the tour.
    kit::ClassOf<Lab, IR>()
        .Field("Buttons", &IR::Buttons)
        .Field("OneyearInstruction", &IR::OneyearInstruction)
        .Field("preventrustInstruction", &IR::preventrustInstruction)
        .Field("one", &IR::one)
        .Field("two", &IR::two)
        .Method("countPlus", &IR::countPlus)
        .Method("currentmethod", &IR::currentmethod)
        .Method("InstructionReset", &IR::InstructionReset);
    // The bench props.
    kit::ClassOf<Lab, Beaker1controller>()
        .Field("waterlevelofMeasuring", &Beaker1controller::waterlevelofMeasuring)
        .Field("h2so4cover", &Beaker1controller::h2so4cover)
        .Method("waterDropOn", &Beaker1controller::waterDropOn)
        .Method("h2so4coverAnimOn", &Beaker1controller::h2so4coverAnimOn)
        .Method("h2so4coverAnimOff", &Beaker1controller::h2so4coverAnimOff);
    // beaker3water starts with a small b here and with a capital in Measuring_Cylinder, and each
    // class holds its own reference. bowlwater is likewise not the bawlwater of
    // CrystallizationController. bundOn and bundOff are a pair.
    kit::ClassOf<Lab, Beaker3controller>()
        .Field("waterDropBund", &Beaker3controller::waterDropBund)
        .Field("beaker3water", &Beaker3controller::beaker3water)
        .Field("bowlwater", &Beaker3controller::bowlwater)
        .Field("bowlpowder", &Beaker3controller::bowlpowder)
        .Field("peper", &Beaker3controller::peper)
        .Field("impure", &Beaker3controller::impure)
        .Method("bowlwaterandpowderon", &Beaker3controller::bowlwaterandpowderon)
        .Method("bundOn", &Beaker3controller::bundOn)
        .Method("bundOff", &Beaker3controller::bundOff)
        .Method("pepercolorchange", &Beaker3controller::pepercolorchange)
        .Method("waterlevelupBawlslow", &Beaker3controller::waterlevelupBawlslow)
        .Method("waterleveldownbeaker3all", &Beaker3controller::waterleveldownbeaker3all)
        .Method("wateroff", &Beaker3controller::wateroff);
    // beaker3water repeats the field name of Beaker3controller, but it is assigned separately on
    // this class. Addwaterlevelupbeaker3 and the version ending in "more" are two entries.
    kit::ClassOf<Lab, bawlController>()
        .Field("beaker3water", &bawlController::beaker3water)
        .Field("flame", &bawlController::flame)
        .Method("Addwaterlevelupbeaker3", &bawlController::Addwaterlevelupbeaker3)
        .Method("Addwaterlevelupbeaker3more", &bawlController::Addwaterlevelupbeaker3more)
        .Method("flameOff", &bawlController::flameOff);
    // Fields and methods are nearly alike here: flameoff with two f's is a field and flameofff
    // with three is a method, while vapouroff is a field and vapourOff a method. Bubbleoff has no
    // method of a similar name.
    kit::ClassOf<Lab, beaker2>()
        .Field("flameoff", &beaker2::flameoff)
        .Field("Bubbleoff", &beaker2::Bubbleoff)
        .Field("vapouroff", &beaker2::vapouroff)
        .Method("flameofff", &beaker2::flameofff)
        .Method("vapourOff", &beaker2::vapourOff);
    // The class name has a double r and is spelled Conroller, like TesttubeConroller; scenes refer
    // to it in that form.
    kit::ClassOf<Lab, BeakerrConroller>()
        .Field("potwater", &BeakerrConroller::potwater)
        .Method("potwaterenable", &BeakerrConroller::potwaterenable);
    // Methods without fields, so nothing is assigned on it through this table. flameOn is also a
    // method of flameon and burnerController, which makes the target object the deciding part of a
    // call.
    kit::ClassOf<Lab, burnerflame>()
        .Method("fireOn", &burnerflame::fireOn)
        .Method("flameOn", &burnerflame::flameOn);
    kit::ClassOf<Lab, deeperController>()
        .Field("teacolor", &deeperController::teacolor)
        .Method("watercolorChange", &deeperController::watercolorChange);
    kit::ClassOf<Lab, eggcon>().Field("egg", &eggcon::egg).Method("eggon", &eggcon::eggon);
    // The field egguperburnerr ends in a double r and the method egguperburner in a single one.
    kit::ClassOf<Lab, ForcepController>()
        .Field("egguperburnerr", &ForcepController::egguperburnerr)
        .Method("egguperburner", &ForcepController::egguperburner);
    kit::ClassOf<Lab, funnelController>()
        .Field("funal", &funnelController::funal)
        .Method("funalon", &funnelController::funalon);
    kit::ClassOf<Lab, knifecontroller>()
        .Field("whiteegg", &knifecontroller::whiteegg)
        .Method("cutegg", &knifecontroller::cutegg);
    // The field magneshiumribbun and the method magneshiummribbinoff differ inside the word, not
    // just by the ending "off", so one cannot be derived from the other.
    kit::ClassOf<Lab, mag_Ribbon>()
        .Field("ribbon", &mag_Ribbon::ribbon)
        .Field("magneshiumribbun", &mag_Ribbon::magneshiumribbun)
        .Method("ribbonon", &mag_Ribbon::ribbonon)
        .Method("magneshiummribbinoff", &mag_Ribbon::magneshiummribbinoff);
    // The field begins with funal and the method with funel; the fields and methods of
    // funnelController use funal throughout.
    kit::ClassOf<Lab, PEPERFOLDINGCONTROLLER>()
        .Field("funalpeper", &PEPERFOLDINGCONTROLLER::funalpeper)
        .Method("funelpeperon", &PEPERFOLDINGCONTROLLER::funelpeperon);
    // asesh and ash1 are separate references, and aseshoff is the one method offered by name.
    kit::ClassOf<Lab, splintlermagneshium>()
        .Field("asesh", &splintlermagneshium::asesh)
        .Field("ash1", &splintlermagneshium::ash1)
        .Method("aseshoff", &splintlermagneshium::aseshoff);
    kit::ClassOf<Lab, spooncontroller>()
        .Field("brokeneggparts", &spooncontroller::brokeneggparts)
        .Method("brokenboilegg", &spooncontroller::brokenboilegg);
    // spoonmovebeaker1powderoff is here, while its counterpart spoonmovebeaker1powderon is
    // registered for spoonex3, so the pair is split over two classes. Both classes also have a
    // beaker1powder field, each to be assigned on its own. firstcolorchange and firstcolor are
    // distinct methods.
    kit::ClassOf<Lab, sprintlercontroller>()
        .Field("splinter", &sprintlercontroller::splinter)
        .Field("beaker1powder", &sprintlercontroller::beaker1powder)
        .Field("crystal", &sprintlercontroller::crystal)
        .Field("powder", &sprintlercontroller::powder)
        .Field("powder1", &sprintlercontroller::powder1)
        .Field("beakercolorchange", &sprintlercontroller::beakercolorchange)
        .Method("repeteSplintr", &sprintlercontroller::repeteSplintr)
        .Method("spoonmovebeaker1powderoff", &sprintlercontroller::spoonmovebeaker1powderoff)
        .Method("firstcolorchange", &sprintlercontroller::firstcolorchange)
        .Method("firstcolor", &sprintlercontroller::firstcolor);
    // testTubeBuublesOn and bubblesOff are spelled differently although both concern bubbles, and
    // reactionOff is a further entry of its own.
    kit::ClassOf<Lab, TesttubeConroller>()
        .Field("bubblesandpowder", &TesttubeConroller::bubblesandpowder)
        .Field("tubecork1", &TesttubeConroller::tubecork1)
        .Method("testTubeBuublesOn", &TesttubeConroller::testTubeBuublesOn)
        .Method("reactionOff", &TesttubeConroller::reactionOff)
        .Method("bubblesOff", &TesttubeConroller::bubblesOff);
    // niitrogas has a double i. capdown and capup are two calls, so a clip that uses one has to
    // call the other to reverse it.
    kit::ClassOf<Lab, Nitrogen_LiquidController>()
        .Field("niitrogas", &Nitrogen_LiquidController::niitrogas)
        .Field("beakerparticle", &Nitrogen_LiquidController::beakerparticle)
        .Field("liquidanimator", &Nitrogen_LiquidController::liquidanimator)
        .Field("cap", &Nitrogen_LiquidController::cap)
        .Method("gasOn", &Nitrogen_LiquidController::gasOn)
        .Method("capdown", &Nitrogen_LiquidController::capdown)
        .Method("capup", &Nitrogen_LiquidController::capup);
    // Onclickkk ends in three k's, and a button bound to it by name needs the same spelling.
    kit::ClassOf<Lab, Checkstringright>()
        .Field("a", &Checkstringright::a)
        .Field("tt", &Checkstringright::tt)
        .Field("hint", &Checkstringright::hint)
        .Method("NewMethod", &Checkstringright::NewMethod)
        .Method("Onclickkk", &Checkstringright::Onclickkk);
}
