#pragma once
// The sorted list's rows and the count line under it.
#include "platform/file_system.h"

#include <QString>

namespace core {

QString nameColumn(const QString& name);
// Size in thousands of bytes, truncated, right-aligned in 7 characters, "Ko".
QString sizeColumn(qint64 bytes);
QString attributeText(int attributes);
// One row: name, size, two spaces, date and time, four spaces, attribute,
// seven spaces, extension in capitals. A file that could not be read gets
// its name and extension with the other columns left blank.
QString formatRow(const QString& name, const platform::FileFacts& facts);

// " 12 objects in folder ", followed when rows are selected by
// "-  3 objects selected"; empty with no entry.
QString countLine(int entries, int selected = 0);

} // namespace core
