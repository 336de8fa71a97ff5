#include "shell/ProcessDeepLinkMngr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/World.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"

namespace shell {

void ProcessDeepLinkMngr::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::Ref<ProcessDeepLinkMngr> self(this);
    listener_ = engine::Application::deepLinkActivated.AddListener([self](const std::string& url) {
        if (self) self->OnDeepLinkActivated(url);
    });
    const std::string& started = engine::Application::absoluteURL();
    if (!started.empty()) {
        OnDeepLinkActivated(started);
    } else {
        deeplinkURL = "[none]";
        deepLinkActivated = false;
    }
    engine::DontDestroyOnLoad(gameObject());
}

void ProcessDeepLinkMngr::OnDestroy() {
    if (listener_) engine::Application::deepLinkActivated.RemoveListener(listener_);
    listener_ = 0;
}

void ProcessDeepLinkMngr::OnDeepLinkActivated(std::string url) {
    deepLinkActivated = true;
    deeplinkURL = url;
    auto pieces = engine::Url::SplitPath(url);
    token = pieces.size() > 5 ? pieces[5] : "";
    // The link carries a sign-in token: the log gets the link with that piece masked.
    if (pieces.size() > 5) pieces[5] = std::string(engine::Redaction::kMask);
    std::string shown;
    for (size_t i = 0; i < pieces.size(); ++i) shown += (i ? "/" : "") + pieces[i];
    engine::Debug::Log("deep link url :" + engine::Redaction::Apply(shown));
}

}  // namespace shell
