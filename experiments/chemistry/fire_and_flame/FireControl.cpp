#include "experiments/chemistry/fire_and_flame/FireControl.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace FireAndFlame {

using engine::GameObject;

// ---- the scenes ----

namespace {
// The cards' "The fire burns" tiles, which the drag handlers hold.
void ShowFireIcons(bool on) {
    engine::World::Current().ForEachObject(
        [on](GameObject* go) {
            if (auto* drag = go->GetComponent<MouseDetect>(); drag && drag->fireicon)
                kit::Show(drag->fireicon->gameObject(), on);
        },
        true);
}
}  // namespace

void FireScene::Start() {
    ShowFireIcons(true);  // a new visit's fire burns
    kit::Show(co2Cylinder, false);
    kit::Show(uiPanel, false);
    spray() = Spray{};
    // The agent buttons are the lab's and outlive this scene's copy (a reset or another experiment
    // destroys it), so their calls hold it by reference and do nothing once it has gone.
    engine::Ref<FireScene> self(this);
    if (btnCO2) btnCO2->onClick.AddListener([self] { if (self) self->buttonCO2(); });
    if (btnWater) btnWater->onClick.AddListener([self] { if (self) self->buttonWater(); });
    kit::Show(watterParticles, false);
    kit::Show(co2Particles, false);
    kit::Show(waterNozel, false);
    kit::Show(co2Cylinder, false);
    if (auto* e = dynamic_cast<ElectricInteractivity*>(this)) kit::Show(e->electricCurrent, false);
}

void FireScene::OnEnable() {
    BenchPanel::OnEnable();
    // A new visit offers both agents again, neither marked.
    for (auto* b : {btnCO2.get(), btnWater.get()})
        if (b) {
            b->interactable = true;
            b->colors.disabledColor = engine::ColorBlock{}.disabledColor;
        }
}

void FireScene::Choose(engine::Button* chosen, const std::shared_ptr<engine::Sprite>& face, bool water) {
    if (!agent_.empty()) return;
    agent_ = water ? "water" : "co2";
    if (chosen && face)
        if (auto* img = chosen->image()) img->sprite = face;
    kit::Show(waterNozel, water);
    kit::Show(co2Cylinder, !water);
    // Both locked, they would look alike: the chosen one keeps its colour, the other greys, so the
    // card shows which agent is in the student's hand.
    for (auto* b : {btnCO2.get(), btnWater.get()})
        if (b) {
            b->interactable = false;
            b->colors.disabledColor =
                b == chosen ? b->colors.normalColor : engine::Color{0.4f, 0.4f, 0.42f, 1};
        }
}

void FireScene::buttonWater() {
    UIManager* ui = UIManager::instance.get();
    Choose(btnWater.get(), ui ? ui->buttonWaterOn : nullptr, true);
}

void FireScene::buttonCO2() {
    UIManager* ui = UIManager::instance.get();
    Choose(btnCO2.get(), ui ? ui->buttonCO2On : nullptr, false);
}

void FireScene::Aim(GameObject* go) const {
    if (!go || !go->activeInHierarchy() || !cameraObject) return;
    // The point under the pointer as far from the camera as the flames are.
    float depth = 4;
    if (!fireParticles.empty() && fireParticles[0])
        depth = engine::Vector3::Distance(cameraObject->transform()->position(),
                                          fireParticles[0]->transform()->position());
    engine::Vector3 mouse = engine::Input::mousePosition;
    engine::Vector3 at = cameraObject->ScreenToWorldPoint({mouse.x, mouse.y, depth});
    go->transform()->LookAt(at, engine::Vector3::up());
}

void FireScene::Update() {
    Spray& s = spray();
    if (s.onController) {
        if (!electric()) s.statusWater = s.statusCo2 = true;
        Aim(waterNozel.get());
        Aim(co2Cylinder.get());
    } else if (!electric()) {
        s.statusWater = s.statusCo2 = false;
    } else {
        s.statusCo2 = false;
    }
    const bool water = agent_ == "water", co2 = agent_ == "co2";
    if (waterHose) kit::Show(waterHose, waterNozel && waterNozel->activeSelf());
    kit::Show(watterParticles, s.onController && water);
    kit::Show(co2Particles, s.onController && co2);
    if (i < static_cast<int>(fireParticles.size()) && fireParticles[i] && !fireParticles[i]->emission.enabled) {
        ++i;
        if (i == static_cast<int>(fireParticles.size())) {
            MouseDetect::fireoff = true;
            // "The fire burns" goes, words and all, whatever put the fire out (the extinguisher has
            // been put away by then, its handler with it).
            ShowFireIcons(false);
            // Every flame is out: the scene says what put it out.
            if (agent_ == "co2" && !co2ResultText.empty())
                kit::SetText(kit::FindTextComponent(uiPanel.get()), co2ResultText);
            kit::Show(uiPanel, true);
        }
    }
}

void FireScene::PutOutEveryFlame() {
    for (auto& flame : fireParticles) {
        if (!flame) continue;
        if (auto* off = flame->GetComponent<FireOFF>())
            off->PutOut();
        else
            flame->emission.enabled = false;
    }
}

void FireScene::FixedUpdate() {
    Spray& s = spray();
    const bool counting = electric() ? s.statusWater : s.statusCo2;
    if (!counting || !s.onController) return;
    sec = AddStep(sec, engine::Time::fixedDeltaTime);
    if (sec > 10) (electric() ? s.statusWater : s.statusCo2) = false;
}

// ---- the drops ----

