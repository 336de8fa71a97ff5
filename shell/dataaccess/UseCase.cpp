/*
 * Builds experiment records from a JSON list, with their questions and the answers nested inside.
 * One template, ReadList, walks the list at each level and calls the filler for that level, which
 * may call ReadList again. Field problems climb from answer to question to experiment and are
 * logged once at the top.
 */
#include "shell/dataaccess/UseCase.h"

#include "engine/core/Log.h"
#include "shell/dataaccess/JsonFields.h"

namespace shell {
namespace {

// Appends one item per object element of the list under key. A missing or null list leaves out as
// it is and reports nothing; another type is reported. An element that is no object is skipped, so
// positions in out can fall behind those in the document.
template <class T, class Fill>
void ReadList(JsonFields& parent, const char* key, std::vector<T>& out, const std::string& what, Fill fill) {
    const OrderedJson* v = parent.Get(key);
    if (!v || v->is_null()) return;
    if (!v->is_array()) {
        parent.Problem(key, "expected a list, got " + std::string(v->type_name()));
        return;
    }
    for (size_t i = 0; i < v->size(); ++i) {
        const auto& e = (*v)[i];
        if (!e.is_object()) {
            parent.Problem(std::string(key) + "[" + std::to_string(i) + "]", "expected an object");
            continue;
        }
        JsonFields f(e, what + "[" + std::to_string(i) + "]");
        T item;
        fill(f, item);
        // Passes the item's problems up but keeps the item, so a wrong field does not drop the
        // record.
        parent.Absorb(key, f);
        out.push_back(std::move(item));
    }
}

void FillAnswer(JsonFields& f, UseCaseQuestionAnswers& a) {
    f.Text("Answer", a.Answer);
    f.Bool("isCorrect", a.isCorrect);
    f.Text("ImageUrl", a.ImageUrl);
}

void FillQuestion(JsonFields& f, UseCaseQuestions& q) {
    ReadList(f, "UseCaseQuestionAnswers", q.UseCaseQuestionAnswers, "UseCaseQuestionAnswers", FillAnswer);
    f.Text("Question", q.Question);
    f.Text("Explanation", q.Explanation);
    f.Text("ImageUrl", q.ImageUrl);
}

void FillUseCase(JsonFields& f, UseCase& u) {
    f.Text("Module", u.Module);
    f.Text("Url", u.Url);
    f.Bool("IsReady", u.IsReady);
    f.Text("LinuxUrl", u.LinuxUrl);
    f.Text("Topics", u.Topics);
    f.Text("Description", u.Description);
    f.Text("InAppVideoUrl", u.InAppVideoUrl);
    f.Text("AssessmentUrl", u.AssessmentUrl);
    f.Text("SimulationImageUrl", u.SimulationImageUrl);
    f.Text("AndroidVersion", u.AndroidVersion);
    f.Text("MACVersion", u.MACVersion);
    f.Text("Version", u.Version);
    f.Text("IconUrl", u.IconUrl);
    f.Text("MACUrl", u.MACUrl);
    f.Text("AndroidUrl", u.AndroidUrl);
    f.OptionalText("ComingSoonText", u.ComingSoonText);
    f.Int("Id", u.Id);
    f.Bool("IsDeleted", u.IsDeleted);
    ReadList(f, "UseCaseQuestions", u.UseCaseQuestions, "UseCaseQuestions", FillQuestion);
}

}  // namespace

std::optional<std::vector<UseCase>> UseCase::ListFromJson(std::string_view text, std::string& error) {
    auto json = ParseJsonBody(text, error);
    if (!json) return std::nullopt;
    if (!json->is_array()) {
        error = "the experiment list is not a JSON list (" + std::string(json->type_name()) + ")";
        return std::nullopt;
    }
    // ReadList looks its list up by key in an object, so the bare array is moved into a holder
    // under "UseCases".
    OrderedJson holder = OrderedJson::object();
    holder["UseCases"] = std::move(*json);
    JsonFields top(holder, "");
    std::vector<UseCase> out;
    ReadList(top, "UseCases", out, "UseCase", FillUseCase);
    top.LogProblems();
    return out;
}

std::optional<uint16_t> UseCase::ParseVersion(const std::string& version) {
    if (version.empty()) return 0;
    unsigned value = 0;
    for (char c : version) {
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        value = value * 16 + d;
        // Checking after each digit keeps value small enough for the next multiplication. "1F"
        // gives 1 * 16 + 15 = 31; "10000" reaches 65536 at its fifth digit and gives nothing.
        if (value > 0xFFFF) return std::nullopt;
    }
    return static_cast<uint16_t>(value);
}

}  // namespace shell
