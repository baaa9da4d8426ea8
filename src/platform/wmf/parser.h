#pragma once
// Checks a metafile's headers and record chain and works out its frame and
// natural size; the Metafile it builds holds only records that fit the file.
#include "platform/wmf/metafile.h"

namespace platform::wmf {

class Parser {
public:
    static std::optional<Metafile> parse(const QByteArray& bytes);
};

// Units per inch of the metric mapping modes, 0 for the others.
double metricUnitsPerInch(int mapMode);

} // namespace platform::wmf
