/*
 * Opens zip archives of scenes and assets, and makes their contents loadable by the engine. Open
 * checks the raw entry names, reads every entry once, then checks the manifest and each listed
 * scene; only a bundle that passes all of this joins the loaded list and registers with
 * SceneManager and Assets. Those two later call back into the bundle, which reads the entries from
 * the archive it keeps open. A shared marker links the scene text read last to the scene-loaded
 * notification that follows, so that unloading can find the bundle's scenes and objects. Unload
 * takes back the registrations, closes the archive and drops the bundle from the list.
 */
#include "engine/net/ContentBundle.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/net/ContentBundleRequest.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

constexpr const char* kManifest = "bundle.json";
// Bounds the declared sizes of all entries together while opening, and the size of a single entry
// in later reads. It is looked up at each use, so a new value also applies to bundles that are
// already open.
std::uint64_t gMaxUncompressed = 512ull * 1024 * 1024;

std::vector<std::shared_ptr<ContentBundle>>& Loaded() {
    static std::vector<std::shared_ptr<ContentBundle>> loaded;
    return loaded;
}

// The bundle scene SceneManager read last: its scene-loaded notification tells which scene came
// from which bundle, so Unload(true) can take exactly those away.
const ContentBundle* gReadingBundle = nullptr;
// Belongs with gReadingBundle. That pointer is only compared, never followed, so it does not keep
// the bundle alive.
std::string gReadingPath;

// These readers build little-endian values byte by byte, whatever the machine's byte order or the
// pointer's alignment: the bytes 50 4B give 0x4B50. They check no bounds; the caller must have
// made sure that enough bytes follow p.
std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}
std::uint64_t U64(const unsigned char* p) {
    return std::uint64_t(U32(p)) | (std::uint64_t(U32(p + 4)) << 32);
}

// Reads exactly `size` bytes or returns false. The stream's state is cleared first because an
// earlier short read leaves it failed, and the seek would then do nothing. The buffer is sized
// before reading, so a size taken from the file has to be bounded by the caller.
bool ReadAt(std::ifstream& in, std::uint64_t offset, std::size_t size, std::vector<unsigned char>& out) {
    out.resize(size);
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

// The entry names exactly as stored in the central directory. libzip hands names out as C strings,
// which would hide an embedded NUL, so the directory is read here byte for byte.
bool RawEntryNames(const std::string& path, std::vector<std::string>& names, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    // The end record is 22 bytes followed by a comment of at most 65535 bytes, so it must start
    // within this tail.
    const std::uint64_t tailSize = std::min<std::uint64_t>(fileSize, 22 + 65535);
    std::vector<unsigned char> tail;
    if (tailSize < 22 || !ReadAt(in, fileSize - tailSize, tailSize, tail)) {
        error = "is not a zip archive";
        return false;
    }
    std::int64_t eocd = -1;
    // Searches backwards and accepts a signature only when its comment length reaches exactly to
    // the end of the file, so the same four bytes inside a comment are normally passed over. In a
    // 1000-byte archive with a 10-byte comment the search starts at 978 and matches at 968, as 968
    // + 22 + 10 = 1000.
    for (std::int64_t i = static_cast<std::int64_t>(tailSize) - 22; i >= 0; --i) {
        const unsigned char* p = tail.data() + i;
        if (U32(p) == 0x06054b50 && i + 22 + U16(p + 20) == static_cast<std::int64_t>(tailSize)) {
            eocd = i;
            break;
        }
    }
    if (eocd < 0) {
        error = "is not a zip archive (no end of central directory)";
        return false;
    }
    const unsigned char* e = tail.data() + eocd;
    std::uint64_t count = U16(e + 10), cdSize = U32(e + 12), cdOffset = U32(e + 16);
    // A field at its maximum means that the real value is in the zip64 end record. A 20-byte
    // locator directly before the ordinary end record gives the position of that record at its
    // byte 8. `eocd` counts from the start of the tail, so it is first turned into a file
    // position.
    if (count == 0xFFFF || cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF) {
        const std::uint64_t eocdAbs = fileSize - tailSize + static_cast<std::uint64_t>(eocd);
        std::vector<unsigned char> loc, z64;
        if (eocdAbs < 20 || !ReadAt(in, eocdAbs - 20, 20, loc) || U32(loc.data()) != 0x07064b50 ||
            !ReadAt(in, U64(loc.data() + 8), 56, z64) || U32(z64.data()) != 0x06064b50) {
            error = "has a damaged zip64 directory";
            return false;
        }
        count = U64(z64.data() + 32);
        cdSize = U64(z64.data() + 40);
        cdOffset = U64(z64.data() + 48);
    }
    std::vector<unsigned char> cd;
    // Comparing cdSize with what is left after cdOffset avoids a sum that could wrap around. With
    // a file of 1000 bytes and an offset of 900, at most 100 bytes pass. This also bounds the
    // buffer that ReadAt allocates.
    if (cdOffset > fileSize || cdSize > fileSize - cdOffset || !ReadAt(in, cdOffset, cdSize, cd)) {
        error = "has a damaged central directory";
        return false;
    }
    std::size_t pos = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        // The 46 fixed bytes of a header must be present before its three lengths are read, and
        // the whole record before its name is taken.
        if (pos + 46 > cd.size() || U32(cd.data() + pos) != 0x02014b50) {
            error = "has a damaged central directory";
            return false;
        }
        const std::size_t nameLen = U16(cd.data() + pos + 28), extraLen = U16(cd.data() + pos + 30),
                          commentLen = U16(cd.data() + pos + 32);
        if (pos + 46 + nameLen + extraLen + commentLen > cd.size()) {
            error = "has a damaged central directory";
            return false;
        }
        // Built with an explicit length, so that a NUL inside the name is kept and
        // UnsafeNameReason can see it.
        names.emplace_back(reinterpret_cast<const char*>(cd.data() + pos + 46), nameLen);
        pos += 46 + nameLen + extraLen + commentLen;
    }
    return true;
}

