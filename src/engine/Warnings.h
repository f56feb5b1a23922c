#pragma once

#include <QSet>
#include <QString>

#include <functional>

/// Passes each warning on once, so that a faulty model used a thousand times does not flood the log.
class CVxWarnings {
public:
    explicit CVxWarnings(std::function<void(const QString&)> report) : m_report(std::move(report)) {}

    void Add(const QString& text)
    {
        if (m_seen.size() >= kMaxCount || m_seen.contains(text))
            return;
        m_seen.insert(text);
        m_report(text);
    }

    void Reset() { m_seen.clear(); }

private:
    static constexpr int kMaxCount = 500;

    std::function<void(const QString&)> m_report;
    QSet<QString> m_seen;
};
