/*
 * Runs one virtual X server as a child process and makes it this process's display. Start finds
 * the program, spawns it with a pipe on which it reports its display number, then records its pid
 * and display name in variables shared by the whole file. OpenWindow calls Start first, so a test
 * need not do so itself. Stop ends the child and is also registered to run at exit.
 */
#include "XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/window/WindowFrontEnd.h"

extern char** environ;

namespace quillet_test {

namespace {
// Zero means no server is running: Start returns early when this is set, and Stop does nothing
// when it is not.
pid_t server = 0;
std::string display;

// Tries the PATH entries in order and returns the first executable match, or an empty string.
// Empty entries are skipped, so "/usr/bin::/bin" tries two directories and never the current one.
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
    // The screen keeps Start's default size; width and height here apply to the window alone.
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
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // Test binaries run side by side: Xvfb picks a free display number itself and writes it down
    // once it accepts connections. Two binaries each picking a number they saw free could both take
    // one, and the first to finish would shut the other's display.
    int fds[2];
    if (pipe(fds) != 0) {
        error = "no pipe for Xvfb";
        return false;
    }
    // argv points into these strings, so they must stay alive and unchanged until posix_spawn
    // returns. The child inherits the pipe's write end under the same descriptor number, which is
    // why the number can be passed as text.
    std::vector<std::string> args = {program,     "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          screen,
                                     "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, a server that died early would never cause end of file
    // on the read side, and the loop below would wait out its deadline.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        error = "Xvfb did not start";
        return false;
    }
    // Up to 20 s: on a machine many builds share it has taken 7 s to open its socket.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The number may arrive in pieces, so reading goes on until the newline. The 100 ms poll lets
    // the deadline be checked while nothing arrives.
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fds[0], POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) continue;
        char buffer[32];
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // Xvfb closed it without a number: it did not come up
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        error = "Xvfb gave no display number";
        return false;
    }
    server = pid;
    display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    // A library that looks for a Wayland session first would otherwise open its window there
    // instead of on Xvfb.
    unsetenv("WAYLAND_DISPLAY");
    std::atexit(Stop);
    return true;
}

void XvfbDisplay::Stop() {
    if (!server) return;
    kill(server, SIGTERM);
    // Reaps the child so that no zombie is left; clearing the pid then lets Start launch a new
    // server.
    waitpid(server, nullptr, 0);
    server = 0;
}

}  // namespace quillet_test
