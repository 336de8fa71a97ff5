#include "XvfbDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/window/WindowFrontEnd.h"

extern char** environ;

namespace quillet_test {

namespace {
pid_t server = 0;
std::string display;

std::string Find(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}
}  // namespace

bool XvfbDisplay::Installed() { return !Find("Xvfb").empty(); }

const std::string& XvfbDisplay::name() { return display; }

bool XvfbDisplay::OpenWindow(std::string& error, int width, int height) {
    if (!Start(error)) return false;
    engine::window::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    if (engine::window::TryOpen(options)) return true;
    error = "no window on " + display;
    return false;
}

bool XvfbDisplay::Start(std::string& error, int width, int height) {
    if (server) return true;
    std::string program = Find("Xvfb");
    if (program.empty()) {
        error = "Xvfb is not installed";
        return false;
    }
    namespace fs = std::filesystem;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Test binaries run side by side: try numbers until one Xvfb keeps running on its own.
    for (int n = 70 + static_cast<int>(getpid() % 50); n < 400; n += 7) {
        std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (fs::exists(lock) || fs::exists(socket)) continue;
        std::string name = ":" + std::to_string(n);
        std::vector<std::string> args = {program, name,        "-screen", "0",
                                         screen,  "-nolisten", "tcp",     "-noreset"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            error = "Xvfb did not start";
            return false;
        }
        // Up to 20 s: on a machine many builds share it has taken 7 s to open its socket.
        bool up = false, exited = false;
        for (int i = 0; i < 400 && !up && !exited; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                exited = true;
            else
                up = fs::exists(socket);
        }
        if (up) {
            server = pid;
            display = name;
            setenv("DISPLAY", name.c_str(), 1);
            unsetenv("WAYLAND_DISPLAY");
            std::atexit(Stop);
            return true;
        }
        if (!exited) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    error = "no display number was free for Xvfb";
    return false;
}

void XvfbDisplay::Stop() {
    if (!server) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    server = 0;
}

}  // namespace quillet_test
