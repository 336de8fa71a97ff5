/*
 * Takes the lab back one level at a time and holds a few small components of the frame around it.
 * The current level is not stored as such: each back press looks at which scene objects are shown,
 * picks the activity from their parents and lets that activity's step close its innermost open
 * level. The steps also leave 1 or 2 in i, which the tab bar step reads once no activity is open.
 * Because visibility is the state, a step must hide what it leaves and show what it returns to, or
 * the next press takes the wrong branch.
 */
#include "experiments/biology/control_and_coordination/Frame.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Application.h"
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
    // The button's own image is preferred, with an image component on its object as the fallback.
    // Without either the colour is left alone.
    if (auto* img = b->image() ? b->image() : b->gameObject()->GetComponent<engine::Image>())
        img->color = b->colors.normalColor;
}

void Back_Button_Functioning::FrontAt(float fov) {
    FrontView(CameraSwitchScript);
    // Set after the camera switch, so this field of view is the one that remains.
    SetFieldOfView(fov);
}

// Does one step per call. The first parent found shown decides the activity, so the order of the
// tests matters when several are shown: the reflex bench, for example, is tried before the reflex
// videos.
void Back_Button_Functioning::OnBackButtonCalled() {
    if (kit::Shown(StructureOfNeuronParent)) {
        BackFromNeurons();
        return;
    }
    if (kit::Shown(BrainParent) || kit::Shown(BrainParentUiObject)) {
        BackFromBrain();
        return;
    }
    if (kit::Shown(ReflexactionParent)) {
        BackFromReflexBench();
        return;
    }
    if (kit::Shown(reflexVideoParent)) {
        BackFromReflexVideos(true);
        return;
    }
    if (kit::Shown(PlantsParent)) {
        BackFromPlants();
        return;
    }
    BackFromTabBar();
}

// Counts the two child tabs as well as the activities, since the tab bar step can still close
// those. UIManager uses this to decide whether the back button is shown.
bool Back_Button_Functioning::CanStepBack() const {
    for (const auto* o : {&StructureOfNeuronParent, &BrainParent, &BrainParentUiObject, &ReflexactionParent,
                          &reflexVideoParent, &PlantsParent, &AnimalChildTab, &PlantChildTab})
        if (kit::Shown(*o)) return true;
    return false;
}

// Leaves out the child tabs, so LeaveActivity stops at the tab bar instead of closing the tabs
// too.
bool Back_Button_Functioning::ActivityShown() const {
    for (const auto* o : {&StructureOfNeuronParent, &BrainParent, &BrainParentUiObject, &ReflexactionParent,
                          &reflexVideoParent, &PlantsParent})
        if (kit::Shown(*o)) return true;
    return false;
}

void Back_Button_Functioning::LeaveActivity() {
    // An activity is at most four levels deep.
    for (int k = 0; k < 4 && ActivityShown(); ++k) OnBackButtonCalled();
    // The heading is the brain tab's to show: the neuron views wrote their own names on it.
    SetText(subHeadingText, "Brain");
}

// Goes from the detailed neuron through the double neuron to the hand and then to the tabs, one
// level a call. Returns false, with nothing changed, when none of the three is shown.
bool Back_Button_Functioning::BackFromNeurons() {
    if (kit::Shown(HandObject)) {
        kit::Show(HandObject, false);
        kit::Show(StructureOfNeuronParent, false);
        if (handMovementScript) handMovementScript->ONMaterialReset();
        RestoreTabColour(StructureOfNeuronTabManagerButton);
        FrontAt(60);
        kit::Show(TabsContainer, true);
        kit::Show(subHeading, false);
        i = 1;
    } else if (kit::Shown(neuronDoubleObject)) {
        ClickButton(cross1StructureOfNeuron);
        // Shown after the cross button's click, so these settings have the last word. With the
        // hand shown, the next press takes the first branch and leaves the neurons.
        kit::Show(HandObject, true);
        kit::Show(StructureOfNeuronParent, true);
        // The hand lies on the bench, as its tab first showed it, not in the neurons' empty sky.
        kit::Show(SimulationLab, true);
        RestoreTabColour(StructureOfNeuronTabManagerButton);
        FrontAt(60);
        i = 2;
        ShowButton(ToggleLabelsButton, false);
        kit::Show(TabsContainer, true);
        kit::Show(subHeading, false);
    } else if (kit::Shown(DetailedNeuronObject)) {
        ClickButton(cross2StructureOfNeuron);
    } else {
        return false;
    }
    return true;
}

