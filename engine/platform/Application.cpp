/*
 * Keeps the application's process-wide state in one static object and tells listeners about deep
 * links and quitting. Addresses to open are checked, recorded and logged, and reach the desktop's
 * opener only when that is switched on. Quitting is a flag, an exit code and an event; nothing
 * here ends the process.
 */
#include "engine/platform/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"

namespace engine {
namespace {
struct AppState {
    std::string version = "1.0.0";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string productName = "Quillet";
    std::string absoluteURL;
    std::vector<std::string> opened;
    bool openWithDesktop = false;
    bool quitting = false;
    int exitCode = 0;
};
// Built on first use, so it is ready even for calls made during static initialisation. The getters
// that return references point into it, and later changes show through them.
AppState& State() {
    static AppState s;
    return s;
}

// scheme ":" rest, the scheme as RFC 3986 spells it; also keeps the text from reading as an option.
bool IsAbsoluteAddress(const std::string& url) {
    const auto colon = url.find(':');
    // Both sides of the colon must have text: "a:b" passes, ":b" and "a:" do not.
    if (colon == std::string::npos || colon == 0 || colon + 1 == url.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        // The character functions are undefined for negative values, which a plain char may hold.
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string SchemeAndHost(const std::string& url) {
    const auto sep = url.find("://");
    // Without "://" there is no host to show, so "demo:abc" is logged as "demo:...".
    if (sep == std::string::npos) return url.substr(0, url.find(':')) + ":...";
    const auto pathStart = url.find('/', sep + 3);
    return pathStart == std::string::npos ? url : url.substr(0, pathStart) + "/...";
}

void OpenWithDesktop(const std::string& url) {
    // Two forks so the opener is never left as a zombie of ours.
    const pid_t child = fork();
    if (child < 0) {
        Log::Warning("Application.OpenURL: cannot start xdg-open");
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
            // The address is passed as a single argument with no shell in between, so its
            // characters are not expanded or split.
            execvp("xdg-open", argv);
            // Reached only if exec fails. _exit skips the exit handlers and stream buffers copied
            // from the parent.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Waits only for the middle process, which exits at once; the opener is adopted by the system,
    // so the caller is not held up while it runs.
    waitpid(child, &status, 0);
}
}  // namespace

const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::isEditor() {
    const auto p = State().platform;
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}
bool Application::isMobilePlatform() {
    const auto p = State().platform;
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::productName() { return State().productName; }
void Application::SetProductName(std::string name) { State().productName = std::move(name); }

const std::string& Application::absoluteURL() { return State().absoluteURL; }
void Application::SetStartupURL(std::string url) { State().absoluteURL = std::move(url); }

void Application::ActivateDeepLink(const std::string& url) {
    // Stored before the event, so a listener that reads absoluteURL sees the new address.
    State().absoluteURL = url;
    // The path may carry a sign-in token, so only the scheme and host are logged.
    Log::Info(Redaction::Apply("Application: deep link activated: " + SchemeAndHost(url)));
    deepLinkActivated.Invoke(url);
}

bool Application::OpenURL(const std::string& url) {
    if (!IsAbsoluteAddress(url)) {
        Log::Warning(
            Redaction::Apply("Application.OpenURL: refused \"" + url + "\": not an absolute address"));
        return false;
    }
    // Recorded whether or not the desktop is used; true means the address was accepted, not that
    // anything opened.
    State().opened.push_back(url);
    Log::Info(Redaction::Apply("Application.OpenURL: " + url));
    if (State().openWithDesktop) OpenWithDesktop(url);
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return State().opened; }
void Application::SetOpenURLWithDesktop(bool on) { State().openWithDesktop = on; }

void Application::Quit(int exitCode) {
    auto& s = State();
    // The first call wins: Quit(1) followed by Quit(2) keeps exit code 1 and raises the event
    // once. As the flag is set before the event, a listener may call Quit again without recursion.
    if (s.quitting) return;
    s.quitting = true;
    s.exitCode = exitCode;
    Log::Info("Application: quitting");
    quitting.Invoke();
}

bool Application::isQuitting() { return State().quitting; }
int Application::exitCode() { return State().exitCode; }

// Version, platform and product name keep their values; listeners of both events are dropped.
void Application::ResetForTests() {
    auto& s = State();
    s.absoluteURL.clear();
    s.opened.clear();
    s.openWithDesktop = false;
    s.quitting = false;
    s.exitCode = 0;
    deepLinkActivated.RemoveAllListeners();
    quitting.RemoveAllListeners();
}

}  // namespace engine
