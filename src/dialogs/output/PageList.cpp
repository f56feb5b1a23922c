#include "dialogs/output/PageList.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kBeyondAllPages = std::numeric_limits<qint64>::max();

} // namespace

CVxPageList::CVxPageList(const QString& text)
{
    if (text.trimmed().isEmpty())
        m_ranges.push_back({1, kBeyondAllPages});

    static const QRegularExpression separatorAndNumber("([^0-9]*)([0-9]+)");
    qint64 previous = 1;
    for (auto matches = separatorAndNumber.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        bool fits = false;
        const qint64 digits = match.captured(2).toLongLong(&fits);
        const qint64 number = fits ? digits : kBeyondAllPages;
        m_ranges.push_back({match.captured(1).contains('-') ? std::min(previous, number) : number, number});
        previous = number;
    }
}

bool CVxPageList::IsPageSelected(int page) const
{
    return FindNext(page - 1, page).has_value();
}

std::optional<int> CVxPageList::FindNext(int page, int pageCount) const
{
    qint64 next = kBeyondAllPages;
    for (const Range& range : m_ranges) {
        if (range.Last > page)
            next = std::min(next, std::max(range.First, qint64(page) + 1));
    }
    return next <= pageCount ? std::optional(int(next)) : std::nullopt;
}
