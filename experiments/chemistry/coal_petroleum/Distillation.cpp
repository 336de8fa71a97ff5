/*
 * Runs the destructive distillation of coal, from the lit burner to the conclusion. The controller
 * singleton holds the shared state: whether the burner and the candle are lit, the last slider
 * value and whether gas is escaping. Animation events set the flame flags, and the slider sends
 * its value as a named event that the controller turns into flame size and fume rates. A coroutine
 * brings out the products in order; once gas escapes, the candle test can run, which unlocks the
 * product buttons and leads to the note and the conclusion. The callouts follow parts of the scene
 * on screen, and a separate spawner releases the bubbles.
 */
#include "experiments/chemistry/coal_petroleum/Distillation.h"

#include <algorithm>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace coal_petroleum {

using engine::GameObject;

const char* const kDistillationConclusion =
    "The combustion of coal in the absence of air is called destructive distillation of coal.\nThe products of this "
    "process are coke, coal tar, ammoniacal liquor and coal gas.";

// Gives 20 particles a second for a full flame of 1 and 2 for a flame of 0.1. A flame of exactly 0
// gives 10, the same as 0.5, so the fumes do not stop when the slider is at its lowest.
float FumeRate(float flame) {
    float r = flame * 20;
    return r == 0 ? 10 : r;
}

namespace {
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
// The add flag decides whether a missing outline is created. Switching off passes false, so no
// component is made just to be disabled.
void Outline(GameObject* go, bool on, bool add) {
    if (!go) return;
    auto* o = go->GetComponent<engine::MeshOutline>();
    if (!o && add) o = go->AddComponent<engine::MeshOutline>();
    if (o) o->set_enabled(on);
}
// Skips a cloud that is not active yet; such a cloud gets its rate from a later call, once Begin
// has activated it.
void Rate(const engine::Ref<engine::ParticleSystem>& p, float flame) {
    if (p && p->gameObject()->activeInHierarchy()) p->emission.rateOverTime = FumeRate(flame);
}
// The object is activated before Play, so the system starts on an active object and Rate no longer
// skips it.
void Begin(const engine::Ref<engine::ParticleSystem>& p) {
    if (!p) return;
    p->gameObject()->SetActive(true);
    p->Play();
}
}  // namespace

// ---- the controller -----------------------------------------------------------------------------

void DistillationofcoalController::Awake() {
    Thin::Awake();
    listeners_[0] = EventManager::StartListening("popup", [this](const std::any&) { PopupMethod(); }, this);
    // The value travels as text and is parsed here; text that does not start with a number gives
    // 0.
    listeners_[1] = EventManager::StartListening(
        "sliderevent", [this](const std::any& a) { Slidervaluechange(std::strtof(kit::ArgText(a).c_str(), nullptr)); },
        this);
    SetTitle(kDistillation);
    // The product buttons are held back in two ways: ProductChain shows each one when its product
    // appears, and Offoutline makes them clickable after the candle test. A button needs both
    // before the student can use it.
    for (auto* b : {&Coke, &CoalTar, &CoalGas})
        if (*b) {
            (*b)->gameObject()->SetActive(false);
            (*b)->interactable = false;
        }
    kit::Show(testtubecoal, false);
    kit::ShowAll(tube_pipe, false);
    kit::Show(BurnerSilderGO, false);
    // Set without notifying, so resetting the slider does not send a flame change.
    if (flameSlider) flameSlider->SetValueWithoutNotify(0);
    if (text) kit::SetText(text.get(), "");
    kit::Show(note, false);
    kit::Show(popup, false);
    // Taken before ApplyFlame first scales the plane. Read any later, it would already be a
    // reduced size, and the flame could not grow back to its full scale.
    if (Bunsane_Plane) flameFullScale = Bunsane_Plane->transform()->localScale;
}

