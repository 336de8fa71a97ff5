#pragma once
// The browser's frame: group buttons that unfold their child buttons and fold the other groups,
// the topic manager that hears which group and child opened, the child-button hider, the scene
// restart and the spirogyra switch.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/diversity/LabFrame.h"

namespace engine {
class Button;
}

namespace Diversity {

// One sub-topic of a topic: its button (whose object's name becomes its name) and its object.
struct SubTopicInfo {
    std::string subTopicName;
    engine::Ref<engine::GameObject> subtopicObject;
    engine::Ref<engine::Button> subtopicAssociateButton;
};

class SubTopic : public Lab::Thin<SubTopic, engine::Behaviour, "SubTopic"> {
  public:
    std::vector<SubTopicInfo> subTopics;

    void Initialize();
    virtual void OpenSubTopic(const std::string& topicToOpen);
    virtual void CloseSubTopic(const std::string& topicToOpen);
    virtual void ResetSubTopic(const std::string& topicToOpen);
};

// The four groups' sub-topic records: each names the child it opens in the diagnostic log.
class NamedSubTopic : public Lab::Thin<NamedSubTopic, SubTopic, "NamedSubTopic"> {
  public:
    void OpenSubTopic(const std::string& topicToOpen) override;
};
class PoriferaSubTopic : public Lab::Thin<PoriferaSubTopic, NamedSubTopic, "PoriferaSubTopic"> {};
class CoelenterataSubTopic : public Lab::Thin<CoelenterataSubTopic, NamedSubTopic, "CoelenterataSubTopic"> {};
class PlatyHelminthesSubTopic
    : public Lab::Thin<PlatyHelminthesSubTopic, NamedSubTopic, "PlatyHelminthesSubTopic"> {};
class GymnospermSubTopic : public Lab::Thin<GymnospermSubTopic, NamedSubTopic, "GymnospermSubTopic"> {};

// The type of a topic (and of the one last opened): 0 Porifera, 1 Coelenterata, 2 Platyhelminthes,
// 3 Gymnosperms, 4 none.
inline constexpr int kNoTopic = 4;

class Topic : public Lab::Thin<Topic, engine::Behaviour, "Topic"> {
  public:
    engine::Ref<SubTopic> chapterSubtopic;
    int topicType = kNoTopic;

    void Initialize();
    void OpenSubTopic(const std::string& subtopicName);
    virtual void OpenTopic() {}
    virtual void CloseTopic();
    virtual void ResetTopic();
};

class PoriferaManager : public Lab::Thin<PoriferaManager, Topic, "PoriferaManager"> {
  public:
    engine::Ref<PoriferaSubTopic> poriferaSubTopicRef;
};
class CoelenterataManager : public Lab::Thin<CoelenterataManager, Topic, "CoelenterataManager"> {};
class PlatyhelminthesManager : public Lab::Thin<PlatyhelminthesManager, Topic, "PlatyhelminthesManager"> {};
class GymnospermsManager : public Lab::Thin<GymnospermsManager, Topic, "GymnospermsManager"> {};

class PlantTopicsManager : public Lab::Thin<PlantTopicsManager, engine::Behaviour, "PlantTopicsManager"> {
  public:
    std::vector<engine::Ref<Topic>> allTopics;
    int currentTopic = kNoTopic;

    void Awake() override;
    void InitializeAllTopics();
    void OpenTopic(const std::string& topicName);
    void AssignCurrentTopic(const std::string& name);
    void OpenTopicFromType(int topicType);
    void OpenSubTopicFromTopic(const std::string& subtopicName);
};

// A group button: its click folds the groups in TabsToClose, unfolds its own child buttons and
// tells the topic manager the group's name (its object's); a child's click tells it the child's.
// Where `openColor` is given (not clear), the open tab wears it and `openTextColor`, and folding it
// gives it back the face and caption colours it had.
class SubChildTabController : public Lab::Thin<SubChildTabController, engine::Behaviour, "SubChildTabController"> {
  public:
    std::vector<engine::Ref<engine::Button>> childButtons;
    std::vector<engine::Ref<SubChildTabController>> TabsToClose;
    engine::Color openColor{0, 0, 0, 0};
    engine::Color openTextColor{0, 0, 0, 1};

    void Awake() override;
    void AssignChildTabListeners();
    void OpenChildTabs();
    void CloseOtherTabs();
    void CloseChildTabs();
    void AssignListener(const std::string& subtopicName);

  private:
    void Look(bool open);
    engine::Color faceColor_{1, 1, 1, 1}, textColor_{1, 1, 1, 1};
};

// Child buttons that start hidden.
class ChildScript : public Lab::Thin<ChildScript, engine::Behaviour, "ChildScript"> {
  public:
    std::vector<engine::Ref<engine::Button>> childButtons;
    void Awake() override;
    void ToggleChildren(bool value);
};

// The restart control: the scene loaded afresh.
class reset : public Lab::Thin<reset, engine::Behaviour, "reset"> {
  public:
    void resetScene();
};

// The spirogyra switch: the lab and its label put away, the spirogyra picture shown on condition 1.
class diversityManager : public Lab::Thin<diversityManager, engine::Behaviour, "diversityManager"> {
  public:
    engine::Ref<engine::GameObject> lab, label, img;
    engine::Ref<engine::Button> bckbutton, key;
    int condition = 5;

    void Awake() override;
    void spryogyra();
};

class CharaManager : public Lab::Thin<CharaManager, engine::Behaviour, "CharaManager"> {};

}  // namespace Diversity