// Why an entry name is refused, or empty when it is a plain relative path inside the archive.
std::string UnsafeNameReason(const std::string& name) {
    if (name.empty()) return "an empty name";
    if (name.find('\0') != std::string::npos) return "a NUL character";
    if (name.find('\\') != std::string::npos) return "a backslash";
    if (name.front() == '/') return "an absolute path";
    std::size_t start = 0;
    // Walks the name segment by segment: "a/../b" is refused, while "a..b" passes because no whole
    // segment is \"..\". For a name that ends in a slash the last segment is empty, and the loop
    // ends after it.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return "a \"..\" segment";
        start = end + 1;
    }
    return {};
}

// Writes control characters as hex escapes, so an entry name cannot break a log line: a newline
// becomes \x0a.
std::string Printable(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20)
            out += "\\x" + std::string(1, "0123456789abcdef"[(c >> 4) & 0xF]) + "0123456789abcdef"[c & 0xF];
        else
            out += c;
    }
    return out;
}

// Gives the file name without its folder and last extension: "levels/Main.scene.json" becomes
// "Main.scene". A name whose only dot comes first, such as ".hidden", stays whole.
std::string StemOf(const std::string& entryPath) {
    const auto slash = entryPath.rfind('/');
    std::string file = slash == std::string::npos ? entryPath : entryPath.substr(slash + 1);
    const auto dot = file.rfind('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

// Reads a whole entry, refusing more bytes than declared or than the limit allows.
bool ReadWhole(zip* archive, std::uint64_t index, std::uint64_t limit, std::string* out, std::string& error) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error = "has no size";
        return false;
    }
    if (st.size > limit) {
        error = "is larger than the bundle size limit";
        return false;
    }
    zip_file_t* f = zip_fopen_index(archive, index, 0);
    if (!f) {
        error = std::string("cannot be opened: ") + zip_strerror(archive);
        return false;
    }
    if (out) out->reserve(st.size);
    std::array<char, 64 * 1024> buf;
    std::uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, buf.data(), buf.size());
        if (n < 0) {
            error = std::string("is damaged: ") + zip_file_strerror(f);
            ok = false;
            break;
        }
        if (n == 0) break;
        total += static_cast<std::uint64_t>(n);
        // Tested before the block is appended, so `out` never grows past the declared size or the
        // limit.
        if (total > st.size || total > limit) {
            error = "holds more data than it declares";
            ok = false;
            break;
        }
        if (out) out->append(buf.data(), static_cast<std::size_t>(n));
    }
    if (ok && total != st.size) {
        error = "is shorter than it declares";
        ok = false;
    }
    zip_fclose(f);
    return ok;
}

}  // namespace

