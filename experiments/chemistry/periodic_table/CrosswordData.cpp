/*
 * Turns presses on grid cells into clues, checks the typed answers and copies right ones into the
 * grid. GridElement::Start hooks a cell's selection to TaskOnClick, which gathers the cells of the
 * chosen words into tempListDown and tempListAcross and shows the matching clues. Check compares
 * typed text with the names held by those cells and leaves its verdict in the field's colour and
 * the stored letters; SubmitButton relies on both. CrosswordData::Start has to fill gridElements
 * and Elements before a selection or a submit can find a cell.
 */
#include "experiments/chemistry/periodic_table/CrosswordData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/periodic_table/UIManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace PeriodicTable {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Paint(engine::Component* c, const engine::Color& colour) {
    // A null component, or one without an Image, is passed over, so callers may hand in unset
    // references.
    if (!c) return;
    if (auto* image = c->GetComponent<engine::Image>()) image->color = colour;
}

// The panel an answer field sits in.
engine::GameObject* PanelOf(engine::InputField* field) {
    auto* parent = field ? field->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

bool Same(const engine::Color& a, const engine::Color& b) {
    // The tolerance absorbs float rounding yet stays below one 8-bit colour step (1/255, about
    // 0.0039), so kRight and kWrong can't be taken for each other.
    auto near = [](float x, float y) { return std::abs(x - y) < 1e-3f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

}  // namespace

void CrosswordData::Start() {
    gridElements.clear();
    Elements.clear();
    auto* grid = gridObj.get();
    if (!grid) {
        kit::ReportMissing("gridObj", this);
        return;
    }
    for (int i = 0; i < grid->transform()->childCount(); ++i) {
        engine::GameObject* cell = grid->transform()->GetChild(i)->gameObject();
        auto* element = cell->GetComponent<GridElement>();
        // Blocked squares stay out of both lists, so they are never lit or written, and
        // SubmitButton doesn't wait for them to be filled.
        if (!element || element->Blocked()) continue;
        gridElements.emplace_back(element);
        Elements.emplace_back(cell);
    }
}

void CrosswordData::TaskOnClick(engine::GameObject* obj) {
    auto* selected = obj ? obj->GetComponent<GridElement>() : nullptr;
    if (!selected || selected->Blocked()) return;
    kit::ReportStep(kSelectCellStep);
    UIManager::CardDone(kCellCard);
    kit::Show(placeholderAtomic.get(), false);
    kit::Show(allQuestionObj.get(), false);
    // The old word's cells, answers and clues go before the new ones are gathered; ResetingValues
    // also hides both answer panels, which are shown again below only for words the cell has.
    tempListDown.clear();
    tempListAcross.clear();
    ResetingValues();
    const int a = selected->wordIndex, b = selected->wordIndex2;
    for (auto& ref : gridElements) {
        GridElement* c = ref.get();
        if (!c) continue;
        auto* field = c->GetComponent<engine::InputField>();
        Paint(c, engine::Color::white());
        // The test against 0 matters because 0 means "no word": with a = 3 and b = 0, every cell
        // lacking a down word would otherwise equal b and light up.
        if (c->wordIndex != 0 && (c->wordIndex == a || c->wordIndex == b)) {
            Paint(c, kLit);
            tempListDown.emplace_back(field);
        }
        if (c->wordIndex2 != 0 && (c->wordIndex2 == a || c->wordIndex2 == b)) {
            Paint(c, kLit);
            tempListAcross.emplace_back(field);
        }
    }
    // The clue is written after ResetingValues, which empties both clue texts. A cell in one word
    // only leaves the other panel hidden.
    if (a != 0) NextQuestion(a, 1);
    kit::Show(PanelOf(answerInput.get()), a != 0);
    if (b != 0) NextQuestion(b, 2);
    kit::Show(PanelOf(answerInput2.get()), b != 0);
    // The focus moves once the cell's own selection has finished (a selection inside one is refused).
    StartCoroutine(FocusAnswer());
}

engine::Routine CrosswordData::FocusAnswer() {
    co_await engine::NextFrame();
    // The down word's field is preferred; the across field takes the focus when the down panel is
    // hidden. If neither is active by this frame, nothing is focused.
    engine::InputField* field = answerInput && answerInput->isActiveAndEnabled() ? answerInput.get() : answerInput2.get();
    if (!field || !field->isActiveAndEnabled()) co_return;
    field->Select();
    field->ActivateInputField();
}

void CrosswordData::Check(const std::string& data, const std::vector<engine::Ref<engine::InputField>>& cells,
                          bool down, engine::InputField* field, std::vector<std::string>& letters) {
    // Only the typed text is lowered, so "Iron" is compared as "iron" with the names as they are
    // stored; a stored name holding a capital can't match. One cell carrying the name is enough
    // for a right answer.
    const std::string typed = Lower(data);
    bool right = false;
    if (!typed.empty())
        for (const auto& cell : cells) {
            auto* element = cell ? cell->GetComponent<GridElement>() : nullptr;
            if (element && (down ? element->nameElement : element->nameElement2) == typed) right = true;
        }
    if (right) {
        // One string per char, in typed order, so that Write can pair letter k with cell k.
        for (char ch : data) letters.emplace_back(1, ch);
        Paint(field, kRight);
        resultString = "right";
        UIManager::CardDone(kAnswerCard);
    } else {
        // Empty input lands here too, which is how clearing a field also drops the letters of its
        // last right answer.
        letters.clear();
        Paint(field, kWrong);
        resultString = "wrong";
    }
}

void CrosswordData::DataFromInput2(const std::string& data) {
    Check(data, tempListDown, true, answerInput.get(), linesDown);
}

void CrosswordData::DataFromInput(const std::string& data) {
    Check(data, tempListAcross, false, answerInput2.get(), linesAcross);
}

void CrosswordData::Write(const std::vector<engine::Ref<engine::InputField>>& cells,
                          const std::vector<std::string>& letters) {
    // A word's cells beyond its letters keep what they hold.
    for (size_t k = 0; k < cells.size() && k < letters.size(); ++k)
        if (auto* cell = cells[k].get()) cell->SetTextWithoutNotify(Lower(letters[k]));
}

void CrosswordData::SubmitButton() {
    // The field's colour is the record of a right answer, so repainting a field changes what
    // Submit accepts. A field in a hidden panel doesn't count.
    auto green = [](engine::InputField* f) {
        auto* image = f ? f->GetComponent<engine::Image>() : nullptr;
        return image && f->gameObject()->activeInHierarchy() && Same(image->color, kRight);
    };
    if (green(answerInput2.get())) Write(tempListAcross, linesAcross);
    if (green(answerInput.get())) Write(tempListDown, linesDown);
    // Looks only for text in each cell, not for the right letter; a cell without an InputField
    // keeps the grid from counting as full. The separate test for an empty list is needed because
    // all_of is true when there are no cells.
    const bool full = std::all_of(Elements.begin(), Elements.end(), [](const engine::Ref<engine::GameObject>& cell) {
        auto* field = cell ? cell->GetComponent<engine::InputField>() : nullptr;
        return field && !field->text().empty();
    });
    if (full && !Elements.empty()) completion_ = StartCoroutine(OverPanel(true));
}

void CrosswordData::NextQuestion(int index, int questionNum) {
    // There is no early exit, so if two clues share a number the later one is shown. With no match
    // the text stays as it was, which after ResetingValues is empty.
    for (const CrosswordQuestion& q : questionAnswers)
        if (q.index == index) kit::SetText(questionNum == 1 ? questionText.get() : questionText2.get(), q.question);
}

void CrosswordData::ResetingValues() {
    // Clearing runs each field's check, which empties its letters; the fields are whitened after it.
    for (engine::InputField* field : {answerInput.get(), answerInput2.get()})
        if (field) field->set_text("");
    kit::SetText(questionText.get(), "");
    kit::SetText(questionText2.get(), "");
    Paint(answerInput.get(), engine::Color::white());
    Paint(answerInput2.get(), engine::Color::white());
    kit::Show(PanelOf(answerInput.get()), false);
    kit::Show(PanelOf(answerInput2.get()), false);
    kit::Show(ComplatePanel.get(), false);
}

void CrosswordData::ResettingGrid() {
    // A completion still waiting would show over the emptied grid.
    if (completion_.IsRunning()) StopCoroutine(completion_);
    // Empties the letters as well as the colours, which ResetingValues leaves alone since it deals
    // with the answer fields, clues and panels.
    for (auto& ref : gridElements)
        if (GridElement* c = ref.get()) {
            if (auto* field = c->GetComponent<engine::InputField>()) field->SetTextWithoutNotify("");
            Paint(c, engine::Color::white());
        }
    tempListDown.clear();
    tempListAcross.clear();
    kit::Show(placeholderAtomic.get(), true);
    ResetingValues();
}

void CrosswordData::ShowAllQuestion() {
    std::vector<CrosswordQuestion> sorted = questionAnswers;
    // Clues with the same number keep their relative order, so NextQuestion still picks the same
    // one after questionAnswers is replaced by the sorted list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CrosswordQuestion& x, const CrosswordQuestion& y) { return x.index < y.index; });
    questionAnswers = sorted;
    // The list is written afresh, so a second look shows it once.
    std::string list;
    for (const CrosswordQuestion& q : questionAnswers)
        list += std::to_string(q.index) + ". " + q.question + " - " + q.type + "\n\n";
    kit::SetText(questionScrollList.get(), list);
}

void CrosswordData::ShowAllClues() {
    ShowAllQuestion();
    kit::Show(allQuestionObj.get(), true);
}

engine::Routine CrosswordData::OverPanel(bool value) {
    // ResettingGrid can stop the routine during this wait through the handle kept in completion_.
    co_await engine::WaitForSeconds(5);
    kit::Show(ComplatePanel.get(), value);
}

void GridElement::Start() {
    // A second call would add a second onSelect listener, and one selection would then run
    // TaskOnClick twice.
    if (started_) return;
    started_ = true;
    if (auto* image = GetComponent<engine::Image>()) image->color = colorIS;
    auto* field = GetComponent<engine::InputField>();
    if (!field) return;
    if (Blocked()) {
        field->interactable = false;
        return;
    }
    // Letters come into the grid only through right answers.
    field->readOnly = true;
    engine::Ref<engine::GameObject> self(gameObject());
    // The crossword is looked up at the moment of selection, so a cell may start before the
    // crossword exists; a selection made without one does nothing.
    field->onSelect.AddListener([self](const std::string&) {
        if (auto* crossword = CrosswordData::instance.get(); crossword && self) crossword->TaskOnClick(self.get());
    });
}

}  // namespace PeriodicTable
