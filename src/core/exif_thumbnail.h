#pragma once
// Finds the small JPEG picture a camera stores in a JPEG file's Exif block
// (the second image file directory's JPEG interchange format offset and
// length). Reads only the bytes it is given: the head of the file, which
// holds the Exif block.
#include <QByteArray>
#include <optional>

namespace core {

// The head of a JPEG file is enough when it holds this many bytes: an Exif
// block is at most 64 KiB and comes before the picture's own data.
inline constexpr qsizetype kExifHeadBytes = 2 + 65536 + 4096;

// The embedded JPEG's bytes, starting with its own start-of-image marker;
// nothing when the head is not a JPEG, has no Exif block, or the block has
// no thumbnail or one that lies outside it.
std::optional<QByteArray> exifThumbnail(const QByteArray& jpegHead);

} // namespace core
