// Replies of the development server's faults read by the data access and storage code itself: a
// catalogue of two million empty records, a long experiment name's cached icon, a download that is
// no bundle. The roads around them are rows of the hostile matrix.
#include <gtest/gtest.h>

#include <chrono>

#include "../shell/ShellServer.h"
#include "engine/core/Diagnostics.h"
#include "engine/net/ContentBundleRequest.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AppFolders.h"
#include "engine/testing/TestWorld.h"
#include "shell/dataaccess/CatalogueFiles.h"
#include "shell/dataaccess/SubjectCatalogue.h"
#include "shell/dataaccess/UseCase.h"

namespace {

class BadReplies : public shelltest::ShellServerTest {
  protected:
    void SetUp() override {
        ShellServerTest::SetUp();
        engine::AppFolders::SetRoot(device_.path());
    }
    engine::testkit::TempFolder device_;
};

TEST_F(BadReplies, ACatalogueOfTwoMillionEmptyRecordsIsRefusedInOneLine) {
    SetFault("GetBoardSubjectsBySchoolUser=records:2000000");
    const auto reply = engine::HttpClient::Get(
        Server().HttpUrl("/api/BoardSubject/GetBoardSubjectsBySchoolUser?schoolName=x"), {}, 10);
    ASSERT_TRUE(reply.IsSuccess());
    ASSERT_EQ(reply.body.size(), 2000000u * 3 + 1);

    const auto start = std::chrono::steady_clock::now();
    const auto doc = shell::SubjectCatalogue::Parse(reply.body);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(doc.kind, shell::SubjectCatalogue::Kind::NoDocument);
    ASSERT_EQ(doc.problems.size(), 1u);
    EXPECT_NE(doc.problems[0].find("more than 1000 entries; refused as a whole"), std::string::npos);

    // The experiment list reads the same way.
    std::string error;
    EXPECT_FALSE(shell::UseCase::ListFromJson(reply.body, error));
    EXPECT_NE(error.find("refused as a whole"), std::string::npos) << error;
}

TEST_F(BadReplies, OneReadReportsTheFirstFewBadRecordsAndACount) {
    // Within the length limit, every record bad: a few lines, then how many more. Each record costs
    // two (its Standard, and that it is left out), and the list one more (no subject in it at all).
    struct Case {
        size_t records;
        size_t lines;  // of the read's diagnostics
    };
    for (const Case c : {Case{3, 7}, Case{5, 11}, Case{1000, 11}}) {
        std::string text = "[";
        for (size_t i = 0; i < c.records; ++i) text += i == 0 ? "{}" : ",{}";
        text += "]";
        const auto doc = shell::SubjectCatalogue::Parse(text);
        EXPECT_TRUE(doc.subjects.empty());
        ASSERT_EQ(doc.problems.size(), c.lines) << c.records;
        if (c.records * 2 + 1 > engine::DiagnosticList::kDefaultKept) {
            EXPECT_EQ(doc.problems.back(),
                      "... and " + std::to_string(c.records * 2 + 1 - 10) + " more like these");
        }
    }
}

TEST_F(BadReplies, AnExperimentWithAVeryLongNameStillCachesItsIcon) {
    const std::string module(300, 'M');
    const auto file = shell::CatalogueFiles::ExperimentIconFile(module);
    EXPECT_LE(file.filename().string().size(), 255u - engine::AppFolders::kTemporarySuffixRoom);

    auto request = engine::WebRequest::GetTexture(Server().HttpUrl("/files/icons/physics.png"));
    request->SendWebRequest();
    ASSERT_TRUE(engine::WebRequest::Wait(request, 10));
    ASSERT_EQ(request->result(), engine::WebRequest::Result::Success) << request->error();
    EXPECT_TRUE(shell::CatalogueFiles::StorePicture(file, *request));
    // A second visit finds it cached.
    EXPECT_TRUE(shell::CatalogueFiles::LoadPicture(file));
}

TEST_F(BadReplies, AFailedDownloadGivesTheStudentAShortReasonAndTheLogTheDetail) {
    struct Case {
        const char* fault;
        const char* reason;
    };
    for (const Case c : {Case{"html", "the file is not a content bundle"},
                         Case{"status:503", "the server refused the download"},
                         Case{"drop", "no connection to the server"}}) {
        SetFault(std::string("^/files/bundles/=") + c.fault);
        auto request =
            engine::ContentBundleRequest::Create(Server().HttpUrl("/files/bundles/diver.bundle"), 7);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->isDone() && std::chrono::steady_clock::now() < until) {
            engine::WebRequest::WaitAll(0.05);
        }
        ASSERT_TRUE(request->isDone()) << c.fault;
        EXPECT_EQ(request->reason(), c.reason) << c.fault;
        EXPECT_EQ(request->reason().find('/'), std::string::npos) << c.fault;
        EXPECT_FALSE(request->error().empty()) << c.fault;
    }
}

}  // namespace
