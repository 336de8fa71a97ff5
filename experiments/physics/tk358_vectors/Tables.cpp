/*
 * Turns the reading table's text into rows, finds the loads that balance the unknown mass, and
 * draws the matching row as force lines. VectorCSVReader must have run ReadCSV before a drawing
 * can be made, because VectorCalculations searches the rows it stored. Slider moves go through
 * BalancedData, which sets the second slider to a listed load and locks the show buttons on a bad
 * one. Drawing and slider code take the mass from VectorLabManager at the moment of the call, so
 * nothing here has to be refreshed when it changes.
 */
#include "experiments/physics/tk358_vectors/Tables.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/number/Decimal.h"
#include "experiments/physics/tk358_vectors/Apparatus.h"
#include "experiments/physics/tk358_vectors/Screen.h"

namespace TK358_Vectors {

namespace {

// The result is a view into the caller's text, not a copy. In " 12\r" the first kept index is 1
// and the last is 2, which gives "12".
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n\f\v";
    const auto a = s.find_first_not_of(blanks);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

// Empty pieces are kept, so "a,,b" gives three cells and a text ending in the separator gives a
// last empty one. The cell count check relies on this. The pieces point into `s`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view s, char at) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    for (;;) {
        const auto k = s.find(at, from);
        out.push_back(s.substr(from, k == std::string_view::npos ? std::string_view::npos : k - from));
        if (k == std::string_view::npos) return out;
        from = k + 1;
    }
}

std::optional<float> Number(std::string_view cell) {
    auto d = kit::Decimal::Parse(Trim(cell));
    if (!d) return std::nullopt;
    const float f = d->ToFloat();
    // A number too large for a float becomes infinite and is refused like text, so it cannot reach
    // the drawing.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

}  // namespace

ReadingTable ParseReadingTable(std::string_view text) {
    ReadingTable table;
    const auto lines = Split(text, '\n');
    // Line 0 is the header, whatever it says; blank lines (a final newline) hold no row.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (Trim(lines[n]).empty()) continue;
        const auto cells = Split(lines[n], ',');
        const std::string where = "reading table line " + std::to_string(n + 1);
        if (cells.size() != 8) {
            table.problem = where + " has " + std::to_string(cells.size()) +
                            " cells, not 8; the table is read up to the line before it";
            return table;
        }
        float v[8];
        for (int c = 0; c < 8; ++c) {
            auto f = Number(cells[c]);
            if (!f) {
                table.problem = where + " cell " + std::to_string(c + 1) + " (\"" + std::string(Trim(cells[c])) +
                                "\") is not a number; the table is read up to the line before it";
                return table;
            }
            v[c] = *f;
        }
        // Reached only when all eight cells were read, so a bad line never leaves a half-filled
        // row behind.
        table.rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    }
    return table;
}