void DistillationofcoalController::Start() {
    // The click handlers hold this reference and test it, so a press that comes after the
    // controller has gone does nothing.
    engine::Ref<DistillationofcoalController> self(this);
    for (auto [button, name] : {std::pair{&Coke, "Coke"}, std::pair{&CoalTar, "Coal Tar"}, std::pair{&CoalGas, "Coal Gas"}})
        if (*button) {
            (*button)->onClick.RemoveAllListeners();
            std::string product = name;
            (*button)->onClick.AddListener([self, product] {
                if (self) self->ShowProduct(product);
            });
        }
    if (resetButton) {
        resetButton->onClick.RemoveAllListeners();
        resetButton->onClick.AddListener(
            [] { EventManager::TriggerEvent("resetExperiment", std::string(kDistillation)); });
    }
}

void DistillationofcoalController::OnEnable() { kit::Show(panel, true); }
void DistillationofcoalController::OnDisable() {
    // Hides the slider as well as the panel, whereas OnEnable brings back only the panel.
    kit::Show(panel, false);
    kit::Show(BurnerSilderGO, false);
}
void DistillationofcoalController::OnDestroy() {
    EventManager::StopListening("popup", listeners_[0]);
    EventManager::StopListening("sliderevent", listeners_[1]);
}

void DistillationofcoalController::ApplyFlame(float value, bool atLeastFloor) {
    if (!Bunsane_Plane) return;
    // FixedUpdate asks for the floor and the slider handler does not, so a slider value of 0
    // settles at a flame of 0.1. The scale factor is then 0.35 + 0.65 * 0.1 = 0.415 of full size,
    // and a size of 1 gives 1. The clamp below limits only this scale; the material gets the size
    // unclamped.
    float size = atLeastFloor ? std::max(value, 0.1f) : value;
    if (auto* r = Bunsane_Plane->GetComponent<engine::MeshRenderer>())
        if (auto m = r->material()) m->SetFloat("_Flame_Size", size);
    // What the student sees of "_Flame_Size": a taller and wider flame.
    float f = 0.35f + 0.65f * std::clamp(size, 0.f, 1.f);
    Bunsane_Plane->transform()->localScale = {flameFullScale.x * f, flameFullScale.y * f, flameFullScale.z * f};
}

void DistillationofcoalController::Slidervaluechange(float value) {
    // Stored even while the burner is off, because Burneronanim passes this value back in when the
    // burner lights.
    sliderchangedvalue = value;
    if (Burneron) {
        ApplyFlame(value, false);
        Rate(cloud2, value);
        Rate(cloud1, value);
        Rate(cloud3, value);
    }
    if (candleoncoal && candle)
        if (auto* a = candle->GetComponent<engine::Animator>()) a->Play("Flame", 1);
}

// Applies the stored slider value again at each fixed step, so a cloud that became active after
// the last slider move still gets its rate.
void DistillationofcoalController::FixedUpdate() {
    if (Burneron) {
        ApplyFlame(sliderchangedvalue, true);
        Rate(cloud2, sliderchangedvalue);
        Rate(cloud1, sliderchangedvalue);
    }
    if (candleoncoal && candle)
        if (auto* a = candle->GetComponent<engine::Animator>()) a->Play("Flame", 1);
}

void DistillationofcoalController::ontube_pipe() {
    kit::ShowAll(tube_pipe, true);
    kit::ShowAll(tubes, false);
}

void DistillationofcoalController::playcloudone() { StartCoroutine(ProductChain()); }

