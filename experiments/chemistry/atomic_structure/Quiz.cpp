/*
 * Runs the formula quiz from the question drawn to the final table. Element buttons feed
 * BondSelection, which rebuilds the formula, and FormBondSubmitButton checks it and opens the
 * buckets. A bucket click starts a copy of the formula flying, and Update scores the landing,
 * records the row and fetches the next question. Two flags order these steps: isAnswerCorrect
 * holds from an accepted formula until its question is left, and isDragBucket while the copy is in
 * flight. ResultAlertScript shows the verdict on the formula, and each bucket carries its own mark
 * for the verdict on the type.
 */
#include "experiments/chemistry/atomic_structure/Quiz.h"

#include <cctype>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace AtomicStructure {

namespace {

// Seeded afresh for each run, so questions and colours vary; Reshuffle reseeds this same generator
// when a repeatable draw is wanted.
std::mt19937& QuizRandom() {
    static std::mt19937 r(std::random_device{}());
    return r;
}

// A whole number below `n` from the generator's own output, the same on every standard library.
size_t Draw(size_t n) { return n ? static_cast<size_t>(QuizRandom()() % n) : 0; }
// Gives 0 to 0.9999 in steps of 0.0001 and never 1, which keeps the hue in ButtonColour below 6.
float Unit() { return static_cast<float>(QuizRandom()() % 10000) / 10000.0f; }

void Write(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// A button colour of a hue drawn at random, dark enough that its white letters stay readable.
engine::Color ButtonColour() {
    // The hue runs over six sectors at full saturation, with the brightest channel between 0.3 and
    // 0.42. For example h = 2.25 gives sector 2 and f = 0.25, so the colour is {0, v, 0.25v}, a
    // green with a little blue.
    const float h = Unit() * 6.0f;
    const float v = 0.3f + 0.12f * Unit();
    const int i = static_cast<int>(h) % 6;
    const float f = h - static_cast<float>(static_cast<int>(h));
    const float p = 0, q = v * (1 - f), t = v * f;
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

}  // namespace

Formula BuildFormula(const std::vector<ReorderAnswersScript>& entries, int elementCount) {
    // Each chosen element goes to the place given by its sortedIndex, so the formula follows the
    // order of first presses and not the order of the entries. Entries with no count or a place
    // out of range are left out, and a negative elementCount gives an empty formula.
    std::vector<const ReorderAnswersScript*> places(static_cast<size_t>(std::max(elementCount, 0)), nullptr);
    for (const auto& e : entries)
        if (e.CountOfElement > 0 && e.sortedIndex >= 0 && e.sortedIndex < elementCount)
            places[static_cast<size_t>(e.sortedIndex)] = &e;
    Formula f;
    for (const auto* e : places) {
        if (!e) continue;
        f.plain += e->nameOfElement;
        f.shown += e->nameOfElement;
        // A count of 1 is not written. Hydrogen pressed twice and then oxygen once gives plain
        // "H2O", while shown has the 2 in subscript tags. Answers are compared with plain; shown
        // is for the screen and the final table.
        if (e->CountOfElement != 1) {
            f.plain += std::to_string(e->CountOfElement);
            f.shown += "<sub>" + std::to_string(e->CountOfElement) + "</sub>";
        }
    }
    return f;
}

std::string MetalFormula(const std::string& plain) {
    // Counts do not matter for a metal: "Cu3" becomes "Cu", so any number of presses on the right
    // element is accepted.
    std::string out;
    for (char c : plain)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '-') out += c;
    return out;
}

std::string Verdict(int score) {
    // Points come in fives, so 10 still gets the first message, 15 to 25 the second, and 30 or
    // more the third.
    if (score < 11) return "You can do better. Please try again";
    if (score < 30) return "You played well. Try again to do better";
    return "You really played very well";
}

// --- the answer mark -------------------------------------------------------------------------------

void ResultAlertScript::Start() { gameObject()->SetActive(false); }

void ResultAlertScript::Mark(size_t which) {
    // Sprite 0 is the right mark and 1 the wrong one. With too few sprites the image keeps its old
    // one and the words still tell the result.
    if (resultImage && which < RightWrong.size()) resultImage->sprite = RightWrong[which];
    if (resultImage) resultImage->gameObject()->SetActive(true);
    Write(resultWords.get(), which == 0 ? "Right formula!" : "Not right: build the formula again");
    gameObject()->SetActive(true);
    // A mark shown again is hidden 5 s after it, not when an earlier one's wait ends.
    StopAllCoroutines();
    StartCoroutine(HideLater());
}

engine::Routine ResultAlertScript::HideLater() {
    co_await engine::WaitForSeconds(5);
    gameObject()->SetActive(false);
}

void ResultAlertScript::RightAnswer() { Mark(0); }
void ResultAlertScript::WrongAnswer() { Mark(1); }
void ResultAlertScript::DeactivateAlert() {
    // The wait is stopped too, so that it cannot hide a mark shown later.
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

// --- the quiz --------------------------------------------------------------------------------------

void FinalGameScript::Start() {
    // Copied before the first fetch, because FetchingQuestions removes what it draws; Reshuffle
    // restores the full list from this copy.
    asSet_ = questionsAns.quesAns;
    InstantiateBondQuestions();
    FetchingQuestions();
    InstantiateBucket();
    ShowFormula();
    Write(scoreText.get(), "Score : " + std::to_string(scoreInt));
    kit::Show(onBucketText ? onBucketText->gameObject() : nullptr, false);
    kit::Show(GameOverPanel, false);
}

void FinalGameScript::InstantiateBondQuestions() {
    if (!atomToInstantiate || !IonicElements) {
        kit::ReportMissing("element button template", this);
        return;
    }
    const auto& symbols = questionsAns.selectableAtoms;
    // Centres the row on zero: five symbols start at -2 spacings and end at +2, and a single one
    // stands at 0.
    const float start = -0.5f * buttonSpacing * static_cast<float>(symbols.size() > 0 ? symbols.size() - 1 : 0);
    for (size_t i = 0; i < symbols.size(); ++i) {
        engine::GameObject* b = engine::Instantiate(atomToInstantiate.get(), IonicElements->transform());
        b->SetActive(true);
        b->name = symbols[i];
        if (auto* rt = dynamic_cast<engine::RectTransform*>(b->transform()))
            rt->anchoredPosition = {start + buttonSpacing * static_cast<float>(i), rt->anchoredPosition.y};
        if (auto* s = b->GetComponent<selectableAtomScript>()) {
            s->index = static_cast<int>(i);
            s->name = symbols[i];
        }
        if (auto* img = b->GetComponent<engine::Image>()) img->color = ButtonColour();
        kit::SetText(kit::FindTextComponent(kit::ChildIfAny(b, 0)), symbols[i]);
        if (auto* button = b->GetComponent<engine::Button>()) {
            engine::Ref<FinalGameScript> self(this);
            const std::string name = symbols[i];
            // The index passed to BondSelection picks an entry of ReorderSelectableAtoms, so that
            // list must keep the same order as selectableAtoms. Name and index are captured by
            // value because they end with this pass of the loop.
            const int index = static_cast<int>(i);
            button->onClick.AddListener([self, name, index] {
                if (auto* q = self.get()) q->BondSelection(name, index);
            });
        }
    }
}

void FinalGameScript::InstantiateBucket() {
    if (!bucketBond || !parentBucket) {
        kit::ReportMissing("bucket template", this);
        return;
    }
    static const char* kTexts[] = {"IONIC", "COVALENT", "METALLIC"};
    // Update compares these object names with the question's type, letter for letter, so their
    // mixed case must match the question data. The upper-case texts are for the label.
    static const char* kNames[] = {"ionic", "covalent", "Metallic"};
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* b = engine::Instantiate(bucketBond.get(), parentBucket->transform());
        b->SetActive(true);
        b->name = kNames[k];
        if (auto* rt = dynamic_cast<engine::RectTransform*>(b->transform()))
            rt->anchoredPosition = {bucketSpacing * static_cast<float>(k - 1), rt->anchoredPosition.y};
        if (auto* s = b->GetComponent<selectableAtomScript>()) {
            s->index = k;
            s->name = kTexts[k];
        }
        kit::SetText(kit::FindTextComponent(kit::ChildIfAny(b, 0)), kTexts[k]);
        // Child 1 is the bucket's right or wrong mark, hidden until ShowingAlert needs it.
        kit::Show(kit::ChildIfAny(b, 1), false);
        if (auto* button = b->GetComponent<engine::Button>()) {
            engine::Ref<FinalGameScript> self(this);
            engine::Ref<engine::GameObject> bucket(b);
            const std::string text = kTexts[k];
            button->onClick.AddListener([self, bucket, text] {
                if (auto* q = self.get())
                    if (bucket) q->DragToBucket(text, bucket->transform());
            });
        }
        buckets_.emplace_back(b);
    }
    InstantiatedBucketParent = engine::Ref<engine::Animator>(parentBucket->GetComponent<engine::Animator>());
}

void FinalGameScript::FetchingQuestions() {
    auto& list = questionsAns.quesAns;
    if (!list.empty()) {
        const size_t i = Draw(list.size());
        Write(questionText.get(), "Form " + list[i].question + " and identify type of the bond?");
        // Answer and type are taken before the erase, which invalidates list[i]. Erasing keeps a
        // question from being drawn twice.
        tempAnswer = list[i].answer;
        tempType = list[i].type;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    engine::Log::Info("END OF QUESTION LIST ");
    // With the list empty, the quiz finishes from here only when the call comes from a landing in
    // Update, where isDragBucket is still true. NextButton handles a skipped last question itself.
    if (isDragBucket) ButtonsAction("finishbutton");
}

void FinalGameScript::Reshuffle(int seed) {
    // Allowed only while no answer is accepted, in flight or recorded, so that no answered
    // question returns to the list.
    if (isAnswerCorrect || isDragBucket || !answeredQues.empty()) return;
    // Seeding comes just before the draw, so the same seed and question list give the same first
    // question.
    QuizRandom().seed(static_cast<unsigned>(seed));
    questionsAns.quesAns = asSet_;
    ClearFormula();
    FetchingQuestions();
}

void FinalGameScript::ShowFormula() {
    Write(bondFormulaText.get(), resultGameOver.empty() ? std::string("...") : resultGameOver);
}

void FinalGameScript::ClearFormula() {
    resultString.clear();
    resultGameOver.clear();
    // Counts and places must go along with the strings, or the next press would rebuild the old
    // formula from the entries.
    ClearList();
    ShowFormula();
}

void FinalGameScript::BondSelection(const std::string&, int index) {
    if (isAnswerCorrect || isDragBucket || finished_) return;
    auto& entries = questionsAns.ReorderSelectableAtoms;
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        kit::ReportMissing("the formula entry of element " + std::to_string(index), this);
        return;
    }
    ReorderAnswersScript& e = entries[static_cast<size_t>(index)];
    // -1 means not chosen yet. The first press takes the next free place and later presses only
    // raise the count: H, O, H gives H place 0 with count 2 and O place 1 with count 1, so "H2O".
    if (e.sortedIndex == -1) e.sortedIndex = elementCount++;
    e.CountOfElement += 1;
    const Formula f = BuildFormula(entries, elementCount);
    resultString = f.plain;
    resultGameOver = f.shown;
    ShowFormula();
}

void FinalGameScript::FormBondSubmitButton() {
    if (isAnswerCorrect || isDragBucket || finished_) return;
    scoretemp = 0;
    std::string answer = resultString;
    if (tempType == "Metallic") answer = MetalFormula(answer);
    ResultAlertScript* alert = ResultAlertScript::instance.get();
    // The comparison is exact, so the order of the elements counts: "OH2" does not pass for "H2O".
    // An empty formula is always wrong, and a wrong one is cleared for another try at the same
    // question.
    if (answer.empty() || answer != tempAnswer) {
        if (alert) alert->WrongAnswer();
        isAnswerCorrect = false;
        ClearFormula();
        return;
    }
    if (alert) alert->RightAnswer();
    // From here the formula is locked against presses, deletion and a second submission, so its 5
    // points are given once.
    isAnswerCorrect = true;
    scoreInt += 5;
    scoretemp += 5;
    Write(scoreText.get(), "Score : " + std::to_string(scoreInt));
    AfterSubmit(true);
    // Kept for the final table, as resultGameOver is cleared before the next question is shown.
    tempQuestion = resultGameOver;
}

void FinalGameScript::AfterSubmit(bool isSubmit) {
    if (InstantiatedBucketParent) InstantiatedBucketParent->SetBool("open", isSubmit);
    kit::Show(onBucketText ? onBucketText->gameObject() : nullptr, isSubmit);
}

void FinalGameScript::DragToBucket(const std::string&, engine::Transform* tempPos) {
    // One flight at a time, and only for an accepted formula; a bucket clicked earlier does
    // nothing.
    if (answerObj || !isAnswerCorrect || !tempPos || !bondFormulaText) return;
    engine::GameObject* source = bondFormulaText->gameObject();
    engine::GameObject* copy = engine::Instantiate(source, source->transform()->parent());
    // The copy starts where the formula stands, so it seems to leave from there while the original
    // text stays in its place.
    copy->transform()->SetPosition(source->transform()->position());
    kit::Show(kit::ChildIfAny(copy, 0), true);
    copy->transform()->SetParent(transform(), true);
    answerObj = engine::Ref<engine::GameObject>(copy);
    tempBucketPos = engine::Ref<engine::Transform>(tempPos);
    // Hands control to Update, and blocks submitting, deleting and skipping until the landing is
    // dealt with.
    isDragBucket = true;
    kit::Show(onBucketText ? onBucketText->gameObject() : nullptr, false);
    AfterSubmit(false);
    if (auto* alert = ResultAlertScript::instance.get()) alert->DeactivateAlert();
}

void FinalGameScript::Update() {
    if (!isDragBucket) return;
    if (!answerObj || !tempBucketPos) {
        isDragBucket = false;
        return;
    }
    engine::Transform* t = answerObj->transform();
    // Read anew each frame, so the copy still arrives if the bucket moves meanwhile.
    const engine::Vector3 goal = tempBucketPos->position();
    engine::Vector3 p = t->position();
    const engine::Vector3 d{goal.x - p.x, goal.y - p.y, 0};
    const float step = flightSpeed * engine::Time::deltaTime;
    // With 7 units to go and a step of 3 the copy moves 3, 3 and then lands exactly on the goal.
    // The last branch also covers a distance of zero, which must not be divided by. Depth stays as
    // it was.
    if (d.magnitude() > step) p = p + d * (step / d.magnitude());
    else p = {goal.x, goal.y, p.z};
    t->SetPosition(p);
    // d is the distance before this frame's move, so the landing is handled in the same frame that
    // sets the copy on the goal.
    if (d.magnitude() > step) return;
    // In the bucket: marked, scored and recorded.
    if (tempBucketPos->gameObject()->name == tempType) {
        ShowingAlert("right");
        scoreInt += 5;
        scoretemp += 5;
        Write(scoreText.get(), "Score : " + std::to_string(scoreInt));
    } else {
        ShowingAlert("wrong");
    }
    engine::Destroy(answerObj.get());
    // Emptied so that DragToBucket accepts the next answer.
    answerObj = {};
    // The row is added before the fetch, because fetching from an empty list finishes the quiz and
    // fills the table at once. Its score is 10 with the right bucket and 5 with the wrong one.
    answeredQues.push_back({tempQuestion, std::to_string(scoretemp)});
    FetchingQuestions();
    resultString.clear();
    resultGameOver.clear();
    ClearList();
    ShowFormula();
    isAnswerCorrect = false;
    // Cleared only after FetchingQuestions, which reads this flag to tell whether the quiz has
    // ended.
    isDragBucket = false;
}

void FinalGameScript::ShowingAlert(const std::string& answer) {
    // The formula's mark is put away first, so that only the bucket's verdict shows.
    if (auto* alert = ResultAlertScript::instance.get()) alert->DeactivateAlert();
    if (!tempBucketPos) return;
    engine::GameObject* mark = kit::ChildIfAny(tempBucketPos->gameObject(), 1);
    if (!mark) return;
    if (auto* img = mark->GetComponent<engine::Image>())
        if (RightWrong.size() >= 2) img->sprite = RightWrong[answer == "right" ? 0 : 1];
    kit::SetText(kit::FindTextComponent(mark), answer == "right" ? "Right bucket!" : "Wrong bucket");
    mark->SetActive(true);
    StartCoroutine(HideMarkLater(engine::Ref<engine::GameObject>(mark)));
}

engine::Routine FinalGameScript::HideMarkLater(engine::Ref<engine::GameObject> mark) {
    co_await engine::WaitForSeconds(5);
    // The mark is checked again because it may have been destroyed during the wait. The Ref is
    // passed by value, so the coroutine holds its own.
    if (mark) mark->SetActive(false);
}

void FinalGameScript::NextButton() {
    // No skipping while a copy is in flight, since Update has still to score it against the
    // current type.
    if (isDragBucket || finished_) return;
    AfterSubmit(false);
    resultString.clear();
    resultGameOver.clear();
    ClearList();
    ShowFormula();
    if (auto* alert = ResultAlertScript::instance.get()) alert->DeactivateAlert();
    isAnswerCorrect = false;
    kit::Show(onBucketText ? onBucketText->gameObject() : nullptr, false);
    // Skipping the last question ends the quiz: the list has nothing to fetch, and the question
    // would stay with Skip doing nothing.
    if (questionsAns.quesAns.empty()) {
        ButtonsAction("finishbutton");
        return;
    }
    FetchingQuestions();
}

void FinalGameScript::ClearList() {
    for (auto& e : questionsAns.ReorderSelectableAtoms) {
        // -1 and not 0, because 0 is the first place in the formula.
        e.sortedIndex = -1;
        e.CountOfElement = 0;
    }
    elementCount = 0;
}

void FinalGameScript::DeleteLastEntry() {
    if (isAnswerCorrect || isDragBucket) return;  // an accepted formula stays until it is in a bucket
    ClearFormula();
}

void FinalGameScript::ButtonsAction(const std::string& buttonType) {
    if (buttonType == "menubutton") {
        // Loads the current scene again by its name, which starts the whole lab afresh.
        engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
        return;
    }
    if (buttonType != "finishbutton" || finished_) return;
    // Set before the table is filled, so a second finish cannot add the rows again.
    finished_ = true;
    kit::Show(GameOverPanel, true);
    if (scoreGameover && scoreText) scoreGameover->SetText(scoreText->text);
    Write(resultText.get(), Verdict(scoreInt));
    // Without the row template or its parent the panel still shows the score and verdict, only
    // without the table.
    if (!TextGOCell || !parentGO) return;
    for (const auto& row : answeredQues) {
        engine::GameObject* cell = engine::Instantiate(TextGOCell.get(), parentGO->transform());
        kit::SetText(kit::FindTextComponent(kit::ChildIfAny(cell, 0)), row.question);
        kit::SetText(kit::FindTextComponent(kit::ChildIfAny(cell, 1)), row.score);
        cell->transform()->localScale = engine::Vector3::one();
        cell->SetActive(true);
    }
}

}  // namespace AtomicStructure
