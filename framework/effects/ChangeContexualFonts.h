#pragma once
// Gives a list of screen texts one font when the scene starts.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace framework {

class ChangeContexualFonts : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Font> fontToSet;
    std::vector<engine::Ref<engine::Text>> textArray;

    void Start() override;
};

}  // namespace framework
