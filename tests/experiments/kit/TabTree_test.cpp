/*
 * Checks how JSON text becomes a tree of tabs, or a diagnostic that names the place of the fault.
 * The parse result converts to bool and carries `tree` or `error`, so the tests that read `tree`
 * assert the result first. Walk flattens a parsed tree into rows, which lets order, depth and kind
 * be compared in one equality. The last test loads through TabbedLabUI instead, from a temporary
 * resource folder it fills beforehand.
 */
#include "experiments/kit/tabtree/TabTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "experiments/kit/labframe/TabbedLabUI.h"

namespace {

struct Node {
    std::string name;
    int level;
    // True for a node that kept at least one child, false for a leaf; an empty "subTabs" list
    // still makes a leaf.
    bool tab;
    bool operator==(const Node&) const = default;
};

std::vector<Node> Walk(const kit::LabData& tree) {
    std::vector<Node> out;
    // ForEach reports a parent before its children and counts levels from 1 at the main tabs.
    kit::TabTree::ForEach(tree, [&](const std::string& n, int level, bool tab) {
        out.push_back({n, level, tab});
    });
    return out;
}

TEST(TabTree, ContainersAndLeavesInBuildingOrder) {
    auto r = kit::TabTree::Parse(R"({"levels": 3, "mainTabs": [
        {"name": "Skidding of car"},
        {"name": "Energy", "subTabs": [
            {"name": "Heat", "subTabs": [{"name": "Quiz", "subTabs": [{"name": "ignored"}]}]},
            {"name": "Elevator in ESB", "subTabs": []}]},
        {"name": "Water park", "subTabs": [], "colour": "blue"}]})");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.tree->levels, 3);
    // Heat is a tab because it holds Quiz. Quiz sits on level 3, so its own "subTabs" is dropped
    // and it comes out as a leaf. The unknown key "colour" does not stop the parse.
    std::vector<Node> want = {
        {"Skidding of car", 1, false}, {"Energy", 1, true},     {"Heat", 2, true}, {"Quiz", 3, false},
        {"Elevator in ESB", 2, false}, {"Water park", 1, false}};
    EXPECT_EQ(Walk(*r.tree), want);
    // A third-level node never has children, whatever its text holds.
    EXPECT_EQ(r.tree->mainTabs[1].subTabs[0].subTabs.size(), 1u);
}

TEST(TabTree, EmptyAndMinimalTrees) {
    struct Case {
        const char* text;
        // Compared with the number in the text, not with the depth of the tree: one main tab
        // without "levels" still gives 0.
        int levels;
        size_t mains;
    } cases[] = {
        {R"({"levels": 2, "mainTabs": []})", 2, 0},
        {R"({"mainTabs": [{"name": "A"}]})", 0, 1},  // no "levels" reads 0
        {R"({})", 0, 0},
        {R"({"Levels": 2, "MainTabs": [{"name": "A"}]})", 0, 0},  // keys match exactly
    };
    for (const Case& c : cases) {
        auto r = kit::TabTree::Parse(c.text);
        ASSERT_TRUE(r) << c.text << ": " << r.error;
        EXPECT_EQ(r.tree->levels, c.levels) << c.text;
        EXPECT_EQ(r.tree->mainTabs.size(), c.mains) << c.text;
    }
}

TEST(TabTree, MalformedTreesAreRefusedWithThePlace) {
    struct Case {
        const char* text;
        // The whole expected message: the label given to Parse, then the path to the faulty node
        // with indices from 0, so mainTabs[1] is the second main tab.
        const char* diagnostic;
    } cases[] = {
        {"", "Lab: not valid JSON"},
        {"{\"mainTabs\": [", "Lab: not valid JSON"},
        {"[1, 2]", "Lab: the tree must be a JSON object"},
        {R"({"levels": "3"})", "Lab: levels: must be a whole number"},
        {R"({"mainTabs": {"name": "A"}})", "Lab: mainTabs: must be a list"},
        {R"({"mainTabs": [{"name": "A"}, {"subTabs": []}]})", "Lab: mainTabs[1]: a node needs a \"name\""},
        {R"({"mainTabs": [{"name": "A", "subTabs": [{"name": 5}]}]})",
         "Lab: mainTabs[0].subTabs[0]: \"name\" must be a text"},
        {R"({"mainTabs": [{"name": "A", "subTabs": [{"name": "B", "subTabs": ["C"]}]}]})",
         "Lab: mainTabs[0].subTabs[0].subTabs[0]: a node must be an object"},
        {R"({"mainTabs": [{"name": "A", "subTabs": "B"}]})", "Lab: mainTabs[0]: \"subTabs\" must be a list"},
    };
    for (const Case& c : cases) {
        auto r = kit::TabTree::Parse(c.text, "Lab");
        EXPECT_FALSE(r) << c.text;
        EXPECT_EQ(r.error, c.diagnostic) << c.text;
    }
}

TEST(TabTree, DuplicateNamesKeepBothNodesInOrder) {
    auto r =
        kit::TabTree::Parse(R"({"mainTabs": [{"name": "A", "subTabs": [{"name": "X"}]}, {"name": "X"}]})");
    ASSERT_TRUE(r);
    auto nodes = Walk(*r.tree);
    // Stops here on a wrong count, since the lines below index up to 2.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1], (Node{"X", 2, false}));
    EXPECT_EQ(nodes[2], (Node{"X", 1, false}));
}

}  // namespace

// A tabbed lab that keeps its tree as a built-in resource reads it under "Configs/", logging the
// name and the text; a missing or malformed resource is a diagnostic and no tree.
TEST(TabTree, ATreeKeptAsABuiltInResourceLoadsFromConfigs) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "quillet-tabtree-resources";
    // The folder's name is fixed, so files left by an earlier run are cleared before new ones are
    // written.
    fs::remove_all(folder);
    fs::create_directories(folder / "Configs");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the load reads it.
    std::ofstream(folder / "Configs" / "labConfig.json") << R"({"levels": 1, "mainTabs": [{"name": "Quiz"}]})";
    std::ofstream(folder / "Configs" / "broken.json") << R"({"levels": )";
    engine::Resources::SetFolder(folder.string());
    // Set up before the load, so that the lines it logs are there for the checks below.
    engine::Log::Capture log;

    auto good = kit::TabbedLabUI::LoadConfigJson("labConfig");
    ASSERT_TRUE(good) << good.error;
    EXPECT_EQ(good.tree->mainTabs.at(0).name, "Quiz");
    EXPECT_TRUE(log.Contains("Loading file labConfig"));
    EXPECT_TRUE(log.Contains(R"("mainTabs": [{"name": "Quiz"}])"));
    // One file that is cut short, one that does not exist, and a name that climbs out of
    // "Configs/". The error repeats the name as it was asked for, so the last one must contain
    // "Configs/../labConfig".
    for (const char* bad : {"broken", "absent", "../labConfig"}) {
        auto r = kit::TabbedLabUI::LoadConfigJson(bad);
        EXPECT_FALSE(r) << bad;
        EXPECT_NE(r.error.find(std::string("Configs/") + bad), std::string::npos) << r.error;
    }
    engine::Resources::SetFolder("");
    fs::remove_all(folder);
}
