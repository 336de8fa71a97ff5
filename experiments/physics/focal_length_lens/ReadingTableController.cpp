/*
 * Fills the reading tables of the convex and concave tabs and keeps the bench, the buttons and the
 * graphs in step with them. TableNeedleObjectPoints has to run first, since it sizes the rows and
 * computes the reference image distances; until then SetObject and the text handlers return
 * without effect. SetObject picks a row and moves the needles, and the text handlers then record
 * what the student types for that row. Each recorded or withdrawn reading goes back through the
 * button updates, which open the next row and finally the mean. Table distances are in centimetres
 * and bench positions in metres, hence the divisions by 100.
 */
#include "experiments/physics/focal_length_lens/ReadingTableController.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "experiments/physics/focal_length_lens/LensOptics.h"
#include "experiments/physics/focal_length_lens/LensParts.h"
#include "experiments/physics/focal_length_lens/LensStands.h"
#include "experiments/physics/focal_length_lens/SelectTab.h"
#include "experiments/physics/focal_length_lens/Window_Graph.h"

namespace focalLengthLens {

using kit::GuidanceCounter;
using kit::JumpToStep;
using kit::ReportStep;
using kit::ReportStepAtGate;

namespace {
// Gives null for an index outside the list, so a scene may wire fewer cells than the table has
// rows; callers test the result or pass it to Write.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
// Takes null and does nothing, which lets callers write to At(list, i) without a check.
void Write(engine::Component* c, const std::string& text) {
    if (c) kit::SetText(c, text);
}
// RowReading returns a reference, so its empty answer has to be an object that outlives the call.
const std::optional<ReadingTableController::Reading> kNone;
}  // namespace

// Every input starts locked. SetObject opens the field of the chosen row, and SetConcaveLens opens
// the row's I' field.
void ReadingTableController::Awake() {
    Thin::Awake();
    uList.clear();
    for (auto& f : imageDistInutF)
        if (f) f->interactable = false;
    for (auto& f : lTwo_ConvexLensInputF)
        if (f) f->interactable = false;
    for (auto& f : iDashInputF)
        if (f) f->interactable = false;
}

// Without a SelectTab the convex table is taken as the one in use.
bool ReadingTableController::OnConcaveTab() const {
    SelectTab* tabs = SelectTab::instance.get();
    return tabs && !tabs->isConvexLens;
}

// Starts the convex table afresh: the object distances come from the student's rough focal length,
// the reference image distances from the lens's own. uValues, quilletVList and readings_ all get
// kRows entries here, and later code indexes one by a row checked against another, so they must
// stay equally long.
void ReadingTableController::TableNeedleObjectPoints(float rough, float lensF) {
    uValues.clear();
    quilletVList.clear();
    uList.clear();
    readings_.assign(kRows, std::nullopt);
    for (int i = 0; i < kRows; ++i) {
        // The dereference relies on ObjectDistance having a value for each row below kRows.
        float u = *ObjectDistance(rough, i);
        uValues.push_back(u);
        // A rough value at least 1.5 f from the lens keeps every row beyond the focus.
        quilletVList.push_back(ImageDistance(lensF, u).value_or(0));
        // The cast drops the fraction, so 25.7 goes in as 25; uValues keeps the exact distance for
        // the calculations.
        uList.push_back(static_cast<int>(u));
        Write(At(tableUText, i), engine::ToString(u));
        Write(At(objectsetOnBench, i), "u = " + engine::ToString(u));
        // 100 / u turns centimetres into 1/u per metre: u = 25 shows 4.000.
        Write(At(tableOneByUText, i), engine::FormatFixed(100 / u, 3));
        Write(At(tableOnebyVText, i), "");
        Write(At(focalLengthText, i), "");
        // Cleared without notifying, so that emptying the cell is not handled as a reading typed
        // by the student.
        if (auto* f = At(imageDistInutF, i)) f->SetTextWithoutNotify("");
    }
    // Seven more whole numbers continue the u-v graph's axis past the last row.
    for (int k = 3; k <= 9; ++k) uList.push_back(static_cast<int>(2 * rough) + k);
    Write(meanFocalLText.get(), "");
    Write(meanFocalLTextQuillet.get(), "");
    if (calculateFocalB) calculateFocalB->SetActive(false);
    readingCount = -1;  // no row chosen yet
    // The table opens once the object needle stands on the bench.
    if (readingPanel) readingPanel->SetActive(false);
    if (readingPanelConcave) readingPanelConcave->SetActive(false);
    // The concave rows are rebuilt only while that tab is the one showing; otherwise concave_
    // keeps what it held.
    if (OnConcaveTab()) FillConcave(rough);
    UpdateButtons();
}

// Empties the concave rows and their cells, puts the concave lens back on its stand and leaves
// just the first row open.
void ReadingTableController::FillConcave(float rough) {
    concave_.assign(kConcaveRows, ConcaveReadingRow{});
    // Cleared before ResetConcaveLens, which places the image target: with no row chosen there is
    // no image position and the target stays where it is.
    concaveLensSet = -1;
    ResetConcaveLens();
    for (int i = 0; i < kConcaveRows; ++i) {
        const std::string o = engine::FormatFixed(*ObjectDistance(rough, i), 1);
        Write(At(o_NOnePosText, i), o);
        Write(At(objectsetOnBench_Concave, i), "O = " + o);
        for (auto* list : {&lTwo_ConcavePosText, &uValue_Concave, &vValue_Concave, &focalConcaveText})
            Write(At(*list, i), "");
        for (auto* list : {&lTwo_ConvexLensInputF, &iDashInputF})
            if (auto* f = At(*list, i)) f->SetTextWithoutNotify("");
    }
    Write(meanFocalLConcaveText.get(), "");
    Write(meanFocalLConcaveTextQuillet.get(), "");
    if (setConcaveLensB) setConcaveLensB->SetActive(false);
    if (calFocalConaveB) calFocalConaveB->SetActive(false);
    UpdateConcaveButtons();
}

// The object distance for the concave lens comes from a tuned list for the device. The camera is
// tested last, so it wins over the telescope, and it has a list per focal length, with any value
// but 9 or 11 using the list for ten. A row outside the table or past the end of the list gives
// nothing.
std::optional<float> ReadingTableController::ConcaveObjectDistance(int row) const {
    if (row < 0 || row >= kConcaveRows) return std::nullopt;
    LensManenger* m = LensManenger::instance.get();
    const std::vector<float>* list = &uList_ConcaveMGlass;
    if (m && m->isTelescope) list = &uList_ConcaveTelescope;
    if (m && m->isCamera)
        list = m->focalLengthCam == 9    ? &uList_ConcaveNine
               : m->focalLengthCam == 11 ? &uList_ConcaveEleven
                                         : &uList_ConcaveTen;
    return row < static_cast<int>(list->size()) ? std::optional<float>((*list)[row]) : std::nullopt;
}

namespace {
// The empty row that ConcaveRowReading refers to when there is no such row.
const ReadingTableController::ConcaveReadingRow kNoConcaveRow;
}

// The reference points into concave_, which FillConcave reassigns, so it should not be kept across
// a refill of the table.
const ReadingTableController::ConcaveReadingRow& ReadingTableController::ConcaveRowReading(int row) const {
    return row >= 0 && row < static_cast<int>(concave_.size()) ? concave_[row] : kNoConcaveRow;
}

// Where the image stands, in centimetres from the convex lens. With the concave lens in place it
// is the lens's position plus the reference distance behind it, so l2 = 15 and vRef = 12 give 27;
// before that it is the convex lens's own image for the row.
std::optional<float> ReadingTableController::ConcaveImagePosition() const {
    const int c = concaveLensSet;
    if (c < 0 || c >= static_cast<int>(concave_.size()) || c >= static_cast<int>(quilletVList.size()))
        return std::nullopt;
    const ConcaveReadingRow& row = concave_[c];
    if (concaveInPlace && row.l2 && row.vRef) return *row.l2 + *row.vRef;
    return quilletVList[c];
}

// Takes the first image's position typed for the chosen row and works out from it where the
// concave lens goes. The row is wiped before the text is parsed, so bad input leaves it blank and
// not half old.
void ReadingTableController::OnValuechangeConcave(const std::string& valueCon) {
    const int c = concaveLensSet;
    if (c < 0 || c >= static_cast<int>(concave_.size())) return;
    ConcaveReadingRow& row = concave_[c];
    // A new first image moves the concave lens's place: what was read after it no longer holds.
    row = ConcaveReadingRow{};
    ResetConcaveLens();
    for (auto* list : {&lTwo_ConcavePosText, &uValue_Concave, &vValue_Concave, &focalConcaveText})
        Write(At(*list, c), "");
    if (auto* f = At(iDashInputF, c)) {
        f->SetTextWithoutNotify("");
        // Stays locked until SetConcaveLens puts the lens on the bench for the new position.
        f->interactable = false;
    }
    std::optional<float> i1 = engine::ParseFloat(valueCon);
    std::optional<float> uc = ConcaveObjectDistance(c);
    LensManenger* m = LensManenger::instance.get();
    // Text that is no number, zero or a negative value leaves the row without f, so the button
    // update shuts the next row again.
    if (!i1 || *i1 <= 0 || !uc || !m) {
        if (setConcaveLensB) setConcaveLensB->SetActive(false);
        UpdateConcaveButtons();
        return;
    }
    // No final image exists yet, so only l2 and u are taken from this result.
    ConcaveRow r = ConcaveReading(*i1, *uc, std::nullopt);
    row.i1 = *i1;
    row.l2 = r.l2;
    row.u = r.u;
    // The reference distance comes from the chosen lens's focal length and not from the typed
    // final image, so the target can be placed before the student reads it.
    row.vRef = ConcaveImageDistance(ConcaveFocalLength(m->ChosenFocalLength()), *uc);
    Write(At(lTwo_ConcavePosText, c), engine::FormatFixed(r.l2, 1));
    Write(At(uValue_Concave, c), engine::FormatFixed(r.u, 1));
    // Showing this button also lets a press on the concave lens's stand through, as
    // NeedleSetInstruction checks that it is active.
    if (setConcaveLensB) setConcaveLensB->SetActive(true);
    UpdateConcaveButtons();
}

// Does nothing until the row's l2 is known. Afterwards the row's final image can be typed and the
// image target moves to the combined lenses' image.
void ReadingTableController::SetConcaveLens() {
    const int c = concaveLensSet;
    if (c < 0 || c >= static_cast<int>(concave_.size()) || !concave_[c].l2) return;
    // Set ahead of PlaceImageTarget below, which would otherwise still use the convex lens's
    // image.
    concaveInPlace = true;
    // The lens on the bench sets out from where its stand stood and is carried to L2.
    engine::GameObject* stand =
        concaveStand && concaveStand->activeInHierarchy() ? concaveStand.get() : nullptr;
    // The stand's active state was read just above, before this hides it. If it was hidden
    // already, the lens sets out from wherever it is now.
    if (concaveStand) concaveStand->SetActive(false);
    if (concaveStand_Pos) {
        engine::Transform* t = concaveStand_Pos->transform();
        // A carry or tween still running would pull the same transform towards its old goal while
        // the new carry moves it.
        StopCoroutine(concaveCarry_);
        engine::DOKill(t);
        engine::Vector3 p = t->position();
        // l2 is measured from the convex lens in centimetres: 15 puts the lens 0.15 to the right
        // of lensX.
        p.x = lensX + *concave_[c].l2 / 100;
        // It comes down onto the rail, where its stand stands, whatever height a carry cut short
        // by a new row left it at.
        if (concaveStand) {
            p.y = concaveStand->transform()->position().y;
            p.z = concaveStand->transform()->position().z;
        }
        if (stand) t->SetPosition(stand->transform()->position());
        concaveStand_Pos->SetActive(true);
        concaveCarry_ = StartCoroutine(Carry(concaveStand_Pos, p));
    }
    if (setConcaveLensB) setConcaveLensB->SetActive(false);
    if (auto* f = At(iDashInputF, c)) f->interactable = true;
    PlaceImageTarget();
}

// Puts the bench back to the convex lens alone. The typed values in concave_ are left as they are;
// callers that want them gone clear them themselves. The carry is stopped first so it cannot go on
// moving a hidden lens.
void ReadingTableController::ResetConcaveLens() {
    concaveInPlace = false;
    StopCoroutine(concaveCarry_);
    if (concaveStand_Pos) engine::DOKill(concaveStand_Pos->transform());
    if (concaveStand) concaveStand->SetActive(true);
    if (concaveStand_Pos) concaveStand_Pos->SetActive(false);
    PlaceImageTarget();
}

// Records the final image for the chosen row. The old v and f go before parsing, so an emptied or
// unreadable entry also withdraws the row's result.
void ReadingTableController::OnValueChangeIDash(const std::string& valueIDash) {
    const int c = concaveLensSet;
    if (c < 0 || c >= static_cast<int>(concave_.size())) return;
    ConcaveReadingRow& row = concave_[c];
    row.iDash = row.v = row.f = std::nullopt;
    Write(At(vValue_Concave, c), "");
    Write(At(focalConcaveText, c), "");
    std::optional<float> iDash = engine::ParseFloat(valueIDash);
    std::optional<float> uc = ConcaveObjectDistance(c);
    // The final image is read only with the concave lens on the bench at this row's place.
    if (iDash && row.i1 && uc && concaveInPlace) {
        ConcaveRow r = ConcaveReading(*row.i1, *uc, *iDash);
        row.iDash = *iDash;
        row.v = r.v;
        row.f = r.f;
        // The cell shows the size of v without its sign, while row.v keeps the sign. The
        // dereference relies on ConcaveReading giving v whenever a final image is passed in.
        Write(At(vValue_Concave, c), engine::FormatFixed(std::fabs(*r.v), 2));
        // An image a distance u behind the lens gives no finite focal length: the cell stays empty.
        if (r.f) Write(At(focalConcaveText, c), engine::FormatFixed(*r.f, 2));
    }
    UpdateConcaveButtons();
}

// A row opens when the one just before it has its f, and the mean's button shows when all rows
// have theirs. Only the direct predecessor counts: with rows 0 and 1 read, clearing row 0 shuts
// row 1 but leaves row 2 open.
void ReadingTableController::UpdateConcaveButtons() {
    // An empty table counts as unfinished, so the mean is not offered before the rows exist.
    bool all = !concave_.empty();
    for (int i = 0; i < static_cast<int>(objectSetButtons_Concave.size()); ++i) {
        // The size test has to come first, as it keeps concave_[i - 1] within the list.
        const bool open = i < static_cast<int>(concave_.size()) && (i == 0 || concave_[i - 1].f.has_value());
        if (auto* b = objectSetButtons_Concave[i].get()) b->interactable = open;
    }
    for (const auto& r : concave_) all = all && r.f.has_value();
    if (calFocalConaveB) calFocalConaveB->SetActive(all);
}

// Shows the mean of the student's focal lengths beside the concave lens's own. The button hides
// itself, and comes back with the next edit that leaves all rows read.
void ReadingTableController::MeanFocalLConcave() {
    if (calFocalConaveB) calFocalConaveB->SetActive(false);
    float sum = 0;
    int n = 0;
    for (const auto& r : concave_)
        if (r.f) {
            sum += *r.f;
            ++n;
        }
    LensManenger* m = LensManenger::instance.get();
    // Leaving here with no reading also avoids dividing by zero.
    if (n == 0 || !m) {
        Write(meanFocalLConcaveText.get(), "");
        Write(meanFocalLConcaveTextQuillet.get(), "");
        return;
    }
    Write(meanFocalLConcaveText.get(), engine::FormatFixed(sum / n, 2));
    Write(meanFocalLConcaveTextQuillet.get(),
          engine::FormatFixed(ConcaveFocalLength(m->ChosenFocalLength()), 2));
}

// Sets the bench for a row's object distance in centimetres; 30 puts the object needle and its
// target 0.30 to the left of lensX. Only x changes, so each piece keeps its height and depth.
void ReadingTableController::PlaceNeedles(float objectCm) {
    auto* stands = LensNeedleStandSet::instance.get();
    auto moveX = [](engine::GameObject* go, float x) {
        if (!go) return;
        engine::Vector3 p = go->transform()->position();
        p.x = x;
        go->transform()->SetPosition(p);
    };
    // The object needle objectCm to the left of the lens, where its place on the bench is.
    moveX(imageSetStandCol_Left.get(), lensX - objectCm / 100);
    moveX(objectStand.get(), lensX - objectCm / 100);
    // The image needle back beside the lens for the student to move until its tip and the image
    // show no parallax (far enough off the lens that the lens does not hide it from the front),
    // once its stand is on the bench; until then its stand is next to click.
    if (!stands || stands->imageNeedleOnBench)
        moveX(imageStand.get(), lensX + kImageNeedleStart);
    else if (stands->needleStandCol.size() > 1 && stands->needleStandCol[1] && !stands->IsSet("SetNeedle2"))
        stands->needleStandCol[1]->set_enabled(true);
    PlaceImageTarget();
}

// Moves the target to where the image of the current row forms, using the concave or convex
// position by the open tab. It has to be called again whenever the row or the concave lens's state
// changes; with no image position known the target stays put.
void ReadingTableController::PlaceImageTarget() {
    std::optional<float> at;
    if (OnConcaveTab())
        at = ConcaveImagePosition();
    else if (readingCount >= 0 && readingCount < static_cast<int>(quilletVList.size()))
        at = quilletVList[readingCount];
    if (!at || !imageSetStandCol_Right) return;
    engine::Vector3 p = imageSetStandCol_Right->transform()->position();
    p.x = lensX + *at / 100;
    imageSetStandCol_Right->transform()->SetPosition(p);
}

// Makes a row current: opens its first input, locks the other rows' and sets the needles for its
// object distance. Values already read in the row stay on the table.
void ReadingTableController::SetObject(int index) {
    if (index < 0 || index >= Rows()) return;  // no such row (or the table is not filled yet)
    if (OnConcaveTab()) {
        if (index >= static_cast<int>(concave_.size())) return;
        // Both indices change before ResetConcaveLens, because the target it places is looked up
        // by concaveLensSet.
        readingCount = concaveLensSet = index;
        for (int i = 0; i < static_cast<int>(lTwo_ConvexLensInputF.size()); ++i)
            if (auto* f = lTwo_ConvexLensInputF[i].get()) f->interactable = i == index;
        for (int i = 0; i < static_cast<int>(iDashInputF.size()); ++i)
            if (auto* f = iDashInputF[i].get()) f->interactable = false;
        // The concave lens goes back to its own stand until this row's place is known.
        ResetConcaveLens();
        // Hidden until a first image is typed for this row, even if the row was read before.
        if (setConcaveLensB) setConcaveLensB->SetActive(false);
        Write(objectSetDistText_Concave.get(), "O = " + engine::FormatFixed(uValues[index], 1) + " cm");
        PlaceNeedles(uValues[index]);
        return;
    }
    readingCount = index;
    for (int i = 0; i < static_cast<int>(imageDistInutF.size()); ++i)
        if (auto* f = imageDistInutF[i].get()) f->interactable = i == index;
    LensManenger* m = LensManenger::instance.get();
    if (index == 0 && m && m->isCamera) ReportStep(kCameraFirstRow);
    Write(objectSetDistText.get(), "u = " + engine::ToString(uValues[index]) + " cm");
    PlaceNeedles(uValues[index]);
}

// Records the image distance typed for the current row, or withdraws the row's reading if the text
// is no use. Text arriving with no row chosen is ignored.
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
    // For u = 30 and v = 15 the row holds 1/u = 3.333 and 1/v = 6.667, both per metre, while v and
    // f stay in centimetres.
    Reading reading{*v, 100 / uValues[r], 100 / *v, *f};
    readings_[r] = reading;
    ShowRow(r);
    UpdateButtons();
}

