#include "experiments/physics/vector/Screen.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/HintChain.h"
#include "experiments/physics/vector/Boats.h"

namespace Vector {

namespace {

const engine::Color kMarked{0x58 / 255.f, 0x5E / 255.f, 0x55 / 255.f, 1};
const engine::Color kMarkedLocked{0.28f, 0.3f, 0.27f, 1};
const engine::Color kLocked{0.75f, 0.76f, 0.78f, 1};

// The click box the ray met ("Boat1Click", "Boat2Click", "RaftClick"), or "" for anything else: a
// boat whose click box the tour has switched off takes no click through its hull.
std::string ClickedName(engine::GameObject* hit) {
    if (!hit) return {};
    const std::string& n = hit->name;
    return n == "Boat1Click" || n == "Boat2Click" || n == "RaftClick" ? n : std::string();
}

}  // namespace

Physics_Handler* UIHandler::physics() const { return Physics_Handler::instance.get(); }

void UIHandler::Awake() {
    Thin::Awake();
    engine::Time::timeScale = 1;
}

void UIHandler::Start() {
    m_bPause = false;
    ChangeButtonColor(isScenarioSecound ? 1 : 0);
    UpdateBoatUI();
}

void UIHandler::Update() {
    if (moving_ || !engine::Input::GetMouseButtonUp(0)) return;
    if (kit::PointerFlag::IsPointerOverUIObject()) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit, engine::Physics::Infinity,
                                  engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Collide))
        return;
    // The collider's own object: a click box rides on the boat's body.
    const std::string name = ClickedName(hit.collider ? hit.collider->gameObject() : nullptr);
    if (name == "Boat1Click") {
        Boat_Clicked(0);
    } else if (name == "Boat2Click") {
        Boat_Clicked(1);
        kit::ReportStepAtGate(kBoatForce);
    } else if (name == "RaftClick") {
        RAFT_Clicked();
        kit::ReportStepAtGate(kRaft);
    }
}

void UIHandler::Boat_Clicked(int boat) {
    Physics_Handler* p = physics();
    VehicleControl* v = p ? p->Boat(boat) : nullptr;
    // A boat under way keeps its force: the diagram it follows was drawn at the start.
    if (!v || moving_) return;
    engine::Log::Info("Boat_Clicked");
    v->m_Force = {NextBoatForce(v->m_Force.x), 0, 0};
    p->CalculatePhysics();
    UpdateBoatUI();
    TourSaw(Saw::kBoat);
}

void UIHandler::RAFT_Clicked() {
    Physics_Handler* p = physics();
    if (!p || moving_) return;
    engine::Log::Info("Boat_Clicked");
    p->theta = NextRopeAngle(p->theta);
    p->CalculatePhysics();
    TourSaw(Saw::kRaft);
}

void UIHandler::PlayPause_BtnClicked() {
    SoundManager* sound = SoundManager::instance.get();
    if (sound) sound->PlaySingle(sound->boatSound);
    ScenarioButtonsLive(false);
    Physics_Handler* p = physics();
    if (!moving_) {
        moving_ = true;
        if (p) {
            p->m_isPlaying = true;
            p->StartVehicles();
        }
        UpdateBoatUI();
        BoatFoamPSDisable();
        // The start is the step: the first run, the stronger boat's, the raft's; the first two
        // are crossings then, done at the far bank.
        for (const auto* step : {&kPlay, &kPlayAgain, &kPlayBoats})
            if (kit::AtStep(*step)) {
                kit::ReportStep(*step);
                break;
            }
    }
    if (m_bPause) {
        kit::SetText(playPauseCaption.get(), "Play");
        engine::Time::timeScale = 0;
        if (sound) sound->SetVolumes(0, 0);
        BoatFoamPSDisable();
        TourSaw(Saw::kPause);
    } else {
        BoatFoamPSEnable();
        kit::SetText(playPauseCaption.get(), "Pause");
        engine::Time::timeScale = 1;
        if (sound) sound->SetVolumes(0.665f, 0.756f);
        TourSaw(Saw::kPlay);
    }
    m_bPause = !m_bPause;
}

