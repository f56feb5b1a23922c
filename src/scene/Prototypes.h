#pragma once

#include "foundation/text/String.h"

class CVxPart;
class CVxVrmlContext;

/// The prototype that stands in for a model that cannot be declared.
inline constexpr char kBoxPrototype[] = "Rectangle";

/// Declares the prototypes of the library that any scene may use: shapes, pictures, doors and handles.
void DeclareVrmlStandardPrototypes(CVxVrmlContext& context);

/// The name of the part's prototype, whose declaration is written the first time; `kBoxPrototype` when it has none.
CVxStringA DeclareVrmlPartPrototype(const CVxPart& part, CVxVrmlContext& context);
