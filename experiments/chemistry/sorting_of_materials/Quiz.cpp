/*
 * Takes a student's answers about one object at a time, keeps them as records and shows them as a
 * marked table. Toggle events write into six answer strings; a submit checks that each group on
 * show has an answer, copies the strings into a new record and hands over from the submit button
 * to the results button. Opening the results builds one row per record and colours the answers
 * that differ from the expected ones, and going back clears the strings, toggles, rows and bench
 * for the next object. The records themselves are only ever added to here, so the table grows with
 * each object. Rows and records share one index and must stay in step.
 */
#include "experiments/chemistry/sorting_of_materials/Quiz.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/chemistry/sorting_of_materials/Bench.h"
#include "experiments/chemistry/sorting_of_materials/Frame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace SortingOfMaterials_TR417 {

namespace {
using O = std::optional<std::string>;
// Marks a property that is not judged for an object: WrongAnswers passes over it, so any answer in
// that column goes unpainted.
const O no;

// The right answers: made of, hardness, shine, transparency, solubility, float or sink.
const std::map<std::string, ExpectedRow>& Table() {
    // Built once, on the first call. Answers are compared as exact strings, so the spelling here,
    // such as "InSoluble" or "Non Lustrous", must match the toggles' values, and a key such as
    // "Match Box" must match the name on the quiz panel. The entries follow the order of Property;
    // a row with fewer than six would still compile, with its last columns left unjudged.
    static const std::map<std::string, ExpectedRow> table{
        {"Beaker", {"Glass", "Hard", "Lustrous", "Transparent", "InSoluble", "Sink"}},
        {"Book", {"Paper", "Hard", "Non Lustrous", "Opaque", no, "Sink"}},
        {"Coin", {"Metal", "Hard", "Lustrous", "Opaque", "InSoluble", "Sink"}},
        {"Chalk", {"Other", "Soft", "Non Lustrous", "Opaque", "InSoluble", "Sink"}},
        {"Soap", {"Other", "Soft", "Non Lustrous", "Opaque", "Soluble", "Sink"}},
        {"Eraser", {"Rubber", "Soft", "Non Lustrous", "Opaque", "InSoluble", "Sink"}},
        {"Sponge", {"Other", "Soft", "Non Lustrous", "Opaque", "InSoluble", "Sink"}},
        {"Mud", {"Other", no, "Non Lustrous", "Opaque", "InSoluble", no}},
        {"Salt", {"Other", no, "Non Lustrous", no, "Soluble", no}},
        {"Cloth", {"Cotton", no, "Non Lustrous", "Opaque", "InSoluble", "Sink"}},
        {"Match Box", {"Wood", "Soft", "Non Lustrous", "Opaque", "InSoluble", "Float"}},
        {"Coconut Oil", {"Other", no, no, "Translucent", "InSoluble", no}},
        {"Vinegar", {"Other", no, no, "Translucent", "Soluble", no}},
    };
    return table;
}

void SetColour(engine::Text* t, engine::Color c) {
    if (t) t->color = c;
}
}  // namespace

std::optional<ExpectedRow> ExpectedAnswers(const std::string& objectName) {
    auto it = Table().find(objectName);
    if (it == Table().end()) return std::nullopt;
    return it->second;
}

// FloatOrSink leaves the switch for the final return, so that each path returns a string. The
// reference points into the record and is valid only as long as the record is.
const std::string& AnswerOf(const ResultList& r, Property p) {
    switch (p) {
        case Property::MadeOf: return r.objectMadeUpOf;
        case Property::Hardness: return r.hardness;
        case Property::Shine: return r.shine;
        case Property::Transparency: return r.transparency;
        case Property::Solubility: return r.solubility;
        case Property::FloatOrSink: break;
    }
    return r.floatOrSink;
}

