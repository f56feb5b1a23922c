#pragma once

#include <QtGlobal>

/// Whether this thread is rendering a printed page, on which pens and hatches grow with the resolution.
[[nodiscard]] bool IsPrinting();
/// Whether that page is printed in grey.
[[nodiscard]] bool IsPrintingInGrey();

/// Marks this thread as rendering a printed page for as long as it lives.
class CVxPrintingScope {
public:
    explicit CVxPrintingScope(bool inGrey = false);
    ~CVxPrintingScope();
    Q_DISABLE_COPY_MOVE(CVxPrintingScope)

private:
    bool m_wasPrinting;
    bool m_wasInGrey;
};
