/*
 * Does base-10 arithmetic on 96-bit mantissas in a 256-bit work type, so that aligned operands and
 * full products lose no digits before rounding. Parsing, sums and products build a Wide and hand
 * it to Fit, which rounds halves to even, cuts to 28 decimals and checks the range; FromParts then
 * makes the number. Divide produces and rounds its own digits before it goes through Fit. Float
 * and double come in through their decimal digits and go out through ToString. Failure travels as
 * an empty optional, so a caller must test a result before using it.
 */
#include "experiments/kit/number/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "experiments/kit/number/Scientific.h"

namespace kit {

namespace {

using U128 = Decimal::Mantissa;
constexpr U128 kMax96 = (U128(1) << 96) - 1;

// A 256-bit whole number, enough for a 96-bit mantissa times another or times 10^28 and more.
struct Wide {
    std::array<std::uint64_t, 4> w{};  // little end first

    static Wide Of(U128 v) {
        Wide r;
        r.w[0] = static_cast<std::uint64_t>(v);
        r.w[1] = static_cast<std::uint64_t>(v >> 64);
        return r;
    }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool Fits96() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    U128 Low() const { return (U128(w[1]) << 64) | w[0]; }
    bool Odd() const { return (w[0] & 1) != 0; }

    // *= m; false when the product leaves 256 bits.
    bool MulSmall(std::uint64_t m) {
        // p is at most (2^64 - 1)^2 + (2^64 - 1), which stays below 2^128. A carry left over after
        // the top limb is lost from w, so a false return leaves a truncated number behind.
        U128 carry = 0;
        for (auto& limb : w) {
            U128 p = U128(limb) * m + carry;
            limb = static_cast<std::uint64_t>(p);
            carry = p >> 64;
        }
        return carry == 0;
    }
    // /= d, giving the remainder.
    std::uint64_t DivSmall(std::uint64_t d) {
        // Long division from the top limb down. rem stays below d, so cur / d fits one limb; d
        // must not be zero.
        U128 rem = 0;
        for (int i = 3; i >= 0; --i) {
            U128 cur = (rem << 64) | w[i];
            w[i] = static_cast<std::uint64_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<std::uint64_t>(rem);
    }
    void AddSmall(std::uint64_t v) {
        for (auto& limb : w) {
            std::uint64_t before = limb;
            limb += v;
            // A sum smaller than the old limb means it wrapped, and a carry of 1 goes on to the
            // next limb.
            if (limb >= before) return;
            v = 1;
        }
    }
    friend Wide operator+(const Wide& a, const Wide& b) {
        Wide r;
        unsigned carry = 0;
        for (int i = 0; i < 4; ++i) {
            U128 s = U128(a.w[i]) + b.w[i] + carry;
            r.w[i] = static_cast<std::uint64_t>(s);
            carry = static_cast<unsigned>(s >> 64);
        }
        return r;
    }
    // a - b for a >= b.
    friend Wide operator-(const Wide& a, const Wide& b) {
        Wide r;
        std::uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint64_t bi = b.w[i] + borrow;
            // The first test catches a limb of b that was all ones and wrapped to 0 with the
            // incoming borrow; a's limb then stays as it is and the borrow passes on.
            borrow = (bi < borrow) || (a.w[i] < bi) ? 1 : 0;
            r.w[i] = a.w[i] - bi;
        }
        return r;
    }
    friend int Cmp(const Wide& a, const Wide& b) {
        for (int i = 3; i >= 0; --i)
            if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
        return 0;
    }
    void Shl1() {
        for (int i = 3; i > 0; --i) w[i] = (w[i] << 1) | (w[i - 1] >> 63);
        w[0] <<= 1;
    }
    bool Bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
    void SetBit(int i) { w[i / 64] |= std::uint64_t(1) << (i % 64); }
};

Wide MulWide(U128 a, U128 b) {
    // Both below 2^96: split into 64-bit halves.
    std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    Wide r;
    U128 p00 = U128(a0) * b0, p01 = U128(a0) * b1, p10 = U128(a1) * b0, p11 = U128(a1) * b1;
    r.w[0] = static_cast<std::uint64_t>(p00);
    // Three terms below 2^64 cannot overflow 128 bits; what exceeds the low 64 moves up into hi.
    U128 mid = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    r.w[1] = static_cast<std::uint64_t>(mid);
    U128 hi = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<std::uint64_t>(p11);
    r.w[2] = static_cast<std::uint64_t>(hi);
    r.w[3] = static_cast<std::uint64_t>((hi >> 64) + (p11 >> 64));
    return r;
}

// n / d and n % d by shift and subtract (d > 0).
void DivMod(const Wide& n, const Wide& d, Wide& q, Wide& r) {
    // Both outputs are cleared first, so neither may be the same object as n or d. The bits of n
    // enter r from the top, and r is below d again after each step: 7 / 2 takes r through 1, 3 - 2
    // = 1 and 3 - 2 = 1, giving q = 3 and r = 1.
    q = Wide{};
    r = Wide{};
    for (int i = 255; i >= 0; --i) {
        r.Shl1();
        if (n.Bit(i)) r.w[0] |= 1;
        if (Cmp(r, d) >= 0) {
            r = r - d;
            q.SetBit(i);
        }
    }
}

bool MulPow10(Wide& v, int n) {
    for (; n > 0; --n)
        if (!v.MulSmall(10)) return false;
    return true;
}

// Rounds `m` at `drop` digits (m / 10^drop), halves to even, into the number of `scale - drop`
// decimals; drops further digits while the mantissa does not fit 96 bits or the scale exceeds 28.
std::optional<Decimal> Fit(Wide m, int scale, bool negative) {
    int drop = std::max(0, scale - Decimal::kMaxScale);
    for (;;) {
        // Each try starts again from m so that the value is rounded only once: 346 less two digits
        // is 3, while digit by digit it would become 35 and then 4.
        Wide q = m;
        bool anyBelow = false;  // nonzero digits below the last dropped one
        std::uint64_t last = 0;
        for (int i = 0; i < drop; ++i) {
            if (last != 0) anyBelow = true;
            last = q.DivSmall(10);
        }
        // `last` is the highest dropped digit. Less one digit, 25 stays at 2 and 35 goes to 4; 251
        // less two digits has a 1 below its 5 and goes to 3.
        if (drop > 0 && (last > 5 || (last == 5 && (anyBelow || q.Odd())))) q.AddSmall(1);
        if (q.Fits96()) {
            if (scale - drop < 0) return std::nullopt;
            return Decimal::FromParts(q.Low(), scale - drop, negative);
        }
        // No decimals are left to give up, so the whole part itself is beyond 96 bits.
        if (scale - drop <= 0) return std::nullopt;
        ++drop;
    }
}

Wide Aligned(const Decimal& d, int scale) {
    Wide w = Wide::Of(d.mantissa());
    MulPow10(w, scale - d.scale());  // 2^96 x 10^28 stays far below 2^256
    return w;
}

std::optional<Decimal> FromScientific(double value, int significant) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return Decimal{};
    number_detail::Scientific sci = number_detail::ToScientific(value, significant);
    bool negative = sci.negative;
    Wide digits;
    for (char c : sci.digits) {
        digits.MulSmall(10);
        digits.AddSmall(static_cast<std::uint64_t>(c - '0'));
    }
    // 93.58311 arrives as the digits 9358311 with exponent 1, so power is 1 - 6 = -5 and the
    // number is 9358311 / 10^5.
    int count = static_cast<int>(sci.digits.size());
    // value = digits x 10^(exponent - (count - 1))
    int power = sci.exponent - (count - 1);
    if (power >= 0) {
        if (power > 40 || !MulPow10(digits, power) || !digits.Fits96()) return std::nullopt;
        return Decimal::FromParts(digits.Low(), 0, negative);
    }
    // The digits are below 10^count, so the size here is below 10^-29 and rounds to zero at 28
    // decimals.
    if (-power > Decimal::kMaxScale + count) return Decimal{};
    auto d = Fit(digits, -power, negative);
    if (!d) return std::nullopt;
    return d->Normalized();
}

}  // namespace

