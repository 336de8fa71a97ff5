/*
 * Checks that numbering a tree of tabs yields one flat list, where a running count is put before
 * each record's name, and pins a few record defaults. The trees are built in memory and the flat
 * list points into them, so a tree has to stay alive and unresized while the list is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/guidance/GuidanceRecords.h"

using namespace framework;

namespace {

HighlightingData Step(const std::string& name) {
    HighlightingData d;
    d.objectName = name;
    return d;
}

std::vector<std::string> Names(const std::vector<HighlightingData*>& flat) {
    std::vector<std::string> out;
    for (auto* s : flat) out.push_back(s->name);
    return out;
}

TEST(GuidanceNumbering, TabByTabChildrenAfterTheirParent) {
    std::vector<MainTabs> tabs(3);
    tabs[0].tabSpecificData.highlightingData = {Step("Beaker"), Step("Burner")};
    tabs[0].childs.resize(1);
    tabs[0].childs[0].tabSpecificData.highlightingData = {Step("Thermometer")};
    // A main tab without steps of its own contributes only its children's.
    tabs[1].childs.resize(2);
    // childs[0] has no steps and uses up no number, while the empty name in childs[1] still takes
    // 3 and becomes "3. ".
    tabs[1].childs[1].tabSpecificData.highlightingData = {Step("")};
    tabs[2].tabSpecificData.highlightingData = {Step("Switch")};

    std::vector<HighlightingData*> flat;
    std::vector<ShortenHighlightingData> display;
    engine::Log::Capture log;
    NumberTabTree(tabs, flat, display);
    EXPECT_EQ(Names(flat),
              (std::vector<std::string>{"0. Beaker", "1. Burner", "2. Thermometer", "3. ", "4. Switch"}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(flat[i]->indexValue, i);
        EXPECT_EQ(display[i].name, flat[i]->name);
        // The display copy keeps indexValue 0; the record itself carries the position.
        EXPECT_EQ(display[i].indexValue, 0);
    }
    EXPECT_EQ(flat[2], &tabs[0].childs[0].tabSpecificData.highlightingData[0]) << "the records themselves";
    EXPECT_TRUE(log.Contains("Contextual Numbered Listing Done"));

    // The names now carry prefixes and both outputs are full, so this run has to replace them: no
    // "0. 0. Beaker" and no ten entries.
    NumberTabTree(tabs, flat, display);
    EXPECT_EQ(Names(flat),
              (std::vector<std::string>{"0. Beaker", "1. Burner", "2. Thermometer", "3. ", "4. Switch"}))
        << "numbering again gives the same names";
}

TEST(GuidanceNumbering, EmptyTreeStillLogs) {
    std::vector<MainTabs> tabs;
    // Both outputs start filled, which shows that they are emptied even with nothing to number.
    std::vector<HighlightingData*> flat{nullptr};
    std::vector<ShortenHighlightingData> display(2);
    engine::Log::Capture log;
    NumberTabTree(tabs, flat, display);
    EXPECT_TRUE(flat.empty());
    EXPECT_TRUE(display.empty());
    EXPECT_TRUE(log.Contains("Contextual Numbered Listing Done"));
}

TEST(GuidanceRecordDefaults, AsAuthorsFindThem) {
    HighlightingData d;
    EXPECT_EQ(d.uiHighlightWidth, 15);
    EXPECT_EQ(d.inferenceDetail.delayToShowAfter, 5);
    EXPECT_EQ(d.hintAppearType, AppearHintWindowType::TopRight);
    EXPECT_EQ(static_cast<int>(AppearHintWindowType::BottomLeft), 3);
}

}  // namespace
