#include "experiments/biology/mo3/NCTopic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/mo3/InstructionDataScript.h"
#include "experiments/biology/mo3/MO3UIStateBridge.h"
#include "experiments/kit/common/Children.h"

namespace MO3 {

using engine::Log;

const CycleStage NCTopic::kStages[5] = {
    {"nitrogen fixation", "Nitrogen_Fixation", 7},
    {"assimilation", "Nitrogen_Assimilation", 15},
    {"ammonification", "Ammounification", 18},
    {"nitrification", "Nitrification", 11},
    {"denitrification", "Denitrification", 5},
};

namespace {

// The hint each stage's end shows in the tour.
engine::Ref<engine::GameObject> InstructionDataScript::* const kNextHints[5] = {
    &InstructionDataScript::nitAssiClickI, &InstructionDataScript::nitAmmonClickI,
    &InstructionDataScript::nitrificationClickI, &InstructionDataScript::denitrificationClickI,
    &InstructionDataScript::congratsClickI};

bool WebBuild() { return engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer; }

void Tint(engine::Button* b, engine::Color c) {
    if (!b) return;
    if (auto* image = b->gameObject()->GetComponent<engine::Image>()) image->color = c;
}

}  // namespace

void NCTopic::ShowPanel(bool on) {
    if (uiConnect) kit::Show(uiConnect->nitrogenCycleBtnPn, on);
}

void NCTopic::Blink(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(ncBtnControllers.size()) && ncBtnControllers[index])
        ncBtnControllers[index]->set_enabled(on);
}

void NCTopic::Glide(engine::GameObject* positionOf, engine::GameObject* rotationOf, float delay, float seconds,
                    std::function<void()> arrived) {
    auto* cam = MouseMovement::instance.get();
    if (!cam || !positionOf || !rotationOf) {
        kit::ReportMissing("the camera or its pose for the nitrogen cycle", this);
        return;
    }
    int flight = flight_;
    engine::DOMove(cam->transform(), positionOf->transform()->position(), seconds)
        .SetDelay(delay)
        .OnComplete([this, flight, arrived] {
            if (flight == flight_ && arrived) arrived();
        });
    engine::DOLocalRotate(cam->transform(), rotationOf->transform()->localEulerAngles(), seconds).SetDelay(delay);
}

void NCTopic::onEnter(const std::string& eventName) {
    if (eventName == topicName && !isOnEnter) {
        Log::Info("onEnter : " + gameObject()->name);
        ShowOwn(true);
        isOnEnter = true;
        if (uiConnect) {
            uiConnect->currentTopic = this;
            uiConnect->ShowSplashScreen(0.5f, 0, 0.5f, 1);
        }
        if (MouseMovement::instance) MouseMovement::instance->canCamMove = false;
        if (camLocations.size() < 6) {
            kit::ReportMissing("six camera poses (camLocations) of the nitrogen cycle", this);
            return;
        }
        Glide(camLocations[5].get(), camLocations[0].get(), 0.5f, 0.5f, [this] {
            ShowPanel(true);
            kit::Show(kitchenObj, false);
            kit::Show(nitrogenCycleObj, true);
            if (MouseMovement::instance) MouseMovement::instance->canCamMove = false;
            auto* tour = InstructionDataScript::Running();
            if (!tour) return;
            for (size_t i = 0; i < ncBtns.size(); ++i) {
                Blink(static_cast<int>(i), false);
                if (ncBtns[i]) ncBtns[i]->interactable = false;
                Tint(ncBtns[i].get(), {1, 1, 1, 1});
            }
            Blink(0, true);
            if (!ncBtns.empty() && ncBtns[0]) ncBtns[0]->interactable = true;
            tour->ShowOnly(tour->nitFixationClickI);
        });
        if (uiConnect && !uiConnect->uiElementsToHide.empty()) kit::Show(uiConnect->uiElementsToHide[0], false);
    } else if (eventName != topicName && isOnEnter) {
        onExit(eventName);
    }
}

