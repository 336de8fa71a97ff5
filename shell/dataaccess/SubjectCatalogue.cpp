/*
 * Reads the catalogue text into a list of subjects and one of the three kinds. Parse owns a
 * diagnostic list, lets Fill work through the document, and stores the summary of that list in the
 * result. Each element gets its own field reader, whose problems flow into the shared list, so one
 * bad element costs only itself.
 */
#include "shell/dataaccess/SubjectCatalogue.h"

#include "shell/dataaccess/JsonFields.h"

namespace shell {

namespace {

// The early returns for blank text, bad JSON and a non-list leave kind at NoDocument, its default.
// Blank text is the one of them that adds no diagnostic.
void Fill(SubjectCatalogue& c, engine::DiagnosticList& problems, std::string_view text) {
    using Kind = SubjectCatalogue::Kind;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return;  // a failed request: no text
    std::string error;
    auto json = ParseJsonBody(text, error);
    if (!json) {
        problems.Add("catalogue: " + error);
        return;
    }
    if (!json->is_array()) {
        problems.Add("catalogue: expected a list of subjects, got " + std::string(json->type_name()));
        return;
    }
    if (json->empty()) {
        c.kind = Kind::Empty;
        return;
    }
    c.kind = Kind::Subjects;
    for (size_t i = 0; i < json->size(); ++i) {
        const auto& e = (*json)[i];
        const std::string where = "catalogue[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            problems.Add(where + ": not a subject object; left out");
            continue;
        }
        JsonFields f(e, where);
        CatalogueSubject s;
        // The position counts elements left out as well: with element 1 dropped, the subjects kept
        // carry 0 and 2.
        s.index = static_cast<int32_t>(i);
        f.Text("Board", s.Board);
        // Taken before Standard is checked, so a first element that is left out still gives its
        // Board.
        if (i == 0) c.firstBoard = s.Board;
        f.Text("Subject", s.Subject);
        f.Text("IconUrl", s.IconUrl);
        const auto* standard = f.Get("Standard");
        const size_t before = f.problems().Count();
        if (!standard)
            f.Problem("Standard", "missing");
        else
            f.Int("Standard", s.Standard);
        // Catches a null that Int let pass without a problem; the added one makes standardOk
        // false.
        if (standard && !standard->is_number_integer() && f.problems().Count() == before)
            f.Problem("Standard", "expected a whole number, got null");
        const bool standardOk = f.problems().Count() == before;
        // A missing Standard has added a problem, so standardOk also means the pointer is set.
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
        problems.Absorb(f.problems());
        if (!standardOk) {
            problems.Add(where + " (" + s.Subject + "): left out, its Standard is not a whole number");
            continue;
        }
        c.subjects.push_back(std::move(s));
    }
    // A list without one subject in it is a broken reply, not a catalogue without subjects ("[]").
    if (c.subjects.empty()) {
        c.kind = Kind::NoDocument;
        problems.Add("catalogue: none of its " + std::to_string(json->size()) +
                     " entries is a subject; it is no catalogue");
    }
}

}  // namespace

SubjectCatalogue SubjectCatalogue::Parse(std::string_view text) {
    SubjectCatalogue c;
    // One line per bad subject for the first few, then a count: a list of thousands of bad records
    // must not write thousands of lines each time it is read.
    engine::DiagnosticList problems;
    Fill(c, problems, text);
    c.problems = problems.Summary();
    return c;
}

}  // namespace shell
