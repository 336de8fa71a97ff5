/*
 * Builds a lab's tab buttons from its JSON tree, or takes those laid out in the scene, and runs
 * the frame around the experiments: rows, prompts, pause, zoom and the guided tour. Most clicks do
 * not act directly: they fire a named event on the module's bus, and Start subscribes the handlers
 * to those names, so the activity controller hears the same choice. In the tour, StartInstruction
 * locks the frame and points at one experiment, InstructionEnd drops the finished one from
 * experimentSequence and leads on to the next, and ExitInstructionMode reloads the scene.
 */
#include "experiments/kit/labframe/TabbedLabUI.h"

#include <algorithm>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/media/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace kit {

using engine::Button;
using engine::GameObject;
using engine::Log;

// A prompt carries its button on child 1 of its child 2, and KeepOneCard tells a card from a plain
// caption by the same path. The result is null when that place or its Button is absent, so callers
// test it.
Button* TabbedLabUI::HintStartButton(GameObject* hint) {
    GameObject* holder = Child(Child(hint, 2), 1);
    return holder ? holder->GetComponent<Button>() : nullptr;
}

bool TabbedLabUI::TourOn() const { return GuidedTour::IsOn(settings.bus); }

// Closes the rows as well as locking their tabs. PointAt and UnlockTourGroup later free single
// tabs again, one step of the tour at a time.
void TabbedLabUI::TourLockTabs() {
    for (auto& b : tabularButtons) {
        if (!b) continue;
        b->interactable = false;
        if (auto* row = RowOf(b.get())) row->SetActive(false);
    }
    if (settings.tourLocksExperimentTabs)
        for (auto& b : experimentTabs)
            if (b) b->interactable = false;
}

// Until Start has copied the tour into experimentSequence that list is empty, so the settings' own
// order answers; afterwards the shortened list does. With both empty the result is an empty name.
std::string TabbedLabUI::TourFirstExperiment() const {
    const auto& order = experimentSequence.empty() ? settings.tourSequence : experimentSequence;
    return order.empty() ? "" : order.front();
}

void TabbedLabUI::Fire(const std::string& eventName, const std::any& argument) const {
    ModuleEventBus::TriggerEvent(settings.bus, eventName, argument);
}

void TabbedLabUI::HideBackButtonInBrowser() {
    if (!settings.hideBackButtonInBrowser ||
        engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer)
        return;
    // The scene's own reference wins; the search by name runs only when none was set.
    if (!backButton && !settings.backButtonName.empty()) backButton = FindAny(settings.backButtonName, this);
    if (backButton) backButton->SetActive(false);
}

TabTreeResult TabbedLabUI::LoadConfigJson(const std::string& path) { return TabTree::Load(kConfigDirectory, path); }

