// The subject catalogue: tiles from the local data file, icons cached under safe names, and the
// catalogues a server may send (empty, odd names, broken pictures).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "../AppScene.h"
#include "../ShellServer.h"
#include "engine/storage/AtomicFile.h"
#include "shell/VideoFiles.h"

namespace fs = std::filesystem;
using namespace shelltest;
using engine::Prefs;

namespace {

// Runs the catalogue screen against a test server that serves a fixture folder, and checks tiles,
// preferences, files on disk and log lines. The folder is a function-local static, made on first
// use and kept until the program ends, so it outlasts the tests that share it. Tests reach the
// catalogue in two ways: SignIn goes through the server, while ShowCatalogueOf writes the data
// file itself and then opens MainScreen. The video tests fill VideoURLs first, because showing the
// screen is what starts the downloads. Address building is tested on its own, without a scene.
FixtureRoot& Root() {
    static FixtureRoot root;
    return root;
}

// Files and server are set up once for the suite, so a test that changed a fixture file would
// change it for the tests after it. What differs per test is the app state, cleared in SetUp and
// TearDown.
class CatalogueScreen : public ShellServerTest {
  protected:
    static void SetUpTestSuite() {
        auto& r = Root();
        r.Write("schools.json", R"([{"schoolName": "Test School", "IsSchool": false, "Board": "CBSE"}])");
        // The catalogue value is a key into subjects.json: "odd names" leads to "odd" and so to
        // the four subjects listed there.
        r.Write("users.json", R"([
            {"schoolName": "Test School", "userName": "empty user", "catalogue": "empty"},
            {"schoolName": "Test School", "userName": "odd names", "catalogue": "odd"}])");
        // The first two subjects have path-like names but a real picture. The last two have plain
        // names and bad icons: none.png is never written, and text.png exists but holds text.
        r.Write("subjects.json", R"({"empty": [], "odd": [
            {"Board": "CBSE", "Standard": 9, "Subject": "../../x", "IconUrl": "{server}/files/icons/p.png", "UseCases": []},
            {"Board": "CBSE", "Standard": 9, "Subject": "/tmp/evil", "IconUrl": "{server}/files/icons/p.png", "UseCases": []},
            {"Board": "CBSE", "Standard": 9, "Subject": "Missing", "IconUrl": "{server}/files/icons/none.png", "UseCases": []},
            {"Board": "CBSE", "Standard": 9, "Subject": "Garbled", "IconUrl": "{server}/files/icons/text.png", "UseCases": []}]})");
        r.Write("config.json",
                R"({"AndroidVersion": "1.0.0", "WindowsVersion": "1.0.0", "MACVersion": "1.0.0"})");
        r.CopyFile(DemoRoot() + "/files/icons/physics.png", "files/icons/p.png");
        r.Write("files/icons/text.png", "this is not a picture");
        // The two videos differ in length, so a size check also tells which one was saved.
        r.Write("files/videos/a.mp4", std::string(300000, 'a'));
        // The space makes the address need escaping: it is requested as b%20c.mp4.
        r.Write("files/videos/b c.mp4", std::string(200000, 'b'));
        StartServer(r.path());
    }

    void SetUp() override {
        ShellServerTest::SetUp();
        FreshProcess();
        auto s = Settings();
        // All three roots point at the test server, so the requests stay on it whichever root the
        // build picks.
        s.serverRoots = {Http("/api/"), Http("/api/"), Http("/api/")};
        engine::BuildSettings::Apply(s);
    }
    void TearDown() override {
        // The test's AppScene is a local of the test body and is already destroyed at this point.
        FreshProcess();
        ShellServerTest::TearDown();
    }

    // A failed ASSERT here returns from this helper only; the calling test is marked failed but
    // runs on.
    static void SignIn(AppScene& app, const std::string& user) {
        ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen")) << AppScene::ShownScreen();
        AppScene::Type(AppScene::kSchoolField, "Test School");
        AppScene::Type(AppScene::kUserField, user);
        AppScene::Press(AppScene::kSignIn);
        ASSERT_TRUE(app.RunUntilShown("MainScreen")) << AppScene::ShownScreen();
        app.Settle(0.1);
    }

    // Shows the catalogue from a data file written here, as the sign-in would have left it.
    static void ShowCatalogueOf(AppScene& app, const std::string& text, int isSchool) {
        // Start-up has to reach the sign-in screen first; only then is the file planted and the
        // view changed.
        ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
        ASSERT_TRUE(
            engine::WriteFileAtomic(engine::AppFolders::PersistentDataPath() + "/quillet_data.mrv", text));
        // Set before the view changes, because the tile titles depend on it: 1 gives "9-Physics",
        // 0 gives "Physics".
        Prefs::SetInt("IsSchool", isSchool);
        shell::ViewController::instance->ChangeView(shell::MainScreen::instance.get());
        app.Settle(0.05);
    }

    // A folder that cannot be opened yields the end iterator, and so an empty set instead of an
    // exception.
    static std::set<fs::path> FilesUnder(const fs::path& folder) {
        std::set<fs::path> out;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator();
             ++it)
            if (it->is_regular_file()) out.insert(it->path());
        return out;
    }
};

}  // namespace

