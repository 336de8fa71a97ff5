/*
 * Opens bundle archives from disk with ContentBundle::Open and checks what an accepted one offers
 * and why a bad one is refused. The fixture's Write turns a list of entries into a zip in the
 * test's own folder; some tests then change its bytes, since the zip library would not write such
 * damage itself. Refusals are mostly table driven: each RefusedCase holds the entries and a piece
 * of the expected message. A refused archive must leave no loaded bundle behind.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/net/ContentBundle.h"
#include "tests/engine/bundle/BundleTestSupport.h"

namespace {
using engine::ContentBundle;
using namespace bundletest;

class ContentBundleTest : public ::testing::Test {
  protected:
    void TearDown() override {
        ContentBundle::UnloadAllContentBundles(true);
        // The limit is static and outlives the test, so a lowered one would make later tests
        // refuse good bundles.
        ContentBundle::SetMaxUncompressedBytes(512ull * 1024 * 1024);
    }
    // Writing under the same name again replaces the earlier archive.
    std::string Write(const Entries& entries, const std::string& name = "lab.zip") {
        const std::string path = root.File(name);
        EXPECT_TRUE(WriteZip(path, entries));
        return path;
    }
    TempRoot root;
};

TEST_F(ContentBundleTest, OpensListsScenesInManifestOrderAndReadsEntries) {
    auto opened = ContentBundle::Open(Write(LabBundle()));
    ASSERT_TRUE(opened) << opened.error;
    auto& bundle = *opened.bundle;
    EXPECT_EQ(bundle.name(), "optics-lab");
    EXPECT_EQ(bundle.GetAllScenePaths(),
              (std::vector<std::string>{"scenes/Optics.json", "scenes/Lens Bench.json"}));
    EXPECT_EQ(bundle.GetAllAssetNames(), (std::vector<std::string>{"textures/lens.png"}));
    EXPECT_EQ(bundle.ReadText("scenes/Optics.json"), SceneJson("Prism"));

    auto png = bundle.ReadBytes("textures/lens.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->size(), 16u);  // binary content with NUL bytes survives
    // The first eight bytes, 0 to 7, are the PNG signature, so this is the first NUL; a reader
    // that stopped there would return 8 bytes instead of 16.
    EXPECT_EQ((*png)[8], 0);

    std::string error;
    EXPECT_FALSE(bundle.ReadText("scenes/Missing.json", &error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;

    EXPECT_EQ(bundle.FindScenePath("Lens Bench"), "scenes/Lens Bench.json");
    EXPECT_EQ(bundle.FindScenePath("scenes/Optics.json"), "scenes/Optics.json");
    // A scene is found by its full path or its exact file name without the extension; part of a
    // name in other letter case is not enough.
    EXPECT_FALSE(bundle.FindScenePath("lens"));
    EXPECT_EQ(ContentBundle::FindBundleWithScene("Optics"), opened.bundle);
}

TEST_F(ContentBundleTest, UnloadReleasesTheBundle) {
    auto opened = ContentBundle::Open(Write(LabBundle()));
    ASSERT_TRUE(opened);
    ASSERT_EQ(ContentBundle::GetAllLoadedBundles().size(), 1u);

    // The caller's pointer keeps the object alive after the unload, so its methods can still be
    // called and must answer with an error.
    opened.bundle->Unload(false);
    EXPECT_FALSE(opened.bundle->isLoaded());
    EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
    EXPECT_EQ(ContentBundle::FindBundleWithScene("Optics"), nullptr);
    std::string error;
    EXPECT_FALSE(opened.bundle->ReadText("scenes/Optics.json", &error));
    EXPECT_NE(error.find("unloaded"), std::string::npos);
    opened.bundle->Unload(true);  // a second unload does nothing
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores,
// and must be unique within its group.
struct RefusedCase {
    const char* label;
    Entries entries;
    const char* diagnostic;
};

class RefusedBundleTest : public ContentBundleTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedBundleTest, IsRefusedWholeWithADiagnostic) {
    // Set up before Open, because the same diagnostic has to appear both in the returned error and
    // in the log.
    engine::Log::Capture log;
    auto opened = ContentBundle::Open(Write(GetParam().entries));
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error.find(GetParam().diagnostic), std::string::npos) << opened.error;
    EXPECT_TRUE(log.Contains(GetParam().diagnostic));
    EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
    // Nothing of the archive was written anywhere in the application's folders.
    for (auto& e : std::filesystem::recursive_directory_iterator(root.path()))
        EXPECT_EQ(e.path().filename(), "lab.zip") << e.path();
}

// A valid scene, so that in the cases using it only the manifest can be the cause of the refusal.
const std::string kScene = SceneJson("Bench");
INSTANTIATE_TEST_SUITE_P(
    Manifests, RefusedBundleTest,
    ::testing::Values(
        RefusedCase{"NoManifest", {{"scenes/Main.json", kScene}}, "has no manifest \"bundle.json\""},
        RefusedCase{"ManifestNotJson", {{"bundle.json", "{name: lab"}}, "is not a JSON object"},
        RefusedCase{"ManifestIsAList", {{"bundle.json", "[1,2]"}}, "is not a JSON object"},
        RefusedCase{"NoName", {{"bundle.json", "{\"scenes\":[]}"}}, "\"name\" must be a non-empty text"},
        RefusedCase{"ScenesNotAList",
                    {{"bundle.json", "{\"name\":\"x\",\"scenes\":\"Main.json\"}"}},
                    "\"scenes\" must be a list"},
        RefusedCase{"SceneNotText", {{"bundle.json", "{\"name\":\"x\",\"scenes\":[3]}"}}, "not a text"},
        RefusedCase{"SceneListedButAbsent",
                    {{"bundle.json", Manifest("x", {"scenes/Main.json", "scenes/Gone.json"})},
                     {"scenes/Main.json", kScene}},
                    "lists \"scenes/Gone.json\" in \"scenes\" but has no such entry"},
        RefusedCase{
            "AssetListedButAbsent",
            {{"bundle.json", Manifest("x", {"scenes/Main.json"}, {"a.png"})}, {"scenes/Main.json", kScene}},
            "lists \"a.png\" in \"assets\""},
        RefusedCase{"SceneNotJson",
                    {{"bundle.json", Manifest("x", {"scenes/Main.json"})}, {"scenes/Main.json", "<scene/>"}},
                    "not valid JSON: \"scenes/Main.json\""}),
    [](const auto& info) { return std::string(info.param.label); });

// Each manifest here is valid and lists no scenes, so the name of the second entry is the one
// thing to refuse, although the manifest never mentions it.
INSTANTIATE_TEST_SUITE_P(
    EntryNames, RefusedBundleTest,
    ::testing::Values(
        RefusedCase{
            "ParentOfRoot", {{"bundle.json", Manifest("x", {})}, {"../x", "evil"}}, "a \"..\" segment"},
        RefusedCase{"ParentInside",
                    {{"bundle.json", Manifest("x", {})}, {"scenes/../../etc/x", "evil"}},
                    "a \"..\" segment"},
        RefusedCase{"Absolute",
                    {{"bundle.json", Manifest("x", {})}, {"/tmp/quillet-evil", "evil"}},
                    "an absolute path"},
        RefusedCase{"Backslash", {{"bundle.json", Manifest("x", {})}, {"..\\..\\x", "evil"}}, "a backslash"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ContentBundleTest, EntryNameWithNulIsRefused) {
    // libzip cannot write such a name, so a placeholder byte is replaced in the written archive.
    const std::string path = Write({{"bundle.json", Manifest("x", {"scenes/Main.json"})},
                                    {"scenes/Main.json", kScene},
                                    {"scenes/MainQ.json", kScene}});
    std::string bytes = ReadAll(path);
    // A zip keeps each name twice, in the entry's local header and in the directory at the end,
    // and the loop changes both. The length stays the same, so the offsets still hold, and
    // checksums cover the contents, not the names. Searching again from `at` moves on, because the
    // changed bytes no longer match.
    for (std::size_t at = bytes.find("MainQ"); at != std::string::npos; at = bytes.find("MainQ", at))
        bytes[at + 4] = '\0';
    WriteAll(path, bytes);

    auto opened = ContentBundle::Open(path);
    EXPECT_FALSE(opened);
    EXPECT_NE(opened.error.find("a NUL character"), std::string::npos) << opened.error;
}

TEST_F(ContentBundleTest, DamagedArchivesAreRefused) {
    const std::string good = ReadAll(Write(LabBundle(), "good.zip"));

    WriteAll(root.File("garbage.zip"), "<html>502 Bad Gateway</html>");
    WriteAll(root.File("empty.zip"), "");
    // The directory of a zip is at its end, so the first half has none.
    WriteAll(root.File("truncated.zip"), good.substr(0, good.size() / 2));
    // One byte of the first entry's compressed data flipped: the directory is intact, the checksum not.
    std::string flipped = good;
    // 30 bytes of fixed header and 11 of name put the data at 41, so this is byte 46, the sixth of
    // the data.
    flipped[30 + 11 + 5] ^= 0x55;  // past the local header of "bundle.json"
    WriteAll(root.File("flipped.zip"), flipped);

    // Together with "absent.zip", which is never written, this covers paths that are no readable
    // file at all.
    std::filesystem::create_directory(root.File("folder.zip"));
    for (const char* name :
         {"garbage.zip", "empty.zip", "truncated.zip", "flipped.zip", "absent.zip", "folder.zip"}) {
        auto opened = ContentBundle::Open(root.File(name));
        EXPECT_FALSE(opened) << name;
        // The message has to name the full path, so that a log tells which archive failed.
        EXPECT_NE(opened.error.find(root.File(name)), std::string::npos) << opened.error;
    }
    EXPECT_TRUE(ContentBundle::GetAllLoadedBundles().empty());
}

TEST_F(ContentBundleTest, ArchiveOverTheUncompressedLimitIsRefused) {
    Entries entries = LabBundle();
    // 65536 bytes unpacked, four times the 16384 allowed below. The packed file is far smaller, so
    // a check of the file's own size would let it through.
    entries.push_back({"textures/huge.raw", std::string(64 * 1024, '\0')});  // compresses to almost nothing
    const std::string path = Write(entries);

    ContentBundle::SetMaxUncompressedBytes(16 * 1024);
    auto refused = ContentBundle::Open(path);
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("size limit"), std::string::npos) << refused.error;

    // The same file opens under a limit of 1048576 bytes, which shows that the limit was the only
    // reason for the refusal.
    ContentBundle::SetMaxUncompressedBytes(1024 * 1024);
    EXPECT_TRUE(ContentBundle::Open(path));
}

}  // namespace
