#pragma once
// The bench's controller: sets the bench up, carries the handlers of its buttons, toggles and
// sliders (the prism, the torch's height, the prism's index, the water, the normals, the board,
// the two experiments, the measuring view, the videos), reports the guidance steps, and every frame
// writes the angle board from the traced beam by Snell's law.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/prism/LabFrame.h"

namespace engine {
class Camera;
class Image;
class Slider;
class Sprite;
class Text;
class Toggle;
class VideoPlayer;
}  // namespace engine

namespace Prism {

class CameraController;
class InstructionsManager;
class LightSource;
class MouseMovement;
class TransmissionProperty;

// The five angles of the board, worked out from the angle of incidence.
struct BoardAngles {
    float i = 0, r1 = 0, r2 = 0, e = 0, d = 0;
};
// i from the traced directions (the incident ray and the first face's normal), then r1, r2, e and
// the deviation by Snell's law with the shown indices; e and d are not numbers when the beam cannot
// leave the prism.
BoardAngles AnglesOf(engine::Vector3 rayI, engine::Vector3 rayN1, float ne, float np, int prismAngle);
// An angle as the board shows it ("00.00"), or "--" for one that is not a number.
std::string BoardText(float angle);

class GameManager : public Lab::Thin<GameManager, engine::Behaviour, "GameManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> prisms;
    engine::Ref<engine::Transform> torchStandTrans, swivelTrans, incidentPosition;
    float minY = 0, maxY = 1, moveDuration = 0.5f;
    engine::Ref<LightSource> lightSource;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::GameObject> mainMenuPanel;
    static inline float prismAngleMultiplier = 1;
    float prismAngleMultiplierFactor = 1;
    std::vector<engine::Ref<TransmissionProperty>> prismProperties;
    float minIndex = 1.2f, maxIndex = 1.3f;
    static inline bool ifDrawNormals = false;
    engine::Ref<engine::GameObject> videoPanel;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::string clip1Name = "RefractionVideo.mp4", clip2Name = "DispersionVideo.mp4";
    engine::Ref<FileVideoPlayer> fileVideoPlayer;
    engine::Ref<engine::Text> refractiveIndexText;
    engine::Ref<engine::GameObject> water, boardCanvasGO, notesGO, tabPanel;
    engine::Ref<engine::Text> n1Board;
    std::string _currentRefractiveIndex = "1.5";
    float _currentRefractiveIndexFloat = 1.5f;
    engine::Ref<engine::Text> n2Board;
    std::string _environmentIndex = "1.0";
    float _environmentIndexFloat = 1;
    engine::Ref<engine::Text> aBoard;
    int _prismAngleInt = 60;
    engine::Ref<engine::Text> iBoard, r1Board, r2Board, eBoard, dBoard;
    static inline engine::Vector3 rayI{1, 1, 1}, rayR1{1, 1, 1}, rayR2{1, 1, 1}, rayN1{1, 1, 1}, rayN2{1, 1, 1};
    std::shared_ptr<engine::Sprite> unselectedSprite, selectedSprite;
    std::vector<engine::Ref<engine::Image>> topButtonImages, bottomButtonImages;
    engine::Ref<InstructionsManager> instructionsManager;
    engine::Ref<engine::GameObject> instructionButton;
    bool _ifRefraction = true;
    engine::Ref<engine::Text> playPauseBtnText;
    engine::Ref<engine::Toggle> waterToggle;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<engine::GameObject> LabObj, worldUIBoard, bottomPanel, cameraViewButtons, prismStand, colorSelector,
        MeasureObjs, protractorObj;
    bool isRefractionBtn = false;
    engine::Ref<engine::GameObject> measureBtn;
    engine::Vector3 initialCameraPos, initialCameraRot;
    engine::Ref<engine::GameObject> MeasureInputs, protractorBtn, rotatorBtn, SizeButton, prismAngleVal;
    std::string iString, r1String, r2String, eString, dString;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Toggle> myNormalToggle;
    engine::Ref<engine::Slider> moveLaser;
    engine::Ref<engine::GameObject> backButton, variableParentBG;
    engine::Ref<engine::Transform> prismScreen;
    int SelectedTab = 0, SelectedTopTabs = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SelectTopButtons(int index);
    void SelectBottomButtons(int index);
    void ChangePrism(int index);
    void RemoveAllPrisms();
    void ChangeSwivel(float sliderValue);
    void StandMoveUpdate();
    void ChangeRefractiveIndex(float sliderValue);
    void ChangeZoom(float sliderValue);
    void ShowNormal(bool ifOn);
    void ShowWater(bool isOn);
    void ShowBoard(bool isOn);
    void ChangeToRefraction();
    void ChangeToDispersion();
    void GoToSimulation();
    void GoToMainMenu();
    // The bench's close control: the app's way back (the lab ends, the app goes on).
    void Quit();

    // The measuring view.
    void RefractionConcept();
    void ReduceWidthLR(int val);
    void SettingValueObjs(bool value);
    void ShowProtractor();

    // The guidance hooks.
    void ContextualMeasure(const std::string& step);
    void ContextualRefractionToggle();
    void ContextualMoveLaser();
    void ContextualRemovePrism();
    void ContextualNormalToggle();
    void ContextualWaterToggle();
    void ContextualColorTab();
    void ContextualBackBoard(float delay, const std::string& step);

    // The videos and the instruction cards.
    void ShowInstructions();
    void PlayVideo(const std::string& video);
    void ShowVideo(const std::string& clip);
    void ShowVideoBtn1();
    void ShowVideoBtn2();
    void PlayClip();
    void PlayPauseVideo();
    void RestartVideo();
    void CloseVideo();
    // The game plan's Start: the refraction video that opened the bench under the plan, untouched
    // there, plays again from its start for the student who can now see it.
    void GamePlanClosed();

    // The torch's height control at `value` of its range, as the stand was last sent (0..1).
    float standValue() const { return standValue_; }

  private:
    void WriteBoard();
    void ShowClipPlayer(bool on);
    void WithdrawOpeningToast();
    float standValue_ = 0;
    engine::Coroutine waterOff_, backBoard_;
    // The opening toast's request while it waits to show, and whether the opening video is still
    // the one the toast speaks of.
    engine::Coroutine openingToast_;
    bool openingVideo_ = false;
    // The opening video has run only under the game plan: no video control pressed since the load.
    bool openingUnseen_ = false;
};

}  // namespace Prism
