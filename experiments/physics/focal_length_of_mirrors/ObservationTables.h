#pragma once
// The observation tables: each judges the typed rough focal length, then its rows work out each
// reading's focal length from the positions the student reads on the bench, and the mean.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace FocalLengthOfMirrors {

class OpticalBenchWithScale;
class SetObjecPosDropDown;
class TablePiece;
class StandsAndNeedleAtTable;
class WorldGraph;

// One reading of the concave table: object needle, mirror, image needle (typed), u, v, 1/v, 1/u, f.
class TableRow_ConcaveTable
    : public Lab::Thin<TableRow_ConcaveTable, engine::Behaviour, "TableRow_ConcaveTable"> {
  public:
    engine::Ref<engine::InputField> objectNddel_InField, concaveMirror_InField, imageNeedle_InField,
        u_cm_InField, v_cm_InField, one_by_v_InField, ony_by_u_InField, finalEquation_InField;
    void Start() override;
    // The row's positions written in; its reading waits for its position to be chosen.
    void Prefill(float p);
    // The row takes a reading (its position is the chosen one), or not.
    void Open(bool open);
    // The image needle's reading typed: v, 1/v and f follow; text that is no number changes nothing.
    void OnImageNeedleValueChanged(const std::string& text);
    std::optional<float> GetRowResultValue() const;
    std::optional<float> Get_U_Value() const;
    std::optional<float> Get_V_Value() const;
    void ClearAllInputFields();
};

// One reading of the convex table: object needle, lens, mirror (typed), image needle (typed), R, f.
class TableRow_ConvexTable
    : public Lab::Thin<TableRow_ConvexTable, engine::Behaviour, "TableRow_ConvexTable"> {
  public:
    engine::Ref<engine::InputField> leftObjectPos_InputField, convexLensPos_InputField,
        convexMirror_Pos_InputField, rightImageNeedle_InputField, radius_InputField, focalLength_F_InField;
    void Start() override;
    void Prefill(float p);
    void Open(bool open);
    void OnValueChanged(const std::string& text);
    // f of the row, 0 when there is none.
    float GetRowResultValue() const;
    void ClearAllInputFields();
};

// What both tables share: the rough value's judgement and what a right one opens.
class ObservationTable : public Lab::Thin<ObservationTable, engine::Behaviour, "ObservationTable"> {
  public:
    // The instruction card that asks for the rough value (both experiments' cards put it fifth).
    static constexpr int kAcceptedCard = 5;
    engine::Ref<engine::InputField> roughFocalLengthInputField;
    engine::Ref<engine::Component> rightWrongText, rightWrongDescriptionText;
    engine::Ref<SetObjecPosDropDown> dropDownOptions;
    engine::Ref<TablePiece> pieceOnTable;  // the mirror (concave) or the lens (convex) on the table
    engine::Ref<StandsAndNeedleAtTable> standsAndNeedles;  // the stands and needles beside it
    engine::Ref<OpticalBenchWithScale> opticalBenchWithScale;
    std::vector<float> objectPositions;
    float objectSpecificRoughFocalLength = 16;
    int acceptedStep = -1;  // the guidance step an accepted rough value finishes (none: -1)
    engine::Color rightColor{0.1f, 0.5f, 0.2f, 1}, wrongColor{0.75f, 0.15f, 0.1f, 1};
    bool accepted = false;
    void Start() override;
    void Button_SubmitRoughFocalLength();
    void WhenAnserwerdRight();
    // A toast with the range the focal length lies in.
    void Button_ShowHint();
    void Button_CrossButton() { gameObject()->SetActive(false); }
    void SetObjectSpecificRoughFocalLength(float f) { objectSpecificRoughFocalLength = f; }
    // The object position of row `row` is chosen: that row alone takes a reading, since the needles
    // stand where it says.
    virtual void OpenRow(int row) = 0;

  protected:
    virtual bool Concave() const = 0;
    virtual void PrefillRows() = 0;
};

class ConcaveObservationTable
    : public Lab::Thin<ConcaveObservationTable, ObservationTable, "ConcaveObservationTable"> {
  public:
    std::vector<engine::Ref<TableRow_ConcaveTable>> tableRows;
    engine::Ref<engine::Button> graphButton_1byU_vs_1byV, graphButton_u_vs_v;
    engine::Ref<engine::Component> resultDescription_f1_f2_etc_Text;
    engine::Ref<WorldGraph> worldGraph;
    engine::Ref<engine::GameObject> worldGraphUIObject, readingTableButton;
    void Start() override;
    void Button_CalculateFinalResult();
    void Button_ShowGraph_u_vs_v() { ShowGraph(false); }
    void Button_ShowGraph_1byU_vs_1byV() { ShowGraph(true); }
    void OpenRow(int row) override;

  protected:
    bool Concave() const override { return true; }
    void PrefillRows() override;

  private:
    void ShowGraph(bool inverse);
};

class ConvexObservationTable
    : public Lab::Thin<ConvexObservationTable, ObservationTable, "ConvexObservationTable"> {
  public:
    std::vector<engine::Ref<TableRow_ConvexTable>> tableRows;
    engine::Ref<engine::Component> meanResult_Text, convexMirroFocalLength_Text, correctFocalLengthText;
    engine::Ref<engine::Button> graphButton;  // usable once a mean is written
    void Start() override;
    void Button_CalculateFinalResult();
    // The screen graph of the readings' focal lengths, in the table's place.
    void Button_ShowGraph();
    void OpenRow(int row) override;

  protected:
    bool Concave() const override { return false; }
    void PrefillRows() override;
};

class ObservationTablesController
    : public Lab::Thin<ObservationTablesController, engine::Behaviour, "ObservationTablesController"> {
  public:
    engine::Ref<ConcaveObservationTable> concaveTable;
    engine::Ref<ConvexObservationTable> convexTable;
    void ShowHideConcaveToggle(bool on);
    void ShowHideConvexToggle(bool on);
};

}  // namespace FocalLengthOfMirrors
