// The topic-browser family, as base classes of the browser modules' own names.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/BrowserTour.h"
#include "experiments/kit/browser/ButtonComponentBase.h"
#include "experiments/kit/browser/CategoryEvents.h"
#include "experiments/kit/browser/CellExample.h"
#include "experiments/kit/browser/EventTopic.h"
#include "experiments/kit/browser/FollowerCells.h"
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/browser/MoveOffset.h"
#include "experiments/kit/browser/SlideControl.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/browser/StepTopic.h"
#include "experiments/kit/browser/Wanderer.h"
#include "experiments/kit/camera/CameraViews.h"

using engine::Behaviour;
using engine::Class;
using engine::Record;
using namespace kit;

// Each entry pairs a quoted name with a member pointer. The compiler checks the pointer but not
// the text, so a mistyped string still builds. The second type given to Class is the C++ base, and
// a base that has an entry here comes before its derived classes: BrowserExample before
// CellExample, Topic before EventTopic and StepTopic, TopicBrowser before BrowserBridge.
QUILLET_REGISTER(KitBrowserFamily) {
    // The element type of StepTopic's cellSequences. uiAnimators is matched to outlinesObjs by
    // index: with the animator fallback on, entry 2 of the first stands in for an empty entry 2 of
    // the second.
    Record<StepRecord>("kit.StepRecord")
        .Field("isUIActivated", &StepRecord::isUIActivated)
        .Field("uiObjects", &StepRecord::uiObjects)
        .Field("objNames", &StepRecord::objNames)
        .Field("outlinesObjs", &StepRecord::outlinesObjs)
        .Field("uiAnimators", &StepRecord::uiAnimators)
        .Field("clickableObjName", &StepRecord::clickableObjName)
        .Field("isObjActivation", &StepRecord::isObjActivation)
        .Field("objList", &StepRecord::objList);
    // The element type of StepTopic's instructionSequences. objNames is compared whole with the
    // clicked name, so a text such as "A, B" would match neither A nor B.
    Record<InstructionStep>("kit.InstructionStep")
        .Field("objNames", &InstructionStep::objNames)
        .Field("instructionPnls", &InstructionStep::instructionPnls);

    Class<ButtonComponentBase, Behaviour>("kit.ButtonComponentBase")
        .Field("button", &ButtonComponentBase::button)
        .Field("childHolder", &ButtonComponentBase::childHolder);

    // exampleName is listed once, here, and not repeated under CellExample.
    Class<BrowserExample, Behaviour>("kit.BrowserExample").Field("exampleName", &BrowserExample::exampleName);
    // Mind the case of the method names: an example has OnEnter and OnExit, while a topic has
    // onEnter and onExit.
    Class<CellExample, BrowserExample>("kit.CellExample")
        .Field("stateObjects", &CellExample::stateObjects)
        .Field("cellCameraView", &CellExample::cellCameraView)
        .Field("cellSphereTrans", &CellExample::cellSphereTrans)
        .Field("_cellTarget", &CellExample::_cellTarget)
        .Field("_labTarget", &CellExample::_labTarget)
        .Field("objectsToEnable", &CellExample::objectsToEnable)
        .Field("objectsToDisable", &CellExample::objectsToDisable)
        .Method("OnEnter", &CellExample::OnEnter)
        .Method("OnExit", &CellExample::OnExit)
        .Method("resetState", &CellExample::resetState);

    // StepTopic uses topicName, stateObjects, mainCameraTrans, bridge and titlePnl from this entry
    // without listing them again. Its own uiConnect is a reference apart from bridge: bridge leads
    // to the top-bar buttons that a guided run locks, uiConnect to the controls of the microscope
    // view.
    Class<Topic, Behaviour>("kit.Topic")
        .Field("topicName", &Topic::topicName)
        .Field("topicTag", &Topic::topicTag)
        .Field("stateObjects", &Topic::stateObjects)
        .Field("mainCameraTrans", &Topic::mainCameraTrans)
        .Field("bridge", &Topic::bridge)
        .Field("subTopics", &Topic::subTopics)
        .Field("examples", &Topic::examples)
        .Field("exampleNames", &Topic::exampleNames)
        .Field("generatedTopButton", &Topic::generatedTopButton)
        .Field("generatedBottomButton", &Topic::generatedBottomButton)
        .Field("prevTopic", &Topic::prevTopic)
        .Field("titlePnl", &Topic::titlePnl)
        .Field("screenTitle", &Topic::screenTitle)
        .Field("topicInfo", &Topic::topicInfo)
        .Method("onEnter", &Topic::onEnter)
        .Method("onExit", &Topic::onExit)
        .Method("resetState", &Topic::resetState)
        .Method("setTopicInfo", &Topic::setTopicInfo);

    Class<EventTopic, Topic>("kit.EventTopic").Field("otherObjs", &EventTopic::otherObjs);

    // Two names lead to one member: cellTissueTarget and tissueTarget both bind cellTissueTarget,
    // the orbit target of the microscope view, so data under either name lands in the same place.
    // sequenceNo and instructionNo are registered as well, but ActivateSimulation sets the first
    // to 0, and the second too in a guided run, so values given before that do not last.
    Class<StepTopic, Topic>("kit.StepTopic")
        .Field("uiConnect", &StepTopic::uiConnect)
        .Field("cameraSwitch", &StepTopic::cameraSwitch)
        .Field("blackSphere", &StepTopic::blackSphere)
        .Field("whiteSphere", &StepTopic::whiteSphere)
        .Field("slideAnim", &StepTopic::slideAnim)
        .Field("eyePieceTransform", &StepTopic::eyePieceTransform)
        .Field("baseEyePosition", &StepTopic::baseEyePosition)
        .Field("cellTissueView", &StepTopic::cellTissueView)
        .Field("microscopeZoomView", &StepTopic::microscopeZoomView)
        .Field("labCenterTarget", &StepTopic::labCenterTarget)
        .Field("benchView", &StepTopic::benchView)
        .Field("cellTissueTarget", &StepTopic::cellTissueTarget)
        .Field("tissueTarget", &StepTopic::cellTissueTarget)
        .Field("clickableObjects", &StepTopic::clickableObjects)
        .Field("sequenceNo", &StepTopic::sequenceNo)
        .Field("cellSequences", &StepTopic::cellSequences)
        .Field("instructionNo", &StepTopic::instructionNo)
        .Field("instructionSequences", &StepTopic::instructionSequences)
        .Field("outlinesObjs", &StepTopic::outlinesObjs)
        .Field("camFieldofView", &StepTopic::camFieldofView)
        .Field("microscopicViewScreenName", &StepTopic::microscopicViewScreenName)
        .Field("singleCellScreenName", &StepTopic::singleCellScreenName)
        .Method("ActivateSimulation", &StepTopic::ActivateSimulation)
        .Method("OnAnimationCompleted", &StepTopic::OnAnimationCompleted)
        .Method("ResetOutlineObjs", &StepTopic::ResetOutlineObjs)
        .Method("enableMicroscope", &StepTopic::enableMicroscope)
        .Method("magnify", &StepTopic::magnify)
        .Method("unMagnify", &StepTopic::unMagnify)
        .Method("scopeUp2x", &StepTopic::scopeUp2x)
        .Method("scopeDown2x", &StepTopic::scopeDown2x)
        .Method("switchToScopedUI", &StepTopic::switchToScopedUI)
        .Method("switchToUnScopedUI", &StepTopic::switchToUnScopedUI);

    // condition names the animator bool that an accepted click sets and OnReset clears; it counts
    // only with isAnimating on and objAnimator set. The two object lists likewise need
    // isActivation. The topic compares objectName, not the GameObject's own name. profile has no
    // entry, so its switches cannot be set by name here.
    Class<SpecimenClickable, Behaviour>("kit.SpecimenClickable")
        .Field("cellTopic", &SpecimenClickable::cellTopic)
        .Field("objectName", &SpecimenClickable::objectName)
        .Field("isAnimating", &SpecimenClickable::isAnimating)
        .Field("objAnimator", &SpecimenClickable::objAnimator)
        .Field("condition", &SpecimenClickable::condition)
        .Field("isActivation", &SpecimenClickable::isActivation)
        .Field("activateObject", &SpecimenClickable::activateObject)
        .Field("deactivateObjects", &SpecimenClickable::deactivateObjects)
        .Field("outlineObj", &SpecimenClickable::outlineObj)
        .Method("OnReset", &SpecimenClickable::OnReset);

    // StepTopic finds the buttons it locks by child paths below showcaseTop, so adding or
    // reordering children there can make a path lead to another button.
    Class<TopicBrowser, Behaviour>("kit.TopicBrowser")
        .Field("topButtonTemplate", &TopicBrowser::topButtonTemplate)
        .Field("bottomButtonTemplate", &TopicBrowser::bottomButtonTemplate)
        .Field("showcaseTop", &TopicBrowser::showcaseTop)
        .Field("showcaseBottom", &TopicBrowser::showcaseBottom)
        .Field("infoPanelText", &TopicBrowser::infoPanelText)
        .Field("currentTopic", &TopicBrowser::currentTopic)
        .Field("HeadTopic", &TopicBrowser::HeadTopic)
        .Field("transitionImg", &TopicBrowser::transitionImg)
        .Field("restartButton", &TopicBrowser::restartButton)
        .Field("resetButton", &TopicBrowser::resetButton)
        .Method("onResetButtonPress", &TopicBrowser::onResetButtonPress)
        .Method("OnClickEnableInstruction", &TopicBrowser::OnClickEnableInstruction)
        .Method("makeUnInterractive", &TopicBrowser::makeUnInterractive)
        .Method("infoPanelSet", &TopicBrowser::infoPanelSet)
        .Method("clearTopShowcaseSelection", &TopicBrowser::clearTopShowcaseSelection)
        .Method("clearBottomShowcaseSelection", &TopicBrowser::clearBottomShowcaseSelection)
        .Method("ShowTransitionScreen", &TopicBrowser::ShowTransitionScreen)
        .Method("DisplayTransitionScreen", &TopicBrowser::DisplayTransitionScreen)
        .Method("HideTransitionScreen", &TopicBrowser::HideTransitionScreen);

    // Several names are close but stand for separate members: tagBtn, showTagBtn and tagButton;
    // backBtn, scenebackBtn, fullBackButton and oneBackButton; resetBtn here and resetButton in
    // TopicBrowser. StepTopic enables and disables fullBackButton and resetBtn, and shows or hides
    // the object of showLblBtn.
    Class<BrowserBridge, TopicBrowser>("kit.BrowserBridge")
        .Field("microscopeView", &BrowserBridge::microscopeView)
        .Field("backBtn", &BrowserBridge::backBtn)
        .Field("closeBtn", &BrowserBridge::closeBtn)
        .Field("tagBtn", &BrowserBridge::tagBtn)
        .Field("showLblBtn", &BrowserBridge::showLblBtn)
        .Field("showTagBtn", &BrowserBridge::showTagBtn)
        .Field("showLblText", &BrowserBridge::showLblText)
        .Field("showTagText", &BrowserBridge::showTagText)
        .Field("tableLbls", &BrowserBridge::tableLbls)
        .Field("uiElementsToHide", &BrowserBridge::uiElementsToHide)
        .Field("uiScopedControlElements", &BrowserBridge::uiScopedControlElements)
        .Field("splashImg", &BrowserBridge::splashImg)
        .Field("tagButton", &BrowserBridge::tagButton)
        .Field("fullBackButton", &BrowserBridge::fullBackButton)
        .Field("oneBackButton", &BrowserBridge::oneBackButton)
        .Field("scenebackBtn", &BrowserBridge::scenebackBtn)
        .Field("resetBtn", &BrowserBridge::resetBtn)
        .Field("isActive", &BrowserBridge::isActive)
        .Method("ShowLabels", &BrowserBridge::ShowLabels)
        .Method("ShowSplashScreen", &BrowserBridge::ShowSplashScreen);

    Class<CategoryEvents, Behaviour>("kit.CategoryEvents")
        .Method("OnTopBtnClicked", &CategoryEvents::OnTopBtnClicked)
        .Method("OnBottomBtnClicked", &CategoryEvents::OnBottomBtnClicked);
    // StepTopic subscribes to this relay with its own OnAnimationCompleted, one letter longer than
    // the name registered here; the two strings belong to different classes.
    Class<AnimationRelay, Behaviour>("kit.AnimationRelay")
        .Method("OnAnimationComplete", &AnimationRelay::OnAnimationComplete)
        .Method("OnInject", &AnimationRelay::OnInject);

    // CameraViews, like GuidedTour further down, is named as a base without having an entry in
    // this block.
    Class<BrowserCameraSwitch, CameraViews>("kit.BrowserCameraSwitch")
        .Method("DelayedFrontView", &BrowserCameraSwitch::DelayedFrontView)
        .Method("scopeView", &BrowserCameraSwitch::scopeView)
        .Method("SetCameraView", &BrowserCameraSwitch::SetCameraView);

    // lookPos is left out because FixedUpdate computes it afresh for each label. rotSpeed, upright
    // and alongView start from the class defaults 2, true and false.
    Class<LabelsLookAtCamera, Behaviour>("kit.LabelsLookAtCamera")
        .Field("target", &LabelsLookAtCamera::target)
        .Field("allLbls", &LabelsLookAtCamera::allLbls)
        .Field("rotSpeed", &LabelsLookAtCamera::rotSpeed)
        .Field("upright", &LabelsLookAtCamera::upright)
        .Field("alongView", &LabelsLookAtCamera::alongView);

    Class<BrowserTour, GuidedTour>("kit.BrowserTour")
        .Field("uiBridge", &BrowserTour::uiBridge)
        .Field("chapterTopic", &BrowserTour::chapterTopic);

    Class<Wanderer, Behaviour>("kit.Wanderer")
        .Field("speed", &Wanderer::speed)
        .Field("repeatAfterSec", &Wanderer::repeatAfterSec)
        .Method("ChangeDir", &Wanderer::ChangeDir)
        .Method("Move", &Wanderer::Move);
    // No fields: the random ranges are constants inside Start, so they cannot be tuned through
    // this entry.
    Class<MoveOffset, Behaviour>("kit.MoveOffset");
    // resetSlider has an empty body, so calling it by name does not make a placed slide answer a
    // second click.
    Class<SlideControl, Behaviour>("kit.SlideControl").Method("resetSlider", &SlideControl::resetSlider);
    // NoOfItems counts per cell: 3 cells with followers and a value of 4 make 12 copies, and the
    // default 0 makes none.
    Class<FollowerCells, Behaviour>("kit.FollowerCells")
        .Field("speed_min", &FollowerCells::speed_min)
        .Field("speed_max", &FollowerCells::speed_max)
        .Field("Cells", &FollowerCells::Cells)
        .Field("NoOfItems", &FollowerCells::NoOfItems);
}