void TabbedLabUI::Start() {
    HideBackButtonInBrowser();
    // A working copy: InstructionEnd erases finished experiments from it, while
    // settings.tourSequence stays whole.
    experimentSequence = settings.tourSequence;
    // A lab whose buttons are laid out in its scene has no tree to build them from.
    bool buttonsInScene = labConfigJson.empty() && (!tabularButtons.empty() || !experimentTabs.empty());
    if (!buttonsInScene) {
        auto parsed = TabTree::Parse(labConfigJson, "tab tree of '" + gameObject()->name + "'");
        if (parsed) {
            tabData = std::move(*parsed.tree);
        } else {
            // A lab without a readable tree has no tab buttons; the rest of the lab still works.
            tabTreeError = parsed.error;
            Log::Error(parsed.error);
            tabData = LabData{};
        }
        tabularButtons.clear();
        // Has to come before the loops below, which wire only the buttons already in the two
        // lists.
        InitTabs();
    }

    for (auto& b : tabularButtons) {
        if (!b) continue;
        // The object's name is the event's argument, and TabButton and ExperimentButton search by
        // it, so renaming a button cuts it off from its tab. The listener holds a copy of the
        // name, not the button.
        std::string n = b->gameObject()->name;
        b->onClick.AddListener([this, n] { Fire("TabEvent", n); });
    }
    for (auto& b : experimentTabs) {
        if (!b) continue;
        std::string n = b->gameObject()->name;
        b->onClick.AddListener([this, n] { Fire("triggerExperiment", n); });
    }
    // Zooming in lowers the slider: Zoom parses the text and adds it, so "-4" takes a slider at 30
    // to 26.
    if (cameraZoomInButton)
        cameraZoomInButton->onClick.AddListener([this] { Fire("Zoom", std::string("-4")); });
    if (cameraZoomOutButton)
        cameraZoomOutButton->onClick.AddListener([this] { Fire("Zoom", std::string("4")); });
    // The "1" carries no meaning for Pause, which ignores its argument and toggles.
    if (pauseButton) pauseButton->onClick.AddListener([this] { Fire("Pause", std::string("1")); });

    const std::string& bus = settings.bus;
    // The handler outlives Start, so the inner lambda copies fn; a reference to this helper's
    // parameter would dangle.
    auto on = [&](const char* name, void (TabbedLabUI::*fn)(const std::any&)) {
        ModuleEventBus::StartListening(
            bus, name, [this, fn](const std::any& a) { (this->*fn)(a); }, this);
    };
    on("TabEvent", &TabbedLabUI::ShowTabs);
    on("triggerExperiment", &TabbedLabUI::UpdateTabs);
    on("Zoom", &TabbedLabUI::Zoom);
    on("Pause", &TabbedLabUI::Pause);
    on("instructionStart", &TabbedLabUI::StartInstruction);
    on("instructionNext", &TabbedLabUI::InstructionNext);
    on("instructionEnd", &TabbedLabUI::InstructionEnd);
    on("EndDemoSequence", &TabbedLabUI::ExitInstructionMode);
    on("ShowHideControlUI", &TabbedLabUI::ShowHideControlUI);
    // This setting and the idle time are read once, here; changing them after Start has no effect.
    if (settings.bottomUIEvent) on("ShowHideBottomUI", &TabbedLabUI::ShowHideBottomUI);
    if (settings.pauseAfterIdleSeconds > 0) StartCoroutine(PauseOnInactivity(settings.pauseAfterIdleSeconds));
}

void TabbedLabUI::Update() {
    if (engine::Input::GetButtonDown("Fire1")) cancelPause = true;
    KeepOneCard();
    EachFrame();
}

void TabbedLabUI::KeepOneCard() {
    // In the tour the objective may stay up slid aside while the tour's own cards lead.
    GuidedTour* tour = GuidedTour::Of(settings.bus);
    // Null when the lab has no tour, has no panel, or the tour's isInstructionClick is set; in
    // each case nothing is hidden.
    GameObject* objective = tour && !tour->isInstructionClick ? tour->objectivePanel.get() : nullptr;
    if (!objective || !objective->activeSelf() || !resetButton) return;
    for (int i = 0; i < 2; ++i) {
        // A card has the prompts' shape (its button under its child 2); a reset button's caption
        // is no card.
        GameObject* card = ChildIfAny(resetButton->gameObject(), i);
        GameObject* start = ChildIfAny(ChildIfAny(card, 2), 1);
        // The experiment has ended: its reset card is what the student needs, so the objective goes.
        if (card && card->activeSelf() && start && start->GetComponent<Button>()) return objective->SetActive(false);
    }
}

// Counts quiet seconds in one-second waits. A press only raises cancelPause; the next round clears
// the flag and sets the count to 0. With seconds at 3, the pause comes at the end of the third
// wait after that.
engine::Routine TabbedLabUI::PauseOnInactivity(int seconds) {
    int count = 0;
    co_await engine::NextFrame();
    for (;;) {
        if (cancelPause) {
            count = 0;
            cancelPause = false;
        }
        co_await engine::WaitForSeconds(1);
        // Equality, not "at least", makes the pause fire once per quiet spell: the count runs on
        // past the limit until a press sets it back. Reaching the limit during the tour passes
        // without a pause.
        if (++count == seconds && !TourOn()) {
            Fire("Pause", std::string("1"));
            if (pauseButton)
                if (GameObject* notice = Child(pauseButton->gameObject(), 0)) notice->SetActive(true);
        }
    }
}

