#pragma once

#include "core/AppDoc.h"
#include "support/DocumentTest.h"

/// The document of the fuzz targets that work on a project, with the test suite's recording helper.
struct CVxFuzzDocument {
    CVxFuzzDocument();
    /// Back to a new project without messages, recent files or undo steps.
    void Reset();

    CVxDocumentHelper helper;
    CVxAppDoc doc;
};

/// Made on first use, after InitFuzzing.
CVxFuzzDocument& GetFuzzDocument();
