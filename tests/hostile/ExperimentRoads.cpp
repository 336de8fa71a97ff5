// The roads into an experiment: the experiment list's bundle download, the experiment's sign-on
// validation, its session heartbeat, the browser build's sign-out, and the partner launch.
#include "HostileRun.h"
#include "engine/core/Time.h"
#include "engine/net/ContentBundle.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "shell/SSOAuth.h"
#include "shell/SendRequest.h"

namespace fs = std::filesystem;
using shell::SSOAuth;
using shelltest::AppScene;

namespace hostile {
namespace {

// Holds the experiment tiles, each a child named by its experiment's title; the roads add "/Work,
// Energy and Power" to this path to reach theirs.
constexpr const char* kList = "PhysicsScreen/UICanvas/ViewContent/ScrollView/Viewport/Content";
constexpr const char* kLoadingBar = "PhysicsScreen/UICanvas/ViewContent/LoadingBar";
constexpr const char* kCancel = "PhysicsScreen/UICanvas/ViewContent/LoadingBar/CancelButton";
// Lies inside the loading bar, so the bar is open whenever this box shows. SeenOnList therefore
// asks for the box first.
constexpr const char* kFailed = "PhysicsScreen/UICanvas/ViewContent/LoadingBar/DownloadFailed";
constexpr const char* kFailedText = "PhysicsScreen/UICanvas/ViewContent/LoadingBar/DownloadFailed/Text";
constexpr const char* kSignOnBox = "SSOAuth/SSOCanvas/AppExpiryBox";
constexpr const char* kSignOnText = "SSOAuth/SSOCanvas/AppExpiryBox/AppExpiryText";
constexpr const char* kSignOnRetry = "SSOAuth/SSOCanvas/AppExpiryBox/RetryButton";
constexpr const char* kPartnerText = "Canvas/LoadingText";

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name; }

std::string ExperimentScenePath() {
    return std::string(QUILLET_SOURCE_DIR) + "/tests/fixtures/shell/SignOnExperiment.json";
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa" and stops. The searched text must not
// be empty, since an empty one is found at every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Puts the state of the sign-on into the wording that the roads' expected texts use, so the two
// must be changed together. A visible box wins over the flag, because its text says more than that
// the scene is blocked. isSSOAuthEnable is true while the scene is held back and false once it is
// released.
std::string SeenOnSignOn() {
    auto* s = SSOAuth::instance.get();
    if (!s) return "no sign-on component";
    if (AppScene::Visible(kSignOnBox)) return "sign-on box: " + AppScene::TextOf(kSignOnText);
    return s->isSSOAuthEnable ? "scene blocked, no message" : "scene released";
}

// Any active scene other than UI means the download succeeded and the experiment opened, so the
// sign-on is described from then on. "loading bar open, no message" is the sight of a download
// that has neither finished nor reported a failure.
std::string SeenOnList() {
    if (ActiveScene() != "UI") return "experiment " + ActiveScene() + ", " + SeenOnSignOn();
    if (AppScene::Visible(kFailed)) return "download failed box: " + AppScene::TextOf(kFailedText);
    if (AppScene::Visible(kLoadingBar)) return "loading bar open, no message";
    return "experiment list";
}

// The scene of the work, energy and power bundle the roads open.
const char kLabScene[] = "WorkPowerAndEnergy";

// The scene alone is not enough: it becomes active while its sign-on may still be blocking it. The
// roads use this as the mark of full success, both for an end and for a retry.
bool ExperimentOpenAndReleased() {
    return ActiveScene() == kLabScene && SSOAuth::instance && !SSOAuth::instance->isSSOAuthEnable;
}

// The bundle cache holds no partial download and nothing that does not open.
std::string CheckBundleCache() {
    // Errors go into this code instead of being thrown. If the cache folder cannot be listed, for
    // instance because nothing was ever cached, the loop body does not run and the empty string,
    // meaning no complaint, is returned.
    std::error_code ec;
    for (fs::directory_iterator it(engine::ContentBundleCache::Folder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".part") != std::string::npos) return "partial bundle download left: " + name;
        // A bundle that is open now is the one just loaded; the others must open too.
        bool open = false;
        for (const auto& b : engine::ContentBundle::GetAllLoadedBundles())
            open = open || b->path() == it->path();
        if (open) continue;
        auto opened = engine::ContentBundle::Open(it->path().string());
        if (!opened) return "cached bundle does not open: " + name;
        // Closes what the check itself opened, so that looking through the cache does not leave
        // its bundles loaded for the next road.
        opened.bundle->Unload(false);
    }
    return "";
}

// Signed in, the Physics subject chosen: the experiment list with its tiles.
void OpenExperimentList(RoadRun& run) {
    // A fatal failure inside Start returns from Start alone; this wrapper makes it end the present
    // function as well, so the steps below do not run on an app that never started.
    ASSERT_NO_FATAL_FAILURE(run.Start());
    SignInByForm(run);
    ASSERT_TRUE(run.RunUntil([] {
        return AppScene::ShownScreen() == "MainScreen" && AppScene::Tiles().size() == 3;
    })) << SeenOnFirstScene();
    AppScene::Press("MainScreen/UICanvas/ViewContent/ScrollView/Viewport/Content/9-Physics");
    ASSERT_TRUE(run.RunUntil([] {
        return AppScene::Obj(std::string(kList) + "/Work, Energy and Power") != nullptr;
    })) << AppScene::ShownScreen();
    // The list starts requests of its own. Waiting for them here keeps them apart from the
    // download that the road is about to start and watch.
    ASSERT_TRUE(run.RunUntil([] { return engine::WebRequest::InFlightCount() == 0; }));
}

// An experiment scene on its own, its sign-on waiting for a user.
void OpenExperimentScene(RoadRun& run) {
    ASSERT_NO_FATAL_FAILURE(run.Start());
    auto loaded = run.app->world.LoadSceneFile(ExperimentScenePath());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    run.app->world.Step();
    // The acts and prepares of the sign-on roads use the instance without a null check and rely on
    // this one.
    ASSERT_TRUE(SSOAuth::instance);
}

// Settled means released, or blocked with the box showing, and no request still running. A scene
// that is blocked without a box is still waiting for its answer and does not count.
bool SignOnSettled() {
    return SSOAuth::instance && (!SSOAuth::instance->isSSOAuthEnable || AppScene::Visible(kSignOnBox)) &&
           engine::WebRequest::InFlightCount() == 0;
}

// The last of the heartbeat's log lines since the run's mark.
std::string HeartbeatLine(RoadRun& run) {
    // Returns the matching phrase and not the whole line, so the result can be compared directly.
    // Later lines overwrite earlier ones, and an empty result means no heartbeat has reported
    // since the mark. "session call failed" does not contain "session failed", so the two cannot
    // be mistaken for each other.
    const auto& lines = run.app->world.log().Lines();
    std::string last;
    for (size_t i = run.logMark; i < lines.size(); ++i)
        for (const char* what : {"session continue", "session failed", "session call failed"})
            if (lines[i].find(what) != std::string::npos) last = what;
    return last;
}

void RunPastHeartbeat(RoadRun& run) {
    // The mark must be set before time runs on, or the lines of this heartbeat would lie in front
    // of it. The extra second takes the run past the moment when the call falls due.
    run.logMark = run.app->world.log().Lines().size();
    run.app->world.RunFor(SSOAuth::kSessionInterval + 1, 0.5f);
}

// Three fields parted by commas: the bundle's address, then the two that the sign-on gets. The
// base decides whether the download goes to the plain or the TLS listener.
std::string LaunchText(const std::string& base) {
    return base + "/files/bundles/work-energy-and-power.bundle,Demo School,student one";
}

shell::SendRequest* Partner();

void StartPartner(RoadRun& run) {
    ASSERT_NO_FATAL_FAILURE(run.Start());
    auto loaded =
        run.app->world.LoadSceneFile(std::string(QUILLET_SOURCE_DIR) + "/content/app/LoadAssetBundle.json");
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // As on the first scene: the roads here are the bundle's, not the videos'.
    if (auto* partner = Partner()) partner->VideoURLs.clear();
    // The video list has to be emptied before this step, so that no frame runs with the videos
    // still in it.
    run.app->world.Step();
}

// Null once the scene with the SendRequest object has gone, as after a successful launch, so
// callers first check the scene or the result.
shell::SendRequest* Partner() {
    auto* go = engine::GameObject::Find("SendRequest");
    return go ? go->GetComponent<shell::SendRequest>() : nullptr;
}

// The faults of a bundle road beyond those of every road, and what each shows after `prefix`.
void AddBundleFaults(Road& r, const std::string& prefix) {
    // Three fault kinds share this text: the student is told the same whether depth, number of
    // objects or size is the trouble. The status is still 200, because the server did answer and
    // the refusal came on the device.
    const std::string tooLarge =
        prefix + "Download Failed with 200, reason: the experiment is too large for this device";
    const std::pair<const char*, std::string> faults[] = {
        {"deep-scene:13400", tooLarge},
        {"many-objects:700000", tooLarge},
        {"big-scene:40000000", tooLarge},
        // The bundle comes, then nothing of the rest it announced: the bar stops moving.
        {"claim:536870912", prefix + "Download Failed with 200, reason: nothing received for 2 s"},
        {"slow:1", prefix + "Download Failed with 200, reason: the download was too slow"},
    };
    // A kind needs both entries: extraFaults adds it to the road, expectedByKind says what must
    // then be seen. With the prefix "start scene: ", slow:1 expects "start scene: Download Failed
    // with 200, reason: the download was too slow".
    for (const auto& [kind, seen] : faults) {
        r.extraFaults.push_back(kind);
        r.expectedByKind[kind] = seen;
    }
    // Only the expected text is set for this kind; it is not one of the extra faults added above.
    r.expectedByKind["redirect-http"] =
        prefix +
        "Download Failed with 302, reason: the server sent the download to an address it may not use";
}

}  // namespace

