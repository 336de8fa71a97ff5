#pragma once
// A screen post-processing look. Headless, it keeps its settings; volumes swap whole profiles.
#include <map>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

struct Bloom {
    bool enabled = true;
    float intensity = 1;
    float threshold = 1;
    Color color = Color::white();
};

class PostProcessProfile : public Asset {
  public:
    Bloom bloom;
    // Other effects' values by name ("vignette.intensity", "colorGrading.saturation"...).
    std::map<std::string, float> settings;

    float GetSetting(const std::string& key, float fallback = 0) const;
    void SetSetting(const std::string& key, float value) { settings[key] = value; }
    bool HasSetting(const std::string& key) const { return settings.count(key) > 0; }
};

}  // namespace engine
