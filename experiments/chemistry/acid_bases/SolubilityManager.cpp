/*
 * Turns clicks on the salt shakers into movement, guidance steps and resets. Update casts a ray
 * from the mouse and passes the hit to SaltClicked, which records the shaker and sets
 * isSaltClicked; while that flag is set, Update also glides the shaker towards target.
 * ResetPosition puts the shakers home at once, while the solution's colour and sediment are
 * restored later, through the ResetToDefault coroutine.
 */
#include "experiments/chemistry/acid_bases/SolubilityManager.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "experiments/chemistry/acid_bases/FillEmptyWater.h"
#include "experiments/chemistry/acid_bases/SaltShaker.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace AcidBases {

// The whole name must match: "Salt_1" and "Salt_14" pass, while "Salt_15" and "Salt_01" do not.
bool SolubilityManager::IsSaltName(const std::string& name) {
    for (int k = 1; k <= 14; ++k)
        if (name == "Salt_" + std::to_string(k)) return true;
    return false;
}

void SolubilityManager::Start() {
    tapObject = kit::BelowIfAny(gameObject(), ShakerBase::kTap);
    engine::GameObject* rack = kit::Child(gameObject(), 0, this);
    if (!rack) return;
    for (auto* s : rack->GetComponentsInChildren<SaltShaker>(true)) allSaltShakerChildren.push_back(s);
    for (auto* s : rack->GetComponentsInChildren<SaltShakerInsoluable>(true))
        allSaltShakerInsoluableChildren.push_back(s);
    // The world position stored here is the home that ResetPosition returns to, so recording has
    // to happen before any shaker has moved.
    auto record = [&](engine::GameObject* go) {
        allChildrenVectors.push_back({go, go->name, go->transform()->position(), {}});
    };
    for (auto& s : allSaltShakerChildren) record(s->gameObject());
    for (auto& s : allSaltShakerInsoluableChildren) record(s->gameObject());
}

void SolubilityManager::Update() {
    if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverGameObject())
        if (engine::Camera* cam = engine::Camera::main()) {
            engine::RaycastHit hit;
            // Trigger volumes are ignored, so the beaker's own trigger cannot take a click meant
            // for a shaker behind it.
            if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, 100,
                                         engine::Physics::DefaultRaycastLayers,
                                         engine::QueryTriggerInteraction::Ignore) &&
                hit.collider)
                SaltClicked(hit.collider->gameObject());
        }
    if (isSaltClicked && clickedObject && target) {
        engine::Transform* t = clickedObject->transform();
        // The speed is in units per second and MoveTowards does not overshoot, so the shaker rests
        // at the target while the flag stays set.
        t->SetPosition(engine::Vector3::MoveTowards(t->position(), target->transform()->position(),
                                                    speed * engine::Time::deltaTime));
    }
}

void SolubilityManager::SaltClicked(engine::GameObject* hit) {
    auto* water = FillEmptyWater::instance.get();
    // A missing water object, a missing collider and a disabled collider all count as dry, and the
    // click is then only logged.
    const bool wet = water && water->col && water->col->enabled();
    if (!hit || !IsSaltName(hit->name) || !wet) {
        engine::Log::Info("no component attached");
        return;
    }
    // The hints name copper sulphate, then sodium chloride, but the student may take any salt:
    // whichever soluble salt comes first is the first, any other the second; an insoluble one
    // takes the hint to what insoluble salts do, so it never asks to watch a salt dissolve.
    if (clickedObject.get() != hit) {
        if (hit->GetComponent<SaltShakerInsoluable>()) {
            if (kit::AtStep(kPickSalt) || kit::AtStep(kSecondSalt)) kit::JumpToStep(kSaltsDone);
        } else if (kit::AtStep(kPickSalt)) {
            kit::ReportStep(kPickSalt);
        } else {
            kit::ReportStepAtGate(kSecondSalt);
        }
    }
    // The reset must come before the branches below: it clears isSaltClicked and the hasMoved
    // flags, which those branches then set for the newly chosen shaker.
    if (clickedObject && clickedObject.get() != hit) {
        StartCoroutine(ResetToDefault());
        ResetPosition();
        StartCoroutine(ResetingText(""));
    }
    clickedObject = hit;
    if (auto* s = hit->GetComponent<SaltShaker>()) {
        if (s->hasMoved) {
            ResetPosition();
            s->hasMoved = false;  // a second click sends it home
        } else {
            StartCoroutine(ResetingText("Unsaturated"));
            isSaltClicked = true;
            s->hasMoved = true;
        }
    } else if (auto* s = hit->GetComponent<SaltShakerInsoluable>()) {
        if (s->hasMoved) {
            ResetPosition();
            s->hasMoved = false;
        } else {
            isSaltClicked = true;
            s->hasMoved = true;
        }
    }
}

void SolubilityManager::ResetPosition() {
    engine::Log::Info("Reseeting the salt containers : ");
    for (auto& d : allChildrenVectors) {
        if (!d.objSalt) continue;
        d.objSalt->transform()->SetPosition(d.posSalt);
        // Going through the base class clears the flag on both kinds of shaker, so the next click
        // on either sends it out again.
        if (auto* s = d.objSalt->GetComponent<ShakerBase>()) s->hasMoved = false;
    }
    // Without this, Update would pull the clicked shaker back towards the target on the next
    // frame.
    isSaltClicked = false;
}

engine::Routine SolubilityManager::ResetToDefault() {
    co_await engine::WaitForSeconds(1);
    ClearSolution();
}

void SolubilityManager::ClearSolution() {
    kit::Show(kit::BelowIfAny(gameObject(), "Inf"), true);
    isParticleShow = false;
    engine::Log::Info("Resetting everythings");
    if (auto* water = FillEmptyWater::instance.get())
        if (water->liqMat)
            if (auto m = water->liqMat->material()) m->set_color(water->initColor);
    // This sediment keeps its object active and loses only its renderer, while "Sediment" below is
    // hidden as a whole object.
    if (engine::GameObject* soluble = kit::BelowIfAny(gameObject(), "SoluableSediment"))
        if (auto* r = soluble->GetComponent<engine::Renderer>()) r->set_enabled(false);
    kit::Show(kit::BelowIfAny(gameObject(), "Sediment"), false);
}

// The text is taken by value because the coroutine outlives the call: a reference to the temporary
// string made from a literal would dangle after the wait.
engine::Routine SolubilityManager::ResetingText(std::string val) {
    co_await engine::WaitForSeconds(0.5f);
    if (LiquidStatusText) kit::SetText(LiquidStatusText.get(), val);
}

}  // namespace AcidBases
