#include "experiments/biology/control_and_coordination/Frame.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/control_and_coordination/BrainQuiz.h"
#include "experiments/biology/control_and_coordination/Neuron.h"
#include "experiments/biology/control_and_coordination/Reflex.h"

namespace ControlAndCoordination {

// --- back, level by level --------------------------------------------------------------------

void Back_Button_Functioning::RestoreTabColour(const engine::Ref<engine::Button>& b) {
    if (!b) return;
    if (auto* img = b->image() ? b->image() : b->gameObject()->GetComponent<engine::Image>())
        img->color = b->colors.normalColor;
}

void Back_Button_Functioning::FrontAt(float fov) {
    FrontView(CameraSwitchScript);
    SetFieldOfView(fov);
}

void Back_Button_Functioning::OnBackButtonCalled() {
    if (Shown(StructureOfNeuronParent)) {
        BackFromNeurons();
        return;
    }
    if (Shown(BrainParent) || Shown(BrainParentUiObject)) {
        BackFromBrain();
        return;
    }
    if (Shown(ReflexactionParent)) {
        BackFromReflexBench();
        return;
    }
    if (Shown(reflexVideoParent)) {
        BackFromReflexVideos(true);
        return;
    }
    if (Shown(PlantsParent)) {
        BackFromPlants();
        return;
    }
    BackFromTabBar();
}

bool Back_Button_Functioning::BackFromNeurons() {
    if (Shown(HandObject)) {
        Show(HandObject, false);
        Show(StructureOfNeuronParent, false);
        if (handMovementScript) handMovementScript->ONMaterialReset();
        RestoreTabColour(StructureOfNeuronTabManagerButton);
        FrontAt(60);
        Show(TabsContainer, true);
        Show(subHeading, false);
        i = 1;
    } else if (Shown(neuronDoubleObject)) {
        ClickButton(cross1StructureOfNeuron);
        Show(HandObject, true);
        Show(StructureOfNeuronParent, true);
        RestoreTabColour(StructureOfNeuronTabManagerButton);
        FrontAt(60);
        i = 2;
        ShowButton(ToggleLabelsButton, false);
        Show(TabsContainer, true);
        Show(subHeading, false);
    } else if (Shown(DetailedNeuronObject)) {
        ClickButton(cross2StructureOfNeuron);
    } else {
        return false;
    }
    return true;
}

bool Back_Button_Functioning::BackFromBrain() {
    if (Shown(Brainfirstscreen)) {
        Show(Brainfirstscreen, false);
        Show(BrainParent, false);
        Show(BrainParentUiObject, false);
        RestoreTabColour(BrainTabManager);
        FrontAt(60);
        Show(subHeading, false);
        Show(TabsContainer, true);
        i = 1;
    } else if (Shown(BrainWithBody)) {
        Show(BrainWithBody, false);
        Show(BiolabSetup, false);
        Show(Brainfirstscreen, true);
        Show(SimulationLab, true);
        FrontAt(60);
        Show(subHeading, false);
        Show(TabsContainer, true);
        i = 2;
    } else if (Shown(brainWithColourfulLobes) || Shown(BrainColourFulLobes2)) {
        Show(brainWithColourfulLobes, false);
        Show(BrainColourFulLobes2, false);
        Show(BrainWithBody, true);
        Show(BiolabSetup, true);
        Show(Brainfirstscreen, false);
        Show(SimulationLab, false);
        FrontAt(45);
        Show(subHeading, true);
        SetText(subHeadingText, "Brain");
        Show(TabsContainer, false);
    } else if (Shown(brainForActivity)) {
        Show(QuestionsPanel, false);
        Show(brainForActivity, false);
        ShowButton(HintFoActivity, false);
        Show(Brainfirstscreen, true);
        if (MouseMovementScript) MouseMovementScript->gameObject()->SetActive(true);
        Show(SimulationLab, true);
        Show(CameraPositionsButtonsParent, true);
        Show(TabsContainer, true);
        FrontView(CameraSwitchScript);
        Show(CameraSliderParent, true);
        i = 1;
    } else if (Shown(Answerpanel)) {
        Show(Answerpanel, false);
        Show(QuestionsPanel, true);
        ShowButton(Cross1Brain, false);
        Show(brainForActivity, true);
        if (AnswerAssesmentControlScript) AnswerAssesmentControlScript->Restart();
        ShowButton(Cross1Activity, false);
        ShowButton(submitButton, false);
        if (QuestionNextPlayScript) QuestionNextPlayScript->OnpressActivityButton();
        FrontView(CameraSwitchScript);
        i = 2;
    } else {
        return false;
    }
    return true;
}

void Back_Button_Functioning::ReturnStimuli() {
    if (auto* a = AnimationControlScript.get()) {
        a->ReturnBurner();
        a->ReturnDryIce();
        a->ReturnHand();
        a->OnBackSlomo();
    }
    auto place = [](const engine::Ref<engine::GameObject>& o, const engine::Ref<engine::GameObject>& at) {
        if (o && at) o->transform()->SetPosition(at->transform()->position());
    };
    place(Flames, RetainPositionFlames);
    place(Burner, RetainPositionBurner);
    place(DryIcePrefab, RetainPositionDryice);
    if (HandAndimator) HandAndimator->set_enabled(true);
    if (auto* a = AnimationControlScript.get()) a->BurnerSelected = a->IceSelected = false;
}

bool Back_Button_Functioning::BackFromReflexBench() {
    if (!Shown(FireSetup)) return false;
    Show(ReflexactionParent, false);
    Show(ReflexactionUI, false);
    ReturnStimuli();
    i = 1;
    return true;
}

bool Back_Button_Functioning::BackFromReflexVideos(bool full) {
    Show(reflexVideoParent, false);
    ShowAll(VideosReflex, false);
    if (full) {
        ShowAll(Part3Videos, false);
        Show(TextTabReflexVideos, false);
        Show(PreviosButtonReflexVideos, false);
        if (auto* img =
                Slowmotionbutton ? Slowmotionbutton->gameObject()->GetComponent<engine::Image>() : nullptr)
            img->sprite = SlowmotionOffImage;
    }
    Show(TabsContainer, true);
    Show(ReflexactionParent, true);
    Show(ReflexactionUI, true);
    ReturnStimuli();
    if (full && reflexVideoScriptReference) reflexVideoScriptReference->Video_Number = 1;
    for (auto& t : AllTabs) Interactable(t, true);
    if (full) {
        if (auto* a = AnimationControlScript.get()) a->reflexUIOn();
        i = 2;
    }
    return true;
}

bool Back_Button_Functioning::BackFromPlants() {
    Show(backToFirstScreen, false);
    bool ui = Shown(PlantsUI);
    bool video = false;
    for (auto& v : PlantsVideos) video = video || Shown(v);
    if (!ui && !video) return false;
    Show(PlantsParent, false);
    Show(PlantsUI, false);
    ShowAll(PlantsVideos, false);
    i = ui ? 1 : 2;
    return true;
}

void Back_Button_Functioning::BackFromTabBar() {
    if (i == 1) {
        Show(PlantsUI, false);
        ShowAll(ChildTabs, false);
        FrontView(CameraSwitchScript);
        Show(backToFirstScreen, false);
        return;
    }
    Show(AnimalChildTab, false);
    Show(PlantChildTab, false);
}

void Back_Button_Functioning::OnPressI_For_Instruction() {
    for (int k = 0; k < 4; ++k) OnBackButtonCalled();
}

void Back_Button_Functioning::OnResetButtonPressed() { engine::SceneManager::ReloadActiveScene(); }

void Back_Button_Functioning::BackNeuronCalled1() {
    ClickButton(cross2StructureOfNeuron);
    ClickButton(cross1StructureOfNeuron);
    RestoreTabColour(StructureOfNeuronTabManagerButton);
    FrontAt(60);
}

void Back_Button_Functioning::BackReflexcalled() { BackFromReflexVideos(false); }

void Back_Button_Functioning::BackBrainColourfulcalled() {
    ClickButton(Cross1Brain);
    OnBackButtonCalled();
    FrontAt(60);
    Show(BrainColourFulLobes2, false);
    ShowButton(ToggleLabelsButton, false);
}

void Back_Button_Functioning::PlantsBackCalled() {
    Show(backToFirstScreen, false);
    Show(PlantsParent, false);
    Show(PlantsUI, false);
    ShowAll(PlantsVideos, false);
}

// --- small frame components ------------------------------------------------------------------

void UIManager::DisabelAllGuidance() { ShowAll(guidancePanel, false); }

void Zelk_Script::IbuttonClickedInstructions() {
    for (size_t k = 0; k < 2 && k < TabsParents.size(); ++k) Interactable(TabsParents[k], false);
    for (size_t k = 0; k < 3 && k < ChildTabs.size(); ++k) Interactable(ChildTabs[k], false);
    Show(CameraPositionsParent, true);
    Show(Sliderparent, false);
    Show(BackButton, false);
}

void InstructionManageScrpit::OnInstructionsCalled() {
    for (auto& b : AllButtons) Interactable(b, false);
    for (auto& o : ColliderObjects)
        if (o)
            if (auto* c = o->GetComponent<engine::MeshCollider>()) c->set_enabled(false);
    for (auto& o : BoxColliderobjects)
        if (o)
            if (auto* c = o->GetComponent<engine::BoxCollider>()) c->set_enabled(false);
}

void ObjectToggle::Start() {
    activeStatus = true;
    gameObject()->SetActive(true);
}

void ObjectToggle::MakeObjectToggle() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    if (!grand || !grand->gameObject()->activeSelf()) return;
    activeStatus = !activeStatus;
    gameObject()->SetActive(activeStatus);
}

void SetTagForThisObject::Start() { gameObject()->tag = tagName; }

}  // namespace ControlAndCoordination
