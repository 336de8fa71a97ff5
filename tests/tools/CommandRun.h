#pragma once
// A command run through the shell for a test: what it printed (both streams when the command says
// 2>&1) and its exit status.
#include <array>
#include <cstdio>
#include <string>

namespace testtools {

struct CommandRun {
    std::string output;
    int status = -1;
};

inline CommandRun RunCommand(const std::string& cmd) {
    CommandRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    r.status = pclose(p);
    return r;
}

}  // namespace testtools
