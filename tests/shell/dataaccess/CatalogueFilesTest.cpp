// Cache file names made from server names stay in their folder and never collide.
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/AppFolders.h"
#include "engine/testing/TestWorld.h"
#include "shell/dataaccess/CatalogueFiles.h"

namespace fs = std::filesystem;
using shell::CatalogueFiles;

namespace {
// Works on the path text alone, so neither path has to exist. Normalising folds "..", so
// "Icons/../x" becomes "x" and fails, and comparing the parent also refuses a file in a deeper
// subfolder.
bool Inside(const fs::path& file, const fs::path& folder) {
    auto f = file.lexically_normal();
    auto d = folder.lexically_normal();
    return f.parent_path() == d;
}
}  // namespace

TEST(CatalogueFiles, IconSlotFollowsTheTitle) {
    struct Case {
        const char* title;
        int slot;
    };
    // Physics has slot 0, Chemistry 1 and Biology 2, and a title with none of them gets 0. A title
    // with two gets the lower slot: "Chemistry of Biology" gives 1, not 2.
    const Case cases[] = {{"9-Physics", 0},
                          {"Chemistry", 1},
                          {"9 & 10 -Biology", 2},
                          {"Maths", 0},
                          {"Physics and Chemistry", 0},
                          {"Chemistry of Biology", 1}};
    for (const auto& c : cases) EXPECT_EQ(CatalogueFiles::IconSlot(c.title), c.slot) << c.title;
}

TEST(CatalogueFiles, ServerNamesStayInsideTheirFolderAndNeverShareAFile) {
    engine::testkit::TestWorld world;
    const fs::path data = engine::AppFolders::PersistentDataPath();
    EXPECT_EQ(CatalogueFiles::DataPath(), data.string() + "/quillet_data.mrv");
    // Several names are near twins after a careless clean-up: "a/b" and "a%2Fb" would meet if "%"
    // were left bare. The 400 characters exceed the usual 255-byte limit for a file name.
    const std::vector<std::string> names = {"../../x",
                                            "..",
                                            ".",
                                            "",
                                            "/etc/passwd",
                                            "a/b",
                                            "a%2Fb",
                                            "a\\b",
                                            "Physics",
                                            "physics",
                                            "Physics-0.mrv",
                                            "x\n",
                                            "Mendel Crosses",
                                            std::string(400, 'n')};
    std::set<fs::path> icons, pictures;
    for (const auto& n : names) {
        const auto icon = CatalogueFiles::ExperimentIconFile(n);
        const auto picture = CatalogueFiles::SimulationImageFile(n);
        const auto subject = CatalogueFiles::SubjectIconFile(n, CatalogueFiles::IconSlot(n));
        EXPECT_TRUE(Inside(icon, data / "Icons")) << n << " -> " << icon;
        EXPECT_TRUE(Inside(picture, data / "SimulationImage")) << n << " -> " << picture;
        EXPECT_TRUE(Inside(subject, data / "Icons")) << n << " -> " << subject;
        EXPECT_TRUE(icons.insert(icon).second) << n;
        // Subject icons share the Icons folder with experiment icons, hence one set for both. The
        // experiment "Physics-0.mrv" must not land on the file of the subject "Physics" with slot
        // 0. Pictures have their own folder and their own set.
        EXPECT_TRUE(icons.insert(subject).second) << n;
        EXPECT_TRUE(pictures.insert(picture).second) << n;
    }
    // Ordinary names stay readable, spaces included; the subject icon adds its slot and the
    // suffix.
    EXPECT_EQ(CatalogueFiles::SubjectIconFile("9-Physics", 0).filename(), "9-Physics-0.mrv");
    EXPECT_EQ(CatalogueFiles::ExperimentIconFile("Car Skidding").filename(), "Car Skidding");
}
