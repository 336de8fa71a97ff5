#pragma once
// Reads a tab tree from its JSON text. Keys are matched exactly; other keys are skipped; a
// "subTabs" list on a third-level node is not read. A text that is not a tree is refused with a
// diagnostic naming the place ("tab tree 'Lab': mainTabs[1].subTabs[0]: ...").
#include <optional>
#include <string>

#include "experiments/kit/tabtree/TabTreeRecords.h"

namespace kit {

struct TabTreeResult {
    std::optional<LabData> tree;
    std::string error;  // empty on success
    explicit operator bool() const { return tree.has_value(); }
};

class TabTree {
  public:
    static TabTreeResult Parse(const std::string& text, const std::string& source = "tab tree");
    // Loads the built-in text resource `directory + path` (no extension), logging as the lab does.
    static TabTreeResult Load(const std::string& directory, const std::string& path);
    // Every node in building order: each main tab followed by its descendants.
    template <class F>
    static void ForEach(const LabData& tree, F&& f) {
        for (const MainTab& m : tree) {
            f(m.name, 1, !m.subTabs.empty());
            for (const SubTab& s : m) {
                f(s.name, 2, !s.subTabs.empty());
                for (const SubTab2& t : s) f(t.name, 3, false);
            }
        }
    }
};

}  // namespace kit
