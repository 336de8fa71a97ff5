// A screen element placed by world position (a screen point under a screen-space canvas) is laid
// out, drawn and hit where it was placed, whatever the canvas scale and the boxes above it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/RectTransformUtility.h"

using engine::GameObject;
using engine::RectTransformUtility;
using engine::Vector2;

namespace {

// Canvas / Holder (anchored to a corner, moved, scaled, turned) / Bubble (pointer with its own
// anchors and pivot) / Button.
std::string Scene(const std::string& canvasExtra, const std::string& holderRect) {
    return "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]"
           "},"
           "'components':[{'type':'Canvas'" +
           canvasExtra +
           "},{'type':'GraphicRaycaster'}],'children':["
           "{'id':2,'name':'Holder','rect':" +
           holderRect +
           ",'children':["
           "{'id':3,'name':'Pointer','rect':{'anchorMin':[1,0],'anchorMax':[1,0],'pivot':[0.2,0.8],"
           "'anchoredPosition':[-30,40],'sizeDelta':[80,40]},'components':[{'type':'Image'},{'type':'Button'}"
           "]}]}]},"
           "{'id':10,'name':'EventSystem','components':[{'type':'EventSystem'}]}]}";
}

TEST(PlaceByPosition, AnElementPlacedAtAScreenPointIsLaidOutAndHitThere) {
    engine::Screen::SetResolution(1920, 1080);
    struct Case {
        const char* name;
        const char* canvas;
        const char* holder;
    };
    for (const Case& c : {
             Case{"plain", "", "{'sizeDelta':[400,300]}"},
             Case{"scaled canvas", ",'scaleFactor':2", "{'sizeDelta':[400,300]}"},
             Case{"corner holder, moved and scaled", "",
                  "{'anchorMin':[0,1],'anchorMax':[0,1],'anchoredPosition':[300,-200],'sizeDelta':[200,100]},"
                  "'transform':{'scale':[1.5,0.5,1]}"},
             Case{"turned holder", "", "{'sizeDelta':[400,300]},'transform':{'rotation':[0,0,30]}"},
         }) {
        SCOPED_TRACE(c.name);
        engine::testkit::TestWorld world;
        auto loaded = world.LoadSceneText(Scene(c.canvas, c.holder));
        ASSERT_TRUE(loaded.ok) << loaded.error;
        world.Step();
        GameObject* pointer = GameObject::Find("Canvas/Holder/Pointer");
        for (Vector2 at : {Vector2{1500, 300}, Vector2{120, 900}}) {
            pointer->transform()->SetPosition({at.x, at.y, 0});
            Vector2 pivot;
            ASSERT_TRUE(RectTransformUtility::LocalToScreen(pointer->transform(), {0, 0}, pivot));
            EXPECT_NEAR(pivot.x, at.x, 0.05f);
            EXPECT_NEAR(pivot.y, at.y, 0.05f);
            // The world position reads back as placed, as before.
            EXPECT_NEAR(pointer->transform()->position().x, at.x, 0.05f);
            EXPECT_NEAR(pointer->transform()->position().y, at.y, 0.05f);
            // What the student sees there is the pointer.
            const Vector2 centre = RectTransformUtility::ScreenCenter(pointer->transform());
            EXPECT_EQ(engine::UiTestDriver::HitAt(centre), pointer);
        }
    }
}

}  // namespace