std::vector<Property> WrongAnswers(const ResultList& r) {
    std::vector<Property> out;
    std::optional<ExpectedRow> row = ExpectedAnswers(r.objectName);
    if (!row) return out;
    // The cast relies on Property counting up from 0 without gaps, with kProperties as its number
    // of values.
    for (int i = 0; i < kProperties; ++i) {
        auto p = static_cast<Property>(i);
        // For Salt, the answers "Other", "", "Lustrous", "Opaque", "Soluble", "" give only Shine:
        // "Non Lustrous" was expected there, made of and solubility match, and the other three
        // have no expected answer. An empty answer counts as wrong where the table does expect
        // one.
        if ((*row)[i] && AnswerOf(r, p) != *(*row)[i]) out.push_back(p);
    }
    return out;
}

// --- a results row ---------------------------------------------------------------------------

void ExperimentResultRow::InitializeResultRow(const std::string& name, const std::string& madeOf,
                                              const ResultUnitData& hardnessData, const ResultUnitData& shineData,
                                              const ResultUnitData& transparencyData,
                                              const ResultUnitData& solubilityData, const ResultUnitData& floatData) {
    // The name and the made-of answer are plain texts with no button to stand in for them, so they
    // are set directly; the five cells below can each be not relevant.
    kit::SetText(objectName.get(), name);
    kit::SetText(objectMadeUp.get(), madeOf);
    const std::pair<const ResultUnit*, const ResultUnitData*> cells[] = {{&hardness, &hardnessData},
                                                                         {&shine, &shineData},
                                                                         {&transparency, &transparencyData},
                                                                         {&solubility, &solubilityData},
                                                                         {&floatORSink, &floatData}};
    for (auto [unit, data] : cells) {
        kit::SetText(unit->resultText.get(), data->resultText);
        ToggleObjectsAsPerGivenData(*unit, *data);
    }
}

void ExperimentResultRow::ToggleObjectsAsPerGivenData(const ResultUnit& unit, const ResultUnitData& data) {
    // An empty answer is the only sign that a property was not asked. The text and the button are
    // switched as opposites, so a cell shows one or the other.
    bool answered = !data.resultText.empty();
    if (unit.resultText) unit.resultText->gameObject()->SetActive(answered);
    if (unit.NA_Button) unit.NA_Button->gameObject()->SetActive(!answered);
}

engine::Text* ExperimentResultRow::TextOf(Property p) const {
    switch (p) {
        case Property::MadeOf: return objectMadeUp.get();
        case Property::Hardness: return hardness.resultText.get();
        case Property::Shine: return shine.resultText.get();
        case Property::Transparency: return transparency.resultText.get();
        case Property::Solubility: return solubility.resultText.get();
        case Property::FloatOrSink: break;
    }
    return floatORSink.resultText.get();
}

// --- the quiz --------------------------------------------------------------------------------

void ExperimentQuizManager::Start() {
    // Wrong answers are red, whatever colour the scene gave them: a deep red, which reads on the
    // table's white rows (pure red would not, at 4:1).
    wrongAnswerColor = kWrongAnswerColor;
}

// Changing a group from "Hard" to "Soft" raises two events, and their order does not matter. If
// "Soft" comes on first, the selection is "Soft" and the event of "Hard" going off no longer
// matches it; if "Hard" goes off first, the selection is cleared and then set to "Soft". A toggle
// without a ToggleUIString changes nothing.
void ExperimentQuizManager::Select(std::string& selection, engine::Toggle* toggle) {
    if (!toggle) return;
    auto* answer = toggle->GetComponent<ToggleUIString>();
    if (!answer) return;
    // The event of a toggle going off (its group turning it off for another, or the student
    // turning it off) records nothing: only a toggle that is on is an answer.
    if (toggle->isOn())
        selection = answer->value;
    else if (selection == answer->value)
        selection.clear();
}

