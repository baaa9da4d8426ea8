// Writes a JPEG that decodes like a camera photo: a sky with clouds,
// fractal hills with fine texture, hard-edged objects, vignetting and
// sensor noise, so that its entropy-coded data is as dense as a real
// photograph's (a flat or synthetic-looking picture decodes much faster).
//
//   bench_photo OUT.jpg [WIDTH HEIGHT [QUALITY]]
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Value noise on an integer lattice with smooth interpolation.
float lattice(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float valueNoise(float x, float y, uint32_t seed)
{
    const int xi = int(std::floor(x)), yi = int(std::floor(y));
    const float fx = x - float(xi), fy = y - float(yi);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = lattice(xi, yi, seed) + sx * (lattice(xi + 1, yi, seed) - lattice(xi, yi, seed));
    const float bottom = lattice(xi, yi + 1, seed) + sx * (lattice(xi + 1, yi + 1, seed) - lattice(xi, yi + 1, seed));
    return top + sy * (bottom - top);
}

// Fractal noise in [0, 1]: octaves of value noise, each twice as fine.
float fractal(float x, float y, int octaves, uint32_t seed)
{
    float sum = 0, amplitude = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * valueNoise(x, y, seed + uint32_t(o));
        norm += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.55f;
    }
    return sum / norm;
}

int clampByte(float v) { return v < 0 ? 0 : v > 255 ? 255 : int(v); }

// The skyline: for each column, the fraction of the height where the hills start.
std::vector<float> skyline(int width)
{
    std::vector<float> ridge(static_cast<size_t>(width));
    const float scale = 6.0f / float(width); // about six hills across
    for (int x = 0; x < width; ++x)
        ridge[size_t(x)] = 0.45f + 0.25f * fractal(float(x) * scale * 0.5f, 0.0f, 5, 7);
    return ridge;
}

QImage landscape(int width, int height, const std::vector<float>& ridge)
{
    QImage image(width, height, QImage::Format_RGB32);
    const float scale = 6.0f / float(width);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float v = float(y) / float(height);
        for (int x = 0; x < width; ++x) {
            const float u = float(x) * scale;
            float r, g, b;
            if (v < ridge[size_t(x)]) { // sky with clouds
                const float cloud = std::pow(fractal(u, v * 8, 6, 11), 2.0f);
                r = 90 + 120 * v + 160 * cloud;
                g = 140 + 80 * v + 120 * cloud;
                b = 220 + 20 * v + 30 * cloud;
            } else { // hills: grass and rock
                const float depth = (v - ridge[size_t(x)]) / (1 - ridge[size_t(x)]);
                const float rock = fractal(u * 3, v * 18, 7, 23);
                const float grain = fractal(u * 40, v * 240, 3, 31);
                const float shade = 0.55f + 0.6f * depth;
                r = (60 + 120 * rock + 50 * grain) * shade;
                g = (90 + 90 * rock + 60 * grain) * shade;
                b = (40 + 60 * rock + 30 * grain) * shade;
            }
            line[x] = qRgb(clampByte(r), clampByte(g), clampByte(b));
        }
    }
    return image;
}

// Hard edges with texture (buildings, posts) and soft round shapes (trees).
void addObjects(QImage& image, std::mt19937& random)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    std::uniform_int_distribution<int> xs(0, image.width()), ys(image.height() / 2, image.height());
    std::uniform_int_distribution<int> sizes(image.width() / 80, image.width() / 12), shade(30, 200);
    for (int i = 0; i < 40; ++i) {
        const int w = sizes(random), h = sizes(random) * 2, x = xs(random), y = ys(random) - h;
        p.fillRect(x, y, w, h, QColor(shade(random), shade(random) * 3 / 4, shade(random) / 2));
        for (int row = y + h / 10; row < y + h; row += h / 6)
            p.fillRect(x + w / 8, row, w * 3 / 4, h / 14, QColor(230, 220, 160));
    }
    for (int i = 0; i < 60; ++i) {
        const int r = sizes(random) / 2, x = xs(random), y = ys(random);
        QRadialGradient leaf(x - r / 3, y - r / 3, r);
        leaf.setColorAt(0, QColor(80, 160, 60));
        leaf.setColorAt(1, QColor(20, 60, 20));
        p.setBrush(leaf);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(x, y), r, r);
    }
}

// Detail a few pixels across (blades of grass, leaves, brickwork) on
// everything below the sky, then vignetting and sensor noise, as a camera
// leaves them.
void addCameraMarks(QImage& image, const std::vector<float>& ridge, std::mt19937& random)
{
    std::normal_distribution<float> noise(0.0f, 4.0f);
    const float cx = image.width() / 2.0f, cy = image.height() / 2.0f;
    const float reach = cx * cx + cy * cy;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float v = float(y) / float(image.height());
        for (int x = 0; x < image.width(); ++x) {
            const float d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / reach;
            const float gain = 1.0f - 0.35f * d;
            const float detail = v < ridge[size_t(x)] ? 0.0f : 70.0f * (fractal(x / 2.5f, y / 1.5f, 3, 41) - 0.5f);
            const QRgb c = line[x];
            line[x] = qRgb(clampByte((qRed(c) + detail) * gain + noise(random)),
                           clampByte((qGreen(c) + detail) * gain + noise(random)),
                           clampByte((qBlue(c) + detail * 0.6f) * gain + noise(random)));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.jpg [WIDTH HEIGHT [QUALITY]]\n", argv[0]);
        return 2;
    }
    const int width = argc > 3 ? std::atoi(argv[2]) : 4000;
    const int height = argc > 3 ? std::atoi(argv[3]) : 3000;
    const int quality = argc > 4 ? std::atoi(argv[4]) : 92;
    if (width < 16 || height < 16)
        return 2;
    std::mt19937 random(20240611);
    const std::vector<float> ridge = skyline(width);
    QImage image = landscape(width, height, ridge);
    addObjects(image, random);
    addCameraMarks(image, ridge, random);
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
