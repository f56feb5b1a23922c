#include "support/PartText.h"

CVxPart MakeTestPart(EVxPartType type, double width, double height, int libObjId)
{
    CVxPart part;
    part.Used = true;
    part.Type = type;
    part.LibObjID = libObjId;
    part.PosX = part.PosY = 0;
    part.Width = width;
    part.Height = height;
    return part;
}

CVxStringA WritePartText(const CVxPart& part, bool library)
{
    CVxStringWriter writer;
    part.WriteToIni(writer, "Part0", library);
    const CVxStringA text = writer.GetText().ReplaceAll("\r\n", "\n");
    return text.Mid(text.Find("[Part0]"));
}

std::vector<CVxPart> ReadPartsText(const CVxStringA& text, int version, EVxLoadKind kind, EVxUnit unit)
{
    RegisterPartPayloads();
    CVxStringReader reader(text);
    reader.FileVersion = version;
    reader.LoadKind = kind;
    reader.FileUnit = unit;

    std::vector<CVxPart> parts;
    CVxPartLoader loader(parts, version);
    reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty()) {
        CVxPart part;
        part.ReadFromIni(reader);
        loader.AddPart(std::move(part));
    }
    loader.FinishParts();
    return parts;
}
