/*
 * Turns a request path into a regular file under the root and sends it in chunks. Handle asks
 * Resolve for the file, and Resolve tries the path as given, then once more without its second
 * segment; both tries go through Existing, which does the containment checks. A path that yields
 * no file ends as a 404, whatever the reason.
 */
#include "FileStore.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "HttpText.h"

namespace quilletserver {

namespace fs = std::filesystem;

namespace {

// Empty parts are kept: "a//b" gives "a", "", "b", and a leading or trailing slash gives an empty
// first or last part. Existing relies on this to refuse such paths.
std::vector<std::string> Segments(const std::string& relative) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        parts.push_back(relative.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string ContentType(const fs::path& path) {
    std::string ext = LowerAscii(path.extension().string());
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".mp4") return "video/mp4";
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".zip") return "application/zip";
    return "application/octet-stream";
}

}  // namespace

fs::path FileStore::Existing(const std::string& relative) const {
    std::vector<std::string> parts = Segments(relative);
    for (const auto& part : parts) {
        // The empty-part test also stops a leading slash, since joining an absolute path onto
        // root_ would replace root_ altogether.
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos ||
            part.find('\0') != std::string::npos)
            return {};
    }
    std::error_code ec;
    fs::path candidate = root_ / relative;
    if (!fs::is_regular_file(candidate, ec)) return {};
    // A link inside the tree must not lead out of it.
    fs::path base = fs::canonical(root_, ec);
    if (ec) return {};
    fs::path real = fs::canonical(candidate, ec);
    if (ec) return {};
    // Compares whole path components, so a root "/srv/files" does not accept "/srv/files2/x" as a
    // string prefix test would.
    auto [baseEnd, realIt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    if (baseEnd != base.end()) return {};
    return real;
}

fs::path FileStore::Resolve(const std::string& relative) const {
    fs::path found = Existing(relative);
    if (!found.empty()) return found;
    // "<area>/<version>/<rest>" falls back to "<area>/<rest>".
    std::vector<std::string> parts = Segments(relative);
    if (parts.size() < 3) return {};
    std::string without = parts[0];
    // "bundles/1.2/x.zip" becomes "bundles/x.zip": part 1 is skipped and the result is checked
    // again in full.
    for (size_t i = 2; i < parts.size(); ++i) without += "/" + parts[i];
    return Existing(without);
}

void FileStore::Handle(const httplib::Request& req, httplib::Response& res,
                       const std::string& relative) const {
    fs::path path = Resolve(relative);
    std::error_code ec;
    uintmax_t size = path.empty() ? 0 : fs::file_size(path, ec);
    auto file = path.empty() || ec ? nullptr : std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!file || !*file) {
        res.status = 404;
        res.set_content("Not found", "text/plain");
        return;
    }
    if (size == 0) {
        res.set_content("", ContentType(path));
        return;
    }
    // Status left unset so the library answers 200, or 206 for a range.
    res.set_content_provider(static_cast<size_t>(size), ContentType(path),
                             [file](size_t offset, size_t length, httplib::DataSink& sink) {
                                 static constexpr size_t kChunk = 256 * 1024;
                                 // Sends at most 256 KB a call; the library calls again with the
                                 // offset moved on by what was written.
                                 std::vector<char> buffer(std::min(length, kChunk));
                                 // A short read leaves the stream's fail bit set, and seekg would
                                 // then fail on the next call.
                                 file->clear();
                                 file->seekg(static_cast<std::streamoff>(offset));
                                 file->read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
                                 std::streamsize got = file->gcount();
                                 if (got <= 0) return false;
                                 return sink.write(buffer.data(), static_cast<size_t>(got));
                             });
}

}  // namespace quilletserver
