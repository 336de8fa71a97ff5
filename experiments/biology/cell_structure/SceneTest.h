#pragma once
// A start-up redirect: made in a scene, it opens the biology lab's scene in its place.
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

inline constexpr char kBioLabScene[] = "BioLabScene";

class SceneTest : public Lab::Thin<SceneTest, engine::Behaviour, "SceneTest"> {
  public:
    void Awake() override;
};

}  // namespace CellStructure