TEST_F(CatalogueScreen, AnEmptyCatalogueShowsTheNoSubjectMessage) {
    AppScene app;
    SignIn(app, "empty user");
    EXPECT_TRUE(AppScene::Tiles().empty());
    EXPECT_TRUE(AppScene::Visible(AppScene::kNoSubjects));
    // The server's empty list is stored as it came, which tells "no subjects" apart from a missing
    // or empty file.
    EXPECT_EQ(engine::ReadFile(engine::AppFolders::PersistentDataPath() + "/quillet_data.mrv"), "[]");
    EXPECT_EQ(Prefs::GetInt("IsSchool"), 0);
}

TEST_F(CatalogueScreen, ServerNamesWriteNothingOutsideTheDataFolderAndBrokenIconsAreNotCached) {
    AppScene app;
    // root is the wider folder around data. The sweep at the end starts from root, so a file that
    // climbed out of data through ".." is still found.
    const fs::path root = app.world.dataFolder();
    const fs::path data = engine::AppFolders::PersistentDataPath();
    SignIn(app, "odd names");
    // Titles are shown unaltered; only file names are made safe. The order is the sorted one, with
    // "Garbled" before "Missing" although the server lists them the other way round.
    EXPECT_EQ(AppScene::TileTitles(),
              (std::vector<std::string>{"../../x", "/tmp/evil", "Garbled", "Missing"}));
    ASSERT_TRUE(app.RunUntil([] {
        int pictured = 0;
        for (auto* tile : AppScene::Tiles())
            if (tile->GetComponentInChildren<engine::RawImage>(true)->texture) ++pictured;
        // Two is the most that can come, since the other two icons never turn into a texture.
        return pictured == 2;
    }));
    app.Settle(0.3);  // the broken downloads have finished too

    // Only the two real pictures are cached, each directly in "Icons"; the 404 body and the text
    // that is no picture were not kept.
    std::set<std::string> cached;
    for (const auto& entry : fs::directory_iterator(data / "Icons"))
        cached.insert(entry.path().filename().string());
    // Both subjects use the same p.png, so two files show that the cache names differ by subject
    // and not by address.
    EXPECT_EQ(cached.size(), 2u);
    // Joined as they come, the titles would have written root/x-0.mrv and /tmp/evil-0.mrv.
    EXPECT_FALSE(fs::exists(root / "x-0.mrv"));
    EXPECT_FALSE(fs::exists(data / "x-0.mrv"));
    EXPECT_FALSE(fs::exists("/tmp/evil-0.mrv"));
    for (const auto& file : FilesUnder(root)) {
        // A file in the data folder gives a path such as "Icons/name"; one outside it starts with
        // "..". An empty result means no relative path exists, which counts as outside too.
        const auto relative = fs::relative(file, data);
        EXPECT_FALSE(relative.empty() || *relative.begin() == "..") << file << " is outside the data folder";
    }
    EXPECT_TRUE(app.world.log().Contains("not downloaded"));
    EXPECT_TRUE(app.world.log().Contains("is not a picture"));
}

