#pragma once
// The sorting quiz: six groups of answer toggles (made of, hardness, shine, transparency,
// solubility, float or sink), of which the bench shows those that apply to the object; submitting
// records the answers, the results button lists every object submitted since the scene opened and
// paints each wrong answer red against the answer table; back clears the table and the bench.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/sorting_of_materials/LabFrame.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace SortingOfMaterials_TR417 {

// The answer an answer toggle stands for ("Glass", "Hard", "Non Lustrous", "InSoluble", ...).
class ToggleUIString : public Lab::Thin<ToggleUIString, engine::Behaviour, "ToggleUIString"> {
  public:
    std::string value;
};

// One submit: the object's name and its six answers ("" where the group was not asked).
struct ResultList {
    std::string objectName, objectMadeUpOf, hardness, shine, transparency, solubility, floatOrSink;
};

// One cell of a results row: the answer and the reason shown when the property does not apply.
struct ResultUnitData {
    std::string resultText, NA_Text;
};
inline constexpr char kNotRelevant[] = "This property is not relevant for this object";
// The colour of a wrong answer in the results table.
inline const engine::Color kWrongAnswerColor{0.75f, 0, 0, 1};

// A cell of the row template: its text and the button that stands in for it when not asked.
struct ResultUnit {
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::Button> NA_Button;
};

// The properties in the order of the table's columns.
enum class Property { MadeOf = 0, Hardness, Shine, Transparency, Solubility, FloatOrSink };
inline constexpr int kProperties = 6;

// The right answers of one object; an absent entry is not compared.
using ExpectedRow = std::array<std::optional<std::string>, kProperties>;
// The answer table's row of an object by the name the quiz panel shows, or none.
std::optional<ExpectedRow> ExpectedAnswers(const std::string& objectName);
// The record's answer to a property.
const std::string& AnswerOf(const ResultList& r, Property p);
// The properties the record answers wrongly, in column order (none for a name the table lacks).
std::vector<Property> WrongAnswers(const ResultList& r);

class ExperimentResultRow : public Lab::Thin<ExperimentResultRow, engine::Behaviour, "ExperimentResultRow"> {
  public:
    engine::Ref<engine::Text> objectName, objectMadeUp;
    ResultUnit hardness, shine, transparency, solubility, floatORSink;

    void InitializeResultRow(const std::string& name, const std::string& madeOf, const ResultUnitData& hardnessData,
                             const ResultUnitData& shineData, const ResultUnitData& transparencyData,
                             const ResultUnitData& solubilityData, const ResultUnitData& floatData);
    static void ToggleObjectsAsPerGivenData(const ResultUnit& unit, const ResultUnitData& data);
    // The text showing a property's answer in this row.
    engine::Text* TextOf(Property p) const;
};

class ExperimentQuizManager : public Lab::Thin<ExperimentQuizManager, engine::Behaviour, "ExperimentQuizManager"> {
  public:
    engine::Ref<ExperimentResultRow> experimentResultRow;
    std::vector<engine::Ref<engine::GameObject>> scoreTable;
    std::vector<ResultList> resultLists;

    std::vector<engine::Ref<engine::Toggle>> objectMadeUpOfToggle, hardnessToggle, shineToggle, transparencyToggle,
        solubilityToggle, floatOrSinkToggle;
    engine::Ref<engine::GameObject> objectMadeUpOfParent, hardnessParent, shineParent, transparencyParent,
        solubilityParent, floatOrSinkParent;
    std::string objectMadeUpOf, hardness, shine, transparency, solubility, floatOrSink;

    engine::Ref<engine::GameObject> togglePanel, scoreUI, scoreTableParent, warningMessage;
    engine::Ref<engine::Text> panelName, reasonForNA;
    engine::Ref<engine::Button> submitButton, showResultButton;
    engine::Color wrongAnswerColor = kWrongAnswerColor;
    engine::Color experimentRowColour{0.9f, 0.93f, 1, 1};

    void Start() override;

    void OnObjectMadeToggleSelected(engine::Toggle* toggle);
    void OnHardnessToggleSelected(engine::Toggle* toggle);
    void OnShineToggleSelected(engine::Toggle* toggle);
    void OnTransparencyToggleSelected(engine::Toggle* toggle);
    void OnSolubiltyToggleSelected(engine::Toggle* toggle);
    void OnFloatOrSinkToggleSelected(engine::Toggle* toggle);
    void OnClickSubmit();
    void OnClickShowResult();
    void OnClickBackButton();
    void AddReasonForNA(const std::string& reasonString);

    // A group passes when it is not asked or one of its toggles is on.
    static bool CheckToggleAndParentIsActive(const std::vector<engine::Ref<engine::Toggle>>& toggles,
                                             const engine::GameObject* parent);
    static bool CheckAtleastOneToggleIsOn(const std::vector<engine::Ref<engine::Toggle>>& toggles);
    static void DeselectToggleIsOn(const std::vector<engine::Ref<engine::Toggle>>& toggles);
    void CheckAnswer(int index);
    void EmptyScoreTable();

  private:
    // A toggle's event: its answer becomes the group's while it is on; turned off, the answer it
    // stood for is no longer the group's.
    static void Select(std::string& selection, engine::Toggle* toggle);
};

}  // namespace SortingOfMaterials_TR417
