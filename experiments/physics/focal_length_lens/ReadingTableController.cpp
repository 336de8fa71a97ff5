#include "experiments/physics/focal_length_lens/ReadingTableController.h"

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "experiments/physics/focal_length_lens/LensOptics.h"
#include "experiments/physics/focal_length_lens/Window_Graph.h"

namespace focalLengthLens {

using kit::GuidanceCounter;
using kit::JumpToStep;
using kit::ReportStep;
using kit::ReportStepAtGate;

namespace {
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
void Write(engine::Component* c, const std::string& text) {
    if (c) kit::SetText(c, text);
}
const std::optional<ReadingTableController::Reading> kNone;
}  // namespace

void ReadingTableController::Awake() {
    instance = this;
    uList.clear();
    for (auto& f : imageDistInutF)
        if (f) f->interactable = false;
}

void ReadingTableController::TableNeedleObjectPoints(float rough, float lensF) {
    uValues.clear();
    quilletVList.clear();
    uList.clear();
    readings_.assign(kRows, std::nullopt);
    for (int i = 0; i < kRows; ++i) {
        float u = *ObjectDistance(rough, i);
        uValues.push_back(u);
        // A rough value at least 1.5 f from the lens keeps every row beyond the focus.
        quilletVList.push_back(ImageDistance(lensF, u).value_or(0));
        uList.push_back(static_cast<int>(u));
        Write(At(tableUText, i), engine::ToString(u));
        Write(At(objectsetOnBench, i), "u = " + engine::ToString(u));
        Write(At(tableOneByUText, i), engine::FormatFixed(100 / u, 3));
        Write(At(tableOnebyVText, i), "");
        Write(At(focalLengthText, i), "");
        if (auto* f = At(imageDistInutF, i)) f->SetTextWithoutNotify("");
    }
    // Seven more whole numbers continue the u-v graph's axis past the last row.
    for (int k = 3; k <= 9; ++k) uList.push_back(static_cast<int>(2 * rough) + k);
    Write(meanFocalLText.get(), "");
    Write(meanFocalLTextQuillet.get(), "");
    if (calculateFocalB) calculateFocalB->SetActive(false);
    readingCount = -1;  // no row chosen yet
    if (readingPanel) readingPanel->SetActive(true);
    UpdateButtons();
}

void ReadingTableController::SetObject(int index) {
    if (index < 0 || index >= Rows()) return;  // no such row (or the table is not filled yet)
    readingCount = index;
    for (int i = 0; i < static_cast<int>(imageDistInutF.size()); ++i)
        if (auto* f = imageDistInutF[i].get()) f->interactable = i == index;
    LensManenger* m = LensManenger::instance.get();
    if (index == 0 && m && m->isCamera) ReportStep(12);
    Write(objectSetDistText.get(), "u = " + engine::ToString(uValues[index]) + " cm");
    // The object needle u to the left of the lens; the image needle back beside the lens for the
    // student to move until its tip and the image show no parallax.
    if (objectStand) {
        engine::Vector3 p = objectStand->transform()->position();
        p.x = lensX - uValues[index] / 100;
        objectStand->transform()->SetPosition(p);
        objectStand->SetActive(true);
    }
    if (imageStand) {
        engine::Vector3 p = imageStand->transform()->position();
        p.x = lensX + 0.05f;
        imageStand->transform()->SetPosition(p);
        imageStand->SetActive(true);
    }
}

void ReadingTableController::OnValuaChange(const std::string& value) {
    const int r = readingCount;
    if (r < 0 || r >= Rows()) return;
    std::optional<float> v = engine::ParseFloat(value);
    std::optional<float> f = v ? FocalFromReading(uValues[r], *v) : std::nullopt;
    // No image distance (nothing, not a number, or 0): the row stays unrecorded and shows no
    // 1/v or f rather than an infinity.
    if (!v || *v <= 0 || !f) {
        readings_[r].reset();
        Write(At(tableOnebyVText, r), "");
        Write(At(focalLengthText, r), "");
        UpdateButtons();
        return;
    }
    Reading reading{*v, 100 / uValues[r], 100 / *v, *f};
    readings_[r] = reading;
    ShowRow(r);
    UpdateButtons();
}

void ReadingTableController::ShowRow(int r) {
    const Reading& reading = *readings_[r];
    Write(At(tableOnebyVText, r), engine::FormatFixed(reading.oneByV, 3));
    Write(At(focalLengthText, r), engine::FormatFixed(reading.f, 2));
}

void ReadingTableController::UpdateButtons() {
    // A row opens once the one before it has its reading.
    for (int i = 0; i < static_cast<int>(objectSetButtons.size()); ++i)
        if (auto* b = objectSetButtons[i].get())
            b->interactable = i < Rows() && (i == 0 || (i - 1 < Rows() && readings_[i - 1].has_value()));
    const bool all = AllRecorded();
    if (calculateFocalB) calculateFocalB->SetActive(all);
    if (graphUAndVB) graphUAndVB->interactable = all;
}

bool ReadingTableController::AllRecorded() const {
    if (readings_.empty()) return false;
    for (const auto& r : readings_)
        if (!r) return false;
    return true;
}

void ReadingTableController::MeanFocalLengthCal() {
    if (calculateFocalB) calculateFocalB->SetActive(false);
    float sum = 0, reference = 0;
    int n = 0;
    for (int i = 0; i < Rows(); ++i) {
        if (!readings_[i]) continue;
        sum += readings_[i]->f;
        if (auto f = FocalFromReading(uValues[i], quilletVList[i])) reference += *f;
        ++n;
    }
    // With no reading there is no mean to show.
    if (n == 0) {
        Write(meanFocalLText.get(), "");
        Write(meanFocalLTextQuillet.get(), "");
        return;
    }
    Write(meanFocalLText.get(), engine::FormatFixed(sum / n, 2));
    Write(meanFocalLTextQuillet.get(), engine::FormatFixed(reference / n, 2));
}

const std::optional<ReadingTableController::Reading>& ReadingTableController::RowReading(int row) const {
    return row >= 0 && row < static_cast<int>(readings_.size()) ? readings_[row] : kNone;
}

namespace {
template <class F>
std::vector<float> Collect(const std::vector<std::optional<ReadingTableController::Reading>>& rows, F pick) {
    std::vector<float> out;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]) out.push_back(pick(i, *rows[i]));
    return out;
}
}  // namespace

