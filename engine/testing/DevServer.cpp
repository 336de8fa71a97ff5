/*
 * Runs a server program as a child process for tests and learns its ports and pinned key from what
 * it prints. Start prepares a temporary work folder, forks with the output sent to a file there,
 * then polls that file until ReadAnnouncements has what it needs, the child exits or time runs
 * out. Stop ends the child, deletes the work folder and clears the announced values; Start calls
 * it first and the destructor calls it last. The URL methods use the ports found this way, so they
 * are useful only after Start has returned true.
 */
#include "engine/testing/DevServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

int PortAfterLastColon(const std::string& line) {
    const size_t colon = line.rfind(':');
    if (colon == std::string::npos) return 0;
    int port = 0;
    for (size_t i = colon + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        port = port * 10 + (line[i] - '0');
    return port;
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\n'))
        text.pop_back();
    size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    return text.substr(start);
}

}  // namespace

DevServer::~DevServer() { Stop(); }

std::string DevServer::DefaultBinary(const std::string& binDir) {
    // A set but empty variable counts as unset, so `binDir` is used.
    if (const char* fromEnvironment = std::getenv("QUILLET_BIN_DIR");
        fromEnvironment != nullptr && *fromEnvironment)
        return std::string(fromEnvironment) + "/quillet-server";
    return binDir + "/quillet-server";
}

bool DevServer::Start(const std::string& binary, const std::string& root, const std::string& certDir,
                      const std::vector<std::string>& extraArguments, double startTimeoutSeconds) {
    // Besides ending an earlier server, this zeroes the ports and the key; old values would make
    // ReadAnnouncements report ready at once.
    Stop();
    error_.clear();
    // Checked before the fork because a failed execv would show up only as a child that exited
    // without output.
    if (access(binary.c_str(), X_OK) != 0) {
        error_ = "server program " + binary + " not found (build the quillet-server target)";
        return false;
    }
    // A writable array, since mkdtemp puts the chosen name in place of the X's.
    char workTemplate[] = "/tmp/quillet-devserver-XXXXXX";
    if (mkdtemp(workTemplate) == nullptr) {
        error_ = "cannot create a temporary folder";
        return false;
    }
    workDir_ = workTemplate;
    std::error_code ec;
    // A root or certificate folder given by the caller is used in place and stays outside
    // workDir_, so Stop does not delete it.
    root_ = root.empty() ? workDir_ + "/root" : root;
    certDir_ = certDir.empty() ? workDir_ + "/certs" : certDir;
    if (root.empty()) {
        // The least fixture folder the server accepts: no schools, users or catalogues, and a files tree.
        std::filesystem::create_directories(root_ + "/files", ec);
        const std::pair<const char*, const char*> files[] = {
            {"schools.json", "[]"}, {"users.json", "[]"}, {"subjects.json", "{}"}, {"config.json", "{}"}};
        for (const auto& [name, text] : files) std::ofstream(root_ + "/" + name) << text << '\n';
    }
    if (certDir.empty()) std::filesystem::create_directories(certDir_, ec);
    outputPath_ = workDir_ + "/output.txt";

    // Port 0 asks the system for a free port, so several servers can run side by side; the real
    // numbers come from the server's output.
    std::vector<std::string> args = {binary, "--root",       root_, "--bind",     "127.0.0.1", "--http-port",
                                     "0",    "--https-port", "0",   "--cert-dir", certDir_};
    if (root.empty()) {
        // A throwaway token account for this run only.
        std::random_device random;
        tokenPassword_.clear();
        for (int i = 0; i < 16; ++i) tokenPassword_.push_back("0123456789abcdef"[random() % 16]);
        args.insert(args.end(), {"--token-user", tokenUserName_, "--token-password", tokenPassword_});
    }
    args.insert(args.end(), extraArguments.begin(), extraArguments.end());
    // These pointers lead into the strings of `args`, which must not change between here and
    // execv. Building the list before the fork also keeps memory allocation out of the child.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The close-on-exec flag drops this descriptor when the server program starts; the copies made
    // by dup2 lack the flag and stay open as its output.
    const int out = open(outputPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        error_ = "cannot create " + outputPath_;
        return false;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        close(out);
        error_ = "cannot start " + binary;
        return false;
    }
    if (pid == 0) {
        // The server must not outlive a test process that crashed.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come. The child then
        // has another parent, which the pid saved before the fork reveals.
        if (getppid() != parent) _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    close(out);
    pid_ = pid;

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(startTimeoutSeconds);
    while (!ReadAnnouncements()) {
        int status = 0;
        // waitpid has collected the child here, so pid_ is cleared to keep Stop from signalling a
        // number the system may give to another process.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error_ = "server exited before it was ready; it printed:\n" + Output();
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // The output has to be read before Stop, which deletes the file it is in.
            error_ = "server not ready in time; it printed:\n" + Output();
            Stop();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Reads the whole output from the start on every poll, so lines that arrived since the last one
// are picked up. The impostor values are stored when printed, but readiness does not wait for
// them.
bool DevServer::ReadAnnouncements() {
    std::ifstream in(outputPath_);
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        // rfind with position 0 matches only at the start of the line, so "impostor https
        // listening on " is not taken for the plain https line.
        if (line.rfind("http listening on ", 0) == 0) httpPort_ = PortAfterLastColon(line);
        if (line.rfind("https listening on ", 0) == 0) httpsPort_ = PortAfterLastColon(line);
        // 12 is the length of "pinned key: ", as 20 below is that of "impostor authority: ".
        if (line.rfind("pinned key: ", 0) == 0) pinnedKey_ = Trimmed(line.substr(12));
        if (line.rfind("impostor https listening on ", 0) == 0) impostorPort_ = PortAfterLastColon(line);
        if (line.rfind("impostor authority: ", 0) == 0) impostorAuthority_ = Trimmed(line.substr(20));
    }
    return httpPort_ > 0 && httpsPort_ > 0 && !pinnedKey_.empty();
}

// May be called repeatedly or without a started server: the pid and folder checks skip what is
// already gone.
void DevServer::Stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        bool ended = false;
        // Gives the server about two seconds (100 waits of 20 ms) to end by itself. After SIGKILL
        // the blocking waitpid collects it, so no zombie process remains.
        for (int i = 0; i < 100 && !ended; ++i) {
            ended = waitpid(pid_, &status, WNOHANG) == pid_;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    if (!workDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(workDir_, ec);
        workDir_.clear();
    }
    httpPort_ = httpsPort_ = impostorPort_ = 0;
    impostorAuthority_.clear();
    pinnedKey_.clear();
}

// `path` is appended as it is, so it should begin with "/".
std::string DevServer::HttpUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(httpPort_) + path;
}

std::string DevServer::HttpsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(httpsPort_) + path;
}

std::string DevServer::ImpostorUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(impostorPort_) + path;
}

// Holds standard output and standard error together. Once Stop has deleted the file this gives an
// empty string.
std::string DevServer::Output() const {
    std::ifstream in(outputPath_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
