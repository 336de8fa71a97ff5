// The roads of the first scene "UI": start-up (probe, token, configuration), the sign-in form
// (school check, user check, catalogue), the stored login, the deep link, and the catalogue's
// icons and missing videos.
#include <fstream>

#include "HostileRun.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;
using shelltest::AppScene;

namespace hostile {
namespace {

// SeenOnFirstScene builds the same wording from the live screen, and Road::Matches compares the
// two with == unless the road sets prefixMatch. A changed word or comma here has to be changed
// there too.
const std::string kErrorNoInternet = std::string("error box: ") + shelltest::kNoInternet;
const std::string kErrorNotAuthorized = std::string("error box: ") + shelltest::kNotAuthorized;
const std::string kFormNoInternet = std::string("sign-in form, internet message: ") + shelltest::kNoInternet;
const std::string kFormRefusal = std::string("sign-in form, refusal: ") + shelltest::kRefusal;
const char* kCatalogue = "catalogue: 3 tiles";
// This is the zero-tile text of SeenOnFirstScene while the no-subjects message is hidden. With the
// message visible its text takes the place of "no message", which is how a failed fetch is told
// from a real empty list.
const char* kEmptyCatalogue = "catalogue: 0 tiles, no message";

// A small catalogue the stored login's earlier start left behind.
const char* kOldCatalogue =
    R"([{"Board":"CBSE","Standard":9,"Subject":"Physics","IconUrl":"","UseCases":[]}])";

// The old catalogue holds one record, so one tile marks it as the earlier start's file, while a
// fresh fetch gives the demo student three. The plural stays because SeenOnFirstScene appends "
// tiles" to whatever count it finds.
const char* kOldCatalogueShown = "catalogue: 1 tiles";

void StartApp(RoadRun& run) { run.Start(); }

// The login an earlier start left on the device; set once the app has begun (its first start
// empties the store).
void StoreLogin() {
    engine::Prefs::SetInt("loginStatus", 1);
    engine::Prefs::SetString("unique_id", "Demo School");
    engine::Prefs::SetString("userName", "student one");
}

std::string StoredLoginKept(RoadRun& run) {
    // ReadFile gives an optional, and an empty optional never equals a string, so a deleted data
    // file is reported here as well as a rewritten one. The road's prepare has to have set oldData
    // to the text it wrote.
    if (engine::ReadFile(run.DataFile()) != run.oldData) return "the earlier data file was replaced";
    if (engine::Prefs::GetInt("loginStatus") != 1) return "\"loginStatus\" was reset";
    if (engine::Prefs::GetString("unique_id") != "Demo School" ||
        engine::Prefs::GetString("userName") != "student one")
        return "the stored login was replaced by \"" + engine::Prefs::GetString("unique_id") + "\", \"" +
               engine::Prefs::GetString("userName") + "\"";
    return "";
}

// A catalogue reply of many bad records costs a few lines of log, however often it is read.
std::string BoundedLog(RoadRun& run) {
    size_t lines = 0;
    for (const auto& line : run.app->world.log().Lines())
        if (line.find("catalogue") != std::string::npos) ++lines;
    // The limit is on the total and not per reply: 100 matching lines still pass and 101 are
    // reported. One line per bad record would go over it as soon as a reply held more than a
    // hundred of them.
    return lines > 100 ? std::to_string(lines) + " log lines on the catalogue" : "";
}

// Used as the prepare of the icon and video roads, so it runs without a fault. The assertions
// return from this function on failure, which is why it is void.
void StartSignedIn(RoadRun& run) {
    ASSERT_NO_FATAL_FAILURE(run.Start());
    SignInByForm(run);
    ASSERT_TRUE(run.RunUntil([] {
        return AppScene::ShownScreen() == "MainScreen" && AppScene::Tiles().size() == 3;
    })) << SeenOnFirstScene();
    // The icons of the first showing come in before the fault.
    ASSERT_TRUE(run.RunUntil([] { return engine::WebRequest::InFlightCount() == 0; }));
    run.Settle(0.1);
}

size_t TilesWithIcons() {
    size_t n = 0;
    for (auto* tile : AppScene::Tiles())
        if (auto* raw = tile->GetComponentInChildren<engine::RawImage>(true); raw && raw->texture) ++n;
    return n;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "aa" with "a" to "ab" becomes "abab" and stops. The searched text must not
// be empty, since an empty one matches at each position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The in-flight count is also zero before the first request has gone out. A step that sets off
// downloads therefore has to let the app settle for a moment before this is asked, as the icon and
// video roads do with 0.05 s.
bool CatalogueShownAndQuiet() {
    return AppScene::ShownScreen() == "MainScreen" && engine::WebRequest::InFlightCount() == 0;
}

bool VideoPanelOpen() { return AppScene::Visible("MainScreen/UICanvas/ViewContent/DownloadingVideoPanel"); }

// The name is the last part of kVideoPath, under which the download is stored; the two have to
// change together.
fs::path VideoFile(RoadRun& run) { return run.DataFolder() / "clip.mp4"; }

// Showing the screen once more makes it look at VideoURLs again, so the list has to be set before
// this call.
void ShowCatalogueAgain() { shell::ViewController::instance->ChangeView(shell::MainScreen::instance.get()); }

}  // namespace

// The order of the blocks matters: some start from a copy of roads.back() and override part of it,
// so a road put in between would hand its own steps and expectations to the next one.
std::vector<Road> FirstSceneRoads() {
    std::vector<Road> roads;

    {
        Road r;
        r.name = "start-up: internet probe";
        r.about =
            "The loading screen's HEAD of the product web site (5 s time-out, status 200 only). Faults on "
            "the web "
            "site's address; the certificate case puts the site on the TLS listener.";
        r.endpoint = "^/files/site/";
        // The default delay of 3500 ms would still be inside the probe's 5 s, and the late reply
        // would count as a good one. 6500 ms is past it.
        r.delayMs = kPastProbeMs;
        // Makes ApplyFault point the build's web site address at the TLS listener. Without it that
        // address would stay as it is in the base settings, and the probe would not meet the
        // certificate.
        r.certificateOnSite = true;
        r.onFailure = kFormNoInternet;
        r.onJunk = "sign-in form";  // the probe reads the status only
        // A HEAD reply has no body to cut short: the status and headers are all there.
        r.expectedByKind["truncate"] = "sign-in form";
        r.act = StartApp;
        r.ended = [](RoadRun&) { return FirstSceneSettled(); };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "start-up: token";
        r.about =
            "The pinned token request of the start-up; without a token the configuration is refused, and the "
            "loading screen offers its retry.";
        r.endpoint = "/api/token$";
        r.onFailure = kErrorNoInternet;
        r.onJunk = kErrorNoInternet;
        r.act = StartApp;
        r.ended = [](RoadRun&) { return FirstSceneSettled(); };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "start-up: configuration";
        r.about =
            "The server configuration with the supported versions (`Common/GetConfigSettings`). A "
            "configuration that names no version is the server's fault: the error box with its retry, "
            "not the message that the app is no longer supported.";
        r.endpoint = "GetConfigSettings";
        r.onFailure = kErrorNoInternet;
        r.onJunk = kErrorNoInternet;
        // These kinds are not run on every road, so they have to be named here. Both expectations
        // are the same text, so it makes no difference which fault class they belong to.
        r.extraFaults = {"object", "message"};
        r.act = StartApp;
        r.ended = [](RoadRun&) { return FirstSceneSettled(); };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "sign-in form: school check";
        r.about =
            "`School/IsSchoolExists` after the student presses sign-in (blocking, the build's time-out). "
            "Only the "
            "status counts, so a 200 with any body lets the sign-in go on.";
        r.endpoint = "School/IsSchoolExists";
        r.onFailure = kFormRefusal;
        r.onJunk = kCatalogue;
        // Brings the form up before the fault is put in place, so the start-up's own requests are
        // not touched by it. SignInByForm waits for the same screen and then finds it at once.
        r.prepare = [](RoadRun& run) {
            ASSERT_NO_FATAL_FAILURE(run.Start());
            ASSERT_TRUE(run.RunUntil([] { return AppScene::ShownScreen() == "SchoolSelectionScreen"; }));
        };
        r.act = SignInByForm;
        r.ended = [](RoadRun&) { return FirstSceneSettled(); };
        roads.push_back(r);
    }
    {
        // Takes prepare, act and ended from the school check: the same form is filled in, and the
        // fault merely sits on a later request of the same sign-in.
        Road r = roads.back();
        r.name = "sign-in form: user check";
        r.about =
            "`Account/IsSchoolUserExistsNew` of the sign-in (token, then the school user with the device).";
        r.endpoint = "Account/IsSchoolUserExistsNew";
        r.onFailure = kFormRefusal;
        r.onJunk = kFormRefusal;
        roads.push_back(r);
    }
    {
        // Still the form's steps, copied through the user check. What is added below (the \"cert\"
        // entry, the extra kinds, the log check) does not reach the stored login road, which
        // starts from an empty Road.
        Road r = roads.back();
        r.name = "sign-in form: catalogue";
        r.about =
            "`BoardSubject/GetBoardSubjectsBySchoolUser`, written as the local data file. A failed request "
            "leaves "
            "the file empty and the catalogue without tiles or message; the next start fetches it again.";
        r.endpoint = "GetBoardSubjectsBySchoolUser";
        r.onFailure = kEmptyCatalogue;
        r.onJunk = kEmptyCatalogue;
        // One root serves every call: over the TLS listener the school check fails first.
        r.expectedByKind["cert"] = kFormRefusal;
        r.extraFaults = {"records:2000000", "numbers", "nulls", "lists", "nested:100000"};
        r.checkFiles = BoundedLog;
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "stored login";
        r.about =
            "A start with \"loginStatus\" 1: the school user is validated again; the fault is on that "
            "validation. "
            "The data file of the earlier start must stay as it was.";
        r.endpoint = "Account/IsSchoolUserExistsNew";
        r.onFailure = kFormRefusal;
        r.onJunk = kFormRefusal;
        // Over the TLS listener the start-up's pinned token is refused first.
        r.expectedByKind["cert"] = kErrorNoInternet;
        // The old file has to be on the device before the app starts, and oldData keeps the same
        // text so that the checks can tell afterwards whether it was touched.
        r.prepare = [](RoadRun& run) {
            run.oldData = kOldCatalogue;
            ASSERT_TRUE(engine::WriteFileAtomic(run.DataFile(), run.oldData));
        };
        // The login goes in right after Start with no RunUntil or Settle in between; a wait there
        // could let the start-up go by before the login is stored.
        r.act = [](RoadRun& run) {
            ASSERT_NO_FATAL_FAILURE(run.Start());
            StoreLogin();
        };
        r.ended = [](RoadRun&) { return FirstSceneSettled(); };
        r.checkFiles = StoredLoginKept;
        roads.push_back(r);
    }
    {
        // The copy keeps the old data file, the login and the \"cert\" expectation of the road
        // before; the endpoint, the expectations and the file check are its own.
        Road r = roads.back();
        r.name = "stored login: catalogue";
        r.about =
            "A start with \"loginStatus\" 1 whose catalogue request fails: the last good catalogue of the "
            "same user (the earlier start's data file) is kept and shown, not an empty one.";
        r.endpoint = "GetBoardSubjectsBySchoolUser";
        r.onFailure = kOldCatalogueShown;
        r.onJunk = kOldCatalogueShown;
        // A list with no subject in it is no catalogue; the empty list is the server's word that the
        // user has no subjects now, and replaces the old one.
        r.extraFaults = {"records:2000000", "numbers", "nulls", "lists", "nested:100000", "records:0"};
        r.expectedByKind["records:0"] = "catalogue: 0 tiles, No subjects are available for you yet.";
        r.checkFiles = [](RoadRun& run) -> std::string {
            // The empty list is the case in which the old file must go. Once the file is found to
            // be "[]", oldData is set to that text, so StoredLoginKept passes its file comparison
            // and still checks the login. CheckFiles has compared the file with the old text
            // before it calls this, so the change does not affect that test.
            if (run.fault.kind == "records:0") {
                if (engine::ReadFile(run.DataFile()) != "[]") return "the empty list was not kept";
                run.oldData = "[]";
            }
            const std::string kept = StoredLoginKept(run);
            return kept.empty() ? BoundedLog(run) : kept;
        };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "deep link";
        r.about =
            "A start by a link carrying a sign-in token: `User/ValidateUsersToken` (blocking), on a device "
            "with a stored login. A reply that names no user (`{}`, or only a `Message`) is a refusal, and "
            "a failed link sign-in leaves the stored login and the data file as they were.";
        r.endpoint = "User/ValidateUsersToken";
        r.onFailure = kErrorNotAuthorized;
        r.onJunk = kErrorNotAuthorized;
        // Over the TLS listener the start-up's pinned token is refused before the link is looked at.
        r.expectedByKind["cert"] = kErrorNoInternet;
        r.extraFaults = {"object", "message"};
        r.prepare = [](RoadRun& run) {
            run.oldData = kOldCatalogue;
            ASSERT_TRUE(engine::WriteFileAtomic(run.DataFile(), run.oldData));
        };
        r.act = [](RoadRun& run) {
            engine::Application::SetStartupURL("https://www.quillet.example/app/signin/demo-link-token");
            // The link is set before the start, and false skips the FreshProcess call that would
            // take it away again.
            ASSERT_NO_FATAL_FAILURE(run.Start(false));
            StoreLogin();
        };
        r.checkFiles = StoredLoginKept;
        r.ended = [](RoadRun&) { return FirstSceneSettled(); };
        // Three tiles are the proof of success here: the stored old catalogue would show one, so
        // showing it again does not count as a working retry.
        r.retry = [](RoadRun& run) {
            AppScene::Press("LoadingScreen/UICanvas/ViewContent/AppErrorBox/RetryButton");
            return run.RunUntil(
                [] { return AppScene::ShownScreen() == "MainScreen" && AppScene::Tiles().size() == 3; });
        };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "catalogue: subject icons";
        r.about =
            "The catalogue's icon downloads (`/files/icons/`), after the cache is emptied and the refresh "
            "button "
            "pressed. A tile whose icon did not come keeps its place; nothing but a picture is cached.";
        r.endpoint = "^/files/icons/";
        r.onFailure = "catalogue: 3 tiles, 0 with icons";
        r.onJunk = "catalogue: 3 tiles, 0 with icons";
        r.prepare = StartSignedIn;
        r.act = [](RoadRun& run) {
            std::error_code ec;
            // Icons left in the cache would need no request and the fault would not be met. The
            // error code form keeps a folder that cannot be removed from throwing.
            fs::remove_all(run.DataFolder() / "Icons", ec);
            // The icon addresses in the data file are complete ones that begin with the plain
            // server's address, so the changed build settings do not reach them. They are
            // rewritten to the TLS listener before the refresh.
            if (run.tls()) {
                auto text = engine::ReadFile(run.DataFile()).value_or("");
                ASSERT_TRUE(
                    engine::WriteFileAtomic(run.DataFile(), ReplaceAll(text, Server().http, run.Base())));
            }
            AppScene::Press("MainScreen/UICanvas/ViewContent/RefreshButton");
            run.Settle(0.05);
        };
        r.ended = [](RoadRun&) { return CatalogueShownAndQuiet(); };
        r.seen = [](RoadRun&) {
            return SeenOnFirstScene() + ", " + std::to_string(TilesWithIcons()) + " with icons";
        };
        // Undoes the rewriting of act. Base() depends on the fault's kind alone and so still names
        // the TLS listener after ClearFault; for a fault on the plain server both addresses are
        // equal and the text stays as it was.
        r.retry = [](RoadRun& run) {
            auto text = engine::ReadFile(run.DataFile()).value_or("");
            if (!engine::WriteFileAtomic(run.DataFile(), ReplaceAll(text, run.Base(), Server().http)))
                return false;
            AppScene::Press("MainScreen/UICanvas/ViewContent/RefreshButton");
            return run.RunUntil([] { return TilesWithIcons() == 3 && AppScene::Tiles().size() == 3; });
        };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "catalogue: missing videos";
        r.about =
            "The catalogue's download of a video named on the screen that is not on the device yet "
            "(`/files/videos/`), straight to its file. A failed download leaves no file; a 200 reply is kept "
            "as "
            "the server sent it. The delay here is 15 s: the download has no time-out of its own.";
        r.endpoint = "^/files/videos/";
        r.delayMs = 15000;
        // Shorter than the 15 s the reply is held back, so a download that merely waits for the
        // late reply does not end in time.
        r.endLimitSeconds = 12;
        r.onFailure = "catalogue: 3 tiles, video not downloaded, panel closed";
        r.onJunk = "catalogue: 3 tiles, video downloaded, panel closed";
        r.prepare = StartSignedIn;
        r.act = [](RoadRun& run) {
            // Start has emptied the list, so this is the one video the screen looks for. The
            // address is complete and carries the listener of the fault, so nothing has to be
            // rewritten as for the icons.
            shell::MainScreen::instance->VideoURLs = {run.Base() + kVideoPath};
            ShowCatalogueAgain();
            run.Settle(0.05);
        };
        r.ended = [](RoadRun&) { return CatalogueShownAndQuiet() && !VideoPanelOpen(); };
        r.seen = [](RoadRun& run) {
            std::error_code ec;
            return SeenOnFirstScene() + ", video " +
                   (fs::exists(VideoFile(run), ec) ? "downloaded" : "not downloaded") +
                   (VideoPanelOpen()
                        ? ", panel open: " + AppScene::TextOf("MainScreen/UICanvas/ViewContent/"
                                                              "DownloadingVideoPanel/LoadingText")
                        : ", panel closed");
        };
        // A junk reply has left its body under the video's name, and a file that is already there
        // would not be fetched again, so it is removed first.
        r.retry = [](RoadRun& run) {
            std::error_code ec;
            fs::remove(VideoFile(run), ec);
            shell::MainScreen::instance->VideoURLs = {Server().http + kVideoPath};
            ShowCatalogueAgain();
            return run.RunUntil([&] {
                std::error_code e;
                // For a missing file file_size returns the largest value of its type and sets the
                // error code, so neither a missing nor a partly written file equals the 300000
                // bytes.
                return !VideoPanelOpen() && fs::file_size(VideoFile(run), e) == kVideoBytes;
            });
        };
        r.checkFiles = [](RoadRun& run) -> std::string {
            std::error_code ec;
            // Junk is left out because a 200 reply is kept as it came; after a failure even an
            // empty clip.mp4 is reported.
            if (run.fault.cls == FaultClass::Failure && fs::exists(VideoFile(run), ec))
                return "a failed download left clip.mp4 (" +
                       std::to_string(fs::file_size(VideoFile(run), ec)) + " bytes)";
            return "";
        };
        roads.push_back(r);
    }
    return roads;
}

}  // namespace hostile
