#pragma once
// One choice of an assessment question.
#include <string>

namespace shell {

struct UseCaseQuestionAnswers {
    std::string Answer;
    bool isCorrect = false;
    std::string ImageUrl;
};

}  // namespace shell
