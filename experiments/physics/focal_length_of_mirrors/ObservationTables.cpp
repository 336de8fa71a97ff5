/*
 * Takes the student from a typed rough focal length to a table of readings, a mean and a graph. An
 * accepted value yields the object positions, which are written into the rows; the drop-down then
 * opens one row at a time, and each typed reading fills that row's results. The input fields are
 * the only store of the readings: later steps parse u, v and f back out of their text. A mean must
 * be written before the graph buttons unlock.
 */
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/focal_length_of_mirrors/BenchPieces.h"
#include "experiments/physics/focal_length_of_mirrors/GraphsManager.h"
#include "experiments/physics/focal_length_of_mirrors/InsetCameras.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorMaths.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"
#include "experiments/physics/focal_length_of_mirrors/WorldGraph.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace FocalLengthOfMirrors {

namespace {
// Writes without notifying, so filling a field from code does not run its change handler. The lock
// is set on every call, so a field meant for typing has to be unlocked again afterwards through
// Open.
void Put(const engine::Ref<engine::InputField>& f, const std::string& text, bool interactable) {
    if (!f) return;
    f->SetTextWithoutNotify(text);
    f->interactable = interactable;
}
// A missing field and text that does not parse both come back as no value, so callers need one
// test only.
std::optional<float> Number(const engine::Ref<engine::InputField>& f) {
    return f ? engine::ParseFloat(f->text()) : std::nullopt;
}
void Say(const engine::Ref<engine::Component>& c, const std::string& text) {
    if (c) kit::SetText(c.get(), text);
}
}  // namespace

// Every field starts blank and locked. Prefill writes the known positions and Open unlocks the
// needle reading alone.
void TableRow_ConcaveTable::Start() {
    for (auto* f : {&objectNddel_InField, &concaveMirror_InField, &u_cm_InField, &v_cm_InField,
                    &one_by_v_InField, &ony_by_u_InField, &finalEquation_InField})
        Put(*f, "", false);
    Put(imageNeedle_InField, "", false);
}

// p is the object's distance from the mirror in cm and must not be 0, since 1/u divides by it.
// With p = 27 the row shows the object at 77, the mirror at 50, u = -27 and 1/u = -0.037.
void TableRow_ConcaveTable::Prefill(float p) {
    Put(objectNddel_InField, engine::ToString(p + kBenchCentre), false);
    Put(concaveMirror_InField, engine::ToString(kBenchCentre), false);
    Put(u_cm_InField, engine::ToString(-p), false);
    Put(ony_by_u_InField, engine::FormatFixed(-1 / p, 3), false);
    // An old reading goes together with its results; an f left behind would be counted in the next
    // mean.
    Put(imageNeedle_InField, "", false);
    for (auto* f : {&v_cm_InField, &one_by_v_InField, &finalEquation_InField}) Put(*f, "", false);
}

// Only the lock changes. A reading typed earlier stays in a closed row and still counts in the
// mean and the graph.
void TableRow_ConcaveTable::Open(bool open) {
    if (imageNeedle_InField) imageNeedle_InField->interactable = open;
}

// u is read back from its own field and negated, because ConcaveRow takes the positive distance p.
// With u = -27 and a needle read at 89, v = -39, 1/v = -0.026 and f = 1053/66, written as 15.955.
void TableRow_ConcaveTable::OnImageNeedleValueChanged(const std::string& text) {
    std::optional<float> r = engine::ParseFloat(text);
    std::optional<float> u = Get_U_Value();
    if (!r || !u) return;
    ConcaveReading row = ConcaveRow(-*u, *r);
    Put(v_cm_InField, engine::FormatFixed(row.v, 3), false);
    Put(one_by_v_InField, row.oneByV ? engine::FormatFixed(*row.oneByV, 3) : "", false);
    // An image needle at the mirror, or at the object's own distance on the far side, gives no f.
    Put(finalEquation_InField, row.f ? engine::FormatFixed(*row.f, 3) : "", false);
}

// The result is the displayed text parsed again, so the mean works on f rounded to three decimals.
std::optional<float> TableRow_ConcaveTable::GetRowResultValue() const {
    return Number(finalEquation_InField);
}
// Signed as written in the table, so negative for an object in front of the mirror; the graph
// series takes the absolute value.
std::optional<float> TableRow_ConcaveTable::Get_U_Value() const { return Number(u_cm_InField); }
std::optional<float> TableRow_ConcaveTable::Get_V_Value() const { return Number(v_cm_InField); }

