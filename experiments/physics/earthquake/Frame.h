#pragma once
// The earthquake lab's frame: the scene controller (the land that opens the city, the earthquake's
// reset, the scene's reset, the wave buttons), the guided mode with its hints, the city camera's
// three fixed views, the two wheel zooms and the information panel that grows under the pointer.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/earthquake/LabFrame.h"

namespace engine {
class Button;
class Material;
class Text;
}  // namespace engine

namespace Earthquake {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::GameObject> componentPanel;
    engine::Ref<engine::GameObject> earthLayers, cityScene;
    engine::Ref<engine::GameObject> mainCam, cityCam;
    engine::Ref<engine::GameObject> cameraButtons, earthquakeButtons, resetButton;
    engine::Ref<engine::GameObject> waveButtons;
    engine::Ref<engine::Button> lightIntensityButton, mediumIntensityButton, highIntensityButton;
    engine::Ref<engine::Button> resetEarthquakebutton, resetSceneB;
    engine::Ref<engine::GameObject> backSceneB;
    engine::Ref<engine::GameObject> pWaveAniamtion, sWaveAniamtion;
    std::shared_ptr<engine::Material> skyBoxMaterial;

    void Awake() override;
    void Start() override;
    void LandClick();
    void ShowPWave();
    void ShowSWave();
    void Reset();
    void ResetScene();
};

class InstructionDataScriptEarthquake
    : public Lab::Thin<InstructionDataScriptEarthquake, kit::FirstVisitGuide,
                       "InstructionDataScriptEarthquake"> {
  public:
    bool isLightIntesityClickI = false;  // the light earthquake set off in the tour
    bool isInstructionDone = false;      // the moderate earthquake set off in the tour
    engine::Ref<engine::GameObject> exitInstructionPos, instructionButtonPos;
    engine::Ref<engine::GameObject> clickOutertLayerI, clickMantelLayerI, clickCrustLayerI, earthLandClickI,
        streetViewI, basementViewI, earthquakeIntensityLowI, ressetEarthquakeI, earthquakeIntensityMediumI,
        instructionDoneMessageI;

    InstructionDataScriptEarthquake() { settings = TourProfile(); }
    static bool IsOn() { return instance && instance->isInstructionClick; }
    // Shows or hides one of the tour's hints, only while the tour is on.
    static void Hint(engine::Ref<engine::GameObject> InstructionDataScriptEarthquake::*hint, bool on);

    void ObjectiveNextClick();

  protected:
    void LockLab() override;
    void ReloadBench() override;
};

class CameraSwitchEarthQuake
    : public Lab::Thin<CameraSwitchEarthQuake, engine::Behaviour, "CameraSwitchEarthQuake"> {
  public:
    engine::Ref<engine::GameObject> camFrontGO, camLeftGO, camRightGO, camTopGO;
    engine::Vector3 camCrossPosition, camRightPosition, camTopPosition;
    engine::Vector3 camCrossRotation, camRightRotation, camTopRotation;
    engine::Ref<engine::GameObject> camMain;  // the city camera the views move
    float camRotationSpeed = 2.5f;
    engine::Ref<engine::Button> streetViewButton, basementViewButton;
    engine::Ref<engine::Text> camViewText;
    // The cut face's markers and the waves' captions: drawn over the scene, so shown only in the
    // view that looks at the face (from the street or above it stands behind the ground).
    std::vector<engine::Ref<engine::GameObject>> cutFaceLabels;

    void Start() override;
    void EarthLayersView();
    void CityStreeView();
    void TopView();

  private:
    void MoveTo(engine::Vector3 position, engine::Vector3 euler, const char* caption, bool faceSeen);
};

// The wheel on the city camera's field of view, a degree a notch within 20 to 60.
class CameraZoomInOut : public Lab::Thin<CameraZoomInOut, engine::Behaviour, "CameraZoomInOut"> {
  public:
    void Update() override;
};

// The wheel on the earth's camera, a quarter degree a notch within its range.
class MainCamZoom : public Lab::Thin<MainCamZoom, engine::Behaviour, "MainCamZoom"> {
  public:
    float minScrollValue = 20, maxScrollValue = 60;
    void Update() override;
};

class ScaleOnMouseOver : public Lab::Thin<ScaleOnMouseOver, engine::Behaviour, "ScaleOnMouseOver">,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> infoPanel;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

}  // namespace Earthquake
