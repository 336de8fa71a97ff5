// The topic frame on the browser's own scene: the group a student opens last is the topic its
// children report to, a group without a topic of its own keeps the one before, and a child opened
// before any known group reports to none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

// The kingdom tab open is the one that wears the open look: a student sees which of the two is open.
TEST_F(DiversityTopics, TheOpenKingdomsTabWearsTheOpenLookAndTheOtherItsOwn) {
    auto face = [](const char* tab) { return Any(kUi + "KingdomTabs/" + tab)->GetComponent<engine::Image>()->color; };
    auto words = [](const char* tab) {
        return Any(kUi + "KingdomTabs/" + tab)->GetComponentInChildren<engine::Text>()->color;
    };
    const engine::Color plants = face("Plantae"), animals = face("Animalia"), ink = words("Plantae");
    EXPECT_NE(plants, animals) << "the two tabs wear their kingdoms' own colours";
    const char* order[] = {"Plantae", "Animalia", "Plantae"};
    for (const char* open : order) {
        SCOPED_TRACE(open);
        Ui(std::string("KingdomTabs/") + open);
        const bool plantsOpen = std::string(open) == "Plantae";
        const char* shut = plantsOpen ? "Animalia" : "Plantae";
        EXPECT_NE(face(open), plantsOpen ? plants : animals) << "the open tab is marked";
        EXPECT_NE(words(open), ink) << "its words change with its face, to read on it";
        EXPECT_EQ(face(shut), plantsOpen ? animals : plants) << "the other has its own face back";
        EXPECT_EQ(words(shut), ink);
    }
    // The animal tour opens the animal kingdom (the plants' left open before it): its tab is the open one.
    Ui("AnimalTourButton");
    Run(0.2f);
    ASSERT_TRUE(Shown(kUi + "AnimalGroups/Porifera")) << "the tour's phyla";
    EXPECT_NE(face("Animalia"), animals) << "the tour's phyla stand under a tab that looks closed";
    EXPECT_EQ(face("Plantae"), plants) << "and the plants' still looks open";
}

}  // namespace
