#include "engine/reflect/Reflect.h"
#include "framework/guidance/GuidanceRecords.h"

using namespace framework;

QUILLET_REGISTER(FrameworkGuidanceRecords) {
    engine::EnumNames<AppearHintWindowType>({"TopRight", "TopLeft", "BottomRight", "BottomLeft"});
    engine::Record<InferenceDetail>("InferenceDetail")
        .Field("delayToShowAfter", &InferenceDetail::delayToShowAfter)
        .Field("inferenceText", &InferenceDetail::inferenceText);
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
    engine::Record<MainTabs>("MainTabs")
        .Field("tabName", &MainTabs::tabName)
        .Field("tabSpecificData", &MainTabs::tabSpecificData)
        .Field("childs", &MainTabs::childs);
    engine::Record<ShortenHighlightingData>("ShortenHighlightingData")
        .Field("name", &ShortenHighlightingData::name)
        .Field("indexValue", &ShortenHighlightingData::indexValue);
    engine::Record<TovikGuidanceText>("TovikGuidanceText")
        .Field("isHideGuidance", &TovikGuidanceText::isHideGuidance)
        .Field("guidanceTextValue", &TovikGuidanceText::guidanceTextValue)
        .Field("appearType", &TovikGuidanceText::appearType);
}