// Counted from the start, the first cloud comes at 2 s, the second with the water drop and bubbles
// at 7 s, the third with the Coal Gas button at 10 s, the candle at 12 s and the tar at 14 s. The
// rest is timed from the end of the tar animation: the burner goes out 1 s after it, and the
// clouds stop at 2, 3 and 4 s, last one first.
engine::Routine DistillationofcoalController::ProductChain() {
    co_await engine::WaitForSeconds(2);
    Begin(cloud1);
    co_await engine::WaitForSeconds(5);
    Begin(cloud2);
    kit::Show(Waterdrop, true);
    kit::Show(bubbles, true);
    co_await engine::WaitForSeconds(3);
    Begin(cloud3);
    if (CoalGas) CoalGas->gameObject()->SetActive(true);
    // Opens the candle test: interactionoflamp::Interact returns without effect until this is set.
    gasEscaping_ = true;
    co_await engine::WaitForSeconds(2);
    // In the tour the candle gets neither outline nor collider here; the test is then started
    // through the "interact1" event, which does not look at the collider.
    if (!TourOn()) {
        for (auto& o : outlinecandles) Outline(o.get(), true, true);
        if (candle)
            if (auto* c = candle->GetComponent<engine::CapsuleCollider>()) c->set_enabled(true);
    }
    co_await engine::WaitForSeconds(2);
    if (tar) {
        tar->SetActive(true);
        if (auto* a = tar->GetComponent<engine::Animator>()) {
            // At this speed a clip of 3 s takes 10 s, and the loop below waits for its end, so
            // changing the speed also moves the moment when the burner goes out.
            a->speed = 0.3f;
            a->Play("Tar", 0, 0);
        }
    }
    if (CoalTar) CoalTar->gameObject()->SetActive(true);
    if (tar)
        if (auto* a = tar->GetComponent<engine::Animator>()) {
            // Held as a reference and tested on each pass, because the loop runs over many frames
            // and the tar may be destroyed in the meantime.
            engine::Ref<engine::Animator> anim(a);
            while (anim && anim->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) co_await engine::NextFrame();
        }
    co_await engine::WaitForSeconds(1);
    // Cleared before the candle's animator is reset; otherwise the next FixedUpdate would play
    // "Flame" again over the default pose.
    candleoncoal = false;
    if (candle)
        if (auto* a = candle->GetComponent<engine::Animator>()) {
            a->Play("default", 0);
            a->Play("New State", 0);
            a->Rebind();
            a->Update(0);
        }
    if (Burner)
        if (auto* a = Burner->GetComponent<engine::Animator>()) a->Play("Default", 0);
    // From here on slider moves are still stored but no longer reach the flame or the clouds.
    Burneron = false;
    // Coke is what the heating leaves in the tube once the gas and the tar have been driven off:
    // its button comes as the burner goes out, not while the coal is still coal.
    if (Coke) Coke->gameObject()->SetActive(true);
    if (Bunsane_Plane)
        if (auto* r = Bunsane_Plane->GetComponent<engine::MeshRenderer>()) r->set_enabled(false);
    kit::Show(Waterdrop, false);
    co_await engine::WaitForSeconds(1);
    if (cloud3) cloud3->Stop();
    co_await engine::WaitForSeconds(1);
    if (cloud2) cloud2->Stop();
    co_await engine::WaitForSeconds(1);
    if (cloud1) cloud1->Stop();
}

// Each call runs as its own coroutine, so Offoutline can start two delays that count side by side,
// not one after the other.
engine::Routine DistillationofcoalController::After(float seconds, void (DistillationofcoalController::*what)()) {
    co_await engine::WaitForSeconds(seconds);
    (this->*what)();
}

// Ends the candle test. The note comes 3 s after this call; the conclusion comes 10 s after it in
// free play, while in the tour the popup comes after 5 s. The buttons become clickable at once,
// though Coke and Coal Tar stay hidden until ProductChain shows them.
void DistillationofcoalController::Offoutline() {
    for (auto& o : outlinecandles) Outline(o.get(), false, false);
    Interactable(Coke, true);
    Interactable(CoalTar, true);
    Interactable(CoalGas, true);
    StartCoroutine(After(3, &DistillationofcoalController::lightm));
    if (!TourOn())
        StartCoroutine(After(10, &DistillationofcoalController::ConclutionMe));
    else
        StartCoroutine(After(5, &DistillationofcoalController::kuku));
}

void DistillationofcoalController::lightm() {
    kit::Show(note, true);
    if (text) kit::SetText(text.get(), kCoalGasNote);
}

// The ending in free play: the inference is shown directly and without the popup. The reset images
// appear even if there is no inference panel.
void DistillationofcoalController::ConclutionMe() {
    if (auto* p = InferencePanelSetText::instance.get()) {
        p->ShowInference(kDistillation, kDistillationConclusion, 0.1f);
        p->FirstClick = true;
    }
    ShowResetImagesOf(gameObject());
}

void DistillationofcoalController::kuku() {
    if (auto* p = InferencePanelSetText::instance.get()) {
        // In the tour the conclusion rises as the popup's panel; its lowering press goes on.
        if (TourOn())
            p->ShowInference(kDistillation, kDistillationConclusion, 0.1f);
        else
            p->SetTexts(kDistillation, kDistillationConclusion);
        p->FirstClick = true;
    }
    kit::Show(popup, true);
}

