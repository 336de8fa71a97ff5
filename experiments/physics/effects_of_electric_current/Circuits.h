#pragma once
// The controllers of the three magnetic-effect experiments and the drag part of the circuit
// designer. Each controller sits on its experiment's activity object beside the step sequencer and
// finds the bench's objects by name below the apparatus copy (built anew each time the experiment
// opens); its panel's sliders and buttons call it through the scene. Their tables are plain
// functions, so that what a setting shows is read in one place.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"

namespace effects_of_electric_current {

// A battery slider's position (0, 1, 2): its voltage, the speed of the current's arrows, the
// bulb's glow and its light. Another value gives none.
struct Supply {
    int volts;
    float flowSpeed;
    float glow;
    float light;
};
std::optional<Supply> ElectromagnetSupply(int position);
// The pins' stand at a height slider's position (0, 1, 2): its name, the needle's blend weight and
// the stand's local height.
struct StandHeight {
    std::string name;
    float blend;
    float standY;
};
std::optional<StandHeight> ElectromagnetHeight(int position);
// Whether the coil at that supply magnetises the nail strongly enough to pull up the pins from
// that height (the weaker the current, the closer the pins must be).
bool PullsPins(int volts, const std::string& height);
// The compass needle's turn beside the wire (degrees about the vertical) with the key closed, at
// 2, 4 or 6 V: negative for the normal current, positive for the reversed. 0 for another voltage.
float CompassDeflection(int volts, bool reversed);
// The compass bench's bulb at a supply: its light and its glow.
std::pair<float, float> CompassBulb(int volts);
// Where the needle beside the bar magnet turns (degrees about the vertical) at each of the ten
// stops (1..10) of the magnet's path round the compass; 0 for another stop.
float MagnetStopAngle(int stop);

// The name of an object below `root` (the activity) that the bench should hold, reported when not.
engine::GameObject* BenchPart(engine::GameObject* root, const std::string& name, const engine::Object* asker);
// The glass of a bulb glowing (`glow` 0 is off, 1 full) in the lab's warm light.
void Glow(engine::GameObject* glass, float glow);

class ElectromagnetController
    : public Lab::Thin<ElectromagnetController, engine::Behaviour, "ElectromagnetController"> {
  public:
    engine::Ref<engine::Slider> BatterySlider, NeedleSlider;
    engine::Ref<engine::GameObject> createCircuit, ReversCircuit, panel;
    // The bench's objects by name.
    std::string circuitName = "Circuit", layoutName = "Layout", bulbGlassName = "BulbGlass", standName = "Stand",
                pinsName = "Pins", tipName = "ElectromagnetTip", arrowsName = "CurrentArrows",
                reverseArrowsName = "ReverseArrows";
    float pinsRestY = 0.005f;  // the pins' holder on the stand
    float pinFan = 14;         // degrees the outermost held pin leans out from the vertical
    float conclusionSeconds = 3;

    bool key = false, reversOn = false, toogle = false;
    bool created = false;  // the circuit has been made: its key's plug answers
    int Currentvoltage = 2;
    std::string Needlehight = "Low";
    float needleBlend = 0;
    float force = 0;  // the coil's pull: 100 once a strong enough current has flowed
    bool one = false, two = false, three = false, end = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Createcircutr();
    void WirecurrentRevers();
    void Voltageslidervlauehange();
    void NeedleSliderM();
    // The key is closed (the sequencer's "Key" step): current flows, the bulb lights.
    void Wirecurrentflowon();
    // A part of the bench was pressed.
    void PartPressed() { three = true; }
    void ConclutionMe();
    // The pins hang from the nail.
    bool PinsHeld() const { return key && force >= 5; }

  private:
    void ShowSupply(int position);
    void Apply();
    bool fresh_ = true;
    float since_ = -1;
    std::vector<engine::Vector3> pinRest_;  // each pin's place on the stand, as the scene laid it
};

class CardboardCompassController
    : public Lab::Thin<CardboardCompassController, engine::Behaviour, "CardboardCompassController"> {
  public:
    engine::Ref<engine::Slider> showCircuitSlider;
    engine::Ref<engine::GameObject> createCircuit, ReversCircuit, panel;
    std::string needleName = "WireCompassNeedle", circuitName = "Circuit", layoutName = "Layout",
                bulbGlassName = "BulbGlass", arrowsName = "CurrentArrows", reverseArrowsName = "ReverseArrows";
    float conclusionSeconds = 3;
    float turnRate = 4;  // the needle closes this share of its way per second

    bool Keyon = false, ReverseOn = false;
    bool created = false;  // the circuit has been made: its key's plug answers
    int currentvoltage = 2;
    bool one = false, two = false, end1 = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void createCircuitClik();
    void wirematon();
    void ShowCircuitObject();
    void Revers();
    void ConclutionMe1();
    // The bar magnet's way round the compass is over: the first inference follows.
    void actualAssetOn();
    bool layoutInfraText = false;  // the bar magnet's part is done
    // Where the needle beside the wire points now (degrees about the vertical, -180..180).
    float NeedleAngle() const;

  private:
    void Select(int position);
    bool fresh_ = true;
    float since_ = -1;
};

// The needle beside the bar magnet, told by the magnet's path as it goes round the compass (the
// path's events): it turns over `turnSeconds` to the angle of each stop the magnet reaches, and
// back to the north when the path is over, which ends the magnet's part.
class Needlemove : public Lab::Thin<Needlemove, engine::Behaviour, "Needlemove"> {
  public:
    std::string needleName = "DialCompassNeedle";  // beside the magnet, on the same bench
    float turnSeconds = 1;
    bool isValid = false;    // the magnet is near the compass
    bool isExiton = false;   // the magnet's path is over
    float NeedleRotateY = 0;

