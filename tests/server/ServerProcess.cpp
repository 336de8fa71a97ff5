#include "ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

extern char** environ;

namespace servertest {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quillet-server-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string SourceDir() { return QUILLET_SOURCE_DIR; }
std::string DemoRoot() { return std::string(QUILLET_CONTENT_DIR) + "/server"; }
std::string Api(const std::string& endpoint) { return "/api/" + endpoint; }

std::string Encode(const std::string& value) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        }
    }
    return out;
}

ServerProcess::ServerProcess(std::vector<std::string> extra, fs::path certDir) {
    if (certDir.empty()) {
        ownCertDir_ = std::make_unique<TempDir>();
        certDir = ownCertDir_->Path() / "cert";
    }
    certDir_ = certDir;
    logDir_ = std::make_unique<TempDir>();

    std::vector<std::string> args = {std::string(QUILLET_BIN_DIR) + "/quillet-server",
                                     "--root",
                                     DemoRoot(),
                                     "--http-port",
                                     "0",
                                     "--https-port",
                                     "0",
                                     "--cert-dir",
                                     certDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string errPath = (logDir_->Path() / "stderr.txt").string();
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        pid_ = -1;
        close(out[0]);
        return;
    }

    // The first start makes an RSA key, which can take a moment on a busy machine.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string buffer;
    while (std::chrono::steady_clock::now() < deadline && pinnedKey_.empty()) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char chunk[4096];
        ssize_t n = read(out[0], chunk, sizeof chunk);
        if (n <= 0) break;  // the server closed its output: it has ended
        buffer.append(chunk, static_cast<size_t>(n));
        size_t eol;
        while ((eol = buffer.find('\n')) != std::string::npos) {
            std::string line = buffer.substr(0, eol);
            buffer.erase(0, eol + 1);
            stdout_ += line + "\n";
            auto port = [&] { return std::atoi(line.substr(line.rfind(':') + 1).c_str()); };
            if (line.rfind("http listening on ", 0) == 0) httpPort_ = port();
            if (line.rfind("https listening on ", 0) == 0) httpsPort_ = port();
            if (line.rfind("pinned key: ", 0) == 0) pinnedKey_ = line.substr(12);
        }
    }
    close(out[0]);
    started_ = httpPort_ > 0 && httpsPort_ > 0 && !pinnedKey_.empty();
}

ServerProcess::~ServerProcess() {
    if (Stop() == -1 && pid_ > 0 && !ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

int ServerProcess::Stop() {
    if (pid_ <= 0) return -1;
    if (ended_) return exitCode_;
    kill(pid_, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            ended_ = true;
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return exitCode_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

std::string ServerProcess::Stderr() const {
    std::ifstream in(logDir_->Path() / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<httplib::ClientImpl> ServerProcess::Http() const {
    auto client = std::make_unique<httplib::ClientImpl>("127.0.0.1", httpPort_);
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    client->set_url_encode(false);  // tests send their addresses exactly as written
    return client;
}

std::unique_ptr<httplib::SSLClient> ServerProcess::Https() const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", httpsPort_);
    client->enable_server_certificate_verification(false);
    client->set_connection_timeout(5);
    client->set_read_timeout(10);
    client->set_url_encode(false);  // tests send their addresses exactly as written
    return client;
}

std::string ServerProcess::Token() const {
    auto client = Http();
    auto res = client->Post(Api("token"), "grant_type=password&username=quillet-app&password=Lab2Learn",
                            "application/x-www-form-urlencoded");
    if (!res || res->status != 200) return {};
    return nlohmann::json::parse(res->body).value("access_token", "");
}

}  // namespace servertest
