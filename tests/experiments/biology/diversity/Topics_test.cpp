// The topic frame on the browser's own scene: the group a student opens last is the topic its
// children report to, a group without a topic of its own keeps the one before, and a child opened
// before any known group reports to none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "experiments/biology/diversity/Topics.h"
#include "tests/experiments/biology/diversity/DiversityLab.h"

namespace {

using namespace diversity_test;

struct DiversityTopics : DiversityLab {
    static int Current() { return Diversity::PlantTopicsManager::instance->currentTopic; }
};

TEST_F(DiversityTopics, TheLastKnownGroupOpenedIsTheTopicAndOtherGroupsKeepIt) {
    EXPECT_EQ(Current(), Diversity::kNoTopic) << "no topic before any group opens";
    struct Step {
        const char* kingdom;
        const char* group;
        int topic;
    };
    const std::vector<Step> steps = {{"Animalia", "AnimalGroups/Porifera", 0},
                                     {"Animalia", "AnimalGroups/Nematoda", 0},
                                     {"Animalia", "AnimalGroups/Coelenterata", 1},
                                     {"Animalia", "AnimalGroups/Vertebrata", 1},
                                     {"Animalia", "AnimalGroups/Platyhelminthes", 2},
                                     {"Plantae", "PlantGroups/Bryophyta", 2},
                                     {"Plantae", "PlantGroups/Gymnosperms", 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.group);
        Ui(std::string("KingdomTabs/") + s.kingdom);
        Ui(s.group);
        EXPECT_EQ(Current(), s.topic);
        if (Shown(kUi + "AnimalBar/BackButton")) Ui("AnimalBar/BackButton");
    }
}

TEST_F(DiversityTopics, AChildNamesItselfToItsTopicsSubTopics) {
    auto* sub = Any("Topics/PoriferaSubTopics")->GetComponent<Diversity::PoriferaSubTopic>();
    ASSERT_EQ(sub->subTopics.size(), 2u);
    EXPECT_EQ(sub->subTopics[0].subTopicName, "syconButton") << "a sub-topic takes its button's name";
    EXPECT_EQ(sub->subTopics[1].subTopicName, "spongillaButton");
}

}  // namespace
