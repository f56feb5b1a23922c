#include "dialogs/output/ListingImport.h"

#include "core/AppDoc.h"
#include "core/LibraryObjectTable.h"
#include "foundation/graphics/ImageFile.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/Localize.h"
#include "foundation/text/NumberText.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextCodec>

#include <cmath>
#include <limits>
#include <new>

namespace {

using Attribute = EVxImportAttribute;

constexpr QChar kTab = u'\t';
constexpr QChar kQuote = u'"';
constexpr int kLastBasicType = static_cast<int>(EVxPartType::Table);
/// Binary fractions of a cent such as 19.99 lie just below it.
constexpr double kCentTolerance = 1e-6;

/// One piece of a choice's name: a localized item, or else literal text.
struct NamePiece {
    const char* Section;
    int Item;
    const char* Text;
};

const std::vector<NamePiece> kAttributeNames[kImportAttributeCount] = {
    {{"ImportObjectListingDlg", 4, "- ignore -"}},
    {{"ObjectPropertiesDlg", 4, "Caption"}, {nullptr, 0, " / "}, {"ObjectPropertiesDlg", 3, "Type"}},
    {{"ObjectPropertiesDlg", 4, "Caption"}},
    {{"ObjectPropertiesDlg", 5, "Width"}},
    {{"ObjectPropertiesDlg", 6, "Length"}},
    {{"ObjectPropertiesDlg", 26, "Height"}},
    {{"PartsListDlg", 3, "Size"}, {nullptr, 0, " (WxLxH)"}},
    {{"ObjectPropertiesDlg", 7, "Position"}, {nullptr, 0, ".X"}},
    {{"ObjectPropertiesDlg", 7, "Position"}, {nullptr, 0, ".Y"}},
    {{"ObjectPropertiesDlg", 7, "Position"}, {nullptr, 0, ".Z"}},
    {{"ObjectPropertiesDlg", 7, "Position"}, {nullptr, 0, " (X,Y,Z)"}},
    {{"ObjectPropertiesDlg", 8, "Rotation"}},
    {{"ObjectPropertiesDlg", 10, "Colors"}, {nullptr, 0, "."}, {"ObjectPropertiesDlg", 11, "Line"}},
    {{"ObjectPropertiesDlg", 10, "Colors"}, {nullptr, 0, "."}, {"ObjectPropertiesDlg", 12, "Fill"}},
    {{"ObjectPropertiesDlg", 10, "Colors"}, {nullptr, 0, "."}, {"ObjectPropertiesDlg", 40, "Front"}},
    {{"ObjectAdvancedPropertiesDlg", 11, "Transparency"}},
    {{"ObjectAdvancedPropertiesDlg", 2, "Texture"}},
    {{"ObjectPropertiesDlg", 27, "Link"}},
    {{"PartsListDlg", 13, "ID"}},
    {{"PartsListDlg", 11, "Price"}},
    {{"ObjectAdvancedPropertiesDlg", 13, "Thumbnail"}, {nullptr, 0, ".PngFile"}},
    {{"ObjectAdvancedPropertiesDlg", 13, "Thumbnail"}, {nullptr, 0, ".Idx"}},
    {{"ObjectAdvancedPropertiesDlg", 14, "VRML prototype"}},
    {{"ObjectAdvancedPropertiesDlg", 14, "VRML prototype"}, {nullptr, 0, "."}, {"ObjectPropertiesDlg", 5, "Width"}},
    {{"ObjectAdvancedPropertiesDlg", 14, "VRML prototype"}, {nullptr, 0, "."}, {"ObjectPropertiesDlg", 6, "Length"}},
    {{"ObjectAdvancedPropertiesDlg", 14, "VRML prototype"}, {nullptr, 0, "."}, {"ObjectPropertiesDlg", 26, "Height"}},
};

bool IsFieldEnd(QChar character, QChar separator)
{
    return character == separator || character == kTab;
}

/// A number, or none where the text holds none that is finite.
std::optional<double> ReadNumber(const CVxString& text)
{
    const double value = ParseIniDouble(text, std::numeric_limits<double>::quiet_NaN());
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

void SetLength(double& target, const CVxString& text, double factor)
{
    if (const auto value = ReadNumber(text))
        target = *value * factor;
}

void SetOrZero(double& target, const CVxString& text, double factor)
{
    target = ReadNumber(text).value_or(0) * factor;
}

void SetFloat(float& target, const CVxString& text)
{
    if (const auto value = ReadNumber(text))
        target = static_cast<float>(*value);
}

/// Three numbers joined by `between`, each read by itself, so that neither a locale nor a hexadecimal form applies.
bool ReadTriple(const CVxString& text, const char* format, double values[3])
{
    const CVxStringA bytes(text);
    return ScanUtf8(bytes.View(), format, {&values[0], &values[1], &values[2]}) == 3;
}

/// What the column Caption / Type needs, gathered once for the whole file.
struct TypeNames {
    QHash<QString, int> Types;
    QHash<QString, int> LibraryObjects;
    QHash<int, int> UserObjectOfId; ///< The first of the user library with that id.
};

TypeNames CollectTypeNames(const CVxAppDoc& doc)
{
    TypeNames names;
    for (int type = kLastBasicType; type >= 0; --type) {
        const auto partType = static_cast<EVxPartType>(type);
        names.Types.insert(PartTypeToKeyword(partType).ToLower().ToQString(), type);
        names.Types.insert(GetPartTypeDisplayName(partType).ToLower().ToQString(), type);
    }
    names.Types.remove(QString());
    // Lower ids win, so the names are inserted from the highest down.
    QHash<QString, int> libraryNames;
    for (int id = CVxLibraryObjectTable::kHighestNamedId; id >= 1; --id) {
        if (const CVxString name = doc.GetLibraryObjectName(id); !name.IsEmpty())
            libraryNames.insert(name.ToLower().ToQString(), id);
    }
    names.LibraryObjects = std::move(libraryNames);
    const CVxPartSlots& library = doc.Library.Parts;
    for (int index = library.GetSlotCount() - 1; index >= 0; --index) {
        if (library[index].Used)
            names.UserObjectOfId.insert(library[index].LibObjID, index);
    }
    return names;
}

void ApplyTypeOrCaption(CVxPart& part, const CVxString& text, bool captionSet, bool intoLibrary, const TypeNames& names,
                        const CVxUserLibrary& library)
{
    if (intoLibrary && !captionSet)
        part.Caption = text;
    const QString key = text.ToLower().ToQString();
    if (const auto type = names.Types.find(key); type != names.Types.end()) {
        part.Type = static_cast<EVxPartType>(type.value());
    } else if (const auto id = names.LibraryObjects.find(key); id != names.LibraryObjects.end()) {
        part.LibObjID = id.value();
        if (const auto user = names.UserObjectOfId.find(id.value()); user != names.UserObjectOfId.end()) {
            part.Type = library.Parts[user.value()].Type;
            part.Lib3DImgIdx = library.Parts[user.value()].Lib3DImgIdx;
        }
    } else if (!captionSet) {
        part.Caption = text;
    }
}

void FinishPart(CVxPart& part)
{
    part.Used = true;
    for (double* size : {&part.Width, &part.Height, &part.ZHeight}) {
        if (*size <= 0)
            *size = 1;
    }
    if (part.Type == EVxPartType::Door || part.Type == EVxPartType::Window)
        part.SnapsToWall = true;
    if (part.Type == EVxPartType::Line)
        part.Width = 1;
    if (part.Type == EVxPartType::Compass)
        part.AppearFill.Main.Color = 0xEFFFFFFF;
    part.InvalidateCorners();
}

} // namespace

CVxString GetImportAttributeName(int code)
{
    if (code < 0 || code >= kImportAttributeCount)
        return {};
    CVxString name;
    for (const NamePiece& piece : kAttributeNames[code])
        name += piece.Section ? Localize(piece.Section, piece.Item, piece.Text) : CVxString(piece.Text);
    return name.ReplaceAll(":", "");
}

std::vector<CVxString> SplitListingLine(const CVxString& line, QChar separator)
{
    const QString text = line.ToQString();
    std::vector<CVxString> fields;
    int position = 0;
    const int end = text.size();
    while (position < end) {
        while (position < end && text[position] == u' ')
            ++position;
        QString field;
        if (position < end && text[position] == kQuote) {
            ++position;
            while (position < end) {
                if (text[position] == kQuote) {
                    if (position + 1 < end && text[position + 1] == kQuote && !field.isEmpty()) {
                        field += kQuote;
                        position += 2;
                        continue;
                    }
                    break;
                }
                field += text[position++];
            }
            while (position < end && !IsFieldEnd(text[position], separator))
                ++position;
        } else {
            const int start = position;
            while (position < end && !IsFieldEnd(text[position], separator))
                ++position;
            field = text.mid(start, position - start);
        }
        if (position < end)
            ++position;
        fields.emplace_back(field);
    }
    return fields;
}

std::optional<QStringList> ReadListingLines(const CVxString& path)
{
    QFile file(path.ToQString());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    QString text;
    if (codec) {
        text = codec->toUnicode(bytes);
    } else {
        QTextCodec::ConverterState state;
        text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars > 0)
            text = QTextCodec::codecForName("windows-1252")->toUnicode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<int> ParseListingPrice(const CVxString& text)
{
    const auto value = ReadNumber(text);
    if (!value)
        return std::nullopt;
    const double cents = std::floor(*value * 100 + kCentTolerance);
    if (cents < std::numeric_limits<int>::min() || cents > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(cents);
}

void ApplyListingField(CVxPart& part, EVxImportAttribute attribute, const CVxString& value, double factor,
                       const CVxString& folder)
{
    double triple[3] = {};
    switch (attribute) {
    case Attribute::Caption:
        part.Caption = value;
        break;
    case Attribute::Width:
        SetLength(part.Width, value, factor);
        break;
    case Attribute::Length:
        SetLength(part.Height, value, factor);
        break;
    case Attribute::Height:
        SetLength(part.ZHeight, value, factor);
        break;
    case Attribute::Size:
        if (ReadTriple(value, "%lfx%lfx%lf", triple)) {
            part.Width = triple[0] * factor;
            part.Height = triple[1] * factor;
            part.ZHeight = triple[2] * factor;
        }
        break;
    case Attribute::PosX:
        SetOrZero(part.PosX, value, factor);
        break;
    case Attribute::PosY:
        SetOrZero(part.PosY, value, factor);
        break;
    case Attribute::PosZ:
        SetOrZero(part.PosZ, value, factor);
        break;
    case Attribute::Position:
        if (ReadTriple(value, "%lf,%lf,%lf", triple)) {
            part.PosX = triple[0] * factor;
            part.PosY = triple[1] * factor;
            part.PosZ = triple[2] * factor;
        }
        break;
    case Attribute::Rotation:
        SetOrZero(part.Rotation, value, 1);
        break;
    case Attribute::LineColor:
        part.LineColor = static_cast<uint32_t>(ParseIniInt(value, static_cast<int>(part.LineColor)));
        break;
    case Attribute::FillColor:
        part.AppearFill.Main.Color = static_cast<uint32_t>(ParseIniInt(value, int(part.AppearFill.Main.Color)));
        break;
    case Attribute::FrontColor:
        part.AppearFront.Main.Color = static_cast<uint32_t>(ParseIniInt(value, int(part.AppearFront.Main.Color)));
        break;
    case Attribute::Transparency:
        part.AppearFill.Main.Transparency = ParseIniInt(value, part.AppearFill.Main.Transparency);
        break;
    case Attribute::Texture:
        part.AppearFill.Main.TexturePath = ResolveStoredPath(value, folder);
        break;
    case Attribute::Link:
        part.FileLink = value;
        break;
    case Attribute::Id:
        part.CustomID = value;
        break;
    case Attribute::Price:
        part.Price = ParseListingPrice(value).value_or(0);
        break;
    case Attribute::ThumbnailFile:
        part.Lib3DImgPng = ResolveStoredPath(value, folder);
        break;
    case Attribute::ThumbnailIndex:
        part.Lib3DImgIdx = ParseIniInt(value, 0);
        break;
    case Attribute::VrmlPrototype:
        part.WrlProto = ResolveStoredPath(value, folder);
        break;
    case Attribute::VrmlWidth:
        SetFloat(part.WrlProtoWidth, value);
        break;
    case Attribute::VrmlLength:
        SetFloat(part.WrlProtoHeight, value);
        break;
    case Attribute::VrmlHeight:
        SetFloat(part.WrlProtoZHeight, value);
        break;
    case Attribute::Ignore:
    case Attribute::CaptionOrType:
        break;
    }
}

CVxListingImportResult ImportListing(CVxAppDoc& doc, const CVxListingImport& import, bool intoLibrary,
                                     const std::function<void()>& beforeFirst)
{
    CVxListingImportResult result;
    const CVxString path = import.Path.ToForwardSlashes();
    std::optional<QStringList> lines;
    try {
        lines = ReadListingLines(path);
    } catch (const std::bad_alloc&) {
        result.OutOfMemory = true;
        return result;
    }
    if (!lines)
        return result;
    result.Opened = true;
    if (import.Headings && !lines->isEmpty())
        lines->removeFirst();

    const CVxString folder = path.GetFolder();
    CVxProject& project = doc.Project;
    const EVxUnit target = intoLibrary ? EVxUnit::Centimetre : project.Unit;
    const double factor = ConvertUnits(1, import.Unit, target);
    const double baseScale = GetDefaultBaseZoom(project.Unit);
    const bool wantsTypes =
        std::find(import.Mapping.begin(), import.Mapping.end(), int(Attribute::CaptionOrType)) != import.Mapping.end();
    const TypeNames names = wantsTypes ? CollectTypeNames(doc) : TypeNames();
    int searchFrom = 0;
    std::vector<int> made;
    const auto madePart = [&](int index) -> CVxPart& {
        return intoLibrary ? doc.Library.Parts[index] : project.GetCurrentFloor().Parts[index];
    };

    try {
        made.reserve(size_t(lines->size()));
        for (const QString& line : *lines) {
            const std::vector<CVxString> fields = SplitListingLine(line, import.Separator);
            if (fields.empty())
                continue;
            if (result.Count == 0 && beforeFirst)
                beforeFirst();
            int index = -1;
            CVxPart* part = nullptr;
            if (intoLibrary) {
                part = &doc.Library.NewPart(&index, true);
                part->LibraryPageMask = LibraryPageBit::kUserDefined;
            } else {
                CVxFloor& floor = project.GetCurrentFloor();
                part = &floor.Parts.NewPart(&index, false, searchFrom);
                searchFrom = index + 1;
                part->Layer = floor.Layers.Active;
                for (double* size : {&part->Width, &part->Height, &part->ZHeight, &part->Thickness})
                    *size /= baseScale;
            }
            made.push_back(index);
            bool captionSet = false;
            const size_t count = std::min(fields.size(), import.Mapping.size());
            for (size_t i = 0; i < count; ++i) {
                const auto attribute = static_cast<Attribute>(import.Mapping[i]);
                if (attribute == Attribute::CaptionOrType) {
                    ApplyTypeOrCaption(*part, fields[i], captionSet, intoLibrary, names, doc.Library);
                } else if (import.Mapping[i] > 0 && import.Mapping[i] < kImportAttributeCount) {
                    ApplyListingField(*part, attribute, fields[i], factor, folder);
                    captionSet = captionSet || attribute == Attribute::Caption;
                }
            }
            FinishPart(*part);
            ++result.Count;
        }
    } catch (const std::bad_alloc&) {
        for (const int index : made)
            madePart(index).Used = false;
        result.Count = 0;
        result.OutOfMemory = true;
        return result;
    }
    QSet<CVxString> looked;
    for (const int index : made) {
        const CVxPart& part = madePart(index);
        for (const CVxString* picture : {&part.AppearFill.Main.TexturePath, &part.Lib3DImgPng}) {
            if (picture->IsEmpty() || looked.contains(*picture))
                continue;
            looked.insert(*picture);
            if (IsPictureRefusedByEveryUse(*picture))
                result.PicturesLeftOut.push_back(*picture);
        }
    }
    return result;
}
