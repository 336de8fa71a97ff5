// The group downloader against the development server's test endpoints: success, failure with and
// without rollback, the events, the component's defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../AppScene.h"
#include "../ShellServer.h"
#include "shell/GroupDownloader.h"
#include "shell/GroupDownloaderComponent.h"

namespace fs = std::filesystem;
using namespace shelltest;

namespace {

// Runs the group downloader over real HTTP requests and checks what it reports against what lies
// on disk. A test names the files, attaches listeners, calls Download() and then steps a TestWorld
// until the run is over; the listeners have to be in place before that, as they collect the events
// into vectors of Seen. The checks then compare these events with the downloader's address lists,
// its progress and the files in its folder. Where both failure modes matter, one test body loops
// over them with a new world for each.
struct Seen {
    bool completed;
    std::string uri;
};

class GroupDownloads : public ShellServerTest {
  protected:
    // True once the run is no longer under way, false if the limit of 20 passes first. A cancelled
    // or failed run also ends it, so success has to be checked separately.
    static bool Finish(engine::testkit::TestWorld& world, const shell::GroupDownloader& d) {
        return world.RunUntilWall([&] { return !d.Downloading(); }, 20);
    }
    // The listeners hold references to both vectors, so these must still exist whenever the
    // downloader raises an event. The third event argument is dropped.
    static void Watch(shell::GroupDownloader& d, std::vector<Seen>& ok, std::vector<Seen>& failed) {
        d.OnDownloadSuccess.AddListener([&ok](bool c, const std::string& u, const std::string&) {
            ok.push_back({c, u});
        });
        d.OnDownloadFailure.AddListener([&failed](bool c, const std::string& u, const std::string&) {
            failed.push_back({c, u});
        });
    }
    // Maps "/_test/bytes/100" to the file name "100". Two addresses with the same last segment
    // would get the same name, so the lists used with it differ there.
    static void NameByLastSegment(shell::GroupDownloader& d, const std::vector<std::string>& urls) {
        std::map<std::string, std::string> m;
        for (const auto& u : urls) m[u] = u.substr(u.rfind('/') + 1);
        d.SetURIFilenameMap(m);
    }
    // A run of `urls`, files named by their last segment, its events collected.
    static std::unique_ptr<shell::GroupDownloader> Start(const std::vector<std::string>& urls, bool abandon,
                                                         std::vector<Seen>& ok, std::vector<Seen>& failed) {
        auto d = std::make_unique<shell::GroupDownloader>(urls);
        d->SetAbandonOnFailure(abandon);
        NameByLastSegment(*d, urls);
        Watch(*d, ok, failed);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(d->Download());
        return d;
    }
};

}  // namespace

TEST_F(GroupDownloads, TwoAddressesThatSucceedRaiseFalseThenTrue) {
    engine::testkit::TestWorld world;
    const std::vector<std::string> urls = {Http("/_test/bytes/100"), Http("/_test/bytes/200")};
    shell::GroupDownloader d(urls);
    NameByLastSegment(d, urls);
    std::vector<Seen> ok, failed;
    Watch(d, ok, failed);
    ASSERT_TRUE(d.Download());
    EXPECT_FALSE(d.Download()) << "a second run while one is under way";
    ASSERT_TRUE(Finish(world, d));
    ASSERT_EQ(ok.size(), 2u);
    // The flag tells whether the event ends the run: false while the second address is still to
    // come, true with the last one.
    EXPECT_FALSE(ok[0].completed);
    EXPECT_TRUE(ok[1].completed);
    EXPECT_TRUE(failed.empty());
    EXPECT_FLOAT_EQ(d.Progress(), 1.f);
    EXPECT_FALSE(d.DidError());
    EXPECT_TRUE(d.DidFinish());
    // The number in the address is the size of the body, so the name and the length can both be
    // checked from it.
    EXPECT_EQ(fs::file_size(fs::path(d.DownloadPath()) / "200"), 200u);
    EXPECT_GE(d.ElapsedTime(), 0);

    // With no addresses there is nothing to run, and Download() says so by returning false.
    shell::GroupDownloader empty;
    EXPECT_FALSE(empty.Download());
}