    void OnEnable() override;
    void Update() override;
    void isEnter() { isValid = true; }
    void isExit();
    void Stop(int stop);
    void Needlemove1() { Stop(1); }
    void Needlemove2() { Stop(2); }
    void Needlemove3() { Stop(3); }
    void Needlemove4() { Stop(4); }
    void Needlemove5() { Stop(5); }
    void Needlemove6() { Stop(6); }
    void Needlemove7() { Stop(7); }
    void Needlemove8() { Stop(8); }
    void Needlemove9() { Stop(9); }
    void Needlemove10() { Stop(10); }
    // Where the needle points now (degrees about the vertical, -180..180).
    float Angle() const;

  private:
    void TurnTo(float angle);
    engine::GameObject* Needle() const;
    float from_ = 0, to_ = 0, t_ = 1;
    bool told_ = false;
};

class ElectricBellController
    : public Lab::Thin<ElectricBellController, engine::Behaviour, "ElectricBellController"> {
  public:
    engine::Ref<engine::Slider> toggleButton;
    engine::Ref<engine::GameObject> next, pre, text1, text2, panel;
    engine::Ref<engine::Button> buttonOn;  // the sound button ("Mute" while audible, "Unmute" muted)
    std::string hammerName = "BellHammer", coilNames[2] = {"BellCoilLeft", "BellCoilRight"},
                soundName = "BellSound";  // the bench's source of the gong's ring
    float strokeSeconds = 0.15f;  // one swing of the hammer to the gong or back
    float swing = 14;             // degrees the hammer swings toward the gong
    float conclusionSeconds = 5;

    bool Keyon = false, buttonclick = false, ok = false, isOn = false, isOn1 = false, end = false;
    bool Wireon = false;
    bool issoundOn = false;  // the bell is muted
    // "New State" (at rest), "Hammer" (struck the gong: contact broken) or "Hammer 1" (back on the
    // contact screw).
    std::string hammerState = "New State";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void toggle();
    void okkk();
    void Buttonnclick() { okkk(); }
    // The sound button: the first press mutes the bell, the next one gives its sound back.
    void voltageSliderm();
    void ConclutionMe();
    void CloseKey() {
        if (toggleButton) toggleButton->set_value(1);
    }

  private:
    void Play(const std::string& state);
    float stateTime_ = 0;
    float since_ = -1;
};

// A part the student carries onto its place on the board: pressed while its step awaits it, it
// follows the pointer over the bench and, let go over its place (`slotName`, an object beside it),
// settles there and answers its step; let go elsewhere it goes back.
class draganddrop : public Lab::Thin<draganddrop, kit::InteractiveObjectTrigger, "draganddrop"> {
  public:
    std::string slotName;
    float snapDistance = 0.08f;  // how near its place it must be let go (m, on the bench)
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    bool placed = false;

  private:
    std::optional<engine::Vector3> PointerOnPlane(float y) const;
    engine::GameObject* Slot() const;
    bool dragging_ = false;
    engine::Vector3 start_, offset_;
    float planeY_ = 0;
};

}  // namespace effects_of_electric_current
