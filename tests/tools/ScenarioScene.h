#pragma once
// The scene a lab scenario walks: the one its "# scene: NAME.json" line names beside it, else the
// scene of its own name (scenes/X.scenario walks scenes/X.json). Two walks of one scene so share it.
// A module's scenes are made by the build, so a scenario under experiments/ walks the scene of that
// name in the build's content folder (the same path under it); a fixture's lies beside it.
#include <filesystem>
#include <fstream>
#include <string>

namespace testtools {

inline std::filesystem::path SceneOfScenario(const std::filesystem::path& scenario) {
    namespace fs = std::filesystem;
    std::string name = fs::path(scenario).replace_extension(".json").filename().string();
    std::ifstream in(scenario);
    const std::string mark = "# scene: ";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(mark, 0) == 0) {
            name = line.substr(mark.size());
            break;
        }
    fs::path folder = fs::absolute(scenario).parent_path();
    const fs::path fromSource = folder.lexically_relative(QUILLET_SOURCE_DIR);
    if (!fromSource.empty() && *fromSource.begin() == "experiments")
        folder = fs::path(QUILLET_CONTENT_DIR) / fromSource;
    return folder / name;
}

}  // namespace testtools