TEST_F(GroupDownloads, AFailureWithAndWithoutRollback) {
    for (bool abandon : {true, false}) {
        SCOPED_TRACE(abandon ? "abandon on failure" : "go on after a failure");
        engine::testkit::TestWorld world;
        // The failing address stands in the middle, so there is a finished file to roll back and a
        // later address that may or may not be tried.
        const std::vector<std::string> urls = {Http("/_test/bytes/10"), Http("/_test/status/404"),
                                               Http("/_test/bytes/30")};
        std::vector<Seen> ok, failed;
        auto run = Start(urls, abandon, ok, failed);
        shell::GroupDownloader& d = *run;
        ASSERT_TRUE(Finish(world, d));
        const fs::path folder = d.DownloadPath();
        EXPECT_FALSE(fs::exists(folder / "404"));
        if (abandon) {
            EXPECT_FALSE(fs::exists(folder / "10")) << "the completed file is rolled back";
            // Both the failed address and the one after it count as uncompleted. The first, whose
            // file was taken back, is not listed.
            EXPECT_EQ(d.UncompletedURLS(), (std::vector<std::string>{urls[1], urls[2]}));
            EXPECT_FLOAT_EQ(d.Progress(), 0.f);
            ASSERT_EQ(failed.size(), 1u);
            // With rollback the failure is what ends the run, so its event carries true although
            // one address was left.
            EXPECT_TRUE(failed[0].completed);
        } else {
            EXPECT_TRUE(fs::exists(folder / "10"));
            EXPECT_TRUE(fs::exists(folder / "30"));
            EXPECT_EQ(d.UncompletedURLS(), (std::vector<std::string>{urls[1]}));
            // A failed address counts as dealt with, so progress still reaches 1. The tolerance
            // allows for rounding in the sum of the parts.
            EXPECT_NEAR(d.Progress(), 1.f, 1e-5);
            ASSERT_EQ(ok.size(), 2u);
            ASSERT_EQ(failed.size(), 1u);
            EXPECT_EQ(failed[0].uri, urls[1]);
        }
    }
}

TEST_F(GroupDownloads, ANameThatWouldLeaveTheFolderIsAFailure) {
    engine::testkit::TestWorld world;
    const std::vector<std::string> urls = {Http("/_test/bytes/10")};
    shell::GroupDownloader d(urls);
    // Resolved against the download folder, this name points to a file beside it, which is where
    // the last check of the test looks.
    d.SetURIFilenameMap({{urls[0], "../outside"}});
    std::vector<Seen> ok, failed;
    Watch(d, ok, failed);
    // The bad name does not stop the run from starting; it surfaces as a failure event.
    ASSERT_TRUE(d.Download());
    ASSERT_TRUE(Finish(world, d));
    EXPECT_TRUE(ok.empty());
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_FALSE(fs::exists(fs::path(d.DownloadPath()).parent_path() / "outside"));
}

TEST_F(GroupDownloads, TheComponentNamesFilesByTheirLastSegmentAndDoesNotRollBack) {
    engine::testkit::TestWorld world;
    auto* go = engine::GameObject::Create("Downloads");
    auto* c = go->AddComponent<shell::GroupDownloaderComponent>();
    // Set before the first step, after which the component is expected to have its downloader.
    // Three entries, but two distinct addresses.
    c->_pendingUrls = {Http("/_test/bytes/64"), Http("/_test/status/500"), Http("/_test/bytes/64")};
    world.Step();
    ASSERT_TRUE(c->Downloader());
    ASSERT_TRUE(Finish(world, *c->Downloader()));
    EXPECT_EQ(c->Downloader()->DownloadPath(), engine::AppFolders::PersistentDataPath());
    // The failing address comes after this one, so a rollback would have removed the file.
    EXPECT_TRUE(fs::exists(fs::path(engine::AppFolders::PersistentDataPath()) / "64"));
    EXPECT_EQ(c->_uriToFilenames.size(), 2u) << "an address listed twice is downloaded once";
    EXPECT_EQ(c->Downloader()->UncompletedURLS().size(), 1u);
}

