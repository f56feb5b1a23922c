#pragma once

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "model/parts/PartLoader.h"

/// A part in use with its reference corner at the origin.
CVxPart MakeTestPart(EVxPartType type, double width = 100, double height = 100, int libObjId = LibObj::kNone);

/// The sections of one part, with "\n" for every line end.
CVxStringA WritePartText(const CVxPart& part, bool library = false);
/// The top-level parts of a text that holds nothing but part sections.
std::vector<CVxPart> ReadPartsText(const CVxStringA& text, int version = kFileVersion,
                                   EVxLoadKind kind = EVxLoadKind::Project, EVxUnit unit = EVxUnit::Centimetre);