// Builds five roads, each a set of texts and callbacks. The strings that seen returns are what
// onFailure, onJunk and expectedByKind are written against, so a change of wording belongs in
// both. The stored callbacks capture nothing and reach the app through the run or through global
// instances, so they stay valid after this function returns.
std::vector<Road> ExperimentRoads() {
    std::vector<Road> roads;
    {
        Road r;
        r.name = "experiment list: bundle download";
        r.about =
            "A tap on an experiment of the list downloads its content bundle (`/files/bundles/`) with the "
            "loading bar; a failure shows the failure box in the loading bar, whose close button ends it. "
            "The "
            "delay here is 15 s.";
        r.endpoint = "^/files/bundles/";
        // The delay is longer than the 12 seconds set as the end limit below, so a delayed reply
        // cannot be what ends the road: the download has to give up by itself.
        r.delayMs = 15000;
        r.endLimitSeconds = 12;
        // The failure text below stops before the status and reason, which differ from fault to
        // fault, so it is compared as a beginning. Where the exact words matter, expectedByKind
        // gives them in full.
        r.prefixMatch = true;
        r.onFailure = "download failed box: Download Failed with ";
        // The student reads a short reason; the cache file's path and the archive's complaint are
        // for the log.
        r.onJunk = "download failed box: Download Failed with 200, reason: the file is not a content bundle";
        r.expectedByKind["status:401"] =
            "download failed box: Download Failed with 401, reason: the server refused the download";
        r.expectedByKind["status:503"] =
            "download failed box: Download Failed with 503, reason: the server refused the download";
        // The status is 0 because a refused certificate ends the connection before any HTTP reply
        // exists.
        r.expectedByKind["cert"] =
            "download failed box: Download Failed with 0, reason: the server's certificate was refused";
        AddBundleFaults(r, "download failed box: ");
        r.prepare = OpenExperimentList;
        r.act = [](RoadRun& run) {
            if (run.tls()) {
                // The list's addresses come from the catalogue; here they name the TLS listener.
                engine::Prefs::SetString(
                    "moduleDetails",
                    ReplaceAll(engine::Prefs::GetString("moduleDetails"), Server().http, run.Base()));
                // The tiles on screen were made before the addresses were changed, so the Physics
                // view is opened again to take up the new ones before the tap.
                auto* vc = shell::ViewController::instance.get();
                vc->ChangeView(vc->PhysicsScreen.get());
                run.Settle(0.05);
            }
            AppScene::Press(std::string(kList) + "/Work, Energy and Power");
            run.Settle(0.05);
        };
        // An open loading bar alone is not an end; the road goes on until there is a message or a
        // released experiment.
        r.ended = [](RoadRun&) { return AppScene::Visible(kFailed) || ExperimentOpenAndReleased(); };
        r.seen = [](RoadRun&) { return SeenOnList(); };
        r.retry = [](RoadRun& run) {
            // If the experiment did open, there is nothing to tap and the retry just waits for its
            // release. Otherwise the bar with its failure box is closed first, and after a TLS run
            // the addresses are turned back to the plain listener, the reverse of what act did.
            if (ActiveScene() == "UI") {
                if (AppScene::Visible(kLoadingBar)) AppScene::Press(kCancel);
                if (run.tls()) {
                    engine::Prefs::SetString(
                        "moduleDetails",
                        ReplaceAll(engine::Prefs::GetString("moduleDetails"), run.Base(), Server().http));
                    auto* vc = shell::ViewController::instance.get();
                    vc->ChangeView(vc->PhysicsScreen.get());
                    run.Settle(0.05);
                }
                AppScene::Press(std::string(kList) + "/Work, Energy and Power");
            }
            return run.RunUntil(ExperimentOpenAndReleased);
        };
        r.checkFiles = [](RoadRun&) { return CheckBundleCache(); };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "experiment: sign-on";
        r.about =
            "An experiment scene's sign-on validating a user (`Account/IsSchoolUserExistsNew` on the pinned "
            "secure "
            "root), as a partner launch does; the scene stays blocked with a text, and the box's retry "
            "validates "
            "again.";
        r.endpoint = "Account/IsSchoolUserExistsNew";
        r.onFailure = "sign-on box: " + SSOAuth::kUnreachableMessage;
        r.onJunk = "sign-on box: " + SSOAuth::kNotValidatedMessage;
        // A refusal by status is still an answer, so it gives the not-validated text; the
        // unreachable text is kept for calls that got no answer.
        r.expectedByKind["status:401"] = "sign-on box: " + SSOAuth::kNotValidatedMessage;
        r.expectedByKind["status:503"] = "sign-on box: " + SSOAuth::kNotValidatedMessage;
        r.prepare = OpenExperimentScene;
        r.act = [](RoadRun&) { SSOAuth::instance->DeserializeAuth("Demo School,student one"); };
        r.ended = [](RoadRun&) { return SignOnSettled(); };
        r.seen = [](RoadRun&) { return SeenOnSignOn(); };
        // Goes through the box's own button, as a user would, and so also checks that the button
        // validates again with the user already given.
        r.retry = [](RoadRun& run) {
            if (AppScene::Visible(kSignOnBox)) AppScene::Press(kSignOnRetry);
            return run.RunUntil([] { return SSOAuth::instance && !SSOAuth::instance->isSSOAuthEnable; });
        };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "experiment: session heartbeat";
        r.about =
            "The session call 270 s after a validation (`Account/UpdateUsersActiveSession`, pinned). Its "
            "outcome "
            "only goes to the log; the released scene stays released. An empty 200 reply means the session "
            "goes "
            "on.";
        r.endpoint = "UpdateUsersActiveSession";
        r.onFailure = "scene released; log: session call failed";
        r.onJunk = "scene released; log: session failed";
        r.expectedByKind["status:401"] = "scene released; log: session failed";
        r.expectedByKind["status:503"] = "scene released; log: session failed";
        r.expectedByKind["empty"] = "scene released; log: session continue";
        // The heartbeat belongs to a validated user, so a full sign-on has to succeed first.
        // Waiting for the release also makes sure that "scene released" in the expected texts
        // tells of the heartbeat's effect and not of an unfinished sign-on.
        r.prepare = [](RoadRun& run) {
            ASSERT_NO_FATAL_FAILURE(OpenExperimentScene(run));
            SSOAuth::instance->DeserializeAuth("Demo School,student one");
            ASSERT_TRUE(
                run.RunUntil([] { return SSOAuth::instance && !SSOAuth::instance->isSSOAuthEnable; }));
        };
        r.act = RunPastHeartbeat;
        r.ended = [](RoadRun& run) {
            return !HeartbeatLine(run).empty() && engine::WebRequest::InFlightCount() == 0;
        };
        // A heartbeat that never reported gives "log: nothing", which matches none of the expected
        // texts, so silence cannot pass as an outcome.
        r.seen = [](RoadRun& run) {
            const std::string line = HeartbeatLine(run);
            return SeenOnSignOn() + "; log: " + (line.empty() ? "nothing" : line);
        };
        // Waits through another whole interval, as nothing on the scene triggers this call.
        // RunPastHeartbeat also moves the mark: after the empty fault the log already holds a
        // "session continue", which must not count for the retry.
        r.retry = [](RoadRun& run) {
            RunPastHeartbeat(run);
            return run.RunUntil([&] { return HeartbeatLine(run) == "session continue"; });
        };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "browser build: sign-out";
        r.about =
            "The browser build's credential wipe with a logout text (`Account/LogOut`, pinned): any reply "
            "blocks "
            "the scene again; a transport failure only goes to the log. (The app's own logout asks the "
            "server "
            "nothing.)";
        r.endpoint = "Account/LogOut";
        r.onFailure = "scene released; log: sign-out failed";
        // The box comes back as the sign-out left it (its text is the scene's, here empty).
        r.onJunk = "sign-on box: ";
        // The space at the end belongs to the text: SeenOnSignOn writes "sign-on box: " and adds
        // the box's text, which is empty here.
        r.expectedByKind["status:401"] = "sign-on box: ";
        r.expectedByKind["status:503"] = "sign-on box: ";
        r.prepare = [](RoadRun& run) {
            // A copy, so the platform is changed for this run and not in the server's shared
            // settings. It is applied before the scene is opened, so the app starts as the browser
            // build.
            auto s = Server().base;
            s.platform = engine::RuntimePlatform::WebGLPlayer;
            engine::BuildSettings::Apply(s);
            ASSERT_NO_FATAL_FAILURE(OpenExperimentScene(run));
            SSOAuth::instance->DeserializeAuth("Demo School,student one,browser-1");
            ASSERT_TRUE(
                run.RunUntil([] { return SSOAuth::instance && !SSOAuth::instance->isSSOAuthEnable; }));
        };
        r.act = [](RoadRun& run) {
            // Both ended and seen read the log from this mark, so it is set before the call that
            // may write there.
            run.logMark = run.app->world.log().Lines().size();
            SSOAuth::instance->WipeCredentials("Demo School,student one,browser-1");
        };
        // There are two ways to end once no request is running: the log names a failed sign-out,
        // or the scene is blocked again because a reply came.
        r.ended = [](RoadRun& run) {
            if (engine::WebRequest::InFlightCount() != 0) return false;
            const auto& lines = run.app->world.log().Lines();
            for (size_t i = run.logMark; i < lines.size(); ++i)
                if (lines[i].find("sign-out failed") != std::string::npos) return true;
            return SSOAuth::instance && SSOAuth::instance->isSSOAuthEnable;
        };
        r.seen = [](RoadRun& run) {
            const auto& lines = run.app->world.log().Lines();
            bool failed = false;
            for (size_t i = run.logMark; i < lines.size(); ++i)
                failed = failed || lines[i].find("sign-out failed") != std::string::npos;
            return SeenOnSignOn() + (failed ? "; log: sign-out failed" : "");
        };
        // Success is the reverse of the other roads: the retry has worked when the scene is
        // blocked, not released. The browser platform is applied again, so this sign-out runs as
        // that build whatever settings are in force by now.
        r.retry = [](RoadRun& run) {
            auto s = Server().base;
            s.platform = engine::RuntimePlatform::WebGLPlayer;
            engine::BuildSettings::Apply(s);
            SSOAuth::instance->WipeCredentials("Demo School,student one,browser-1");
            return run.RunUntil([] {
                return SSOAuth::instance && SSOAuth::instance->isSSOAuthEnable &&
                       engine::WebRequest::InFlightCount() == 0;
            });
        };
        roads.push_back(r);
    }
    {
        Road r;
        r.name = "partner launch";
        r.about =
            "The partner build's start scene launched by its host with \"bundle address,user id,mail "
            "address\": "
            "the bundle download (`/files/bundles/`), then the experiment's sign-on. A failure is shown on "
            "the "
            "start scene's text; the host launches again. The delay here is 15 s.";
        r.endpoint = "^/files/bundles/";
        r.delayMs = 15000;
        r.endLimitSeconds = 12;
        r.prefixMatch = true;
        r.onFailure = "start scene: Download Failed with ";
        r.onJunk = "start scene: Download Failed with 200, reason: the file is not a content bundle";
        r.expectedByKind["status:401"] =
            "start scene: Download Failed with 401, reason: the server refused the download";
        r.expectedByKind["status:503"] =
            "start scene: Download Failed with 503, reason: the server refused the download";
        AddBundleFaults(r, "start scene: ");
        r.prepare = StartPartner;
        // The host hands over the bundle's address itself, so a TLS run needs no rewriting of the
        // catalogue as in the list road.
        r.act = [](RoadRun& run) { Partner()->DeserializeAuth(LaunchText(run.Base())); };
        // Once the experiment's scene is active, the sign-on decides the end, and its box counts
        // as one too. Before that, the start scene's text must begin with "Download Failed"; rfind
        // from position 0 tests just the beginning, so a progress text does not end the road.
        r.ended = [](RoadRun&) {
            if (ActiveScene() == kLabScene) return SignOnSettled();
            return Partner() && AppScene::TextOf(kPartnerText).rfind("Download Failed", 0) == 0;
        };
        r.seen = [](RoadRun&) {
            if (ActiveScene() == kLabScene)
                return std::string("experiment ") + kLabScene + ", " + SeenOnSignOn();
            return "start scene: " + AppScene::TextOf(kPartnerText);
        };
        // The host launches again with the plain address, even after a TLS run. If the experiment
        // is already open, a second launch is left out and only its release is awaited.
        r.retry = [](RoadRun& run) {
            if (ActiveScene() != kLabScene) Partner()->DeserializeAuth(LaunchText(Server().http));
            return run.RunUntil(ExperimentOpenAndReleased);
        };
        r.checkFiles = [](RoadRun&) { return CheckBundleCache(); };
        roads.push_back(r);
    }
    return roads;
}

}  // namespace hostile