Decimal Decimal::FromInt(long long value) {
    Decimal d;
    d.negative_ = value < 0;
    // Adding 1 before negating keeps the lowest long long in range, since its positive counterpart
    // does not fit: -5 becomes 4, then 5.
    d.mantissa_ = value < 0 ? U128(-(value + 1)) + 1 : U128(value);
    return d;
}

std::optional<Decimal> Decimal::FromParts(Mantissa mantissa, int scale, bool negative) {
    if (mantissa > kMax96 || scale < 0 || scale > kMaxScale) return std::nullopt;
    Decimal d;
    d.mantissa_ = mantissa;
    d.scale_ = static_cast<std::uint8_t>(scale);
    // Zero carries no minus, so a negative value that rounds to zero prints without one.
    d.negative_ = negative && mantissa != 0;
    return d;
}

std::optional<Decimal> Decimal::FromFloat(float value) { return FromScientific(value, 7); }
std::optional<Decimal> Decimal::FromDouble(double value) { return FromScientific(value, 15); }

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Wide m;
    int digits = 0, significant = 0, scale = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        ++digits;
        // Zeros after the point do count, since they set the scale. Skipped zeros have already
        // raised `digits`, so "0" is a number while "." is not.
        if (significant == 0 && c == '0' && !point) continue;  // leading zeros
        // Beyond 70 significant digits nothing below can change the value's 29 digits but a
        // rounding tie; such text is not a student's number.
        if (++significant > 70) return std::nullopt;
        // The limit of 70 digits keeps m below 10^70, and 2^256 is above 10^77, so neither call
        // can overflow.
        m.MulSmall(10);
        m.AddSmall(static_cast<std::uint64_t>(c - '0'));
        if (point) ++scale;
    }
    if (digits == 0) return std::nullopt;
    return Fit(m, scale, negative);
}

