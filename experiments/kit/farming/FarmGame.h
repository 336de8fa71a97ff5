#pragma once
// A farming choice-and-score game (each game's `GameManager`): the student walks through the
// stages, picks a card in each (its 3D scene comes alive and the stage's proceed button appears),
// and proceeding scores the card with a health and a productivity value of 2 to 5, adds them to the
// totals and appends a row to the score board. After the last stage the closing panel offers the
// board; play again reloads the scene. The information panel walks through the game and presses
// the game's own buttons at fixed steps. One class for the five games: a module's thin game picks
// its `FarmProfile` in its constructor; the fields are the scene's names.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ColorBlock.h"
#include "experiments/kit/farming/FarmProfile.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class PostProcessProfile;
class PostProcessVolume;
class Slider;
class Text;
}  // namespace engine

namespace kit {

class FarmGame : public engine::Behaviour {
  public:
    FarmProfile profile;

    // Looks: the unselected and selected random button and slider frame, a reached stage card, the
    // pressed play-again and reset buttons.
    std::shared_ptr<engine::Sprite> btn_02, play_again_ho, reset_ho, btn_02_ho, card_ho;
    // The opening panel, one panel per stage, the closing panel.
    std::vector<engine::Ref<engine::GameObject>> ScenePanel;
    // Per stage: the preview of the chosen card (child 0's text), the stage card of the stage bar,
    // the proceed button.
    std::vector<engine::Ref<engine::GameObject>> BottomPreviewPanel, CardCurrentPanel, ProceedObj;
    // Per card: its 3D scene. The land or farm visuals.
    std::vector<engine::Ref<engine::GameObject>> SceneInteractivity, LandChanging;
    std::vector<engine::Ref<engine::Button>> ClickInfoDetails;
    std::vector<engine::Ref<engine::Transform>> CameraTransform;
    std::vector<int> FirstMyDeselectIcon{0, 1, 2, 3, 4, 5, 11, 12, 13}, SecondMyDeselectIcon{6, 7},
        ThirdMyDeselectIcon{9, 10, 14, 15, 16, 17};
    engine::Ref<engine::GameObject> TopBottomPanel, backButton, InformationPanel;
    engine::Ref<engine::Text> Health, Productivity, ProductivityScorePoint, HealthScorePoint;
    // Child 0 holds the row list (its child 0) and the totals pair (its child 1: productivity, health).
    engine::Ref<engine::GameObject> ScorePanel, ScoreHighLight, CameraView;
    float RotationX = 0, RotationY = 0;
    bool FlagCameraRotationDefault = true;
    engine::ColorBlock ButtonColorBlock1, ButtonColorBlock2;
    engine::Ref<engine::Text> ButtonInfoDetails;
    int HealthValue = 0, ProductivityValue = 0, SceneManagerIndex = 0;
    int HealtScoreBoard = 0, productivityScoreBoard = 0, RefranceOfEquidistannt = 0;
    std::string InfoButtonClickDetails, InfoRanEquidClickDetails;
    engine::Ref<engine::Slider> Equidistant;
    engine::Ref<engine::AudioSource> EnvironmentAudio;
    std::vector<engine::Ref<engine::GameObject>> InformationChild, AllButton;
    int InstructionIndex = 0;
    engine::Ref<engine::GameObject> TextScorePanel;  // the score-row template
    std::shared_ptr<engine::PostProcessProfile> normalProfile, instructionModeProfile;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;

    static constexpr float kFieldOfView = 70.f;
    static constexpr int kProceedPose = 6;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A card chosen: its text and stage (the game binds each card button to this on its first
    // frame).
    void InformationButton(const std::string& infoText, int infoNum);
    // The information button: the panel opens on the opening panel; `InfoImg` is turned off.
    void InformationButton(engine::Image* InfoImg);
    void ProceedButton();
    void RandomButton();
    void SliderOfEquidistant();
    void HealthProductivityUpdate(int h, int p);
    void ScoreBoardUpdateAtLast();
    void ScoreBoardRandEquidAtLast();
    void OpenClickHearButton();
    void CloseClickHearButton();
    void PlayAgain(engine::Button* btn);
    void InstructionNextButton();
    void closeInformationButton();
    void ButtonOnOffIcon1(int index1) { Highlight(FirstMyDeselectIcon, index1); }
    void ButtonOnOffIcon2(int index2) { Highlight(SecondMyDeselectIcon, index2); }
    void ButtonOnOffIcon3(int index3) { Highlight(ThirdMyDeselectIcon, index3); }
    void CameraPositionRotation(engine::Vector3 pos, engine::Quaternion rot);
    void MouseControlViewPort();
    engine::Routine WaitForAnimationComplete(float DecimalValue, int Value);

    // The sowing spacing the game writes for its seed drill and sowing hand (the kit's machinery
    // reads it). A new game starts with none chosen: a spacing never outlives its scene.
    virtual void WriteSpacing(float drill, float hand);

    // The score rows now on the board, in order: label, productivity and (unless productivity only)
    // health text of each.
    std::vector<std::vector<std::string>> ScoreRows() const;

    // The cards' looks, dark enough under their captions to be read (7.9:1 unselected, 5.6:1
    // selected with white).
    static constexpr engine::Color kUnselected{58 / 255.f, 66 / 255.f, 82 / 255.f, 1};
    static constexpr engine::Color kUnselectedText{222 / 255.f, 228 / 255.f, 236 / 255.f, 1};
    static constexpr engine::Color kSelected{0, 112 / 255.f, 150 / 255.f, 1};

  protected:
    // A hook for a game's own steps after a choice (the fish game's water controls).
    virtual void AfterChoice(const FarmCard&) {}
    // A hook for a game's bonus on a card it scores: added to the totals, not to the card's row (the
    // fish game's water readings).
    struct Bonus {
        int health = 0, productivity = 0;
    };
    virtual Bonus ScoringBonus(const FarmCard&) { return {}; }

  private:
    // The stage bar's cards as the game opened (picture, text colour): a walk-through that starts
    // the game again in place puts them back, or the stages of the game left behind stay green.
    struct StageLook {
        std::shared_ptr<engine::Sprite> sprite;
        engine::Color text;
    };
    std::vector<StageLook> stageLooks_;
    void RememberStageBar();
    void RestoreStageBar();
    void Highlight(const std::vector<int>& group, int index);
    void Paint(int button, engine::Color image, engine::Color text);
    void SowingChoice(const FarmCard& card);
    void ScoreSpacing();
    void AppendRow(const std::string& label);
    void ZeroScores();
    void WriteTotals();
    void Reload();
    void Look(engine::GameObject* frame, const std::shared_ptr<engine::Sprite>& sprite, engine::Color text);
    engine::GameObject* SliderFrame() const;
    engine::GameObject* RandomButtonObject() const;
    engine::GameObject* RowList() const;
    engine::Transform* CameraTransformOf() const;
    void SetFieldOfView(float fov);
    void Guidance();
    void LockButtonsForWalkThrough();
    bool choiceSinceProceed_ = false;
    bool pressOnScreen_ = false;  // the held press began over the screen's controls
};

}  // namespace kit
