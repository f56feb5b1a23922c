#pragma once

#include "foundation/text/String.h"

#include <QStatusBar>

/// Shows a hint or a summary of the project on the left, and the cursor's coordinates on the right.
class CVxMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CVxMainStatusBar(QWidget* parent);

    CVxString HintText; ///< Replaces the automatic text from the next repaint on, unless empty.
};
