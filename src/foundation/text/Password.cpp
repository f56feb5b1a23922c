#include "foundation/text/Password.h"

#include "foundation/text/Encoding.h"

#include <algorithm>

namespace {

/// Part of the file format: with another salt no stored password would match any more.
constexpr char kSalt[] = "vnta";

} // namespace

void MD5Init(CVxMD5Context& context)
{
    context.Hash.reset();
}

void MD5Update(CVxMD5Context& context, const char* bytes, int count)
{
    context.Hash.addData(bytes, count);
}

void MD5Final(CVxMD5Digest& digest, CVxMD5Context& context)
{
    const QByteArray result = context.Hash.result();
    std::copy(result.begin(), result.end(), digest.begin());
    context.Hash.reset();
}

CVxString HashPassword(const CVxString& password)
{
    const CVxStringA salted = WStrToUtf8(password + kSalt);
    CVxMD5Context context;
    CVxMD5Digest digest;
    MD5Init(context);
    MD5Update(context, salted.c_str(), salted.GetLength());
    MD5Final(digest, context);

    CVxString text;
    for (const unsigned char byte : digest)
        text += CVxString::Formatted("%02x", byte);
    return text;
}

bool CheckPassword(const CVxString& password, const CVxString& storedDigest)
{
    return HashPassword(password) == storedDigest;
}
