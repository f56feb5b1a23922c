#pragma once

#include "foundation/text/String.h"

#include <QCryptographicHash>

#include <array>

using CVxMD5Digest = std::array<unsigned char, 16>;

struct CVxMD5Context {
    QCryptographicHash Hash{QCryptographicHash::Md5};
};

void MD5Init(CVxMD5Context& context);
void MD5Update(CVxMD5Context& context, const char* bytes, int count);
/// Also clears the context.
void MD5Final(CVxMD5Digest& digest, CVxMD5Context& context);

/// What a locked object stores in place of its password: 32 lower-case hexadecimal digits.
[[nodiscard]] CVxString HashPassword(const CVxString& password);
[[nodiscard]] bool CheckPassword(const CVxString& password, const CVxString& storedDigest);
