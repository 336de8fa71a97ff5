/*
 * Carries out one road of the app under one fault and turns what is on the screen and on the disk
 * into short texts that can be compared. A RoadRun gives the app a folder of its own, Start builds
 * the app on it, and ApplyFault and ClearFault change the server's fault plan and the build
 * settings around the road's step. SeenOnFirstScene and CheckFiles then describe the result, and
 * Road::Expected gives the text to hold it against. Build settings, folders, preferences and
 * trusted roots belong to the whole process, so two runs must not overlap.
 */
#include "HostileRun.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/Picture.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;
using shelltest::AppScene;

namespace hostile {

// Starts out empty and is shared by all callers; the addresses and the base settings have to be
// filled in before the first RoadRun, whose constructor applies them.
ServerInfo& Server() {
    static ServerInfo info;
    return info;
}

// The road and the fault are held by reference and must outlive the run. The preferences are
// closed before the root moves and opened after it, because their path is derived from the root.
RoadRun::RoadRun(const Road& r, const Fault& f) : road(r), fault(f) {
    shelltest::FreshProcess();
    engine::BuildSettings::Apply(Server().base);
    // The app's folders live in the run's own data folder, so a second start finds what the first left.
    engine::Prefs::Close();
    engine::AppFolders::SetRoot(device.path());
    engine::Prefs::Open(engine::AppFolders::PersistentDataPath());
}

// The app goes first, while the preferences and folders it works with are still in place. The
// temporary folder is a member and is removed after this body, when the preferences are closed.
RoadRun::~RoadRun() {
    app.reset();
    engine::SetTrustedRootsFile("");
    shelltest::FreshProcess();
    engine::Prefs::Close();
}

void RoadRun::Start(bool fresh) {
    // The old app has to be gone before the new one is built; assigning the new one alone would
    // construct it while the old one is still alive.
    app.reset();
    if (fresh) shelltest::FreshProcess();
    app = std::make_unique<AppScene>(device.path());
    // The first scene lists every lab's video, whose downloads would run beside each road; the road
    // of the catalogue's videos names its own.
    if (auto* screen = shell::MainScreen::instance.get()) screen->VideoURLs.clear();
}

bool RoadRun::RunUntil(const std::function<bool()>& condition, double wallSeconds) {
    return app && app->RunUntil(condition, wallSeconds);
}

void RoadRun::Settle(double wallSeconds) {
    if (app) app->Settle(wallSeconds);
}

void RoadRun::ApplyFault() {
    // The certificate faults need no plan on the server, since the listener itself is the fault.
    // The redirect passes through here and also through the TLS branch below, as it needs both.
    if (!fault.IsCertificate()) {
        httplib::Client client(Server().http.substr(std::string("http://").size()));
        auto res = client.Post("/_control/fault", fault.Rule(road.endpoint, road.delayMs), "text/plain");
        ASSERT_TRUE(res && res->status == 200)
            << "fault plan refused: " << fault.Rule(road.endpoint, road.delayMs);
    }
    auto s = engine::BuildSettings::Current();
    // A trickle ends once the build's slow-transfer limit has seen it for long enough; here a second.
    if (fault.kind.rfind("slow:", 0) == 0) s.slowTransferSeconds = 1;
    if (fault.OnTls()) {
        // "cert": the server's TLS listener, whose key is not the one the build pins. "impostor": the
        // pin stays right, and the requests meet a listener the client trusts, with another key. The
        // redirect: the server's TLS listener with the right pin, sending the road's request to http.
        const std::string base = Base();
        s.serverRoots = {base + "/api/", base + "/api/", base + "/api/"};
        if (fault.kind == "cert") s.pinnedKey = std::string(s.pinnedKey.size(), 'B');
        if (fault.kind == "impostor") engine::SetTrustedRootsFile(Server().impostorAuthority);
        if (road.certificateOnSite) s.website = base + kSitePath;
    }
    engine::BuildSettings::Apply(s);
}

// Depends on the fault's kind and not on whether the fault is in place, so the answer is the same
// after ClearFault; the icon road's retry relies on that.
std::string RoadRun::Base() const {
    if (fault.kind == "cert" || fault.kind == "redirect-http") return Server().https;
    if (fault.kind == "impostor") return Server().impostor;
    return Server().http;
}

// An empty plan takes the fault off the server, and the base settings bring back the pin,
// addresses and limits. The running app is not restarted, so a retry starts from the state the
// fault left.
void RoadRun::ClearFault() {
    httplib::Client client(Server().http.substr(std::string("http://").size()));
    auto res = client.Post("/_control/fault", "", "text/plain");
    ASSERT_TRUE(res && res->status == 200);
    engine::SetTrustedRootsFile("");
    engine::BuildSettings::Apply(Server().base);
}

fs::path RoadRun::DataFolder() const { return engine::AppFolders::PersistentDataPath(); }
fs::path RoadRun::DataFile() const { return DataFolder() / "quillet_data.mrv"; }

// An entry for the exact kind wins, then \"impostor\" borrows the one for \"cert\", and the class
// decides last. For the sign-in form's catalogue, \"impostor\" has no entry of its own and so
// gives the refusal listed under \"cert\".
std::string Road::Expected(const Fault& f) const {
    if (auto it = expectedByKind.find(f.kind); it != expectedByKind.end()) return it->second;
    if (f.kind == "impostor")
        if (auto it = expectedByKind.find("cert"); it != expectedByKind.end()) return it->second;
    return f.cls == FaultClass::Junk ? onJunk : onFailure;
}

std::string SeenOnFirstScene() {
    // The error box comes before the screen, since it is what the student has to deal with,
    // whichever screen is shown. On the form a refusal likewise wins over the internet message,
    // and both over the busy page.
    if (AppScene::Visible(AppScene::kErrorBox)) return "error box: " + AppScene::TextOf(AppScene::kErrorText);
    const std::string screen = AppScene::ShownScreen();
    if (screen == "SchoolSelectionScreen") {
        if (AppScene::Visible(AppScene::kRefusalBox))
            return "sign-in form, refusal: " + AppScene::TextOf(AppScene::kRefusalText);
        if (AppScene::Visible(AppScene::kInternetMessage))
            return "sign-in form, internet message: " + AppScene::TextOf(AppScene::kInternetMessage);
        if (AppScene::Visible(AppScene::kBusyPage)) return "sign-in form, busy page";
        return "sign-in form";
    }
    if (screen == "MainScreen") {
        const size_t n = AppScene::Tiles().size();
        std::string s = "catalogue: " + std::to_string(n) + " tiles";
        if (n == 0)
            s += AppScene::Visible(AppScene::kNoSubjects) ? ", " + AppScene::TextOf(AppScene::kNoSubjects)
                                                          : ", no message";
        return s;
    }
    if (screen == "LoadingScreen") return "loading screen, no message";
    return screen.empty() ? "no single screen shown" : screen;
}

// The loading screen without an error box and the form under its busy page count as still working.
// The catalogue counts at once, even with no tiles, so a road that waits for downloads needs a
// further condition.
bool FirstSceneSettled() {
    if (AppScene::Visible(AppScene::kErrorBox)) return true;
    const std::string screen = AppScene::ShownScreen();
    if (screen == "SchoolSelectionScreen") return !AppScene::Visible(AppScene::kBusyPage);
    return screen == "MainScreen";
}

void SignInByForm(RoadRun& run) {
    ASSERT_TRUE(run.RunUntil([] { return AppScene::ShownScreen() == "SchoolSelectionScreen"; }))
        << "shown: " << SeenOnFirstScene();
    AppScene::Type(AppScene::kSchoolField, "Demo School");
    AppScene::Type(AppScene::kUserField, "student one");
    AppScene::Press(AppScene::kSignIn);
}

// Looks at the screen afresh on each pass and does the one thing that helps there, so it can begin
// at any of these screens and go through several of them. After 30 s it gives up and returns
// false.
bool RecoverToCatalogue(RoadRun& run) {
    bool restarted = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string screen = AppScene::ShownScreen();
        if (screen == "MainScreen" && AppScene::Tiles().size() == 3) return true;
        if (AppScene::Visible(AppScene::kErrorBox)) {
            AppScene::Press("LoadingScreen/UICanvas/ViewContent/AppErrorBox/RetryButton");
        } else if (screen == "SchoolSelectionScreen" && !AppScene::Visible(AppScene::kBusyPage)) {
            AppScene::Type(AppScene::kSchoolField, "Demo School");
            AppScene::Type(AppScene::kUserField, "student one");
            AppScene::Press(AppScene::kSignIn);
        } else if (screen == "MainScreen" && !restarted) {
            // An empty catalogue is fetched again by the next start, through the stored login.
            restarted = true;
            run.Start();
            continue;
        }
        // The app moves on only when it is stepped, so without this the loop would look at the
        // same screen until the deadline.
        run.app->world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::string CheckFiles(RoadRun& run) {
    std::error_code ec;
    const fs::path data = run.DataFolder();
    for (auto it = fs::recursive_directory_iterator(engine::AppFolders::Root(), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".tmp-") != std::string::npos || name.ends_with(".part"))
            return "partial file left: " + fs::relative(it->path(), engine::AppFolders::Root()).string();
    }
    for (const char* folder : {"Icons", "SimulationImage"}) {
        // A run that stored no pictures has no such folder; the iterator then sets the error code
        // instead of throwing, and the loop is skipped.
        for (fs::directory_iterator it(data / folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            auto bytes = engine::ReadFile(it->path());
            if (!bytes || !engine::Picture::Decode(std::vector<uint8_t>(bytes->begin(), bytes->end())).ok())
                return std::string(folder) + "/" + it->path().filename().string() + " is not a picture";
        }
    }
    if (auto text = engine::ReadFile(run.DataFile())) {
        // A 200 reply is kept as it came, whatever it holds; anything else must not leave a piece.
        const bool keptAsReceived = run.fault.cls == FaultClass::Junk;
        // After a failure the file may be unchanged, empty or a complete JSON document: "[]"
        // passes, while a piece such as "[{" is reported. A complete new document passes too, so
        // roads that must keep the old file check that in their own checkFiles.
        if (*text != run.oldData && !text->empty() && !keptAsReceived && !nlohmann::json::accept(*text))
            return "quillet_data.mrv half-written (" + std::to_string(text->size()) + " bytes)";
    }
    if (run.road.checkFiles) {
        const std::string extra = run.road.checkFiles(run);
        if (!extra.empty()) return extra;
    }
    // Outcome::Passed compares with this very word, so any other text counts as a finding.
    return "whole";
}

}  // namespace hostile
