// Server records and the catalogue document read from reply bodies, including bodies that are not
// what the record expects.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "shell/dataaccess/ApplicationData.h"
#include "shell/dataaccess/Authentication.h"
#include "shell/dataaccess/School.h"
#include "shell/dataaccess/SchoolClass.h"
#include "shell/dataaccess/SubjectCatalogue.h"
#include "shell/dataaccess/Token.h"
#include "shell/dataaccess/TokenData.h"
#include "shell/dataaccess/UseCase.h"

using Morvane::DataAccess::Token;
using namespace shell;

// A server may send the lifetime as 86399 or as "3600". Token turns both into a number, while
// TokenData keeps text, so the number 86399 becomes "86399" there.
TEST(TokenRecords, ExpiresInIsANumberOrAText) {
    std::string error;
    auto t = Token::FromJson(R"({"access_token":"abc","token_type":"bearer","expires_in":86399})", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->AccessToken, "abc");
    EXPECT_EQ(t->TokenType, "bearer");
    EXPECT_EQ(t->ExpiresIn, 86399);
    t = Token::FromJson(R"({"access_token":"abc","expires_in":"3600","refresh_token":"r"})", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ExpiresIn, 3600);
    EXPECT_EQ(t->RefreshToken, "r");

    auto d = TokenData::FromJson(R"({"access_token":"abc","token_type":"bearer","expires_in":86399})", error);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->access_token, "abc");
    EXPECT_EQ(d->expires_in, "86399");
}

// "soon" is no number, yet one bad field does not cost the whole record: the token is still
// usable, ExpiresIn stays 0 and the log names the field.
TEST(TokenRecords, AWrongValueIsReportedAndLeftAtItsDefault) {
    // The capture must exist before the parse, or the line would be logged unseen.
    engine::Log::Capture log;
    std::string error;
    auto t = Token::FromJson(R"({"access_token":"abc","expires_in":"soon"})", error);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->AccessToken, "abc");
    EXPECT_EQ(t->ExpiresIn, 0);
    EXPECT_TRUE(log.Contains("Token.expires_in"));
}

TEST(ServerRecords, BodiesThatAreNoRecordGiveNone) {
    // Valid JSON of the wrong shape, such as null, a list or a bare text, is refused just like
    // HTML, an empty body and a document cut off halfway.
    const char* bodies[] = {"",      "null",     "<html><body>Server Error</body></html>",
                            "[1,2]", "\"text\"", "{\"Name\":"};
    for (const char* body : bodies) {
        // Fresh for each body, so a message left by the one before cannot satisfy the check that
        // an error was given.
        std::string error;
        EXPECT_FALSE(School::FromJson(body, error)) << body;
        EXPECT_FALSE(error.empty()) << body;
        EXPECT_FALSE(Authentication::FromJson(body, error)) << body;
        EXPECT_FALSE(SchoolClass::FromJson(body, error)) << body;
        EXPECT_FALSE(ApplicationData::FromJson(body, error)) << body;
        EXPECT_FALSE(TokenData::FromJson(body, error)) << body;
        EXPECT_FALSE(Token::FromJson(body, error)) << body;
    }
}

// A missing key is no error: its field stays an empty string, so a caller has to test for ""
// before using a version.
TEST(ServerRecords, MissingKeysStayEmptyAndExtraKeysAreIgnored) {
    std::string error;
    auto config = ApplicationData::FromJson(R"({"AndroidVersion":"1.4.0","Other":5})", error);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->AndroidVersion, "1.4.0");
    EXPECT_EQ(config->WindowsVersion, "");
    EXPECT_EQ(config->MACVersion, "");

    auto user =
        Authentication::FromJson(R"({"UID":"Demo School","UserName":"student one","Extra":[1]})", error);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->UID, "Demo School");
    EXPECT_EQ(user->UserName, "student one");
}

TEST(ServerRecords, ADeepLinkUserNeedsBothIdentityFieldsAndNoMessage) {
    // What would be stored as the login must be a whole identity; a Message is a refusal.
    std::string error;
    // An empty UID counts as missing, and a Message refuses the user even when both identity
    // fields are there.
    for (const char* body : {R"({})", R"({"Message":"Token expired"})", R"({"UID":"Demo School"})",
                             R"({"UserName":"student one"})", R"({"UID":"","UserName":"student one"})",
                             R"({"UID":"Demo School","UserName":"student one","Message":"refused"})"})
        EXPECT_FALSE(Authentication::FromJson(body, error)) << body;
    // A null Message is the same as none, so this identity is accepted.
    EXPECT_TRUE(
        Authentication::FromJson(R"({"UID":"Demo School","UserName":"student one","Message":null})", error));
}

