/*
 * Switches one scene between its home screen and its topics by showing and hiding root objects,
 * with currentState recording where Back must lead. Topics other than the yeast ones open through
 * Open. Back and reset presses arrive at BackButtonHandler, whose two events call their
 * subscribers in turn, GameManager among them. StartInstruction sets isInstructionOn, which keeps
 * the guidance texts hidden, sends the scene home and shuts off its controls. The other classes
 * look after the title, the hint panel, the quiz and animation screens, a timed hide and elements
 * that follow another object's visibility.
 */
#include "experiments/biology/reproduction_in_plants/Frame.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/reproduction_in_plants/Quizzes.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace ReproductionInPlants {

namespace {
void ShowAll(const std::vector<engine::GameObject*>& objects, bool on) {
    for (auto* o : objects) kit::Show(o, on);
}
}  // namespace

// --- GameManager --------------------------------------------------------------------------------

void GameManager::Start() {
    HomeScreenShow();
    BackButtonHandler::OnBack(this, [this] { OnBackPressed(); });
    BackButtonHandler::OnReset(this, [this] { DefaultResetFunction(); });
    EnableGuidance(false);
    kit::Show(labelBtn, false);
}

void GameManager::HomeScreenShow() {
    DynamicTitle::Set("Reproduction in Plants");
    DefaultResetFunction();
    TurnOffAllScreens();
    kit::Show(BioLab1, true);
    // Open reads this to decide whether it must press Back first.
    currentState = GameState::HomeScreen;
}

void GameManager::DefaultResetFunction() {
    FrontView();
    if (slider) slider->set_value(init_scroll_value);
}

void GameManager::TurnOffAllScreens() {
    // A new topic's root belongs in this list, or it stays up under the next topic. BuddingModel
    // and BuddingUIScreen are not in it; Budding::OnEnable hides both when the bench opens.
    ShowAll({BioLab1.get(), gardenScene.get(), VegetativePropagationRoot.get(), FragmentationRoot.get(),
             FragmentationNote.get(), SpareFormationRoot.get(), SpareFormationUI.get(), BuddingRoot.get(),
             PollinationRoot.get(), PollinationUI.get(), Fertilization.get(), FertilizationNote.get(),
             SeedDispersal.get(), SeedDispersalUI.get()},
            false);
}

void GameManager::EnableGuidance(bool state) {
    // True shows all the texts together, so a single card goes through EnableGuidanceAt. In
    // instruction mode even true hides them. isGuidance is not touched.
    for (auto& g : guidancetexts) kit::Show(g, state && !isInstructionOn);
}

void GameManager::EnableGuidanceAt(int num) {
    if (isInstructionOn) {
        EnableGuidance(false);
        return;
    }
    // Topics pass numbers up to 8, so the list needs at least nine entries. A number outside it is
    // reported and the cards stay as they were.
    if (num < 0 || num >= static_cast<int>(guidancetexts.size())) {
        kit::ReportMissing("guidance text " + std::to_string(num), this);
        return;
    }
    isGuidance = true;
    for (int i = 0; i < static_cast<int>(guidancetexts.size()); ++i) kit::Show(guidancetexts[i], i == num);
}

void GameManager::Background(bool solid) {
    if (auto* cam = engine::Camera::main())
        cam->clearFlags = solid ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Skybox;
}

// A guidance below 0 means no card from here, and a null title keeps the current one, which is the
// home title after a Back from another topic.
void GameManager::Open(GameState state, const std::vector<engine::GameObject*>& on, int guidance, const char* title) {
    DefaultResetFunction();
    // Back has to come before the rest. Its handler hides every guidance text and, from a topic,
    // goes through HomeScreenShow, which shows BioLab1 and sets the home title and state. Done
    // later, it would undo the screens, card, title and state set below.
    if (currentState != GameState::HomeScreen) BackButtonHandler::Press();
    TurnOffAllScreens();
    ShowAll(on, true);
    if (guidance >= 0) EnableGuidanceAt(guidance);
    if (title) DynamicTitle::Set(title);
    currentState = state;
    TopicOpened();
}