void TabbedLabUI::ShowHideBottomUI(const std::any& arg) {
    const std::string value = ArgText(arg);
    // The match is exact, so "True" changes nothing.
    if (value != "true" && value != "false") return;
    for (auto* p : {CamViewButtons.get(), CamSliderContainer.get(), BottomPanel.get()})
        if (p) p->SetActive(value == "true");
}

// Leaving the lab never leaves the app paused or sped up.
void TabbedLabUI::OnDestroy() {
    engine::Time::timeScale = 1;
    engine::AudioListener::volume = 1;
}

// The level must be 1 to 3, as it indexes hintSuffix. With the default settings, "Optics" at level
// 3 gives "Click here to start Optics experiment". Special captions replace the text at level 1
// only.
std::string TabbedLabUI::HintFor(const std::string& name, int level) const {
    if (level == 1)
        if (auto it = settings.specialHints.find(name); it != settings.specialHints.end()) return it->second;
    return settings.hintPrefix + name + settings.hintSuffix[level - 1];
}

// Relies on the prefab's layout: child 1 is the prompt, and its own child 1 holds the prompt's
// text. Returns null without a prefab or without a Button on the copy, and InitTabs then skips
// that tab together with everything below it.
Button* TabbedLabUI::MakeButton(const std::string& name, engine::Transform* parent, const std::string& hint) {
    if (!tabPrefab) return nullptr;
    GameObject* go = engine::Instantiate(tabPrefab.get(), parent);
    if (!go) return nullptr;
    go->name = name;
    if (auto* caption = FindTextComponent(go)) SetText(caption, name);
    if (auto* hintCaption = FindTextComponent(Child(Child(go, 1), 1))) SetText(hintCaption, hint);
    return go->GetComponent<Button>();
}

// Without a row prefab the owner itself becomes the parent, so the sub-tabs hang directly on the
// button. With one, RowOf expects to find the row as child 2 of the button, so the tab prefab's
// own children must leave that place to it.
engine::Transform* TabbedLabUI::MakeRow(Button* owner) {
    if (!subTabParentPrefab || !owner) return owner ? owner->transform() : nullptr;
    GameObject* row = engine::Instantiate(subTabParentPrefab.get(), owner->transform());
    row->name = "subTab_" + owner->gameObject()->name;
    return row->transform();
}

// A tab with nothing below it is an experiment and goes to experimentTabs; one with sub-tabs goes
// to tabularButtons and gets a row. A tree of A holding B and C, with C holding D, gives
// tabularButtons A, C and experimentTabs B, D. The third level has no rows, so its buttons are
// always experiments.
void TabbedLabUI::InitTabs() {
    for (const MainTab& m : tabData) {
        if (settings.logBuildLines) Log::Info("s: " + m.name);
        Button* b = MakeButton(m.name, tabParent.get(), HintFor(m.name, 1));
        if (!b) continue;
        if (m.subTabs.empty()) {
            experimentTabs.push_back(b);
            continue;
        }
        tabularButtons.push_back(b);
        engine::Transform* row = MakeRow(b);
        for (const SubTab& s : m) {
            if (settings.logBuildLines) Log::Info("ss: " + s.name);
            Button* sb = MakeButton(s.name, row, HintFor(s.name, 2));
            if (!sb) continue;
            if (s.subTabs.empty()) {
                experimentTabs.push_back(sb);
                continue;
            }
            tabularButtons.push_back(sb);
            engine::Transform* row2 = MakeRow(sb);
            PlaceInnerRow(row2);
            for (const SubTab2& t : s) {
                if (settings.logBuildLines) Log::Info("sss: " + t.name);
                if (Button* tb = MakeButton(t.name, row2, HintFor(t.name, 3))) experimentTabs.push_back(tb);
            }
        }
    }
}

