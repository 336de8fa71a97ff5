// The module's event script: how the bench reacts to each part's event, and the follow-ups of the
// dynamic steps.
#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/chemistry/changes_around_us/AnswerProvider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/chemistry/changes_around_us/Thermameter.h"
#include "experiments/chemistry/changes_around_us/ThermameterObject.h"
#include "experiments/kit/bench/BenchParts.h"

namespace ChangesAroundUs {

using engine::GameObject;
using engine::Log;

namespace {
GameObject* Named(const char* name) { return kit::FindActive(name); }
void Play(const char* name, const char* state) { kit::PlayState(Named(name), state); }
void ShowChild(const char* name, int i, bool on) { kit::Show(kit::Child(Named(name), i), on); }
void MeshOn(GameObject* go, bool on) {
    if (go)
        if (auto* r = go->GetComponent<engine::MeshRenderer>()) r->set_enabled(on);
}
std::string NameOf(GameObject* go) { return go ? go->name : std::string(); }
std::string ParentName(kit::InteractiveObjectTrigger* p) {
    engine::Transform* t = p->transform()->parent();
    return t ? t->gameObject()->name : std::string();
}
void Thermo(const std::string& name, bool add, float delay, int tempMax, int tempMin, float speed) {
    ThermameterObject m;
    m.name = name;
    m.start = true;
    m.add = add;
    m.delay = delay;
    m.tempMax = tempMax;
    m.tempMin = tempMin;
    m.speed = speed;
    EventManager::TriggerEvent("StartThermameter", m);
}
void Clock() { EventManager::TriggerEvent("StartClock", std::string("Start")); }
void Lapse(bool start) { EventManager::TriggerEvent("TimeLapse", std::string(start ? "Start" : "Stop")); }
void SetReversable(std::vector<bool>& v, size_t i) {
    if (v.size() <= i) v.resize(i + 1, false);
    v[i] = true;
}
}  // namespace

void ExperimentObject::Reactions(kit::InteractiveObjectTrigger* part, const std::string& e) {
    GameObject* self = part->gameObject();
    auto later = [this](engine::Routine r) { StartCoroutine(std::move(r)); };

    // Making pizza base.
    if (e == "Wheat_Powder") {
        Clock();
        later(EnableGameObjectAfterDelay(2, kit::Child(Named("Stianer_2"), 0)));
        later(DisableGameObjectAfterDelay(2.25f, kit::Child(self, 0)));
    }
    if (e == "BeakerPizza") later(EnableRendererAfterDelay(2.5f, Named("water_Lavel Variant")));
    if (e == "Stianer_2_Shake") {
        Play("WheatBowl", "Bowl_Powder");
        MeshOn(Named("WheatBowl"), true);
    }
    if (e == "bowl") {
        later(DisableGameObjectAfterDelay(2, Named("WheatBowl")));
        later(EnableRendererAfterDelay(2, Named("Powder")));
        Play("Powder", "PowderPour");
    }
    if (e == "TurnOnDoughMaker") {
        ShowChild("Dough_F 1", 0, true);
        later(DisableGameObjectAfterDelay(10, Named("Dough_F 1")));
        Play("Powder", "creating_Dough");
        later(DisableRendererAfterDelay(1, Named("water_Lavel Variant")));
    }
    if (e == "MakePizzaBase") {
        later(DisableRendererAfterDelay(2, Named("Powder")));
        later(EnableRendererAfterDelay(2, Named("RawPizzaBase")));
        Play("Pizza Base", "pizza_Oven");
        later(EnableGameObjectAfterDelay(0.1f, kit::Child(Named("PizzaMakingHand"), 0)));
    }
    if (e == "CloseOvenDoor") {
        later(EnableRendererAfterDelay(2, Named("Pizza Base")));
        later(DisableGameObjectAfterDelay(2, Named("RawPizzaBase")));
    }

    // Weighing objects: one weight child shown at a time on the rubber band and the spring.
    const char* sizes[3] = {"100G", "200G", "500G"};
    for (int k = 0; k < 3; ++k) {
        if (e != sizes[k]) continue;
        for (const char* holder : {"Rubber", "Spring"}) {
            if (k > 0) ShowChild(holder, k - 1, false);
            ShowChild(holder, k, true);
        }
        const char* grams[3] = {"100g", "200g", "500g"};
        Play("Rubber", (std::string("Rubber") + grams[k]).c_str());
        Play("Spring", (std::string("Spring") + grams[k]).c_str());
    }

    // Filtering sand.
    if (e == "Spoon") {
        kit::PlayState(self, "Spoon");
        Play("Beaker", "Mud_Pour");
        Play("Soil_Powder", "Soil");
        Clock();
    } else if (e == "Splinter") {
        kit::PlayState(self, "Splinter");
        Play("Beaker", "MixingSoil");
        ObjReaction = Named("Beaker");
        SetReversable(isReversable, 1);
    } else if (e == "Beaker") {
        kit::PlayState(self, "Beaker");
        Play("Beaker1", "Beaker1_Fill");
        Lapse(false);
    } else if (e == "Beaker1") {
        kit::PlayState(self, "Beaker1");
        Play("Beaker2", "Beaker2_Fill");
        Play("Filter_Paper", "Filter_Papar");
    } else if (e == "Filter_Funnel") {
        kit::PlayState(self, "Filter_Funnel");
    } else if (e == "Filter_Papar") {
        GameObject* paper = Named("Filter_Paper");
        if (paper) {
            if (auto* a = paper->GetComponent<engine::Animator>()) a->set_enabled(true);
            MeshOn(paper, true);
        }
        ObjReaction = paper;
    }

    // Evaporation & Condensation.
    if (e == "Beaker4") {
        kit::PlayState(self, "Beaker4");
        Clock();
    } else if (e == "China_dish") {
        kit::PlayState(self, "China_dish");
        Play("Beaker_2", "Beaker_5_Liquid");
        Play("Beaker", "Water_Evapo");
        later(StartTimeLapseAfterDelay(3));
        later(StopTimeLapseAfterDelay(15));
    } else if (e == "Burner") {
        kit::Show(kit::Child(self, 0), true);
        later(StartBoiling());
        if (!TourOn()) Lapse(true);
        engine::Transform* parent = self->transform()->parent();
        ObjReaction = parent ? parent->gameObject() : nullptr;
        Thermo(NameOf(Named("thermameter")), true, 1, 0, 0, 0.1f);
    } else if (e == "BurnerOff") {
        kit::Show(kit::Child(self, 0), false);
    } else if (e == "Spoon_1") {
        kit::PlayState(self, "Spoon_1");
        Play("Beaker", "SaltPour");
    } else if (e == "Splinter_1") {
        kit::PlayState(self, "Splinter_1");
        Play("Beaker", "SaltDissolve");
    } else if (e == "Thermameter") {
        kit::PlayState(self, "Thermameter");
    } else if (e == "ThermamerterBack") {
        kit::PlayState(self, "ThermamerterBack");
        Lapse(false);
        Thermo(NameOf(Named("thermameter")), false, 1, 25, 100, 0);
    }

    // Expansion & Contraction: Cartwheel.
    if (e == "Pliers") {
        Play("Pliers2", "Pliers1");
        later(EnableRendererAfterDelay(2.4f, Named("Metal_rim (2)")));
        later(DisableGameObjectAfterDelay(1, Named("Metal_rim (1)")));
    }
    if (e == "Bucket") {
        Play("Bhaap", "Bhaap");
        Play("Metal_rim (2)", "Cooldown");
        later(EnableGameObjectAfterDelay(3, kit::Child(Named("Wood_Stand"), 3)));
    }

    // Melting & Freezing.
    if (e == "BeakerMelting") {
        Clock();
        later(EnableRendererAfterDelay(1.8f, kit::Child(Named("Container1"), 0)));
        later(PlayAnimationAfterDelay(1.8f, Named("Container1"), "IncreaseWaterInContainer1"));
        later(EnableRendererAfterDelay(7.5f, kit::Child(Named("Container"), 0)));
        later(PlayAnimationAfterDelay(7.5f, Named("Container"), "IncreaseWaterInContainer"));
    }
    if (e == "Refrigerator01") {
        Play("Container1", "water_Ice");
        Play("Container", "water_Ice");
    }
    if (e == "BurnerSwitchON") {
        later(ShowBunsenBurnerOffMessage());
        MeshOn(Named("Bunsane_Plane Variant"), true);
        Thermo("thermameter (1)", true, 1, 100, 0, 0.1f);
        Thermo("thermameter", true, 1, 25, 0, 0.5f);
        Play("Container", "ice_Water");
        Play("Container1", "ice_Water");
    } else if (e == "Thermameter1") {
        Thermo(ParentName(part), false, 6, 0, 0, 0);
    } else if (e == "Thermo2Move") {
        Thermo(ParentName(part), false, 3, 0, 0, 0);
    } else if (e == "Thermo2_RE") {
        later(DisableGameObjectAfterDelay(6, Named("Bubbles (2)")));
        later(DisableGameObjectAfterDelay(6, Named("Vepor (2)")));
        SetReversable(isReversable, 13);
        Thermo(NameOf(Named("thermameter (1)")), false, 1, 25, 100, 0);
    }
}

engine::Routine ExperimentObject::FollowUp(std::string e, bool* showQuiz) {
    if (e == "BurnerSwitchON") {
        *showQuiz = false;
        Clock();
        Lapse(true);
        co_await engine::WaitForSeconds(14.5f);
        ShowChild("Container", 2, true);
        co_await engine::WaitForSeconds(0.5f);
        ShowChild("Container", 1, true);
        co_await engine::WaitForSeconds(1);
        Lapse(false);
    } else if (e == "Burner") {
        *showQuiz = false;
        co_await engine::WaitForSeconds(10);
        Lapse(false);
    } else if (e == "Refrigerator01" || e == "CloseOvenDoor") {
        *showQuiz = false;
        Lapse(true);
        co_await engine::WaitForSeconds(e == "Refrigerator01" ? 15.f : 10.f);
        Lapse(false);
    } else if (e == "Splinter") {
        *showQuiz = false;
        ShowReversableQuiz();
        engine::Ref<GameObject> quiz = ReversableQuiz;
        // Named first: a by-value capture inside the awaited expression would be destroyed twice.
        std::function<bool()> closed = [quiz] { return !quiz || !quiz->activeInHierarchy(); };
        co_await PauseWhile(closed);
        Lapse(true);
        Play("Beaker", "Beaker_Water_Color");
        co_await engine::WaitForSeconds(10);
        Lapse(false);
    } else if (e == "Thermo2_RE") {
        co_await engine::WaitForSeconds(1);
    } else if (e == "Spring") {
        *showQuiz = false;
        // Cleared before the watch starts, so a watch that finds the end at once is not undone.
        isExpOver = false;
        StartCoroutine(HandleWeighingExperiment());
    }
}

engine::Routine ExperimentObject::ShowBunsenBurnerOffMessage() {
    for (;;) {
        co_await engine::WaitForSeconds(5);
        GameObject* t = Named("thermameter (1)");
        auto* thermo = t ? t->GetComponent<Thermameter>() : nullptr;
        if (thermo && thermo->Temp_limit_Min >= 100) break;
    }
    MeshOn(Named("Bunsane_Plane Variant"), false);
    StartCoroutine(EnableGameObjectAfterDelay(1, FindInActiveByName("ShowBurnerOffMessage")));
}

engine::Routine ExperimentObject::HandleWeighingExperiment() {
    weightObjectLeft = Named("MainWeightLeft");
    weightObjectRight = Named("MainWeightRight");
    for (GameObject* w : {weightObjectLeft.get(), weightObjectRight.get()}) {
        if (!w) continue;
        kit::SetOutline(w, true);
        for (auto* cap : w->GetComponentsInChildren<engine::CapsuleCollider>(true)) {
            cap->set_enabled(true);
            cap->isTrigger = true;
        }
        for (auto* child : w->GetComponentsInChildren<engine::Transform>(true))
            kit::SetOutline(child->gameObject(), true);
    }
    GameObject* stand = Named("Stand");
    engine::Ref<AnswerProvider> provider = stand ? stand->GetComponent<AnswerProvider>() : nullptr;
    for (;;) {
        // Acts one second after reading, on the value read.
        bool over = provider && provider->isExperimentOver;
        co_await engine::WaitForSeconds(1);
        if (over) {
            isExpOver = true;
            StartCoroutine(ShowEndOfRun());
            co_return;
        }
    }
}

}  // namespace ChangesAroundUs
