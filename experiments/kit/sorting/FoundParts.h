#pragma once
// The find step of the plant views (a module's RootsCirclet, Circlets): every frame it gathers the
// scene's objects tagged "Select" (the parts the student has tapped) and, once more than `enough`
// are found, shows Submit and sets the circlet (shown in the module's copy, hidden in the earlier
// one). It keeps no count of its own, so a tag set or cleared by any component counts at once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class FoundParts : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Object;
    engine::Ref<engine::GameObject> Submit, Circlet;
    // Submit shows with more found than this (3: the fourth part; 5: the sixth).
    int enough = 3;
    // What finding enough does to the circlet: shows it, or hides it.
    bool circletShown = true;

    void Update() override;
};

}  // namespace kit
