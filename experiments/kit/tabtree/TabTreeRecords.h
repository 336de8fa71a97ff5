#pragma once
// The records of a tabbed lab's tab tree: up to three levels of named nodes. A node with children
// is a tab; a node without children is an experiment of that name.
#include <string>
#include <vector>

namespace kit {

struct SubTab2 {
    std::string name;
};

struct SubTab {
    std::string name;
    std::vector<SubTab2> subTabs;
    auto begin() const { return subTabs.begin(); }
    auto end() const { return subTabs.end(); }
};

struct MainTab {
    std::string name;
    std::vector<SubTab> subTabs;
    auto begin() const { return subTabs.begin(); }
    auto end() const { return subTabs.end(); }
};

struct LabData {
    int levels = 0;  // declared depth, 2 or 3; the frame follows the lists, not this number
    std::vector<MainTab> mainTabs;
    auto begin() const { return mainTabs.begin(); }
    auto end() const { return mainTabs.end(); }
};

}  // namespace kit
