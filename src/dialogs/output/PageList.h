#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The pages that a text such as "1,3,5-12" asks for. Pages count from 1.
///
/// Whatever is no digit separates numbers, and a "-" anywhere before a number makes it the end of a range that starts
/// at the number before, or at 1. A text of blanks alone asks for all pages.
class CVxPageList {
public:
    explicit CVxPageList(const QString& text = {});

    [[nodiscard]] bool IsPageSelected(int page) const;
    /// The first listed page after `page` in a printout of that many.
    [[nodiscard]] std::optional<int> FindNext(int page, int pageCount) const;

private:
    struct Range {
        qint64 First;
        qint64 Last;
    };

    std::vector<Range> m_ranges;
};
