// A picture file, decoded as the program decodes pictures for each use: within the bound of a thumbnail, an object
// picture and a texture or background. A picture decoded past its bound is a finding.
#include "FuzzSupport.h"
#include "foundation/graphics/ImageFile.h"

#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

uint32_t Crc32(const uint8_t* data, size_t size)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    uint32_t crc = 0xFFFFFFFFU;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

/// A PNG's chunks get their checksums mended, so that a changed byte reaches the decoder rather than its CRC check.
std::vector<uint8_t> WithMendedChecksums(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < sizeof signature || std::memcmp(data, signature, sizeof signature) != 0)
        return bytes;
    for (size_t at = sizeof signature; at + 12 <= size;) {
        const size_t length =
            size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 | size_t(bytes[at + 2]) << 8 | size_t(bytes[at + 3]);
        if (length > size - at - 12)
            break;
        const uint32_t crc = Crc32(&bytes[at + 4], length + 4);
        for (int i = 0; i < 4; ++i)
            bytes[at + 8 + length + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        at += length + 12;
    }
    return bytes;
}

void CheckWithin(const QImage& image, int longestEdge, const char* use)
{
    if (std::max(image.width(), image.height()) <= longestEdge)
        return;
    std::fprintf(stderr, "The picture was decoded at %d x %d for %s, past its bound of %d\n", image.width(),
                 image.height(), use, longestEdge);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // No extension: the reader goes by what the file holds, as for a picture whose name lies about its kind.
    const std::vector<uint8_t> bytes = WithMendedChecksums(data, size);
    const CVxString path = WriteFuzzInput(bytes.data(), bytes.size(), "picture");
    for (const int longestEdge : {512, 1024}) {
        QImageReader reader(path.ToQString());
        CheckWithin(DecodeImage(reader, longestEdge), longestEdge, "a thumbnail or an object picture");
    }
    CheckWithin(LoadImagePixels(path), kLongestDecodedEdge, "a texture or a background");
    return 0;
}
