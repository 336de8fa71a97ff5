/*
 * Runs three electric-current benches (an electromagnet, a compass beside a wire and a bell) and
 * the carrying of a circuit part onto its place. Sliders, buttons and sequencer steps mostly
 * record state such as voltage, key and direction, and the controllers' Update then finds the
 * bench's objects by name and draws that state on them. The bench copy may not exist yet when
 * OnEnable resets the state, so Update leaves it alone until the sequencer has one. Flags for what
 * the student has tried start a countdown that ends in the inference, unless a tour is running.
 * The needle beside the bar magnet reports to the compass controller once it is back at the north.
 */
#include "experiments/physics/effects_of_electric_current/Circuits.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"

namespace effects_of_electric_current {

namespace {
constexpr char kElectromagnetText[] =
    "The iron screw behaves like a magnet when electric current flows through it in the shape of a coil. When "
    "the electric current is switched off, the coil generally loses its magnetism. Such coils are called "
    "electromagnets.";
constexpr char kCompassText[] =
    "When electric current passes through a wire, it behaves like a magnet.\n This is the magnetic effect of the "
    "electric current.";
constexpr char kMagnetNearText[] = " Compass needle deflects due to magnetic field of Bar Magnet.";
constexpr char kBellText[] = "An electric bell works on the principle of electromagnet";

const engine::Color kGlassOff{0.9f, 0.93f, 0.96f, 0.55f};
const engine::Color kGlassOn{1.0f, 0.92f, 0.35f, 1.0f};

void Inference(const std::string& heading, const std::string& text) { ShowInference(heading, text, 0.1f); }

// After an inference, the reset hint of the experiment, once the student has put the inference down.
void OfferReset(engine::Behaviour* beside) {
    if (auto* seq = beside->gameObject()->GetComponent<ExperimentObject>()) seq->showresetimages();
}

// The circuit is made: its key's plug answers now, if its step is the one awaited.
void OfferKey(engine::Behaviour* beside, const std::string& plug) {
    auto* seq = beside->gameObject()->GetComponent<ExperimentObject>();
    kit::InteractiveObjectTrigger* awaited = seq ? seq->AwaitedPart() : nullptr;
    // Making the circuit while the sequence waits for another part, or for none, leaves the
    // colliders as they are.
    if (!awaited || awaited->gameObject()->name != plug) return;
    if (auto* c = awaited->gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(true);
}

void TourPoint(engine::Behaviour* beside, const std::string& point) {
    if (auto* seq = beside->gameObject()->GetComponent<ExperimentObject>()) seq->TourPoint(point);
}

void Interactable(const engine::Ref<engine::GameObject>& go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->interactable = on;
}

// Rounds to the nearest stop, so 1.6 reads as position 2. A missing slider reads as 0, the lowest
// setting.
int Position(const engine::Ref<engine::Slider>& s) { return s ? static_cast<int>(std::lround(s->value())) : 0; }

// The current's arrows: the normal set or the reversed one, shown only while current flows.
void Arrows(engine::GameObject* root, const std::string& normal, const std::string& reversed, bool flowing,
            bool reversedOn) {
    // Both sets are updated on each call, so switching direction hides the old set as the new one
    // appears, and with no current both are hidden.
    kit::Show(kit::BelowIfAny(root, normal), flowing && !reversedOn);
    kit::Show(kit::BelowIfAny(root, reversed), flowing && reversedOn);
}
}  // namespace

std::optional<Supply> ElectromagnetSupply(int position) {
    switch (position) {
        case 0: return Supply{2, 1.0f, 5, 5};
        case 1: return Supply{4, 1.2f, 10, 7};
        case 2: return Supply{6, 1.5f, 15, 9};
        // Callers keep their previous setting when they get no supply, so an odd slider value
        // changes nothing.
        default: return std::nullopt;
    }
}

std::optional<StandHeight> ElectromagnetHeight(int position) {
    switch (position) {
        case 0: return StandHeight{"Low", 0, -0.572f};
        case 1: return StandHeight{"Medium", 20, -0.506f};
        case 2: return StandHeight{"High", 39, -0.442f};
        default: return std::nullopt;
    }
}

// The names must match the spelling in ElectromagnetHeight exactly. Each step up in voltage
// reaches one height further: at 4 V "Medium" is pulled but "High" is not.
bool PullsPins(int volts, const std::string& height) {
    if (volts == 2) return height == "Low";
    if (volts == 4) return height == "Low" || height == "Medium";
    if (volts == 6) return height == "Low" || height == "Medium" || height == "High";
    return false;
}

float CompassDeflection(int volts, bool reversed) {
    float d = volts == 2 ? 68.405f : volts == 4 ? 78.438f : volts == 6 ? 88.365f : 0.f;
    // Only the sign depends on the direction: at 4 V the needle goes to -78.438 degrees, and to
    // +78.438 with the current reversed.
    return reversed ? d : -d;
}

// The second value is on a scale of 50, by which Update divides it: 20, 30 and 50 become glows of
// 0.4, 0.6 and 1.
std::pair<float, float> CompassBulb(int volts) {
    if (volts == 2) return {5, 20};
    if (volts == 4) return {7, 30};
    if (volts == 6) return {9, 50};
    return {0, 0};
}

float MagnetStopAngle(int stop) {
    static constexpr float kAngles[] = {-90, 90, 135, -90, -45, -90, -45, -90, 45, 90};
    // Stops count from 1 and the table from 0, so stop 3 reads kAngles[2], which is 135. The range
    // check keeps other stops out of the table.
    return stop >= 1 && stop <= 10 ? kAngles[stop - 1] : 0.f;
}

engine::GameObject* BenchPart(engine::GameObject* root, const std::string& name, const engine::Object* asker) {
    engine::GameObject* go = kit::BelowIfAny(root, name);
    // Reporting does not stop the caller: it still gets null back.
    if (!go) kit::ReportMissing("the bench's " + name, asker);
    return go;
}

void Glow(engine::GameObject* glass, float glow) {
    if (!glass) return;
    auto* r = glass->GetComponent<engine::MeshRenderer>();
    if (!r) return;
    // The clamp keeps the colour between the two glass shades whatever scale the caller's glow
    // came from.
    r->material()->set_color(engine::Color::Lerp(kGlassOff, kGlassOn, std::clamp(glow, 0.f, 1.f)));
}

// ---- the electromagnet ----

void ElectromagnetController::OnEnable() {
    // The observation flags and the pull are cleared here, so each opening of the experiment
    // starts unsolved with the pins lying down.
    key = reversOn = toogle = false;
    one = two = three = end = false;
    Currentvoltage = 2;
    Needlehight = "Low";
    needleBlend = 0;
    force = 0;
    since_ = -1;
    // The opening look of the bench is put off to the first Update that finds a bench copy, since
    // there may be none to show or hide yet.
    fresh_ = true;
    created = false;
    kit::Show(panel, true);
    kit::Show(createCircuit, true);
    Interactable(createCircuit, true);
    kit::Show(ReversCircuit, false);
    // Set without notifying, so that putting the slider back does not count as the student
    // choosing a voltage.
    if (BatterySlider) BatterySlider->SetValueWithoutNotify(0);
    if (NeedleSlider) NeedleSlider->SetValueWithoutNotify(0);
}

void ElectromagnetController::OnDisable() {
    kit::Show(panel, false);
    CancelInvoke();
}

void ElectromagnetController::Update() {
    auto* seq = gameObject()->GetComponent<kit::StepSequencer>();
    engine::GameObject* bench = seq ? seq->childObject() : nullptr;
    if (!bench) return;
    if (fresh_) {
        // The bench as it opens: the circuit diagram on the board, the circuit still to be made.
        fresh_ = false;
        kit::Show(kit::BelowIfAny(bench, circuitName), false);
        kit::Show(kit::BelowIfAny(bench, layoutName), true);
    }
    // The pull is kept once reached: nothing but OnEnable sets it back to 0, so moving the stand
    // or the slider afterwards does not drop the pins. It is worked out before Apply so that the
    // pins rise in the same frame.
    if (key && PullsPins(Currentvoltage, Needlehight)) force = 100;
    Apply();
    // The student must have chosen 6 V with the normal current, raised the stand to "High" and
    // closed the key or pressed a part, in any order. `end` keeps the countdown from starting a
    // second time.
    if (one && two && three && !end) {
        end = true;
        since_ = 0;
    }
    // A negative since_ means no countdown is running; setting it to 0 starts one, and it goes
    // back to -1 before the inference so that this is shown once.
    if (since_ >= 0) {
        since_ += engine::Time::deltaTime;
        if (since_ >= conclusionSeconds) {
            since_ = -1;
            ConclutionMe();
        }
    }
}

void ElectromagnetController::Apply() {
    engine::GameObject* root = gameObject();
    if (engine::GameObject* stand = kit::BelowIfAny(root, standName)) {
        // Only the height's name is kept as state, so the table is searched for the entry that
        // bears it. An unknown name leaves the stand where it is.
        if (auto h = [&] {
                for (int i = 0; i < 3; ++i)
                    if (auto s = ElectromagnetHeight(i); s && s->name == Needlehight) return s;
                return std::optional<StandHeight>{};
            }()) {
            engine::Vector3 p = stand->transform()->localPosition;
            p.y = h->standY;
            stand->transform()->localPosition = p;
        }
    }
    // Held, the pins cling to the nail's point, each hanging from it by its top end in a small
    // fan; let go, they lie on the stand where the scene laid them.
    if (engine::GameObject* pins = kit::BelowIfAny(root, pinsName)) {
        engine::GameObject* tip = kit::BelowIfAny(root, tipName);
        engine::Vector3 p = pins->transform()->localPosition;
        p.y = pinsRestY;
        pins->transform()->localPosition = p;
        const int n = pins->transform()->childCount();
        // The resting places are read before the loop below moves any pin, and again only if the
        // number of pins changes. Reading them while the pins hang would make the nail their
        // resting place.
        if (static_cast<int>(pinRest_.size()) != n) {
            pinRest_.clear();
            for (int i = 0; i < n; ++i) pinRest_.push_back(pins->transform()->GetChild(i)->localPosition);
        }
        // The point: the bottom of the nail's round tip.
        const engine::Vector3 point =
            tip ? tip->transform()->position() +
                      engine::Vector3::down() * (tip->transform()->lossyScale().y / 2)
                : engine::Vector3{};
        for (int i = 0; i < n; ++i) {
            engine::Transform* pin = pins->transform()->GetChild(i);
            if (PinsHeld() && tip) {
                // Five pins get -1, -0.5, 0, 0.5 and 1, which with a fan of 14 lean from -14 to 14
                // degrees. A single pin hangs straight, which also avoids dividing by zero.
                const float spread = n > 1 ? 2.f * i / (n - 1) - 1 : 0;  // -1 .. 1 across the pins
                // The rotation must be set before the position, because the position is worked out
                // from the pin's turned up direction. Odd and even pins also tilt opposite ways by
                // half the fan, so they do not lie in one plane.
                pin->SetRotation(
                    engine::Quaternion::Euler(i % 2 ? pinFan / 2 : -pinFan / 2, 0, spread * pinFan));
                // A pin is a cylinder: its top end half its length (its height scale) above its middle.
                pin->SetPosition(point - pin->up() * pin->lossyScale().y);
            } else {
                pin->localPosition = pinRest_[i];
                pin->SetLocalEulerAngles({0, 0, 90});
            }
        }
    }
    // Turns the voltage back into its table position: 2, 4 and 6 V give 0, 1 and 2. The glows 5,
    // 10 and 15 then light the bulb at a third, two thirds and full.
    auto supply = ElectromagnetSupply(Currentvoltage / 2 - 1);
    Glow(kit::BelowIfAny(root, bulbGlassName), key && supply ? supply->glow / 15.f : 0.f);
    Arrows(root, arrowsName, reverseArrowsName, key, reversOn);
}

void ElectromagnetController::ShowSupply(int position) {
    if (auto s = ElectromagnetSupply(position)) Currentvoltage = s->volts;
}

// Swaps the diagram for the real circuit and locks its button, so the circuit is made once per
// opening. Without a bench nothing changes and the button stays usable.
void ElectromagnetController::Createcircutr() {
    auto* seq = gameObject()->GetComponent<kit::StepSequencer>();
    engine::GameObject* bench = seq ? seq->childObject() : nullptr;
    if (!bench) return;
    kit::Show(BenchPart(bench, circuitName, this), true);
    kit::Show(kit::BelowIfAny(bench, layoutName), false);
    kit::Show(ReversCircuit, true);
    Interactable(createCircuit, false);
    created = true;
    OfferKey(this, kKeyEvent);
}

void ElectromagnetController::WirecurrentRevers() {
    // Both flags start false and flip together, so they agree after each call. The arrows follow
    // at the next Apply.
    reversOn = !toogle;
    ShowSupply(Position(BatterySlider));
    toogle = !toogle;
}

void ElectromagnetController::Voltageslidervlauehange() {
    const int position = Position(BatterySlider);
    if (!ElectromagnetSupply(position)) return;
    ShowSupply(position);
    // Reaching 6 V counts towards the conclusion only while the current runs the normal way.
    if (position == 2 && !reversOn) one = true;
    if (position == 1) TourPoint(this, "4V");
}

void ElectromagnetController::NeedleSliderM() {
    auto h = ElectromagnetHeight(Position(NeedleSlider));
    if (!h) return;
    // Only the name and blend are stored here; Apply moves the stand on the next Update.
    Needlehight = h->name;
    needleBlend = h->blend;
    if (h->name == "High") two = true;
    if (h->name == "Medium") TourPoint(this, "Medium");
}

void ElectromagnetController::Wirecurrentflowon() {
    key = true;
    three = true;
}

void ElectromagnetController::ConclutionMe() {
    if (TourOn()) return;  // the tour ends the experiment its own way
    kit::Show(createCircuit, false);
    kit::Show(ReversCircuit, false);
    Inference("Electromagnet", kElectromagnetText);
    OfferReset(this);
}

// ---- the compass beside the wire ----

void CardboardCompassController::OnEnable() {
    Keyon = ReverseOn = false;
    one = two = end1 = layoutInfraText = false;
    currentvoltage = 2;
    since_ = -1;
    fresh_ = true;
    created = false;
    kit::Show(panel, true);
    kit::Show(createCircuit, true);
    // The magnet goes round the compass first: the circuit's key would not answer before that (the
    // tour points at each in turn itself).
    Interactable(createCircuit, TourOn());
    kit::Show(ReversCircuit, false);
    if (showCircuitSlider) {
        showCircuitSlider->SetValueWithoutNotify(0);
        // The voltage slider stays locked until wirematon closes the key.
        showCircuitSlider->interactable = false;
    }
}

void CardboardCompassController::OnDisable() { kit::Show(panel, false); }

float CardboardCompassController::NeedleAngle() const {
    engine::GameObject* needle = kit::BelowIfAny(gameObject(), needleName);
    if (!needle) return 0;
    float y = needle->transform()->localEulerAngles().y;
    // Brings the angle into -180..180, the range of the deflection table: 291.595 becomes -68.405.
    // Without this the easing in Update would take the needle the long way round.
    return y > 180 ? y - 360 : y;
}

void CardboardCompassController::Update() {
    auto* seq = gameObject()->GetComponent<kit::StepSequencer>();
    engine::GameObject* bench = seq ? seq->childObject() : nullptr;
    if (!bench) return;
    if (fresh_) {
        fresh_ = false;
        kit::Show(kit::BelowIfAny(bench, circuitName), false);
        kit::Show(kit::BelowIfAny(bench, layoutName), true);
    }
    // The circuit opens once the magnet's part is done and the sequence waits for the plug.
    if (!created && seq->currentObjectIndex() >= 1) Interactable(createCircuit, true);
    // The needle beside the wire turns to the current's field while the key is closed, and back to
    // the north when it is open.
    if (engine::GameObject* needle = kit::BelowIfAny(bench, needleName)) {
        const float target = Keyon ? CompassDeflection(currentvoltage, ReverseOn) : 0.f;
        const float now = NeedleAngle();
        // The needle covers a share of the remaining angle each frame, so it slows as it arrives:
        // at a rate of 4 and a 0.02 s frame the share is 0.08, and a needle at 0 heading for
        // -68.405 first moves to about -5.47. The cap at 1 stops a long frame from overshooting.
        const float step = std::min(1.f, turnRate * engine::Time::deltaTime);
        needle->transform()->SetLocalEulerAngles({0, now + (target - now) * step, 0});
    }
    Glow(kit::BelowIfAny(bench, bulbGlassName), Keyon ? CompassBulb(currentvoltage).second / 50.f : 0.f);
    Arrows(bench, arrowsName, reverseArrowsName, Keyon, ReverseOn);
    if (one && two && !end1) {
        end1 = true;
        since_ = 0;
    }
    if (since_ >= 0) {
        since_ += engine::Time::deltaTime;
        if (since_ >= conclusionSeconds) {
            since_ = -1;
            ConclutionMe1();
        }
    }
}

void CardboardCompassController::createCircuitClik() {
    auto* seq = gameObject()->GetComponent<kit::StepSequencer>();
    engine::GameObject* bench = seq ? seq->childObject() : nullptr;
    if (!bench) return;
    kit::Show(BenchPart(bench, circuitName, this), true);
    kit::Show(kit::BelowIfAny(bench, layoutName), false);
    Interactable(createCircuit, false);
    created = true;
    OfferKey(this, kPlugEvent);
}

void CardboardCompassController::wirematon() {
    // Closing the key is what opens the voltage slider and the reverse control to the student.
    Keyon = true;
    kit::Show(ReversCircuit, true);
    if (showCircuitSlider) showCircuitSlider->interactable = true;
}

void CardboardCompassController::Select(int position) {
    if (position < 0 || position > 2) return;
    // Positions 0, 1 and 2 give 2, 4 and 6 V. Reaching 6 V sets both flags at once, which alone is
    // enough to start the conclusion's countdown.
    currentvoltage = 2 + 2 * position;
    if (position == 2) one = two = true;
}

void CardboardCompassController::ShowCircuitObject() {
    Select(Position(showCircuitSlider));
    if (Position(showCircuitSlider) == 1 && Keyon) TourPoint(this, "4V");
}

void CardboardCompassController::Revers() {
    ReverseOn = !ReverseOn;
    // The slider is read again, so reversing while it stands at 6 V also counts as having reached
    // 6 V.
    Select(Position(showCircuitSlider));
}

void CardboardCompassController::actualAssetOn() {
    if (layoutInfraText) return;
    // Set before the tour check, so the magnet's part counts as done in a tour too, and a repeated
    // call shows nothing.
    layoutInfraText = true;
    if (TourOn()) return;  // the tour's observation says it at the experiment's end
    Inference("Compass", kMagnetNearText);
}

void CardboardCompassController::ConclutionMe1() {
    if (TourOn()) return;
    Inference("Compass", kCompassText);
    OfferReset(this);
}

// ---- the needle beside the bar magnet ----

void Needlemove::OnEnable() {
    isValid = isExiton = told_ = false;
    NeedleRotateY = from_ = to_ = 0;
    // A t_ of 1 means no turn is under way, so Update leaves the needle alone until TurnTo sets it
    // to 0.
    t_ = 1;
}

engine::GameObject* Needlemove::Needle() const {
    engine::Transform* up = gameObject()->transform()->parent();
    // The needle is not below this object but beside it, so the search starts from the parent.
    return up ? kit::BelowIfAny(up->gameObject(), needleName) : nullptr;
}

float Needlemove::Angle() const {
    engine::GameObject* needle = Needle();
    if (!needle) return 0;
    float y = needle->transform()->localEulerAngles().y;
    return y > 180 ? y - 360 : y;
}

void Needlemove::TurnTo(float angle) {
    from_ = Angle();
    // The short way round.
    float d = std::fmod(angle - from_ + 540.f, 360.f) - 180.f;
    // The target may lie beyond 180 so that the turn stays short: from 135 to -90 the sum is 315,
    // d is 135 and to_ is 270, the same direction as -90. Going straight to -90 would sweep 225
    // degrees.
    to_ = from_ + d;
    t_ = 0;
}

void Needlemove::Stop(int stop) {
    NeedleRotateY = MagnetStopAngle(stop);
    // Before isEnter the stop's angle is only remembered; the needle does not move, and isEnter
    // itself does not start the turn.
    if (isValid) TurnTo(NeedleRotateY);
}

void Needlemove::isExit() {
    NeedleRotateY = 0;
    isExiton = true;
    // Starting this turn sets t_ to 0, which holds back the report in Update until the needle has
    // come to rest.
    TurnTo(0);
}

void Needlemove::Update() {
    if (t_ < 1) {
        // The cap makes the last frame land exactly on to_. A turn time of zero or less finishes
        // at once instead of dividing by it.
        t_ = turnSeconds > 0 ? std::min(1.f, t_ + engine::Time::deltaTime / turnSeconds) : 1.f;
        if (engine::GameObject* needle = Needle())
            needle->transform()->SetLocalEulerAngles({0, from_ + (to_ - from_) * t_, 0});
    }
    // Back at the north after the path: the magnet's part is done.
    if (isExiton && t_ >= 1 && !told_) {
        // Marked before the call, so the compass controller is told once per opening.
        told_ = true;
        if (auto* cc = CardboardCompassController::instance.get()) cc->actualAssetOn();
    }
}

// ---- the electric bell ----

void ElectricBellController::OnEnable() {
    Keyon = buttonclick = ok = isOn = isOn1 = end = Wireon = issoundOn = false;
    if (buttonOn) kit::SetText(kit::FindTextComponent(buttonOn->gameObject()), "Mute");
    hammerState = "New State";
    stateTime_ = 0;
    since_ = -1;
    kit::Show(panel, true);
    kit::Show(text1, true);
    kit::Show(text2, false);
    kit::Show(next, false);
    kit::Show(pre, false);
    if (toggleButton) {
        toggleButton->SetValueWithoutNotify(0);
        // In a tour the student cannot move the key's slider, but CloseKey can still set it from
        // code.
        toggleButton->interactable = !TourOn();
    }
}

void ElectricBellController::OnDisable() { kit::Show(panel, false); }

void ElectricBellController::toggle() {
    // Moving the key ends stepping by hand: Update takes the hammer over again, swinging it with
    // the key closed and resting it with the key open.
    buttonclick = false;
    const int v = Position(toggleButton);
    if (v == 1) {
        Keyon = true;
        kit::Show(next, true);
        kit::Show(pre, true);
        kit::Show(text1, false);
        kit::Show(text2, true);
        TourPoint(this, "KeyClosed");
    } else if (v == 0) {
        Keyon = false;
        kit::Show(text1, true);
        kit::Show(text2, false);
    }
}

void ElectricBellController::Play(const std::string& state) {
    hammerState = state;
    // Each state starts its own clock, which Update compares with strokeSeconds to time the next
    // swing.
    stateTime_ = 0;
    // The hammer touches the contact screw (the circuit is made) in "Hammer 1".
    Wireon = state == "Hammer 1";
    // It rings the gong in "Hammer".
    if (state != "Hammer") return;
    auto* seq = gameObject()->GetComponent<kit::StepSequencer>();
    engine::GameObject* bench = seq ? seq->childObject() : nullptr;
    if (engine::GameObject* s = bench ? kit::BelowIfAny(bench, soundName) : nullptr)
        if (auto* a = s->GetComponent<engine::AudioSource>()) {
            // The volume is set before each ring, so the mute also holds for a bench copy built
            // after the button was pressed.
            a->set_volume(issoundOn ? 0.f : 1.f);
            a->Play();
        }
}

void ElectricBellController::voltageSliderm() {
    issoundOn = !issoundOn;
    if (buttonOn) kit::SetText(kit::FindTextComponent(buttonOn->gameObject()), issoundOn ? "Unmute" : "Mute");
    auto* seq = gameObject()->GetComponent<kit::StepSequencer>();
    engine::GameObject* bench = seq ? seq->childObject() : nullptr;
    // Applied at once as well, so a ring already sounding is muted without waiting for the next
    // stroke.
    if (engine::GameObject* s = bench ? kit::BelowIfAny(bench, soundName) : nullptr)
        if (auto* a = s->GetComponent<engine::AudioSource>()) a->set_volume(issoundOn ? 0.f : 1.f);
}

void ElectricBellController::okkk() {
    // Stops the automatic swinging, so the hammer stays in the state that was stepped to.
    buttonclick = true;
    // Presses alternate: the first strikes the gong and sets isOn1, the second returns to the
    // contact and sets isOn. Seeing both states starts the conclusion's countdown.
    ok = !ok;
    if (!ok) {
        isOn = true;
        Play("Hammer 1");
    } else {
        isOn1 = true;
        Play("Hammer");
    }
}

void ElectricBellController::Update() {
    stateTime_ += engine::Time::deltaTime;
    if (!buttonclick) {
        if (Keyon) {
            // From rest the hammer strikes at once; after that the two states swap each time
            // strokeSeconds has passed. At 0.15 s a stroke, the gong rings about every 0.3 s.
            if (hammerState == "New State") Play("Hammer");
            else if (stateTime_ > strokeSeconds) Play(hammerState == "Hammer" ? "Hammer 1" : "Hammer");
        } else if (hammerState != "New State") {
            Play("New State");
            Wireon = false;
        }
    }
    auto* seq = gameObject()->GetComponent<kit::StepSequencer>();
    engine::GameObject* bench = seq ? seq->childObject() : nullptr;
    if (bench) {
        if (engine::GameObject* hammer = kit::BelowIfAny(bench, hammerName)) {
            const float z = hammerState == "Hammer" ? swing : 0.f;
            hammer->transform()->SetLocalEulerAngles({z, 0, 0});
        }
        for (const std::string& coil : coilNames) {
            if (engine::GameObject* c = kit::BelowIfAny(bench, coil)) {
                // The coils take the brighter colour only in "Hammer 1", when the contact is made,
                // so they flicker in time with the hammer.
                if (auto* r = c->GetComponent<engine::MeshRenderer>())
                    r->material()->set_color(Wireon ? engine::Color{1, 0.55f, 0.2f, 1} : engine::Color{0.85f, 0.5f, 0.22f, 1});
            }
        }
    }
    if (isOn && isOn1 && !end) {
        end = true;
        since_ = 0;
    }
    if (since_ >= 0) {
        since_ += engine::Time::deltaTime;
        if (since_ >= conclusionSeconds) {
            since_ = -1;
            ConclutionMe();
        }
    }
}

void ElectricBellController::ConclutionMe() {
    if (TourOn()) return;
    Inference("Electric Bell", kBellText);
    OfferReset(this);
}

// ---- the part carried onto its place ----

std::optional<engine::Vector3> draganddrop::PointerOnPlane(float y) const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    // A ray almost level with the plane would meet it extremely far away or not at all.
    if (std::abs(ray.direction.y) < 1e-4f) return std::nullopt;
    // Solves origin + t * direction for the height y: from height 2 with a downward part of -0.5,
    // the plane at height 1 is met at t = 2. A t of zero or less lies behind the camera and is
    // refused.
    const float t = (y - ray.origin.y) / ray.direction.y;
    if (t <= 0) return std::nullopt;
    return ray.GetPoint(t);
}

engine::GameObject* draganddrop::Slot() const {
    engine::Transform* parent = transform()->parent();
    engine::GameObject* slot = parent ? kit::BelowIfAny(parent->gameObject(), slotName) : nullptr;
    if (!slot) kit::ReportMissing("the place " + slotName, this);
    return slot;
}

void draganddrop::OnMouseDown() {
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (placed || (c && !c->enabled())) return;  // not its step, or already in its place
    start_ = transform()->position();
    planeY_ = start_.y;
    auto at = PointerOnPlane(planeY_);
    // With no point under the pointer the drag never starts, and the later drag and release calls
    // do nothing.
    if (!at) return;
    dragging_ = true;
    // Keeps the gap between the pressed point and the part's origin, so the part does not jump to
    // the pointer when picked up.
    offset_ = start_ - *at;
    kit::PartGrab::Take(this);  // the bench holds still while the part is carried
}

void draganddrop::OnMouseDrag() {
    if (!dragging_) return;
    // While the pointer is off the plane the part waits at its last position.
    if (auto at = PointerOnPlane(planeY_)) {
        engine::Vector3 p = *at + offset_;
        p.y = planeY_ + 0.03f;  // lifted a little off the board while carried
        transform()->SetPosition(p);
    }
}

void draganddrop::OnMouseUp() {
    if (!dragging_) return;
    dragging_ = false;
    // Released before the place is looked up, so the bench is freed whether the part settles or
    // goes back.
    kit::PartGrab::Let(this);
    engine::GameObject* slot = Slot();
    if (slot) {
        const engine::Vector3 place = slot->transform()->position();
        // What is measured is the pointer, projected to the place's own height, and not the lifted
        // part, so neither the lift nor the grab offset counts.
        auto at = PointerOnPlane(place.y);
        if (at) {
            const float dx = at->x - place.x, dz = at->z - place.z;
            // Only the distance across the board matters: offsets of 0.05 and 0.06 make about
            // 0.078 and settle within 0.08, while 0.06 and 0.06 make about 0.085 and do not.
            if (std::sqrt(dx * dx + dz * dz) <= snapDistance) {
                transform()->SetPosition({place.x, place.y, place.z});
                // Set before the step is answered; from then on OnMouseDown refuses to pick the
                // part up again.
                placed = true;
                InteractNamed(gameObject()->name);
                return;
            }
        }
    }
    // Reached when the place is missing, the pointer misses its plane or the part is let go too
    // far off; it returns to where it was picked up.
    transform()->SetPosition(start_);
}

}  // namespace effects_of_electric_current