void UIHandler::Arrived() {
    m_bPause = false;
    kit::SetText(playPauseCaption.get(), "Play");
    kit::SetControl(playPauseButton.get(), false);
    for (const auto* step : {&kCrossing, &kCrossingAgain})
        if (kit::AtStep(*step)) {
            kit::ReportStep(*step);
            break;
        }
    TourSaw(Saw::kArrived);
}

void UIHandler::Reset_BtnClicked() {
    engine::Time::timeScale = 1;
    // Back at full speed, the slow-motion notice goes at once (it said "more slowly" for seconds).
    speedMessage_.Kill();
    if (speedReduceMessage) speedReduceMessage->anchoredPosition = {0, 185};
    moving_ = false;
    m_bPause = false;
    kit::SetText(playPauseCaption.get(), "Play");
    kit::SetControl(playPauseButton.get(), true);
    ScenarioButtonsLive(true);
    if (Physics_Handler* p = physics()) {
        p->m_isPlaying = false;
        p->Reset();
    }
    BoatFoamPSDisable();
    TourSaw(Saw::kReset);
    if (kit::AtStep(kReset)) {
        kit::ReportStep(kReset);
    } else if (kit::AtStep(kResetAgain)) {
        kit::ReportStep(kResetAgain);
    } else {
        // A reset before its step puts the guidance back at the start of the run under way; the
        // still river's steps stay where they are (the scenario outlives a reset).
        const int at = kit::GuidanceCounter();
        if (at >= 0 && at < kit::StepIndex(kBoatForce))
            kit::JumpToStep(kPlay);
        else if (at > kit::StepIndex(kBoatForce) && at < kit::StepIndex(kTwoBoats))
            kit::JumpToStep(kBoatForce);
    }
}

void UIHandler::Rewind_BtnClicked() {
    if (kit::BenchClock::SlowDownByTenths()) ShowSpeedReduceMessage();
}

void UIHandler::ShowSpeedReduceMessage() {
    if (!speedReduceMessage) return;
    speedMessage_.Kill();
    speedMessage_ = engine::Sequence::Create();
    speedMessage_.Append(engine::DOAnchorPos(speedReduceMessage.get(), {-785, 185}, 1));
    speedMessage_.AppendInterval(3);
    speedMessage_.Append(engine::DOAnchorPos(speedReduceMessage.get(), {0, 185}, 1));
}

void UIHandler::Vector_BtnClicked() {
    Physics_Handler* p = physics();
    if (!p) return;
    p->m_showVector = !p->m_showVector;
    if (!p->m_showVector) {
        kit::SetText(m_txtShowVector.get(), "Show Vector");
        p->VectorVisible(false);
        return;
    }
    kit::SetText(m_txtShowVector.get(), "Hide Vector");
    p->CalculatePhysics();
    p->VectorVisible(true);
    TourSaw(Saw::kVectorOn);
}

void UIHandler::ShowVectorGraph(bool readable) {
    kit::Show(VectorBtn, readable);
    Physics_Handler* p = physics();
    if (!p || !p->m_showVector) return;
    p->m_showVector = readable;
    kit::SetText(m_txtShowVector.get(), readable ? "Hide Vector" : "Show Vector");
    p->VectorVisible(readable);
    p->DrawVectorGraph();
}

void UIHandler::ChangeToScenarioOne() {
    ChangeButtonColor(0);
    isScenarioSecound = false;
    Physics_Handler* p = physics();
    if (p) p->m_eCurrentScenario = SCENARIO_STATE::SCENARIO1;
    if (follow) follow->followObject = boatTwo;
    if (current) current->flowing = true;
    if (p) p->CalculatePhysics();
    // Back on the flowing river its steps, passed over on the still one, come first again.
    if (flowingSkipped_ && kit::GuidanceCounter() > kit::StepIndex(kTwoBoats)) kit::JumpToStep(kPlay);
    flowingSkipped_ = false;
}