// Each branch shows the object that the next press will look for. From the coloured lobes, three
// presses lead to the body, then the first screen, then the tabs; from the answer panel they lead
// to the quiz, then the first screen, then the tabs.
bool Back_Button_Functioning::BackFromBrain() {
    if (kit::Shown(Brainfirstscreen)) {
        kit::Show(Brainfirstscreen, false);
        kit::Show(BrainParent, false);
        kit::Show(BrainParentUiObject, false);
        RestoreTabColour(BrainTabManager);
        FrontAt(60);
        kit::Show(subHeading, false);
        kit::Show(TabsContainer, true);
        i = 1;
    } else if (kit::Shown(BrainWithBody)) {
        kit::Show(BrainWithBody, false);
        kit::Show(BiolabSetup, false);
        kit::Show(Brainfirstscreen, true);
        kit::Show(SimulationLab, true);
        FrontAt(60);
        kit::Show(subHeading, false);
        kit::Show(TabsContainer, true);
        i = 2;
    } else if (kit::Shown(brainWithColourfulLobes) || kit::Shown(BrainColourFulLobes2)) {
        kit::Show(brainWithColourfulLobes, false);
        kit::Show(BrainColourFulLobes2, false);
        kit::Show(BrainWithBody, true);
        kit::Show(BiolabSetup, true);
        // The first screen is tested before the body, so if it stayed shown the next press would
        // skip the body.
        kit::Show(Brainfirstscreen, false);
        // Back to the body as it first stood, behind the bench in the room (the scene has no second
        // room to show it in, and a closer view put the heading over its head).
        kit::Show(SimulationLab, true);
        FrontAt(60);
        kit::Show(subHeading, true);
        SetText(subHeadingText, "Brain");
        kit::Show(TabsContainer, false);
    } else if (kit::Shown(brainForActivity)) {
        kit::Show(QuestionsPanel, false);
        kit::Show(brainForActivity, false);
        ShowButton(HintFoActivity, false);
        kit::Show(Brainfirstscreen, true);
        if (MouseMovementScript) MouseMovementScript->gameObject()->SetActive(true);
        kit::Show(SimulationLab, true);
        kit::Show(CameraPositionsButtonsParent, true);
        kit::Show(TabsContainer, true);
        FrontView(CameraSwitchScript);
        kit::Show(CameraSliderParent, true);
        i = 1;
    } else if (kit::Shown(Answerpanel)) {
        kit::Show(Answerpanel, false);
        kit::Show(QuestionsPanel, true);
        ShowButton(Cross1Brain, false);
        kit::Show(brainForActivity, true);
        if (AnswerAssesmentControlScript) AnswerAssesmentControlScript->Restart();
        ShowButton(Cross1Activity, false);
        ShowButton(submitButton, false);
        // Puts the quiz back at question 1 with its picture, video and hint button, which
        // submitting the answers had taken down.
        if (QuestionNextPlayScript) QuestionNextPlayScript->OnpressActivityButton();
        FrontView(CameraSwitchScript);
        i = 2;
    } else {
        return false;
    }
    return true;
}

// Puts the reflex bench back to rest, shared by leaving the bench and by leaving its videos. The
// pending reflex is cancelled first, then the stimuli are returned, and the selection flags are
// cleared last.
void Back_Button_Functioning::ReturnStimuli() {
    if (auto* a = AnimationControlScript.get()) {
        a->CancelPendingReflex();  // a stimulus under way opens no video window after Back
        a->ReturnBurner();
        a->ReturnDryIce();
        a->ReturnHand();
        a->OnBackSlomo();
        // A stimulus left mid-slide (its controller now off) goes back to where it stood.
        if (a->ResetScriptReference) a->ResetScriptReference->ResetAnimation();
    }
    // Copies the position alone, leaving rotation and scale as they are, and skips a pair with
    // either object missing.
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
    if (!kit::Shown(FireSetup)) return false;
    kit::Show(ReflexactionParent, false);
    kit::Show(ReflexactionUI, false);
    ReturnStimuli();
    for (auto& t : AllTabs) Interactable(t, true);  // a stimulus's press locked them
    i = 1;
    return true;
}

