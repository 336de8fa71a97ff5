#pragma once
// The element crossword: a grid of cells, each the letter of one or two element names (its down and
// its across word). Selecting a cell lights up its words and shows their clues over an answer field
// each; a typed answer turns its field green when it is the word and red when it is not; Submit
// writes the green answers' letters into the grid. With every cell filled, the completion shows 5 s
// later.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace PeriodicTable {

class GridElement;

// One clue: its word's number, the clue, the direction shown in the full list.
struct CrosswordQuestion {
    std::string question;
    std::string answer;
    int index = 0;
    std::string type;
};

class CrosswordData : public Lab::Thin<CrosswordData, engine::Behaviour, "CrosswordData"> {
  public:
    static constexpr engine::Color kRight{0x62 / 255.f, 0xC3 / 255.f, 0x4A / 255.f, 1};
    static constexpr engine::Color kWrong{0xCF / 255.f, 0x5C / 255.f, 0x4E / 255.f, 1};
    // The lit cells of the selected words (cyan).
    static constexpr engine::Color kLit{0, 0.8f, 1, 1};

    std::vector<CrosswordQuestion> questionAnswers;
    engine::Ref<engine::Text> questionText, questionText2;
    // The down word's answer and the across word's, each inside the panel that shows it.
    engine::Ref<engine::InputField> answerInput, answerInput2;
    engine::Ref<engine::GameObject> gridObj;
    std::vector<engine::Ref<GridElement>> gridElements;
    std::vector<engine::Ref<engine::GameObject>> Elements;
    std::vector<engine::Ref<engine::InputField>> tempListDown, tempListAcross;
    std::vector<std::string> linesDown, linesAcross;
    engine::Ref<engine::Text> questionScrollList;
    engine::Ref<engine::GameObject> allQuestionObj;
    std::string resultString;
    engine::Ref<engine::GameObject> ComplatePanel;
    engine::Ref<engine::GameObject> placeholderAtomic;

    void Start() override;
    void TaskOnClick(engine::GameObject* obj);
    // The down word's check (the first answer field's text), and the across word's.
    void DataFromInput2(const std::string& data);
    void DataFromInput(const std::string& data);
    void SubmitButton();
    void NextQuestion(int index, int questionNum);
    void ResetingValues();
    void ResettingGrid();
    // The full clue list written, and shown in its panel.
    void ShowAllQuestion();
    void ShowAllClues();

  private:
    void Check(const std::string& data, const std::vector<engine::Ref<engine::InputField>>& cells, bool down,
               engine::InputField* field, std::vector<std::string>& letters);
    void Write(const std::vector<engine::Ref<engine::InputField>>& cells, const std::vector<std::string>& letters);
    engine::Routine OverPanel(bool value);
    engine::Routine FocusAnswer();
    engine::Coroutine completion_;
};

// One cell of the grid: its letter ("Empty" for a blocked square), the words it belongs to (down
// first, across second, each with its number, 0 for none) and its colour.
class GridElement : public Lab::Thin<GridElement, engine::Behaviour, "GridElement"> {
  public:
    std::string nameElement, nameElement2;
    int indexElement = 0;
    std::string alphabetElement;
    bool downField = false, rightField = false;
    int wordIndex = 0, wordIndex2 = 0;
    engine::Color colorIS = engine::Color::white();

    void Start() override;
    bool Blocked() const { return alphabetElement == "Empty"; }

  private:
    bool started_ = false;
};

}  // namespace PeriodicTable