void GameManager::TopicOpened() {
    // The tour's closing hint ("Open a topic from the menu") has done its work once a topic is open.
    if (auto* tour = kit::GuidedTour::Of(kModule)) tour->ExperimentOpened();
}

void GameManager::SexualButtons() {
    if (auto* b = sexual_child_btns.get()) {
        // The parent is switched on because a child shows only under an active parent; the child
        // buttons themselves are then closed.
        if (auto* parent = b->transform()->parent()) parent->gameObject()->SetActive(true);
        b->SetActive(false);
    }
}

void GameManager::VegetativePropagationClicked() {
    // The topic's own component shows its guidance text as it is enabled.
    Open(GameState::AsexualReproduction1, {gardenScene.get(), VegetativePropagationRoot.get()}, -1,
         "Vegetative propagation in sugarcane");
    kit::Show(asexual_child_btns, false);
}

void GameManager::FragmentationClicked() {
    Open(GameState::AsexualReproduction2, {FragmentationRoot.get()}, -1, "Fragmentation");
}

void GameManager::FragmentationNoteClicked() {
    // Shares its state with FragmentationClicked, so Back treats the note and the topic alike.
    Open(GameState::AsexualReproduction2, {BioLab1.get(), FragmentationNote.get()}, 3, "Fragmentation");
}

void GameManager::SpareFormationClicked() {
    Open(GameState::AsexualReproduction3, {SpareFormationUI.get()}, -1, "Spore Formation");
}

void GameManager::BuddingClicked() {
    // Does the work of Open without its Back press. OnBackPressed calls this method while
    // currentState is still YeastScreen, so pressing Back from here would call it again without
    // end.
    EnableGuidanceAt(kBuddingGuidance);
    DefaultResetFunction();
    kit::Show(parent_btns, true);
    TurnOffAllScreens();
    kit::Show(BioLab1, true);
    // Comes after DefaultResetFunction, so a bench enabled by this can put its benchZoom over
    // init_scroll_value.
    kit::Show(BuddingRoot, true);
    currentState = GameState::AsexualReproduction4;
    TopicOpened();
}

void GameManager::BuddingModelScreen() {
    DynamicTitle::Set("Process of Budding in Yeast");
    DefaultResetFunction();
    // This state makes Back return to the yeast bench and not to the home screen.
    currentState = GameState::YeastScreen;
    // OnBackPressed puts the skybox back.
    Background(true);
    TurnOffAllScreens();
    kit::Show(BuddingModel, true);
    // Shown after the screens are off, because Budding::OnDisable hides this button.
    kit::Show(labelBtn, true);
}

void GameManager::PollinationClicked() {
    Open(GameState::SexualReproduction1,
         {SexualReporductionPanel.get(), PollinationRoot.get(), PollinationUI.get()}, -1, nullptr);
    SexualButtons();
}

void GameManager::FertilizationClicked() {
    Open(GameState::SexualReproduction2, {Fertilization.get()}, -1, nullptr);
    SexualButtons();
}

void GameManager::FerlilizationNoteClicked() {
    Open(GameState::SexualReproduction2, {BioLab1.get(), Fertilization.get(), FertilizationNote.get()}, 7, nullptr);
    SexualButtons();
}

void GameManager::SeedDispersalClicked() {
    Open(GameState::SexualReproduction3, {SeedDispersal.get(), SeedDispersalUI.get()}, 8, nullptr);
    SexualButtons();
}

void GameManager::OnBackPressed() {
    // These three are undone in every state, the home screen included, where nothing further
    // happens.
    kit::Show(labelBtn, false);
    Background(false);
    EnableGuidance(false);
    switch (currentState) {
        case GameState::AsexualReproduction1:
        case GameState::AsexualReproduction2:
        case GameState::AsexualReproduction3:
        case GameState::AsexualReproduction4:
        case GameState::SexualReproduction1:
        case GameState::SexualReproduction2:
        case GameState::SexualReproduction3:
            HomeScreenShow();
            break;
        case GameState::YeastScreen:
            // Shows the bench's card again, which EnableGuidance(false) above has just hidden.
            BuddingClicked();
            break;
        default:
            break;
    }
}

