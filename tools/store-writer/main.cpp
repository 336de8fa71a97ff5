// store-writer: writes the app's stored data with the app's own code, one numbered write after
// another, printing "BEGIN <n> <kind> <target>" before and "ACK <n> <kind> <target>" after each one
// that completed, until it is killed (or --ops writes are done). With --verify it reads such a log
// (of one or many killed runs) and checks that every acknowledged write is there and that each
// target holds either its last acknowledged content or that of a write begun after it.
//
//   store-writer --root DIR --port P [--from N] [--ops N]
//   store-writer --verify --root DIR --port P --log FILE
//
// The pictures, the video and the bundle are fetched from a small server inside this process on
// 127.0.0.1:P, so a kill takes the server with it. P stays the same across runs of one data folder:
// the bundle's cache name depends on its address.
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "StoreOps.h"
#include "engine/core/Log.h"
#include "engine/net/ContentBundle.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/net/ContentBundleRequest.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "shell/dataaccess/CatalogueFiles.h"

namespace fs = std::filesystem;
using namespace storewriter;

namespace {

struct Options {
    bool verify = false;
    fs::path root;
    int port = 0;
    long from = 0;
    long ops = -1;  // -1: until killed
    fs::path log;
};

int Usage() {
    std::cerr << "usage: store-writer --root DIR --port P [--from N] [--ops N]\n"
                 "       store-writer --verify --root DIR --port P --log FILE\n";
    return 2;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (a == "--verify") {
            o.verify = true;
            continue;
        }
        if (!(v = value())) return std::nullopt;
        try {
            if (a == "--root")
                o.root = *v;
            else if (a == "--port")
                o.port = std::stoi(*v);
            else if (a == "--from")
                o.from = std::stol(*v);
            else if (a == "--ops")
                o.ops = std::stol(*v);
            else if (a == "--log")
                o.log = *v;
            else
                return std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (o.root.empty() || o.port <= 0 || o.port > 65535 || (o.verify && o.log.empty())) return std::nullopt;
    return o;
}

void Line(const std::string& text) {
    // One write per line, flushed, so a kill never leaves half a line that claims more than was done.
    std::string out = text + "\n";
    (void)::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

fs::path DataFolder() { return engine::AppFolders::PersistentDataPath(); }

// ---- writing -----------------------------------------------------------------------------------

std::atomic<long> gBundleNumber{0};

bool DoOp(const Op& op, int port, std::string& why) {
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    switch (op.kind) {
        case Kind::Pref:
            if (engine::Prefs::SetString(op.target, PrefValue(op.number))) return true;
            why = "Prefs::SetString returned false";
            return false;
        case Kind::Data:
            if (engine::WriteFileAtomic(shell::CatalogueFiles::DataPath(), DataContent(op.number)))
                return true;
            why = "WriteFileAtomic returned false";
            return false;
        case Kind::Picture: {
            auto request = engine::WebRequest::Get(base + "/picture/" + std::to_string(op.number));
            request->SendWebRequest();
            if (!engine::WebRequest::Wait(request, 20)) {
                why = "picture download did not finish";
                return false;
            }
            const fs::path file = DataFolder() / op.target;
            if (!shell::CatalogueFiles::StorePicture(file, *request)) {
                why = "StorePicture refused the picture";
                return false;
            }
            // StorePicture also gives the picture when only the caching failed.
            const auto stored = engine::ReadFile(file);
            const auto bytes = PictureBytes(op.number);
            if (stored && *stored == std::string(bytes.begin(), bytes.end())) return true;
            why = "the picture was not cached";
            return false;
        }
        case Kind::Video: {
            auto request = engine::WebRequest::Get(base + "/video/" + std::to_string(op.number));
            request->SetDownloadFile((DataFolder() / op.target).string());
            request->SendWebRequest();
            if (engine::WebRequest::Wait(request, 20) &&
                request->result() == engine::WebRequest::Result::Success)
                return true;
            why = "video download failed: " + request->error();
            return false;
        }
        case Kind::Bundle: {
            gBundleNumber = op.number;
            auto request =
                engine::ContentBundleRequest::Create(BundleUrl(port), static_cast<uint32_t>(op.number));
            for (int i = 0; i < 400 && !request->isDone(); ++i) engine::WebRequest::WaitAll(0.05);
            const bool ok = request->isDone() && request->result() == engine::WebRequest::Result::Success;
            if (auto bundle = request->bundle()) bundle->Unload(false);
            if (ok) return true;
            why = "bundle request failed: " + request->error();
            return false;
        }
    }
    return false;
}

int Write(const Options& o) {
    if (!engine::Prefs::Open(DataFolder())) {
        Line("FAIL prefs-open");
        return 1;
    }
    const fs::path work = o.root / "writer-work";
    fs::create_directories(work);

    httplib::Server server;
    server.Get(R"(/picture/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const auto bytes = PictureBytes(std::stol(req.matches[1]));
        res.set_content(std::string(bytes.begin(), bytes.end()), "image/png");
    });
    server.Get(R"(/video/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(VideoBytes(std::stol(req.matches[1])), "video/mp4");
    });
    server.Get("/bundles/lab.bundle", [&](const httplib::Request&, httplib::Response& res) {
        const long n = gBundleNumber;
        const fs::path zip = work / ("lab-" + std::to_string(n) + ".zip");
        std::string error;
        if (!WriteBundle(n, zip, error)) {
            res.status = 500;
            res.set_content(error, "text/plain");
            return;
        }
        res.set_content(engine::ReadFile(zip).value_or(""), "application/zip");
        fs::remove(zip);
    });
    if (!server.bind_to_port("127.0.0.1", o.port)) {
        Line("FAIL bind " + std::to_string(o.port));
        return 3;
    }
    std::thread listener([&] { server.listen_after_bind(); });
    // The socket already listens after the bind; connections wait in its queue until the loop runs.
    for (int i = 0; i < 200 && !server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Line("READY " + std::to_string(o.from));

    int status = 0;
    for (long n = o.from; o.ops < 0 || n < o.from + o.ops; ++n) {
        const Op op = OpFor(n);
        const std::string tail = std::to_string(n) + " " + KindName(op.kind) + " " + op.target;
        Line("BEGIN " + tail);
        std::string why;
        if (DoOp(op, o.port, why)) {
            Line("ACK " + tail);
        } else {
            Line("FAIL " + tail + " " + why);
            status = 1;
        }
    }
    server.stop();
    listener.join();
    return status;
}

// ---- checking ----------------------------------------------------------------------------------

struct TargetHistory {
    Kind kind = Kind::Pref;
    std::optional<long> lastAck;
    std::vector<long> begunSince;  // begun after the last acknowledgement, never acknowledged
};

std::map<std::string, TargetHistory> ReadLog(const fs::path& log, long& acks, long& begun) {
    std::map<std::string, TargetHistory> out;
    std::ifstream in(log);
    std::string line;
    acks = begun = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string what, kind, target;
        long n = 0;
        if (!(words >> what >> n >> kind)) continue;  // READY lines
        std::getline(words >> std::ws, target);       // a target may hold spaces
        if (what != "BEGIN" && what != "ACK") continue;
        const Op op = OpFor(n);
        if (op.target != target || kind != KindName(op.kind)) continue;
        auto& h = out[target];
        h.kind = op.kind;
        if (what == "BEGIN") {
            ++begun;
            h.begunSince.push_back(n);
        } else {
            ++acks;
            h.lastAck = n;
            std::erase(h.begunSince, n);
            // Writes begun before this acknowledged one are older content, whatever happened to them.
            std::erase_if(h.begunSince, [n](long b) { return b < n; });
        }
    }
    return out;
}

std::string Expected(const Op& op) {
    switch (op.kind) {
        case Kind::Pref:
            return PrefValue(op.number);
        case Kind::Data:
            return DataContent(op.number);
        case Kind::Picture: {
            const auto b = PictureBytes(op.number);
            return std::string(b.begin(), b.end());
        }
        case Kind::Video:
            return VideoBytes(op.number);
        case Kind::Bundle:
            return {};
    }
    return {};
}

std::string Describe(const TargetHistory& h) {
    std::string s = "last acknowledged ";
    s += h.lastAck ? std::to_string(*h.lastAck) : "none";
    if (!h.begunSince.empty()) {
        s += ", begun since:";
        for (long b : h.begunSince) s += " " + std::to_string(b);
    }
    return s;
}

bool IntegrityOk(const fs::path& db, std::string& detail) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        detail = handle ? sqlite3_errmsg(handle) : "cannot open";
        sqlite3_close(handle);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        detail = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        ok = detail == "ok";
    } else {
        detail = sqlite3_errmsg(handle);
    }
    sqlite3_finalize(st);
    sqlite3_close(handle);
    return ok;
}