void ThrowObject::Update() {
    if (!objectThrow) return;
    const bool held = BuildingInteractivity::sprays.onController || ElectricInteractivity::sprays.onController;
    if (!held) return;
    // Under the bench, so that a bench taken down takes its drops with it.
    FireScene* scene = GetComponentInParent<FireScene>();
    GameObject* drop = engine::Instantiate(objectThrow.get(), scene ? scene->transform() : nullptr);
    if (!drop) return;
    drop->transform()->SetPosition(transform()->position());
    drop->transform()->SetRotation(transform()->rotation());
    drop->SetActive(true);
    if (auto* rb = drop->GetComponent<engine::Rigidbody>()) rb->SetVelocity(transform()->forward() * speed);
    StartCoroutine(DropAfter(drop, lifetime));
}

engine::Routine ThrowObject::DropAfter(engine::Ref<GameObject> drop, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (drop) engine::World::Current().RequestDestroy(drop.get());
}

void FireOFF::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const Spray& b = BuildingInteractivity::sprays;
    const Spray& e = ElectricInteractivity::sprays;
    const std::string& tag = other->gameObject()->tag;
    const bool takes = ((b.statusCo2 || b.statusWater) && tag == "Bullet") ||
                       ((e.statusCo2 || e.statusWater) && tag == "CurrentBullet");
    if (!takes) return;
    PutOut();
}

void FireOFF::PutOut() {
    if (!particles) particles = gameObject()->GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    particles->emission.enabled = false;
    // The flame's own picture goes with its particles.
    if (auto* shape = GetComponent<engine::MeshRenderer>()) shape->set_enabled(false);
    for (int k = 0; k < static_cast<int>(transform()->childCount()); ++k)
        transform()->GetChild(k)->gameObject()->SetActive(false);
}

// ---- the drag ----

void MouseDetect::SetSprays(bool on) {
    for (Spray* s : {&BuildingInteractivity::sprays, &ElectricInteractivity::sprays}) *s = {on, on, on};
}

void MouseDetect::Start() {
    Paint(heat.get(), Side::Green);
    Paint(oxygen.get(), Side::Green);
    Paint(fuel.get(), Side::Green);
    if (fireicon) fireicon->set_enabled(true);
    BuildingInteractivity::sprays.onController = ElectricInteractivity::sprays.onController = false;
}

void MouseDetect::OnEnable() { fireoff = false; }

void MouseDetect::OnMouseDown() {
    // The drag aims the nozzle: the camera does not turn with it.
    kit::PartGrab::Take(this);
    const std::string& n = gameObject()->name;
    if (n == "moving_part") status1 = true;
    if (electric) {
        if (n == "Fire Extinguisher") status2 = true;
        if (n == "Water nozel" && !started_) StartCoroutine(ElectricWater());
    }
}

void MouseDetect::OnMouseDrag() {
    const std::string& n = gameObject()->name;
    if (!started_) {
        // The agent's outcome plays once per visit, from the first moment of the drag.
        started_ = true;
        if (n == "Water nozel" && electric) StartCoroutine(ElectricCurrent());
        if (n == "Fire Extinguisher" && building) StartCoroutine(BuildingExtinguisher());
    }
    if (n != "Water nozel" && electric) kit::Show(electric->electricCurrent, false);
    if (n != "Fire Extinguisher" && building) kit::Show(building->co2Cylinder, false);
    SetSprays(true);
}

void MouseDetect::OnMouseUp() {
    SetSprays(false);
    kit::PartGrab::Let(this);
}

void MouseDetect::OnDisable() { kit::PartGrab::Let(this); }

void MouseDetect::FixedUpdate() {
    // One timer, however many presses began it.
    if (!status1 && !status2) return;
    sec = AddStep(sec, engine::Time::fixedDeltaTime);
    if (sec > 2) {
        Paint(heat.get(), Side::Gr1);
        Paint(oxygen.get(), Side::Gr1);
    }
    if (sec > 4) {
        Paint(heat.get(), Side::Gr2);
        Paint(oxygen.get(), Side::Gr2);
    }
    if (fireoff) {
        Paint(heat.get(), Side::Red);
        Paint(oxygen.get(), Side::Red);
        if (building) Ended("Building On Fire");
        if (electric) Ended("Electric Fire");
    }
}

engine::Routine MouseDetect::ElectricWater() {
    co_await engine::WaitForSeconds(2);
    Paint(heat.get(), Side::Gr2);
    Paint(oxygen.get(), Side::Gr2);
    Paint(fuel.get(), Side::Green);
}

engine::Routine MouseDetect::BuildingExtinguisher() {
    co_await engine::WaitForSeconds(2);
    Paint(heat.get(), Side::Gr2);
    Paint(oxygen.get(), Side::Gr2);
    Paint(fuel.get(), Side::Gr2);
    co_await engine::WaitForSeconds(5);
    if (building) kit::Show(building->co2Particles, false);
    co_await engine::WaitForSeconds(2);
    // The extinguisher has ended the fire: its flames go out with it, and the scene's count of
    // them shows the result in the agent's words, so the card never says "out" over a fire.
    if (building) {
        building->PutOutEveryFlame();
        kit::Show(building->co2Cylinder, false);
    }
    SetSprays(false);
    Ended("Building On Fire");
}

engine::Routine MouseDetect::ElectricCurrent() {
    co_await engine::WaitForSeconds(2);
    if (electric) kit::Show(electric->electricCurrent, true);
    co_await engine::WaitForSeconds(3);
    if (electric) {
        kit::Show(electric->uiPanel, true);
        kit::Show(electric->waterNozel, false);
        kit::Show(electric->electricCurrent, false);
    }
    SetSprays(false);
    Ended("Electric Fire");
}

void MouseDetect::Ended(const std::string& experiment) {
    if (ended_ || !TourOn()) return;
    ended_ = true;
    kit::ModuleEventBus::TriggerEvent(kModule, "instructionEnd", experiment);
}

}  // namespace FireAndFlame
