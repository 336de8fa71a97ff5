#pragma once
// The catalogue document (the local data file's text): one entry per subject, in document order.
// A subject whose values are not as the catalogue requires (a Standard that is not a whole number,
// an element that is not an object) is left out with a diagnostic instead of stopping the read. A
// list longer than any catalogue (kMaxJsonEntries) is no document at all; the diagnostics of one
// read are the first few and a count of the rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct CatalogueSubject {
    int32_t index = 0;  // position in the document
    std::string Board;
    int32_t Standard = 0;
    std::string standardText;  // the JSON text of Standard
    std::string Subject;
    std::string IconUrl;
    std::string useCasesJson;  // UseCases as compact JSON
};

struct SubjectCatalogue {
    enum class Kind {
        NoDocument,  // no catalogue: empty text, not JSON, no list, or a list without one subject
        Empty,       // [], the server's word that the user has no subjects
        Subjects,
    };
    Kind kind = Kind::NoDocument;
    std::string firstBoard;  // Board of the document's first element
    std::vector<CatalogueSubject> subjects;
    std::vector<std::string> problems;  // one line per subject left out or value not understood

    static SubjectCatalogue Parse(std::string_view text);
};

}  // namespace shell