void DistillationofcoalController::Inforeset() {
    if (TourOn()) EventManager::TriggerEvent("instructionEnd", std::string(kDistillation));
}

void DistillationofcoalController::ShowProduct(const std::string& product) {
    // The names have to match the ones bound to the buttons in Start exactly; a name without an
    // entry shows nothing.
    static const std::pair<const char*, const char*> kWhat[] = {
        {"Coke", "Coke is a tough, porous, black substance left in the test tube. It is almost pure carbon and "
                 "is used in the manufacture of steel and in the extraction of many metals."},
        {"Coal Tar", "Coal tar is a black, thick liquid with an unpleasant smell, collected at the bottom of the "
                     "water tube. It gives synthetic dyes, drugs, explosives, perfumes, plastics and paints."},
        {"Coal Gas", "Coal gas escapes from the delivery tube and burns: it is combustible and used as a fuel."}};
    for (auto [name, what] : kWhat)
        if (product == name)
            if (auto* p = InferencePanelSetText::instance.get()) {
                p->ShowInference(name, what, 0.1f);
                p->FirstClick = true;
            }
}

// ---- the flame slider -----------------------------------------------------------------------------

void Slidermove::Awake() {
    Thin::Awake();
    listeners_[0] = EventManager::StartListening("oohii", [this](const std::any&) { sliderOn(); }, this);
    listeners_[1] = EventManager::StartListening("oohuu", [this](const std::any&) { sliderOff(); }, this);
}

void Slidermove::Start() {
    if (slider) slider->onValueChanged.AddListener([this](float v) { Valuecanges(v); });
}

void Slidermove::OnDestroy() {
    EventManager::StopListening("oohii", listeners_[0]);
    EventManager::StopListening("oohuu", listeners_[1]);
}

void Slidermove::sliderOn() {
    kit::Show(BurnerSlider, true);
    if (TourOn()) kit::Show(Instrection, true);
}
void Slidermove::sliderOff() { kit::Show(BurnerSlider, false); }

void Slidermove::Valuecanges(float value) {
    // Sent as text, the form in which the controller's listener reads it.
    EventManager::TriggerEvent("sliderevent", kit::ArgText(std::any(value)));
    // Only the exact value 1 completes the step; 0.99 changes the flame but leaves the instruction
    // showing.
    if (value == 1) {
        kit::Show(Instrection, false);
        Cokeon();
    }
}

// Cokeon is called directly even though setting the slider may already have reached it through
// Valuecanges. The doonce flag makes a second call harmless.
void Slidermove::slider2high() {
    if (slider) slider->set_value(1);
    kit::Show(Instrection, false);
    Cokeon();
}

void Slidermove::Cokeon() {
    // The flag is set only during the tour, so a full flame in free play does not use up the one
    // showing of the coke instruction.
    if (TourOn() && !doonce) {
        doonce = true;
        kit::Show(Cokeinstructio, true);
    }
}

// ---- animation events ---------------------------------------------------------------------------

void Burneron::Burneronanim() {
    if (auto* c = DistillationofcoalController::instance.get()) {
        // Set before Slidervaluechange is called, since that method leaves the flame alone while
        // this flag is false.
        c->Burneron = true;
        // The flame takes the slider's value at once (the slider may have been moved before).
        c->Slidervaluechange(c->sliderchangedvalue);
    }
}
void Candleon::candleonstand() {
    // Only the flag is set here; the controller's next FixedUpdate starts the flame animation.
    if (auto* c = DistillationofcoalController::instance.get()) c->candleoncoal = true;
}
void Candleon::candleoffstand() {
    if (auto* c = DistillationofcoalController::instance.get()) c->candleoncoal = false;
}

void Coalandwateronoff::Start() {
    // The full height has to be read before the liquid is flattened to 0.001 below, because Fill
    // scales back up to it.
    if (liquid1) restHeight_ = liquid1->transform()->localScale.y;
    if (liquid1)
        if (auto m = liquid1->material()) {
            m->SetFloat("_FillAmount", 0);
            liquid1->transform()->localScale.y = 0.001f;
        }
}
void Coalandwateronoff::onwater() { kit::Show(testtubewater, true); }
void Coalandwateronoff::offwater() { kit::Show(testtubewater, false); }
void Coalandwateronoff::oncoal() { kit::Show(testubecoal, true); }
void Coalandwateronoff::offcoal() { kit::Show(testubecoal, false); }

