#pragma once
// The component on every experiment tile: its texts (set on the template) and what the tile is.
#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace shell {

class SubjectTileAssets : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> subjectDescription;
    engine::Ref<engine::Text> subjectName;
    engine::Ref<engine::Text> subjectTopic;
    std::string namesubject;  // the experiment's Module
    std::string videourl;     // its InAppVideoUrl
    std::string assesmenturl;
    std::shared_ptr<engine::Texture2D> tex;
};

}  // namespace shell