void UIHandler::ChangeToScenarioTwo() {
    ChangeButtonColor(1);
    isScenarioSecound = true;
    if (follow) follow->followObject = raftObject;
    if (current) current->flowing = false;
    Physics_Handler* p = physics();
    if (p) p->m_eCurrentScenario = SCENARIO_STATE::SCENARIO2;
    TourSaw(Saw::kTwoBoats);
    if (p) p->CalculatePhysics();
    // Chosen before the flowing river's steps are done, the guidance takes up the still river's:
    // its hint spoke of the current pushing the boat downstream over a river standing still.
    const int at = kit::GuidanceCounter();
    if (at >= 0 && at < kit::StepIndex(kTwoBoats)) {
        flowingSkipped_ = true;
        kit::JumpToStep(kTwoBoats);
    }
    kit::ReportStepAtGate(kTwoBoats);
}

void UIHandler::ChangeButtonColor(int marked) {
    for (size_t i = 0; i < ScenarioBtns.size(); ++i) {
        engine::Button* b = ScenarioBtns[i].get();
        if (!b) continue;
        const bool on = static_cast<int>(i) == marked;
        // The selected state too: the button just pressed is the selected one, and would turn
        // white under its white caption.
        b->colors.normalColor = b->colors.highlightedColor = b->colors.selectedColor =
            on ? kMarked : engine::Color::white();
        // Greyed while the boats run, each keeps its caption readable: the marked one darker.
        b->colors.disabledColor = on ? kMarkedLocked : kLocked;
        if (auto* caption = b->gameObject()->GetComponentInChildren<engine::Text>()) {
            caption->color = on ? engine::Color::white() : engine::Color(0, 0, 0, 1);
            caption->fontStyle = on ? engine::FontStyle::Bold : engine::FontStyle::Normal;
        }
    }
}

void UIHandler::ScenarioButtonsLive(bool on) {
    for (auto& b : ScenarioBtns)
        if (b) b->interactable = on;
}

void UIHandler::UIVisible(bool on) { kit::ShowAll(UI_DisableList, on); }

void UIHandler::SlowMotionBtnActive(bool on) {
    if (slowMotionBtn) slowMotionBtn->interactable = on;
}

void UIHandler::ResetScene() {
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void UIHandler::UpdateBoatUI() {
    Physics_Handler* p = physics();
    if (!p) return;
    auto force = [&](int i) {
        VehicleControl* v = p->Boat(i);
        return Newtons(v ? v->m_Force.x : 0);
    };
    const std::string resultant = Newtons(p->resultantForce.x);
    if (!isScenarioSecound) {
        kit::SetText(m_warningMessage.get(), "River is flowing.\nForce of River Current is 1000 N.");
        kit::ShowAll(twoBoatRows, false);
        if (moving_) kit::Show(m_rsForce, true);
        kit::Show(m_txtWater_force, true);
        kit::SetText(m_txtWater_force.get(), "River Current = " + Newtons(p->waterForce.x));
        kit::SetText(m_txtBoat2_force.get(), "Boat Force = " + force(1));
        // A resultant once shown follows the boat's force, so it never reads a force since changed.
        kit::SetText(m_rsForce.get(), "Resultant Force =" + resultant);
    } else {
        kit::ShowAll(twoBoatRows, true);
        kit::SetText(m_txtBoat1_force.get(), "Boat Force = " + force(0));
        kit::SetText(m_txtBoat2_force.get(), "Boat Force = " + force(1));
        kit::SetText(m_txtRaft_force.get(), "Resultant Force = " + resultant);
        kit::Show(m_txtWater_force, false);
        kit::Show(m_rsForce, false);
        kit::SetText(m_warningMessage.get(), "River is NOT flowing. \nForce of River Current is 0 N");
    }
    kit::SetText(m_txtTheta.get(), "\u03b8 : " + Degrees(p->angleAC));
    kit::SetText(m_txtAlpha.get(), "\u03b1 : " + Degrees(p->angleCD));
}

// ---------------------------------------------------------------- sound

void SoundManager::Awake() {
    if (instance && instance.get() != this) {
        gameObject()->SetActive(false);
        return;
    }
    Thin::Awake();
}

void SoundManager::PlaySingle(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!efxSource || !clip) return;
    efxSource->set_clip(clip);
    efxSource->Play();
}

void SoundManager::SetVolumes(float effects, float music) {
    if (efxSource) efxSource->set_volume(effects);
    if (musicSource) musicSource->set_volume(music);
}

}  // namespace Vector
