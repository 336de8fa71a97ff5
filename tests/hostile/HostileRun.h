#pragma once
// One run of a road of the app against the development server with one fault: the app's data
// folder, the app itself (restartable on the same folder), and what the student sees.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "../shell/AppScene.h"
#include "../shell/ShellServer.h"
#include "HostileMatrix.h"
#include "engine/platform/BuildSettings.h"

namespace hostile {

constexpr double kTimeoutSeconds = 2;  // the build's time-out in these runs
constexpr int kPastTimeoutMs = 3500;   // a reply held back past it
constexpr int kPastProbeMs = 6500;     // past the probe's own 5 s
inline const char* kSitePath = "/files/site/index.html";
inline const char* kVideoPath = "/files/videos/clip.mp4";
constexpr size_t kVideoBytes = 300000;

// The server of the suite and the build settings that talk to it.
struct ServerInfo {
    std::string http;               // "http://127.0.0.1:PORT"
    std::string https;              // "https://127.0.0.1:PORT"
    std::string impostor;           // "https://127.0.0.1:PORT" of the listener with another trusted key
    std::string impostorAuthority;  // the file of the authority the client is made to trust
    engine::BuildSettings base;
};
ServerInfo& Server();

struct Road;

struct RoadRun {
    RoadRun(const Road& road, const Fault& fault);
    ~RoadRun();

    const Road& road;
    const Fault& fault;
    engine::testkit::TempFolder device;
    std::unique_ptr<shelltest::AppScene> app;
    std::string oldData;  // the local data file as it was before the fault ("" when there was none)
    size_t logMark = 0;   // the first log line of the road's step

    // Starts the app (again) on this run's data folder, as a new process would; `fresh` false keeps
    // what the process was given before (a start-up link).
    void Start(bool fresh = true);
    bool RunUntil(const std::function<bool()>& condition, double wallSeconds = 20);
    void Settle(double wallSeconds = 0.3);

    // Puts the fault in place, and takes it away.
    void ApplyFault();
    void ClearFault();
    bool tls() const { return fault.OnTls(); }
    // The base address the road's requests go to under this fault: a TLS listener for the
    // certificate faults and the redirect, else the plain one.
    std::string Base() const;

    std::filesystem::path DataFolder() const;
    std::filesystem::path DataFile() const;
};

struct Road {
    std::string name;
    std::string about;     // for the matrix
    std::string endpoint;  // path regex of the request the fault is put on
    int delayMs = kPastTimeoutMs;
    bool certificateOnSite = false;  // the certificate fault is on the web site the probe asks
    std::string onFailure;           // what the student should see after a failure
    std::string onJunk;              // ... after a 200 with a body that is not the reply
    // Fault kind -> what to see, where it differs ("impostor" falls back to "cert").
    std::map<std::string, std::string> expectedByKind;
    std::vector<std::string> extraFaults;  // kinds of the faults not run on every road that it runs with
    double endLimitSeconds = 25;
    bool prefixMatch = false;  // the message carries the server's detail after the expected beginning

    std::function<void(RoadRun&)> prepare;      // up to the road's step, no fault yet
    std::function<void(RoadRun&)> act;          // the road's step, with the fault in place
    std::function<bool(RoadRun&)> ended;        // the road has come to an end
    std::function<std::string(RoadRun&)> seen;  // what the student sees
    std::function<bool(RoadRun&)> retry;        // with the fault gone: the retry reaches the road's success
    std::function<std::string(RoadRun&)> checkFiles;  // extra file checks; "" when sound

    std::string Expected(const Fault& fault) const;
    bool Matches(const std::string& seen, const std::string& expected) const {
        return prefixMatch ? seen.rfind(expected, 0) == 0 : seen == expected;
    }
};

// What the first scene shows: the error box, the sign-in form with its boxes, the catalogue.
std::string SeenOnFirstScene();
// The start-up, sign-in or catalogue road has come to a stop the student can act on.
bool FirstSceneSettled();
// Signs in by the form with the demo student once the form is up.
void SignInByForm(RoadRun& run);
// From whatever the first scene shows, walks to the catalogue with the demo student's three
// subjects: the retry button, the sign-in form, or a new start for an empty catalogue.
bool RecoverToCatalogue(RoadRun& run);
// Temporary or partial files left under real names, pictures that do not decode, a data file that
// is neither its old text, empty, nor a whole JSON document; "whole" when none.
std::string CheckFiles(RoadRun& run);

// The roads of the first scene, and those into an experiment.
std::vector<Road> FirstSceneRoads();
std::vector<Road> ExperimentRoads();

}  // namespace hostile