void ExperimentQuizManager::OnObjectMadeToggleSelected(engine::Toggle* t) { Select(objectMadeUpOf, t); }
void ExperimentQuizManager::OnHardnessToggleSelected(engine::Toggle* t) { Select(hardness, t); }
void ExperimentQuizManager::OnShineToggleSelected(engine::Toggle* t) { Select(shine, t); }
void ExperimentQuizManager::OnTransparencyToggleSelected(engine::Toggle* t) { Select(transparency, t); }
void ExperimentQuizManager::OnSolubiltyToggleSelected(engine::Toggle* t) { Select(solubility, t); }
void ExperimentQuizManager::OnFloatOrSinkToggleSelected(engine::Toggle* t) { Select(floatOrSink, t); }

// An empty list gives false, so a group on show that has no toggles can never be passed.
bool ExperimentQuizManager::CheckAtleastOneToggleIsOn(const std::vector<engine::Ref<engine::Toggle>>& toggles) {
    for (auto& t : toggles)
        if (t && t->isOn()) return true;
    return false;
}

bool ExperimentQuizManager::CheckToggleAndParentIsActive(const std::vector<engine::Ref<engine::Toggle>>& toggles,
                                                         const engine::GameObject* parent) {
    // A missing parent is treated like a hidden one: the group was not asked, so it holds nothing
    // up.
    return !(parent && parent->activeInHierarchy()) || CheckAtleastOneToggleIsOn(toggles);
}

void ExperimentQuizManager::DeselectToggleIsOn(const std::vector<engine::Ref<engine::Toggle>>& toggles) {
    for (auto& t : toggles)
        if (t && t->isOn()) t->set_isOn(false);
}

void ExperimentQuizManager::OnClickSubmit() {
    const std::pair<const std::vector<engine::Ref<engine::Toggle>>*, const engine::GameObject*> groups[] = {
        {&objectMadeUpOfToggle, objectMadeUpOfParent.get()}, {&hardnessToggle, hardnessParent.get()},
        {&shineToggle, shineParent.get()},                   {&transparencyToggle, transparencyParent.get()},
        {&solubilityToggle, solubilityParent.get()},         {&floatOrSinkToggle, floatOrSinkParent.get()}};
    // The first group on show without an answer ends the submit before anything is recorded. The
    // warning then stays up until a complete submit hides it.
    for (auto [toggles, parent] : groups) {
        if (CheckToggleAndParentIsActive(*toggles, parent)) continue;
        engine::Log::Info("Not All Selected");
        kit::Show(warningMessage, true);
        return;
    }
    // Reads a group by whether it is on show now, so a string left in a hidden group is recorded
    // as "". That empty string is what later makes the row show its button in place of an answer.
    auto asked = [](const engine::Ref<engine::GameObject>& parent, const std::string& answer) {
        return parent && parent->activeInHierarchy() ? answer : std::string();
    };
    ResultList r;
    r.objectName = kit::GetText(panelName.get());
    r.objectMadeUpOf = objectMadeUpOf;
    r.hardness = asked(hardnessParent, hardness);
    r.shine = asked(shineParent, shine);
    r.transparency = asked(transparencyParent, transparency);
    r.solubility = asked(solubilityParent, solubility);
    r.floatOrSink = asked(floatOrSinkParent, floatOrSink);
    resultLists.push_back(r);
    // Submit is locked as soon as the record is added, so one round of answers gives one record.
    // The back button swaps the two buttons back.
    Interactable(submitButton.get(), false);
    Interactable(showResultButton.get(), true);
    kit::Show(warningMessage, false);
    engine::Log::Info(r.solubility);
}

