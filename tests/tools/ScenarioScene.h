#pragma once
// The scene a lab scenario walks: the one its "# scene: NAME.json" line names beside it, else the
// scene of its own name (scenes/X.scenario walks scenes/X.json). Two walks of one scene so share it.
#include <filesystem>
#include <fstream>
#include <string>

namespace testtools {

inline std::filesystem::path SceneOfScenario(const std::filesystem::path& scenario) {
    std::ifstream in(scenario);
    const std::string mark = "# scene: ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(mark, 0) == 0) return scenario.parent_path() / line.substr(mark.size());
    return std::filesystem::path(scenario).replace_extension(".json");
}

}  // namespace testtools
