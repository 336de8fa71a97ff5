/*
 * Runs the assessment panel: questions one at a time, the scoring, the final counts and the
 * pictures. AssessmentInputs fills the panel and moves on to the next question, CheckAnswer scores
 * a choice against answerBool and locks the buttons, and the next AssessmentInputs unlocks them
 * or, after the last question, hands over to FinishQA. CloseAssessment zeroes the counters for
 * another round. Pictures take two separate steps joined by a file name: SetTexture downloads and
 * stores them, and ReadTexture loads the one whose button was clicked.
 */
#include "shell/ComponentEvents.h"

#include <filesystem>

#include "engine/assets/Picture.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/World.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/BuildSettings.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace fs = std::filesystem;

namespace shell {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// persistent data folder/folder/name, when both stay plain names inside it.
std::optional<fs::path> PictureFile(const std::string& folder, const std::string& name) {
    // Folder first, then the name inside it; a refusal at either step gives no path, and both
    // callers test for that before they touch the disk.
    auto dir = engine::AppFolders::SafeChild(engine::AppFolders::PersistentDataPath(), folder);
    if (!dir) return std::nullopt;
    return engine::AppFolders::SafeChild(*dir, name);
}

constexpr engine::Color kRight{0x03 / 255.f, 0xD4 / 255.f, 0x08 / 255.f, 1};
constexpr engine::Color kWrong{1.f, 0x37 / 255.f, 0x37 / 255.f, 1};

// The two corners of a rect as offsets from its anchors.
engine::Vector2 OffsetMin(const engine::RectTransform* rt) {
    // With anchoredPosition.x 10, width 100 and pivot 0.5 the left edge is 10 - 50 = -40, and
    // OffsetMax gives 10 + 50 = 60.
    return {rt->anchoredPosition.x - rt->sizeDelta.x * rt->pivot.x,
            rt->anchoredPosition.y - rt->sizeDelta.y * rt->pivot.y};
}
engine::Vector2 OffsetMax(const engine::RectTransform* rt) {
    return {rt->anchoredPosition.x + rt->sizeDelta.x * (1 - rt->pivot.x),
            rt->anchoredPosition.y + rt->sizeDelta.y * (1 - rt->pivot.y)};
}
void SetOffsets(engine::RectTransform* rt, engine::Vector2 min, engine::Vector2 max) {
    // The inverse of the two functions above: edges -40 and 60 give width 100 and position -40 +
    // 50 = 10. The size has to be set first, because the position is worked out from the new size.
    rt->sizeDelta = {max.x - min.x, max.y - min.y};
    rt->anchoredPosition = {min.x + rt->sizeDelta.x * rt->pivot.x, min.y + rt->sizeDelta.y * rt->pivot.y};
}

}  // namespace

void ComponentEvents::Awake() { instance = this; }

void ComponentEvents::Start() {
    gameObject()->SetActive(false);
    engine::Ref<ComponentEvents> self(this);
    auto hook = [self](const engine::Ref<engine::GameObject>& go) {
        if (!go) return;
        if (auto* b = go->GetComponent<engine::Button>())
            b->onClick.AddListener([self] {
                // folderName is not captured, so a click uses the value it has at that moment, not
                // the one from Start.
                if (self) self->ReadTexture(folderName);
            });
    };
    hook(questionImageBtn);
    // At most four option buttons get a listener, even if the list is longer.
    for (size_t k = 0; k < optionImageBtn.size() && k < 4; ++k) hook(optionImageBtn[k]);
}

void ComponentEvents::RunAssessment(std::string assessmentJSON) {
    SetActive(assesmentPanel, true);
    engine::Log::Error("Assessment : " + engine::Redaction::Apply(assessmentJSON));
}

