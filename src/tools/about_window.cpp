/*
 * Builds the About window from a table of labels placed in twips, with the configured maker
 * details filling the author line and the two links. The mail and web rows become LinkLabels,
 * which open their address through the desktop links on a left click or an activation key, and do
 * nothing while the address is empty. Each label is then fitted to the frame: it first widens up
 * to the frame's right edge, then its font shrinks, and finally its text is elided. paintEvent
 * draws the frame over the window's background on each repaint.
 */
#include "tools/about_window.h"

#include "platform/desktop_links.h"
#include "tools/project_links.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tools {

namespace {
using ui::toPixels;

constexpr QColor kLinkColour{0, 0, 192};
constexpr auto kNotGiven = "(none given)";
// The shrinking loop stops at the first size not above this, so a font starting at 8.25 points
// goes down in steps of 0.25 to 7.0 and no further.
constexpr double kSmallestPoints = 7;

// Heading labels are underlined, Author labels get the maker's name appended, and the two link
// kinds become LinkLabels in the link colour.
enum class LabelKind { Text, Heading, Author, MailLink, WebLink };

struct LabelSpec {
    const char* name;
    QRect place;      // twips
    const char* text; // the two links and the author get theirs from the build
    LabelKind kind;
};

// Each entry makes one child label, in this order. The link rows have an empty text because it is
// replaced by the address or by kNotGiven.
constexpr LabelSpec kLabels[] = {
    {"versionLabel", {1800, 240, 1335, 255}, "Version : 1.00", LabelKind::Text},
    {"titleLabel", {1800, 480, 2895, 255}, "Title : Brannock's picture viewer", LabelKind::Text},
    {"languageLabel", {1800, 720, 1935, 255}, "Language : English", LabelKind::Text},
    {"authorLabel", {1800, 960, 2535, 255}, "Author : ", LabelKind::Author},
    {"mailHeading", {1800, 1200, 735, 255}, "E-Mail :", LabelKind::Heading},
    {"mailLink", {1800, 1440, 2415, 255}, "", LabelKind::MailLink},
    {"descriptionHeading", {240, 1680, 1215, 255}, "Description :", LabelKind::Heading},
    {"descriptionLabel", {240, 1920, 4335, 255}, "Picture viewer with audio and video support", LabelKind::Text},
    {"webHeading", {240, 2160, 975, 255}, "Web Site :", LabelKind::Heading},
    {"webLink", {240, 2400, 2775, 255}, "", LabelKind::WebLink},
};

// The frame around the contents, open at the emblem's corner.
constexpr QLine kFrame[] = {
    {1680, 120, 4800, 120}, {4800, 120, 4800, 2640}, {4800, 2640, 120, 2640}, {120, 2640, 120, 1680}};
} // namespace

MakerDetails configuredMaker()
{
    // Without a configured page, the README installed with the program: its
    // place follows the program's, so a package installed under /usr and a
    // build installed under /usr/local both find their own.
    QUrl page(QString::fromUtf8(kWebPage));
    if (page.isEmpty())
        page = QUrl::fromLocalFile(QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                                                   + QString::fromUtf8(kReadmeFromProgram)));
    return {QString::fromUtf8(kAuthorName), page, QString::fromUtf8(kMailAddress)};
}

QUrl mailTo(const QString& address)
{
    // An empty address gives an empty QUrl, so the mail link shows kNotGiven and opens nothing.
    // Any other address is prefixed with mailto: as it stands.
    return address.isEmpty() ? QUrl() : QUrl(QStringLiteral("mailto:") + address);
}

LinkLabel::LinkLabel(platform::DesktopLinks& links, QWidget* parent) : QLabel(parent), links_(links) {}

