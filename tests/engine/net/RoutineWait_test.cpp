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

}  // namespace