float Coalandwateronoff::FillAmount() const {
    if (!liquid1) return 0;
    auto m = liquid1->material();
    return m ? m->GetFloat("_FillAmount") : 0;
}

void Coalandwateronoff::startliquidfill() {
    // The fill starts once; repeated calls neither restart it nor run a second coroutine on the
    // same liquid.
    if (doonce) return;
    doonce = true;
    elapsedTime = 0;
    StartCoroutine(Fill());
}

// Each frame moves the current amount towards 0.4 by the elapsed share of the time. With waitTime
// 2, elapsedTime 0.5 and an amount of 0.1, the new amount is 0.1 + 0.3 * 0.25 = 0.175, and the
// height is 0.175 / 0.4 = 0.4375 of the full one. If waitTime is 0, the loop and its division are
// skipped and the liquid is full at once.
engine::Routine Coalandwateronoff::Fill() {
    while (elapsedTime < waitTime) {
        if (liquid1)
            if (auto m = liquid1->material()) {
                float now = m->GetFloat("_FillAmount");
                float v = now + (0.4f - now) * (elapsedTime / waitTime);
                m->SetFloat("_FillAmount", v);
                liquid1->transform()->localScale.y = std::max(restHeight_ * v / 0.4f, 0.001f);
            }
        elapsedTime += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // The loop can end on a share below 1, so the exact final amount and height are set here.
    if (liquid1)
        if (auto m = liquid1->material()) {
            m->SetFloat("_FillAmount", 0.4f);
            liquid1->transform()->localScale.y = restHeight_;
        }
}

// ---- the candle test ------------------------------------------------------------------------------

void interactionoflamp::Start() {
    listener_ = EventManager::StartListening("interact1", [this](const std::any&) { Interact(); }, this);
}
void interactionoflamp::OnDestroy() { EventManager::StopListening("interact1", listener_); }

// The click respects the collider, which ProductChain enables outside the tour; the "interact1"
// event calls Interact without this test.
void interactionoflamp::OnMouseDown() {
    auto* c = gameObject()->GetComponent<engine::CapsuleCollider>();
    if (c && c->enabled()) Interact();
}

void interactionoflamp::Interact() {
    auto* d = DistillationofcoalController::instance.get();
    // Before the coal gas escapes there is nothing to test (the candle stays where it is).
    if (!d || !d->GasEscaping()) return;
    // Disabled first, so a second click cannot run Offoutline again and start its delays twice.
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    d->Offoutline();
    d->Offexperiment();
    if (auto* a = gameObject()->GetComponent<engine::Animator>())
        if (!animationTrigger.empty()) a->Play(animationTrigger, 0, 0);
}

// ---- callouts -------------------------------------------------------------------------------------

void ScreenCallout::LateUpdate() {
    GameObject* anchor = Anchor();
    engine::Camera* cam = engine::Camera::main();
    if (!anchor || !cam) return;
    GameObject* marker = kit::ChildIfAny(gameObject(), 0);
    if (!marker) return;
    // The offsets are given for a screen 1080 high: at a height of 720, k is 0.667 and an offset
    // of 90 becomes 60.
    const float k = static_cast<float>(engine::Screen::height()) / 1080.f;
    engine::Vector3 at = cam->WorldToScreenPoint(anchor->transform()->position());
    marker->transform()->SetPosition({at.x, at.y, 0});
    engine::Vector3 p = marker->transform()->position();
    if (GameObject* one = kit::ChildIfAny(gameObject(), 1)) {
        one->transform()->SetPosition({p.x + offset1.x * k, p.y + offset1.y * k, p.z});
        // The search includes inactive objects, so the button is found even while its callout is
        // hidden. Bind runs here on each frame, so an override must be able to run repeatedly.
        if (auto* b = one->GetComponentInChildren<engine::Button>(true)) Bind(b);
    }
    if (GameObject* two = kit::ChildIfAny(gameObject(), 2))
        two->transform()->SetPosition({p.x + offset2.x * k, p.y + offset2.y * k, p.z});
}

namespace {
// The lamp is the candle's second child; both callouts of the candle anchor to it, so the order of
// the candle's children matters.
GameObject* Lamp() {
    auto* d = DistillationofcoalController::instance.get();
    if (!d || !d->candle) return nullptr;
    return kit::ChildIfAny(d->candle.get(), 1);
}
}  // namespace

GameObject* CandleObserve::Anchor() const { return Lamp(); }
void CandleObserve::Bind(engine::Button* b) {
    // Without this removal each frame would add another listener, and one click would raise the
    // event many times.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([] { EventManager::TriggerEvent("popup", std::string()); });
}
GameObject* CandleInfotext::Anchor() const { return Lamp(); }
void CandleInfotext::LateUpdate() {
    ScreenCallout::LateUpdate();
    auto* d = DistillationofcoalController::instance.get();
    // The base class only places the callout; this shows it once the gas can be tested, so the
    // student is not offered a test that Interact would refuse.
    kit::Show(kit::ChildIfAny(gameObject(), 1), d && d->GasEscaping());
}
void CandleInfotext::Bind(engine::Button* b) {
    b->onClick.RemoveAllListeners();
    GameObject* lamp = Lamp();
    // Copied as text, so the click does not depend on the lamp still existing.
    std::string name = lamp ? lamp->name : std::string();
    b->onClick.AddListener([name] { EventManager::TriggerEvent("interact1", name); });
}
GameObject* coke::Anchor() const {
    auto* d = DistillationofcoalController::instance.get();
    if (!d) return nullptr;
    // Inactive children are searched too, so the anchor is found while the coke is still hidden.
    auto* marker = d->gameObject()->GetComponentInChildren<coketibe>(true);
    return marker ? marker->gameObject() : nullptr;
}

// ---- bubbles --------------------------------------------------------------------------------------

void BubbleScript::Start() { scaleChange = {0.0005f, 0.0005f, 0.0005f}; }

void BubbleScript::Update() {
    age_ += engine::Time::deltaTime;
    // The age limit removes a bubble that meets no "Burst" trigger; the return keeps the rest of
    // the update off an object being destroyed.
    if (age_ >= lifetime) {
        engine::Destroy(gameObject());
        return;
    }
    engine::Transform* t = transform();
    t->localScale = t->localScale + scaleChange;
    // The bubble rises along its own tilted up axis, so the small random rotation given by
    // bubbleRelease makes the bubbles spread out.
    t->localPosition = t->localPosition + t->localRotation * engine::Vector3::up() * (riseSpeed * engine::Time::deltaTime);
}

void BubbleScript::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->name == "Burst") engine::Destroy(gameObject());
}

