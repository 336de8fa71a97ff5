#pragma once
// What every divider circuit does (the frame reaches the live one through this class): show and
// hide its measuring buttons in the top view, check the student's answer, give its battery the
// intact look, clear its measuring highlights; and the measuring operation the six circuits share:
// highlights cleared, the other resistors' leads hidden, the readings written, the meter turned,
// the point's circle coloured and its probes shown (a current point's wire taken out).
#include <optional>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/physics/potential_divider/DividerMath.h"
#include "experiments/physics/potential_divider/LabFrame.h"

namespace PotentialDivider {

class Battery;
class Resistor;
class SimplifiedResistor;
class CurrentPoint;

class Circuit : public Lab::Thin<Circuit, engine::Behaviour, "Circuit"> {
  public:
    void Start() override;

    // The top view entered: the measuring buttons of every intact resistor, every current point,
    // the battery, and both buttons of a pair whose two resistors are intact.
    virtual void EnableClickBelowResistor();
    // The top view left: the same buttons hidden (a replaced resistor's and a broken pair's left alone).
    virtual void DisableClickBelowReistor();
    // The answer check; false when the circuit's answer cannot be computed (no verdict then).
    virtual bool ValidateCircuit(float enteredVoutValue) = 0;
    // Reserved: nothing calls it.
    virtual void ValidateSimplification(float) {}
    void ResetBattery();
    void OriginalWhiteCircleBColor();
    // The question the answer panel asks ("What is V<sub>2</sub>out?").
    virtual std::string Question() const = 0;
    // The verdict: shown for 5 s from the latest answer.
    void ShowVerdict(bool right);
    // Any other word in the verdict's box, for the same 5 s.
    void ShowMessage(const std::string& text);
    // Resistor k's (from 1) lead markers shown again, as the circuit's animations end.
    virtual void CompleteAnimation(int k);

  protected:
    struct Pair {
        SimplifiedResistor* pair;
        Resistor* first;
        Resistor* second;
    };
    // The circuit's parts, as its own fields hold them.
    struct Parts {
        Battery* battery = nullptr;
        std::vector<Resistor*> resistors;
        std::vector<Pair> pairs;
        std::vector<CurrentPoint*> currentPoints;
        std::vector<engine::GameObject*> circles;  // every measuring circle
        std::vector<engine::GameObject*> handles;  // every probe object
    };
    virtual Parts Collect() const = 0;

    enum class Meter { Voltage, Current };
    // One measuring point: what the meter turns to, the resistor measured (none for the battery, a
    // pair or a current point), its circle(s), its probes and, for a current point, the point.
    struct Point {
        Meter meter = Meter::Voltage;
        Resistor* measured = nullptr;
        std::vector<engine::GameObject*> circles;
        engine::GameObject* handle = nullptr;
        CurrentPoint* current = nullptr;
    };
    // The measuring operation; readings that cannot be computed end it after the leads are hidden.
    bool Measure(const Point& point, std::optional<Readings> readings);
    static void Write(const Readings& r);
    // An answer check's voltage and current; the resistance reading stays.
    static void WriteAnswer(float voltageOut, float batteryCurrent);
    // The meter's display after a voltage answer: two decimals and "V" ("4.50V").
    static void ShowAnswerOnMeter(float voltageOut);
    float V() const;
    float Ibat() const;
    static float R(const Resistor* r);
    Readings BatteryStep() const;
    // The measuring points, by kind.
    static Point Across(Resistor* r, const engine::Ref<engine::GameObject>& circle,
                        const engine::Ref<engine::GameObject>& handle);
    static Point Through(CurrentPoint* c, const engine::Ref<engine::GameObject>& circle,
                         const engine::Ref<engine::GameObject>& handle);
    static Point AtPair(const engine::Ref<engine::GameObject>& circle,
                        const engine::Ref<engine::GameObject>& circle2,
                        const engine::Ref<engine::GameObject>& handle);
    static Point AtBattery(const engine::Ref<engine::GameObject>& circle,
                           const engine::Ref<engine::GameObject>& handle);
    // Circuits 3 and 4: once any resistor is replaced by a wire the battery explodes, the failure
    // message shows for 3 s with re-enter locked, and the answer stays locked until a rebuild.
    void CheckShortCircuit(bool& isCheckedForShortCircuit, engine::Coroutine& checkStatus);

  private:
    engine::Routine VerdictRoutine();
    engine::Routine FailureRoutine();
    engine::Coroutine verdict_;
};

}  // namespace PotentialDivider