TEST_F(CatalogueScreen, TilesAreSortedBySubjectThenStandardWithSchoolTitles) {
    AppScene app;
    ShowCatalogueOf(app, R"([
        {"Board": "IGCSE", "Standard": 9, "Subject": "Physics", "IconUrl": "", "UseCases": []},
        {"Board": "CBSE", "Standard": 10, "Subject": "Chemistry", "IconUrl": "", "UseCases": [{"Module": "A"}]},
        {"Board": "CBSE", "Standard": 9, "Subject": "Chemistry", "IconUrl": "", "UseCases": [{"Module": "B"}]},
        {"Board": "CBSE", "Standard": 8, "Subject": "biology", "IconUrl": "", "UseCases": []}])",
                    1);
    // Case is ignored, as "biology" would come after "Chemistry" in byte order. Standards compare
    // as numbers, so 9 precedes 10, which text order would reverse. The IGCSE entry with standard
    // 9 is titled "9 & 10 -Physics", while the CBSE ones show their own number.
    EXPECT_EQ(AppScene::TileTitles(),
              (std::vector<std::string>{"8-biology", "9-Chemistry", "10-Chemistry", "9 & 10 -Physics"}));
    // The caption names the document's first subject, whatever comes first on screen.
    EXPECT_EQ(AppScene::TextOf(AppScene::kBoard), "Board : IGCSE");

    // Tile 1 is the third entry of the document. Getting module B and not A shows that each tile
    // keeps its own subject through the sorting.
    AppScene::Tiles()[1]->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Prefs::GetString("moduleDetails"), R"([{"Module":"B"}])");
    EXPECT_EQ(Prefs::GetString("selectedSubject"), "9-Chemistry");
    EXPECT_EQ(AppScene::ShownScreen(), "PhysicsScreen");
}

TEST_F(CatalogueScreen, WithoutSchoolTheTitlesAreTheBareSubjectNames) {
    AppScene app;
    ShowCatalogueOf(app, R"([
        {"Board": "CBSE", "Standard": 10, "Subject": "Physics", "IconUrl": "", "UseCases": []},
        {"Board": "CBSE", "Standard": 9, "Subject": "Physics", "IconUrl": "", "UseCases": []}])",
                    0);
    // Equal titles are not merged: two subjects give two tiles.
    EXPECT_EQ(AppScene::TileTitles(), (std::vector<std::string>{"Physics", "Physics"}));
}