int Verify(const Options& o) {
    long acks = 0, begun = 0;
    const auto history = ReadLog(o.log, acks, begun);
    std::vector<std::string> findings;
    auto finding = [&](const std::string& text) { findings.push_back(text); };

    // The next start: the store opens (replaying what a killed writer left), and is sound.
    if (!engine::Prefs::Open(DataFolder())) finding("the key-value store does not open");
    std::string detail;
    if (!IntegrityOk(DataFolder() / "prefs.db", detail)) finding("prefs.db integrity check: " + detail);

    long checkedKeys = 0, checkedFiles = 0;
    for (const auto& [target, h] : history) {
        if (h.kind == Kind::Bundle) continue;
        std::set<std::optional<std::string>> allowed;
        if (h.lastAck)
            allowed.insert(Expected(OpFor(*h.lastAck)));
        else
            allowed.insert(std::nullopt);
        for (long b : h.begunSince) allowed.insert(Expected(OpFor(b)));

        std::optional<std::string> actual;
        if (h.kind == Kind::Pref) {
            ++checkedKeys;
            if (engine::Prefs::HasKey(target)) actual = engine::Prefs::GetString(target);
        } else {
            ++checkedFiles;
            actual = engine::ReadFile(DataFolder() / target);
        }
        if (!allowed.count(actual)) {
            std::string got = !actual               ? "nothing"
                              : actual->size() > 40 ? actual->substr(0, 40) + "..."
                                                    : *actual;
            finding(std::string(KindName(h.kind)) + " " + target + " holds " + got + " (" +
                    std::to_string(actual ? actual->size() : 0) + " bytes); " + Describe(h));
        }
        // What the app itself does with a cached picture at its next start: it must decode.
        if (h.kind == Kind::Picture && actual && !shell::CatalogueFiles::LoadPicture(DataFolder() / target))
            finding("picture " + target + " does not decode");
    }

    // Bundles: each complete cache file opens and is the bundle of its version, and the last
    // acknowledged version (or one begun after it) is in the cache and opens from it.
    long bundleFiles = 0, staleVersions = 0;
    const std::string url = BundleUrl(o.port);
    const std::string hash = engine::ContentBundleCache::AddressHash(url);
    const std::regex cacheName(hash + R"(-v(\d+)\.zip)");
    std::error_code ec;
    std::set<long> present;
    for (fs::directory_iterator it(engine::ContentBundleCache::Folder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::smatch m;
        const std::string name = it->path().filename().string();
        if (!std::regex_match(name, m, cacheName)) continue;
        ++bundleFiles;
        const long version = std::stol(m[1]);
        present.insert(version);
        auto opened = engine::ContentBundle::Open(it->path().string());
        if (!opened)
            finding("cached bundle " + name + " does not open: " + opened.error);
        else if (opened.bundle->name() != "lab-" + std::to_string(version))
            finding("cached bundle " + name + " holds " + opened.bundle->name());
        if (opened) opened.bundle->Unload(false);
    }
    if (auto it = history.find("bundle"); it != history.end()) {
        const auto& h = it->second;
        std::vector<long> allowed = h.begunSince;
        if (h.lastAck) allowed.push_back(*h.lastAck);
        bool found = false;
        for (long v : allowed) found = found || present.count(v);
        if (h.lastAck && !found) finding("bundle: no cached version among the allowed ones; " + Describe(h));
        for (long v : present)
            if (h.lastAck && v < *h.lastAck) ++staleVersions;
        if (h.lastAck && present.count(*h.lastAck)) {
            auto again = engine::ContentBundleRequest::Create(url, static_cast<uint32_t>(*h.lastAck));
            if (!again->isDone() || again->result() != engine::WebRequest::Result::Success ||
                !again->fromCache())
                finding("bundle version " + std::to_string(*h.lastAck) + " does not open from the cache");
            if (auto b = again->bundle()) b->Unload(false);
        }
    }

    // Temporary files that killed writes leave behind; never read as data, only counted.
    long strays = 0;
    for (auto it = fs::recursive_directory_iterator(o.root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".tmp-") != std::string::npos || name.find(".part") != std::string::npos) ++strays;
    }

    // A write of each kind still works after the kill.
    if (!engine::Prefs::SetString("after-kill", "ok") || engine::Prefs::GetString("after-kill") != "ok")
        finding("the store takes no new write");
    if (!engine::WriteFileAtomic(DataFolder() / "after-kill.txt", "ok"))
        finding("no new file can be written");

    std::cout << "CHECKED acks=" << acks << " begun=" << begun << " keys=" << checkedKeys
              << " files=" << checkedFiles << " bundles=" << bundleFiles
              << " stale-bundle-versions=" << staleVersions << " stray-temporary-files=" << strays
              << " findings=" << findings.size() << "\n";
    for (const auto& f : findings) std::cout << "FINDING " << f << "\n";
    return findings.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) return Usage();
    engine::AppFolders::SetRoot(options->root);
    return options->verify ? Verify(*options) : Write(*options);
}