namespace {
// One generator with a fixed seed serves every draw here, so a run repeats the same sequence of
// numbers.
std::mt19937& Dice() {
    static std::mt19937 dice(17);
    return dice;
}
// An upper limit below the lower one is raised to it, as the distribution requires ordered limits:
// Between(3, 1) gives 3.
float Between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, std::max(lo, hi))(Dice()); }
}  // namespace

void bubbleRelease::OnEnable() { StartCoroutine(Release()); }

// Draws a new interval each frame; Release uses whichever value is current when it begins its next
// wait.
void bubbleRelease::Update() { randomTime = Between(minRandomRange, maxRandomRange); }

engine::Routine bubbleRelease::Release() {
    while (true) {
        // The first wait can begin before Update has drawn an interval, so the minimum is enforced
        // here as well.
        co_await engine::WaitForSeconds(std::max(randomTime, minRandomRange));
        // A missing template ends the loop; it starts again only when the component is next
        // enabled.
        if (!bubble) co_return;
        // The copy goes under the releaser's parent, so the releaser's local position can be
        // copied as it is. The copy is activated last, after its place and tilt are set.
        GameObject* b = engine::Instantiate(bubble.get(), transform()->parent());
        b->transform()->localPosition = transform()->localPosition;
        b->transform()->localRotation = engine::Quaternion::Euler({0, 0, Between(-10, 10)});
        b->SetActive(true);
    }
}

}  // namespace coal_petroleum
