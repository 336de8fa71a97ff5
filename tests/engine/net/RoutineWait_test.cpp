#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TestWorld.h"

namespace {

class Fetcher : public engine::Behaviour {
public:
    std::string body;
    long frames = 0;
    engine::Routine Fetch(std::string url) {
        auto req = engine::WebRequest::Get(url);
        req->SendWebRequest();
        co_await req;  // polled by the frame loop
        body = req->text();
    }
    void Update() override { ++frames; }
};

class RoutineWaitTest : public engine::DevServerTest {};

TEST_F(RoutineWaitTest, RoutineWaitsForAReplyPolledByTheLoop) {
    engine::testkit::TestWorld world;
    auto* f = engine::GameObject::Create("F")->AddComponent<Fetcher>();
    f->StartCoroutine(f->Fetch(Http("/_test/delay/200")));
    EXPECT_TRUE(f->body.empty());
    ASSERT_TRUE(world.RunUntilWall([&] { return !f->body.empty(); }, 10.0));
    EXPECT_EQ(f->body, "ok");
    EXPECT_GT(f->frames, 1) << "the frames went on while the request was in flight";
}

// On virtual time a frame can wait on the clock for the replies in flight: the reply then lands in
// the frame after the request went out, however long the server took, so a walk's seconds do not
// depend on the machine. Without the wait the frames go on while the request is in flight.
TEST_F(RoutineWaitTest, AFrameWaitingForRepliesSeesTheReplyNextFrame) {
    struct Case {
        double waitSeconds;
        bool replyNextFrame;
    };
    for (const Case& c : {Case{0, false}, Case{10, true}}) {
        SCOPED_TRACE(c.waitSeconds);
        engine::WebRequest::SetFrameWaitForReplies(c.waitSeconds);
        engine::testkit::TestWorld world;
        auto* f = engine::GameObject::Create("F")->AddComponent<Fetcher>();
        f->StartCoroutine(f->Fetch(Http("/_test/delay/300")));
        world.Step();
        world.Step();
        EXPECT_EQ(f->body == "ok", c.replyNextFrame) << f->body;
        EXPECT_TRUE(world.RunUntilWall([&] { return !f->body.empty(); }, 10.0));
        EXPECT_EQ(f->body, "ok");
        engine::WebRequest::SetFrameWaitForReplies(0);
    }
}

}  // namespace
