/*
 * Puts one of the four shell screens on display at start-up and swaps views afterwards on request.
 * `Start` settles `currentView` and the process-wide `envKey`; `ChangeView` later moves
 * `currentView` on, remembers the view it left and keeps `startingScreen` in step.
 */
#include "shell/ViewController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "shell/LoadingScreen.h"
#include "shell/MainScreen.h"
#include "shell/PhysicsScreen.h"
#include "shell/SSOAuth.h"
#include "shell/SchoolSelectionScreen.h"
#include "shell/dataaccess/APIUrlHelper.h"

namespace shell {

using Morvane::DataAccess::APIUrlHelper;

void ViewController::Awake() { instance = this; }

void ViewController::Start() {
    UIView* signIn = SchoolSelectionScreen.get();
    UIView* loading = LoadingScreen.get();
    UIView* catalogue = MainScreen.get();
    UIView* list = PhysicsScreen.get();
    UIView* shown = nullptr;
    // The way back from an experiment chose the experiment list before this first frame; it stays.
    const bool chosen = currentView.get() != nullptr;
    if (chosen)
        shown = currentView.get();
    else
        switch (startingScreen) {
            case StartScreen::LoadingScreen:
                shown = loading;
                break;
            case StartScreen::SchoolSelectionScreen:
                shown = signIn;
                break;
            case StartScreen::MainScreen:
                shown = catalogue;
                break;
            case StartScreen::PhysicsScreen:
                shown = list;
                break;
            default:
                break;
        }
    const int known = static_cast<int>(startingScreen);
    // A starting value outside 0 to 3 with no view chosen beforehand leaves all four screens as
    // they are and `currentView` null. A chosen view passes whatever `startingScreen` says.
    if (chosen || (known >= 0 && known <= 3)) {
        // In this order, so that showing the loading screen starts the start-up road at once.
        for (UIView* v : {signIn, loading, catalogue, list}) {
            if (!v) continue;
            if (v == shown)
                v->Show();
            else
                v->Hide();
        }
        currentView = shown;
    }

    switch (environment) {
        case Environment::SecureProduction:
            envKey = APIUrlHelper::secureURL;
            break;
        case Environment::InsecureProduction:
            envKey = APIUrlHelper::insecureURL;
            break;
        case Environment::Staging:
            envKey = APIUrlHelper::stagingURL;
            break;
        // An environment without a case keeps the key that `envKey` already holds, since the
        // static outlives this object.
        default:
            break;
    }
    engine::Debug::Log(envKey);
    // The sign-in object gets the key only if it exists by now, so it has to be created before
    // this `Start` runs.
    if (auto* sso = SSOAuth::instance.get()) sso->UrlUsed = envKey;
}

void ViewController::ChangeView(UIView* targetView) {
    if (UIView* current = currentView.get()) {
        previousView = current;
        current->Hide();
    }
    if (targetView) {
        currentView = targetView;
        targetView->Show();
    }
    // Read again instead of using `targetView`: with a null target this is still the old view, and
    // a `Show` that itself switched views would have changed it. The sign-in screen has no branch
    // below, so moving to it keeps the last `startingScreen`.
    UIView* now = currentView.get();
    if (now && now == LoadingScreen.get())
        startingScreen = StartScreen::LoadingScreen;
    else if (now && now == MainScreen.get())
        startingScreen = StartScreen::MainScreen;
    else if (now && now == PhysicsScreen.get())
        startingScreen = StartScreen::PhysicsScreen;
}

void ViewController::VisitURL(std::string url) { engine::Application::OpenURL(url); }

}  // namespace shell