// The row must have a reading, since the optional is dereferenced unchecked; OnValuaChange stores
// one just before calling.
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
    // The mean's button appears only with a full table, while the graph's stays visible and merely
    // turns usable.
    const bool all = AllRecorded();
    if (calculateFocalB) calculateFocalB->SetActive(all);
    if (graphUAndVB) graphUAndVB->interactable = all;
}

bool ReadingTableController::AllRecorded() const {
    // Without this an unfilled table would count as complete, as the loop would find no gap.
    if (readings_.empty()) return false;
    for (const auto& r : readings_)
        if (!r) return false;
    return true;
}

// Averages the student's focal lengths, so 10.1, 9.9 and 10.3 give 10.10. The reference mean is
// taken over the same recorded rows from the computed image distances, which keeps the two
// comparable.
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

// isMiniCam is true while the camera is hidden, so its old value is the camera's new active state
// and picks the button's text.
void ReadingTableController::MiniMapClick() {
    const bool wasHidden = isMiniCam;
    isMiniCam = !isMiniCam;
    if (miniMapCam) miniMapCam->SetActive(wasHidden);
    Write(miniMapButtonText.get(), wasHidden ? "Hide" : "Show");
}

// Called when the object needle reaches the bench. It respects an earlier choice to hide the
// camera.
void ReadingTableController::ShowMiniMap() {
    if (miniMapPanel) miniMapPanel->SetActive(true);
    if (miniMapCam) miniMapCam->SetActive(!isMiniCam);
}

