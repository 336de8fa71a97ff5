#pragma once
// The current-carrying rod bench: a copper rod hung on two leads between the poles of a horseshoe
// magnet, wired through a plug key, the battery holder, a rheostat, the ammeter and an LED. With the
// circuit closed the rod swings sideways by the supply, the rheostat, the magnet's size and (its
// sign) the magnet's poles; the hand-rule model follows the magnet. And its guided steps in the tour.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "experiments/physics/magnetic/Bench.h"

namespace Magnetic {

inline constexpr const char* kCurrentCarryingRodConclusion =
    "When a current-carrying rod is placed horizontally in an external field perpendicular to it, it "
    "experiences a force under the influence of which it gets displaced. The direction and extent of "
    "displacement depend on the external magnetic field and the current passing through the rod.";

// The rod's swing in degrees at a supply voltage and rheostat fraction s (five bands), 5 more with the
// big magnet, negative with the poles reversed; none at a voltage other than 3, 6, 9 or 12 or a
// fraction outside 0..1.
std::optional<float> RodSwing(int volts, float s, bool bigMagnet, bool reversed);

class CurrentCarryingController
    : public Lab::Thin<CurrentCarryingController, CircuitBench, "CurrentCarryingController"> {
  public:
    bool rightside = false;
    engine::Ref<engine::GameObject> LedOnScrptGameOb, Led, Ammeterneedle, rod, rodtoMove, disablwwire,
        HandRule, magnetGameOB, currentonrod;
    std::vector<engine::Ref<engine::GameObject>> magnets;  // [0] the small magnet, [1] the big "Magnet_L"

    bool keyclosed = false;
    int CurrentVoltagevalue = 0;
    engine::Ref<engine::GameObject> currentbattery;
    float addmax = 0;
    bool reversebutton = false, N_S = true, S_N = false;
    bool Keyeventt = false, RemoveBatteryeventt = false, MagSizeeventt = false;
    bool dooncenoofturn = false, doonceresistance = false, dooncereverse = false, doonceremovebat = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    int Volts() const override { return CurrentVoltagevalue; }
    void ShowMarker(bool shown) override;

    void buttonevent(const std::any&);
    void batteryevent(const std::any& name);
    void Keyevent(const std::any& text);
    void Resistancetapevent(const std::any&);
    void Resistancemoveevent(const std::any&);
    void RemoveBatteryevent(const std::any&);
    void MagSizeevent(const std::any& size);
    void ReverseMagnetevent(const std::any&);
    void countinstraught() { CountIn(); }
    void reset();
    void ConclutionMe();
    void disablewire() { kit::Show(disablwwire.get(), false); }

    // The remove-battery button (3/8) and the reverse-magnet button (3/14).
    static engine::GameObject* RemoveBatteryButton();
    static engine::GameObject* ReverseMagnetButton();
    // The magnet-size control group (panel root child 17).
    static engine::GameObject* MagnetSizeGroup();

  private:
    void GetVoltage();
    void Swing();
    void HandPose(engine::Vector3 euler, const char* state);
    // In the tour, one step counted the first time a control is used.
    void CountOnce(bool* once);
    engine::Routine SwitchToNext();
    engine::Routine DisableWireLater();
    engine::Routine ConclusionLater();
};

// The rod's guided steps in the tour: the arrows, the battery, the magnet size, the rheostat, the
// reversal and the battery removed; then the experiment's end of tour.
class currentcarryinstruction
    : public Lab::Thin<currentcarryinstruction, GuidedSteps, "currentcarryinstruction"> {
  public:
    engine::Ref<engine::GameObject> showarrow, Experimentinstruction, batteries, Nofturns, Resistanceslider,
        reversemagnet, removebattery;
    bool oneee = false, oncemore = false, oncemore1 = false, oncemore2 = false, once = false, reverse = false,
         memaryyo = false;

    void Update() override;
    void case1();
    void case2();
    void case4();
    void end() { EndTour(); }
};

}  // namespace Magnetic
