#include "engine/core/Log.h"

#include <cstdio>
#include <iostream>

namespace engine {
namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool echo = false;
    std::vector<Log::Capture*> captures;
    std::function<std::string(std::string_view)> filter;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    std::string text = std::string(Prefix(level)) + (s.filter ? s.filter(line) : std::string(line));
    for (Capture* c : s.captures) c->lines_.push_back(text);
    if (s.file) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fputc('\n', s.file);
        std::fflush(s.file);
    }
    if (s.echo) std::cerr << text << '\n';
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetEcho(bool toStandardError) { State().echo = toStandardError; }

void Log::SetFilter(std::function<std::string(std::string_view)> filter) { State().filter = std::move(filter); }

Log::Capture::Capture() { State().captures.push_back(this); }
Log::Capture::~Capture() {
    auto& c = State().captures;
    std::erase(c, this);
}
bool Log::Capture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
