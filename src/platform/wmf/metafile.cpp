/*
 * Thin entry points: parsing is handed to Parser, and rendering runs a one-shot Player over the
 * painter only when the painter is active.
 */
#include "platform/wmf/metafile.h"

#include "platform/wmf/parser.h"
#include "platform/wmf/player.h"

namespace platform::wmf {

std::optional<Metafile> Metafile::parse(const QByteArray& bytes)
{
    return Parser::parse(bytes);
}

void Metafile::render(QPainter& painter, const QRectF& target) const
{
    if (!painter.isActive())
        return;
    Player player(*this, painter, target);
    player.run();
}

} // namespace platform::wmf
