/*
 * Turns an operation number into a kind, a target and the content for it. OpFor picks kind and
 * target from a repeating cycle, and the content functions rebuild the bytes from the number
 * alone, without clock, random source or stored state. The writer uses them to produce data and
 * the checker calls them again to compare, so a changed constant makes existing logs and data
 * folders fail the check. Bundles are compared by manifest name instead of bytes.
 */
#include "StoreOps.h"

#include <zip.h>

#include <array>

#include "engine/assets/Picture.h"
#include "engine/storage/AppFolders.h"
#include "shell/dataaccess/CatalogueFiles.h"

namespace fs = std::filesystem;

namespace storewriter {
namespace {

// Prefs are the most frequent writes of the app, so they are most of the cycle.
constexpr std::array<Kind, 9> kCycle = {Kind::Pref, Kind::Pref,  Kind::Data, Kind::Pref,  Kind::Picture,
                                        Kind::Pref, Kind::Video, Kind::Pref, Kind::Bundle};

// Works on the path text alone, so the file need not exist yet. Callers join the result to the
// data folder again.
std::string Relative(const fs::path& file) {
    return file.lexically_relative(engine::AppFolders::PersistentDataPath()).generic_string();
}

}  // namespace

// These words go into the log and ReadLog splits them off at white space, so each must stay a
// single word.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Pref:
            return "pref";
        case Kind::Data:
            return "data";
        case Kind::Picture:
            return "picture";
        case Kind::Video:
            return "video";
        case Kind::Bundle:
            return "bundle";
    }
    return "?";
}

std::vector<std::string> PictureTargets() {
    return {Relative(shell::CatalogueFiles::SubjectIconFile("9-Physics", 0)),
            Relative(shell::CatalogueFiles::ExperimentIconFile("Car Skidding")),
            Relative(shell::CatalogueFiles::SimulationImageFile("Car Skidding"))};
}

// The number must not be negative, since the remainder indexes the cycle. Number 13 gives 13 % 9 =
// 4, a picture, and round 13 / 9 = 1, the second picture target.
Op OpFor(long number) {
    Op op;
    op.number = number;
    op.kind = kCycle[static_cast<size_t>(number % static_cast<long>(kCycle.size()))];
    const long round = number / static_cast<long>(kCycle.size());
    switch (op.kind) {
        case Kind::Pref:
            op.target = "key" + std::to_string(number % 37);
            break;
        case Kind::Data:
            // DoOp writes to CatalogueFiles::DataPath() while Verify reads this name in the data
            // folder, so both must mean the same file.
            op.target = kDataTarget;
            break;
        case Kind::Picture: {
            const auto targets = PictureTargets();
            op.target = targets[static_cast<size_t>(round % static_cast<long>(targets.size()))];
            break;
        }
        case Kind::Video:
            op.target = kVideoTarget;
            break;
        case Kind::Bundle:
            op.target = "bundle";
            break;
    }
    return op;
}

// Number 100 gives "value-100-" and 3700 % 3000 = 700 letters 'w'.
std::string PrefValue(long number) {
    return "value-" + std::to_string(number) + "-" +
           std::string(static_cast<size_t>((number * 37) % 3000), static_cast<char>('a' + number % 26));
}

std::string DataContent(long number) {
    // Sizes up to a few hundred kilobytes keep each write open long enough to be caught by a kill.
    const size_t padding = static_cast<size_t>((number * 7919) % 400000);
    return R"([{"Board":"CBSE","Standard":9,"Subject":"Physics","IconUrl":"","Generation":)" +
           std::to_string(number) + R"(,"UseCases":[],"Padding":")" + std::string(padding, 'p') + "\"}]";
}

// Red and green carry the low 16 bits of the number, so pictures repeat after 65536 numbers. The
// check compares encoded bytes, so EncodePng must give equal output for equal pixels.
std::vector<uint8_t> PictureBytes(long number) {
    const int side = 64 + static_cast<int>(number % 64);
    engine::Texture2D picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.SetPixel(x, y,
                             {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
                              static_cast<uint8_t>(x * 7 + y * 3 + number), 255});
    return engine::Picture::EncodePng(picture);
}

std::string VideoBytes(long number) {
    // From 256 KiB to 1152 KiB, heading included; number 6 gives 1024 KiB.
    const size_t size = 256 * 1024 + static_cast<size_t>(number % 8) * 128 * 1024;
    std::string out = "video " + std::to_string(number) + "\n";
    out.reserve(size);
    while (out.size() < size) out.push_back(static_cast<char>('0' + (out.size() + number) % 10));
    return out;
}

bool WriteBundle(long number, const fs::path& zipPath, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = "cannot create " + zipPath.string();
        return false;
    }
    const std::string manifest =
        R"({"name": "lab-)" + std::to_string(number) + R"(", "scenes": ["scenes/Main.json"], "assets": []})";
    const std::string scene = R"({"objects": [{"id": 1, "name": "Lab )" + std::to_string(number) +
                              R"("}], "padding": ")" +
                              std::string(static_cast<size_t>(number % 5) * 40000, 'z') + "\"}";
    for (const auto& [name, text] :
         {std::pair{"bundle.json", &manifest}, std::pair{"scenes/Main.json", &scene}}) {
        // The final 0 leaves the buffer with the caller: libzip reads it during zip_close, so both
        // strings must live until then.
        zip_source_t* source = zip_source_buffer(archive, text->data(), text->size(), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            // A successful add hands the source to the archive; after a failed one it is still
            // ours to free.
            if (source) zip_source_free(source);
            error = std::string("cannot add ") + name + ": " + zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
    }
    // A failed close leaves the archive open, so it still has to be discarded, after its error
    // text is read.
    if (zip_close(archive) != 0) {
        error = std::string("cannot write the bundle: ") + zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

std::string BundleUrl(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/bundles/lab.bundle"; }

}  // namespace storewriter
