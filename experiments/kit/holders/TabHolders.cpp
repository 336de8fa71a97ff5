#include "experiments/kit/holders/TabHolders.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/AudioListener.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/holders/HolderCamera.h"
#include "experiments/kit/holders/Surroundings.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit {

using engine::GameObject;

bool HolderTourOn(const std::string& channel) {
    HolderCamera* cam = HolderCamera::Of(channel);
    return cam && cam->instructionstart;
}

framework::InstructionsManager* SceneInstructions() {
    GameObject* go = GameObject::Find("InstructionsManager");
    return go ? go->GetComponent<framework::InstructionsManager>() : nullptr;
}

// ---- ExperimentHolder ----

void ExperimentHolder::DropCopies() {
    if (childuiobject) engine::Destroy(childuiobject.get());
    if (ExperimentUIDuplicate) ExperimentUIDuplicate->SetActive(false);
    if (childObject) engine::Destroy(childObject.get());
    childuiobject = nullptr;
    childObject = nullptr;
}

void ExperimentHolder::OnEnable() {
    if (!sweptTag.empty())
        for (GameObject* h : GameObject::FindGameObjectsWithTag(sweptTag)) engine::Destroy(h);
    if (auto* c = cameraPositionChangeController.get()) c->Setallvalue(Top, Left, Right, Front, Target);
    if (auto* env = environmentChange.get()) {
        env->Disableall_enviroment();
        if (issky)
            env->EnableSky();
        else if (isphyciallab)
            env->EnablePhysicLab();
    }
    DropCopies();
    if (ExperimentUIDuplicate) ExperimentUIDuplicate->SetActive(true);
    // Copied together, so a panel's references into its bench land on the bench's copy.
    auto copies = engine::InstantiateTogether(
        {{ExperimentUIDuplicate ? ExperimentUITemplate.get() : nullptr,
          ExperimentUIDuplicate ? ExperimentUIDuplicate->transform() : nullptr},
         {ExperimentTemplate.get(), transform()}});
    childuiobject = copies[0];
    childObject = copies[1];
    for (auto* copy : {childuiobject.get(), childObject.get()})
        if (copy) copy->SetActive(true);
    if (last)
        if (auto* env = environmentChange.get()) env->Disableall_enviroment();
    if (HolderCamera* cam = HolderCamera::Of(bus)) cam->FrontView();
    engine::Time::timeScale = 1;
    GuidanceBackToStart();
}

void ExperimentHolder::GuidanceBackToStart() {
    if (guidanceFirst.empty() || HolderTourOn(bus)) return;
    // A later step of this activity spoke of a copy that is gone, another activity's of a bench no
    // longer shown.
    const int first = StepIndex(guidanceFirst);
    if (first >= 0 && GuidanceCounter() != first) JumpToStep(first);
}

void ExperimentHolder::OnDisable() {
    DropCopies();
    engine::Time::timeScale = 1;
}

// ---- TabMethods ----

namespace {
void InteractableExcept(const std::vector<engine::Ref<GameObject>>& tabs, GameObject* a) {
    if (!a) return;
    for (auto& t : tabs)
        if (t)
            if (auto* b = t->GetComponent<engine::Button>()) b->interactable = t->name != a->name;
}

void ActiveOnly(const std::vector<engine::Ref<GameObject>>& objects, GameObject* a) {
    if (!a) return;
    for (auto& o : objects)
        if (o) o->SetActive(o->name == a->name);
}
}  // namespace

void TabMethods::SetTabon(GameObject* a) { InteractableExcept(TabObjects, a); }
void TabMethods::SetSubTab(GameObject* a) { InteractableExcept(SubTabObjects, a); }
void TabMethods::SetExperimentobjectOn(GameObject* a) { ActiveOnly(ExperimentObject, a); }
void TabMethods::SetExperimentUIOn(GameObject* a) { ActiveOnly(ExperimentUI, a); }

// ---- HolderUI ----

void HolderUI::OnDestroy() {
    // A paused or muted lab must not leave the next scene paused or muted.
    engine::Time::timeScale = 1;
    engine::AudioListener::volume = 1;
}

void HolderUI::Removeexperiment() {
    for (auto& h : ExperimentObjects)
        if (h && h->activeInHierarchy()) h->SetActive(false);
    engine::Time::timeScale = 1;
}

void HolderUI::resetexperiment_instruction() {
    GameObject* lastActive = nullptr;
    for (auto& h : ExperimentObjects)
        if (h && h->activeSelf()) {
            h->SetActive(false);
            lastActive = h.get();
        }
    if (lastActive) lastActive->SetActive(true);
    engine::Time::timeScale = 1;
}