std::vector<float> ReadingTableController::RecordedImageDistances() const {
    return Collect(readings_, [](size_t, const Reading& r) { return r.v; });
}
std::vector<float> ReadingTableController::RecordedOneByU() const {
    return Collect(readings_, [](size_t, const Reading& r) { return r.oneByU; });
}
std::vector<float> ReadingTableController::RecordedOneByV() const {
    return Collect(readings_, [](size_t, const Reading& r) { return r.oneByV; });
}
std::vector<float> ReadingTableController::RecordedObjectDistances() const {
    return Collect(readings_, [this](size_t i, const Reading&) { return uValues[i]; });
}
std::vector<float> ReadingTableController::OneByObjectDistances() const {
    std::vector<float> out;
    for (float u : uValues) out.push_back(100 / u);
    return out;
}
std::vector<float> ReadingTableController::ReferenceOneByV() const {
    std::vector<float> out;
    for (float v : quilletVList) out.push_back(v > 0 ? 100 / v : 0);
    return out;
}

namespace {
std::vector<float> Joined(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Flips a series of a graph: drawn when it turns on, taken away when it turns off.
void ToggleSeries(LensGraph* g, bool& on, bool reference, const std::vector<float>& xs,
                  const std::vector<float>& ys) {
    if (!g) return;
    on = !on;
    if (on)
        g->ShowGraph(xs, ys, reference);
    else
        g->Clear(reference);
}
}  // namespace

void ReadingTableController::GraphClick() {
    isGraphClick = !isGraphClick;
    if (graphPanel) graphPanel->SetActive(isGraphClick);
    Window_Graph* g = Window_Graph::instance.get();
    if (!g) return;
    if (!isGraphClick) {
        g->Clear(false);
        g->Clear(true);
        isUserGEnable = isQuilletGEnable = false;
        return;
    }
    g->SetAxes(uValues, Joined(RecordedImageDistances(), quilletVList));
    g->ShowGraph(RecordedObjectDistances(), RecordedImageDistances(), false);
    isUserGEnable = true;
}

void ReadingTableController::QuilletGraphShow() {
    if (isGraphClick)
        ToggleSeries(Window_Graph::instance.get(), isQuilletGEnable, true, uValues, quilletVList);
}

void ReadingTableController::UserGraph() {
    if (isGraphClick)
        ToggleSeries(Window_Graph::instance.get(), isUserGEnable, false, RecordedObjectDistances(),
                     RecordedImageDistances());
}

void ReadingTableController::GraphLinear() {
    isGraphLinear = !isGraphLinear;
    if (graphPanelLinear) graphPanelLinear->SetActive(isGraphLinear);
    Window_GraphLinear* g = Window_GraphLinear::instance.get();
    if (!g) return;
    if (!isGraphLinear) {
        g->Clear(false);
        g->Clear(true);
        isUserGEnableLinear = isQuilletGEnableLinear = false;
        return;
    }
    g->SetAxes(OneByObjectDistances(), Joined(RecordedOneByV(), ReferenceOneByV()));
    g->ShowGraph(OneByObjectDistances(), ReferenceOneByV(), true);
    isQuilletGEnableLinear = true;
}

void ReadingTableController::QuilletGraphLinear() {
    if (isGraphLinear)
        ToggleSeries(Window_GraphLinear::instance.get(), isQuilletGEnableLinear, true, OneByObjectDistances(),
                     ReferenceOneByV());
}

void ReadingTableController::UserGraphLiner() {
    if (isGraphLinear)
        ToggleSeries(Window_GraphLinear::instance.get(), isUserGEnableLinear, false, RecordedOneByU(),
                     RecordedOneByV());
}

}  // namespace focalLengthLens
