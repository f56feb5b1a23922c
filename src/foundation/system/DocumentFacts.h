#pragma once

#include "foundation/text/Units.h"

/// What the lowest layer needs to know about the open document. The defaults describe a new project, and hold until
/// the application document installs itself.
class IVxDocumentFacts {
public:
    virtual ~IVxDocumentFacts() = default;

    virtual EVxUnit GetProjectUnit() const { return EVxUnit::Centimetre; }
    /// 1 to 5 for halves down to thirty-seconds of an inch.
    virtual int GetInchesPrecision() const { return 4; }
};

const IVxDocumentFacts& GetDocumentFacts();
/// `facts` is not owned; null brings back the defaults.
void SetDocumentFacts(const IVxDocumentFacts* facts);
