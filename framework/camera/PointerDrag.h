#pragma once
// On Android, shows an enlarged copy of a control while the pointer is over it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

namespace framework {

class PointerDrag : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> EnlargedObj;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace framework
