#pragma once
// The fluent style's shortcuts on materials: the colour ("_Color" unless named), its alpha, and
// named floats. The material is the target: DOKill(material) ends them; a tween whose material is
// freed ends silently. Tween a renderer's own copy (renderer->material()) to change one object.
#include <memory>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

class Material;

Tween DOColor(const std::shared_ptr<Material>& m, Color to, float duration);
Tween DOColor(const std::shared_ptr<Material>& m, Color to, const std::string& property, float duration);
Tween DOFade(const std::shared_ptr<Material>& m, float to, float duration);
Tween DOFade(const std::shared_ptr<Material>& m, float to, const std::string& property, float duration);
Tween DOFloat(const std::shared_ptr<Material>& m, float to, const std::string& property, float duration);
int DOKill(const std::shared_ptr<Material>& m, bool complete = false);

}  // namespace engine