TEST_F(GroupDownloads, CancelStopsAtTheNextStepWithAndWithoutRollback) {
    for (bool abandon : {true, false}) {
        SCOPED_TRACE(abandon ? "abandon on failure" : "go on after a failure");
        engine::testkit::TestWorld world;
        const std::vector<std::string> urls = {Http("/_test/bytes/10"), Http("/_test/delay/600"),
                                               Http("/_test/bytes/30")};
        std::vector<Seen> ok, failed;
        auto run = Start(urls, abandon, ok, failed);
        shell::GroupDownloader& d = *run;
        // Waiting for the first success puts the cancel into the second request, which the server
        // is still holding back.
        ASSERT_TRUE(world.RunUntilWall([&] { return ok.size() == 1; }, 20));
        d.Cancel();
        EXPECT_FALSE(d.Downloading());
        ASSERT_TRUE(Finish(world, d));
        // The condition never holds, so this waits out the full 0.8. It is needed because
        // Downloading() was already false right after the cancel, which leaves Finish nothing to
        // wait for.
        world.RunUntilWall([] { return false; }, 0.8);  // time for a third request, were one sent
        const fs::path folder = d.DownloadPath();
        EXPECT_EQ(ok.size(), 1u);
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_EQ(failed[0].uri, urls[1]);
        EXPECT_FALSE(fs::exists(folder / "30")) << "nothing is downloaded after the cancel";
        EXPECT_FALSE(fs::exists(folder / "600"));
        if (abandon) {
            EXPECT_FALSE(fs::exists(folder / "10"));
            // The interrupted address and the untouched one are both uncompleted here; without
            // rollback the untouched one stays pending.
            EXPECT_EQ(d.UncompletedURLS(), (std::vector<std::string>{urls[1], urls[2]}));
            EXPECT_TRUE(failed[0].completed);
            EXPECT_FLOAT_EQ(d.Progress(), 0.f);
        } else {
            EXPECT_TRUE(fs::exists(folder / "10"));
            EXPECT_EQ(d.UncompletedURLS(), (std::vector<std::string>{urls[1]}));
            EXPECT_EQ(d.PendingURLS(), (std::vector<std::string>{urls[2]}));
            // False because urls[2] is still pending, so the run's list was not worked through.
            EXPECT_FALSE(failed[0].completed);
            // One address completed and one cancelled out of three gives 2/3.
            EXPECT_NEAR(d.Progress(), 2.f / 3, 1e-5);
        }
    }
}

TEST_F(GroupDownloads, ResetClearsTheRunButKeepsPendingAndPathsAndARollbackSparesEarlierRuns) {
    engine::testkit::TestWorld world;
    const std::vector<std::string> first = {Http("/_test/bytes/12"), Http("/_test/status/404")};
    shell::GroupDownloader d(first);
    d.SetAbandonOnFailure(false);
    NameByLastSegment(d, first);
    // Set so that Reset() has something to clear. The filename map takes precedence, as the file
    // "12" checked at the end shows.
    d.SetOnURIToFilename([](const std::string&) { return std::string("unused"); });
    ASSERT_TRUE(d.Download());
    d.Reset();
    EXPECT_FALSE(d.URIFilenameMap().empty()) << "ignored while a run is under way";
    ASSERT_TRUE(Finish(world, d));
    ASSERT_EQ(d.CompletedURLS().size(), 1u);
    ASSERT_EQ(d.UncompletedURLS().size(), 1u);

    d.Reset();
    EXPECT_TRUE(d.CompletedURLS().empty());
    EXPECT_TRUE(d.UncompletedURLS().empty());
    EXPECT_FLOAT_EQ(d.Progress(), 0.f);
    // Both sources of names are gone after a reset, which is why the second run below sets its own
    // map.
    EXPECT_TRUE(d.URIFilenameMap().empty());
    EXPECT_FALSE(d.OnURIToFilename());
    EXPECT_EQ(d.CompletedURLPaths().size(), 1u) << "the paths are kept";
    EXPECT_TRUE(d.UseURIFilenameMap());
    EXPECT_FALSE(d.DidError());

    // A second run that fails with rollback takes back its own files only.
    const std::vector<std::string> second = {Http("/_test/bytes/20"), Http("/_test/status/500")};
    d.SetPendingURLS(second);
    d.SetAbandonOnFailure(true);
    NameByLastSegment(d, second);
    ASSERT_TRUE(d.Download());
    ASSERT_TRUE(Finish(world, d));
    const fs::path folder = d.DownloadPath();
    EXPECT_FALSE(fs::exists(folder / "20"));
    EXPECT_TRUE(fs::exists(folder / "12")) << "the first run's file stays";
    // "20" did complete before the rollback, so only the failing address is listed.
    EXPECT_EQ(d.UncompletedURLS(), (std::vector<std::string>{second[1]}));
}