bool SameMass(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// The search runs on after a match, so later rows override earlier ones: with q lists {3, 4} and
// then {6} for the same mass and p, the result is 6. Rows with an empty list are passed over,
// which keeps front() valid.
int DefaultValueCorrespondingtoPValue(const std::vector<Data>& list, float mass, int p) {
    int q = 1;
    for (const auto& row : list)
        if (SameMass(row.r, mass) && row.p == p && !row.q.empty()) q = row.q.front();
    return q;
}

// Each matching row overwrites the verdict instead of adding to it: with {3, 4} and then {6} for
// the same mass and p, a q of 3 is refused.
bool IsAllowedPQvalue(const std::vector<Data>& list, float mass, int p, int q) {
    bool allowed = false;
    for (const auto& row : list)
        if (SameMass(row.r, mass) && row.p == p) allowed = HasValueInTheArray(q, row.q);
    return allowed;
}

bool HasValueInTheArray(int value, const std::vector<int>& array) {
    for (int v : array)
        if (v == value) return true;
    return false;
}

std::optional<int> FirstLoadFor(const std::vector<Data>& list, float mass) {
    for (const auto& row : list)
        if (SameMass(row.r, mass)) return row.p;
    return std::nullopt;
}

// Rounds to the nearest gram, since a cast would cut a product such as 24.99999 down to 24. A
// value of 2.5 gives 25.
int SliderGrams(float value) { return static_cast<int>(std::lround(value * 10)); }
std::string SliderLabel(float value) { return std::to_string(SliderGrams(value)) + " g"; }

// For 25 expected grams, 25 is Correct, 22 to 28 with both ends is Close, and 29 is Wrong. Correct
// is tested first because the close band contains it.
Verdict JudgeAnswer(float expectedGrams, std::string_view answer) {
    auto typed = kit::Decimal::Parse(answer);
    if (!typed) return Verdict::NotANumber;
    const double a = typed->ToDouble(), e = expectedGrams;
    if (std::fabs(a - e) < 1e-4) return Verdict::Correct;
    if (a >= e - 3 - 1e-4 && a <= e + 3 + 1e-4) return Verdict::Close;
    return Verdict::Wrong;
}

float CurrentMass() { return VectorLabManager::instance ? VectorLabManager::instance->mass : 0.f; }

// ---------------------------------------------------------------- the reading table

void VectorCSVReader::ReadCSV() {
    ReadingTable table = ParseReadingTable(textAsset);
    // A problem is only logged; the rows read before the bad line are still stored and used.
    if (!table.problem.empty()) engine::Debug::LogError(gameObject()->name + ": " + table.problem);
    vectorsList.vectorsDatas = std::move(table.rows);
    tableSize = static_cast<int>(vectorsList.vectorsDatas.size());
}

// Falls back to the reader's instance when no reference is set. The empty list is static so that
// the returned reference stays valid without a reader.
const std::vector<VectorsData>& VectorCalculations::Rows() const {
    static const std::vector<VectorsData> none;
    auto* reader = vectorCSVReader ? vectorCSVReader.get() : VectorCSVReader::instance.get();
    return reader ? reader->vectorsList.vectorsDatas : none;
}

// The slider values must equal the cells exactly, and only the mass has a tolerance. When no row
// matches, the drawing and panel stay as they were; when several match, the last one drawn
// remains.
void VectorCalculations::CreateParallelogram() {
    auto* ui = VectorUIManager::instance.get();
    if (!ui || !ui->leftSlider || !ui->rightSlider) return;
    const float p = ui->leftSlider->value(), q = ui->rightSlider->value(), mass = CurrentMass();
    const auto& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].p == p && rows[i].q == q && SameMass(rows[i].r, mass)) CreateParallelogramRow(static_cast<int>(i));
}

void VectorCalculations::CreateParallelogramForRightTab() {
    auto* ui = VectorUIManager::instance.get();
    if (!ui || !ui->leftSlider_R || !ui->middleSlider) return;
    const float p = ui->leftSlider_R->value(), r = ui->middleSlider->value(), mass = CurrentMass();
    const auto& rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].p == p && rows[i].r == r && SameMass(rows[i].q, mass)) CreateParallelogramRow(static_cast<int>(i));
}

void VectorCalculations::CreateParallelogramRow(int i) {
    const auto& rows = Rows();
    if (i < 0 || i >= static_cast<int>(rows.size())) return;
    // Must be set before CalulateParallelogramValues, which takes its row from this index.
    currentIndex = i;
    engine::Debug::Log("element is :" + std::to_string(i));
    auto* ui = VectorUIManager::instance.get();
    if (!rows[i].Drawable()) {
        engine::Debug::Log("Cannot create parallegram");
        if (ui) kit::Show(ui->showParallelogramPanel, false);
        return;
    }
    yOfssetR = rows[i].r;
    CalulateParallelogramValues(yOfssetR);
    if (ui) ui->EnableQuizPanel();
}

