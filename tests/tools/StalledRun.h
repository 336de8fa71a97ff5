#pragma once
// Runs the app and stops it for a while once a line of its output starts with a marker: a machine
// so loaded that the app gets no time at all stands in for any slow frame. For the tests of what
// the scenario's waits and the window's screenshot count.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace quillet_test {

struct StalledRun {
    std::string output;
    bool stalled = false;  // the marker came and the app was stopped
    int exitStatus = -1;   // -1 unless the app exited
};

inline StalledRun RunStalled(const std::string& program, const std::vector<std::string>& args,
                             const std::string& marker, std::chrono::milliseconds stall) {
    StalledRun r;
    int out[2];
    if (pipe(out) != 0) return r;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
        r.output += line;
        if (!r.stalled && std::string(line).rfind(marker, 0) == 0) {
            r.stalled = true;
            kill(pid, SIGSTOP);
            std::this_thread::sleep_for(stall);
            kill(pid, SIGCONT);
        }
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.exitStatus = WEXITSTATUS(status);
    return r;
}

}  // namespace quillet_test
