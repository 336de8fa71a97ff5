#include "shell/dataaccess/SubjectCatalogue.h"

#include "shell/dataaccess/JsonFields.h"

namespace shell {

SubjectCatalogue SubjectCatalogue::Parse(std::string_view text) {
    SubjectCatalogue c;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return c;  // a failed request: no text
    std::string error;
    auto json = ParseJsonBody(text, error);
    if (!json) {
        c.problems.push_back("catalogue: " + error);
        return c;
    }
    if (!json->is_array()) {
        c.problems.push_back("catalogue: expected a list of subjects, got " + std::string(json->type_name()));
        return c;
    }
    if (json->empty()) {
        c.kind = Kind::Empty;
        return c;
    }
    c.kind = Kind::Subjects;
    for (size_t i = 0; i < json->size(); ++i) {
        const auto& e = (*json)[i];
        const std::string where = "catalogue[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            c.problems.push_back(where + ": not a subject object; left out");
            continue;
        }
        JsonFields f(e, where);
        CatalogueSubject s;
        s.index = static_cast<int32_t>(i);
        f.Text("Board", s.Board);
        if (i == 0) c.firstBoard = s.Board;
        f.Text("Subject", s.Subject);
        f.Text("IconUrl", s.IconUrl);
        const auto* standard = f.Get("Standard");
        const size_t before = f.problems().size();
        if (!standard)
            f.Problem("Standard", "missing");
        else
            f.Int("Standard", s.Standard);
        if (standard && !standard->is_number_integer() && f.problems().size() == before)
            f.Problem("Standard", "expected a whole number, got null");
        const bool standardOk = f.problems().size() == before;
        if (standardOk) s.standardText = standard->dump();
        const auto* useCases = f.Get("UseCases");
        if (!useCases || useCases->is_null()) {
            s.useCasesJson = "[]";
        } else if (!useCases->is_array()) {
            f.Problem("UseCases", "expected a list, got " + std::string(useCases->type_name()));
            s.useCasesJson = "[]";
        } else {
            s.useCasesJson = useCases->dump();
        }
        for (const auto& p : f.problems()) c.problems.push_back(p);
        if (!standardOk) {
            c.problems.push_back(where + " (" + s.Subject +
                                 "): left out, its Standard is not a whole number");
            continue;
        }
        c.subjects.push_back(std::move(s));
    }
    return c;
}

}  // namespace shell