// Blanks the text but, unlike Put, leaves each field's lock as it was.
void TableRow_ConcaveTable::ClearAllInputFields() {
    for (auto* f : {&objectNddel_InField, &concaveMirror_InField, &imageNeedle_InField, &u_cm_InField,
                    &v_cm_InField, &one_by_v_InField, &ony_by_u_InField, &finalEquation_InField})
        if (*f) (*f)->SetTextWithoutNotify("");
}

void TableRow_ConvexTable::Start() {
    for (auto* f : {&leftObjectPos_InputField, &convexLensPos_InputField, &convexMirror_Pos_InputField,
                    &rightImageNeedle_InputField, &radius_InputField, &focalLength_F_InField})
        Put(*f, "", false);
}

// The object stands on the low side of the lens here, so p is subtracted: p = 36 gives 14.00, with
// the lens at 50.00. Both typed fields and both results are emptied and locked until the row is
// opened.
void TableRow_ConvexTable::Prefill(float p) {
    Put(leftObjectPos_InputField, engine::FormatFixed(kBenchCentre - p, 2), false);
    Put(convexLensPos_InputField, engine::FormatFixed(kBenchCentre, 2), false);
    Put(convexMirror_Pos_InputField, "", false);
    Put(rightImageNeedle_InputField, "", false);
    Put(radius_InputField, "", false);
    Put(focalLength_F_InField, "", false);
}

void TableRow_ConvexTable::Open(bool open) {
    for (auto* f : {&convexMirror_Pos_InputField, &rightImageNeedle_InputField})
        if (*f) (*f)->interactable = open;
}

// Either of the two typed fields may have changed, so the passed text is ignored and both are
// read. Nothing is written until both hold numbers: a mirror at 62 and a needle at 94 give R =
// 32.00 and f = 16.00.
void TableRow_ConvexTable::OnValueChanged(const std::string&) {
    std::optional<float> m = Number(convexMirror_Pos_InputField), i = Number(rightImageNeedle_InputField);
    if (!m || !i) return;
    ConvexReading row = ConvexRow(*m, *i);
    Put(radius_InputField, engine::FormatFixed(row.radius, 2), false);
    Put(focalLength_F_InField, engine::FormatFixed(row.f, 2), false);
}

// 0 stands for a row without a result, which the mean leaves out.
float TableRow_ConvexTable::GetRowResultValue() const { return Number(focalLength_F_InField).value_or(0); }

void TableRow_ConvexTable::ClearAllInputFields() {
    for (auto* f : {&leftObjectPos_InputField, &convexLensPos_InputField, &convexMirror_Pos_InputField,
                    &rightImageNeedle_InputField, &radius_InputField, &focalLength_F_InField})
        if (*f) (*f)->SetTextWithoutNotify("");
}

void ObservationTable::Start() {
    Say(rightWrongText, "");
    Say(rightWrongDescriptionText, "");
}

// Acceptance happens once: later presses return at the first test, so they cannot refill the rows
// and wipe readings already taken. A wrong or unreadable value changes only the messages, and the
// student may try again.
void ObservationTable::Button_SubmitRoughFocalLength() {
    if (accepted) return;
    RoughVerdict v = JudgeRoughFocalLength(
        roughFocalLengthInputField ? roughFocalLengthInputField->text() : "", objectSpecificRoughFocalLength);
    // The reference is to a plain component, so the colour is set only if it really is an engine
    // Text.
    auto colour = [&](engine::Color c) {
        if (auto* t = dynamic_cast<engine::Text*>(rightWrongText.get())) t->color = c;
    };
    if (!v.isNumber) {
        Say(rightWrongText, "Type a number");
        Say(rightWrongDescriptionText, "The focal length in cm");
        colour(wrongColor);
        return;
    }
    if (!v.right) {
        Say(rightWrongText, "Incorrect Value");
        Say(rightWrongDescriptionText, "Plz try again");
        colour(wrongColor);
        return;
    }
    accepted = true;
    Say(rightWrongText, "Right");
    Say(rightWrongDescriptionText, "Go Ahead");
    colour(rightColor);
    if (roughFocalLengthInputField) roughFocalLengthInputField->interactable = false;
    // The positions follow the typed value, not the object's exact one. Typing 17 for a 16 cm
    // mirror is accepted and centres the concave positions round 28.9 cm instead of 27.2 cm.
    objectPositions = Concave() ? ConcavePositions(v.value) : ConvexPositions(v.value);
    // Must come before the drop-down picks its first option: Prefill locks the reading fields, and
    // that pick opens row 0 again.
    PrefillRows();
    if (auto* list = dropDownOptions.get()) {
        // The table and the option values have to be set before the default is chosen, because
        // that choice ignores an index outside its list and calls OpenRow on this table.
        list->table = this;
        list->SetOptionButtonDetails(objectPositions);
        list->gameObject()->SetActive(true);
        list->SetFirstValueAsDefault();
    }
    // The convex bench is looked along from its near end, at the object needle.
    if (!Concave())
        if (auto* left = SetCamera_LTFR_Objects::instance.get()) left->Set_ConvexM_Left();
    if (auto* zoom = opticalBenchWithScale.get()) zoom->ToggleZoomInOutButton(true, false);
    // The mirror (or the lens) on the table may now be carried to the bench.
    if (auto* piece = pieceOnTable.get()) {
        // The destination is its own old one; the call matters because it also raises the flag
        // that makes the piece's arrival switch to the real focal length stage.
        piece->ChangeDestination(piece->destinationObject.get());
        piece->SetClickable(true);
    }
    if (auto* pieces = standsAndNeedles.get()) {
        if (Concave())
            pieces->Toggle_Concave_ObjectsOnTable_OnClick(true);
        else
            pieces->Toggle_Convex_ObjectsOnTable_OnClick(true);
    }
    UIManager::AdvanceInstructionsAt(kAcceptedCard);
    if (acceptedStep >= 0) kit::ReportStepAtGate(acceptedStep);
    // The method is found by name, so this string must match its spelling exactly.
    Invoke("WhenAnserwerdRight", 1);
}

