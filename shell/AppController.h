#pragma once
// Writes the app's version into the version captions of the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace shell {

class AppController : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Text>> versionText;

    void Start() override;
};

}  // namespace shell
