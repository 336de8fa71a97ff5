#pragma once
// The electrolysis benches' guided tour and the camera it teaches. The tour locks the bench, slides
// the objective away and then leads through a chain of hints (`HintChain`): the camera lesson
// (left view, front view, zoom, orbit) and the bench's own chain, which the module gives as data.
// Each bench piece reports what it did (`TourSaw`), so the chain moves on exactly when the
// student does what the hint asks; a hint's own button performs that action for the student.
// Leaving the tour reloads the scene.
//
// `ElectroViews` is the bench's view switch with its close views (the beaker, the lead bromide
// bowl, the gas cell): each toggles between its close pose and the front view. `ElectroCamera` is
// the bench's orbit camera, reporting its zoom and its release after a zoom while the tour runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/electrolysis/ElectroProfile.h"
#include "experiments/kit/tour/HintChain.h"

namespace engine {
class Button;
class PostProcessProfile;
class RectTransform;
}  // namespace engine

namespace kit {

class ElectroTour : public engine::Behaviour, public TourActionSink {
  public:
    ElectroProfile settings;
    bool isInstructionClick = false;
    engine::Ref<engine::GameObject> instructionButton_, exitInstructionButton, instructionImage, objective;
    engine::Ref<engine::RectTransform> objectiveTransform;
    float objectiveY = -1500;  // where the objective panel slides as the tour starts (anchored y)
    engine::Ref<engine::GameObject> postProcessingObject;
    std::shared_ptr<engine::PostProcessProfile> instructionModeProfile;
    // The zoom lesson was taken by its button: only the orbit hint's button ends the orbit lesson.
    bool isscrollInstruction = false;
    bool isOrbitInstruction = false;  // the orbit lesson is over
    // The lesson's fields of view: the zoom hint's button, and the bench view after the orbit.
    float zoomLessonFieldOfView = 40, orbitLessonFieldOfView = 50;
    // The chain (the camera lesson's four hints first), the hint at which the orbit camera is
    // switched on for the zoom lesson, and the first bench hint, at which the lesson is over.
    std::vector<HintRow> chain;
    std::string cameraOnAt = "cameraZoomI", lessonDoneAt;
    // Controls no hint frees: locked for the whole tour.
    std::vector<std::string> alwaysLocked;

    // The tour of a bench's channel while it runs, else null.
    static ElectroTour* On(const std::string& bus);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void InstructionClick();
    void ObjectiveClick();
    void CameraZoomInOut();
    void CameraOrbit();
    void ExitInstructionMode();

    void OnTourAction(std::string_view action) override;
    bool Awaits(std::string_view action) const { return chain_.Awaits(action); }
    // Runs the bench clock on to `mark` and one step past it, as if the run had got there.
    void RunClockTo(float mark);
    // The bench's states a chain's waits check as their rows open (`HintWait::already`): the run
    // has ended; the salt tipped into the water has dissolved.
    std::function<bool()> RunIsOver() const;
    std::function<bool()> SaltDissolved() const;

  protected:
    // What the bench does as the tour starts, right after the flag is set (before the locks).
    virtual void AfterFlagSet() {}
    // A row has opened (its first hint's name; "done" past the last row).
    virtual void RowOpened(const std::string&) {}

  private:
    HintChain chain_;
    void Opened(const std::string& hint);
};

class ElectroViews : public CameraViews {
  public:
    engine::Ref<engine::GameObject> beakerZoomInOutButton, bowlZoomInOutButton, brinwWaterZoonInOutButton;
    engine::Ref<engine::GameObject> beakerCloseView, bowlCloseView, brineCloseView;
    bool isBeakerCloseView = false, isBowlCloseView = false, isBrineCloseView = false;
    // The view after the front view's move (the bench's own field of view), 0 to leave it.
    float frontFieldOfView = 50;
    // The close views' field of view, 0 to leave the student's zoom: each close pose is framed at it
    // (zoomed in first, a close view cut the electrodes' names at the window's top). Leaving the
    // close view gives the zoom back.
    float closeFieldOfView = 0;

    void FrontCameraView() { FrontView(); }
    void LeftCameraView() { LeftView(); }
    void RightCameraView() { RightView(); }
    void TopCameraView() { TopView(); }
    void BeakerCloseView();
    void BowlCloseView();
    void BrineCloseView();
    // The one close-view toggle of a bench whose cases stand in one place: the close view of the
    // case shown (the beaker, the bowl of lead bromide, or the gas cell).
    void CloseView();

  protected:
    void AfterViewMove(CameraView view) override;

  private:
    float zoomBeforeClose_ = 0;  // the field of view the student had before a close view, 0 for none
    void GiveZoomBack();
    void Toggle(bool& flag, const engine::Ref<engine::GameObject>& toggle, const engine::Ref<engine::GameObject>& pose,
                const char* caption, const char* in, const char* out);
};

class ElectroCamera : public OrbitZoomCamera {
  public:
    ElectroCamera();

  protected:
    bool LabTourOn() const override;
    void ZoomMarked() override;
    void OrbitReleased() override;
};

}  // namespace kit
