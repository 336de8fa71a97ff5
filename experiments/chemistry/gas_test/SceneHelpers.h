#pragma once
// Two small helpers of the gas-test screen: an object that hides itself two seconds after it is
// shown, and a control whose enlarged copy shows on Android while the pointer is over it.
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/chemistry/gas_test/LabFrame.h"

namespace GasTest {

class AutoDeactivate : public Lab::Thin<AutoDeactivate, engine::Behaviour, "AutoDeactivate"> {
  public:
    static constexpr float kAfter = 2;
    void OnEnable() override { Invoke("Deactivate", kAfter); }
    void Deactivate() { gameObject()->SetActive(false); }
};

class PointerDrag : public Lab::Thin<PointerDrag, engine::Behaviour, "PointerDrag">,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> EnlargedObj;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

}  // namespace GasTest
