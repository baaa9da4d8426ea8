// SVG through Qt's plugin, which draws the document afresh at each size.
// The document Qt sees is first rewritten without anything that reaches
// outside the file: no document type (entities come expanded, and
// QXmlStreamReader stops an expansion that runs away), no processing
// instructions (style sheets), and no link to another file or address (an
// image element's href). Its natural size is bounded, whatever its width,
// height or viewBox claim.
#include "platform/decoders/decoder.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace platform::decoders {

namespace {

// The longest side an SVG is given at its natural size.
constexpr double kLongestSide = 16384;

// A link that stays inside the document: a fragment, or data carried inline.
bool staysInside(const QXmlStreamAttribute& attribute)
{
    if (attribute.name() != u"href")
        return true;
    const QString value = attribute.value().trimmed().toString();
    return value.startsWith(u'#') || value.startsWith(u"data:", Qt::CaseInsensitive);
}

std::optional<QByteArray> selfContained(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement:
            // Declarations made before the element apply to it.
            for (const QXmlStreamNamespaceDeclaration& d : reader.namespaceDeclarations()) {
                if (d.prefix().isEmpty())
                    writer.writeDefaultNamespace(d.namespaceUri().toString());
                else
                    writer.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
            }
            writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (staysInside(attribute))
                    writer.writeAttribute(attribute);
            break;
        case QXmlStreamReader::EndElement:
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        default: // the document type, entity references, comments, instructions
            break;
        }
    }
    if (reader.hasError())
        return std::nullopt;
    return out;
}

// The size the document asks for, shrunk (keeping its shape) to the longest
// side and to the image budget.
QSize boundedSize(QSize size)
{
    const double width = size.width(), height = size.height();
    double scale = std::min(1.0, kLongestSide / std::max(width, height));
    const double budgetPixels = double(imageBudget() / 4);
    if (width * height * scale * scale > budgetPixels)
        scale = std::sqrt(budgetPixels / (width * height));
    return QSize(std::max(1, int(width * scale)), std::max(1, int(height * scale)));
}

} // namespace

std::optional<Opened> openSvg(const QByteArray& bytes)
{
    const auto document = selfContained(bytes);
    if (!document)
        return std::nullopt;
    QByteArray shared = *document;
    QBuffer buffer(&shared);
    QImageReader reader(&buffer, "svg");
    reader.setDecideFormatFromContent(false);
    const QSize asked = reader.size();
    if (asked.isEmpty())
        return std::nullopt;
    Opened opened;
    opened.bitsPerChannel = 0; // a drawing has no depth of its own
    opened.stored = boundedSize(asked);
    // Drawn once, small, so that a document Qt cannot draw is refused now.
    if (readWithQt(*document, "svg", opened.stored.scaled(32, 32, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)))
            .isNull())
        return std::nullopt;
    opened.render = [svg = *document](const QSize& size) { return readWithQt(svg, "svg", size); };
    return opened;
}

} // namespace platform::decoders