void ComponentEvents::AssessmentInputs() {
    ChangeButtonValue(1);
    const int total = static_cast<int>(UseCaseIndividualQuestions.size());
    // The total is a signed int on purpose: with no questions the test is 0 > -1 and the final
    // screen comes at once, whereas an unsigned 0 - 1 would wrap to a huge number.
    if (i > total - 1) {
        FinishQA();
        return;
    }
    const UseCaseQuestions& q = UseCaseIndividualQuestions[static_cast<size_t>(i)];
    if (questionCount) questionCount->text = std::to_string(i + 1) + "/" + std::to_string(total);
    if (questionText) questionText->text = q.Question;
    CheckImageAvailability(q.ImageUrl, questionImageBtn.get(), folderName);
    if (explanationText) explanationText->text = q.Explanation;
    engine::Debug::Log("explanation :" + q.Explanation);
    // Sized by the rows of the panel, not by the question's choices, so CheckAnswer can index it
    // by row.
    answerBool.assign(answerText.size(), false);
    for (size_t k = 0; k < answerText.size(); ++k) {
        // A question with fewer choices than the panel has rows leaves the extra rows empty and wrong.
        const bool has = k < q.UseCaseQuestionAnswers.size();
        if (answerText[k]) answerText[k]->text = has ? q.UseCaseQuestionAnswers[k].Answer : "";
        answerBool[k] = has && q.UseCaseQuestionAnswers[k].isCorrect;
        if (has && k < optionImageBtn.size())
            CheckImageAvailability(q.UseCaseQuestionAnswers[k].ImageUrl, optionImageBtn[k].get(), folderName);
    }
    // From here on the index names the next question: while "1/5" is on show it is already 1.
    ++i;
}

void ComponentEvents::CheckAnswer(int a) {
    // Also catches a click before the first question is filled in, when answerBool is still empty.
    if (a < 0 || static_cast<size_t>(a) >= answerBool.size()) {
        engine::Log::Warning("assessment: no choice " + std::to_string(a));
        return;
    }
    ++attemptedQues;
    auto* button =
        static_cast<size_t>(a) < answerButtons.size() ? answerButtons[static_cast<size_t>(a)].get() : nullptr;
    auto* image = button ? button->image() : nullptr;
    if (answerBool[static_cast<size_t>(a)]) {
        if (image) image->color = kRight;
        ++correctAnswers;
    } else {
        if (image) image->color = kWrong;
        ++IncorrectAnswers;
    }
    // Locks the buttons so that a second click cannot score the same question again, and brings up
    // the explanation button.
    ChangeButtonValue(0);
}

void ComponentEvents::CloseAssessment() {
    SetActive(FinalScreen, false);
    SetActive(QAPanel, true);
    SetActive(assesmentPanel, false);
    // Going back to index 0 makes the next AssessmentInputs start with the first question.
    i = correctAnswers = IncorrectAnswers = attemptedQues = 0;
    ChangeButtonValue(1);
}

void ComponentEvents::ExitAssesmentView() {
    SetActive(componentContainer, true);
    SetActive(assesmentPanel, false);
    if (assessmentWebBrowser) engine::Destroy(assessmentWebBrowser.get());
}

// 1 unlocks the buttons, whitens them and hides the explanation; 0 locks them but leaves the
// colours, so the right or wrong mark stays visible. Another value would lock the buttons and
// leave the explanation button alone.
void ComponentEvents::ChangeButtonValue(int value) {
    for (auto& b : answerButtons) {
        if (!b) continue;
        if (value == 1)
            if (auto* image = b->image()) image->color = engine::Color::white();
        b->interactable = value == 1;
    }
    if (value == 0) SetActive(explanationBtn, true);
    if (value == 1) SetActive(explanationBtn, false);
}

void ComponentEvents::FinishQA() {
    SetActive(FinalScreen, true);
    SetActive(QAPanel, false);
    // Questions passed over without a choice count only in the total: of five questions with three
    // answered and two right, the lines read 3, 5, 2 and 1.
    if (attempetedText) attempetedText->text = "Attempted Questions : " + std::to_string(attemptedQues);
    if (totalText) totalText->text = "Total Question : " + std::to_string(UseCaseIndividualQuestions.size());
    if (correctText) correctText->text = "Correct Answers : " + std::to_string(correctAnswers);
    if (incorrectText) incorrectText->text = "Incorrect Answers : " + std::to_string(IncorrectAnswers);
}

void ComponentEvents::CheckImageAvailability(const std::string& url, engine::GameObject* targetGO,
                                             const std::string& folder) {
    if (url.empty() || !targetGO) return;
    // The button is shown before its picture has arrived; ReadTexture answers an early click with
    // a log entry and returns.
    targetGO->SetActive(true);
    StartCoroutine(SetTexture(url, folder, engine::Ref<engine::GameObject>(targetGO)));
}