TEST(ServerRecords, IsSchoolTrueAndFalse) {
    std::string error;
    EXPECT_TRUE(School::FromJson(R"({"IsSchool":true,"Board":"CBSE"})", error)->IsSchool);
    EXPECT_FALSE(School::FromJson(R"({"IsSchool":false})", error)->IsSchool);
    // An object without the key is still a record, one that says no; an empty body, by contrast,
    // gives no record at all.
    EXPECT_FALSE(School::FromJson(R"({})", error)->IsSchool);
}

// The Message is optional so that three replies stay distinct: null or a missing key leaves it
// unset, which is success, while "" is set and refuses. Callers must test whether it is set, not
// whether it is empty.
TEST(ServerRecords, SignOnMessageNullIsSuccessAndEmptyIsARefusal) {
    std::string error;
    auto ok = SchoolClass::FromJson(R"({"Message":null,"Id":3})", error);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->Message.has_value());
    EXPECT_EQ(ok->Id, 3);
    EXPECT_FALSE(SchoolClass::FromJson(R"({"Name":"x"})", error)->Message.has_value());
    auto refused = SchoolClass::FromJson(R"({"Message":""})", error);
    ASSERT_TRUE(refused->Message.has_value());
    EXPECT_EQ(*refused->Message, "");
    EXPECT_EQ(*SchoolClass::FromJson(R"({"Message":"expired"})", error)->Message, "expired");
}

TEST(UseCases, ReadWithDefaultsComingSoonAndQuestions) {
    std::string error;
    auto list = UseCase::ListFromJson(R"([
        {"Module":"Car Skidding","AndroidUrl":"http://h/a/b/c.bundle","Version":"1A","ComingSoonText":null,
         "UseCaseQuestions":[{"Question":"Q?","UseCaseQuestionAnswers":[{"Answer":"A","isCorrect":true}]}],
         "Unknown":1},
        {"Module":"Soon","ComingSoonText":""},
        7
    ])",
                                      error);
    ASSERT_TRUE(list) << error;
    // The stray 7 is skipped without spoiling the list, so two of the three elements remain.
    ASSERT_EQ(list->size(), 2u);
    const auto& car = (*list)[0];
    EXPECT_EQ(car.Module, "Car Skidding");
    EXPECT_FALSE(car.ComingSoonText.has_value());
    ASSERT_EQ(car.UseCaseQuestions.size(), 1u);
    EXPECT_EQ(car.UseCaseQuestions[0].Question, "Q?");
    ASSERT_EQ(car.UseCaseQuestions[0].UseCaseQuestionAnswers.size(), 1u);
    EXPECT_TRUE(car.UseCaseQuestions[0].UseCaseQuestionAnswers[0].isCorrect);
    const auto& soon = (*list)[1];
    // An empty text is still present, unlike the null of the first entry, so presence is what
    // marks an experiment as coming soon.
    ASSERT_TRUE(soon.ComingSoonText.has_value());
    EXPECT_EQ(*soon.ComingSoonText, "");
    EXPECT_EQ(soon.AndroidUrl, "");
    EXPECT_EQ(soon.Id, 0);

    // A reply that is no list gives no result, whereas "[]" gives a list with nothing in it, so a
    // failed request is not mistaken for a subject without experiments.
    EXPECT_FALSE(UseCase::ListFromJson("null", error));
    EXPECT_FALSE(UseCase::ListFromJson("{}", error));
    EXPECT_FALSE(UseCase::ListFromJson("", error));
    EXPECT_TRUE(UseCase::ListFromJson("[]", error)->empty());
}

TEST(UseCases, VersionIsHexadecimal) {
    struct Case {
        const char* text;
        std::optional<uint16_t> version;
    };
    // "1A" is 1 * 16 + 10 = 26, and an empty text counts as 0. The limit is on the value, not on
    // the digits: "0001a" has five and is fine, while "10000" is 65536, one more than 16 bits
    // hold. Signs, blanks and dots are refused, so "1.0" has no version.
    const Case cases[] = {{"1A", 26}, {"10", 16}, {"ff", 255}, {"", 0},       {"FFFF", 0xFFFF}, {"0001a", 26},
                          {"zz", {}}, {"a", 10},  {"1.0", {}}, {"10000", {}}, {"-1", {}},       {" 1", {}}};
    for (const auto& c : cases) EXPECT_EQ(UseCase::ParseVersion(c.text), c.version) << c.text;
}