void ExperimentQuizManager::OnClickShowResult() {
    kit::Show(scoreUI, true);
    kit::Show(togglePanel, false);
    // The book's quiz is done once its results are up: its hint (answer, Submit, then Results) would
    // stand on over the table it asked for.
    kit::ReportStepAtGate(kAnswerQuiz);
    // The rows are built afresh from the records each time the table opens.
    EmptyScoreTable();
    // Without a template row or a parent for the rows, the results panel is open but stays empty.
    if (!experimentResultRow || !scoreTableParent) return;
    for (size_t i = 0; i < resultLists.size(); ++i) {
        const ResultList& r = resultLists[i];
        engine::GameObject* copy =
            engine::Instantiate(experimentResultRow->gameObject(), scoreTableParent->transform(), false);
        copy->name = experimentResultRow->gameObject()->name + " " + r.objectName;  // a row by its object
        // Switched on explicitly, so that the row shows even if the template itself is kept
        // hidden.
        copy->SetActive(true);
        if (auto* row = copy->GetComponent<ExperimentResultRow>())
            row->InitializeResultRow(r.objectName, r.objectMadeUpOf, {r.hardness, kNotRelevant},
                                     {r.shine, kNotRelevant}, {r.transparency, kNotRelevant},
                                     {r.solubility, kNotRelevant}, {r.floatOrSink, kNotRelevant});
        // Added before CheckAnswer, which fetches the row from scoreTable by its index. A copy
        // without a row component is added too, so that row i still belongs to record i.
        scoreTable.emplace_back(copy);
        CheckAnswer(static_cast<int>(i));
        // Tints the second, fourth and later even rows (i = 1, 3, ...); the others keep the
        // template's colour.
        if (i % 2 == 1)
            if (auto* bg = copy->GetComponent<engine::Image>()) bg->color = experimentRowColour;
    }
}

void ExperimentQuizManager::CheckAnswer(int index) {
    // The index must fit both lists, since the record and its row are read from different ones.
    if (index < 0 || index >= static_cast<int>(resultLists.size()) || index >= static_cast<int>(scoreTable.size()))
        return;
    auto* row = scoreTable[index] ? scoreTable[index]->GetComponent<ExperimentResultRow>() : nullptr;
    if (!row) return;
    // An empty answer judged wrong colours a text that the row has hidden behind its button, so no
    // red is seen in that cell.
    for (Property p : WrongAnswers(resultLists[index])) SetColour(row->TextOf(p), wrongAnswerColor);
}

void ExperimentQuizManager::EmptyScoreTable() {
    // Destroys the row objects and then drops the references; rows already gone are passed over.
    // The records are not touched, so the table can be rebuilt from them.
    for (auto& go : scoreTable)
        if (go) engine::Destroy(go.get());
    scoreTable.clear();
}

void ExperimentQuizManager::OnClickBackButton() {
    kit::Show(scoreUI, false);
    // The toggles go off before the strings are cleared, so whatever their events do to the
    // strings is wiped afterwards.
    for (auto* toggles : {&objectMadeUpOfToggle, &hardnessToggle, &shineToggle, &transparencyToggle,
                          &solubilityToggle, &floatOrSinkToggle})
        DeselectToggleIsOn(*toggles);
    // The next object starts unanswered: an answer left from this one would be recorded for it.
    for (auto* s : {&objectMadeUpOf, &hardness, &shine, &transparency, &solubility, &floatOrSink}) s->clear();
    Interactable(submitButton.get(), true);
    Interactable(showResultButton.get(), false);
    if (auto* m = ExperimentManager::instance.get()) m->ResetAll();
    // Only the rows go. The records stay, so the next results table lists the earlier objects as
    // well.
    EmptyScoreTable();
    if (auto* views = CameraSwitch::instance.get()) views->FrontView();
    if (auto* cam = MouseMovement::instance.get()) cam->TourZoom(60);
    // The tour locks the reset button at its start and again on each reset; it comes back here,
    // once the student leaves the quiz.
    if (InTour())
        if (auto* tour = InstructionDataScript::instance.get()) Interactable(tour->resetButton.get(), true);
}

void ExperimentQuizManager::AddReasonForNA(const std::string& reasonString) {
    kit::SetText(reasonForNA.get(), reasonString);
    engine::Log::Info(reasonString);
}

}  // namespace SortingOfMaterials_TR417
