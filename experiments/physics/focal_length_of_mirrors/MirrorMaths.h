#pragma once
// The mirror bench's arithmetic: the focus feedback of the rough stage, the judgement of a typed
// rough focal length, the object positions it gives, the rows of the two observation tables and
// their means.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FocalLengthOfMirrors {

// The sharp image's opacity at d world units off the focus: 1 - d up to 0.02, 1 - 5d up to 0.5,
// 0.1 beyond.
float RoughImageAlpha(float d);
// The scale mark for a focal length: marks start at 7 cm, one per whole centimetre (none below the
// first mark or past the last).
std::optional<int> ScaleMarkIndex(float focalLength, int markCount);

// A typed rough focal length against the object's: right within 1 cm either way, the ends included
// (the hint names f - 1 to f + 1); not a number: no verdict.
struct RoughVerdict {
    bool isNumber = false;
    bool right = false;
    float value = 0;
};
RoughVerdict JudgeRoughFocalLength(std::string_view typed, float objectFocalLength);
// The object distances (cm) of the real stage from the accepted rough value x: six round 1.7x for
// the concave mirror, three below 1.8x for the convex one.
std::vector<float> ConcavePositions(float x);
std::vector<float> ConvexPositions(float x);

// A concave row: the image needle read at r on the bench, the object p cm from the mirror at the
// 50 cm mark; distances towards the object negative: u = -p, v = -(r - 50), f = |uv/(u + v)|.
struct ConcaveReading {
    float u = 0, v = 0;
    std::optional<float> oneByV, f;
};
ConcaveReading ConcaveRow(float p, float r);
// A convex row: the mirror at m and the image needle at i on the bench: R = i - m, f = R / 2.
struct ConvexReading {
    float radius = 0, f = 0;
};
ConvexReading ConvexRow(float m, float i);

// The means as the tables write them, over the rows with a result other than 0; no text for no
// such row.
std::optional<std::string> ConcaveMeanText(const std::vector<float>& fs);
std::optional<std::string> ConvexMeanText(const std::vector<float>& fs);

// The guidance steps a bench interaction reports, in order, for the guidance's step counter c: the
// rough stage's (concave: 7 up to step 7, 13 from 11 to 13; convex: 21 up to step 21, then 13 as
// well from 11 to 13) and the piece on the table's (the mirror: 4 up to step 4, 9 from 7 to 10; the
// convex lens: 19 up to step 19, 23 from 21 to 23). Other counters report nothing.
std::vector<int> RoughStageSteps(bool concave, int c);
std::vector<int> TablePieceSteps(bool concave, int c);

}  // namespace FocalLengthOfMirrors