float Decimal::ToFloat() const {
    // Going through the exact decimal text leaves a single rounding, the one in from_chars; a
    // floating division by a power of ten could add others.
    std::string s = ToString();
    float f = 0;
    std::from_chars(s.data(), s.data() + s.size(), f);
    return f;
}

double Decimal::ToDouble() const {
    std::string s = ToString();
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}

std::string Decimal::ToString() const {
    std::string digits;
    U128 m = mantissa_;
    // The body runs once even for zero. The padding then secures a digit before the point:
    // mantissa 5 at scale 3 is collected as "5", padded to "5000", reversed to "0005" and printed
    // as "0.005".
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (digits.size() < static_cast<std::size_t>(scale_) + 1) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (scale_ > 0) digits.insert(digits.end() - scale_, '.');
    if (negative_) digits.insert(digits.begin(), '-');
    return digits;
}

Decimal Decimal::Rounded(int decimals, Halves halves) const {
    decimals = std::clamp(decimals, 0, kMaxScale);
    if (decimals >= scale_) return *this;
    U128 q = mantissa_, last = 0;
    bool anyBelow = false;
    for (int i = decimals; i < scale_; ++i) {
        if (last != 0) anyBelow = true;
        last = q % 10;
        q /= 10;
    }
    // 2.345 to two decimals has q = 234 and last = 5: ToEven keeps 2.34, AwayFromZero gives 2.35.
    bool up =
        halves == Halves::AwayFromZero ? last >= 5 : (last > 5 || (last == 5 && (anyBelow || (q & 1) != 0)));
    if (up) ++q;  // at most 10^29 / 10, always within 96 bits
    return *FromParts(q, decimals, negative_);
}

std::string Decimal::ToFixed(int decimals) const {
    decimals = std::clamp(decimals, 0, kMaxScale);
    Decimal r = Rounded(decimals, Halves::AwayFromZero);
    std::string s = r.ToString();
    // Rounded never adds decimals, so the missing zeros are appended as text: 1.5 at three
    // decimals becomes "1.500", and 2 needs the point as well.
    if (r.scale_ < decimals) {
        if (r.scale_ == 0) s.push_back('.');
        s.append(static_cast<std::size_t>(decimals - r.scale_), '0');
    }
    return s;
}