void ObservationTable::WhenAnserwerdRight() {
    // The two controllers are sibling types, so one branch is cast to the shared base to give the
    // conditional a common type.
    MirrorExpController* exp =
        Concave() ? static_cast<MirrorExpController*>(ConcaveMirExpController::instance.get())
                  : ConvexMirExpController::instance.get();
    if (exp) exp->Show_FindingRealFocalLenghtSetup();
    if (auto* motion = CameraMotion::instance.get()) motion->Button_SetCameraToNormalPosRot();
    if (auto* limits = SetCameraLimits::instance.get()) {
        if (Concave())
            limits->SetTopViewTransform_Concave();
        else
            limits->SetTopViewTransfrom_Convex();
    }
}

// The range comes from the controller's current focal length, while the judgement uses
// objectSpecificRoughFocalLength. The two must be kept equal for the hint to name the range that
// is accepted: 15 to 17 for 16.
void ObservationTable::Button_ShowHint() {
    MirrorExpController* exp =
        Concave() ? static_cast<MirrorExpController*>(ConcaveMirExpController::instance.get())
                  : ConvexMirExpController::instance.get();
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (!exp || !help) return;
    const float f = exp->currentFocalLength;
    help->ShowToastMessage(
        0.1f, "Focal Length would be between " + engine::ToString(f - 1) + " and " + engine::ToString(f + 1),
        3);
}

void ConcaveObservationTable::Start() {
    ObservationTable::Start();
    for (auto* b : {&graphButton_1byU_vs_1byV, &graphButton_u_vs_v})
        if (*b) (*b)->interactable = false;
}

// Rows and positions pair up by index, up to the shorter list; surplus rows stay as they are.
void ConcaveObservationTable::PrefillRows() {
    for (size_t i = 0; i < tableRows.size() && i < objectPositions.size(); ++i)
        if (auto* row = tableRows[i].get()) row->Prefill(objectPositions[i]);
}

namespace {
// A template because the two row types share Open by name only. An index that matches no row
// closes them all.
template <class Rows>
void OpenOnly(const Rows& rows, int open) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (auto* row = rows[i].get()) row->Open(i == open);
}
}  // namespace

void ConcaveObservationTable::OpenRow(int row) { OpenOnly(tableRows, row); }
void ConvexObservationTable::OpenRow(int row) { OpenOnly(tableRows, row); }

void ConcaveObservationTable::Button_CalculateFinalResult() {
    std::vector<float> fs;
    // A row without f enters as 0, which ConcaveMeanText skips.
    for (auto& row : tableRows)
        if (row) fs.push_back(row->GetRowResultValue().value_or(0));
    std::optional<std::string> text = ConcaveMeanText(fs);
    // No reading yet: nothing to take the mean of, and the graphs stay locked.
    Say(resultDescription_f1_f2_etc_Text, text.value_or("Read the image needle for a row first"));
    if (!text) return;
    for (auto* b : {&graphButton_1byU_vs_1byV, &graphButton_u_vs_v})
        if (*b) (*b)->interactable = true;
}