namespace {
void SetLocalY(engine::GameObject* go, float y) {
    if (!go) return;
    go->transform()->localPosition.y = y;
}
void TurnZ(engine::GameObject* go, float degrees) {
    if (go) go->transform()->SetLocalEulerAngles({0, 0, degrees});
}
}  // namespace

// With the default offset of 17, a load of 3 puts its tip at about 0.18. The angles put the lines
// on either side of the resultant: theta 90 and alpha 30 turn P to -30 and Q to 60, which are 90
// apart. A zero offset is turned away before the divisions.
void VectorCalculations::CalulateParallelogramValues(float r) {
    const auto& rows = Rows();
    if (currentIndex < 0 || currentIndex >= static_cast<int>(rows.size()) || offset == 0) return;
    const VectorsData& row = rows[currentIndex];
    if (auto* ui = VectorUIManager::instance.get()) kit::Show(ui->showParallelogramPanel, true);
    SetLocalY(pTipPos.get(), row.p / offset);
    SetLocalY(qTipPos.get(), row.q / offset);
    SetLocalY(rTipPos.get(), r / offset);
    TurnZ(lineP.get(), -row.alpha);
    TurnZ(lineQ.get(), row.theta - row.alpha);
}

void VectorCalculations::Reset() {
    if (auto* ui = VectorUIManager::instance.get()) kit::Show(ui->showParallelogramPanel, false);
    for (auto* tip : {pTipPos.get(), qTipPos.get(), rTipPos.get()})
        if (tip) tip->transform()->localPosition = {0, 0, 0};
    TurnZ(lineP.get(), 0);
    TurnZ(lineQ.get(), 0);
    yOfssetR = 0;
}

// ---------------------------------------------------------------- the balanced loads

void BalancedData::On_P_SliderValueChanged(engine::Slider* p, engine::Slider* q, const std::vector<Data>& list) {
    if (!p || !q) return;
    q->set_value(static_cast<float>(
        DefaultValueCorrespondingtoPValue(list, CurrentMass(), static_cast<int>(p->value()))));
}

void BalancedData::On_Q_SliderValueChanged(engine::Slider* p, engine::Slider* q, const std::vector<Data>& list) {
    if (!p || !q) return;
    auto* ui = VectorUIManager::instance.get();
    const bool allowed =
        IsAllowedPQvalue(list, CurrentMass(), static_cast<int>(p->value()), static_cast<int>(q->value()));
    // Started before the test for the screen, so the slider goes back even without one. The list
    // is passed by address and must still exist when the wait ends.
    if (!allowed) StartCoroutine(GetSliderBackToDefault(engine::Ref<engine::Slider>(p), engine::Ref<engine::Slider>(q), &list));
    if (!ui) return;
    kit::Show(ui->messagePanel, !allowed);
    Interactable(ui->showParallelogramButton, allowed);
    Interactable(ui->showParallelogramRightButton, allowed);
}

engine::Routine BalancedData::GetSliderBackToDefault(engine::Ref<engine::Slider> p, engine::Ref<engine::Slider> q,
                                                     const std::vector<Data>* list) {
    co_await engine::WaitForSeconds(2);
    // The first slider is read after the wait, so the default fits the load it shows by then, not
    // the one at the time of the refusal.
    if (p && q && list)
        q->set_value(static_cast<float>(
            DefaultValueCorrespondingtoPValue(*list, CurrentMass(), static_cast<int>(p->value()))));
}

// Only the first row for the mass counts. If its load is 3 and the slider stands at 1, the minimum
// becomes 3 and the value is raised to 3. Without a row the slider is left alone.
void BalancedData::SetMinValue(engine::Slider* slider, const std::vector<Data>& list) {
    if (!slider) return;
    const float mass = CurrentMass();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!SameMass(list[i].r, mass)) continue;
        engine::Debug::Log(std::to_string(list[i].p) + " " + std::to_string(i));
        slider->minValue = static_cast<float>(list[i].p);
        if (slider->value() < slider->minValue) slider->set_value(slider->minValue);
        return;
    }
}

}  // namespace TK358_Vectors
