#pragma once
// The application as the system sees it: its version and platform (settings of the build), the deep
// link it was started with and the links sent to it while running, opening an address, quitting.
#include <string>
#include <vector>

#include "engine/platform/CallbackList.h"
#include "engine/platform/RuntimePlatform.h"

namespace engine {

class Application {
  public:
    static const std::string& version();
    static void SetVersion(std::string version);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();  // one of the *Editor platforms
    static bool isMobilePlatform();
    static const std::string& productName();
    static void SetProductName(std::string name);

    // The link the app was last activated with; empty when it was started without one.
    static const std::string& absoluteURL();
    // The link given at start-up (command line): sets absoluteURL without notifying anyone, since
    // receivers read it when they are created.
    static void SetStartupURL(std::string url);
    // A link sent while running: sets absoluteURL, then notifies deepLinkActivated.
    static void ActivateDeepLink(const std::string& url);
    static inline CallbackList<const std::string&> deepLinkActivated;

    // Headless: records the address and logs it. With OpenURLWithDesktop on, also hands it to
    // xdg-open as one argument (no shell). Refuses texts that are not an absolute address.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void SetOpenURLWithDesktop(bool on);

    // Asks the player to stop after this frame; quitting listeners run once, on the first call.
    static void Quit(int exitCode = 0);
    static bool isQuitting();
    static int exitCode();
    static inline CallbackList<> quitting;

    // Back to a fresh start: no link, not quitting, nothing opened, no listeners.
    static void ResetForTests();
};

}  // namespace engine
