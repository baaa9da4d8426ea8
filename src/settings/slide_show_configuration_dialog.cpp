#include "settings/slide_show_configuration_dialog.h"

#include "ui/fixed_window.h"
#include "ui/fonts.h"
#include "ui/look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace settings {

namespace {
constexpr QSize kWindow{4935, 1950}; // twips

struct Box {
    const char* name;
    QRect place; // twips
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
    QRect label; // twips
    QRect frame; // twips, from the top left to the bottom right corner
};
constexpr Group kGroups[] = {
    {"directionHeading", "Slide show direction", {240, 120, 1815, 255}, QRect(QPoint(120, 240), QPoint(2400, 840))},
    {"intervalHeading",
     "Time interval ( seconds )",
     {240, 1080, 2175, 255},
     QRect(QPoint(120, 1200), QPoint(4800, 1800))},
};
} // namespace

SlideShowConfigurationDialog::SlideShowConfigurationDialog(const SlideShowChoice& shown) : choice_(shown)
{
    ui::setUpFixedWindow(*this, {.objectName = "slideShowConfigurationDialog",
                                 .title = QStringLiteral("Slide show configuration"),
                                 .sizeTwips = kWindow});

    for (const Group& g : kGroups) {
        auto* label = new QLabel(QString::fromUtf8(g.caption), this);
        label->setObjectName(QString::fromUtf8(g.labelName));
        label->setGeometry(ui::toPixels(g.label));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(ui::fontFor(ui::FontRole::Header));
    }
    // The boxes are painted in the window's colour, captions in the
    // dialog font of the layout, not bold.
    QPalette boxPal = palette();
    boxPal.setColor(QPalette::Button, ui::kWindowColour);
    QFont boxFont = ui::fontFor(ui::FontRole::Header);
    boxFont.setBold(false);
    for (int box = 0; box < SlideShowChoice::kBoxCount; ++box) {
        auto* check = new QCheckBox(SlideShowChoice::caption(box), this);
        check->setObjectName(QString::fromUtf8(kBoxes[box].name));
        check->setGeometry(ui::toPixels(kBoxes[box].place));
        check->setFont(boxFont);
        check->setPalette(boxPal);
        check->setAutoFillBackground(true);
        connect(check, &QCheckBox::clicked, this, [this, box](bool nowChecked) {
            choice_.click(box, nowChecked);
            showChoice();
        });
        checks_[std::size_t(box)] = check;
    }
    checks_[SlideShowChoice::kForward]->setAccessibleName(QStringLiteral("Slide show direction: Forward"));
    checks_[SlideShowChoice::kReverse]->setAccessibleName(QStringLiteral("Slide show direction: Reverse"));
    for (int box = SlideShowChoice::kFirstInterval; box < SlideShowChoice::kBoxCount; ++box)
        checks_[std::size_t(box)]->setAccessibleName(QStringLiteral("Time interval: %1 seconds")
                                                         .arg(SlideShowChoice::caption(box)));

    showChoice();
}

void SlideShowConfigurationDialog::showChoice()
{
    for (int box = 0; box < SlideShowChoice::kBoxCount; ++box)
        checks_[std::size_t(box)]->setChecked(choice_.isChecked(box));
}

void SlideShowConfigurationDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    for (const Group& g : kGroups) {
        // The frame's corners are converted, not its size.
        const QRect frame(ui::toPixels(g.frame.topLeft()), ui::toPixels(g.frame.bottomRight()));
        const QRect label = ui::toPixels(g.label);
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
    // Quitting the program closes the dialog too; it hands the choice over
    // once. Out of sight first: a message about the save stands alone.
    if (!closed_) {
        closed_ = true;
        hide();
        emit closed(choice_);
    }
    event->accept();
}

} // namespace settings