namespace {
// The rows' |u| and |v| (rows without a reading are left out).
void Series(const std::vector<engine::Ref<TableRow_ConcaveTable>>& rows, std::vector<float>& us,
            std::vector<float>& vs) {
    for (auto& row : rows) {
        if (!row) continue;
        std::optional<float> u = row->Get_U_Value(), v = row->Get_V_Value();
        // Both values are added or neither, so us[i] and vs[i] belong to the same reading.
        if (!u || !v) continue;
        us.push_back(std::fabs(*u));
        vs.push_back(std::fabs(*v));
    }
}
}  // namespace

void ConcaveObservationTable::ShowGraph(bool inverse) {
    std::vector<float> us, vs;
    Series(tableRows, us, vs);
    auto* exp = ConcaveMirExpController::instance.get();
    // Tested before anything is hidden, so without data or a graph the table stays on screen.
    if (!worldGraph || !exp || us.empty()) return;
    gameObject()->SetActive(false);
    if (readingTableButton) readingTableButton->SetActive(false);
    if (worldGraphUIObject) worldGraphUIObject->SetActive(true);
    if (auto* ui = UIManager::instance.get()) ui->ToggleInsetViewCont(false);
    if (inverse)
        worldGraph->ShowInverse(us, vs, exp->currentFocalLength);
    else
        worldGraph->ShowUV(us, vs, exp->currentFocalLength);
}

void ConvexObservationTable::PrefillRows() {
    for (size_t i = 0; i < tableRows.size() && i < objectPositions.size(); ++i)
        if (auto* row = tableRows[i].get()) row->Prefill(objectPositions[i]);
}

void ConvexObservationTable::Start() {
    ObservationTable::Start();
    if (graphButton) graphButton->interactable = false;
}

namespace {
// Empty rows keep their place as 0, so an index still matches its row unless a row reference is
// missing.
std::vector<float> FocalLengths(const std::vector<engine::Ref<TableRow_ConvexTable>>& rows) {
    std::vector<float> fs;
    for (auto& row : rows)
        if (row) fs.push_back(row->GetRowResultValue());
    return fs;
}
}  // namespace

void ConvexObservationTable::Button_ShowGraph() {
    auto* graphs = GraphsManager::instance.get();
    if (!graphs) return kit::ReportMissing("GraphsManager", this);
    const std::vector<float> fs = FocalLengths(tableRows);
    // The mean's text serves only as a test that some row has a result; the graph itself receives
    // the whole list, zeros included.
    if (!ConvexMeanText(fs)) return;  // nothing read: nothing to plot
    gameObject()->SetActive(false);
    graphs->ToggleConvexGraph(true);
    graphs->Draw_Convex_Graph(fs);
}

void ConvexObservationTable::Button_CalculateFinalResult() {
    const std::vector<float> fs = FocalLengths(tableRows);
    std::optional<std::string> text = ConvexMeanText(fs);
    if (!text) {
        Say(meanResult_Text, "Read the mirror and the image needle for a row first");
        return;
    }
    Say(meanResult_Text, *text);
    if (graphButton) graphButton->interactable = true;
    // Results carry two decimals, so one that is not 0 is at least 0.01 in size and passes the
    // threshold below. As the mean text exists, n is at least 1 and the division is sound: 16.00,
    // 15.50 and an empty row give 31.5 / 2 = 15.75.
    float sum = 0;
    int n = 0;
    for (float f : fs)
        if (std::fabs(f) > 1e-4f) {
            sum += f;
            ++n;
        }
    Say(convexMirroFocalLength_Text,
        "Convex Mirror Focal Length = f = R/2 = " + engine::ToString(sum / n) + " cm");
    // The exact value appears only after the student has a mean of their own.
    if (auto* exp = ConvexMirExpController::instance.get()) {
        if (correctFocalLengthText) correctFocalLengthText->gameObject()->SetActive(true);
        Say(correctFocalLengthText,
            "Correct Focal Length is = " + engine::ToString(exp->currentFocalLength) + " cm");
    }
}

// Only visibility changes; the rows' text and the accepted flag survive hiding.
void ObservationTablesController::ShowHideConcaveToggle(bool on) {
    if (concaveTable) concaveTable->gameObject()->SetActive(on);
}
void ObservationTablesController::ShowHideConvexToggle(bool on) {
    if (convexTable) convexTable->gameObject()->SetActive(on);
}

}  // namespace FocalLengthOfMirrors
