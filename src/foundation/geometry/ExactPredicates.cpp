#include "foundation/geometry/ExactPredicates.h"

#include <algorithm>

// J. R. Shewchuk, "Adaptive Precision Floating-Point Arithmetic and Fast Robust Geometric Predicates", 1997.

namespace {

/// Well above the rounding error of either determinant, relative to the sum of the magnitudes of its terms.
constexpr double kRelativeErrorBound = 1e-14;

/// A number held without loss, as a sum of doubles that do not overlap and grow in magnitude.
class Exact {
public:
    explicit Exact(double value) { Add(value); }

    [[nodiscard]] int Sign() const { return m_terms.empty() ? 0 : m_terms.back() > 0 ? 1 : -1; }

    friend Exact operator+(Exact a, const Exact& b)
    {
        for (double term : b.m_terms)
            a.Add(term);
        return a;
    }

    friend Exact operator-(Exact a, const Exact& b)
    {
        for (double term : b.m_terms)
            a.Add(-term);
        return a;
    }

    friend Exact operator*(const Exact& a, const Exact& b)
    {
        Exact product(0);
        for (double x : a.m_terms) {
            for (double y : b.m_terms) {
                const double rounded = x * y;
                product.Add(std::fma(x, y, -rounded));
                product.Add(rounded);
            }
        }
        return product;
    }

private:
    void Add(double value)
    {
        size_t kept = 0;
        for (double term : m_terms) {
            const double sum = value + term;
            const double termInSum = sum - value;
            const double lost = (value - (sum - termInSum)) + (term - termInSum);
            if (lost != 0)
                m_terms[kept++] = lost;
            value = sum;
        }
        m_terms.resize(kept);
        if (value != 0)
            m_terms.push_back(value);
    }

    std::vector<double> m_terms;
};

struct ExactVector {
    Exact x;
    Exact y;

    ExactVector(const CVxPoint& from, const CVxPoint& to)
        : x(Exact(to.x) - Exact(from.x)), y(Exact(to.y) - Exact(from.y))
    {}

    [[nodiscard]] Exact Cross(const ExactVector& other) const { return x * other.y - y * other.x; }
    [[nodiscard]] Exact SquaredLength() const { return x * x + y * y; }
};

template <typename Vector>
[[nodiscard]] auto InCircleDeterminant(const Vector& a, const Vector& b, const Vector& c)
{
    return a.SquaredLength() * b.Cross(c) + b.SquaredLength() * c.Cross(a) + c.SquaredLength() * a.Cross(b);
}

[[nodiscard]] double CrossMagnitude(const CVxPoint& a, const CVxPoint& b)
{
    return std::abs(a.x * b.y) + std::abs(a.y * b.x);
}

} // namespace

void ScaleForPredicates(std::vector<CVxPoint>& points)
{
    // With whole numbers below 2^200, a product of four stays far inside the range of a double. Only a coordinate
    // 2^147 times smaller than the largest can lose digits.
    constexpr int kBits = 200;
    double largest = 0;
    for (const CVxPoint& point : points)
        largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
    int exponent = 0;
    std::frexp(largest, &exponent);
    for (CVxPoint& point : points)
        point.Set(std::trunc(std::ldexp(point.x, kBits - exponent)), std::trunc(std::ldexp(point.y, kBits - exponent)));
}

int OrientationSign(const CVxPoint& a, const CVxPoint& b, const CVxPoint& c)
{
    const double estimate = (b - a).Cross(c - a);
    if (std::abs(estimate) > kRelativeErrorBound * CrossMagnitude(b - a, c - a))
        return estimate > 0 ? 1 : -1;
    return ExactVector(a, b).Cross(ExactVector(a, c)).Sign();
}

int InCircleSign(const CVxPoint& a, const CVxPoint& b, const CVxPoint& c, const CVxPoint& d)
{
    const CVxPoint u = a - d;
    const CVxPoint v = b - d;
    const CVxPoint w = c - d;
    const double estimate = InCircleDeterminant(u, v, w);
    const double magnitude = u.SquaredLength() * CrossMagnitude(v, w) + v.SquaredLength() * CrossMagnitude(w, u) +
                             w.SquaredLength() * CrossMagnitude(u, v);
    if (std::abs(estimate) > kRelativeErrorBound * magnitude)
        return estimate > 0 ? 1 : -1;
    return InCircleDeterminant(ExactVector(d, a), ExactVector(d, b), ExactVector(d, c)).Sign();
}