// The two tabs differ when no row is chosen: the concave one then asks about row 0, the convex one
// answers false.
bool ReadingTableController::CurrentRowAwaitsImage() const {
    if (OnConcaveTab()) {
        const int c = concaveLensSet < 0 ? 0 : concaveLensSet;
        return c < static_cast<int>(concave_.size()) && !concave_[c].f;
    }
    const int r = readingCount;
    return r >= 0 && r < Rows() && !readings_[r];
}

namespace {
void ShowSetObjectWarning(bool on) {
    if (LensManenger* m = LensManenger::instance.get())
        if (engine::GameObject* w = m->setObjectWarningMssg.get()) w->SetActive(on);
}
}  // namespace

// Warns only when the pressed button is locked and the current row still lacks its reading; a
// press on an open button just clears the warning.
void SetObjectWarning::OnPointerDown(engine::PointerEventData&) {
    ReadingTableController* table = ReadingTableController::instance.get();
    engine::Button* button = GetComponent<engine::Button>();
    ShowSetObjectWarning(table && table->CurrentRowAwaitsImage() && button && !button->interactable);
}

void SetObjectWarning::OnPointerUp(engine::PointerEventData&) { ShowSetObjectWarning(false); }

// A button disabled while held down may get no release, which would leave the warning on the
// screen.
void SetObjectWarning::OnDisable() { ShowSetObjectWarning(false); }

