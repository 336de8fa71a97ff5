#pragma once
// A message or effect that hides itself 3 s after each time it is shown.
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class CallReset : public Lab::Thin<CallReset, engine::Behaviour, "CallReset"> {
  public:
    static constexpr float kSeconds = 3;
    void OnEnable() override;
    engine::Routine DisableAfterSeconds();
};

}  // namespace AcidBases
