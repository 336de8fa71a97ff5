/*
 * Registers the guidance records and components with the engine's reflection under string names.
 * The records come first, inner ones before those that hold them, followed by the windows, the
 * guidance engine and the scene-fed helpers. Each entry pairs a string with a member pointer, and
 * what is left out, such as coroutine handles and clip names, stays private to the C++ code.
 * Several methods are meant to be reached by name, so the strings are part of the contract with
 * scenes and delayed calls.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/guidance/ButtonOnClickEvent.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GamePlanWindow.h"
#include "framework/guidance/GuidanceRecords.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "framework/guidance/HighligtingObjectsData.h"
#include "framework/guidance/InferenceWindow.h"
#include "framework/guidance/TabSpecificGuidance.h"
#include "framework/guidance/ToastMessage.h"

using namespace framework;

// The compiler checks the member pointer but not the string beside it. Renaming a member therefore
// forces an edit to the pointer, while a changed or mistyped string still compiles and breaks
// whatever uses the old name. Odd spellings such as "childs" or "DeavtivateAfterTime" have to stay
// the same wherever they are used.
QUILLET_REGISTER(FrameworkGuidanceRecords) {
    // The names follow the enum's numeric order, starting at 0: "BottomRight" is third and stands
    // for value 2. Inserting or reordering a corner in the enum needs the same change here.
    engine::EnumNames<AppearHintWindowType>({"TopRight", "TopLeft", "BottomRight", "BottomLeft"});
    engine::Record<InferenceDetail>("InferenceDetail")
        .Field("delayToShowAfter", &InferenceDetail::delayToShowAfter)
        .Field("inferenceText", &InferenceDetail::inferenceText);
    // `name` and `indexValue` are exposed like the other fields, but NumberTabTree overwrites both
    // for steps in the tab tree. A step with objectName "Beaker" at position 3 ends up as "3.
    // Beaker" with index 3, whatever was entered before.
    engine::Record<HighlightingData>("HighlightingData")
        .Field("name", &HighlightingData::name)
        .Field("indexValue", &HighlightingData::indexValue)
        .Field("objectName", &HighlightingData::objectName)
        .Field("waitTime", &HighlightingData::waitTime)
        .Field("highlightUI", &HighlightingData::highlightUI)
        .Field("highlightObject", &HighlightingData::highlightObject)
        .Field("isUIBlack", &HighlightingData::isUIBlack)
        .Field("uiHighlightWidth", &HighlightingData::uiHighlightWidth)
        .Field("dontShowContextualHelp", &HighlightingData::dontShowContextualHelp)
        .Field("sideHintText", &HighlightingData::sideHintText)
        .Field("hintAppearType", &HighlightingData::hintAppearType)
        .Field("autoGoToNextAfterSecs", &HighlightingData::autoGoToNextAfterSecs)
        .Field("stopHereWithoutShowingInference", &HighlightingData::stopHereWithoutShowingInference)
        .Field("showInferenceAfterIt", &HighlightingData::showInferenceAfterIt)
        .Field("inferenceDetail", &HighlightingData::inferenceDetail)
        .Field("dontStopAfterInferenceContinueToNext",
               &HighlightingData::dontStopAfterInferenceContinueToNext);
    engine::Record<TabSpecificData>("TabSpecificData")
        .Field("highlightingData", &TabSpecificData::highlightingData);
    engine::Record<SecondaryTabs>("SecondaryTabs")
        .Field("tabName", &SecondaryTabs::tabName)
        .Field("tabSpecificData", &SecondaryTabs::tabSpecificData);
    // The tree has two levels: a main tab holds steps of its own and children, and a child holds
    // steps but no further children.
    engine::Record<MainTabs>("MainTabs")
        .Field("tabName", &MainTabs::tabName)
        .Field("tabSpecificData", &MainTabs::tabSpecificData)
        .Field("childs", &MainTabs::childs);
    // NumberTabTree fills `indexValue` with 0 for each entry, so an entry's place in the list, not
    // this field, tells which step it belongs to.
    engine::Record<ShortenHighlightingData>("ShortenHighlightingData")
        .Field("name", &ShortenHighlightingData::name)
        .Field("indexValue", &ShortenHighlightingData::indexValue);
    // The record is registered, but neither overload of ShowGuidanceText_Separately is in the
    // method list of ContextualHelpSystem below; showing such a text is done from C++.
    engine::Record<TovikGuidanceText>("TovikGuidanceText")
        .Field("isHideGuidance", &TovikGuidanceText::isHideGuidance)
        .Field("guidanceTextValue", &TovikGuidanceText::guidanceTextValue)
        .Field("appearType", &TovikGuidanceText::appearType);
    // The base of the four window classes that follow, so the animator and the last state name are
    // listed once. `lastPlayedAnimClip` affects behaviour: if it already holds "GamePlanAppear",
    // the first PlayAnimation("GamePlanAppear") is skipped.
    engine::Class<GuidanceWindow, engine::Behaviour>("GuidanceWindow")
        .Field("containerAnimator", &GuidanceWindow::containerAnimator)
        .Field("lastPlayedAnimClip", &GuidanceWindow::lastPlayedAnimClip)
        .Method("PlayAnimation", &GuidanceWindow::PlayAnimation);
    // GamePlanWindow::Start replaces `userHelpSystem` with the result of its parent lookup, so a
    // value set through this field does not outlast Start. The class adds no listener for its
    // close button, which makes the registered name of OnClick_CloseGamePlanWindow the one to keep
    // stable.
    engine::Class<GamePlanWindow, GuidanceWindow>("GamePlanWindow")
        .Field("userHelpSystem", &GamePlanWindow::userHelpSystem)
        .Method("AppearGuidanceWindow", &GamePlanWindow::AppearGuidanceWindow)
        .Method("DisappearGuidanceWidow", &GamePlanWindow::DisappearGuidanceWidow)
        .Method("OnClick_CloseGamePlanWindow", &GamePlanWindow::OnClick_CloseGamePlanWindow);
    // Hiding is available by name, while AppearHintWindow, which needs a text and a corner, is
    // not. `isAppeared` and `appearType` together pick the exit clip: true with BottomLeft plays
    // "SideHintWindow_Disappear_BottomLeft", and false plays none.
    engine::Class<GuidanceSideHintWindow, GuidanceWindow>("GuidanceSideHintWindow")
        .Field("hintText", &GuidanceSideHintWindow::hintText)
        .Field("hintWindoTextValue", &GuidanceSideHintWindow::hintWindoTextValue)
        .Field("appearType", &GuidanceSideHintWindow::appearType)
        .Field("isAppeared", &GuidanceSideHintWindow::isAppeared)
        .Method("DisappearSideHintWindow", &GuidanceSideHintWindow::DisappearSideHintWindow);
    // A starting value of true for `trueAppearedFalseDisappeared` makes the first
    // AppearInferenceWindow return at once, so the flag has to agree with how the window and its
    // buttons are set up in the scene.
    engine::Class<InferenceWindow, GuidanceWindow>("InferenceWindow")
        .Field("headingText", &InferenceWindow::headingText)
        .Field("bodyText", &InferenceWindow::bodyText)
        .Field("showBtn", &InferenceWindow::showBtn)
        .Field("hideBtn", &InferenceWindow::hideBtn)
        .Field("trueAppearedFalseDisappeared", &InferenceWindow::trueAppearedFalseDisappeared)
        .Method("AppearInferenceWindow", &InferenceWindow::AppearInferenceWindow)
        .Method("DisappearInferenceWindow", &InferenceWindow::DisappearInferenceWindow)
        .Method("DeavtivateAfterTime", &InferenceWindow::DeavtivateAfterTime);
    // DisappearGuidanceWidow is also a method name of GamePlanWindow, and DeavtivateAfterTime of
    // InferenceWindow; a rename in one class must not be carried over to the others by a plain
    // text search.
    engine::Class<TabSpecificGuidance, GuidanceWindow>("TabSpecificGuidance")
        .Field("headingText", &TabSpecificGuidance::headingText)
        .Field("bodyText", &TabSpecificGuidance::bodyText)
        .Method("DisappearGuidanceWidow", &TabSpecificGuidance::DisappearGuidanceWidow)
        .Method("DeavtivateAfterTime", &TabSpecificGuidance::DeavtivateAfterTime);
    // Derives from engine::Behaviour, not GuidanceWindow, and has an animator field of its own, so
    // the repeat check in GuidanceWindow::PlayAnimation does not cover toasts.
    engine::Class<ToastMessage, engine::Behaviour>("ToastMessage")
        .Field("toastMsgAnimator", &ToastMessage::toastMsgAnimator)
        .Field("toastText", &ToastMessage::toastText)
        .Field("toastDuration", &ToastMessage::toastDuration)
        .Method("StopIfShowingToast", &ToastMessage::StopIfShowingToast);
    engine::Class<ButtonOnClickEvent, engine::Behaviour>("ButtonOnClickEvent")
        .Field("firstSprite", &ButtonOnClickEvent::firstSprite)
        .Field("secondSprite", &ButtonOnClickEvent::secondSprite)
        .Field("onFirstClickEvent", &ButtonOnClickEvent::onFirstClickEvent)
        .Field("onSecondClickEvent", &ButtonOnClickEvent::onSecondClickEvent)
        .Field("buttonComp", &ButtonOnClickEvent::buttonComp)
        .Field("buttonImageComp", &ButtonOnClickEvent::buttonImageComp)
        .Method("OnFirstTimeClick", &ButtonOnClickEvent::OnFirstTimeClick)
        .Method("OnSecondTimeClick", &ButtonOnClickEvent::OnSecondTimeClick)
        .Method("ChangeToggleBulbButtonSprite", &ButtonOnClickEvent::ChangeToggleBulbButtonSprite);
    using C = ContextualHelpSystem;
    // Exposes what a scene sets, the two values experiments read, and methods with at most one
    // argument. The window references, the temp flags, the step lists and the reload memory are
    // left out, since the engine fills them while running. SaveLastIndexIfSceneGointgToRestart has
    // two overloads, so its address alone would be ambiguous; the cast picks the one without
    // arguments, and the one taking an index stays callable from C++ alone.
    engine::Class<C, engine::Behaviour>("ContextualHelpSystem")
        .Field("mainTabs", &C::mainTabs)
        .Field("backButton", &C::backButton)
        .Field("instructionShowButton", &C::instructionShowButton)
        .Field("instructionHideButton", &C::instructionHideButton)
        .Field("resetButton", &C::resetButton)
        .Field("casesButtons", &C::casesButtons)
        .Field("meshHighlightColor", &C::meshHighlightColor)
        .Field("uiHighlightColor", &C::uiHighlightColor)
        .Field("isStartBySSOAuth", &C::isStartBySSOAuth)
        .Field("separateInferenceEachRun", &C::separateInferenceEachRun)
        .Field("isShowContextualHelp", &C::isShowContextualHelp)
        .Field("indexCounter", &C::indexCounter)
        .Method("StopIfShowingAndMoveToShowNext", &C::StopIfShowingAndMoveToShowNext)
        .Method("StopAndShowByTabButtons", &C::StopAndShowByTabButtons)
        .Method("ShowFromIndex", &C::ShowFromIndex)
        .Method("ResetAndRestartFromBegining", &C::ResetAndRestartFromBegining)
        .Method("ResetPreviousThings", &C::ResetPreviousThings)
        .Method("SetNumberedDetail", &C::SetNumberedDetail)
        .Method("ShowInference", &C::ShowInference)
        .Method("HideInference_Separately", &C::HideInference_Separately)
        .Method("HideGuidanceText_Separately", &C::HideGuidanceText_Separately)
        .Method("ReorderToBringCanvasToFront", &C::ReorderToBringCanvasToFront)
        .Method("ReorderToSendCanvasToBack", &C::ReorderToSendCanvasToBack)
        .Method("OnSSOAuthValidated", &C::OnSSOAuthValidated)
        .Method("ToggleShowContextualHelp", &C::ToggleShowContextualHelp)
        .Method("KillShowingContextualHelp", &C::KillShowingContextualHelp)
        .Method("ShowOrDontShowContextualAfterSceneReload", &C::ShowOrDontShowContextualAfterSceneReload)
        .Method("ResetToShowGamePlan", &C::ResetToShowGamePlan)
        .Method("SaveLastIndexIfSceneGointgToRestart",
                static_cast<void (C::*)()>(&C::SaveLastIndexIfSceneGointgToRestart))
        .Method("OnClick_ResetButton_ResetCurrentTabExperiment",
                &C::OnClick_ResetButton_ResetCurrentTabExperiment)
        .Method("SetIndexToBeRestartedFromHere", &C::SetIndexToBeRestartedFromHere)
        .Method("Invoke_RestartScene", &C::Invoke_RestartScene)
        .Method("Invoke_LastABitDelayed", &C::Invoke_LastABitDelayed);
    // "SendToContextualHelpSystemAndStartHighlighting" must equal the string given to Invoke in
    // HighligtingObjectsData::Start, or the delayed hand-over cannot find its method.
    engine::Class<HighligtingObjectsData, engine::Behaviour>("HighligtingObjectsData")
        .Field("highlightingData_List", &HighligtingObjectsData::highlightingData_List)
        .Method("SetNumberedDetail", &HighligtingObjectsData::SetNumberedDetail)
        .Method("SendToContextualHelpSystemAndStartHighlighting",
                &HighligtingObjectsData::SendToContextualHelpSystemAndStartHighlighting);
    // The default of -10 lies outside the step numbers, which begin at 0, so each button needs its
    // own index. It is read at the click, so a change made while running counts from the next
    // click.
    engine::Class<AddButtonListener, engine::Behaviour>("AddButtonListener")
        .Field("index", &AddButtonListener::index);
    // Works like the button listener, with -5 as the default outside the step numbers.
    engine::Class<AddSliderListener, engine::Behaviour>("AddSliderListener")
        .Field("index", &AddSliderListener::index);
    // Holds its step by value, so editing it does not change a record in the guidance engine's
    // list.
    engine::Class<HighlightingItem, engine::Behaviour>("HighlightingItem")
        .Field("tabIndex", &HighlightingItem::tabIndex)
        .Field("listInde", &HighlightingItem::listInde)
        .Field("highligtingData", &HighlightingItem::highligtingData);
}
