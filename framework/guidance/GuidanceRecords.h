#pragma once
// The records a scene author fills in to describe guidance: steps, their inferences, and the tab
// tree that holds them. The engine keeps pointers to these very records (never copies), so code
// that edits a step at run time is seen at once.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace framework {

// The corner a hint window slides in from.
enum class AppearHintWindowType { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

struct InferenceDetail {
    float delayToShowAfter = 5;
    std::string inferenceText;
};

// One guidance step.
struct HighlightingData {
    std::string name;  // written by the numbering: "3. Beaker"
    int indexValue = 0;
    std::string objectName;
    float waitTime = 0;
    engine::Ref<engine::Transform> highlightUI;
    engine::Ref<engine::Transform> highlightObject;
    bool isUIBlack = false;
    float uiHighlightWidth = 15;
    bool dontShowContextualHelp = false;
    std::string sideHintText;
    AppearHintWindowType hintAppearType = AppearHintWindowType::TopRight;
    float autoGoToNextAfterSecs = 0;
    bool stopHereWithoutShowingInference = false;
    bool showInferenceAfterIt = false;
    InferenceDetail inferenceDetail;
    bool dontStopAfterInferenceContinueToNext = false;
};

struct TabSpecificData {
    std::vector<HighlightingData> highlightingData;
};

struct SecondaryTabs {
    std::string tabName;
    TabSpecificData tabSpecificData;
};

struct MainTabs {
    std::string tabName;
    TabSpecificData tabSpecificData;
    std::vector<SecondaryTabs> childs;
};

// An entry of the display list kept beside the flat step list; indexValue is never written.
struct ShortenHighlightingData {
    std::string name;
    int indexValue = 0;
};

// A guidance text shown apart from the step list.
struct TovikGuidanceText {
    bool isHideGuidance = false;
    std::string guidanceTextValue;
    AppearHintWindowType appearType = AppearHintWindowType::TopRight;
};

// "<n>. <objectName>", the display name of step n.
std::string NumberedStepName(int n, const std::string& objectName);

// The step names (each step's objectName) of the tab tree, in the order NumberTabTree numbers them.
std::vector<std::string> TabTreeStepNames(const std::vector<MainTabs>& tabs);

// Flattens the tab tree into `flat` (tab by tab, a tab's own steps before its children's), numbering
// every step from 0 and naming it; `display` gets one entry per step.
void NumberTabTree(std::vector<MainTabs>& tabs, std::vector<HighlightingData*>& flat,
                   std::vector<ShortenHighlightingData>& display);

}  // namespace framework
