#pragma once
// The lens bench's shared state: the application chosen (and the focal length drawn for its lens),
// the rough focal length found on the screen and its check, and the bench that check opens.
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"

namespace engine {
class InputField;
}
namespace framework {
class InstructionsManager;
}

namespace focalLengthLens {

class LensManenger : public Lab::Thin<LensManenger, engine::Behaviour, "LensManenger"> {
  public:
    // The application: at most one flag set (the glass flag is the magnifying glass).
    bool isCamera = false, isTelescope = false, isMGlass = false;
    int focalLengthCam = 10, focalLengthTele = 30, focalLengthGlass = 20;
    float lensFocalLValue = 0;  // the rough focal length accepted (cm)
    engine::Ref<engine::Component> lensName;
    int seed = 0;  // 0: a different draw each run

    // The rough focal length: the object sent to infinity, the screen it is focused on.
    engine::Ref<engine::GameObject> infinityButton, bottleObject, infinityPos, roughFocalSetup,
        roughFScreenObj, convexLen, miniCam;
    // The screen close up while the lens stands before it: the inset camera on the screen's stand
    // and the panel it draws in (`miniCam`).
    engine::Ref<engine::GameObject> miniCamera;
    // Shown while a student holds a reading's button that does not open yet (`SetObjectWarning`).
    engine::Ref<engine::GameObject> setObjectWarningMssg;
    // The bench zoom's button and slider, shown once the object needle stands on the bench.
    engine::Ref<engine::GameObject> benchZoomBLeft;
    // The image needle stands at the image (its stand's trigger is in the image's).
    bool isImageSet = false;
    // The readings' bar of each tab, shown once the object needle stands on the bench, and the
    // drop-down it opens and shuts: the tab's reading table, with the bar's arrow turned over
    // while it is open.
    engine::Ref<engine::GameObject> objectSetConvexP, objectSetConcaveP, dropdownArrow, dropdownChildPanel,
        dropdownArrow_Concave, dropdownChildPanel_Concave;
    bool isDropDownClick = false;
    void DropDwonClick();
    void ShowMiniCam(bool on);
    float objMoveSpeed = 25;

    // The focal-length entry and its answer.
    engine::Ref<engine::GameObject> tableReading_Convex, readingTButton, answerRightWrongPop,
        wrongFocalLegthPopUP;
    engine::Ref<engine::InputField> folcaLengthIField;
    engine::Color rightColor{0.2f, 0.65f, 0.3f, 1}, wrongColor{0.85f, 0.25f, 0.2f, 1};
    float factMin = 0;
    bool isFocalLEnter = false, isTableClick = false;

    // The optical bench the accepted focal length opens.
    engine::Ref<engine::GameObject> opticalSetup, convexLensStandPos, backB;

    // The guided instructions of each tab: the card sequence, its start and end buttons, the
    // backdrop and the next button. A hidden start button means guided mode runs on that tab.
    engine::Ref<framework::InstructionsManager> instMang, instMangConcave;
    engine::Ref<engine::GameObject> instructionB, endInsB, instImage, instrNextB, instructionB_Concave,
        endInsB_Concave, instImage_Concave, instrNextB_Concave;
    // True while the tab's guided instructions run.
    bool GuidedConvex() const;
    bool GuidedConcave() const;
    // The instruction card now shown on the tab (-1 outside guided mode).
    int ConvexCard() const;
    int ConcaveCard() const;
    // Moves the running tab's cards on by one, when that tab's guided mode runs.
    void AdvanceConvex();
    void AdvanceConcave();
    void AdvanceByTab();

    void Start() override;

    // The focal lengths drawn from now on repeat for a given seed (scenarios and tests).
    void SeedDraws(int value);
    void CameraSelect();
    void TelescopeSelect();
    void MagnifyingGlassSelect();
    void ResetApplications();
    // The focal length of the chosen application's lens (0 when none is chosen).
    float ChosenFocalLength() const;
    bool ApplicationChosen() const { return isCamera || isTelescope || isMGlass; }

    void ObjectAtInfinity();
    void FocalLengthSubmit();
    void ReadingTabelClick();
    void TryAgianFocalLegthMeaseure();
    void ResetScene();

  private:
    int Draw(int lowest);  // one of lowest, lowest + 1, lowest + 2
    void SetUp(const char* name);
    void Answer(const char* text, engine::Color color);
    std::mt19937 random_;
    bool seeded_ = false;
};

}  // namespace focalLengthLens
