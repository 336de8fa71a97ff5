#pragma once
// The lens reading table: six object distances round twice the rough focal length, the image
// distance the student types for each, 1/u, 1/v (per metre) and f = uv/(u+v) of each row, the mean
// of the student's f beside the mean of the reference series, and the lists the graphs plot.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace focalLengthLens {

class ReadingTableController
    : public Lab::Thin<ReadingTableController, engine::Behaviour, "ReadingTableController"> {
  public:
    // One entry per row.
    std::vector<engine::Ref<engine::Component>> tableUText, tableOneByUText, tableOnebyVText, focalLengthText,
        objectsetOnBench;
    std::vector<engine::Ref<engine::InputField>> imageDistInutF;
    std::vector<engine::Ref<engine::Button>> objectSetButtons;
    engine::Ref<engine::Component> meanFocalLText, meanFocalLTextQuillet, objectSetDistText;
    engine::Ref<engine::GameObject> calculateFocalB, readingPanel;
    engine::Ref<engine::Button> graphUAndVB;
    // The bench: the lens stands at lensX; the object needle is placed u to its left, the image
    // needle starts kImageNeedleStart beyond it (1 unit = 1 m, distances typed in cm).
    engine::Ref<engine::GameObject> objectStand, imageStand;
    // Where the object needle's stand belongs for the row (u left of the lens) and where the image
    // needle's does (the image): the triggers that light a stand standing there.
    engine::Ref<engine::GameObject> imageSetStandCol_Left, imageSetStandCol_Right;
    // The bench from above, a small inset that comes with the object needle: its panel (with the
    // button that hides the map and shows it again), the camera drawing it, and whether the
    // student hid it.
    engine::Ref<engine::GameObject> miniMapPanel, miniMapCam;
    engine::Ref<engine::Component> miniMapButtonText;
    bool isMiniCam = false;
    void MiniMapClick();
    void ShowMiniMap();
    float lensX = 0;
    static constexpr float kImageNeedleStart = 0.1f;

    // The series, one value per row in row order.
    std::vector<float> uValues;       // object distances (cm)
    std::vector<float> quilletVList;  // reference image distances from the lens formula
    std::vector<int> uList;           // u as whole numbers then seven more for the u-v axis
    int readingCount = 0;

    void Awake() override;
    // Fills the object distances and the reference series for the rough focal length accepted
    // (`rough`) and the lens's own focal length (`lensF`).
    void TableNeedleObjectPoints(float rough, float lensF);
    void SetObject(int index);
    // The image distance typed into the selected row (bound to the end of its edit).
    void OnValuaChange(const std::string& value);
    void MeanFocalLengthCal();

    // The concave table, three rows: the object position O, the first image I1 (the convex lens
    // alone, typed), the concave lens's place L2 = I1 - u_c, u = I1 - L2, the final image I' (typed
    // once the concave lens stands at L2), v = |L2 - I'| and f of the concave lens.
    std::vector<engine::Ref<engine::Component>> o_NOnePosText, objectsetOnBench_Concave, lTwo_ConcavePosText,
        uValue_Concave, vValue_Concave, focalConcaveText;
    std::vector<engine::Ref<engine::InputField>> lTwo_ConvexLensInputF, iDashInputF;
    std::vector<engine::Ref<engine::Button>> objectSetButtons_Concave;
    engine::Ref<engine::Component> meanFocalLConcaveText, meanFocalLConcaveTextQuillet,
        objectSetDistText_Concave;
    engine::Ref<engine::GameObject> setConcaveLensB, calFocalConaveB, readingPanelConcave;
    // The concave lens on its own stand beside the bench, and the one that shows it on the bench.
    engine::Ref<engine::GameObject> concaveStand, concaveStand_Pos;
    // u_c of the three rows: the camera's lists by its lens's focal length, the glass's and the
    // telescope's.
    std::vector<float> uList_ConcaveNine{8.5f, 8.25f, 8}, uList_ConcaveTen{8.5f, 8.25f, 8},
        uList_ConcaveEleven{8.5f, 8.25f, 8}, uList_ConcaveMGlass{10.5f, 10.25f, 10},
        uList_ConcaveTelescope{10.5f, 10.25f, 10};
    int concaveLensSet = -1;      // the concave row chosen (-1: none)
    bool concaveInPlace = false;  // the concave lens stands at L2 of that row
    void OnValuechangeConcave(const std::string& valueCon);
    void OnValueChangeIDash(const std::string& valueIDash);
    void SetConcaveLens();
    void ResetConcaveLens();
    void MeanFocalLConcave();
    // u_c of a concave row for the device chosen (none outside rows 0..2).
    std::optional<float> ConcaveObjectDistance(int row) const;
    // Where the image needle belongs now on the concave tab (cm from the convex lens): I1 until the
    // concave lens stands on the bench, then I'.
    std::optional<float> ConcaveImagePosition() const;
    struct ConcaveReadingRow {
        std::optional<float> i1, l2, u, vRef, iDash, v, f;
    };
    const ConcaveReadingRow& ConcaveRowReading(int row) const;
    bool OnConcaveTab() const;

    // The graph panels and their series toggles. Closing a graph only takes its points away: the
    // readings stay in the table, and opening it again draws them again.
    engine::Ref<engine::GameObject> graphPanel, graphPanelLinear;
    bool isGraphClick = false, isGraphLinear = false, isQuilletGEnable = false, isUserGEnable = false,
         isQuilletGEnableLinear = false, isUserGEnableLinear = false;
    void GraphClick();
    void GraphLinear();
    void QuilletGraphShow();
    void UserGraph();
    void QuilletGraphLinear();
    void UserGraphLiner();

    // A row's recorded reading: its typed v, 1/u and 1/v per metre, f.
    struct Reading {
        float v = 0, oneByU = 0, oneByV = 0, f = 0;
    };
    const std::optional<Reading>& RowReading(int row) const;
    // The recorded rows' values in row order (what the graphs plot).
    std::vector<float> RecordedImageDistances() const;
    std::vector<float> RecordedOneByU() const;
    std::vector<float> RecordedOneByV() const;
    std::vector<float> ReferenceOneByV() const;
    std::vector<float> OneByObjectDistances() const;  // 100/u of every row
    std::vector<float> RecordedObjectDistances() const;
    bool AllRecorded() const;
    // The chosen row (convex or concave, by the tab) has no image distance yet, so the next row
    // stays shut. False before the table is filled.
    bool CurrentRowAwaitsImage() const;
    int Rows() const { return static_cast<int>(uValues.size()); }

  private:
    void ShowRow(int row);
    void UpdateButtons();
    void UpdateConcaveButtons();
    void PlaceNeedles(float objectCm);
    void PlaceImageTarget();
    void FillConcave(float rough);
    std::vector<ConcaveReadingRow> concave_;
    std::vector<std::optional<Reading>> readings_;
    engine::Coroutine concaveCarry_;  // the concave lens on its way from its stand to L2
};

// On a reading's button: held down while the button does not open yet because the chosen row has
// no image distance, it shows the lens manager's warning; letting go hides it. A button that opens
// does what it says, with no warning.
class SetObjectWarning : public Lab::Thin<SetObjectWarning, engine::Behaviour, "SetObjectWarning">,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
  public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;
};

}  // namespace focalLengthLens