// --- BackButtonHandler --------------------------------------------------------------------------

void BackButtonHandler::Event::Add(engine::Behaviour* owner, std::function<void()> act) {
    // Duplicates are not filtered: an owner that subscribes twice is called twice.
    subscribers.push_back({engine::Ref<engine::Behaviour>(owner), std::move(act)});
}

void BackButtonHandler::Event::Remove(engine::Behaviour* owner) {
    for (auto it = subscribers.begin(); it != subscribers.end(); ++it)
        if (it->owner.get() == owner) {
            // Takes out the owner's first entry only. Erasing invalidates the iterator, so the
            // loop has to end here.
            subscribers.erase(it);
            return;
        }
}

void BackButtonHandler::Event::Raise() {
    // The copy holds the functions too, so a handler that removes its own entry does not destroy
    // the function it is running in. An owner removed during the raise is still called this once.
    const auto snapshot = subscribers;
    for (const auto& s : snapshot)
        if (s.owner && s.act) s.act();
}

void BackButtonHandler::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backApplicationB, false);
}

void BackButtonHandler::BackButtonPressed() { BackAcation.Raise(); }
void BackButtonHandler::ResetButtonPressed() { ResetAction.Raise(); }

namespace {
BackButtonHandler* Handler(engine::Behaviour* asker) {
    // Subscribing without a handler is reported and then dropped. OffReset and Press do nothing in
    // that case, so an owner can be disabled after the handler has gone.
    if (!BackButtonHandler::instance) kit::ReportMissing("the scene's BackButtonHandler", asker);
    return BackButtonHandler::instance.get();
}
}  // namespace

void BackButtonHandler::OnBack(engine::Behaviour* owner, std::function<void()> act) {
    if (auto* h = Handler(owner)) h->BackAcation.Add(owner, std::move(act));
}
void BackButtonHandler::OnReset(engine::Behaviour* owner, std::function<void()> act) {
    if (auto* h = Handler(owner)) h->ResetAction.Add(owner, std::move(act));
}
void BackButtonHandler::OffReset(engine::Behaviour* owner) {
    if (instance) instance->ResetAction.Remove(owner);
}
void BackButtonHandler::Press() {
    if (instance) instance->BackButtonPressed();
}

// --- DynamicTitle -------------------------------------------------------------------------------

void DynamicTitle::Awake() {
    Thin::Awake();
    // The Text is looked up on this same object, not on its children.
    TitleTxt = gameObject()->GetComponent<engine::Text>();
}

void DynamicTitle::SetTitle(const std::string& title) {
    if (TitleTxt) TitleTxt->text = title;
    // Logged even when there is no Text to show it.
    engine::Log::Info("[ReproductionInPlants] title: " + title);
}

void DynamicTitle::Set(const std::string& title) {
    if (instance) instance->SetTitle(title);
}

// --- GuidanceBack -------------------------------------------------------------------------------

void GuidanceBack::Start() {
    auto buttons = gameObject()->GetComponentsInChildren<engine::Button>(true);
    if (buttons.empty()) {
        kit::ReportMissing("a close button under the guidance text", this);
        return;
    }
    // Only the first button found closes the card. The listener holds a Ref and not a bare
    // pointer, so a click after this component is destroyed does nothing.
    buttons.front()->onClick.AddListener([self = engine::Ref<GuidanceBack>(this)] {
        if (self) self->DisableGuidance();
    });
}

void GuidanceBack::DisableGuidance() {
    // Hides the object this component sits on, so it belongs on the card itself.
    gameObject()->SetActive(false);
    if (GameManager::instance) GameManager::instance->isGuidance = false;
}

// --- Instruction_Script -------------------------------------------------------------------------