TEST(Catalogue, DocumentsWithoutSubjects) {
    struct Case {
        const char* text;
        SubjectCatalogue::Kind kind;
        // Whether at least one problem must be reported. The empty body is a NoDocument without a
        // report, which sets it apart from a reply that arrived but could not be used.
        bool diagnosed;
    };
    const Case cases[] = {
        {"", SubjectCatalogue::Kind::NoDocument, false},  // a failed catalogue request
        {"[]", SubjectCatalogue::Kind::Empty, false},
        {"null", SubjectCatalogue::Kind::NoDocument, true},
        {"{\"Subject\":\"Physics\"}", SubjectCatalogue::Kind::NoDocument, true},
        {"<html>oops</html>", SubjectCatalogue::Kind::NoDocument, true},
        {"[{\"Standard\":9,", SubjectCatalogue::Kind::NoDocument, true},
        // A list without one subject in it is no catalogue either, not a catalogue without subjects.
        {"[1,2]", SubjectCatalogue::Kind::NoDocument, true},
        {"[null,null]", SubjectCatalogue::Kind::NoDocument, true},
        {"[[]]", SubjectCatalogue::Kind::NoDocument, true},
        {"[{},{}]", SubjectCatalogue::Kind::NoDocument, true},
        {R"([{"Board":"CBSE","Standard":"9","Subject":"Physics"}])", SubjectCatalogue::Kind::NoDocument,
         true},
    };
    for (const auto& c : cases) {
        auto doc = SubjectCatalogue::Parse(c.text);
        EXPECT_EQ(doc.kind, c.kind) << c.text;
        EXPECT_TRUE(doc.subjects.empty()) << c.text;
        EXPECT_EQ(!doc.problems.empty(), c.diagnosed) << c.text;
    }
}

// Lists nested far deeper than any record are refused as a whole, before they are built or written
// back out (one subject's experiments are kept as text).
TEST(Catalogue, ListsNestedDeeperThanAnyRecordAreRefused) {
    // Code that calls itself once per level could run out of stack at 100000 levels, so the depth
    // has to be checked before anything walks the lists.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    // The same lists inside an otherwise good subject, because the limit must hold for the part
    // that is kept as text too.
    const std::string inUseCases =
        R"([{"Board":"CBSE","Standard":9,"Subject":"Physics","UseCases":)" + nested + "}]";
    for (const std::string& text : {nested, inUseCases}) {
        auto doc = SubjectCatalogue::Parse(text);
        EXPECT_EQ(doc.kind, SubjectCatalogue::Kind::NoDocument);
        // A single problem shows that the document is refused as a whole and not reported level by
        // level.
        ASSERT_EQ(doc.problems.size(), 1u);
        EXPECT_NE(doc.problems[0].find("nests deeper than 64 levels"), std::string::npos) << doc.problems[0];
    }
    std::string error;
    EXPECT_FALSE(UseCase::ListFromJson(nested, error));
    EXPECT_NE(error.find("nests deeper than 64 levels"), std::string::npos) << error;
}

TEST(Catalogue, SubjectsWithABadStandardAreLeftOutWithADiagnostic) {
    // Of the seven entries the first and the last are kept. The others have a Standard that is
    // text, a fraction, null or missing, or are no object at all.
    auto doc = SubjectCatalogue::Parse(R"([
        {"Board":"IGCSE","Standard":9,"Subject":"Physics","IconUrl":"u","UseCases":[]},
        {"Board":"CBSE","Standard":"10","Subject":"Chemistry","UseCases":[{"Module":"M"}]},
        {"Board":"CBSE","Standard":9.5,"Subject":"Biology"},
        {"Board":"CBSE","Standard":null,"Subject":"Maths"},
        {"Board":"CBSE","Subject":"Art"},
        "stray",
        {"Board":"CBSE","Standard":10,"Subject":"Biology","UseCases":[{"Module":"Mendel", "Id": 4}]}
    ])");
    EXPECT_EQ(doc.kind, SubjectCatalogue::Kind::Subjects);
    EXPECT_EQ(doc.firstBoard, "IGCSE");
    ASSERT_EQ(doc.subjects.size(), 2u);
    EXPECT_EQ(doc.subjects[0].Subject, "Physics");
    EXPECT_EQ(doc.subjects[0].Standard, 9);
    EXPECT_EQ(doc.subjects[0].standardText, "9");
    EXPECT_EQ(doc.subjects[0].useCasesJson, "[]");
    EXPECT_EQ(doc.subjects[0].index, 0);
    // The index is the position in the server's list, not in subjects, so skipped entries leave a
    // gap: the second subject kept has index 6.
    EXPECT_EQ(doc.subjects[1].index, 6);
    EXPECT_EQ(doc.subjects[1].useCasesJson, R"([{"Module":"Mendel","Id":4}])");  // compact, key order kept
    std::string all;
    for (const auto& p : doc.problems) all += p + "\n";
    // The stray text has no subject to be named by, so it is reported by its position, counted
    // from 0. "Biology" here is the entry with 9.5, since the one with 10 is kept.
    for (const char* name : {"Chemistry", "Biology", "Maths", "Art", "catalogue[5]"})
        EXPECT_NE(all.find(name), std::string::npos) << name << " not reported in\n" << all;
}
