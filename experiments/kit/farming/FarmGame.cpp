/*
 * Runs a choose-then-score loop over scene objects, driven by a profile of cards. A choice stores
 * the card's text, wakes its scene object and leads to a proceed button; ProceedButton moves
 * SceneManagerIndex on, finds the card again by that text, adds its scores and appends a board
 * row. The sowing spacing travels the same way in InfoRanEquidClickDetails and can add a row of
 * its own. The walk-through resets this state in place, then presses the game's own buttons in a
 * fixed order, and closing it reloads the scene.
 */
#include "experiments/kit/farming/FarmGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/farming/Machinery.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace kit {

namespace {

using engine::GameObject;

// An index outside the list, negative ones included, gives null, as does an empty entry, so
// callers test one result instead of both index and reference.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

void Write(engine::GameObject* go, const std::string& text) {
    if (auto* t = go ? FindTextComponent(go) : nullptr) SetText(t, text);
}

void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) SetText(t.get(), text);
}

// Every text below an object takes that colour.
void TintTexts(engine::GameObject* go, engine::Color c) {
    if (!go) return;
    for (auto* t : go->GetComponentsInChildren<engine::Text>(true)) t->color = c;
}

// Invokes the click event itself rather than going through the pointer, so the walk-through can
// press buttons that LockButtonsForWalkThrough has made non-interactable.
void Press(engine::GameObject* go) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->onClick.Invoke();
}

// The order is least and greatest RotationX, then least and greatest RotationY, as
// MouseControlViewPort reads them.
constexpr float kViewLimitsWide[] = {-90, 90, -60, 10};
constexpr float kViewLimitsNarrow[] = {-20, 20, -20, 8};

}  // namespace

// Both targets are static members that keep their value across a scene load, which is why Awake
// clears them.
void FarmGame::WriteSpacing(float drill, float hand) {
    SeedDrillTractor::ButtonClickReference = drill;
    SowSeedsHandManually::ButtonClickReference = hand;
}

