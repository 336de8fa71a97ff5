// The sex-determination board of the adolescence labs, as a student reads it: the board's hint, the
// chromosome letters above it and each child's label below it stand in bands of their own. The hint
// sat on the children's labels ("Girl" over "One from each parent"). A 3D text's lines are taken as
// high as the window draws its letters: its character size times its font size over ten, scaled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/ui/TextMesh.h"
#include "tests/experiments/biology/AdolescenceScenes.h"

namespace {

struct Band {
    float low, high;
};

// The heights a 3D text's lines take, centred on its position.
Band BandOf(const engine::GameObject* go) {
    auto* t = go->GetComponent<engine::TextMesh>();
    const int lines = 1 + static_cast<int>(std::count(t->text.begin(), t->text.end(), '\n'));
    const float half = lines * t->characterSize * t->fontSize / 10.f * go->transform()->lossyScale().y / 2;
    const float y = go->transform()->position().y;
    return {y - half, y + half};
}

TEST(AdolescenceBoard, ItsHintLiesBetweenTheLettersAndTheChildrensLabels) {
    adolescence_test::OnEachScene([&](auto&) {
        // (the board is put away until its tab opens it: found by name)
        engine::GameObject* hint = engine::testkit::AnyNamed("BoardHint");
        engine::GameObject* letter = engine::testkit::AnyNamed("MaleXLetter");
        ASSERT_TRUE(hint && letter);
        const Band h = BandOf(hint);
        EXPECT_LE(h.high, BandOf(letter).low) << "the hint reaches the chromosome letters";
        for (const char* child : {"girl1", "girl2", "boy1", "boy2"}) {
            engine::GameObject* label = engine::testkit::AnyNamed(std::string(child) + "Label");
            ASSERT_TRUE(label) << child;
            EXPECT_LE(BandOf(label).high, h.low) << child << "'s label reaches the hint";
        }
    });
}

}  // namespace
