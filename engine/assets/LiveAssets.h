#pragma once
// Assets made at run time (a downloaded picture, a sprite cut from it) have no path to be written
// by. Cloning an object writes its fields and reads them back, so such assets are written as a
// handle to the living asset, and reading the handle gives back the same asset.
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {

class LiveAssets {
  public:
    // {"live": n} for the asset.
    static nlohmann::json Write(const std::shared_ptr<void>& asset);
    // The asset of a handle, or null when it is gone or the handle is unknown.
    static std::shared_ptr<void> Read(const nlohmann::json& handle);
    static bool IsHandle(const nlohmann::json& j) { return j.is_object() && j.contains("live"); }
};

}  // namespace engine
