#include "model/ModelContext.h"

#include "model/project/Project.h"

#include <atomic>

namespace {

std::atomic<IVxModelContext*> installedContext = nullptr;

} // namespace

CVxProject& IVxModelContext::GetProject()
{
    static CVxProject emptyProject;
    return emptyProject;
}

IVxModelContext& GetModelContext()
{
    static IVxModelContext defaultContext;
    IVxModelContext* context = installedContext;
    return context ? *context : defaultContext;
}

void SetModelContext(IVxModelContext* context)
{
    installedContext = context;
}
