// The age stages of the growing-up labs, as a student reads them: a change that only one of the two
// goes through is written beside that one (the boy stands on the student's left, the girl on the
// right). "Girls often grow faster now" stood beside the boy at 10 years.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/ui/TextMesh.h"
#include "tests/experiments/biology/AdolescenceScenes.h"

namespace {

struct Change {
    const char* model;  // the age's model
    const char* label;  // its change label
    const char* words;  // what the label says
    const char* whose;  // "Boy" or "Girl": the one the change is about
};

const Change kChanges[] = {
    {"Model10", "Model10Change1", "Girls often grow faster now", "Girl"},
    {"Model14", "Model14Change1", "Voice cracks and deepens", "Boy"},
    {"Model14", "Model14Change2", "Hips widen, breasts develop", "Girl"},
    {"Model18", "Model18Change1", "Shoulders broaden, beard grows", "Boy"},
};

TEST(AdolescenceAgeLabels, AChangeOfOneOfThemStandsBesideThatOne) {
    adolescence_test::OnEachScene([&](auto&) {
        for (const Change& c : kChanges) {
            SCOPED_TRACE(c.label);
            // (the older ages are put away until Older shows them: found by name)
            engine::GameObject* label = engine::testkit::AnyNamed(c.label);
            engine::GameObject* boy = engine::testkit::AnyNamed(std::string(c.model) + "Boy");
            engine::GameObject* girl = engine::testkit::AnyNamed(std::string(c.model) + "Girl");
            ASSERT_TRUE(label && boy && girl);
            EXPECT_EQ(label->GetComponent<engine::TextMesh>()->text, c.words);
            const float x = label->transform()->position().x;
            const float toBoy = std::abs(x - boy->transform()->position().x);
            const float toGirl = std::abs(x - girl->transform()->position().x);
            if (std::string(c.whose) == "Girl")
                EXPECT_LT(toGirl, toBoy) << "\"" << c.words << "\" stands beside the boy";
            else
                EXPECT_LT(toBoy, toGirl) << "\"" << c.words << "\" stands beside the girl";
        }
    });
}

}  // namespace
