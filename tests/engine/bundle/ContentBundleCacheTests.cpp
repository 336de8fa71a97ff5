/*
 * Drives ContentBundle::Request against a local DevServer and checks the result, the loaded bundle
 * and the files left in the cache folder. A test publishes an archive under the server's root,
 * requests its address with a version number, and lets WaitFor poll the web requests until this
 * one is done. The fixture shares one server between its tests, while a new TempRoot gives each
 * test an application folder of its own. A loaded bundle is handed out again for the same address
 * and version, so a test that wants the cache file opened must first unload the bundle.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/ContentBundle.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/net/ContentBundleRequest.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/testing/DevServer.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/bundle/BundleTestSupport.h"

namespace {
using engine::ContentBundle;
using engine::ContentBundleCache;
using engine::ContentBundleRequest;
using engine::DevServer;
using namespace bundletest;
namespace fs = std::filesystem;

// Frames until the request is done, as a routine waiting on it would see them.
bool WaitFor(const std::shared_ptr<ContentBundleRequest>& request, double seconds = 20) {
    // A steady clock keeps the limit right if the wall clock is changed meanwhile. The request is
    // looked at before the deadline, so one that is already done returns true without a single
    // poll.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->isDone()) {
        if (std::chrono::steady_clock::now() > until) return false;
        // The download moves on only while this thread polls; sleeping alone would run into the
        // deadline.
        engine::WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Names of whatever lies in the cache folder, partial downloads included. The order is the file
// system's, so callers compare whole lists only where one file or none is expected.
std::vector<std::string> CacheFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code the iterator does not throw: a folder that does not exist yet gives the
    // end iterator, and so an empty list.
    for (fs::directory_iterator it(ContentBundleCache::Folder(), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

class BundleCacheTest : public ::testing::Test {
  protected:
    // Started on first use and kept until the process ends. Files published by one test stay on it
    // for the later ones, since the fixture removes none.
    static DevServer& Server() {
        static DevServer server;
        // Remembers the attempt, not its success: after a failed start each test fails at once in
        // SetUp instead of trying to start the server again.
        static bool tried = false;
        if (!tried) {
            tried = true;
            server.Start(DevServer::DefaultBinary(QUILLET_BIN_DIR));
        }
        return server;
    }
    void SetUp() override { ASSERT_TRUE(Server().running()) << Server().error(); }
    // Runs before the fixture's members are destroyed, so the bundles are unloaded while their
    // files are still there. The list of loaded bundles is static and would otherwise carry over
    // into the next test.
    void TearDown() override { ContentBundle::UnloadAllContentBundles(true); }

    // Puts a bundle on the server; returns its address.
    static std::string Publish(const std::string& file, const Entries& entries) {
        const std::string path = Server().root() + "/files/" + file;
        fs::create_directories(fs::path(path).parent_path());
        // EXPECT, because an ASSERT can only be used in a function that returns nothing. An
        // address comes back even if the write failed, and the test then goes on to its own
        // checks.
        EXPECT_TRUE(WriteZip(path, entries));
        return Server().HttpUrl("/files/" + file);
    }
    // As Publish, but the bytes are served as they are, for bodies that are no proper archive.
    static std::string PublishBytes(const std::string& file, const std::string& bytes) {
        const std::string path = Server().root() + "/files/" + file;
        fs::create_directories(fs::path(path).parent_path());
        WriteAll(path, bytes);
        return Server().HttpUrl("/files/" + file);
    }

    TempRoot root;
};

TEST_F(BundleCacheTest, DownloadsOnceThenOpensFromTheCacheWithoutNetwork) {
    DevServer server;  // its own server, so the test can take the network away
    ASSERT_TRUE(server.Start(DevServer::DefaultBinary(QUILLET_BIN_DIR))) << server.error();
    ASSERT_TRUE(WriteZip(server.root() + "/files/optics.zip", LabBundle()));
    const std::string url = server.HttpUrl("/files/optics.zip");

    auto first = ContentBundle::Request(url, 1);
    ASSERT_TRUE(WaitFor(first));
    ASSERT_EQ(first->result(), ContentBundleRequest::Result::Success) << first->error();
    EXPECT_FALSE(first->fromCache());
    EXPECT_EQ(first->responseCode(), 200);
    EXPECT_EQ(first->downloadProgress(), 1.0f);
    ASSERT_NE(first->bundle(), nullptr);
    EXPECT_EQ(first->bundle()->name(), "optics-lab");
    // The version is part of the file name, after the hash of the address. Comparing the full list
    // also shows that no partial file stayed behind.
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{ContentBundleCache::AddressHash(url) + "-v1.zip"}));
    // Without this the second request would be given the loaded bundle, as the third one is below,
    // and the cache file would not be opened.
    first->bundle()->Unload(true);

    server.Stop();
    auto second = ContentBundle::Request(url, 1);
    // Checked before any poll: a cached bundle has to be ready when Request returns.
    EXPECT_TRUE(second->isDone()) << "a cached bundle needs no frames";
    ASSERT_EQ(second->result(), ContentBundleRequest::Result::Success) << second->error();
    EXPECT_TRUE(second->fromCache());
    ASSERT_NE(second->bundle(), nullptr);
    // The first request still holds its bundle, and the scene list of an unloaded bundle can still
    // be read.
    EXPECT_EQ(second->bundle()->GetAllScenePaths(), first->bundle()->GetAllScenePaths());
    EXPECT_EQ(second->bundle()->ReadText("scenes/Optics.json"), SceneJson("Prism"));

    // Asked for again while it is still loaded: the same bundle, not a second copy.
    auto third = ContentBundle::Request(url, 1);
    EXPECT_EQ(third->bundle(), second->bundle());

    // Another version cannot come from the cache, and with no server it fails.
    auto other = ContentBundle::Request(url, 2);
    ASSERT_TRUE(WaitFor(other));
    EXPECT_EQ(other->result(), ContentBundleRequest::Result::ConnectionError);
    EXPECT_EQ(other->bundle(), nullptr);
}

TEST_F(BundleCacheTest, NewVersionDownloadsAgainAndReplacesTheOldOne) {
    const std::string url = Publish("bundles/versions.zip", LabBundle("lab-one"));
    auto v1 = ContentBundle::Request(url, 1);
    ASSERT_TRUE(WaitFor(v1));
    ASSERT_NE(v1->bundle(), nullptr) << v1->error();
    EXPECT_EQ(v1->bundle()->name(), "lab-one");
    v1->bundle()->Unload(true);

    Publish("bundles/versions.zip", LabBundle("lab-two"));
    auto v2 = ContentBundle::Request(url, 2);
    ASSERT_TRUE(WaitFor(v2));
    ASSERT_NE(v2->bundle(), nullptr) << v2->error();
    EXPECT_FALSE(v2->fromCache());
    EXPECT_EQ(v2->bundle()->name(), "lab-two");
    // One name in the list means that storing version 2 also removed the version 1 file of this
    // address.
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{ContentBundleCache::AddressHash(url) + "-v2.zip"}));
    v2->bundle()->Unload(true);

    // The same version again is the cached one, even though the server's file changed since.
    Publish("bundles/versions.zip", LabBundle("lab-three"));
    auto again = ContentBundle::Request(url, 2);
    ASSERT_TRUE(again->isDone());
    EXPECT_TRUE(again->fromCache());
    EXPECT_EQ(again->bundle()->name(), "lab-two");
}

TEST_F(BundleCacheTest, FailedOrRefusedDownloadsLeaveNoCacheEntry) {
    // A good bundle of another address is in the cache and must survive every failure below.
    const std::string goodUrl = Publish("good.zip", LabBundle());
    auto good = ContentBundle::Request(goodUrl, 1);
    ASSERT_TRUE(WaitFor(good));
    ASSERT_NE(good->bundle(), nullptr) << good->error();
    // The good bundle also stays loaded throughout, which is why exactly one loaded bundle is
    // expected at the end.
    const auto cachedBefore = CacheFiles();

    std::string zip = ReadAll(Server().root() + "/files/good.zip");
    std::string flipped = zip;
    // Byte 46 lies in the compressed data of the first entry, "bundle.json": 30 bytes of fixed
    // local header and 11 of name put the start of the data at 41. The archive's directory stays
    // whole, so the damage shows only when the entry is unpacked and its checksum compared.
    flipped[46] ^= 0x55;
    Entries unsafe = LabBundle();
    unsafe.push_back({"../../escape.txt", "x"});
    struct Case {
        const char* label;
        std::string url;
        ContentBundleRequest::Result result;
        const char* errorFragment;
    };
    // The expected results fall into three groups: a body that arrived but is no acceptable bundle
    // is a DataProcessingError, an HTTP error status is a ProtocolError, and a transfer that broke
    // off is a ConnectionError.
    const std::vector<Case> cases = {
        {"garbage", PublishBytes("garbage.zip", "<html>Service unavailable</html>"),
         ContentBundleRequest::Result::DataProcessingError, "not a zip archive"},
        {"half a zip", PublishBytes("half.zip", zip.substr(0, zip.size() / 2)),
         ContentBundleRequest::Result::DataProcessingError, "refused"},
        {"damaged entry", PublishBytes("flipped.zip", flipped),
         ContentBundleRequest::Result::DataProcessingError, "damaged"},
        {"unsafe entry", Publish("unsafe.zip", unsafe), ContentBundleRequest::Result::DataProcessingError,
         "a \"..\" segment"},
        {"missing", Server().HttpUrl("/files/nothing-here.zip"), ContentBundleRequest::Result::ProtocolError,
         ""},
        {"server error", Server().HttpUrl("/_test/status/500"), ContentBundleRequest::Result::ProtocolError,
         ""},
        {"cut off", Server().HttpUrl("/_test/truncate/100000"), ContentBundleRequest::Result::ConnectionError,
         ""},
    };
    for (const auto& c : cases) {
        auto request = ContentBundle::Request(c.url, 1);
        ASSERT_TRUE(WaitFor(request)) << c.label;
        EXPECT_EQ(request->result(), c.result) << c.label << ": " << request->error();
        EXPECT_FALSE(request->error().empty()) << c.label;
        EXPECT_NE(request->error().find(c.errorFragment), std::string::npos)
            << c.label << ": " << request->error();
        EXPECT_EQ(request->bundle(), nullptr) << c.label;
        EXPECT_FALSE(ContentBundleCache::Has(c.url, 1)) << c.label;
        // Has asks about one finished entry; the listing would also show a partial file under
        // another name, or the loss of the good bundle.
        EXPECT_EQ(CacheFiles(), cachedBefore) << c.label;
    }
    EXPECT_EQ(ContentBundle::GetAllLoadedBundles().size(), 1u);
}

// Scenes a school tablet could not build: too deep for its stack, too many objects or too much text
// for its memory, each in an archive that passes every other check.
Entries BundleWithScene(const std::string& scene) {
    // The manifest lists the scene, so opening the bundle has to check it.
    return {{"bundle.json", Manifest("hostile-lab", {"scenes/Lab.json"})}, {"scenes/Lab.json", scene}};
}
// Builds `levels` objects, each the child of the one before: 2 gives
// {"objects":[{"children":[{}]}]}. Every level adds an array and an object to the JSON, so the
// text nests 2 * levels + 1 deep.
std::string DeepScene(size_t levels) {
    std::string text = R"({"objects":[)";
    for (size_t i = 1; i < levels; ++i) text += R"({"children":[)";
    text += "{}";
    for (size_t i = 1; i < levels; ++i) text += "]}";
    return text + "]}";
}
// The first object is written without a comma, so the loop starts at 1: a count of 3 gives
// {"objects":[{},{},{}]}. A count of 0 would still give one object.
std::string ManyObjects(size_t count) {
    std::string text = R"({"objects":[{})";
    for (size_t i = 1; i < count; ++i) text += ",{}";
    return text + "]}";
}

TEST_F(BundleCacheTest, ABundleWithAScenePastTheLimitsIsRefusedAndNotKept) {
    using engine::SceneLimits;
    struct Case {
        const char* label;
        std::string scene;
        const char* errorFragment;
    };
    // The two depth cases meet different limits. 13400 levels nest 26801 deep as JSON, past the
    // 1024 that the text itself may nest. One level past the 256 allowed for objects is 257, which
    // nests only 515 deep, so it passes the first limit and is stopped by the second. The text
    // case is a valid empty scene followed by spaces, so only its length, 14 bytes over the limit,
    // can be at fault.
    const Case cases[] = {
        {"13,400 levels deep", DeepScene(13400), "nests deeper than 1024 levels"},
        {"one level past the depth", DeepScene(SceneLimits::kMaxDepth + 1), "nest deeper than 256 levels"},
        {"one object too many", ManyObjects(SceneLimits::kMaxObjects + 1), "more than 50000 objects"},
        {"too much text", R"({"objects":[]})" + std::string(SceneLimits::kMaxTextBytes, ' '),
         "a scene may hold"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has its own address, so no answer can come from an earlier case.
        const std::string url = Publish("limits-" + std::to_string(n++) + ".zip", BundleWithScene(c.scene));
        auto request = ContentBundle::Request(url, 1);
        ASSERT_TRUE(WaitFor(request)) << c.label;
        EXPECT_EQ(request->result(), ContentBundleRequest::Result::DataProcessingError) << c.label;
        EXPECT_NE(request->error().find(c.errorFragment), std::string::npos)
            << c.label << ": " << request->error();
        // error() names the limit that was passed, while reason() is the same plain sentence in
        // all four cases.
        EXPECT_EQ(request->reason(), "the experiment is too large for this device") << c.label;
        EXPECT_FALSE(ContentBundleCache::Has(url, 1)) << c.label;
        EXPECT_TRUE(CacheFiles().empty()) << c.label;
    }
    // One kept by an earlier version of the app is let go, and the server's bundle fetched again.
    const std::string url = Publish("mended.zip", LabBundle());
    // No download has succeeded in this test, so the folder may not exist yet, and the archive
    // cannot be written without it.
    fs::create_directories(ContentBundleCache::Folder());
    // Planted under the very name the cache gives version 1 of this address, so the request finds
    // it first, has to refuse it and must then download.
    ASSERT_TRUE(WriteZip(ContentBundleCache::FileFor(url, 1), BundleWithScene(DeepScene(13400))));
    auto request = ContentBundle::Request(url, 1);
    ASSERT_TRUE(WaitFor(request));
    ASSERT_NE(request->bundle(), nullptr) << request->error();
    EXPECT_FALSE(request->fromCache());
    EXPECT_EQ(request->bundle()->name(), "optics-lab");
}

TEST_F(BundleCacheTest, TwoRequestsInFlightForOneBundleShareIt) {
    const std::string url = Publish("twice.zip", LabBundle());
    auto first = ContentBundle::Request(url, 1);
    // Asked for before anything is polled, so the first request cannot have delivered its bundle
    // yet.
    auto second = ContentBundle::Request(url, 1);
    ASSERT_TRUE(WaitFor(first));
    ASSERT_TRUE(WaitFor(second));
    ASSERT_NE(first->bundle(), nullptr) << first->error();
    EXPECT_EQ(second->bundle(), first->bundle());
    EXPECT_EQ(ContentBundle::GetAllLoadedBundles().size(), 1u);
    EXPECT_EQ(CacheFiles().size(), 1u);
}

TEST_F(BundleCacheTest, AbortedDownloadEndsWithoutACacheEntry) {
    auto request = ContentBundle::Request(Server().HttpUrl("/_test/delay/2000"), 1);
    EXPECT_FALSE(request->isDone());
    request->Abort();
    // Abort finishes the request by itself, with no poll after it. The result is the same as for a
    // lost connection; only the error text tells the two apart.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), ContentBundleRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(BundleCacheTest, DamagedCacheFileIsDownloadedAgain) {
    const std::string url = Publish("redo.zip", LabBundle());
    fs::create_directories(ContentBundleCache::Folder());
    // Lies where version 4 of this address would be cached. A cache file that does not open has to
    // count as a miss, not as the answer to the request.
    WriteAll(ContentBundleCache::FileFor(url, 4), "left over by a crash");

    auto request = ContentBundle::Request(url, 4);
    ASSERT_TRUE(WaitFor(request));
    ASSERT_NE(request->bundle(), nullptr) << request->error();
    EXPECT_FALSE(request->fromCache());
    EXPECT_EQ(request->bundle()->name(), "optics-lab");
}

TEST_F(BundleCacheTest, ClearCacheRemovesEveryCachedBundle) {
    for (const char* name : {"a.zip", "b.zip"}) {
        // The bundles are named "lab-a" and "lab-b" after the first letter of their files; two
        // addresses give two cache files, even with the same version.
        auto r = ContentBundle::Request(Publish(name, LabBundle(std::string("lab-") + name[0])), 1);
        ASSERT_TRUE(WaitFor(r));
        ASSERT_NE(r->bundle(), nullptr) << r->error();
    }
    EXPECT_EQ(CacheFiles().size(), 2u);
    ContentBundle::UnloadAllContentBundles(true);
    engine::Log::Capture log;
    EXPECT_TRUE(ContentBundle::ClearCache());
    EXPECT_TRUE(CacheFiles().empty());
    EXPECT_TRUE(log.Contains("Content bundle cache cleared"));
}

}  // namespace

namespace engine {
namespace {
// A process killed mid-download leaves its partial file; the next run's first download sweeps it.
TEST_F(BundleCacheTest, PartialDownloadsOfAnEarlierRunAreSweptAway) {
    fs::create_directories(ContentBundleCache::Folder());
    // The partial file belongs to another address than the one requested below, so the sweep has
    // to cover the whole folder and not just the bundle being fetched.
    const fs::path stale =
        fs::path(ContentBundleCache::Folder()) / "0123abcd-v1.zip.part-00ff00ff00ff00ff.part";
    WriteAll(stale.string(), "half a bundle");
    const std::string url = Publish("sweep.zip", LabBundle());
    auto request = ContentBundle::Request(url, 1);
    ASSERT_TRUE(WaitFor(request));
    EXPECT_EQ(request->result(), ContentBundleRequest::Result::Success) << request->error();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{ContentBundleCache::AddressHash(url) + "-v1.zip"}));
}

// ... and so does the start of the next run, before any download: a student who only opens cached
// experiments gets the space back too. A cached bundle stays.
TEST_F(BundleCacheTest, PartialDownloadsOfAnEarlierRunGoAtTheNextStart) {
    const std::string url = Publish("kept.zip", LabBundle());
    auto request = ContentBundle::Request(url, 1);
    ASSERT_TRUE(WaitFor(request));
    ASSERT_EQ(request->result(), ContentBundleRequest::Result::Success) << request->error();
    const std::string cached = ContentBundleCache::AddressHash(url) + "-v1.zip";
    // Two forms of partial name, with and without the last ".part". They are written after the
    // download above, so its own sweep cannot be what removes them.
    for (const char* name :
         {"0123abcd-v1.zip.part-00ff00ff00ff00ff", "0123abcd-v1.zip.part-00ff00ff00ff00ff.part"})
        WriteAll((fs::path(ContentBundleCache::Folder()) / name).string(), "half a bundle");
    engine::testkit::TestWorld world;
    // Set again once the world exists, so that the step below works on the cache folder filled
    // above.
    engine::AppFolders::SetRoot(root.path());  // the next run, on the same device
    world.Step();
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{cached}));
}
}  // namespace
}  // namespace engine
