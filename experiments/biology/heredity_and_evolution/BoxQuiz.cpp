/*
 * Turns two taps into one placement: TapBox rewires the answer buttons to a box, and the next
 * press runs Place, which copies the token, records its number, checks it, closes the box and
 * calls the Placed hook. The core reaches the key and the placed numbers only through PlacedOf and
 * KeyOf, so each quiz decides where they live. The flags right and open are the shared state:
 * Submit judges by right, Clear resets both, and the autofills set both through Solve without
 * placing tokens. The ratio quizzes use the hook to advance counters on a separate display object.
 */
#include "experiments/biology/heredity_and_evolution/BoxQuiz.h"

#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/heredity_and_evolution/Monohybrid.h"
#include "experiments/biology/heredity_and_evolution/SexDetermination.h"
#include "experiments/kit/common/TextField.h"

namespace Heredity_And_Evolution {

// Boxes() is the size of right, so this call also fixes how many boxes the quiz accepts; both
// vectors must keep the same length.
void BoxQuizCore::Resize(int count) {
    right.assign(count, false);
    open.assign(count, true);
}

// Old listeners go first, or one answer press would also place into boxes tapped earlier. With a
// token count that Wired turns into 0, the buttons are left without a listener.
void BoxQuizCore::TapBox(int k) {
    int tokens = static_cast<int>(ans.size());
    for (int i = 0; i < tokens && i < static_cast<int>(answers.size()); ++i)
        if (answers[i]) answers[i]->onClick.RemoveAllListeners();
    int wired = Wired(tokens);
    // The listener stays on the button after this call, so it holds a Ref and tests it before each
    // use.
    engine::Ref<BoxQuizCore> self(this);
    for (int j = 0; j < wired && j < static_cast<int>(answers.size()); ++j)
        if (answers[j])
            answers[j]->onClick.AddListener([self, j, k] {
                if (self) self->Place(j, k);
            });
}

// Refuses a closed box, an index out of range or an empty token slot before anything changes. For
// example, answer 1 into box 3 writes 2 as the placed number and closes open[2].
void BoxQuizCore::Place(int answer, int k) {
    if (k < 1 || k > Boxes() || !open[k - 1]) return;
    if (answer < 0 || answer >= static_cast<int>(ans.size()) || !ans[answer]) return;
    // The copy is parented to canvas because Clear finds the tokens as its children.
    engine::GameObject* token =
        engine::Instantiate(ans[answer].get(), canvas ? canvas->transform() : nullptr, false);
    if (token) {
        token->SetActive(true);
        if (k - 1 < static_cast<int>(boxes.size()) && boxes[k - 1])
            token->transform()->SetPosition(ScreenPositionOf(boxes[k - 1]->transform()));
    }
    // Answers count from 0 here but from 1 in the key. The number has to be written before Check,
    // which reads it back through PlacedOf.
    if (int* placed = PlacedOf(k)) *placed = answer + 1;
    Check(k);
    open[k - 1] = false;
    Placed(answer);
}

// Only ever sets the flag; Clear is what takes it back to false.
void BoxQuizCore::Check(int k) {
    if (k < 1 || k > Boxes()) return;
    int* placed = PlacedOf(k);
    if (placed && *placed == KeyOf(k)) right[k - 1] = true;
}

// A box with no answer yet counts as not right, so a partly filled square fails.
bool BoxQuizCore::AllRight() const {
    for (bool r : right)
        if (!r) return false;
    return true;
}

namespace {
// Pale enough that the dark token on the box still reads.
constexpr engine::Color kRightBox{0.7f, 0.9f, 0.72f, 1}, kWrongBox{0.98f, 0.7f, 0.68f, 1};
}  // namespace

// The original colours are recorded before the first marking, as afterwards the images hold the
// tints. Later submits find the sizes equal and keep that record.
void BoxQuizCore::Tint(bool marked) {
    if (boxColour_.size() != boxes.size()) {
        if (!marked) return;  // never tinted: nothing to put back
        boxColour_.clear();
        for (auto& b : boxes) {
            auto* img = b ? b->GetComponent<engine::Image>() : nullptr;
            // A box without an image still gets an entry, which keeps the colours aligned with the
            // box indices.
            boxColour_.push_back(img ? img->color : engine::Color::white());
        }
    }
    for (size_t k = 0; k < boxes.size(); ++k)
        if (auto* img = boxes[k] ? boxes[k]->GetComponent<engine::Image>() : nullptr)
            img->color = !marked ? boxColour_[k] : k < right.size() && right[k] ? kRightBox : kWrongBox;
}

void BoxQuizCore::Submit() {
    Tint(true);
    kit::Show(AllRight() ? nextQuiz : wrongPage, true);
}

// Both flag vectors are refilled at their own size, so the box count survives. Flags, tints and
// the failure page are reset even when there is no canvas to empty.
void BoxQuizCore::Clear() {
    right.assign(right.size(), false);
    open.assign(open.size(), true);
    Tint(false);
    kit::Show(wrongPage, false);
    if (!canvas) return;
    for (engine::Transform* child : canvas->transform()->children()) engine::Destroy(child->gameObject());
}

// With every box closed, Place refuses further answers until Clear; with every box right, Submit
// opens nextQuiz.
void BoxQuizCore::SetTrueAndFalse() {
    right.assign(right.size(), true);
    open.assign(open.size(), false);
}

void BoxQuizCore::Solve(engine::GameObject* hide, engine::GameObject* show) {
    SetTrueAndFalse();
    if (hide) hide->SetActive(false);
    if (show) show->SetActive(true);
}

namespace {
// Gives the address of one numbered member, so callers can read or write it; a k outside 1 to 4
// gives null, which they test for.
int* Field(QuestionsTesting& q, int k, bool input) {
    switch (k) {
        case 1:
            return input ? &q.answerInput1 : &q.answerID1;
        case 2:
            return input ? &q.answerInput2 : &q.answerID2;
        case 3:
            return input ? &q.answerInput3 : &q.answerID3;
        case 4:
            return input ? &q.answerInput4 : &q.answerID4;
    }
    return nullptr;
}
// The const_cast only lets Field be reused, and the value is just read. The fallback of -1 equals
// no placed number, as those start at 1.
int Key(const QuestionsTesting& q, int k) {
    int* f = Field(const_cast<QuestionsTesting&>(q), k, false);
    return f ? *f : -1;
}
// Both branches are cast to the shared base so that the conditional has a single type; an empty
// reference comes out as null.
MonohybridCross* CrossOf(bool plants, const engine::Ref<MonohybridPlants>& p,
                         const engine::Ref<MonohybridAnimals>& a) {
    return plants ? static_cast<MonohybridCross*>(p.get()) : static_cast<MonohybridCross*>(a.get());
}
}  // namespace

int* QuizActivity::PlacedOf(int k) { return Field(question, k, true); }
int QuizActivity::KeyOf(int k) const { return Key(question, k); }

void QuizActivity::Start() {
    sexDetermination = FindFirst<SexDetermination>();
    monohybridPlants = FindFirst<MonohybridPlants>();
    monohybridAnimals = FindFirst<MonohybridAnimals>();
}

namespace {
engine::GameObject* PanelOf(const engine::Ref<SexDetermination>& s, int i) {
    return s ? s->Panel(i) : nullptr;
}
}  // namespace

void QuizActivity::Autofill1() {
    kit::Show(Autofill, true);
    Solve(PanelOf(sexDetermination, 2), PanelOf(sexDetermination, 1));
}

void QuizActivity::Autofill2() {
    kit::Show(Autofill, true);
    Solve(PanelOf(sexDetermination, 4), PanelOf(sexDetermination, 3));
}

void QuizActivity::Autofill3() {
    kit::Show(Autofill, true);
    // Must come before Solve: Clear reopens the boxes and drops the right flags that Solve then
    // sets.
    Clear();
    Solve(PanelOf(sexDetermination, 6), PanelOf(sexDetermination, 5));
}

void QuizActivity::AutofillCross(bool plants, bool dominantRoad, int page) {
    kit::Show(Autofill, true);
    MonohybridCross* cross = CrossOf(plants, monohybridPlants, monohybridAnimals);
    // Without a cross the boxes are still marked right and closed, but no page is switched.
    if (!cross) return Solve(nullptr, nullptr);
    MonohybridCross::RetryPage r = cross->Retry(dominantRoad, page);
    Solve(cross->Panel(r.hide), cross->Panel(r.show));
}

void QuizActivity::RetryBoyOrGirl() {
    Clear();
    gameObject()->SetActive(true);
    kit::Show(wrongPage, false);
}

int* QuizActivityForDiHybrid::PlacedOf(int k) {
    // Grows the record on first use, with 0 for nothing placed. Later calls don't resize it, so
    // the returned pointer stays valid through Place. k must already be in 1 to 16, as Place and
    // Check ensure.
    if (question.answerInput.size() < 16) question.answerInput.resize(16, 0);
    return &question.answerInput[k - 1];
}

// A key shorter than the square gives -1 for the rest: with 12 entries, box 13 tests 12 < 12,
// fails, and no answer can match it.
int QuizActivityForDiHybrid::KeyOf(int k) const {
    return k - 1 < static_cast<int>(question.answerID.size()) ? question.answerID[k - 1] : -1;
}

namespace {
void Write(const engine::Ref<engine::Component>& text, int value) {
    if (text) kit::SetText(text.get(), std::to_string(value));
}
}  // namespace

// The counter holds the next number to show: starting at 1, the first placement writes 1 and
// leaves 2. The autofill versions below leave the running counts alone.
void PhenotypicRatio::ShowDominantRatioNumber() { Write(dominantText, dominantNumber++); }
void PhenotypicRatio::ShowRecessiveRatioNumber() { Write(recessiveText, recessiveNumber++); }
void PhenotypicRatio::ShowAutofillDominant() { Write(dominantText, dominantNumberAutofill); }
void PhenotypicRatio::ShowAutofillRecessive() { Write(recessiveText, recessiveNumberAutofill); }

void GenotypicRatio::ShowDominantNumberGenotype() { Write(dominantText, dominantNumber++); }
void GenotypicRatio::ShowMiddleNumberGenotype() { Write(middleText, middleNumber++); }
void GenotypicRatio::ShowRecessiveNumberGenotype() { Write(recessiveText, recessiveNumber++); }
void GenotypicRatio::ShowAutofillDominant() { Write(dominantText, dominantNumberAutofill); }
void GenotypicRatio::ShowAutofillMiddle() { Write(middleText, middleNumberAutofill); }
void GenotypicRatio::ShowAutofillRecessive() { Write(recessiveText, recessiveNumberAutofill); }

int* RatioQuizCore::PlacedOf(int k) { return Field(question, k, true); }
int RatioQuizCore::KeyOf(int k) const { return Key(question, k); }

void RatioQuizCore::Clear() {
    if (currentPanel && currentPanel->activeSelf()) ZeroDisplay();
    BoxQuizCore::Clear();
}

void RatioQuizCore::AutofillRatio(bool plants, bool dominantRoad, bool genotype) {
    kit::Show(Autofill, true);
    // Done before the cross is looked up, so the expected ratio appears even if there is no cross
    // to switch pages for.
    WriteExpected();
    MonohybridCross* cross = CrossOf(plants, monoPlants, monoAnimals);
    if (!cross) return Solve(nullptr, nullptr);
    MonohybridCross::RetryPage r = cross->Retry(dominantRoad, genotype ? 5 : 4);
    Solve(cross->Panel(r.hide), cross->Panel(r.show));
}

void QuizForPhenoAndGeno::Start() {
    monoPlants = FindFirst<MonohybridPlants>();
    monoAnimals = FindFirst<MonohybridAnimals>();
}

void QuizForPhenoAndGeno::Placed(int answer) {
    if (!ratio) return;
    if (answer == 0) ratio->ShowDominantRatioNumber();
    if (answer == 1) ratio->ShowRecessiveRatioNumber();
}

// Showing a count also advances it, so setting 0 and showing it writes 0 and leaves 1, ready for
// the next placement to write 1.
void QuizForPhenoAndGeno::ZeroDisplay() {
    if (!ratio) return;
    ratio->dominantNumber = 0;
    ratio->recessiveNumber = 0;
    ratio->ShowDominantRatioNumber();
    ratio->ShowRecessiveRatioNumber();
}

void QuizForPhenoAndGeno::WriteExpected() {
    if (!ratio) return;
    ratio->ShowAutofillDominant();
    ratio->ShowAutofillRecessive();
}

void QuizForGeno::Start() {
    ratioGenotype = FindFirst<GenotypicRatio>();
    monoPlants = FindFirst<MonohybridPlants>();
    monoAnimals = FindFirst<MonohybridAnimals>();
}

// The answer's position picks the counter: 0 dominant, 1 middle, 2 recessive; another index leaves
// the display unchanged.
void QuizForGeno::Placed(int answer) {
    if (!ratioGenotype) return;
    if (answer == 0) ratioGenotype->ShowDominantNumberGenotype();
    if (answer == 1) ratioGenotype->ShowMiddleNumberGenotype();
    if (answer == 2) ratioGenotype->ShowRecessiveNumberGenotype();
}

void QuizForGeno::ZeroDisplay() {
    if (!ratioGenotype) return;
    ratioGenotype->dominantNumber = ratioGenotype->middleNumber = ratioGenotype->recessiveNumber = 0;
    ratioGenotype->ShowDominantNumberGenotype();
    ratioGenotype->ShowMiddleNumberGenotype();
    ratioGenotype->ShowRecessiveNumberGenotype();
}

// Writes this quiz's own three numbers, not the display's autofill values, and leaves the
// display's running counts as they are.
void QuizForGeno::WriteExpected() {
    if (!ratioGenotype) return;
    Write(ratioGenotype->dominantText, dominantNumber);
    Write(ratioGenotype->middleText, middleNumber);
    Write(ratioGenotype->recessiveText, recessiveNumber);
}

}  // namespace Heredity_And_Evolution