void NCTopic::onExit(const std::string& eventName) {
    Log::Info("onExit " + eventName);
    kit::Show(stateObjects, false);
    if (isOnEnter && uiConnect) uiConnect->ShowSplashScreen(0.5f, 0, 0.5f, 1);
    for (auto& o : otherObjs) kit::Show(o, false);
    isOnEnter = false;
    ++flight_;
    auto* cam = MouseMovement::instance.get();
    auto* first = uiConnect && !uiConnect->uiElementsToHide.empty() ? uiConnect->uiElementsToHide[0].get() : nullptr;
    switch (SplitManager::Variant()) {
        case SimulationCount::Original:
            if (cam) cam->canCamMove = true;
            kit::Show(first, true);
            kit::Show(kitchenObj, true);
            kit::Show(nitrogenCycleObj, false);
            ShowPanel(false);
            break;
        case SimulationCount::Simulation1:
            if (cam) cam->canCamMove = true;
            kit::Show(first, true);
            kit::Show(kitchenObj, true);
            break;
        case SimulationCount::Simulation2:
            kit::Show(nitrogenCycleObj, true);
            ShowPanel(false);
            break;
    }
    if (ncBtnPnlCoroutin_) StopCoroutine(ncBtnPnlCoroutin_);
    if (thunder_) StopCoroutine(thunder_);
    ncBtnPnlCoroutin_ = {};
}

void NCTopic::enableExample(const std::string& exampleName) {
    if (!Lists(exampleName)) return;
    Log::Info("enableExample " + exampleName);
    if (currentExample) {
        currentExample->OnExit();
        currentExample->resetState();
    }
}

void NCTopic::OnSelectCycleNo(int index) {
    if (index < 0 || index > 4) return;
    if (static_cast<int>(camLocations.size()) <= index) {
        kit::ReportMissing("the camera pose of stage " + std::to_string(index), this);
        return;
    }
    if (uiConnect) uiConnect->ShowSplashScreen(0.25f, 0, 0.25f, 0.5f);
    // The panel goes at the press: a second press while the camera flies starts nothing more.
    ShowPanel(false);
    Glide(camLocations[index].get(), camLocations[index].get(), 0.25f, 0.25f, [this, index] { StartStage(index); });
}

void NCTopic::StartStage(int index) {
    if (index < 0 || index > 4) return;
    ShowPanel(false);
    Log::Info("OnSelectCycleNo  " + std::to_string(index));
    currCycleNo = index;
    if (index == 0) {
        if (thunderController) thunderController->SetTrigger("isThunder");
        if (thunder_) StopCoroutine(thunder_);
        thunder_ = StartCoroutine(OnThunderEnd());
    } else if (ncAnimation) {
        ncAnimation->Play(kStages[index].state, 0, 0);
    }
    if (ncBtnPnlCoroutin_) StopCoroutine(ncBtnPnlCoroutin_);
    ncBtnPnlCoroutin_ = StartCoroutine(WaitToActivateUI(kStages[index].panelWait));
}

engine::Routine NCTopic::OnThunderEnd() {
    Log::Info("Called OnThunderEnd");
    co_await engine::WaitForSeconds(2);
    if (ncAnimation) ncAnimation->Play(kStages[0].state, 0, 0);
}

engine::Routine NCTopic::WaitToActivateUI(float timeToWait) {
    co_await engine::WaitForSeconds(timeToWait);
    ncBtnPnlCoroutin_ = {};
    ShowPanel(true);
    kit::Show(resetButton, true);
    if (!WebBuild()) kit::Show(backButton, true);
    auto* tour = InstructionDataScript::Running();
    int k = currCycleNo;
    if (!tour || k < 0 || k > 4) co_return;
    auto button = [this](int i) { return i < static_cast<int>(ncBtns.size()) ? ncBtns[i].get() : nullptr; };
    Tint(button(k), {1, 1, 1, 1});
    if (button(k)) button(k)->interactable = false;
    Blink(k, false);
    if (k < 4) {
        if (button(k + 1)) button(k + 1)->interactable = true;
        Blink(k + 1, true);
    }
    tour->ShowOnly(tour->*kNextHints[k]);
}

}  // namespace MO3
