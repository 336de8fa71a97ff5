#pragma once
// The Boyle's law bench (a lab's BoyleslawController): the J-tube's two mercury columns, the
// movable open limb, the gauge with its needle and pressure text, and the mercury beaker. The
// columns ease to their levels over half a second; the open one overshoots a little and settles.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Component;
}

namespace kit::gaslaw {

class BoylesLawPanel;

class BoylesLawApparatus : public engine::Behaviour, public PerChannel<BoylesLawApparatus> {
  public:
    std::string bus;
    engine::Ref<engine::GameObject> left_liq, right_liq, needle, right_tube, lefttube, Beaker;
    engine::Ref<engine::Component> pressuretext;
    bool mercuryfilluped = false, fillmercuryfinish = false;
    // Seconds the pour animations run before the columns stand at their levels.
    float pourSeconds = 11;

    void Awake() override { Publish(bus, this); }
    void OnEnable() override;
    void Update() override;

    void Setleftliquidhight(float h);
    void Setrightliquidhight(float h);
    void Bothgalsstube_fillUp();
    void rotateneedle(float degrees);
    // The gauge's reading and its needle's angle for the panel's pressure (cm of mercury, or atm).
    std::string GaugeText(const BoylesLawPanel& panel) const;
    float NeedleDegrees(const BoylesLawPanel& panel) const;
    // The open limb's height at Δh 0 above the closed one's (both columns stand 0.1 up their limbs):
    // its column stands this much shorter so that the two mercury levels meet at Δh 0.
    static constexpr float kOpenLimbRest = 0.195f;
    // The open limb's height relative to its parent.
    void SetOpenLimb(float y);
    void MoveOpenLimb(float dy);

  private:
    engine::Routine Pour();
    engine::Routine Column(engine::GameObject* column, float h, bool overshoot);
    void ArrowsAfterMove();
};

}  // namespace kit::gaslaw
