#pragma once
// An example of a browser topic that opens a cell view (a sphere round the specimen with its own
// camera pose and orbit target) or, without a sphere, shows its own objects; it also switches two
// lists of scene objects while it is current.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/browser/BrowserExample.h"

namespace kit {

class CellExample : public BrowserExample {
  public:
    std::string bus;
    engine::Ref<engine::GameObject> stateObjects;
    engine::Ref<engine::GameObject> cellCameraView;
    engine::Ref<engine::GameObject> cellSphereTrans;
    engine::Ref<engine::GameObject> _cellTarget;
    engine::Ref<engine::GameObject> _labTarget;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    void OnEnter() override;
    void OnExit() override;
    void resetState() override;

  protected:
    // A module's own part of the entry: before the views and lists switch, and after.
    virtual void BeforeEnter() {}
    virtual void AfterEnter() {}
};

}  // namespace kit