TEST_F(CatalogueScreen, DataFilesThatAreNoCatalogueShowNoTileAndNeverCrash) {
    struct Case {
        const char* text;
        std::vector<std::string> tiles;
        bool noSubjectMessage;
        // Null means that the log is not checked for this case.
        const char* diagnostic;
    };
    // Only a valid empty list brings up the no-subject message; an empty file and broken content
    // show neither tiles nor message. Damage is contained per entry: a Standard given as the text
    // "9" drops that subject and keeps Biology, while a UseCases of the wrong type is reported but
    // its tile stays.
    const Case cases[] = {
        {"", {}, false, nullptr},
        {"[]", {}, true, nullptr},
        {"null", {}, false, "expected a list of subjects"},
        {"{\"Subject\": \"Physics\"}", {}, false, "expected a list of subjects"},
        {"<html>Server Error</html>", {}, false, "not JSON"},
        {R"([{"Board": "CBSE", "Standard": "9", "Subject": "Physics", "UseCases": []},
             {"Board": "CBSE", "Standard": 9, "Subject": "Biology", "UseCases": []}])",
         {"9-Biology"},
         false,
         "its Standard is not a whole number"},
        {R"([{"Board": "CBSE", "Standard": 9, "Subject": "Physics", "UseCases": {"Module": "x"}}])",
         {"9-Physics"},
         false,
         "UseCases: expected a list"},
    };
    for (const auto& c : cases) {
        // Every case needs a clean state, or the file and preferences of the previous one would
        // still be there. The scene of the previous round has been destroyed by then.
        FreshProcess();
        AppScene app;
        ShowCatalogueOf(app, c.text, 1);
        EXPECT_EQ(AppScene::TileTitles(), c.tiles) << c.text;
        EXPECT_EQ(AppScene::Visible(AppScene::kNoSubjects), c.noSubjectMessage) << c.text;
        if (c.diagnostic) {
            EXPECT_TRUE(app.world.log().Contains(c.diagnostic)) << c.text;
        }
    }
}

TEST_F(CatalogueScreen, RefreshRebuildsFromTheFileWithoutAskingTheServer) {
    AppScene app;
    ShowCatalogueOf(app, R"([{"Board": "CBSE", "Standard": 9, "Subject": "Physics", "UseCases": []}])", 1);
    ASSERT_EQ(AppScene::TileTitles().size(), 1u);
    // The file changes behind the app's back. There was no sign-in, and the server's fixtures have
    // no Biology, so the second tile can come only from reading this file again.
    ASSERT_TRUE(
        engine::WriteFileAtomic(engine::AppFolders::PersistentDataPath() + "/quillet_data.mrv",
                                R"([{"Board": "CBSE", "Standard": 9, "Subject": "Physics", "UseCases": []},
                                            {"Board": "CBSE", "Standard": 9, "Subject": "Biology", "UseCases": []}])"));
    AppScene::Press("MainScreen/UICanvas/ViewContent/RefreshButton");
    app.Settle(0.05);
    EXPECT_EQ(AppScene::TileTitles(), (std::vector<std::string>{"9-Biology", "9-Physics"}));
    EXPECT_TRUE(app.world.log().Contains("Clear cache DONE"));
}

TEST_F(CatalogueScreen, MissingVideosAreDownloadedOneAfterAnotherAndAFailureLeavesNoFile) {
    AppScene app;
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
    auto* screen = shell::MainScreen::instance.get();
    // Has to be set before ChangeView, which works through the list. The last address has no file
    // behind it.
    screen->VideoURLs = {Http("/files/videos/a.mp4"), Http("/files/videos/b%20c.mp4"),
                         Http("/files/videos/none.mp4")};
    const fs::path data = engine::AppFolders::PersistentDataPath();
    const std::string panel = "MainScreen/UICanvas/ViewContent/DownloadingVideoPanel";
    const std::string line = panel + "/LoadingText";
    shell::ViewController::instance->ChangeView(screen);
    std::vector<std::string> lines;
    // Notes the text each time it changes while the panel is up, and stops once the panel is gone.
    // The panel must therefore be visible at the first check, or the list stays empty.
    ASSERT_TRUE(app.RunUntil([&] {
        const std::string t = AppScene::TextOf(line);
        if (AppScene::Visible(panel) && (lines.empty() || lines.back() != t)) lines.push_back(t);
        return !AppScene::Visible(panel);
    }));
    // The failing third file still takes its turn in the count and does not stop the run.
    EXPECT_EQ(lines, (std::vector<std::string>{"Downloading file :1/3", "Downloading file :2/3",
                                               "Downloading file :3/3"}));
    EXPECT_EQ(fs::file_size(data / "a.mp4"), 300000u);
    // The saved name is the last part of the address with its escape left in, although the
    // server's own file is called "b c.mp4".
    EXPECT_EQ(fs::file_size(data / "b%20c.mp4"), 200000u);
    EXPECT_FALSE(fs::exists(data / "none.mp4"));
    // Logged at the end of the run even though one download failed.
    EXPECT_TRUE(app.world.log().Contains("all file is downloaded"));

    // Shown again: only the one that failed is fetched.
    lines.clear();
    shell::ViewController::instance->ChangeView(screen);
    ASSERT_TRUE(app.RunUntil([&] {
        const std::string t = AppScene::TextOf(line);
        if (AppScene::Visible(panel) && (lines.empty() || lines.back() != t)) lines.push_back(t);
        return !AppScene::Visible(panel);
    }));
    // VideoURLs still holds three addresses; the total counts only the files not yet on disk, so
    // it reads 1/1.
    EXPECT_EQ(lines, (std::vector<std::string>{"Downloading file :1/1"}));
}

