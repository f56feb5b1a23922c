#include "foundation/system/DocumentFacts.h"

#include <atomic>

namespace {

std::atomic<const IVxDocumentFacts*> installedFacts = nullptr;

} // namespace

const IVxDocumentFacts& GetDocumentFacts()
{
    static const IVxDocumentFacts defaults;
    const IVxDocumentFacts* facts = installedFacts;
    return facts ? *facts : defaults;
}

void SetDocumentFacts(const IVxDocumentFacts* facts)
{
    installedFacts = facts;
}
