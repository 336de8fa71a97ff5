#pragma once
// The heat-transfer quiz as a student walks it in a lab that carries it: each of the four pages
// answered right by clicks, and on each page, before and after the verdict, its picture is there to
// look at, whole on the screen and clear of every text and box of the page, at both screen sizes. Once
// the first two pages are answered their picture is the answer picture, its key under it naming each
// way of heat, and the page's title banner keeps its look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "tests/experiments/OnScreen.h"

namespace heat_quiz_pages {

// What a page's picture must keep clear of: the page's title, its sentences and boxes, the answer
// buttons, and once judged the verdict and the page's closing words.
inline std::vector<std::string> PageTexts(const std::string& panel, int page, bool judged) {
    const std::string at = panel + "Quiz" + std::to_string(page) + "/";
    std::vector<std::string> texts = {at + "Quiz" + std::to_string(page) + "Image", panel + "AnswersCaption"};
    for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
        texts.push_back(at + "Q" + std::to_string(page) + mode + "What");
        texts.push_back(at + mode + "FillArea");
        if (!judged) texts.push_back(panel + mode);
    }
    if (judged) {
        texts.push_back(panel + "AnswerPanel");
        if (page == 3) texts.push_back(at + "AnswerArrows/Arrows");
        if (page == 4) texts.push_back(at + "Quiz4Reveal/Quiz4RevealText");
    }
    return texts;
}

inline void ExpectInSightClearOf(const engine::Rect& at, const std::string& what, const std::vector<std::string>& texts) {
    EXPECT_GE(at.x, 0.f) << what;
    EXPECT_GE(at.y, 0.f) << what;
    EXPECT_LE(at.x + at.width, float(engine::Screen::width())) << what;
    EXPECT_LE(at.y + at.height, float(engine::Screen::height())) << what;
    for (const std::string& text : texts) {
        engine::GameObject* other = engine::testkit::Obj(text);
        ASSERT_TRUE(other && other->activeInHierarchy()) << text << " not shown";
        EXPECT_FALSE(at.Overlaps(on_screen::Laid(other))) << what << " over " << text;
    }
}

// The picture file a page's picture shows: "HeatQuiz<n>" before the verdict, "HeatQuiz<n>Answer"
// after it on the pages that have an answer picture.
inline std::string PictureFile(int page, bool judged) {
    return "HeatQuiz" + std::to_string(page) + (judged && page <= 2 ? "Answer" : "") + ".png";
}

inline void ExpectThePictureInSight(engine::testkit::TestWorld& world, const std::string& panel, int page,
                                    bool judged) {
    const std::string n = std::to_string(page);
    const std::string picture = panel + "Quiz" + n + "/Quiz" + n + "Picture";
    on_screen::AtBothSizes(
        [&] {
            engine::GameObject* shown = engine::testkit::Obj(picture);
            ASSERT_TRUE(shown && shown->activeInHierarchy()) << picture << " not shown";
            auto* image = shown->GetComponent<engine::Image>();
            ASSERT_TRUE(image && image->enabled() && image->activeSprite() && image->activeSprite()->texture)
                << picture << " draws nothing";
            const std::string file = image->activeSprite()->path;
            const std::string want = PictureFile(page, judged);
            EXPECT_TRUE(file.size() >= want.size() && file.compare(file.size() - want.size(), want.size(), want) == 0)
                << picture << " shows " << file << ", not " << want;
            const engine::Rect at = on_screen::Laid(shown);
            EXPECT_GE(at.width, engine::Screen::width() / 10.f) << "too small to make out";
            const std::vector<std::string> texts = PageTexts(panel, page, judged);
            ExpectInSightClearOf(at, picture, texts);
            // The key names each way of heat in its marks' colour, under the answer picture only.
            if (page > 2) return;
            engine::Transform* keyAt = shown->transform()->Find("Quiz" + n + "Key");
            engine::GameObject* key = keyAt ? keyAt->gameObject() : nullptr;
            ASSERT_TRUE(key) << "page " << page << " has no key";
            EXPECT_EQ(key->activeInHierarchy(), judged) << "the key shows with the answer picture only";
            if (!judged) return;
            for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
                const std::string row = picture + "/Quiz" + n + "Key/Quiz" + n + "Key" + mode;
                ASSERT_EQ(engine::testkit::ShownTextOf(row), mode);
                const engine::Rect r = on_screen::Laid(engine::testkit::Obj(row));
                EXPECT_GE(r.height, 16.f) << row << " too small to read";
                EXPECT_FALSE(r.Overlaps(at)) << row << " over its picture";
                ExpectInSightClearOf(r, row, texts);
            }
        },
        [&] { world.Step(); });
}

// The page's title banner: what it draws, to hold to before and after the verdict.
struct Banner {
    std::shared_ptr<engine::Sprite> sprite;
    bool drawn = false;
    bool operator==(const Banner&) const = default;
};
inline Banner BannerOf(const std::string& panel, int page) {
    const std::string n = std::to_string(page);
    engine::GameObject* banner = engine::testkit::Obj(panel + "Quiz" + n + "/Quiz" + n + "Image");
    auto* image = banner ? banner->GetComponent<engine::Image>() : nullptr;
    if (!image) return {};
    return {image->activeSprite(), image->enabled() && banner->activeInHierarchy()};
}

// Walks the quiz open under `panel` (its path with a closing slash): each page's answers placed
// right and submitted, then on to the next page.
inline void WalkLookingAtEachPicture(engine::testkit::TestWorld& world, const std::string& panel) {
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ExpectThePictureInSight(world, panel, page, false);
        const Banner banner = BannerOf(panel, page);
        EXPECT_TRUE(banner.drawn);
        const std::string at = panel + "Quiz" + std::to_string(page) + "/";
        for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
            engine::testkit::Click(world, panel + mode);
            engine::testkit::Click(world, at + mode + "FillArea");
        }
        engine::testkit::Click(world, panel + "QuizSubmit");
        world.RunFor(0.2f);
        ASSERT_EQ(engine::testkit::TextOf(panel + "AnswerPanel/AnswerPanelText"), "That's Correct!");
        ExpectThePictureInSight(world, panel, page, true);
        EXPECT_TRUE(BannerOf(panel, page) == banner) << "the title banner changed its look with the verdict";
        if (page < 4) {
            engine::testkit::Click(world, panel + "QuizNext");
            world.RunFor(0.2f);
        }
    }
}

}  // namespace heat_quiz_pages
