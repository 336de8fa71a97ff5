// quillet-server: the development school server. See README.md beside this file.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "HttpText.h"
#include "QuilletServer.h"

using quilletserver::ServerOptions;

namespace {

const char kUsage[] =
    "usage: quillet-server [--root DIR] [--bind ADDR] [--http-port N] [--https-port N] [--impostor-port N]\n"
    "                      [--cert-dir DIR] [--api-prefix /api/] [--fault SPEC]...\n"
    "                      [--token-user NAME] [--token-password PW] [--token-ttl SECONDS]\n"
    "       quillet-server --hash-password PW [--token-user NAME]\n"
    "Ports of 0 pick free ones. SPEC is <path-regex>=<kind>[:arg], several joined by ';'.\n";

bool ParsePort(const std::string& text, int& port) {
    unsigned long long value = 0;
    if (!quilletserver::ParseNumber(text, value) || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    // The demo school as the build makes it: the hand-written files with the bundles and catalogue.
#ifdef QUILLET_CONTENT_DIR
    options.root = std::string(QUILLET_CONTENT_DIR) + "/server";
#else
    options.root = "build/content/server";
#endif
    std::string hashPassword;
    bool wantHash = false;

    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        std::string value;
        bool inlineValue = false;
        if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        if (flag == "--help" || flag == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "quillet-server: %s needs a value\n%s", flag.c_str(), kUsage);
                return 2;
            }
            value = argv[++i];
        }
        bool ok = true;
        if (flag == "--root") {
            options.root = value;
        } else if (flag == "--bind") {
            options.bind = value;
        } else if (flag == "--http-port") {
            ok = ParsePort(value, options.httpPort);
        } else if (flag == "--https-port") {
            ok = ParsePort(value, options.httpsPort);
        } else if (flag == "--impostor-port") {
            ok = ParsePort(value, options.impostorPort);
        } else if (flag == "--cert-dir") {
            options.certDir = value;
        } else if (flag == "--api-prefix") {
            options.apiPrefix = value;
        } else if (flag == "--fault") {
            options.faultSpec += (options.faultSpec.empty() ? "" : ";") + value;
        } else if (flag == "--token-user") {
            options.tokenUser = value;
        } else if (flag == "--token-password") {
            options.tokenPassword = value;
        } else if (flag == "--token-ttl") {
            unsigned long long seconds = 0;
            ok = quilletserver::ParseNumber(value, seconds) && seconds >= 1 && seconds <= 100000000;
            options.tokenLifetimeSeconds = static_cast<int>(seconds);
        } else if (flag == "--hash-password") {
            hashPassword = value;
            wantHash = true;
        } else {
            std::fprintf(stderr, "quillet-server: unknown option %s\n%s", flag.c_str(), kUsage);
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "quillet-server: bad value for %s: %s\n", flag.c_str(), value.c_str());
            return 2;
        }
    }

    if (wantHash) {
        std::cout << quilletserver::TokenAccount::MakeRecord(options.tokenUser.value_or("quillet-app"),
                                                             hashPassword)
                         .dump(2)
                  << std::endl;
        return 0;
    }

    // Signals are taken by sigwait below; every thread started from here on inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    quilletserver::QuilletServer server;
    std::string error;
    if (!server.Configure(options, error) || !server.Start(error)) {
        std::fprintf(stderr, "quillet-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("http listening on %s:%d\n", server.Bind().c_str(), server.HttpPort());
    std::printf("https listening on %s:%d\n", server.Bind().c_str(), server.HttpsPort());
    std::printf("impostor https listening on %s:%d\n", server.Bind().c_str(), server.ImpostorPort());
    std::printf("impostor authority: %s\n", server.ImpostorAuthority().c_str());
    std::printf("pinned key: %s\n", server.PinnedKey().c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    std::fprintf(stderr, "quillet-server: %s, stopping\n", received == SIGINT ? "SIGINT" : "SIGTERM");
    server.Stop();
    return 0;
}