void Instruction_Script::StartInstruction() {
    auto* gm = GameManager::instance.get();
    if (!gm) {
        kit::ReportMissing("the scene's GameManager", this);
        return;
    }
    // Set before going home, so guidance asked for from here on stays hidden.
    gm->isInstructionOn = true;
    // Decided from the next frame on: the tour button starts instruction mode before the tour.
    cameraLockPending_ = true;
    gm->HomeScreenShow();
    // The tour starts at home: a topic's guidance text, left up, would lie under the tour's steps.
    gm->EnableGuidance(false);
    // Comes last, so that what HomeScreenShow does on the way cannot undo it.
    DisableEverything();
}

void Instruction_Script::Update() {
    if (cameraLockPending_) LockCameraAfterItsLesson();
}

void Instruction_Script::LockCameraAfterItsLesson() {
    auto* cam = Explorer::MouseMovement::instance.get();
    // With no camera yet the lock stays pending and is tried again next frame.
    if (!cam) return;
    // The lesson ends with the tour's own orbit step, or with the drag that follows the zoom (the
    // camera then turns itself off; a drag before the zoom leaves it on, and the lesson goes on).
    auto* tour = Explorer::InstructionDataScript::instance.get();
    // With the tour clicked and its orbit step not reached, the lesson goes on while the camera is
    // enabled. Once isOrbiting is true and the camera has turned itself off, the last term is
    // false and the lock follows. With no tour at all the lock falls at once.
    bool lessonOn = tour && tour->isInstructionClick && !tour->isOrbitInstruction &&
                    !(cam->isOrbiting && !cam->enabled());
    if (lessonOn) return;
    cam->canCamMove = false;
    cam->is_test_scrolling = false;
    // Ends the polling in Update, so the camera is locked once per StartInstruction.
    cameraLockPending_ = false;
}

void Instruction_Script::DisableEverything() {
    // Acts once on the listed objects and does not hold them: code that runs later can enable its
    // own again, as Budding::OnEnable does with its item colliders.
    for (auto& c : allBoxColliders)
        if (c) c->set_enabled(false);
    for (auto& o : allOutlines)
        if (o) o->set_enabled(false);
    for (auto& holder : allButtons) {
        if (!holder) continue;
        for (auto* b : holder->GetComponentsInChildren<engine::Button>(true)) b->interactable = false;
    }
    if (auto* gm = GameManager::instance.get()) {
        if (gm->slider) gm->slider->interactable = false;
        kit::Show(gm->asexual_child_btns, false);
        kit::Show(gm->sexual_child_btns, false);
    }
    if (yeastSlider) yeastSlider->interactable = false;
}

// --- HintShowUI ---------------------------------------------------------------------------------

void HintShowUI::Awake() {
    Thin::Awake();
    ImageOptions.clear();
    if (GridParent)
        for (auto* o : GridParent->gameObject()->GetComponentsInChildren<ImageOptionUI>(true)) ImageOptions.emplace_back(o);
    // Sized before the loop, so ImageButtons[i] always belongs to ImageOptions[i], and stays empty
    // for an option without a button.
    ImageButtons.assign(ImageOptions.size(), {});
    for (int i = 0; i < static_cast<int>(ImageOptions.size()); ++i) {
        auto* option = ImageOptions[i].get();
        option->buttonID = i;
        // HintNames and Icons may be shorter than the options; those beyond their end keep the
        // text and picture they have.
        if (i < static_cast<int>(HintNames.size()) && option->buttonName) option->buttonName->text = HintNames[i];
        ImageButtons[i] = option->mainButton;
        if (i < static_cast<int>(Icons.size()) && option->mainButton)
            if (auto* img = option->mainButton->gameObject()->GetComponent<engine::Image>()) img->sprite = Icons[i];
    }
}

void HintShowUI::Start() { gameObject()->SetActive(false); }

void HintShowUI::Update() {
    time += engine::Time::deltaTime;
    // The time also adds up with no hint running, which does no harm because ShowHint sets it to
    // zero.
    if (timerRunning && time > HintTime) {
        timerRunning = false;
        gameObject()->SetActive(false);
    }
}

