// Coal and Petroleum's classes, by the names its scene uses ("coal_petroleum.UIManager").
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/coal_petroleum/Distillation.h"
#include "experiments/chemistry/coal_petroleum/Formation.h"
#include "experiments/chemistry/coal_petroleum/LabFrame.h"
#include "experiments/chemistry/coal_petroleum/Petroleum.h"
#include "experiments/chemistry/coal_petroleum/Timelines.h"

using namespace coal_petroleum;

// Ties the quoted names to members: each ClassOf chain pairs a string with a member pointer. The
// compiler checks the pointer but not the string, so a C++ member can be renamed by changing its
// pointer alone, while the string must stay as the scene has it. A member left out of a chain
// cannot be reached through that chain and starts from the value its own code gives it.
QUILLET_REGISTER(coal_petroleumModule) {
    // These classes are registered with no list of fields or methods. One that gains a member the
    // scene must set or call by name needs a ClassOf chain like those below.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, coal_petroleum::InteractiveObjectTrigger,
                      InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor, Slider_Scrubber, coketibe>();
    // A chain may hold methods alone, as here, or fields alone, as on the next line.
    kit::ClassOf<Lab, ExperimentObject>().Method("showresetimages", &ExperimentObject::showresetimages);
    kit::ClassOf<Lab, InferencePanelSetText>().Field("Popdown", &InferencePanelSetText::Popdown);

    kit::ClassOf<Lab, DisasterButton>()
        .Field("ButtonOnclick", &DisasterButton::ButtonOnclick)
        .Field("next", &DisasterButton::next)
        .Field("Buttonname", &DisasterButton::Buttonname);
    // The key is milstonebutton exactly as spelled; it does not follow the spelling in the class's
    // own name.
    kit::ClassOf<Lab, Slider_milestone_button>()
        .Field("milstonebutton", &Slider_milestone_button::milstonebutton)
        .Method("enable", &Slider_milestone_button::enable)
        .Method("disable", &Slider_milestone_button::disable);
    // SeaSlider and PlayerScript register compasstempneedle and compasspress too. A name belongs
    // to the class of its chain, so the three do not clash and each class has its own pair of
    // needles.
    kit::ClassOf<Lab, SliderController>()
        .Field("slider", &SliderController::slider)
        .Field("compasstempneedle", &SliderController::compasstempneedle)
        .Field("compasspress", &SliderController::compasspress)
        .Field("dueColour", &SliderController::dueColour);
    using F = FOC_Controller;
    // The key is Terrain here, terrain on SeaController and Tarain on Petroleum_NaturalGas, so one
    // exact search does not find all three. ConclutionMe can be reached by name on this class,
    // while Petroleum_NaturalGas declares a method of that name and leaves it out of its chain.
    kit::ClassOf<Lab, F>()
        .Field("SeassonChange", &F::SeassonChange)
        .Field("Ground", &F::Ground)
        .Field("Terrain", &F::Terrain)
        .Field("sliderController", &F::sliderController)
        .Field("milestones", &F::milestones)
        .Field("Finished", &F::Finished)
        .Field("panel", &F::panel)
        .Field("seasonSpeed", &F::seasonSpeed)
        .Field("disasterLength", &F::disasterLength)
        .Method("OtherStart", &F::OtherStart)
        .Method("Setpausetrue", &F::Setpausetrue)
        .Method("Setpausefalse", &F::Setpausefalse)
        .Method("ConclutionMe", &F::ConclutionMe);
    using D = DisasterEvent;
    kit::ClassOf<Lab, D>()
        .Field("Flood_Earthquake", &D::Flood_Earthquake)
        .Field("crackMark", &D::crackMark)
        .Field("Volcano", &D::Volcano)
        .Field("Treedestroyprefab", &D::Treedestroyprefab)
        .Field("Treeparent", &D::Treeparent)
        .Field("dustparticle", &D::dustparticle)
        .Field("moutainparticles", &D::moutainparticles)
        .Field("volcanootherparticles", &D::volcanootherparticles)
        .Field("Floodwater", &D::Floodwater)
        .Field("floodHigh", &D::floodHigh)
        .Field("floodLow", &D::floodLow);
    // Count is registered here, whereas infotextseacontroller leaves its own Count out and starts
    // it at 0 in its header.
    kit::ClassOf<Lab, InfoTextController>()
        .Field("Sequence", &InfoTextController::Sequence)
        .Field("Count", &InfoTextController::Count)
        .Method("Addcount", &InfoTextController::Addcount);

    using C = DistillationofcoalController;
    // ShowProduct is the one method in this chain; the other entries are fields. Several keys are
    // near twins, such as tar and CoalTar, or Burner and BurnerSilderGO, so compare string and
    // pointer when moving an entry.
    kit::ClassOf<Lab, C>()
        .Field("testtubewater", &C::testtubewater)
        .Field("testtubecoal", &C::testtubecoal)
        .Field("tube_pipe", &C::tube_pipe)
        .Field("tubes", &C::tubes)
        .Field("cloud1", &C::cloud1)
        .Field("cloud2", &C::cloud2)
        .Field("cloud3", &C::cloud3)
        .Field("candle", &C::candle)
        .Field("outlinecandles", &C::outlinecandles)
        .Field("BurnerSilderGO", &C::BurnerSilderGO)
        .Field("flameSlider", &C::flameSlider)
        .Field("Bunsane_Plane", &C::Bunsane_Plane)
        .Field("tar", &C::tar)
        .Field("text", &C::text)
        .Field("note", &C::note)
        .Field("Waterdrop", &C::Waterdrop)
        .Field("bubbles", &C::bubbles)
        .Field("Coke", &C::Coke)
        .Field("CoalTar", &C::CoalTar)
        .Field("CoalGas", &C::CoalGas)
        .Field("resetButton", &C::resetButton)
        .Field("popup", &C::popup)
        .Field("Burner", &C::Burner)
        .Field("panel", &C::panel)
        .Method("ShowProduct", &C::ShowProduct);
    kit::ClassOf<Lab, Slidermove>()
        .Field("slider", &Slidermove::slider)
        .Field("BurnerSlider", &Slidermove::BurnerSlider)
        .Field("Instrection", &Slidermove::Instrection)
        .Field("Cokeinstructio", &Slidermove::Cokeinstructio)
        .Method("slider2high", &Slidermove::slider2high);
    kit::ClassOf<Lab, Burneron>().Method("Burneronanim", &Burneron::Burneronanim);
    kit::ClassOf<Lab, Candleon>()
        .Method("candleonstand", &Candleon::candleonstand)
        .Method("candleoffstand", &Candleon::candleoffstand);
    // The coal tube's key is testubecoal on this class but testtubecoal on
    // DistillationofcoalController, while testtubewater is spelled alike on both.
    kit::ClassOf<Lab, Coalandwateronoff>()
        .Field("testubecoal", &Coalandwateronoff::testubecoal)
        .Field("testtubewater", &Coalandwateronoff::testtubewater)
        .Field("liquid1", &Coalandwateronoff::liquid1)
        .Field("waitTime", &Coalandwateronoff::waitTime)
        .Method("onwater", &Coalandwateronoff::onwater)
        .Method("offwater", &Coalandwateronoff::offwater)
        .Method("oncoal", &Coalandwateronoff::oncoal)
        .Method("offcoal", &Coalandwateronoff::offcoal)
        .Method("startliquidfill", &Coalandwateronoff::startliquidfill);
    kit::ClassOf<Lab, interactionoflamp>()
        .Field("animationTrigger", &interactionoflamp::animationTrigger)
        .Field("lastInExperiment", &interactionoflamp::lastInExperiment)
        .Field("experiment", &interactionoflamp::experiment)
        .Method("Interact", &interactionoflamp::Interact);
    // offset1 is a key of three classes, here and on the next two lines; coke adds offset2.
    kit::ClassOf<Lab, CandleObserve>().Field("offset1", &CandleObserve::offset1);
    kit::ClassOf<Lab, CandleInfotext>().Field("offset1", &CandleInfotext::offset1);
    kit::ClassOf<Lab, coke>().Field("offset1", &coke::offset1).Field("offset2", &coke::offset2);
    kit::ClassOf<Lab, BubbleScript>().Field("lifetime", &BubbleScript::lifetime).Field("riseSpeed", &BubbleScript::riseSpeed);
    kit::ClassOf<Lab, bubbleRelease>()
        .Field("bubble", &bubbleRelease::bubble)
        .Field("minRandomRange", &bubbleRelease::minRandomRange)
        .Field("maxRandomRange", &bubbleRelease::maxRandomRange);

    using P = Petroleum_NaturalGas;
    // The fields listed are all references to objects or controls. The running state (pause,
    // milestone, clickedmilestonestore, the doonce flags, showlabelclicked) stays out, so it
    // starts from the defaults in the header.
    kit::ClassOf<Lab, P>()
        .Field("Ground", &P::Ground)
        .Field("Tarain", &P::Tarain)
        .Field("school", &P::school)
        .Field("slider", &P::slider)
        .Field("Tempneedle", &P::Tempneedle)
        .Field("pressureneedle", &P::pressureneedle)
        .Field("Popup", &P::Popup)
        .Field("milestones", &P::milestones)
        .Field("panel", &P::panel)
        .Method("Setmilestone", &P::Setmilestone);
    // Addcount is the only way in by name; nextInfotext and lastone can be called from C++ but not
    // through this chain.
    kit::ClassOf<Lab, infotextseacontroller>()
        .Field("Sequence", &infotextseacontroller::Sequence)
        .Field("milestone", &infotextseacontroller::milestone)
        .Field("Guid3", &infotextseacontroller::Guid3)
        .Field("present", &infotextseacontroller::present)
        .Method("Addcount", &infotextseacontroller::Addcount);

    // The order of seabuttons matters: SeaSlider::Update compares each index with SeaRow::button,
    // so entry 0 is enabled up to 200 and entry 3 from just above 600 up to 800. The stretch,
    // counton and pause are not listed because Awake overwrites them.
    kit::ClassOf<Lab, SeaSlider>()
        .Field("slider", &SeaSlider::slider)
        .Field("time2move", &SeaSlider::time2move)
        .Field("seabuttons", &SeaSlider::seabuttons)
        .Field("compasstempneedle", &SeaSlider::compasstempneedle)
        .Field("compasspress", &SeaSlider::compasspress);
    // playanimation has an empty body, so a call by this name changes nothing. The finishedshoego
    // objects are hidden in Start and shown by finishedplayer.
    kit::ClassOf<Lab, SeaController>()
        .Field("Ground", &SeaController::Ground)
        .Field("terrain", &SeaController::terrain)
        .Field("finishedshoego", &SeaController::finishedshoego)
        .Field("title", &SeaController::title)
        .Method("playanimation", &SeaController::playanimation);
    using PS = PlayerScript;
    // The stretch's two ends are fields here, unlike on SeaSlider, because PlayerScript::Start
    // leaves them alone; the header's 0 to 100 is only their default. The three After methods take
    // the next stretch as text, such as "100,200".
    kit::ClassOf<Lab, PS>()
        .Field("slider", &PS::slider)
        .Field("time2move", &PS::time2move)
        .Field("sliderstartpoint", &PS::sliderstartpoint)
        .Field("sliderfinishpoint", &PS::sliderfinishpoint)
        .Field("Earthquake", &PS::Earthquake)
        .Field("volcana", &PS::volcana)
        .Field("Flooding", &PS::Flooding)
        .Field("Finished", &PS::Finished)
        .Field("compasstempneedle", &PS::compasstempneedle)
        .Field("compasspress", &PS::compasspress)
        .Field("light", &PS::light)
        .Method("AfterEQAnimation", &PS::AfterEQAnimation)
        .Method("AfterVolcanoAniamtion", &PS::AfterVolcanoAniamtion)
        .Method("AfterFloodanimation", &PS::AfterFloodanimation);
}
