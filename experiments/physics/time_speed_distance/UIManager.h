#pragma once
// The drive controller: the chosen track and mode, the elapsed time and countdown, the readouts
// refreshed on every physics step (distance covered and remaining, speedometer, ETA, progress), the
// sampling routine that shows the acceleration and redraws both graphs every 2 s, the constant-speed
// list feeder, the time controls (pause, fast forward, slow down), the graphs' enlarge and reduce, the
// reloads for a new track or a reset, and the reports to the scene's guidance.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Image;
class RawImage;
class RectTransform;
class RenderTexture;
class Text;
}  // namespace engine

namespace TimeSpeedDistance {

class PathFollower;

// One track: its path on the car's follower, how long the follower takes, where the car starts,
// the distance the readouts count to and the average speed the ETA assumes.
struct Track {
    const char* name;
    int pathNumber;
    float duration;       // s
    bool onHill;          // the car starts at the hill road's marker
    float totalDistance;  // m
    float averageSpeed;   // m/s
};
// The straight track, the straight track with traffic, the curvy track, the hill track.
const Track& TrackOf(int index);

// A whole number with at least two digits, rounded half away from zero ("07", "-12").
std::string TwoDigits(float value);
// Fixed-point with exactly two decimals.
std::string TwoDecimals(float value);
// The speedometer needle's angle for a speed in m/s (93.4 at rest, -95 at 100 m/s and above).
float NeedleAngle(float metresPerSecond);

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    // ---- drive state ----
    bool startCarDrive = false;
    bool carReached = false;
    float time = 0;
    bool calculateTime = false;
    bool driveCar = false;
    bool autoDriveCar = false;
    float timeInterval = 2;
    float totalDistance = 3046;
    float timer = 0;
    float timerSetValue = 2;  // the countdown to the next reading, one sampling wait
    float speed = 0;
    float sFactor = 500;
    float averageSpeed = 0;
    int constantSpeed1 = 0, constantSpeed2 = 0, constantSpeed3 = 0;
    bool isCarConstantSpeed = false;
    bool isStraightTrackSelected = false;
    float distanceC = 0;
    std::vector<float> speedValues;
    int speedCount = 0;
    bool isCarDriveInstrution = false;
    int selectedTrack = -1;  // the track chosen, -1 before a choice
    int chosenConstantSpeed = 0;

    // ---- scene references ----
    engine::Ref<PathFollower> carScript, busScript;
    engine::Ref<engine::GameObject> backGroundPanle, timeAccelerationPanle, speedDistancePanel;
    engine::Ref<engine::Text> timeValue, accelerationValue, speedOfCar, distaceCovered, totalDistanceToCover,
        remaningDistance, ETA;
    engine::Ref<engine::GameObject> carDriveBeginingPanel, accelerationPanel, graphEnlargePanel, speedTimeGraphP,
        distanceTimeGraphP, speedGraphButton, distanceGraphButton;
    std::vector<engine::Ref<engine::Button>> constantButton;
    engine::Ref<engine::Button> resetButton, backButton;
    engine::Ref<engine::GameObject> gameControllerPanel, mobileControllerPanel;
    engine::Ref<engine::Text> expectedASpeed;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::GameObject> pauseButton, resumeButton, fastForwardButton, slowSpeedButton, speedGraphPanel,
        selfDriveButton, autoDriveButton, constantSpeedButtons, autoStartButton, toggleConstantSpeed, finish;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> trackButtonsList, straightTrack, straightTrackWithTraffic, curvyTrack,
        upDownHillTrack;
    engine::Ref<engine::GameObject> carPrefab, carPosHillRoad, carPosGroundRoad;
    engine::Ref<engine::RectTransform> speedArrow;
    engine::Ref<engine::GameObject> carModel;
    // The graphs' panel: the small cameras beside an enlarged graph, and the panels' two places.
    engine::Ref<engine::GameObject> distanceCam, SpeedCam;
    std::shared_ptr<engine::RenderTexture> miniMapTexSpeed, miniMapTexDistance;
    engine::Ref<engine::GameObject> miniMapImageSpeed, miniMapImageDistance;
    bool isSpeedGraph = false, isDistanceGraph = false;
    engine::Vector2 speedGraphStartPos, speedGraphChangedPos, distanceGraphStartPos, distanceGraphChangedPos;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // ---- the tracks ----
    void StraightTrackSelected();
    void StraightTrackwithTrafficSelected();
    void CurvyTrackSelected();
    void UpDownHillSelected();

    // ---- the modes ----
    void DriveCar();
    void AutoDriveCar();
    void ToggleConstantSpeed(bool isConstantSpeed);
    void StartAutoDrive();
    void ConstantSpeed20();
    void ConstantSpeed40();
    void ConstantSpeed60();
    void StartDrive();
    void TotalTimeRequired();
    void CalculateAverageSpeed();

    // ---- time ----
    void PauseGame();
    void ResumeGame();
    void FastForward();
    void SlowSpeed();

    // ---- leaving the drive ----
    void TrackSelection();
    void ResetScene();

    void AccelerationDisable();
    static void ClearChilds(engine::GameObject* parent);

    // ---- the graphs ----
    void EnlargeSpeedGraph();
    void EnlargeDistanceGraph();
    // Destroys both graphs' points and draws them again from the car's lists.
    void RedrawGraphs();

    engine::Routine Calcualtions10Sec();
    engine::Routine AddConstantValueList();

  private:
    void ChooseTrack(int index);
    void ConstantSpeed(int which);
    void ShowAcceleration(int k);
    void SetCaption(engine::GameObject* buttonHolder, const std::string& caption);
    void PutGraphsSmall();
    // The backdrop, the small cameras and their views gone: no graph enlarged.
    void CloseEnlarged();
    // Constant-mode distance, else the car measurement's (world units).
    float DistanceTravelled() const;
};

}  // namespace TimeSpeedDistance
