#pragma once
// One assessment question of an experiment, with its choices in display order.
#include <string>
#include <vector>

#include "shell/dataaccess/UseCaseQuestionAnswers.h"

namespace shell {

struct UseCaseQuestions {
    std::vector<::shell::UseCaseQuestionAnswers> UseCaseQuestionAnswers;
    std::string Question;
    std::string Explanation;
    std::string ImageUrl;
};

}  // namespace shell
