// A listing imported as objects. The first byte chooses the separator, headings and unit; the columns take every
// attribute in turn.
#include "FuzzDocument.h"
#include "FuzzSupport.h"
#include "dialogs/output/ListingImport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const char16_t separators[] = {u';', u',', u'\t', u' '};
    CVxListingImport import;
    import.Path = WriteFuzzInput(data + 1, size - 1, "listing.csv");
    import.Separator = QChar(separators[data[0] & 3]);
    import.Headings = (data[0] & 4) != 0;
    import.Unit = (data[0] & 8) != 0 ? EVxUnit::Inch : EVxUnit::Centimetre;
    for (int column = 0; column < kImportAttributeCount; ++column)
        import.Mapping.push_back((column + (data[0] >> 4)) % kImportAttributeCount);
    CVxFuzzDocument& fuzz = GetFuzzDocument();
    (void)ImportListing(fuzz.doc, import, (data[0] & 0x80) != 0);
    fuzz.Reset();
    return 0;
}