std::uint64_t ContentBundle::maxUncompressedBytes() { return gMaxUncompressed; }
void ContentBundle::SetMaxUncompressedBytes(std::uint64_t bytes) { gMaxUncompressed = bytes; }

ContentBundle::OpenResult ContentBundle::Open(const std::string& zipPath) {
    OpenResult result;
    // Returns a copy of `result` as it stands, so overLimits has to be set before this is called.
    // The bundle in the result is still null then.
    auto fail = [&](const std::string& what) {
        result.error = "Content bundle \"" + zipPath + "\" " + what;
        Log::Warning(result.error);
        return result;
    };

    std::vector<std::string> rawNames;
    std::string scanError;
    // The names are checked before libzip opens the archive, since a name cut at a NUL would look
    // harmless afterwards.
    if (!RawEntryNames(zipPath, rawNames, scanError)) return fail(scanError);
    for (const auto& raw : rawNames) {
        const std::string reason = UnsafeNameReason(raw);
        if (!reason.empty()) return fail("refused: entry \"" + Printable(raw) + "\" has " + reason);
    }

    int code = 0;
    zip* archive = zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t err;
        zip_error_init_with_code(&err, code);
        std::string message = zip_error_strerror(&err);
        zip_error_fini(&err);
        return fail("is not a readable zip archive: " + message);
    }
    std::shared_ptr<ContentBundle> bundle(new ContentBundle());
    bundle->path_ = zipPath;
    bundle->archive_ = archive;  // closed by the destructor on every early return below

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // The loop below pairs the two lists by index, so their lengths have to agree first.
    if (count < 0 || static_cast<std::uint64_t>(count) != rawNames.size())
        return fail("has a central directory that does not match its entries");

    std::uint64_t declaredTotal = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        // The raw flag returns the stored bytes without converting their encoding; otherwise a
        // name that is not plain ASCII could differ from the one read directly.
        const char* n = zip_get_name(archive, static_cast<std::uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!n || rawNames[static_cast<std::size_t>(i)] != n)
            return fail("has a central directory that does not match its entries");
        // Entries are looked up by name, so a second entry of the same name would leave it open
        // which one is meant.
        if (!bundle->entries_.emplace(n, static_cast<std::uint64_t>(i)).second)
            return fail("refused: entry \"" + std::string(n) + "\" appears twice");
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<std::uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_SIZE))
            return fail("has an entry without a size: \"" + std::string(n) + "\"");
        // Adds up the declared sizes before anything is unpacked. With the default limit of 512
        // MiB, two entries of 300 MiB each are refused at the second one.
        declaredTotal += st.size;
        if (declaredTotal > gMaxUncompressed)
            return fail("refused: its entries exceed the size limit of " + std::to_string(gMaxUncompressed) +
                        " bytes uncompressed");
    }

    // Every entry is read once, so a damaged or lying archive is refused now rather than mid-scene.
    std::uint64_t budget = gMaxUncompressed;
    for (const auto& [entryName, index] : bundle->entries_) {
        std::string error;
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(archive, index, 0, &st);
        // ReadWhole succeeds only if the entry's size is within the budget, so the subtraction
        // below cannot go under zero.
        if (!ReadWhole(archive, index, budget, nullptr, error))
            return fail("refused: entry \"" + entryName + "\" " + error);
        budget -= st.size;
    }

    std::string manifestError;
    auto manifestText = bundle->ReadEntry(kManifest, &manifestError);
    if (!manifestText) return fail("has no manifest \"bundle.json\"");
    // The last argument turns exceptions off: broken text gives a discarded value, which is tested
    // next.
    nlohmann::json manifest = nlohmann::json::parse(*manifestText, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object())
        return fail("has an invalid manifest: \"bundle.json\" is not a JSON object");
    if (!manifest.contains("name") || !manifest["name"].is_string() ||
        manifest["name"].get<std::string>().empty())
        return fail("has an invalid manifest: \"name\" must be a non-empty text");
    bundle->name_ = manifest["name"].get<std::string>();
    if (!manifest.contains("scenes") || !manifest["scenes"].is_array())
        return fail("has an invalid manifest: \"scenes\" must be a list of entry paths");

    // Returns an empty text on success, otherwise the reason. The caller must already have checked
    // that the key holds a list. Each path has to name an existing entry exactly, with no fallback
    // to the stem.
    auto readList = [&](const char* key, std::vector<std::string>& out) -> std::string {
        for (const auto& item : manifest[key]) {
            if (!item.is_string()) return std::string("\"") + key + "\" holds a value that is not a text";
            const std::string entry = item.get<std::string>();
            if (!bundle->Contains(entry))
                return std::string("lists \"") + Printable(entry) + "\" in \"" + key +
                       "\" but has no such entry";
            out.push_back(entry);
        }
        return {};
    };
    if (auto e = readList("scenes", bundle->scenes_); !e.empty()) return fail(e);
    if (manifest.contains("assets")) {
        if (!manifest["assets"].is_array())
            return fail("has an invalid manifest: \"assets\" must be a list of entry paths");
        if (auto e = readList("assets", bundle->assets_); !e.empty()) return fail(e);
    }
    // A scene that would not load here must not be kept: a cached bundle is opened again on every
    // visit, so a scene too large or too deep for the device would fail every time. Its size is looked
    // at before its text is read.
    for (const auto& scene : bundle->scenes_) {
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(archive, bundle->entries_.at(scene), 0, &st);
        std::string sceneError;
        if (st.size > SceneLimits::kMaxTextBytes) {
            result.overLimits = true;
            return fail("refused: scene \"" + scene + "\" holds " + std::to_string(st.size) +
                        " bytes, more than the " + std::to_string(SceneLimits::kMaxTextBytes) +
                        " a scene may hold");
        }
        auto text = bundle->ReadEntry(scene, &sceneError);
        if (!text) return fail("has a scene that cannot be read: " + sceneError);
        ParsedScene doc;
        // Parse can fail for two reasons. Text that is not valid JSON is reported here; a scene
        // over the limits goes on to the next test, so that the result carries overLimits.
        if (!doc.Parse(*text, scene, sceneError) && !doc.overLimits())
            return fail("has a scene that is not valid JSON: \"" + scene + "\"");
        if (doc.overLimits() || !SceneBuilder::CheckLimits(doc, scene, sceneError)) {
            result.overLimits = true;
            return fail("refused: " + sceneError);
        }
    }

    // Reached only after every check has passed, so a refused archive leaves nothing registered.
    // The list's shared pointer keeps the bundle alive even when the caller drops the result.
    Loaded().push_back(bundle);
    bundle->RegisterScenes();
    Log::Info("Content bundle \"" + bundle->name_ + "\" opened from \"" + zipPath + "\" with " +
              std::to_string(bundle->scenes_.size()) + " scene(s)");
    result.bundle = std::move(bundle);
    return result;
}

