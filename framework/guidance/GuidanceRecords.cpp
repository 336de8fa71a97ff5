/*
 * Builds step names and turns the tab tree into one numbered list, with both functions walking the
 * tree in the same order so that positions agree.
 */
#include "framework/guidance/GuidanceRecords.h"

#include "engine/core/Log.h"

namespace framework {

std::string NumberedStepName(int n, const std::string& objectName) {
    return std::to_string(n) + ". " + objectName;
}

std::vector<std::string> TabTreeStepNames(const std::vector<MainTabs>& tabs) {
    std::vector<std::string> names;
    auto add = [&](const std::vector<HighlightingData>& steps) {
        for (const auto& step : steps) names.push_back(step.objectName);
    };
    for (const auto& tab : tabs) {
        add(tab.tabSpecificData.highlightingData);
        for (const auto& child : tab.childs) add(child.tabSpecificData.highlightingData);
    }
    return names;
}

// With two steps on tab A, one on its child and one on tab B, the numbers are 0 and 1, 2, then 3.
// `flat` points into the tree's vectors, so adding or removing steps, children or tabs afterwards
// can leave its pointers dangling; number again after such a change.
void NumberTabTree(std::vector<MainTabs>& tabs, std::vector<HighlightingData*>& flat,
                   std::vector<ShortenHighlightingData>& display) {
    flat.clear();
    display.clear();
    int n = 0;
    auto add = [&](std::vector<HighlightingData>& steps) {
        for (auto& step : steps) {
            step.name = NumberedStepName(n, step.objectName);
            step.indexValue = n;
            flat.push_back(&step);
            display.push_back({step.name, 0});
            ++n;
        }
    };
    for (auto& tab : tabs) {
        add(tab.tabSpecificData.highlightingData);
        for (auto& child : tab.childs) add(child.tabSpecificData.highlightingData);
    }
    engine::Debug::Log("Contextual Numbered Listing Done");
}

}  // namespace framework