Decimal Decimal::Normalized() const {
    Decimal d = *this;
    // For zero the remainder test always holds, so the scale bound ends the loop and 0.00 becomes
    // 0.
    while (d.scale_ > 0 && d.mantissa_ % 10 == 0) {
        d.mantissa_ /= 10;
        --d.scale_;
    }
    return d;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && mantissa_ != 0;
    return d;
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (a.IsZero() && b.IsZero()) return 0;
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
    int s = std::max(a.scale_, b.scale_);
    // Sizes are compared at a common scale, and the order turns round for negatives: -1.5 and
    // -1.25 compare as 150 and 125, giving 1, which becomes -1.
    int c = Cmp(Aligned(a, s), Aligned(b, s));
    return a.negative_ ? -c : c;
}

std::optional<Decimal> Decimal::Add(const Decimal& a, const Decimal& b) {
    // 1.5 + -2.25 aligns to 150 and 225 at scale 2; the second is larger, so the result is 75 with
    // its minus, -0.75.
    int s = std::max(a.scale_, b.scale_);
    Wide x = Aligned(a, s), y = Aligned(b, s);
    if (a.negative_ == b.negative_) return Fit(x + y, s, a.negative_);
    // Opposite signs: the larger size keeps its sign.
    if (Cmp(x, y) >= 0) return Fit(x - y, s, a.negative_);
    return Fit(y - x, s, b.negative_);
}

std::optional<Decimal> Decimal::Subtract(const Decimal& a, const Decimal& b) { return Add(a, -b); }

std::optional<Decimal> Decimal::Multiply(const Decimal& a, const Decimal& b) {
    // Scales add up, to 56 at most, and Fit brings them back to 28. Trailing zeros stay: 1.5 x
    // 2.50 is 3750 at scale 3, 3.750.
    return Fit(MulWide(a.mantissa_, b.mantissa_), a.scale_ + b.scale_, a.negative_ != b.negative_);
}

std::optional<Decimal> Decimal::Divide(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) return std::nullopt;
    bool negative = a.negative_ != b.negative_;
    // value = (ma / mb) x 10^(sb - sa)
    int natural = a.scale_ - b.scale_;
    Wide n = Wide::Of(a.mantissa_), d = Wide::Of(b.mantissa_);
    int scale = 0;
    // A divisor with more decimals than the dividend scales the dividend up: 1 / 0.5 has natural =
    // -1, so n becomes 10 and 10 / 5 gives 2.
    if (natural < 0)
        MulPow10(n, -natural);
    else
        scale = natural;
    Wide q, r;
    DivMod(n, d, q, r);
    if (!q.Fits96()) return std::nullopt;
    // Further digits while they fit.
    while (!r.IsZero() && scale < kMaxScale) {
        Wide q10 = q, r10 = r;
        q10.MulSmall(10);
        r10.MulSmall(10);
        Wide digit, rest;
        DivMod(r10, d, digit, rest);
        q10 = q10 + digit;
        // Leaving before the assignments keeps q and r a matching pair, which the rounding below
        // relies on.
        if (!q10.Fits96()) break;
        q = q10;
        r = rest;
        ++scale;
    }
    // Twice the remainder against the divisor tells which side of a half it lies on: 2 / 3 ends
    // with r = 2, and 4 > 3 turns the last 6 into a 7.
    if (!r.IsZero()) {
        Wide twice = r;
        twice.Shl1();
        int c = Cmp(twice, d);
        if (c > 0 || (c == 0 && q.Odd())) q.AddSmall(1);
    }
    // Rounding up can carry q to 2^96; Fit then drops one more decimal, or gives nothing at scale
    // 0.
    auto result = Fit(q, scale, negative);
    if (!result) return std::nullopt;
    // Trailing zeros beyond the dividend's own decimals go.
    Decimal out = *result;
    // The decimals kept are the dividend's less the divisor's: 1.00 / 0.5 has natural = 1 and
    // gives 20 at scale 1, printed as 2.0.
    int keep = std::max(0, natural);
    while (out.scale_ > keep && out.mantissa_ % 10 == 0) {
        out.mantissa_ /= 10;
        --out.scale_;
    }
    return out;
}

}  // namespace kit
