/*
 * Turns tab clicks into opened topics and subtopics, using the names of game objects as keys. A
 * tab controller shows its child buttons and hands its own object's name to the PlantTopicsManager
 * instance, which keeps the matching index in currentTopic; a child button's name then goes to the
 * topics of that type and on to their subtopic holder. A topic therefore has to be opened before a
 * subtopic request has any effect. A few small scene helpers follow.
 */
#include "experiments/biology/diversity/Topics.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"

namespace Diversity {

// Names come from the associated buttons' objects; an entry without a button keeps the name it
// has. CloseTopic and ResetTopic pass these names on, so this has to run before them.
void SubTopic::Initialize() {
    for (auto& s : subTopics)
        if (s.subtopicAssociateButton) s.subTopicName = s.subtopicAssociateButton->gameObject()->name;
}

void SubTopic::OpenSubTopic(const std::string&) { engine::Debug::LogError("opening topic from parent class"); }
void SubTopic::CloseSubTopic(const std::string&) {}
void SubTopic::ResetSubTopic(const std::string&) {}

void NamedSubTopic::OpenSubTopic(const std::string& topicToOpen) {
    SubTopic::OpenSubTopic(topicToOpen);
    engine::Debug::LogError("opening topic from child : " + topicToOpen);
}

void Topic::Initialize() {
    if (chapterSubtopic) chapterSubtopic->Initialize();
}

void Topic::OpenSubTopic(const std::string& subtopicName) {
    if (chapterSubtopic) chapterSubtopic->OpenSubTopic(subtopicName);
}

void Topic::CloseTopic() {
    if (!chapterSubtopic) return;
    for (const auto& s : chapterSubtopic->subTopics) {
        // Reset comes before close, so a subtopic is put back while it is still open.
        chapterSubtopic->ResetSubTopic(s.subTopicName);
        chapterSubtopic->CloseSubTopic(s.subTopicName);
    }
}

void Topic::ResetTopic() {
    if (!chapterSubtopic) return;
    for (const auto& s : chapterSubtopic->subTopics) chapterSubtopic->ResetSubTopic(s.subTopicName);
}

void PlantTopicsManager::Awake() {
    Thin::Awake();
    InitializeAllTopics();
}

void PlantTopicsManager::InitializeAllTopics() {
    for (auto& t : allTopics)
        if (t) t->Initialize();
    currentTopic = kNoTopic;
}

void PlantTopicsManager::OpenTopic(const std::string& topicName) {
    AssignCurrentTopic(topicName);
    OpenTopicFromType(currentTopic);
}

// A name's place in the table is its topicType: "Platyhelminthes" gives 2, and OpenTopic then
// opens the topics of type 2. A name not in the table leaves currentTopic as it was.
void PlantTopicsManager::AssignCurrentTopic(const std::string& name) {
    static const char* kNames[] = {"Porifera", "Coelenterata", "Platyhelminthes", "Gymnosperms"};
    for (int i = 0; i < 4; ++i)
        if (name == kNames[i]) currentTopic = i;
}

void PlantTopicsManager::OpenTopicFromType(int topicType) {
    if (currentTopic == kNoTopic) return;
    for (auto& t : allTopics)
        if (t && t->topicType == topicType) t->OpenTopic();
}

void PlantTopicsManager::OpenSubTopicFromTopic(const std::string& subtopicName) {
    if (currentTopic == kNoTopic) return;
    for (auto& t : allTopics)
        if (t && t->topicType == currentTopic) t->OpenSubTopic(subtopicName);
}

void SubChildTabController::Awake() {
    Thin::Awake();
    if (auto* image = gameObject()->GetComponent<engine::Image>()) faceColor_ = image->color;
    if (auto* text = gameObject()->GetComponentInChildren<engine::Text>()) textColor_ = text->color;
    if (auto* own = gameObject()->GetComponent<engine::Button>())
        own->onClick.AddListener([self = engine::Ref<SubChildTabController>(this)] {
            if (self) self->OpenChildTabs();
        });
    AssignChildTabListeners();
}

void SubChildTabController::AssignChildTabListeners() {
    for (auto& b : childButtons) {
        if (!b) continue;
        // The name is copied into the listener now, so renaming the button's object later does not
        // change what a click asks for.
        b->onClick.AddListener([self = engine::Ref<SubChildTabController>(this), name = b->gameObject()->name] {
            if (self) self->AssignListener(name);
        });
    }
}

void SubChildTabController::Look(bool open) {
    // A fully transparent openColor means the tab has no open look, and then neither opening nor
    // closing touches its colours.
    if (openColor.a <= 0) return;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->color = open ? openColor : faceColor_;
    if (auto* text = gameObject()->GetComponentInChildren<engine::Text>()) text->color = open ? openTextColor : textColor_;
}

void SubChildTabController::OpenChildTabs() {
    // The others close first, so a child button listed by both tabs ends up shown.
    CloseOtherTabs();
    for (auto& b : childButtons) kit::Show(b, true);
    Look(true);
    if (auto& m = PlantTopicsManager::instance) m->OpenTopic(gameObject()->name);
}

void SubChildTabController::CloseOtherTabs() {
    for (auto& c : TabsToClose)
        if (c) c->CloseChildTabs();
}

// Does not call CloseOtherTabs, so two tabs that list each other cannot close each other in an
// endless loop.
void SubChildTabController::CloseChildTabs() {
    for (auto& b : childButtons) kit::Show(b, false);
    Look(false);
}

void SubChildTabController::AssignListener(const std::string& subtopicName) {
    if (auto& m = PlantTopicsManager::instance) m->OpenSubTopicFromTopic(subtopicName);
}

void ChildScript::Awake() {
    Thin::Awake();
    ToggleChildren(false);
}

void ChildScript::ToggleChildren(bool value) {
    for (auto& b : childButtons) kit::Show(b, value);
}

// The scene is reloaded by its name: a bundle's scene has no place of its own among the app's
// build indices, and index 0 is the app's catalogue.
void reset::resetScene() { engine::SceneManager::ReloadActiveScene(); }

void diversityManager::Awake() {
    Thin::Awake();
    kit::Show(lab, true);
    kit::Show(label, true);
    img = kit::FindAnyIfAny("Spryogyra");
    if (bckbutton) bckbutton->onClick.AddListener([] {});
    if (key) key->onClick.AddListener([] {});
}

void diversityManager::spryogyra() {
    kit::Show(label, false);
    kit::Show(lab, false);
    // The image appears only when condition is 1; the lab and label are hidden either way.
    if (condition == 1) kit::Show(img, true);
}

}  // namespace Diversity
