// The specific and latent heat lab's classes, by the names its scene uses.
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/ComponentQueries.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/specific_and_latent_heat/Beaker.h"
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/Calculations.h"
#include "experiments/physics/specific_and_latent_heat/CameraSwitch.h"
#include "experiments/physics/specific_and_latent_heat/Controller.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/Label.h"
#include "experiments/physics/specific_and_latent_heat/MouseMovement.h"
#include "experiments/physics/specific_and_latent_heat/Outline.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"
#include "experiments/physics/specific_and_latent_heat/TabA.h"
#include "experiments/physics/specific_and_latent_heat/TabB.h"
#include "experiments/physics/specific_and_latent_heat/TempVsEPUMGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsHeatGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsTimeGraph.h"
#include "experiments/physics/specific_and_latent_heat/ThermometerHandler.h"
#include "experiments/physics/specific_and_latent_heat/Timer.h"
#include "experiments/physics/specific_and_latent_heat/UIManager.h"
#include "experiments/physics/specific_and_latent_heat/WaterContainer.h"

using namespace SpecificAndLatentHeat;

// Ties each class, field and method to the string the scene knows it by. The string and the member
// pointer are independent: renaming a C++ member stops the build until the pointer follows, but a
// changed string still compiles and no longer matches the scene. Keep the strings as they are, odd
// spellings included, unless the scene changes with them.
QUILLET_REGISTER(SpecificAndLatentHeatModule) {
    // These four are bound by class alone, with no field or method names given here. MouseMovement
    // needs none for its zoom limits, because its constructor sets them in code.
    kit::RegisterThin<Lab, EventManager, MouseCursor, MouseMovement, TabB>();
    kit::ClassOf<Lab, TabA>();
    // The field has the same name as the class UIManager. Here &Controller::UIManager means the
    // member, while the alias U below means the class.
    kit::ClassOf<Lab, Controller>()
        .Field("UIManager", &Controller::UIManager)
        .Method("Function", &Controller::Function);

    using U = UIManager;
    // Two of these flags link the UI to other classes. isWaterBeakerClicked makes ReportRunStep()
    // choose the water step, and resetGraph is set by PhaseChange when a heating run has boiled to
    // its end.
    kit::ClassOf<Lab, U>()
        .Field("labels", &U::labels)
        .Field("isLabelOn", &U::isLabelOn)
        .Field("play", &U::play)
        .Field("pause", &U::pause)
        .Field("playPauseButton", &U::playPauseButton)
        .Field("fastforwardButton", &U::fastforwardButton)
        .Field("reverseButton", &U::reverseButton)
        .Field("reset", &U::reset)
        .Field("isPaused", &U::isPaused)
        .Field("resetGraph", &U::resetGraph)
        .Field("backButton", &U::backButton)
        .Field("isWaterBeakerClicked", &U::isWaterBeakerClicked)
        .Method("ResetScene", &U::ResetScene)
        .Method("Reset", &U::Reset)
        .Method("PauseGame", &U::PauseGame)
        .Method("TurnButtonInteractivity", &U::TurnButtonInteractivity)
        .Method("FastForward", &U::FastForward)
        .Method("Reverse", &U::Reverse)
        .Method("ShowLabels", &U::ShowLabels)
        .Method("ResetIceCubes", &U::ResetIceCubes)
        .Method("ResetTempVsTimeGraph", &U::ResetTempVsTimeGraph)
        .Method("GraphResetDelay", &U::GraphResetDelay);

    using C = Calculations;
    // Only the four time calculations are reachable by name. The heat calculations are called
    // directly by PhaseChange::Run(), which also writes waterStartTemperature before it asks for
    // the water's heat, so neither needs a string here.
    kit::ClassOf<Lab, C>()
        .Field("mass", &C::mass)
        .Field("xValueCalculatedHeat", &C::xValueCalculatedHeat)
        .Field("xValueCalculateTime", &C::xValueCalculateTime)
        .Field("xValueCalculateEPUM", &C::xValueCalculateEPUM)
        .Method("CalculateTimeSpecificHeatOfIce", &C::CalculateTimeSpecificHeatOfIce)
        .Method("CalculateTimeLatentHeatOfIce", &C::CalculateTimeLatentHeatOfIce)
        .Method("CalculateTimeSpecificHeatOfWater", &C::CalculateTimeSpecificHeatOfWater)
        .Method("CalculateTimeLatentHeatOfWater", &C::CalculateTimeLatentHeatOfWater);

    using P = PhaseChange;
    // The order and length of these lists matter. Entry 0 of beakerList must be the ice beaker,
    // since IceBeakerActive() compares with its name, and entry k of icePosArr and waterLevel
    // belongs to the melting of count k. The shortest list of a run caps its count. Both runs
    // share bubbles, but the water run has its own levels and steam. A scene value for waitTime
    // changes only the ice run's warming: 0.25 halves the default time, while the water run keeps
    // its one second a step. localPositionB and iceYPos are left out because Start() and Run()
    // fill them.
    kit::ClassOf<Lab, P>()
        .Field("beakerList", &P::beakerList)
        .Field("resetToPlay", &P::resetToPlay)
        .Field("iceCubes", &P::iceCubes)
        .Field("waterLevel", &P::waterLevel)
        .Field("bubbles", &P::bubbles)
        .Field("steam", &P::steam)
        .Field("waterLevel_water", &P::waterLevel_water)
        .Field("steam_water", &P::steam_water)
        .Field("fusion", &P::fusion)
        .Field("vapourisation", &P::vapourisation)
        .Field("vapourisationImage", &P::vapourisationImage)
        .Field("graphButtons", &P::graphButtons)
        .Field("tempVsHeat", &P::tempVsHeat)
        .Field("tempVsTime", &P::tempVsTime)
        .Field("tempVsEnergyPUM", &P::tempVsEnergyPUM)
        .Field("mercuryLevel", &P::mercuryLevel)
        .Field("isBeakerEmpty", &P::isBeakerEmpty)
        .Field("waitTime", &P::waitTime)
        .Field("isGraphStart", &P::isGraphStart)
        .Field("icePosArr", &P::icePosArr);

    using S = SliderHandler;
    // no_OnSlider is the count both heating runs read when they are started. The ice run needs at
    // least 1 in it, while the water run already rounds 0.5 up to 1; anything lower starts no
    // heating.
    kit::ClassOf<Lab, S>()
        .Field("updatedValueText", &S::updatedValueText)
        .Field("waterValueText", &S::waterValueText)
        .Field("slider", &S::slider)
        .Field("waterSlider", &S::waterSlider)
        .Field("no_OnSlider", &S::no_OnSlider)
        .Field("noOfIceCubeImage", &S::noOfIceCubeImage)
        .Method("OnSliderValuesChanged", &S::OnSliderValuesChanged)
        .Method("WaterSliderValues", &S::WaterSliderValues)
        .Method("AddIceCube", &S::AddIceCube)
        .Method("OnBeakerFilled", &S::OnBeakerFilled)
        .Method("IceCubeAudio", &S::IceCubeAudio)
        .Method("AddWater", &S::AddWater)
        .Method("WaterDropped", &S::WaterDropped)
        .Method("SetButton", &S::SetButton);

    using T = ThermometerHandler;
    // The value in temperature when a run starts decides how long it warms. An ice run that finds
    // 0 or more skips the first warming loop and goes straight to melting, and a run that finds
    // 100 or more skips the water's warming as well.
    kit::ClassOf<Lab, T>()
        .Field("temperatureText", &T::temperatureText)
        .Field("temperature", &T::temperature)
        .Method("SetTemperature", &T::SetTemperature)
        .Method("BlinkBunsenBurner", &T::BlinkBunsenBurner);

    using W = WaterContainer;
    kit::ClassOf<Lab, W>()
        .Field("waterContainer_anim", &W::waterContainer_anim)
        .Field("waterParticle", &W::waterParticle)
        .Method("StopWaterFalling", &W::StopWaterFalling)
        .Method("ShowWaterFalling", &W::ShowWaterFalling)
        .Method("PlayWaterContainerAnimation", &W::PlayWaterContainerAnimation)
        .Method("StopWaterContainerAnimation", &W::StopWaterContainerAnimation);

    // runTimer does more than drive a display: PhaseChange::Run() returns at once while it is
    // false, and gives up after the next warming step when it turns false. It therefore has to be
    // true before a heating run begins.
    kit::ClassOf<Lab, Timer>()
        .Field("timerText", &Timer::timerText)
        .Field("runTimer", &Timer::runTimer)
        .Field("timeToDisplay", &Timer::timeToDisplay)
        .Method("StartTimer", &Timer::StartTimer)
        .Method("PauseTimer", &Timer::PauseTimer)
        .Method("ResumeTimer", &Timer::ResumeTimer)
        .Method("ResetAndRunTimer", &Timer::ResetAndRunTimer)
        .Method("IncrementTimer", &Timer::IncrementTimer);

    kit::ClassOf<Lab, Beaker>()
        .Field("panel", &Beaker::panel)
        .Field("standPosition", &Beaker::standPosition)
        .Method("StopBlinking", &Beaker::StopBlinking);

    using B = BunsenBurner;
    // SetFlameMode is reachable by name, but LowFlame() is not, as PhaseChange calls it directly.
    // The answer doubles or halves the degrees of a step (1 or 2 for ice, 2 or 4 for water) and
    // sets the waits of melting and boiling to 10 or 5 seconds.
    kit::ClassOf<Lab, B>()
        .Field("allowLighting", &B::allowLighting)
        .Field("allowOnClickLighting", &B::allowOnClickLighting)
        .Field("flame", &B::flame)
        .Field("flameModePanel", &B::flameModePanel)
        .Field("flameModeSlider", &B::flameModeSlider)
        .Method("SetFlameMode", &B::SetFlameMode)
        .Method("Toggle_AllowLighting", &B::Toggle_AllowLighting);

    // The scene has to give the target and the text; the camera, text component, line and first
    // child are looked up by the label itself when they are not set. The target must be in place
    // when the label is first enabled for the offset to be measured then. A later change of
    // textValue shows at the next enabling.
    kit::ClassOf<Lab, Label>()
        .Field("textValue", &Label::textValue)
        .Field("target", &Label::target)
        .Field("lookTowardsCamera", &Label::lookTowardsCamera)
        .Method("ToogleAppearDisappear", &Label::ToogleAppearDisappear);

    // maxBlinkValue sets the pace of the blink as well as its width, because the width changes at
    // a fixed 7 units a second. A value of 7 takes 2 seconds to go up and down, 3.5 takes 1
    // second, and 0 or less gives no visible blink. The length of the blink is not bound; it comes
    // with each BlinkOutlineForSec call.
    kit::ClassOf<Lab, Outline>()
        .Field("maxBlinkValue", &Outline::maxBlinkValue)
        .Method("BlinkOutlineForSec", &Outline::BlinkOutlineForSec)
        .Method("StopIfBlinking", &Outline::StopIfBlinking);

    // FrontView() is not in the list, since MouseMovement calls it directly when the tour leaves
    // the orbit lesson.
    kit::ClassOf<Lab, CameraSwitch>()
        .Field("camGraphClosePos", &CameraSwitch::camGraphClosePos)
        .Field("miniMapTex", &CameraSwitch::miniMapTex)
        .Field("graphEnlarge", &CameraSwitch::graphEnlarge)
        .Method("GraphCloseView", &CameraSwitch::GraphCloseView);

    using G = TemperatureGraph;
    // The container, the circle sprite and the label and dash templates are named once, here. The
    // three graph registrations that follow add only their own button, image and click methods.
    kit::ClassOf<Lab, G>()
        .Field("circleSprite", &G::circleSprite)
        .Field("graphContainer", &G::graphContainer)
        .Field("labelTemplateX", &G::labelTemplateX)
        .Field("labelTemplateY", &G::labelTemplateY)
        .Field("dashTemplateY", &G::dashTemplateY);
    // The string repeats the member's spelling, temmVsTimeButton, letter for letter. Correcting it
    // on one side only would break the link with the scene.
    kit::ClassOf<Lab, TempVsTimeGraph>()
        .Field("temmVsTimeButton", &TempVsTimeGraph::temmVsTimeButton)
        .Method("OnClickTempVsTimeButton", &TempVsTimeGraph::OnClickTempVsTimeButton);
    kit::ClassOf<Lab, TempVsHeatGraph>()
        .Field("image", &TempVsHeatGraph::image)
        .Field("tempVsHeatButton", &TempVsHeatGraph::tempVsHeatButton)
        .Method("OnClickTempVsHeatButton", &TempVsHeatGraph::OnClickTempVsHeatButton);
    kit::ClassOf<Lab, TempVsEPUMGraph>()
        .Field("tempVsEPUMButton", &TempVsEPUMGraph::tempVsEPUMButton)
        .Method("OnClickTempVsEnergyButton", &TempVsEPUMGraph::OnClickTempVsEnergyButton)
        .Method("TabletContextualHelpWaterBeaker", &TempVsEPUMGraph::TabletContextualHelpWaterBeaker)
        .Method("TabletContextualHelpForIceBeaker", &TempVsEPUMGraph::TabletContextualHelpForIceBeaker);

    using I = InstructionDataScript;
    // Kept in a variable so that the loop below can go on adding card fields to the same
    // registration, which a single chained expression could not do.
    auto tour = kit::ClassOf<Lab, I>();
    tour.Field("resetCount", &I::resetCount);
    // Only the first entry spells out std::pair. It fixes the element type as a C string with a
    // pointer to a Card member, and the braced entries convert to that type. A member of another
    // type, such as resetCount, would not compile in this list and needs its own Field call. To
    // add a card, declare it in the class and add one entry here.
    for (auto [name, card] : {std::pair{"clickIceBeakerInstruction", &I::clickIceBeakerInstruction},
                              {"clickAddIceInstruction", &I::clickAddIceInstruction},
                              {"clickIceBeakerAgainInstruction", &I::clickIceBeakerAgainInstruction},
                              {"clickThermometerInstruction", &I::clickThermometerInstruction},
                              {"clickBunsenBurnerInstruction", &I::clickBunsenBurnerInstruction},
                              {"clickSetFlameModeInstruction", &I::clickSetFlameModeInstruction},
                              {"clickTempVsHeatGraphInstruction", &I::clickTempVsHeatGraphInstruction},
                              {"clickTempVsEnergyGraphInstruction", &I::clickTempVsEnergyGraphInstruction},
                              {"clickGraphInstruction", &I::clickGraphInstruction},
                              {"clickGraphAgainInstruction", &I::clickGraphAgainInstruction},
                              {"observeTabletInstruction", &I::observeTabletInstruction},
                              {"pauseInstruction", &I::pauseInstruction},
                              {"forwardInstruction", &I::forwardInstruction},
                              {"reverseInstruction", &I::reverseInstruction},
                              {"resetInstruction", &I::resetInstruction},
                              {"clickWaterBeakerInstruction", &I::clickWaterBeakerInstruction},
                              {"clickAddWaterInstruction", &I::clickAddWaterInstruction},
                              {"clickWaterBeakerAgainInstruction", &I::clickWaterBeakerAgainInstruction},
                              {"congratulationsInstruction", &I::congratulationsInstruction},
                              {"clickTempVsTimeGraphInstruction", &I::clickTempVsTimeGraphInstruction}})
        tour.Field(name, card);
    // The handlers for the cards' Next buttons. Two cards, congratulationsInstruction and
    // clickTempVsTimeGraphInstruction, have no handler of their own here.
    // onClickGraphAgainInstruction lacks the NextI ending of the others, and its string has to
    // lack it too. BeginIceRun(), ResetStep() and CountRun() are not bound by name, so they can be
    // reached only from C++, as MouseMovement does with BeginIceRun().
    tour.Method("onClickIceBeakerNextI", &I::onClickIceBeakerNextI)
        .Method("onClickAddIceCubeNextI", &I::onClickAddIceCubeNextI)
        .Method("onClickBeakerAgainNextI", &I::onClickBeakerAgainNextI)
        .Method("onClickThermometerNextI", &I::onClickThermometerNextI)
        .Method("onClickBunsenBurnerNextI", &I::onClickBunsenBurnerNextI)
        .Method("onClickSetFlameModeNextI", &I::onClickSetFlameModeNextI)
        .Method("onClickTempVsHeatGraphNextI", &I::onClickTempVsHeatGraphNextI)
        .Method("onClickTempVsEnergyGraphNextI", &I::onClickTempVsEnergyGraphNextI)
        .Method("onClickGraphInstructionNextI", &I::onClickGraphInstructionNextI)
        .Method("onClickGraphAgainInstruction", &I::onClickGraphAgainInstruction)
        .Method("onClickObserveTabletNextI", &I::onClickObserveTabletNextI)
        .Method("onClickPauseNextI", &I::onClickPauseNextI)
        .Method("onClickForwardNextI", &I::onClickForwardNextI)
        .Method("onClickReverseNextI", &I::onClickReverseNextI)
        .Method("onClickResetNextI", &I::onClickResetNextI)
        .Method("onClickWaterBeakerNextI", &I::onClickWaterBeakerNextI)
        .Method("onClickAddWaterNextI", &I::onClickAddWaterNextI)
        .Method("onClickWaterBeakerAgainNextI", &I::onClickWaterBeakerAgainNextI);
}
