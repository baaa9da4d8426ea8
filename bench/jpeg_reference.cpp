/*
 * Decodes a JPEG with libjpeg at scaleNum/8 into an RGB buffer. The bytes overload does the decode
 * and the path overload reads the file, then hands its bytes to it. Any libjpeg error jumps back
 * into decodeInto, which destroys the decompressor and reports failure. Only the decoded size and
 * success are returned; the pixels are dropped.
 */
#include "jpeg_reference.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace bench {

namespace {
// pub must stay the first member, so the error manager pointer libjpeg holds can be cast back to
// the whole struct in failed.
struct ErrorJump {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void failed(j_common_ptr info)
{
    // Replaces libjpeg's exiting error handler with a jump back to the setjmp in decodeInto.
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}
} // namespace

int qtScaleNum(const QSize& natural, const QSize& target)
{
    // For a 4000x3000 natural size and a 1200x900 target, f is 3.33 and 8/f is 2.4, which rounds
    // up to 3 and gives 1500x1125. A target above natural size clamps to 8.
    const double f = std::min(double(natural.width()) / target.width(), double(natural.height()) / target.height());
    return std::clamp(int(std::ceil(8 / f)), 1, 8);
}

namespace {
// Everything that outlives a decoding error belongs to the caller, so the
// jump back from libjpeg leaves no local in doubt.
bool decodeInto(const QByteArray& bytes, int scaleNum, std::vector<unsigned char>& pixels, QSize& size)
{
    jpeg_decompress_struct info;
    ErrorJump error;
    info.err = jpeg_std_error(&error.pub);
    error.pub.error_exit = failed;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // Set after the header and before start_decompress, so the output size reflects the scale.
    info.scale_num = scaleNum;
    info.scale_denom = 8;
    // What Qt's reader uses at its default quality.
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * info.output_components;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    size = QSize(int(info.output_width), int(info.output_height));
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

ScaledDecode decodeScaled(const QString& path, int scaleNum)
{
    ScaledDecode result;
    result.scaleNum = scaleNum;
    QFile file(path);
    // An unreadable file leaves ok false and decoded empty.
    if (!file.open(QIODevice::ReadOnly))
        return result;
    return decodeScaled(file.readAll(), scaleNum);
}

ScaledDecode decodeScaled(const QByteArray& bytes, int scaleNum)
{
    ScaledDecode result;
    result.scaleNum = scaleNum;
    std::vector<unsigned char> pixels;
    result.ok = decodeInto(bytes, scaleNum, pixels, result.decoded);
    return result;
}

} // namespace bench