// The strings come by value because the routine runs on over later frames, when the caller's
// references may no longer be valid.
engine::Routine ComponentEvents::SetTexture(std::string url, std::string folder,
                                            engine::Ref<engine::GameObject> subject) {
    if (!subject) co_return;
    // The file is named after the GameObject, not the address, because ReadTexture looks it up by
    // the name of the selected button.
    auto file = PictureFile(folder, subject->name);
    if (!file) {
        engine::Log::Warning("assessment picture: \"" + subject->name + "\" names no file; not kept");
        co_return;
    }
    std::error_code ec;
    if (fs::exists(*file, ec)) {
        engine::Debug::Log("file is already there so trying to get it");
        co_return;
    }
    auto request = engine::WebRequest::Get(url);
    // Adding 0.999 before the cast rounds up to whole seconds: 2.5 becomes 3, while 2 stays 2.
    request->timeout = static_cast<int>(engine::BuildSettings::Current().httpTimeoutSeconds + 0.999);
    request->SendWebRequest();
    while (!request->isDone()) co_await engine::NextFrame();
    // Both are tested again because frames have passed: the object may be gone, or another routine
    // may have stored the same file meanwhile.
    if (!subject || fs::exists(*file, ec)) co_return;
    // Only a picture that arrived is kept; a failed reply would otherwise be "the picture" for ever.
    if (request->result() != engine::WebRequest::Result::Success ||
        !engine::Picture::Decode(request->data()).ok()) {
        engine::Log::Warning("assessment picture " + engine::Redaction::Apply(url) +
                             " not kept: " + (request->error().empty() ? "not a picture" : request->error()));
        co_return;
    }
    // The folder may not exist before the first picture. The write is atomic because the exists
    // test above takes any file of that name for a finished picture.
    fs::create_directories(file->parent_path(), ec);
    if (engine::WriteFileAtomic(*file, request->data())) engine::Debug::Log("file write successful");
}

void ComponentEvents::ReadTexture(std::string folder) {
    // The listener passes no button, so the event system's selected object tells which picture was
    // clicked.
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    const std::string name = selected ? selected->name : "";
    const std::string shown = engine::AppFolders::PersistentDataPath() + "/" + folder + "/" + name;
    auto file = PictureFile(folder, name);
    std::error_code ec;
    if (!file || !fs::exists(*file, ec)) {
        engine::Log::Error("you are trying to accessing file @" + shown +
                           " but it is not there, please check path again");
        return;
    }
    auto bytes = engine::ReadFile(*file);
    engine::Log::Error("path :" + shown);
    if (!bytes) return;
    auto picture = engine::Picture::Decode(std::vector<uint8_t>(bytes->begin(), bytes->end()), name);
    if (!picture.ok()) return;
    if (qaImageContainer)
        if (auto* raw = qaImageContainer->GetComponentInChildren<engine::RawImage>(true))
            raw->texture = picture.texture;
}

void ComponentEvents::seeAssessment(const std::string& question, const std::vector<std::string>& answers,
                                    const std::string&) {
    engine::Debug::Log("question :" + question);
    for (const auto& a : answers) engine::Debug::Log("answers :" + a);
}

// Moves one edge and keeps the other three, so the size changes too: with edges -40 and 60, a left
// of 0 gives width 60 and, at pivot 0.5, position 30.
void ComponentEvents::SetLeft(engine::RectTransform* rt, float left) {
    if (!rt) return;
    auto min = OffsetMin(rt);
    min.x = left;
    SetOffsets(rt, min, OffsetMax(rt));
}
void ComponentEvents::SetRight(engine::RectTransform* rt, float right) {
    if (!rt) return;
    auto max = OffsetMax(rt);
    // Right is an inset, so its sign is turned: 20 puts the edge at -20, which is 20 units inside
    // the right anchor. SetTop does the same with the upper edge.
    max.x = -right;
    SetOffsets(rt, OffsetMin(rt), max);
}
void ComponentEvents::SetTop(engine::RectTransform* rt, float top) {
    if (!rt) return;
    auto max = OffsetMax(rt);
    max.y = -top;
    SetOffsets(rt, OffsetMin(rt), max);
}
void ComponentEvents::SetBottom(engine::RectTransform* rt, float bottom) {
    if (!rt) return;
    auto min = OffsetMin(rt);
    min.y = bottom;
    SetOffsets(rt, min, OffsetMax(rt));
}

}  // namespace shell