void LinkLabel::setAddress(const QUrl& address)
{
    address_ = address;
    // An empty address leaves the label looking like plain text and takes it out of the focus
    // chain, so neither the mouse cursor nor Tab suggests a link.
    setCursor(address.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setFocusPolicy(address.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Opens only on a left-button release inside the label, so pressing and dragging off it
    // cancels. The base handler runs in every case.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && !address_.isEmpty())
        links_.open(address_);
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // The activation keys open the address and are consumed; any other key, or any key while the
    // address is empty, goes to QLabel.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && !address_.isEmpty()) {
        links_.open(address_);
        return;
    }
    QLabel::keyPressEvent(event);
}

AboutWindow::AboutWindow(platform::DesktopLinks& links, const MakerDetails& maker)
{
    ui::setUpFixedWindow(*this, {.objectName = "aboutWindow",
                                 .title = QStringLiteral("About ..."),
                                 .sizeTwips = {4890, 2745},
                                 .kind = ui::FixedWindow::Kind::Window});

    emblem = new QLabel(this);
    emblem->setObjectName(QStringLiteral("emblem"));
    emblem->setAccessibleName(QStringLiteral("Emblem of Brannock's Picture Viewer"));
    emblem->setGeometry(toPixels(QRect(120, 120, 1530, 1530)));
    emblem->setAlignment(Qt::AlignCenter);
    emblem->setPixmap(QPixmap(QStringLiteral(":/artwork/emblem.png")));

    // Worked out once before the loop; the MailLink row uses it both as the link's address and to
    // decide between kNotGiven and the address text.
    const QUrl mail = mailTo(maker.mailAddress);
    for (const LabelSpec& spec : kLabels) {
        QLabel* label = nullptr;
        QString text = QString::fromUtf8(spec.text);
        QColor ink = ui::kCaptionColour;
        if (spec.kind == LabelKind::MailLink || spec.kind == LabelKind::WebLink) {
            const bool isMail = spec.kind == LabelKind::MailLink;
            auto* link = new LinkLabel(links, this);
            link->setAddress(isMail ? mail : maker.webPage);
            // The shown text comes from maker, not from the link, so the mail row reads the bare
            // address without mailto:. The web row reads the URL string, which for the README
            // fallback is a file URL.
            text = link->address().isEmpty() ? QString::fromUtf8(kNotGiven)
                   : isMail                  ? maker.mailAddress
                                             : maker.webPage.toString();
            ink = kLinkColour;
            (isMail ? mailLink : webLink) = link;
            label = link;
        } else {
            label = new QLabel(this);
            if (spec.kind == LabelKind::Author)
                text += maker.author;
        }
        label->setObjectName(QString::fromUtf8(spec.name));
        label->setGeometry(toPixels(spec.place));
        QFont font = ui::fontFor(ui::FontRole::Properties);
        font.setUnderline(spec.kind == LabelKind::Heading);
        label->setFont(font);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, ink);
        label->setPalette(p);
        // The stand-in fonts run wider than the layout's own: a label may
        // grow up to the frame, its font shrinks a little when that is not
        // enough, and a text longer still is cut short with an ellipsis,
        // the tooltip and a screen reader giving it whole.
        const int room = toPixels(kFrame[0].x2()) - label->x() - 2;
        // The 2 extra pixels keep the text off the label's edge. The font is set again at each
        // step so that fontMetrics measures the new size.
        while (label->fontMetrics().horizontalAdvance(text) + 2 > room && font.pointSizeF() > kSmallestPoints) {
            font.setPointSizeF(font.pointSizeF() - 0.25);
            label->setFont(font);
        }
        // The width never drops below the one given in the table, so short texts keep their
        // layout, and it never grows past room.
        label->resize(std::clamp(label->fontMetrics().horizontalAdvance(text) + 2, label->width(), room),
                      label->height());
        // When the text fits the final width, shown equals text, and no tooltip is set below.
        const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width());
        label->setText(shown);
        label->setAccessibleName(text);
        if (shown != text)
            label->setToolTip(text);
    }
}

void AboutWindow::paintEvent(QPaintEvent* event)
{
    // The frame is drawn after the base paint, so its lines lie over the filled background. The
    // open corner is the one at the emblem.
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    for (const QLine& line : kFrame)
        painter.drawLine(toPixels(line));
}

} // namespace tools