ContentBundle::~ContentBundle() {
    // Closes the archive without writing to it. Unload sets archive_ to null, so it is not closed
    // a second time here.
    if (archive_) zip_discard(archive_);
}

bool ContentBundle::Contains(const std::string& entryPath) const { return entries_.count(entryPath) != 0; }

// Every read of a bundle's content comes through here. It returns nullopt once the bundle is
// unloaded, when the entry is absent, or when ReadWhole refuses it. `error` may be null, as it is
// for the asset provider.
std::optional<std::string> ContentBundle::ReadEntry(const std::string& entryPath, std::string* error) const {
    auto setError = [&](const std::string& what) {
        if (error)
            *error = "Content bundle \"" + name_ + "\": entry \"" + Printable(entryPath) + "\" " + what;
    };
    if (!archive_) {
        setError("cannot be read: the bundle is unloaded");
        return std::nullopt;
    }
    auto it = entries_.find(entryPath);
    if (it == entries_.end()) {
        setError("does not exist");
        return std::nullopt;
    }
    std::string text, why;
    if (!ReadWhole(archive_, it->second, gMaxUncompressed, &text, why)) {
        setError(why);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ContentBundle::ReadText(const std::string& entryPath, std::string* error) const {
    return ReadEntry(entryPath, error);
}

std::optional<std::vector<std::uint8_t>> ContentBundle::ReadBytes(const std::string& entryPath,
                                                                  std::string* error) const {
    auto text = ReadEntry(entryPath, error);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

// An exact path in any scene comes before a match by stem. When two scenes share a stem, the one
// listed first in the manifest wins: with "a/Main.json" and "b/Main.json", "Main" gives the first.
std::optional<std::string> ContentBundle::FindScenePath(const std::string& pathOrName) const {
    if (!archive_) return std::nullopt;
    for (const auto& s : scenes_)
        if (s == pathOrName) return s;
    for (const auto& s : scenes_)
        if (StemOf(s) == pathOrName) return s;
    return std::nullopt;
}

void ContentBundle::Unload(bool unloadAllLoadedObjects) {
    // A null archive marks the bundle as unloaded, so a second call does nothing.
    if (!archive_) return;
    UnregisterScenes(unloadAllLoadedObjects);
    zip_discard(archive_);
    archive_ = nullptr;
    auto& loaded = Loaded();
    std::erase_if(loaded, [this](const std::shared_ptr<ContentBundle>& b) { return b.get() == this; });
    Log::Info("Content bundle \"" + name_ + "\" unloaded");
}

std::vector<std::shared_ptr<ContentBundle>> ContentBundle::GetAllLoadedBundles() { return Loaded(); }

void ContentBundle::UnloadAllContentBundles(bool unloadAllLoadedObjects) {
    auto loaded = Loaded();  // Unload edits the list
    for (auto& b : loaded) b->Unload(unloadAllLoadedObjects);
}

// Searches all bundles for the exact path before trying stems, so that a full path in a later
// bundle is not hidden by an equal stem in an earlier one. Within each pass the bundle opened
// first wins.
std::shared_ptr<ContentBundle> ContentBundle::FindBundleWithScene(const std::string& pathOrName) {
    for (const auto& b : Loaded())
        for (const auto& s : b->scenes_)
            if (s == pathOrName) return b;
    for (const auto& b : Loaded())
        if (b->FindScenePath(pathOrName)) return b;
    return nullptr;
}

std::shared_ptr<ContentBundleRequest> ContentBundle::Request(const std::string& url, std::uint32_t version) {
    return ContentBundleRequest::Create(url, version);
}

bool ContentBundle::ClearCache() { return ContentBundleCache::Clear(); }

void ContentBundle::RegisterScenes() {
    // The callbacks below hold only weak pointers, so being registered does not keep the bundle
    // alive. Each one locks the pointer and copes with a bundle that is gone.
    std::weak_ptr<ContentBundle> weak = weak_from_this();
    for (const auto& path : scenes_) {
        SceneSource source;
        source.name = StemOf(path);
        source.path = path;
        source.read = [weak, path](std::string& error) -> std::optional<std::string> {
            auto bundle = weak.lock();
            if (!bundle) {
                error = "its content bundle is gone";
                return std::nullopt;
            }
            auto text = bundle->ReadEntry(path, &error);
            if (text) {
                // Set only when the text was read, and overwritten by the next scene read from any
                // bundle. SceneLoaded uses it to recognise the scene built from this text.
                gReadingBundle = bundle.get();
                gReadingPath = path;
            }
            return text;
        };
        source.failed = [weak, path](const std::string& error) {
            if (auto bundle = weak.lock()) bundle->SceneFailed(path, error);
        };
        sourceIds_.push_back(SceneManager::AddSource(std::move(source)));
    }
    sceneLoadedListener_ = SceneManager::AddSceneLoaded([weak](Scene& scene, LoadSceneMode) {
        if (auto bundle = weak.lock()) bundle->SceneLoaded(scene);
    });
    // Scenes name their meshes and pictures by entry path; only the entries the manifest lists as
    // assets are served, and those names were checked safe when the archive was opened.
    assetProvider_ = Assets::AddProvider([weak](const std::string& path) -> std::optional<std::string> {
        auto bundle = weak.lock();
        if (!bundle || std::find(bundle->assets_.begin(), bundle->assets_.end(), path) == bundle->assets_.end())
            return std::nullopt;
        return bundle->ReadEntry(path, nullptr);
    });
}

// Runs for every scene that loads, from a bundle or not, so both the marker and the path must
// match. The marker is then cleared, so a later scene with the same path from elsewhere is not
// counted as this bundle's. The objects are listed now because they may move to another scene
// later.
void ContentBundle::SceneLoaded(Scene& scene) {
    if (gReadingBundle != this || scene.path != gReadingPath) return;
    gReadingBundle = nullptr;
    gReadingPath.clear();
    loadedSceneHandles_.push_back(scene.handle);
    for (const auto& go : scene.objects) loadedObjects_.emplace_back(go.get());
}

// Acts on the file only at the bundle's first failure. A file is removed only when it lies
// directly in the cache folder, so a bundle opened from another place keeps its file.
void ContentBundle::SceneFailed(const std::string& scenePath, const std::string& error) {
    if (gReadingBundle == this) gReadingBundle = nullptr;
    if (sceneFailed_) return;
    sceneFailed_ = true;
    // A cached bundle is opened again on every visit: one whose scene does not load would fail every
    // time, until its version changed. Without its file the next visit downloads it again.
    const std::filesystem::path file(path_), cache(ContentBundleCache::Folder());
    std::error_code ec;
    if (file.parent_path() == cache && std::filesystem::remove(file, ec))
        Log::Warning("Content bundle \"" + name_ + "\": its scene \"" + scenePath +
                     "\" did not load; its cached file is let go (" + error + ")");
}

// Undoes RegisterScenes and, when asked, removes what the bundle's scenes brought into the world.
// The ids are reset to zero or cleared, so running it again removes nothing twice.
void ContentBundle::UnregisterScenes(bool destroyObjects) {
    for (int id : sourceIds_) SceneManager::RemoveSource(id);
    sourceIds_.clear();
    if (sceneLoadedListener_) SceneManager::RemoveSceneLoaded(sceneLoadedListener_);
    sceneLoadedListener_ = 0;
    if (assetProvider_) Assets::RemoveProvider(assetProvider_);
    assetProvider_ = 0;
    if (gReadingBundle == this) gReadingBundle = nullptr;

    World* world = World::CurrentOrNull();
    // Whole scenes go first, then the objects that survived them; a reference whose object is
    // already gone gives null and is skipped. Without the flag or a world the objects stay, but
    // the lists are still cleared, so the bundle no longer tracks them.
    if (destroyObjects && world) {
        for (int handle : loadedSceneHandles_) {
            for (const auto& scene : world->Scenes()) {
                if (scene->handle == handle) {
                    world->UnloadScene(*scene);
                    break;
                }
            }
        }
        // What is left was moved out of the bundle's scenes (kept across loads).
        for (const auto& ref : loadedObjects_)
            if (GameObject* go = ref.get()) world->DestroyImmediate(go);
    }
    loadedSceneHandles_.clear();
    loadedObjects_.clear();
}

}  // namespace engine
