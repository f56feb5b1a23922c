#pragma once

#include <memory>

class CVxBitmap;

/// One counted reference to a bitmap, given back when it goes out of scope. May be null.
using CVxBitmapRef = std::shared_ptr<CVxBitmap>;
