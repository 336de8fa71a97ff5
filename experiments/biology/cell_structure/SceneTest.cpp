/*
 * Runs the base class's Awake first, then loads the scene named by kBioLabScene.
 */
#include "experiments/biology/cell_structure/SceneTest.h"

#include "engine/scene/SceneManager.h"

namespace CellStructure {

void SceneTest::Awake() {
    Thin::Awake();
    engine::SceneManager::LoadScene(kBioLabScene);
}

}  // namespace CellStructure