void HolderUI::resetexperiment() {
    if (resetsAlone >= 0 && resetsAlone < static_cast<int>(ExperimentObjects.size()))
        if (GameObject* h = ExperimentObjects[resetsAlone].get(); h && h->activeSelf()) {
            h->SetActive(false);
            h->SetActive(true);
            return;
        }
    resetexperiment_instruction();
    if (HolderTourOn(bus)) {
        engine::Log::Info("hehe");
        if (auto* m = SceneInstructions()) m->ShowNextInstruction();
    }
    engine::Time::timeScale = 1;
}

void HolderUI::Pause() {
    engine::Log::Info(engine::ShortestFloat(engine::Time::timeScale));
    bool paused = engine::Time::timeScale == 0;
    engine::Log::Info(paused ? "unPausing game" : "Pausing game");
    engine::Time::timeScale = paused ? 1.f : 0.f;
    if (pauseMutes) engine::AudioListener::volume = paused ? 1.f : 0.f;
    if (auto* b = pauseButton.get())
        if (auto* img = b->GetComponent<engine::Image>())
            img->sprite = paused ? pauseButtonImage : playButtonImage;
}

void HolderUI::SoundOnOff() {
    bool off = engine::AudioListener::volume <= 0;
    engine::AudioListener::volume = off ? 1.f : 0.f;
    std::size_t k = off ? 0 : 1;
    if (S_Sound && k < Mute.size()) S_Sound->sprite = Mute[k];
}

void HolderUI::OffTabButtonInstructionStart() {
    for (auto& b : TabButtons)
        if (b) b->interactable = false;
    for (auto& c : ChildTabs)
        if (c) c->SetActive(false);
}

// ---- RevertInstruction ----

void RevertInstruction::Update() {
    auto* m = instructionsManager.get();
    if (!m || m->instructionCounter == i) return;
    i = m->instructionCounter;
    int c = i;
    if (c < 0 || c >= static_cast<int>(CurrentButton.size())) return;
    auto button = [&](int k) {
        return k < static_cast<int>(CurrentButton.size()) ? CurrentButton[k].get() : nullptr;
    };
    // The object list may be shorter than the button list: a missing entry is skipped like an empty one.
    auto object = [&](int k) {
        return k < static_cast<int>(CurrentOB.size()) ? CurrentOB[k].get() : nullptr;
    };
    if (c >= 2)
        if (auto* b = button(c - 1)) b->interactable = false;
    if (auto* b = button(c)) {
        b->interactable = true;
        if (auto* img = b->GetComponent<engine::Image>()) {
            auto col = img->color;
            col.a = 1;
            img->color = col;
        }
    }
    if (c >= 2)
        if (auto* o = object(c - 1)) o->SetActive(false);
    if (auto* o = object(c)) o->SetActive(true);
}

void RevertInstruction::StartInstruction() {
    // The tour's cards are the one next step: the bench it opens shows no guidance hint of its own.
    TourTakesTheLead();
    if (HolderUI* ui = HolderUI::Of(bus)) {
        ui->Removeexperiment();
        ui->OffTabButtonInstructionStart();
    }
    if (HolderCamera* cam = HolderCamera::Of(bus)) {
        cam->instructionstart = true;
        cam->SetallDefaultButtonOff();
        cam->BackToOpeningView();
        // The one-time controls hint gives way too: its drag and wheel are locked until the tour's
        // own camera cards teach them, and beside the card it read as part of the card's step.
        Show(cam->mobileControlMessage, false);
    }
}

void RevertInstruction::StopInstruction() {
    if (HolderCamera* cam = HolderCamera::Of(bus)) cam->instructionstart = false;
}

void RevertInstruction::ShowNextInstruction_instruction(int card) {
    auto* m = instructionsManager ? instructionsManager.get() : SceneInstructions();
    if (!m) return;
    m->instructionCounter = card - 1;
    m->ShowNextInstruction();
}

// ---- EnableScroll, EnableOrbit ----

void EnableScroll::OnEnable() {
    if (HolderCamera* cam = HolderCamera::Of(bus)) cam->cameraScroll = true;
}

void EnableScroll::OnDisable() {
    if (HolderCamera* cam = HolderCamera::Of(bus)) cam->cameraScroll = false;
}

void EnableOrbit::OnEnable() {
    if (HolderCamera* cam = HolderCamera::Of(bus)) cam->cameraOrbit = true;
}

void EnableOrbit::OnDisable() {
    if (HolderCamera* cam = HolderCamera::Of(bus)) {
        cam->cameraOrbit = false;
        cam->transform()->SetRotation(engine::Quaternion::Euler(12, 0, 0));
        // The cards after the orbit are about the bench the tour set up before the camera's cards:
        // the camera goes back to its front view instead of staying where the student turned it.
        cam->FrontView();
    }
}

}  // namespace kit