const std::optional<ReadingTableController::Reading>& ReadingTableController::RowReading(int row) const {
    return row >= 0 && row < static_cast<int>(readings_.size()) ? readings_[row] : kNone;
}

namespace {
// Gathers one value from each recorded row in row order and skips the gaps: with rows 0 and 2 read
// the result has two entries. Lists collected from the same readings therefore pair up index by
// index as x and y.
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
// The reading holds only 1/u, so the distance itself is taken from uValues by the row's index.
std::vector<float> ReadingTableController::RecordedObjectDistances() const {
    return Collect(readings_, [this](size_t i, const Reading&) { return uValues[i]; });
}
// Covers all rows, recorded or not, to match ReferenceOneByV entry for entry.
std::vector<float> ReadingTableController::OneByObjectDistances() const {
    std::vector<float> out;
    for (float u : uValues) out.push_back(100 / u);
    return out;
}
// A stored 0 stands for no image and gives 0 here, where dividing would give infinity.
std::vector<float> ReadingTableController::ReferenceOneByV() const {
    std::vector<float> out;
    for (float v : quilletVList) out.push_back(v > 0 ? 100 / v : 0);
    return out;
}

namespace {
// Puts the student's and the reference values in one list, so the axes are set from both.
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

// Opens or closes the u-v graph. It opens with the student's series alone; the reference curve
// waits for QuilletGraphShow.
void ReadingTableController::GraphClick() {
    isGraphClick = !isGraphClick;
    if (graphPanel) graphPanel->SetActive(isGraphClick);
    Window_Graph* g = Window_Graph::instance.get();
    if (!g) return;
    if (!isGraphClick) {
        g->Clear(false);
        g->Clear(true);
        // Both flags follow the cleared graph; a stale one would make the next toggle clear a
        // series that is not drawn.
        isUserGEnable = isQuilletGEnable = false;
        return;
    }
    // The axes get the reference points up front, because turning that series on later draws it
    // without setting them again.
    g->SetAxes(uValues, Joined(RecordedImageDistances(), quilletVList));
    g->ShowGraph(RecordedObjectDistances(), RecordedImageDistances(), false);
    isUserGEnable = true;
}

// Ignored while the panel is closed, so the flag cannot drift from what the graph shows.
void ReadingTableController::QuilletGraphShow() {
    if (isGraphClick)
        ToggleSeries(Window_Graph::instance.get(), isQuilletGEnable, true, uValues, quilletVList);
}

void ReadingTableController::UserGraph() {
    if (isGraphClick)
        ToggleSeries(Window_Graph::instance.get(), isUserGEnable, false, RecordedObjectDistances(),
                     RecordedImageDistances());
}

// Opens or closes the graph of 1/v against 1/u. Unlike the u-v graph it opens with the reference
// series, and the student's is added by UserGraphLiner.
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

// Both lists come from recorded rows only, so they stay equally long even if a reading is missing.
void ReadingTableController::UserGraphLiner() {
    if (isGraphLinear)
        ToggleSeries(Window_GraphLinear::instance.get(), isUserGEnableLinear, false, RecordedOneByU(),
                     RecordedOneByV());
}

}  // namespace focalLengthLens
