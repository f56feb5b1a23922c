#pragma once

#include <QString>

/// The absolute path of a file of the checkout, such as "tests/model/fixtures/old.vnp".
QString SourcePath(const QString& relativePath);
