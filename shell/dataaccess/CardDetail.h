#pragma once
// One subject tile of the catalogue before it is built.
#include <cstdint>
#include <string>

namespace shell {

struct CardDetail {
    int32_t standard = 0;
    std::string subject;      // sort key
    std::string subjectName;  // tile title
    std::string subjectJson;  // the subject's UseCases as compact JSON
    std::string iconUrl;
    int32_t i = 0;  // position of the subject in the document

    CardDetail() = default;
    CardDetail(int32_t standard_, std::string subject_, std::string subjectName_, std::string subjectJson_,
               std::string iconUrl_, int32_t i_)
        : standard(standard_),
          subject(std::move(subject_)),
          subjectName(std::move(subjectName_)),
          subjectJson(std::move(subjectJson_)),
          iconUrl(std::move(iconUrl_)),
          i(i_) {}
};

}  // namespace shell
