#include "settings/file_types_dialog.h"

#include "settings/dialog_support.h"
#include "ui/fonts.h"
#include "ui/look.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace settings {

namespace {
// The window of the first seven boxes was 5340 twips high; the box of the
// newer formats is one more row of the picture area, under WMF, which moves
// SELECT ALL/NOTHING and the video and sound area down by one row.
constexpr int kRow = 480; // twips from one picture row to the next
constexpr QSize kSize{4815, 5340 + kRow}; // twips

// Where each row of the pattern table sits: its check box and its label.
struct BoxPlace {
    const char* checkName;
    QRect check;
    const char* labelName;
    QRect label;
};
constexpr std::array<BoxPlace, core::kGroupCount> kBoxPlaces{{
    {"bmpBox", {240, 480, 735, 375}, "bmpLabel", {1200, 555, 3255, 255}},
    {"gifBox", {240, 960, 735, 375}, "gifLabel", {1200, 1035, 3255, 255}},
    {"jpgBox", {240, 1440, 735, 375}, "jpgLabel", {1200, 1515, 3255, 255}},
    {"icoBox", {240, 1920, 735, 375}, "icoLabel", {1200, 1995, 3255, 255}},
    {"wmfBox", {240, 2400, 735, 375}, "wmfLabel", {1200, 2475, 3255, 255}},
    {"videoBox", {240, 3480 + kRow, 2055, 375}, "videoLabel", {240, 3960 + kRow, 3255, 255}},
    {"audioBox", {240, 4320 + kRow, 2055, 375}, "audioLabel", {240, 4800 + kRow, 4455, 255}},
    // Its label takes two lines, centred on the box.
    {"newerFormatsBox", {240, 2400 + kRow, 735, 375}, "newerFormatsLabel", {1200, 2370 + kRow, 3255, 435}},
}};
constexpr QRect kTitle{360, 120, 4095, 255};
constexpr QRect kSelectAll{1440, 2880 + kRow, 1935, 255};

// The frames of the picture area (its top edge broken where the title sits)
// and of the video and sound area, in twips.
constexpr int kPictureBottom = 3240 + kRow;
constexpr int kSoundBottom = 5160 + kRow;
constexpr QLine kFrameLines[] = {
    {120, 240, 600, 240},
    {4200, 240, 4680, 240},
    {120, 240, 120, kPictureBottom},
    {4680, 240, 4680, kPictureBottom},
    {120, kPictureBottom, 4680, kPictureBottom},
    {120, kPictureBottom, 120, kSoundBottom},
    {4680, kPictureBottom, 4680, kSoundBottom},
    {120, kSoundBottom, 4680, kSoundBottom},
    {120, kPictureBottom + 120, 4680, kPictureBottom + 120},
};

QString buttonStyle()
{
    return QStringLiteral("QPushButton { background-color: rgb(192, 192, 255); border: 1px solid rgb(120, 120, 160);"
                          " padding: 0px; } QPushButton:pressed { background-color: rgb(167, 167, 222); }");
}
} // namespace

FileTypesDialog::FileTypesDialog(const core::GroupChoice& shown) : QWidget(nullptr)
{
    setUpDialog(this, "fileTypesDialog", QStringLiteral("File types"), kSize);

    auto* title = new QLabel(QStringLiteral("Select the file types associated with the program"), this);
    title->setObjectName(QStringLiteral("heading"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    title->setGeometry(ui::toPixels(kTitle));

    for (std::size_t row = 0; row < core::kGroupCount; ++row) {
        const core::PatternGroup& group = core::kPatternGroups[row];
        const BoxPlace& place = kBoxPlaces[row];
        auto* check = new QCheckBox(QString::fromUtf8(group.box), this);
        check->setObjectName(QString::fromUtf8(place.checkName));
        check->setGeometry(ui::toPixels(place.check));
        paintInProgramColour(check);
        // Bitmaps are always listed: their box is checked and greyed.
        const bool always = group.stored == core::Stored::Always;
        check->setChecked(always);
        check->setEnabled(!always);
        boxes_[row] = check;
        auto* label = new QLabel(QString::fromUtf8(group.label), this);
        label->setObjectName(QString::fromUtf8(place.labelName));
        label->setGeometry(ui::toPixels(place.label));
        label->setWordWrap(true);
    }

    auto* selectAll = new QPushButton(QStringLiteral("SELECT ALL/NOTHING"), this);
    selectAll->setObjectName(QStringLiteral("selectAllButton"));
    selectAll->setGeometry(ui::toPixels(kSelectAll));
    selectAll->setFont(ui::fontFor(ui::FontRole::Button));
    selectAll->setStyleSheet(buttonStyle());
    selectAll->setFlat(true);
    selectAll->setAutoDefault(false);
    connect(selectAll, &QPushButton::clicked, this, &FileTypesDialog::selectAllOrNothing);

    showChoice(shown);
}

core::GroupChoice FileTypesDialog::choice() const
{
    core::GroupChoice choice{};
    for (std::size_t row = 0; row < core::kGroupCount; ++row)
        choice[row] = boxes_[row]->isChecked();
    return choice;
}

void FileTypesDialog::showChoice(const core::GroupChoice& choice)
{
    for (std::size_t row = 0; row < core::kGroupCount; ++row) {
        if (core::kPatternGroups[row].stored != core::Stored::Always)
            boxes_[row]->setChecked(choice[row]);
    }
}

void FileTypesDialog::selectAllOrNothing()
{
    core::GroupChoice c = choice();
    core::selectAllOrNothing(c);
    showChoice(c);
}

void FileTypesDialog::switchOn(std::size_t row)
{
    boxes_[row]->setChecked(true);
}

void FileTypesDialog::closeEvent(QCloseEvent* event)
{
    // Closed by its close box or unloaded when the program ends: both hand
    // the choice over, once.
    if (!closed_) {
        closed_ = true;
        // Out of sight first: a message about the save stands alone.
        hide();
        emit closed(choice());
    }
    event->accept();
}

void FileTypesDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const QLine& line : kFrameLines)
        painter.drawLine(ui::toPixels(line));
}

} // namespace settings
