/*
 * Sends diagnostic lines to the log file, standard error and open captures, all held in one shared
 * LogState. Log::Write is where they meet: it filters the text, puts the level's prefix in front,
 * and hands the result to each destination. DiagnosticList gathers a bounded number of lines first
 * and passes them on as a summary.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "engine/core/Diagnostics.h"

namespace engine {
namespace {
struct LogState {
    std::FILE* file = nullptr;
    std::string path;
    size_t maxBytes = kDefaultLogFileMaxBytes;
    size_t written = 0;  // bytes in the file now
    bool echo = false;
    std::vector<Log::Capture*> captures;
    std::function<std::string(std::string_view)> filter;
};
LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
// The full file becomes path.1 and a new one is begun; on any failure the old file goes on.
void Rotate(LogState& s) {
    std::fclose(s.file);
    const std::string older = s.path + ".1";
    std::rename(s.path.c_str(), older.c_str());
    s.file = std::fopen(s.path.c_str(), "w");
    s.written = 0;
    if (!s.file) s.file = std::fopen(s.path.c_str(), "a");
}

}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    // The filter sees the line without its prefix, and captures get the filtered text too. A
    // filter must not log, since that would enter Write and call it again.
    std::string text = std::string(Prefix(level)) + (s.filter ? s.filter(line) : std::string(line));
    for (Capture* c : s.captures) c->lines_.push_back(text);
    if (s.file) {
        // The 1 is the newline. With a limit of 100 and 90 bytes written, 9 characters still fit
        // and 10 do not. An empty file takes a line of any length, as rotating it would gain
        // nothing.
        if (s.written > 0 && s.written + text.size() + 1 > s.maxBytes) Rotate(s);
        // Rotate can leave the handle null when the file cannot be reopened.
        if (s.file) {
            std::fwrite(text.data(), 1, text.size(), s.file);
            std::fputc('\n', s.file);
            std::fflush(s.file);
            s.written += text.size() + 1;
        }
    }
    if (s.echo) std::cerr << text << '\n';
}

void SetLogFileMaxBytes(size_t maxBytes) { State().maxBytes = maxBytes; }

void Log::SetFile(const std::string& path) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.path = path;
    s.written = 0;
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    // Append mode keeps what the file already holds, so its size counts towards the limit from the
    // start.
    if (s.file && std::fseek(s.file, 0, SEEK_END) == 0) {
        const long at = std::ftell(s.file);
        s.written = at > 0 ? static_cast<size_t>(at) : 0;
    }
}

void DiagnosticList::Add(std::string line) {
    if (lines_.size() < kept_)
        lines_.push_back(std::move(line));
    else
        ++dropped_;
}

void DiagnosticList::Absorb(const DiagnosticList& other, const std::string& prefix) {
    // With 10 kept and 8 lines present, absorbing 10 lines and 5 dropped adds 2 and counts 8 + 5
    // as dropped, so Count() is 23, the true total.
    for (const auto& line : other.lines_) Add(prefix + line);
    dropped_ += other.dropped_;
}

std::vector<std::string> DiagnosticList::Summary() const {
    std::vector<std::string> out = lines_;
    if (dropped_ > 0) out.push_back("... and " + std::to_string(dropped_) + " more like these");
    return out;
}

void DiagnosticList::Write(LogLevel level) const {
    for (const auto& line : Summary()) Log::Write(level, line);
}

void Log::SetEcho(bool toStandardError) { State().echo = toStandardError; }

void Log::SetFilter(std::function<std::string(std::string_view)> filter) {
    State().filter = std::move(filter);
}

Log::Capture::Capture() { State().captures.push_back(this); }
Log::Capture::~Capture() {
    auto& c = State().captures;
    // The list holds plain pointers, so a capture must leave it before its memory goes.
    std::erase(c, this);
}
bool Log::Capture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
