#pragma once
// Files of the catalogue under the persistent data folder: the local data file and the picture
// caches. Names from the server (a subject title, an experiment's Module) are made safe file names,
// so none can reach outside its folder and two different names never share a file.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/net/WebRequest.h"

namespace shell {

class CatalogueFiles {
  public:
    // persistent data folder + "/quillet_data.mrv"
    static std::string DataPath();
    // 0 for a title containing "Physics", else 1 for "Chemistry", else 2 for "Biology", else 0.
    static int IconSlot(const std::string& title);
    // "/Icons/" + title + "-" + slot + ".mrv", as a safe name.
    static std::filesystem::path SubjectIconFile(const std::string& title, int slot);
    // "/Icons/" + Module, as a safe name that no subject icon can share.
    static std::filesystem::path ExperimentIconFile(const std::string& module);
    // "/SimulationImage/" + Module, as a safe name.
    static std::filesystem::path SimulationImageFile(const std::string& module);

    // The cached picture, or null. A file that does not decode is removed, so a broken copy is
    // fetched again instead of being shown for ever.
    static std::shared_ptr<engine::Texture2D> LoadPicture(const std::filesystem::path& file);
    // Writes a finished download to the cache and gives its picture: only a successful reply whose
    // body decodes as a picture is written. Null (logged) otherwise, and nothing is written.
    static std::shared_ptr<engine::Texture2D> StorePicture(const std::filesystem::path& file,
                                                           const engine::WebRequest& request);
};

}  // namespace shell