void FarmGame::Awake() {
    WriteSpacing(0, 0);
    if (profile.backHiddenWhenCreated && engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        Show(backButton, false);
}

void FarmGame::Start() {
    if (!profile.backHiddenWhenCreated && engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        Show(backButton, false);
    FlagCameraRotationDefault = true;
    if (EnvironmentAudio) EnvironmentAudio->Stop();
    if (engine::Camera* cam = engine::Camera::main()) CameraView = engine::Ref<GameObject>(cam->gameObject());
    if (profile.fieldOfView) SetFieldOfView(kFieldOfView);
    if (Equidistant) {
        Equidistant->minValue = 0;
        Equidistant->maxValue = 30;
        // Not operable until a card that spaces its seeds or feed is chosen.
        Equidistant->interactable = false;
    }
    // Must run before the first proceed repaints a stage card, since RestoreStageBar puts back
    // exactly what is stored here.
    RememberStageBar();
    Show(ScorePanel, false);
    Show(InformationPanel, false);
    if (profile.postProcessing && postProcessVolume) postProcessVolume->set_profile(normalProfile);
    // The lookup by path is only a fallback for a scene that leaves the reference unset.
    if (!TopBottomPanel) TopBottomPanel = engine::Ref<GameObject>(FindAny("Canvas/CommonTopBottomDetails", this));
    Show(TopBottomPanel, false);
    // The last entry, the closing panel, is left as the scene has it. With 5 panels, entries 0 to
    // 3 are set and only entry 0 is shown.
    for (size_t i = 0; i < ScenePanel.size(); ++i)
        if (i + 1 < ScenePanel.size()) Show(ScenePanel[i], i == 0);
    ShowAll(BottomPreviewPanel, false);
    ShowAll(ProceedObj, false);
    ShowAll(InformationChild, false);
    Show(At(InformationChild, InstructionIndex), true);
    ShowAll(SceneInteractivity, false);
    ShowAll(LandChanging, false);
    Show(At(LandChanging, 0), true);
    for (const FarmCard& card : profile.cards)
        if (engine::Button* b = At(ClickInfoDetails, card.button)) {
            // Text and stage are copied into the listener, so it holds no reference into the
            // profile's card list.
            const std::string text = card.text;
            const int stage = card.stage;
            b->onClick.AddListener([this, text, stage] { InformationButton(text, stage); });
        } else {
            ReportMissing("card button " + std::to_string(card.button) + " (\"" + card.text + "\")", this);
        }
    // Random spacing stays locked until SowingChoice opens it for a card that allows it.
    if (engine::Button* random = At(ClickInfoDetails, profile.randomButton)) {
        random->onClick.AddListener([this] { RandomButton(); });
        random->interactable = false;
    }
}

// In the Invoked view nothing turns by itself: the camera moves only when MouseControlViewPort is
// called from elsewhere.
void FarmGame::Update() {
    if (profile.view != FarmProfile::View::Invoked) MouseControlViewPort();
}

void FarmGame::SetFieldOfView(float fov) {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = fov;
}

engine::Transform* FarmGame::CameraTransformOf() const { return CameraView ? CameraView->transform() : nullptr; }

// Records the choice and dresses the scene; no score changes until ProceedButton. The text is the
// key for finding the card, both here and at scoring, so it has to match the profile's text. An
// unknown text is stored, but the method returns before the choice counts as made.
void FarmGame::InformationButton(const std::string& infoText, int infoNum) {
    Show(ScoreHighLight, false);
    if (profile.fieldOfView) SetFieldOfView(kFieldOfView);
    if (profile.choiceHidesObjects) ShowAll(SceneInteractivity, false);
    InfoButtonClickDetails = infoText;
    const FarmCard* card = profile.CardOf(infoText);
    if (!card) return;
    choiceSinceProceed_ = true;
    if (GameObject* preview = At(BottomPreviewPanel, infoNum)) {
        GameObject* holder = ChildIfAny(preview, 0);
        auto* text = holder ? holder->GetComponentInChildren<engine::Text>(true) : nullptr;
        if (text) {
            SetText(text, infoText);
            ButtonInfoDetails = engine::Ref<engine::Text>(text);
        }
    }
    if (profile.choicePoses) {
        if (card->group == 1) ButtonOnOffIcon1(card->button);
        if (card->group == 2) ButtonOnOffIcon2(card->button);
        if (card->group == 3) ButtonOnOffIcon3(card->button);
    }
    GameObject* scene = At(SceneInteractivity, card->object);
    Show(scene, true);
    if (card->slider && Equidistant) Equidistant->interactable = true;
    if (profile.choicePoses && scene && CameraView) {
        // Picks the turning range for this card: true gives the wide limits and a factor of 15,
        // false the narrow ones and 6.
        FlagCameraRotationDefault = card->wideRange;
        // The camera rides the machine or hand: it is held by the card's anchor inside its scene.
        GameObject* anchor = scene;
        // The anchor is a path of child indices walked down from the card's scene: {0, 2} means
        // the third child of the first child. An empty path leaves the scene object itself as the
        // anchor, and a missing child ends the walk as null, which is reported below.
        for (int i : card->anchor) anchor = anchor ? ChildIfAny(anchor, i) : nullptr;
        if (anchor) CameraView->transform()->SetParent(anchor->transform(), true);
        else ReportMissing("the camera anchor of \"" + card->text + "\"", this);
        if (engine::Transform* pose = At(CameraTransform, card->pose))
            CameraPositionRotation(pose->position(), pose->rotation());
    }
    // A sowing card still needs a spacing, so its proceed button comes from RandomButton or
    // SliderOfEquidistant. Other cards show the proceed button of their stage from here.
    if (card->sowing) SowingChoice(*card);
    else StartCoroutine(WaitForAnimationComplete(0, infoNum));
    AfterChoice(*card);
}

engine::GameObject* FarmGame::RandomButtonObject() const {
    engine::Button* b = At(ClickInfoDetails, profile.randomButton);
    return b ? b->gameObject() : nullptr;
}

engine::GameObject* FarmGame::SliderFrame() const {
    return Equidistant && Equidistant->transform()->parent() ? Equidistant->transform()->parent()->gameObject()
                                                             : nullptr;
}

void FarmGame::Look(engine::GameObject* frame, const std::shared_ptr<engine::Sprite>& sprite, engine::Color text) {
    if (!frame) return;
    if (auto* image = frame->GetComponent<engine::Image>()) image->sprite = sprite;
    TintTexts(frame, text);
}

// An empty slot still gets an entry, so stageLooks_ and CardCurrentPanel keep matching indices.
// Only the first image and first text found are read, and RestoreStageBar gives that one colour to
// every text below the card.
void FarmGame::RememberStageBar() {
    stageLooks_.clear();
    for (const auto& stage : CardCurrentPanel) {
        StageLook look{nullptr, kUnselectedText};
        if (stage) {
            if (auto* image = stage->GetComponentInChildren<engine::Image>(true)) look.sprite = image->sprite;
            if (auto* text = stage->GetComponentInChildren<engine::Text>(true)) look.text = text->color;
        }
        stageLooks_.push_back(look);
    }
}

void FarmGame::RestoreStageBar() {
    for (size_t i = 0; i < CardCurrentPanel.size() && i < stageLooks_.size(); ++i) {
        GameObject* stage = CardCurrentPanel[i].get();
        if (!stage) continue;
        if (auto* image = stage->GetComponentInChildren<engine::Image>(true))
            image->sprite = stageLooks_[i].sprite;
        TintTexts(stage, stageLooks_[i].text);
    }
}

void FarmGame::SowingChoice(const FarmCard& card) {
    // Button 6 is the drill card, which takes its spacing from the slider alone; another sowing
    // card may also use random spacing.
    const bool drill = card.button == 6;
    engine::Button* random = At(ClickInfoDetails, profile.randomButton);
    if (random) random->interactable = !drill;
    if (Equidistant) Equidistant->interactable = true;
    // Spacing and slider both go back to 0, so a value picked for one sowing card is not carried
    // over to the next.
    WriteSpacing(0, 0);
    if (Equidistant) Equidistant->set_value(0);
    if (random) {
        engine::ColorBlock& block = drill ? ButtonColorBlock1 : ButtonColorBlock2;
        // The block is copied from the button before normalColor changes, so its other colours
        // survive. Whatever the scene stored in the two ButtonColorBlock fields is overwritten
        // here.
        block = random->colors;
        block.normalColor = drill ? engine::Color{137 / 255.f, 137 / 255.f, 137 / 255.f, 1} : engine::Color::white();
        random->colors = block;
    }
    // Both frames return to the unselected look, since no spacing has been picked for this card
    // yet.
    Look(RandomButtonObject(), btn_02, kUnselectedText);
    Look(SliderFrame(), btn_02, kUnselectedText);
}

void FarmGame::RandomButton() {
    InfoRanEquidClickDetails = "RandomOnly";
    Look(SliderFrame(), btn_02, kUnselectedText);
    // Random spacing concerns the hand only, so the drill gets 0. The 50 lies above the slider's
    // maximum of 30, so an even spacing cannot produce the same value.
    WriteSpacing(0, 50);
    Look(RandomButtonObject(), btn_02_ho, engine::Color::white());
    StartCoroutine(WaitForAnimationComplete(0, 2));
}

void FarmGame::SliderOfEquidistant() {
    if (!Equidistant) return;
    // The fraction is dropped, not rounded: 12.9 becomes 12. That whole number goes to drill and
    // hand alike and later selects the scoring band in ScoreSpacing.
    RefranceOfEquidistannt = static_cast<int>(std::trunc(Equidistant->value()));
    InfoRanEquidClickDetails = "Equidistant";
    WriteSpacing(static_cast<float>(RefranceOfEquidistannt), static_cast<float>(RefranceOfEquidistannt));
    Look(SliderFrame(), btn_02_ho, engine::Color::white());
    Look(RandomButtonObject(), btn_02, kUnselectedText);
    // Every slider change starts another of these, and each one just shows the same proceed button
    // of stage 2.
    StartCoroutine(WaitForAnimationComplete(0, 2));
}

// Leaves the current panel, opens the next and then scores. With no card chosen since the last
// proceed, as on the opening panel, no card score or card row is added.
void FarmGame::ProceedButton() {
    Show(ScoreHighLight, true);
    if (profile.proceedCamera) FlagCameraRotationDefault = true;
    if (EnvironmentAudio) {
        EnvironmentAudio->Stop();
        EnvironmentAudio->Play();
    }
    if (profile.fieldOfView) SetFieldOfView(kFieldOfView);
    if (profile.proceedCamera && CameraView) {
        // The camera may be a child of the chosen card's scene. It is detached before the scenes
        // are hidden below, or it would be switched off with its parent.
        CameraView->transform()->SetParent(nullptr, true);
        if (engine::Transform* pose = At(CameraTransform, kProceedPose))
            CameraPositionRotation(pose->position(), pose->rotation());
    }
    if (profile.proceedHidesEarlier) ShowAll(SceneInteractivity, false);
    // SceneManagerIndex still names the panel being left, so the card marked as reached belongs to
    // that one; the index moves on further down.
    if (GameObject* stage = At(CardCurrentPanel, SceneManagerIndex)) {
        if (auto* image = stage->GetComponentInChildren<engine::Image>(true)) image->sprite = card_ho;
        TintTexts(stage, engine::Color::white());
    }
    Show(TopBottomPanel, true);
    // With 5 panels, index 4 is the closing one and returns here, before the index moves or
    // anything is scored.
    if (SceneManagerIndex + 1 >= static_cast<int>(ScenePanel.size())) {
        engine::Log::Warning("FarmGame: a proceed past the closing panel is ignored");
        return;
    }
    if (profile.proceedHidesEarlier)
        for (size_t i = 0; i + 1 < ScenePanel.size(); ++i) Show(ScenePanel[i], false);
    ++SceneManagerIndex;
    Show(At(ScenePanel, SceneManagerIndex), true);
    // A stage is scored once, by the card chosen in it: a second press of a proceed button left
    // under the next panel would otherwise score the same card again.
    const FarmCard* card = choiceSinceProceed_ ? profile.CardOf(InfoButtonClickDetails) : nullptr;
    choiceSinceProceed_ = false;
    if (card) {
        HealtScoreBoard = card->health;
        productivityScoreBoard = card->productivity;
        // The row takes its values from the two fields set just above, the totals from the sum. A
        // card with health 3 and productivity 4 and a health bonus of 1 adds 4 and 4 to the
        // totals, while its row reads 4/5 for productivity and 3/5 for health.
        const Bonus bonus = ScoringBonus(*card);
        HealthProductivityUpdate(card->health + bonus.health, card->productivity + bonus.productivity);
        // A harvest jumps the guidance to the board; a game may also give it a land of its own.
        if (card->harvest && !profile.boardStep.empty()) JumpToStep(profile.boardStep);
        // A negative land leaves the visuals alone. Otherwise the new land is added to those
        // already showing, unless the profile or the card asks for the others to be hidden first.
        if (card->land >= 0) {
            if (profile.proceedHidesEarlier || card->landOnly) ShowAll(LandChanging, false);
            Show(At(LandChanging, card->land), true);
        }
        // The index has already moved on, and the opening panel has no preview, hence the offset
        // of 2: leaving panel 1 makes the index 2 and shows preview 0. The row depends on the same
        // test.
        if (SceneManagerIndex >= 2) {
            Show(At(BottomPreviewPanel, SceneManagerIndex - 2), true);
            ScoreBoardUpdateAtLast();
        }
    }
    // An interactable slider is the sign that a card using it has been chosen. The spacing is
    // scored after the card, so its row stands below the card's row.
    if (profile.spacingRow && Equidistant && Equidistant->interactable) ScoreSpacing();
    Guidance();
}

void FarmGame::ScoreSpacing() {
    const SpacingBand* band = nullptr;
    if (InfoRanEquidClickDetails == "RandomOnly") band = &profile.random;
    else if (InfoRanEquidClickDetails == "Equidistant") band = profile.BandOf(RefranceOfEquidistannt);
    if (!band) return;
    engine::Log::Info(band->log + " (slider " + std::to_string(RefranceOfEquidistannt) + ")");
    // The label replaces the key, which names the new row and also keeps the spacing from being
    // scored twice: on the next proceed it matches neither key, provided no band is labelled with
    // one of those two words.
    InfoRanEquidClickDetails = band->label;
    HealtScoreBoard = band->health;
    productivityScoreBoard = band->productivity;
    HealthProductivityUpdate(band->health, band->productivity);
    ScoreBoardRandEquidAtLast();
}

void FarmGame::Guidance() {
    // Read before the opening step is reported, because that report can move the counter and the
    // comparison below needs the old position.
    const int now = GuidanceCounter();
    if (!profile.openedStep.empty()) ReportStepAtGate(profile.openedStep);
    if (profile.stageStep.empty()) return;
    // A scene's timed hints between the opening and the stage step are about the stage being left:
    // a student quicker than their seconds has the stage step reported all the same, so that none of
    // them stays up into the next stage.
    const int opened = profile.openedStep.empty() ? -1 : StepIndex(profile.openedStep);
    // With the opening step at 2 and the stage step at 6, a counter of 4 lies between them and the
    // stage step is reported directly. A counter of 2 or 7 goes through the gate, as does a
    // profile without an opening step, whose -1 fails the first test.
    if (opened >= 0 && opened < now && now < StepIndex(profile.stageStep))
        ReportStep(profile.stageStep);
    else
        ReportStepAtGate(profile.stageStep);
}

void FarmGame::HealthProductivityUpdate(int h, int p) {
    HealthValue += h;
    ProductivityValue += p;
    WriteTotals();
}

void FarmGame::ZeroScores() { HealthValue = ProductivityValue = HealtScoreBoard = productivityScoreBoard = 0; }

void FarmGame::WriteTotals() {
    if (!profile.productivityOnly) {
        Write(Health, std::to_string(HealthValue));
        Write(HealthScorePoint, std::to_string(HealthValue));
    }
    Write(Productivity, std::to_string(ProductivityValue));
    Write(ProductivityScorePoint, std::to_string(ProductivityValue));
}

engine::GameObject* FarmGame::RowList() const {
    GameObject* board = ScorePanel ? ChildIfAny(ScorePanel.get(), 0) : nullptr;
    return board ? ChildIfAny(board, 0) : nullptr;
}

// Fills the row in the order label, productivity, health. The two scores come from HealtScoreBoard
// and productivityScoreBoard, so a caller has to set those first.
void FarmGame::AppendRow(const std::string& label) {
    GameObject* list = RowList();
    if (!TextScorePanel || !list) {
        ReportMissing(TextScorePanel ? "the score board's row list" : "the score-row template", this);
        return;
    }
    GameObject* row = engine::Instantiate(TextScorePanel.get(), list->transform());
    row->transform()->localScale = engine::Vector3::one();
    // Switched on explicitly, so a template kept inactive in the scene still gives a visible row.
    row->SetActive(true);
    Write(ChildIfAny(row, 0), label);
    Write(ChildIfAny(row, 1), std::to_string(productivityScoreBoard) + "/5");
    if (!profile.productivityOnly) Write(ChildIfAny(row, 2), std::to_string(HealtScoreBoard) + "/5");
}

void FarmGame::ScoreBoardUpdateAtLast() { AppendRow(InfoButtonClickDetails); }
void FarmGame::ScoreBoardRandEquidAtLast() { AppendRow(InfoRanEquidClickDetails); }

std::vector<std::vector<std::string>> FarmGame::ScoreRows() const {
    std::vector<std::vector<std::string>> out;
    GameObject* list = RowList();
    if (!list) return out;
    for (engine::Transform* row : list->transform()->children()) {
        std::vector<std::string> cells;
        for (int i = 0; i < (profile.productivityOnly ? 2 : 3); ++i) {
            GameObject* cell = ChildIfAny(row->gameObject(), i);
            auto* text = cell ? FindTextComponent(cell) : nullptr;
            // A cell without text is kept as an empty string, so the columns of a row stay in
            // place.
            cells.push_back(text ? GetText(text) : "");
        }
        out.push_back(cells);
    }
    return out;
}

void FarmGame::OpenClickHearButton() {
    Show(ScorePanel, true);
    GameObject* board = ScorePanel ? ChildIfAny(ScorePanel.get(), 0) : nullptr;
    GameObject* totals = board ? ChildIfAny(board, 1) : nullptr;
    // The pair beside the rows is written only when the board opens, so it shows the sums of that
    // moment. The running totals elsewhere are kept up by WriteTotals.
    Write(totals ? ChildIfAny(totals, 0) : nullptr, std::to_string(ProductivityValue) + profile.outOf);
    if (!profile.productivityOnly)
        Write(totals ? ChildIfAny(totals, 1) : nullptr, std::to_string(HealthValue) + profile.outOf);
    if (!profile.boardStep.empty()) ReportStep(profile.boardStep);
}

void FarmGame::CloseClickHearButton() { Show(ScorePanel, false); }

void FarmGame::Reload() {
    const std::string scene =
        profile.reloadScene.empty() ? engine::SceneManager::GetActiveScene().name : profile.reloadScene;
    engine::SceneManager::LoadScene(scene);
}

void FarmGame::PlayAgain(engine::Button* btn) {
    // The pressed look is chosen by object name: any name other than PlayAgainButton gets the
    // reset picture.
    if (btn)
        if (auto* image = btn->GetComponent<engine::Image>())
            image->sprite = btn->gameObject()->name == "PlayAgainButton" ? play_again_ho : reset_ho;
    Reload();
}

void FarmGame::Paint(int button, engine::Color image, engine::Color text) {
    engine::Button* b = At(ClickInfoDetails, button);
    if (!b) return;
    if (auto* picture = b->GetComponent<engine::Image>()) picture->color = image;
    TintTexts(b->gameObject(), text);
}

void FarmGame::Highlight(const std::vector<int>& group, int index) {
    if (!profile.choicePoses) return;
    // The whole group is cleared first; the chosen button is usually one of its members, and the
    // other order would paint over the selection.
    for (int i : group) Paint(i, kUnselected, kUnselectedText);
    Paint(index, kSelected, engine::Color::white());
}

void FarmGame::InformationButton(engine::Image* InfoImg) {
    if (GameObject* list = RowList()) {
        // The children are copied first, because detaching a row changes the list being walked.
        std::vector<engine::Transform*> rows(list->transform()->children().begin(), list->transform()->children().end());
        for (engine::Transform* row : rows) {
            // Detaching empties the board at once, whenever the destruction itself takes effect,
            // so rows added afterwards do not mix with old ones.
            row->SetParent(nullptr, false);
            engine::Destroy(row->gameObject());
        }
    }
    if (profile.infoReset == FarmProfile::InfoReset::All) {
        for (const auto* group : {&FirstMyDeselectIcon, &SecondMyDeselectIcon, &ThirdMyDeselectIcon})
            for (int i : *group) Paint(i, kUnselected, kUnselectedText);
        Look(RandomButtonObject(), btn_02, kUnselectedText);
    }
    if (profile.infoReset != FarmProfile::InfoReset::None) Look(SliderFrame(), btn_02, kUnselectedText);
    // The board is emptied, so its totals start again with it (they read the old sums until the
    // walk-through's second step otherwise, beside an empty list).
    ZeroScores();
    WriteTotals();
    // From 0 the next proceed marks stage card 0 again and opens panel 1, as in a fresh game.
    SceneManagerIndex = 0;
    RestoreStageBar();
    ShowAll(ScenePanel, false);
    ShowAll(SceneInteractivity, false);
    // The game starts again, so no stage shows a choice or a proceed of the one left behind.
    ShowAll(BottomPreviewPanel, false);
    ShowAll(ProceedObj, false);
    Show(At(ScenePanel, 0), true);
    // The listener is silenced only for the opening of the walk-through; InstructionNextButton
    // turns it back on at step 2.
    if (CameraView)
        if (auto* ears = CameraView->GetComponent<engine::AudioListener>()) ears->set_enabled(false);
    if (InfoImg) InfoImg->set_enabled(false);
    Show(InformationPanel, true);
    if (profile.postProcessing && postProcessVolume) postProcessVolume->set_profile(instructionModeProfile);
    // The walk-through leads: its Next is the one next step on the screen. The guidance's side hint
    // stands aside, and the game's buttons (Start, the cards, the proceeds, the board) are locked for
    // the student; the walk-through presses them itself, and it ends by reloading the game.
    TourTakesTheLead();
    LockButtonsForWalkThrough();
    InstructionIndex = 0;
    ShowAll(InformationChild, false);
    Show(At(InformationChild, 0), true);
}

void FarmGame::LockButtonsForWalkThrough() {
    auto lock = [this](engine::Button* b) {
        // The random button's and the slider's lock is the sowing choice's state: the game keeps it.
        if (b && b != At(ClickInfoDetails, profile.randomButton)) b->interactable = false;
    };
    for (const auto& b : ClickInfoDetails) lock(b.get());
    for (const auto* list : {&ProceedObj, &AllButton})
        for (const auto& go : *list) lock(go ? go->GetComponent<engine::Button>() : nullptr);
}

// The step number picks the AllButton entry by fixed offsets: step 2 presses entry 0, steps 4 to 9
// entries 1 to 6, step 10 entry 7, steps 11 to 19 entries 8 to 16, steps 21 and 22 entries 17 and
// 18. Other steps only change the text shown. Adding or moving an entry or a text therefore shifts
// every press after it.
void FarmGame::InstructionNextButton() {
    ShowAll(InformationChild, false);
    ++InstructionIndex;
    Show(At(InformationChild, InstructionIndex), true);
    const int k = InstructionIndex;
    if (k == 2) {
        Press(At(AllButton, 0));
        if (CameraView)
            if (auto* ears = CameraView->GetComponent<engine::AudioListener>()) ears->set_enabled(true);
        ZeroScores();
        for (const auto* t : {&Health, &HealthScorePoint, &Productivity, &ProductivityScorePoint}) Write(*t, "0");
    } else if (k >= 4 && k <= 9) {
        Press(At(AllButton, k - 3));
    } else if (k == 10) {
        GameObject* seven = At(AllButton, 7);
        auto* slider = seven ? seven->GetComponent<engine::Slider>() : nullptr;
        // Entry 7 may be a slider instead of a button. It is moved to 10 when the profile asks for
        // it and the slider exists; otherwise the entry is pressed, which does nothing on an
        // object without a button.
        if (profile.stepTenSetsSlider && slider) slider->set_value(10);
        else Press(seven);
    } else if (k >= 11 && k <= 19) {
        Press(At(AllButton, k - 3));
    } else if (k == 21 || k == 22) {
        Press(At(AllButton, k - 4));
    }
}

void FarmGame::closeInformationButton() { Reload(); }

void FarmGame::CameraPositionRotation(engine::Vector3 pos, engine::Quaternion rot) {
    if (engine::Transform* t = CameraTransformOf()) {
        t->SetPosition(pos);
        t->SetRotation(rot);
    }
}

void FarmGame::MouseControlViewPort() {
    // A press on the game's cards and buttons is a click, not a turn of the view: the pointer that
    // jumps onto a control would otherwise swing the camera to its limits.
    if (engine::Input::GetMouseButtonDown(0)) pressOnScreen_ = PointerGuard::IsPointerOverUIObject();
    // pressOnScreen_ is sampled only in the frame the button goes down, so a drag begun on the
    // field keeps turning the view while it crosses a control, and one begun on a control never
    // turns it.
    const bool rotates = profile.view == FarmProfile::View::Invoked ||
                         (profile.view == FarmProfile::View::RotateWhileHeld && engine::Input::GetMouseButton(0) &&
                          !pressOnScreen_);
    if (rotates) {
        const float* lim = FlagCameraRotationDefault ? kViewLimitsWide : kViewLimitsNarrow;
        const float factor = FlagCameraRotationDefault ? 15.f : 6.f;
        // The angles build up in RotationX and RotationY and are clamped there, not read back from
        // the transform. In the wide range, 85 plus an axis value of 1 times 15 gives 100, which
        // is held at 90. After a change to the narrow range, the next turn pulls a wider angle
        // inside the new limits.
        RotationX = std::clamp(RotationX + engine::Input::GetAxis("Mouse X") * factor, lim[0], lim[1]);
        RotationY = std::clamp(RotationY + engine::Input::GetAxis("Mouse Y") * factor, lim[2], lim[3]);
        if (engine::Transform* t = CameraTransformOf()) t->localRotation = engine::Quaternion::Euler(-RotationY, RotationX, 0);
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const float wheel = engine::Input::GetAxis("Mouse ScrollWheel");
    // The limit is tested before the step of 5. From 70 the view reaches 30 after eight steps in,
    // or 100 after six steps out; a start that is not a multiple of 5 can pass a limit by less
    // than one step.
    if (wheel > 0 && cam->fieldOfView > 30) cam->fieldOfView -= 5;
    else if (wheel < 0 && cam->fieldOfView < 100) cam->fieldOfView += 5;
}

engine::Routine FarmGame::WaitForAnimationComplete(float DecimalValue, int Value) {
    co_await engine::WaitForSeconds(DecimalValue);
    // Value is an index into ProceedObj, and one outside the list shows nothing.
    Show(At(ProceedObj, Value), true);
}

}  // namespace kit