// The first match wins, so two row tabs of one name cannot be told apart here.
Button* TabbedLabUI::TabButton(const std::string& name) const {
    for (auto& b : tabularButtons)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

// tabRows, when filled, runs parallel to tabularButtons: the row at index i belongs to the tab at
// index i. A tab beyond the shorter list, or one that is not a row tab, has no row.
GameObject* TabbedLabUI::RowOf(const Button* tab) const {
    if (!tab) return nullptr;
    if (tabRows.empty()) return Child(tab->gameObject(), 2);
    for (size_t i = 0; i < tabularButtons.size() && i < tabRows.size(); ++i)
        if (tabularButtons[i].get() == tab) return tabRows[i].get();
    return nullptr;
}

// Frees one row tab in the tour and shows its prompt, whose button then opens the row just as the
// tab does. An empty or unknown group changes nothing and returns null.
Button* TabbedLabUI::UnlockTourGroup(const std::string& group) {
    Button* tab = group.empty() ? nullptr : TabButton(group);
    if (!tab) return nullptr;
    tab->interactable = true;
    engine::GameObject* prompt = Child(tab->gameObject(), 1);
    if (prompt) prompt->SetActive(true);
    if (Button* action = HintStartButton(prompt)) {
        // Cleared first, or a second unlock would make one click fire the event twice.
        action->onClick.RemoveAllListeners();
        action->onClick.AddListener([this, group] { Fire("TabEvent", group); });
    }
    return tab;
}

Button* TabbedLabUI::ExperimentButton(const std::string& name) const {
    for (auto& b : experimentTabs)
        if (b && b->gameObject()->name == name) return b.get();
    return nullptr;
}

void TabbedLabUI::HideOthers() {
    // This does more than hide the panel: ShowHideControl also sets the clock to 1 and puts the
    // sound back, so with a panel named, opening a tab resumes a paused lab.
    if (!settings.controlPanelName.empty())
        ShowHideControl(ControlUIObject{false, settings.controlPanelName});
    for (auto& b : tabularButtons) {
        if (!b) continue;
        if (auto* row = RowOf(b.get())) row->SetActive(false);
        // A tab laid out in the scene may have no prompt (child 1): nothing to hide then.
        if (auto* hint = ChildIfAny(b->gameObject(), 1)) hint->SetActive(false);
    }
}

void TabbedLabUI::HideQuiz() {
    if (settings.quizName.empty()) return;
    if (GameObject* quiz = GameObject::Find(settings.quizName))
        quiz->SetActive(false);
    else
        Log::Info("No Temp Quiz");
}

void TabbedLabUI::ShowTabs(const std::any& arg) {
    std::string name = ArgText(arg);
    // Every row is closed first, then the way to the chosen tab is opened again. For a
    // second-level tab the parent is the main tab's row, just closed here; without reopening it,
    // the tab's own row would be active but still out of sight.
    HideOthers();
    if (Button* b = TabButton(name)) {
        if (auto* parent = b->transform()->parent()) parent->gameObject()->SetActive(true);
        if (auto* row = RowOf(b)) row->SetActive(true);
    }
    HideQuiz();
    // In the tour, the next tab on the way to the experiment sits in the row just opened.
    if (TourOn())
        if (auto it = settings.tourTabs.find(experiment); it != settings.tourTabs.end()) {
            // The increment inside the test steps to the following tab. For a path of A, B,
            // showing A points at B; showing B, the last one, or a tab off the path points at
            // nothing.
            auto at = std::find(it->second.begin(), it->second.end(), name);
            if (at != it->second.end() && ++at != it->second.end()) PointAtTab(*at);
        }
    OnTabShown(name);
}

void TabbedLabUI::PointAtTab(const std::string& tab) { PointAt(TabButton(tab), "TabEvent", tab); }

// Frees a tab and makes its prompt's button fire the same event as the tab itself. Old listeners
// go first, as the prompt may have been wired before. An unknown name arrives as a null button and
// is passed over.
void TabbedLabUI::PointAt(Button* b, const std::string& eventName, const std::string& name) {
    if (!b) return;
    b->interactable = true;
    GameObject* hint = Child(b->gameObject(), 1);
    if (hint) hint->SetActive(true);
    if (Button* start = HintStartButton(hint)) {
        start->onClick.RemoveAllListeners();
        start->onClick.AddListener([this, eventName, name] { Fire(eventName, name); });
    }
}

void TabbedLabUI::UpdateTabs(const std::any& arg) {
    Log::Info("Updating Tabs");
    if (settings.keepPathOnChoice) {
        HideOthers();
        // The tab whose row holds the experiment's button, and the row that tab sits in, stay open.
        Button* owner = nullptr;
        // Climbs two levels from the experiment's button: its parent is the row, and the row's
        // parent is the tab that owns it. A button on the bar itself finds no such tab and leaves
        // owner null.
        if (Button* b = ExperimentButton(ArgText(arg)))
            if (auto* row = b->transform()->parent())
                if (auto* tab = row->parent()) owner = TabButton(tab->gameObject()->name);
        if (owner) {
            if (auto* parent = owner->transform()->parent()) parent->gameObject()->SetActive(true);
            if (auto* row = RowOf(owner)) row->SetActive(true);
        } else {
            Log::Info("Experiment tab clicked which has no main tab");
        }
    }
    activeExperiment = arg;
    // Outside the tour the reset button restarts the latest choice, so the previous experiment's
    // listener must go. In the tour InstructionEnd wires this button, and it is left alone here.
    if (!TourOn() && resetButton) {
        std::string name = ArgText(arg);
        resetButton->onClick.RemoveAllListeners();
        resetButton->onClick.AddListener([this, name] { Fire("resetExperiment", name); });
    }
    // The chosen experiment's bench is not left under an open list of buttons.
    if (settings.closeRowsOnChoice && (!TourOn() || settings.closeRowsOnChoiceInTour))
        for (auto& b : tabularButtons)
            if (auto* row = RowOf(b.get())) row->SetActive(false);
    if (settings.objectiveGoesOnChoice && !TourOn())
        if (GuidedTour* tour = GuidedTour::Of(settings.bus))
            if (GameObject* objective = tour->objectivePanel.get()) objective->SetActive(false);
    HideQuiz();
}

void TabbedLabUI::ShowHideControlUI(const std::any& arg) {
    // The pointer form of any_cast gives null for any other type instead of throwing, so an
    // argument that is not exactly a ControlUIObject is ignored.
    if (auto* c = std::any_cast<ControlUIObject>(&arg)) ShowHideControl(*c);
}

void TabbedLabUI::ShowHideControl(const ControlUIObject& control) {
    // A lab without such a panel names none: the clock and the sound are still put back.
    GameObject* panel = control.UIName.empty() ? nullptr : FindAny(control.UIName, this);
    engine::Time::timeScale = 1;
    engine::AudioListener::volume = PlayingVolume();
    ShowPausedFace(false);
    if (!panel) return;
    // The slider's 0 stands for speed 1 (see TimeScaleFrom), which matches the clock set above. It
    // is set without notifying, so the slider's listeners do not run. This happens whether the
    // panel is being shown or hidden.
    if (auto* slider = panel->GetComponentInChildren<engine::Slider>(true)) slider->SetValueWithoutNotify(0);
    panel->SetActive(control.Status);
}

void TabbedLabUI::Zoom(const std::any& arg) {
    auto step = engine::ParseFloat(ArgText(arg));
    // Text that is not a number is dropped, as is any zoom in a lab without the slider.
    if (!step || !cameraZoomInOutSlider) return;
    cameraZoomInOutSlider->set_value(cameraZoomInOutSlider->value() + *step);
}

void TabbedLabUI::ShowPausedFace(bool paused) {
    if (!pauseButton) return;
    // The picture shows what a press will do next: play while paused, pause while running. Without
    // a picture for that state the button's caption is changed instead.
    const std::shared_ptr<engine::Sprite>& picture = paused ? playButtonImage : pauseButtonImage;
    if (picture) {
        if (engine::Image* img = pauseButton->image()) img->sprite = picture;
        return;
    }
    engine::Component* caption = FindTextComponent(pauseButton->gameObject());
    if (!caption) return;
    if (paused) {
        // Saved once only: a second call while paused would otherwise store "Resume" as the
        // original caption. While it is still empty, the unpaused branch leaves the caption as it
        // is.
        if (pauseCaption_.empty()) pauseCaption_ = GetText(caption);
        SetText(caption, "Resume");
    } else if (!pauseCaption_.empty()) {
        SetText(caption, pauseCaption_);
    }
}

void TabbedLabUI::Pause(const std::any&) {
    if (settings.pausePictures) Log::Info(engine::ShortestFloat(engine::Time::timeScale));
    // The clock itself is the pause state, so this must be read before it is written below. Any
    // speed but 0 pauses, and resuming sets speed 1: a lab running at 3 comes back at 1.
    const bool pausing = engine::Time::timeScale != 0;
    if (settings.pausePictures) Log::Info(pausing ? "Pausing game" : "unPausing game");
    // pausePictures governs only the log and the button's face; the clock and the sound switch
    // either way.
    if (settings.pausePictures) ShowPausedFace(pausing);
    engine::Time::timeScale = pausing ? 0.f : 1.f;
    engine::AudioListener::volume = pausing ? 0.f : PlayingVolume();
}

void TabbedLabUI::ShowLabels() {
    auto labels = FindInActiveObjectsByTag("Label");
    Log::Info(std::to_string(labels.size()));
    // Each label's own state flips, those of benches not yet built included: flipped by whether it
    // showed, a label under a hidden template came on at every press, and the next bench built from
    // it showed its names though the student had put them away.
    for (GameObject* l : labels) l->SetActive(!l->activeSelf());
}

void TabbedLabUI::StartInstruction(const std::any& arg) {
    std::string name = ArgText(arg);
    Log::Info("Start experiment name " + name);
    HideOthers();
    // Locks the frame's controls for the step. Of these, InstructionEnd frees only the reset
    // button, once the experiment is over.
    if (pauseButton) pauseButton->interactable = false;
    if (resetButton) resetButton->interactable = false;
    if (cameraZoomInOutSlider) cameraZoomInOutSlider->interactable = false;
    if (cameraZoomInButton) cameraZoomInButton->interactable = false;
    if (cameraZoomOutButton) cameraZoomOutButton->interactable = false;
    if (resetButton)
        if (auto* next = Child(resetButton->gameObject(), 0)) next->SetActive(false);
    // ShowTabs reads this to find the tour's path of tabs to the experiment.
    experiment = name;
    if (name == settings.tourEnd && congratulationsMessage) {
        congratulationsMessage->SetActive(true);
        if (GameObject* holder = Child(Child(congratulationsMessage.get(), 1), 1))
            if (auto* b = holder->GetComponent<Button>())
                b->onClick.AddListener([this] { Fire("EndDemoSequence", std::string()); });
    }
    if (auto it = settings.tourTabs.find(name); it != settings.tourTabs.end())
        for (const std::string& tab : it->second) PointAtTab(tab);
    for (auto& b : experimentTabs)
        if (b) b->interactable = false;
    // Must follow the loop above, which locks every experiment tab: the other way round the
    // awaited one would be locked again. A name with no tab leaves them all locked.
    PointAt(ExperimentButton(name), "triggerExperiment", name);
}

void TabbedLabUI::InstructionNext(const std::any& arg) {
    std::string name = ArgText(arg);
    if (settings.logInstructionNext) Log::Info("Destroying " + name);
    // InstructionEnd waits until the last bubble is gone, so each removal brings the end of the
    // experiment closer.
    if (GameObject* go = GameObject::Find(name)) engine::World::Current().RequestDestroy(go);
}

// The name is taken by value because the coroutine uses it after the wait, when a caller's string
// may be gone.
engine::Routine TabbedLabUI::InstructionEndTryAgain(std::string name) {
    co_await engine::WaitForSeconds(1);
    // Erased before the call, so that InstructionEnd can enter the name again and wait another
    // second if bubbles remain. Left in, the insert there would fail and the retries would stop.
    endsWaiting.erase(name);
    InstructionEnd(name);
}

// While bubbles remain it only schedules a retry. After that, an experiment in tourMovesOnByItself
// goes straight on, and any other one frees the reset button and waits for a click.
void TabbedLabUI::InstructionEnd(const std::any& arg) {
    std::string name = ArgText(arg);
    GameObject* bubbles = GameObject::Find("ExperimentInstructions");
    if (bubbles && bubbles->transform()->childCount() > 0) {
        // One wait an experiment: an end told again while the bubbles still show would otherwise
        // move the tour on twice, starting the next experiment over.
        if (endsWaiting.insert(name).second) StartCoroutine(InstructionEndTryAgain(name));
        return;
    }
    if (settings.tourMovesOnByItself.count(name)) {
        // The last entry is never erased, so a list of one means the tour is on its final
        // experiment. From A, B, ending A leaves B as the next step; ending B finds one entry and
        // goes to tourEnd.
        const bool more = experimentSequence.size() > 1;
        if (more)
            if (auto it = std::find(experimentSequence.begin(), experimentSequence.end(), name);
                it != experimentSequence.end())
                experimentSequence.erase(it);
        const std::string next = more && !experimentSequence.empty() ? experimentSequence.front() : settings.tourEnd;
        // The next step is announced first and the open bench closed after it; the click listeners
        // below are added in the same order.
        Fire("instructionStart", next);
        Fire("resetScene", next);
        return;
    }
    if (!resetButton) return;
    resetButton->interactable = true;
    GameObject* next = Child(resetButton->gameObject(), 0);
    if (next) next->SetActive(true);
    Button* hintButton = HintStartButton(next);
    // The reset button and its prompt's button get the same listeners, so either leads on.
    // Clearing them first drops the wiring of the previous experiment, and with it a second move
    // on one click.
    auto wire = [this](Button* b, bool last) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        if (last) {
            b->onClick.AddListener([this] { Fire("instructionStart", settings.tourEnd); });
            b->onClick.AddListener([this] { Fire("resetScene", settings.tourEnd); });
        } else {
            // Both read the list when clicked.
            b->onClick.AddListener([this] {
                if (!experimentSequence.empty()) Fire("instructionStart", experimentSequence.front());
            });
            b->onClick.AddListener([this] {
                if (!experimentSequence.empty()) Fire("resetScene", experimentSequence.front());
            });
        }
    };
    if (experimentSequence.size() > 1) {
        // The finished name has to leave the list before the click, since the click takes the
        // front. From A, B, C, ending A makes both buttons lead to B. A name that is not in the
        // list erases nothing.
        if (auto it = std::find(experimentSequence.begin(), experimentSequence.end(), name);
            it != experimentSequence.end())
            experimentSequence.erase(it);
        wire(resetButton.get(), false);
        wire(hintButton, false);
    } else {
        wire(resetButton.get(), true);
        wire(hintButton, true);
    }
}

void TabbedLabUI::ExitInstructionMode(const std::any&) {
    // Loading the active scene again replaces its objects, so the locked controls, the rewired
    // reset button and the shortened experimentSequence go with them.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void TabbedLabUI::TimeScaleFrom(const engine::Slider* slider) {
    // Slider 0 is normal speed and 2 is three times as fast. Without a slider the clock stays as
    // it is.
    if (slider) engine::Time::timeScale = slider->value() + 1;
}

// Despite the name, active objects are returned too: the final true widens the walk to inactive
// ones. The matches are gathered first, so ShowLabels switches objects only after the walk has
// ended.
std::vector<GameObject*> TabbedLabUI::FindInActiveObjectsByTag(const std::string& tag) {
    std::vector<GameObject*> out;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            if (go->tag == tag) out.push_back(go);
        },
        true);
    return out;
}

}  // namespace kit