TEST_F(CatalogueScreen, VideosListedByTheirPathComeFromTheBuildsServer) {
    AppScene app;
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
    auto* screen = shell::MainScreen::instance.get();
    // As the first scene lists them: paths on whatever server the build talks to.
    screen->VideoURLs = {"/files/videos/a.mp4", "/files/videos/b%20c.mp4"};
    const fs::path data = engine::AppFolders::PersistentDataPath();
    // The server is shared by the suite and another test fetches the same video, so requests are
    // counted from here and not from zero.
    const int before = Requests("GET /files/videos/a.mp4");
    shell::ViewController::instance->ChangeView(screen);
    ASSERT_TRUE(app.RunUntil([&] { return !AppScene::Visible("MainScreen/UICanvas/ViewContent/DownloadingVideoPanel"); }));
    // With an error code, file_size returns a huge value for a missing file instead of throwing,
    // so the comparison fails cleanly.
    std::error_code ec;
    EXPECT_EQ(fs::file_size(data / "a.mp4", ec), 300000u);
    EXPECT_EQ(fs::file_size(data / "b%20c.mp4", ec), 200000u);
    EXPECT_EQ(Requests("GET /files/videos/a.mp4", before + 1), before + 1);
}

TEST(VideoAddresses, APathIsTakenOnTheServerRootsHost) {
    const struct {
        std::string listed, root, fetched;
    } cases[] = {
        {"/files/videos/a.mp4", "http://127.0.0.1:8090/api/", "http://127.0.0.1:8090/files/videos/a.mp4"},
        {"/files/videos/a.mp4", "https://school.example/api/", "https://school.example/files/videos/a.mp4"},
        {"/files/videos/a.mp4", "https://school.example:8443/api/", "https://school.example:8443/files/videos/a.mp4"},
        {"/files/videos/a.mp4", "http://[::1]:8090/api/", "http://[::1]:8090/files/videos/a.mp4"},
        {"http://cdn.example/v/a.mp4", "http://127.0.0.1:8090/api/", "http://cdn.example/v/a.mp4"},
        {"//cdn.example/v/a.mp4", "http://127.0.0.1:8090/api/", "//cdn.example/v/a.mp4"},
        {"/files/videos/a.mp4", "", "/files/videos/a.mp4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::VideoAddresses({c.listed}, c.root), std::vector<std::string>{c.fetched})
            << c.listed << " on " << c.root;
}

TEST_F(CatalogueScreen, WithNoVideosThePanelComesAndGoesAtOnce) {
    AppScene app;
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
    // The scene brings its own list of videos, so it has to be emptied before the catalogue is
    // shown.
    shell::MainScreen::instance->VideoURLs.clear();
    ShowCatalogueOf(app, "[]", 0);
    EXPECT_FALSE(AppScene::Visible("MainScreen/UICanvas/ViewContent/DownloadingVideoPanel"));
    // Both counts are 0: nothing was found on disk and nothing was missing.
    EXPECT_TRUE(app.world.log().Contains("exist :0not exist :0"));
}