void HintShowUI::ShowHint(int id) {
    // Hides the previous hint first, so two texts never show together. An id outside the list is
    // reported and the panel opens without a text.
    TurnOff();
    if (id >= 0 && id < static_cast<int>(hintTexts.size()))
        kit::Show(hintTexts[id], true);
    else
        kit::ReportMissing("hint text " + std::to_string(id), this);
    gameObject()->SetActive(true);
    // Restarts the count, so a second hint asked for while one is up gets its full HintTime.
    time = 0;
    timerRunning = true;
}

void HintShowUI::TurnOff() {
    for (auto& h : hintTexts) kit::Show(h, false);
}

void HintShowUI::DisableDescription() { gameObject()->SetActive(false); }

// --- ScreenManager ------------------------------------------------------------------------------

namespace {
void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& list, size_t i, bool on, const engine::Object* asker) {
    // Index 4 of a list with four entries is reported as "screen 4 of a list of 4" and nothing
    // else changes.
    if (i < list.size())
        kit::Show(list[i], on);
    else
        kit::ReportMissing("screen " + std::to_string(i) + " of a list of " + std::to_string(list.size()), asker);
}
}  // namespace

void ScreenManager::ShowVegetativeAnim() {
    // The indices are positions in lists filled elsewhere, so the order of entries matters.
    // Together these methods need four entries in vegetativePropagation, two in sporeFormation and
    // five in pollination.
    ShowAt(vegetativePropagation, 1, false, this);
    ShowAt(vegetativePropagation, 0, true, this);
    ShowAt(vegetativePropagation, 2, true, this);
}

void ScreenManager::CheckQuizVegetative() {
    ShowAt(vegetativePropagation, 3, true, this);
    ShowAt(vegetativePropagation, 1, false, this);
    ShowAt(vegetativePropagation, 0, true, this);
    ShowAt(vegetativePropagation, 2, false, this);
}

void ScreenManager::StartQuizSpore() {
    ShowAt(sporeFormation, 0, false, this);
    ShowAt(sporeFormation, 1, true, this);
}

void ScreenManager::PlayAnimButterfly() {
    animationNamePlaying = "Butterfly";
    ShowAt(pollination, 4, false, this);
    kit::Show(butterfly, true);
    if (butterfly) animationPlaying = butterfly->GetComponent<engine::Animator>();
    if (animationPlaying) animationPlaying->SetBool("HoneybeePlay", true);
    // A timer left from an earlier press would otherwise end this run early. Each press gets the
    // full animLength.
    StopCoroutine(couroutine);
    couroutine = StartCoroutine(Timer(animLength));
}

engine::Routine ScreenManager::Timer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    StopAnimations();
}

void ScreenManager::StopAnimations() {
    // Any other name, such as the initial single space, skips to stopping the timer.
    if (animationNamePlaying == "Butterfly") {
        if (animationPlaying) animationPlaying->SetBool("HoneybeePlay", false);
        kit::Show(butterfly, false);
        ShowAt(pollination, 4, true, this);
    }
    // When the animation is stopped early, this keeps the waiting Timer from calling here a second
    // time.
    StopCoroutine(couroutine);
}

void ScreenManager::OnBackPressed1() {
    for (auto* list : {&vegetativePropagation, &sporeFormation, &pollination})
        for (auto& o : *list) kit::Show(o, false);
}

// --- AutoOff ------------------------------------------------------------------------------------

void AutoOff::OnEnable() { Invoke("Off", timer); }
void AutoOff::Off() { gameObject()->SetActive(false); }

// --- ShownWith ----------------------------------------------------------------------------------

void ShownWith::LateUpdate() {
    // Applied every frame, so it overrides whatever else shows or hides these elements. With no
    // object to follow they stay hidden.
    const bool on = follow && follow->activeInHierarchy();
    for (auto& s : shown) kit::Show(s, on);
}

}  // namespace ReproductionInPlants
