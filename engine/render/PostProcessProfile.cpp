/*
 * Looks a setting up without adding it, answering the caller's fallback when it is absent.
 */
#include "engine/render/PostProcessProfile.h"

namespace engine {

float PostProcessProfile::GetSetting(const std::string& key, float fallback) const {
    auto it = settings.find(key);
    return it == settings.end() ? fallback : it->second;
}

}  // namespace engine