// Closes the videos and returns to the bench, where a further press leaves the activity. A full
// return also hides the third part's videos and the text tab, resets the slow motion picture, sets
// the video number to 1 and turns the reflex UI on; BackReflexcalled asks for the shorter one.
bool Back_Button_Functioning::BackFromReflexVideos(bool full) {
    kit::Show(reflexVideoParent, false);
    kit::ShowAll(VideosReflex, false);
    if (full) {
        kit::ShowAll(Part3Videos, false);
        kit::Show(TextTabReflexVideos, false);
        kit::Show(PreviosButtonReflexVideos, false);
        if (auto* img =
                Slowmotionbutton ? Slowmotionbutton->gameObject()->GetComponent<engine::Image>() : nullptr)
            img->sprite = SlowmotionOffImage;
    }
    kit::Show(TabsContainer, true);
    kit::Show(ReflexactionParent, true);
    kit::Show(ReflexactionUI, true);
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
    kit::Show(backToFirstScreen, false);
    // Both must be read before anything is hidden: the choice of i below depends on what was open,
    // and after the hiding it would come out as 2 every time.
    bool ui = kit::Shown(PlantsUI);
    bool video = false;
    for (auto& v : PlantsVideos) video = video || kit::Shown(v);
    if (!ui && !video) return false;
    kit::Show(PlantsParent, false);
    kit::Show(PlantsUI, false);
    kit::ShowAll(PlantsVideos, false);
    // With the plants UI open, i becomes 1 and the next press closes all child tabs; with just a
    // video open it becomes 2 and the next press closes the animal and plant tabs.
    i = ui ? 1 : 2;
    return true;
}

void Back_Button_Functioning::BackFromTabBar() {
    if (i == 1) {
        kit::Show(PlantsUI, false);
        kit::ShowAll(ChildTabs, false);
        FrontView(CameraSwitchScript);
        kit::Show(backToFirstScreen, false);
        return;
    }
    kit::Show(AnimalChildTab, false);
    kit::Show(PlantChildTab, false);
}

void Back_Button_Functioning::OnPressI_For_Instruction() {
    // Unlike LeaveActivity this does not stop at the tab bar. From the plants UI the first step
    // closes the activity and the other three go to the tab bar step, so the child tabs close as
    // well.
    for (int k = 0; k < 4; ++k) OnBackButtonCalled();
}

void Back_Button_Functioning::OnResetButtonPressed() { engine::SceneManager::ReloadActiveScene(); }

void Back_Button_Functioning::BackNeuronCalled1() {
    // The crosses are clicked from the inner level outwards, in the order that single back presses
    // would use them.
    ClickButton(cross2StructureOfNeuron);
    ClickButton(cross1StructureOfNeuron);
    RestoreTabColour(StructureOfNeuronTabManagerButton);
    FrontAt(60);
}

void Back_Button_Functioning::BackReflexcalled() { BackFromReflexVideos(false); }

void Back_Button_Functioning::BackBrainColourfulcalled() {
    ClickButton(Cross1Brain);
    // The level closed here depends on what the cross button's click has left shown, so the click
    // has to come first.
    OnBackButtonCalled();
    FrontAt(60);
    kit::Show(BrainColourFulLobes2, false);
    ShowButton(ToggleLabelsButton, false);
}

void Back_Button_Functioning::PlantsBackCalled() {
    kit::Show(backToFirstScreen, false);
    kit::Show(PlantsParent, false);
    kit::Show(PlantsUI, false);
    kit::ShowAll(PlantsVideos, false);
}

// --- small frame components ------------------------------------------------------------------

void UIManager::DisabelAllGuidance() { kit::ShowAll(guidancePanel, false); }

// Needs Back_Button_Functioning on the same object. When the button is to stay hidden in the
// browser, this returns early and leaves its state untouched.
void UIManager::EachFrame() {
    if (!backButton || (settings.hideBackButtonInBrowser &&
                        engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer))
        return;
    auto* steps = gameObject()->GetComponent<Back_Button_Functioning>();
    if (!steps) return;
    // Sets the button active just when its state differs, not on every frame.
    if (bool on = steps->CanStepBack(); backButton->activeSelf() != on) backButton->SetActive(on);
}

void Zelk_Script::IbuttonClickedInstructions() {
    // Locks at most the first two parent tabs and the first three child tabs. Later entries stay
    // as they are, and shorter lists are allowed.
    for (size_t k = 0; k < 2 && k < TabsParents.size(); ++k) Interactable(TabsParents[k], false);
    for (size_t k = 0; k < 3 && k < ChildTabs.size(); ++k) Interactable(ChildTabs[k], false);
    kit::Show(CameraPositionsParent, true);
    kit::Show(Sliderparent, false);
    kit::Show(BackButton, false);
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
    // The flag and the object start out in agreement, and MakeObjectToggle then changes both
    // together.
    activeStatus = true;
    gameObject()->SetActive(true);
}

void ObjectToggle::MakeObjectToggle() {
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    // Toggles only while the grandparent is itself active. Otherwise, or with no grandparent, it
    // returns before touching the flag, so the flag cannot drift from the object.
    if (!grand || !grand->gameObject()->activeSelf()) return;
    activeStatus = !activeStatus;
    gameObject()->SetActive(activeStatus);
}

}  // namespace ControlAndCoordination
