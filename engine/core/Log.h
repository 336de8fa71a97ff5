#pragma once
// The diagnostic log: plain text lines, never shown to the user.
// Lines go to "log.txt" in the data folder once a file is set, to standard error when asked,
// and to any capture a test has open.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Appends every line to this file (created if missing). Empty path closes it.
    static void SetFile(const std::string& path);
    static void SetEcho(bool toStandardError);
    // Every line passes through this before it is written (the platform masks secrets with it).
    static void SetFilter(std::function<std::string(std::string_view)> filter);

    // A test's view of the log: every line written while it is alive.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<std::string>& Lines() const { return lines_; }
        bool Contains(std::string_view fragment) const;
        void Clear() { lines_.clear(); }

      private:
        friend class Log;
        std::vector<std::string> lines_;
    };
};

// The names the system's code uses for the same log.
struct Debug {
    static void Log(std::string_view line) { engine::Log::Info(line); }
    static void LogWarning(std::string_view line) { engine::Log::Warning(line); }
    static void LogError(std::string_view line) { engine::Log::Error(line); }
};

}  // namespace engine
