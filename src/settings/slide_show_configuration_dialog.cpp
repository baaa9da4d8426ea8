#include "settings/slide_show_configuration_dialog.h"

#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "core/program_folder.h"
#include "core/settings_file.h"
#include "platform/message_boxes.h"
#include "ui/fixed_window.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace settings {

namespace {
constexpr QSize kWindow{4935, 1950};

struct Place {
    int x, y, width, height; // twips
};
struct Box {
    const char* name;
    Place place;
};
// In the order of the choice's boxes: the two directions, then the intervals.
constexpr Box kBoxes[SlideShowChoice::kBoxCount] = {
    {"forwardBox", {240, 360, 975, 375}},        {"reverseBox", {1320, 360, 975, 375}},
    {"tenthSecondBox", {240, 1320, 735, 375}},   {"halfSecondBox", {1080, 1320, 615, 375}},
    {"oneSecondBox", {1800, 1320, 495, 375}},    {"twoSecondsBox", {2400, 1320, 495, 375}},
    {"threeSecondsBox", {3000, 1320, 495, 375}}, {"fourSecondsBox", {3600, 1320, 495, 375}},
    {"fiveSecondsBox", {4200, 1320, 495, 375}},
};
struct Group {
    const char* labelName;
    const char* caption;
    Place label;
    QRect frame; // twips, from the top left to the bottom right corner
};
constexpr Group kGroups[] = {
    {"directionHeading", "Slide show direction", {240, 120, 1815, 255}, QRect(QPoint(120, 240), QPoint(2400, 840))},
    {"intervalHeading",
     "Time interval ( seconds )",
     {240, 1080, 2175, 255},
     QRect(QPoint(120, 1200), QPoint(4800, 1800))},
};

QRect inPixels(const Place& p)
{
    using ui::toPixels;
    return QRect(toPixels(p.x), toPixels(p.y), toPixels(p.width), toPixels(p.height));
}
QPoint inPixels(const QPoint& twips)
{
    return QPoint(ui::toPixels(twips.x()), ui::toPixels(twips.y()));
}
} // namespace

SlideShowConfigurationDialog::SlideShowConfigurationDialog(app::MainWindow& form)
    : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      form_(form),
      path_(form.services().folder.entry(core::ProgramFile::SlideShow))
{
    setObjectName(QStringLiteral("slideShowConfigurationDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Slide show configuration"));
    setWindowIcon(form.windowIcon());
    setFixedSize(ui::toPixels(kWindow.width()), ui::toPixels(kWindow.height()));
    QPalette pal = palette();
    const app::Rgb c = app::kWindowColour;
    pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    setPalette(pal);
    setAutoFillBackground(true);

    QLabel** labels[] = {&directionHeading, &intervalHeading};
    for (std::size_t i = 0; i < std::size(kGroups); ++i) {
        const Group& g = kGroups[i];
        auto* label = new QLabel(QString::fromUtf8(g.caption), this);
        label->setObjectName(QString::fromUtf8(g.labelName));
        label->setGeometry(inPixels(g.label));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ui::fontFor(ui::FontRole::Header));
        *labels[i] = label;
    }
    // The boxes are painted in the window's colour, captions in the
    // dialog font of the layout, not bold.
    QPalette boxPal = pal;
    boxPal.setColor(QPalette::Button, QColor(c.r, c.g, c.b));
    QFont boxFont = ui::fontFor(ui::FontRole::Header);
    boxFont.setBold(false);
    for (int box = 0; box < SlideShowChoice::kBoxCount; ++box) {
        auto* check = new QCheckBox(SlideShowChoice::caption(box), this);
        check->setObjectName(QString::fromUtf8(kBoxes[box].name));
        check->setGeometry(inPixels(kBoxes[box].place));
        check->setFont(boxFont);
        check->setPalette(boxPal);
        check->setAutoFillBackground(true);
        connect(check, &QCheckBox::clicked, this, [this, box](bool nowChecked) {
            choice_.click(box, nowChecked);
            showChoice();
        });
        checks[std::size_t(box)] = check;
    }
    checks[SlideShowChoice::kForward]->setAccessibleName(QStringLiteral("Slide show direction: Forward"));
    checks[SlideShowChoice::kReverse]->setAccessibleName(QStringLiteral("Slide show direction: Reverse"));
    for (int box = SlideShowChoice::kFirstInterval; box < SlideShowChoice::kBoxCount; ++box)
        checks[std::size_t(box)]->setAccessibleName(QStringLiteral("Time interval: %1 seconds")
                                                        .arg(SlideShowChoice::caption(box)));

    core::SettingsFiles settings(form.services().fs);
    choice_ = SlideShowChoice::fromValue(settings.read(path_));
    showChoice();
    ui::centreOnScreen(this);
}

void SlideShowConfigurationDialog::showChoice()
{
    for (int box = 0; box < SlideShowChoice::kBoxCount; ++box)
        checks[std::size_t(box)]->setChecked(choice_.isChecked(box));
}

void SlideShowConfigurationDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    for (const Group& g : kGroups) {
        const QRect frame(inPixels(g.frame.topLeft()), inPixels(g.frame.bottomRight()));
        const QRect label = inPixels(g.label);
        // The top edge is broken where the group's title sits on it.
        p.drawLine(frame.left(), frame.top(), label.left(), frame.top());
        p.drawLine(label.right() + 1, frame.top(), frame.right(), frame.top());
        p.drawLine(frame.topRight(), frame.bottomRight());
        p.drawLine(frame.bottomRight(), frame.bottomLeft());
        p.drawLine(frame.bottomLeft(), frame.topLeft());
    }
}

void SlideShowConfigurationDialog::closeEvent(QCloseEvent* event)
{
    // Quitting the program closes the dialog too; it saves once.
    if (!saved_) {
        saved_ = true;
        core::SettingsFiles settings(form_.services().fs);
        const bool written = settings.write(path_, choice_.value());
        // The choice holds for this run even when it could not be kept.
        choice_.applyTo(form_.slideShow);
        if (!written) {
            hide(); // the message stands alone, the dialog already gone
            form_.services().boxes.ask({QStringLiteral("Message Brannock"),
                                        QStringLiteral("The slide show configuration could not be saved !"),
                                        platform::BoxIcon::Warning, platform::BoxButtons::Ok});
        }
    }
    event->accept();
}

void openSlideShowConfiguration(app::MainWindow& form)
{
    form.closeDetailedProperties();
    if (QWidget* open = form.findWindow(QStringLiteral("slideShowConfigurationDialog"))) {
        ui::showInFront(open);
        return;
    }
    auto* dialog = new SlideShowConfigurationDialog(form);
    form.adoptWindow(QStringLiteral("slideShowConfigurationDialog"), dialog);
    ui::showInFront(dialog);
}

void wireSlideShowConfiguration(app::MainWindow& form)
{
    form.setCommand(model::Action::SlideShowConfiguration,
                    [&form](model::Origin) { openSlideShowConfiguration(form); });
}

} // namespace settings
