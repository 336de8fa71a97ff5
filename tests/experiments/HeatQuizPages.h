#pragma once
// The heat-transfer quiz as a student walks it in a lab that carries it: each of the four pages
// answered right by clicks, and on each page, before and after the verdict, its picture is there to
// look at, whole on the screen and clear of every text and box of the page, at both screen sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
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

inline void ExpectThePictureInSight(engine::testkit::TestWorld& world, const std::string& panel, int page,
                                    bool judged) {
    const std::string picture = panel + "Quiz" + std::to_string(page) + "/Quiz" + std::to_string(page) + "Picture";
    on_screen::AtBothSizes(
        [&] {
            engine::GameObject* shown = engine::testkit::Obj(picture);
            ASSERT_TRUE(shown && shown->activeInHierarchy()) << picture << " not shown";
            auto* image = shown->GetComponent<engine::Image>();
            ASSERT_TRUE(image && image->enabled() && image->activeSprite()) << picture << " draws nothing";
            const engine::Rect at = on_screen::Laid(shown);
            EXPECT_GE(at.width, engine::Screen::width() / 10.f) << "too small to make out";
            EXPECT_GE(at.x, 0.f);
            EXPECT_GE(at.y, 0.f);
            EXPECT_LE(at.x + at.width, float(engine::Screen::width()));
            EXPECT_LE(at.y + at.height, float(engine::Screen::height()));
            for (const std::string& text : PageTexts(panel, page, judged)) {
                engine::GameObject* other = engine::testkit::Obj(text);
                ASSERT_TRUE(other && other->activeInHierarchy()) << text << " not shown";
                EXPECT_FALSE(at.Overlaps(on_screen::Laid(other))) << picture << " over " << text;
            }
        },
        [&] { world.Step(); });
}

// Walks the quiz open under `panel` (its path with a closing slash): each page's answers placed
// right and submitted, then on to the next page.
inline void WalkLookingAtEachPicture(engine::testkit::TestWorld& world, const std::string& panel) {
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ExpectThePictureInSight(world, panel, page, false);
        const std::string at = panel + "Quiz" + std::to_string(page) + "/";
        for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
            engine::testkit::Click(world, panel + mode);
            engine::testkit::Click(world, at + mode + "FillArea");
        }
        engine::testkit::Click(world, panel + "QuizSubmit");
        world.RunFor(0.2f);
        ASSERT_EQ(engine::testkit::TextOf(panel + "AnswerPanel/AnswerPanelText"), "That's Correct!");
        ExpectThePictureInSight(world, panel, page, true);
        if (page < 4) {
            engine::testkit::Click(world, panel + "QuizNext");
            world.RunFor(0.2f);
        }
    }
}

}  // namespace heat_quiz_pages
