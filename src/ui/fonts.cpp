#include "ui/fonts.h"

#include <QApplication>

namespace ui {

namespace {
struct Substitute {
    const char* family;
    QStringList standIns;
};

const Substitute kSubstitutes[] = {
    {"Arial Black", {"Liberation Sans", "DejaVu Sans", "Arial"}},
    {"Andale Mono", {"Liberation Mono", "DejaVu Sans Mono", "Courier New"}},
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", "Arial"}},
    {"Berling Antiqua", {"Liberation Serif", "DejaVu Serif", "Times New Roman"}},
    {"Tahoma", {"DejaVu Sans", "Liberation Sans", "Verdana"}},
};

struct RoleFont {
    FontRole role;
    const char* family;
    double points;
    QFont::Weight weight;
    bool fixedPitch;
};

constexpr RoleFont kRoleFonts[] = {
    {FontRole::Button, "Arial Black", 6.75, QFont::Black, false},
    {FontRole::DeleteSign, "Berling Antiqua", 12, QFont::Bold, false},
    {FontRole::InfoLine, "Andale Mono", 8.25, QFont::Bold, true},
    {FontRole::Header, "MS Sans Serif", 8.25, QFont::Bold, false},
    {FontRole::FileList, "Andale Mono", 9, QFont::Normal, true},
    {FontRole::Properties, "Tahoma", 8.25, QFont::Bold, false},
    {FontRole::LargeFixed, "Andale Mono", 9.75, QFont::Bold, true},
};
} // namespace

void installFontSubstitutes()
{
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitutions(QString::fromUtf8(s.family), s.standIns);
}

QFont fontFor(FontRole role)
{
    // A function-local static runs the install exactly once, even if fontFor is called from
    // several threads.
    static const bool installed = (installFontSubstitutes(), true);
    Q_UNUSED(installed);
    for (const RoleFont& f : kRoleFonts) {
        if (f.role != role)
            continue;
        QFont font(QString::fromUtf8(f.family));
        font.setPointSizeF(f.points);
        font.setWeight(f.weight);
        // The TypeWriter hint helps font matching choose a monospaced face when the family is
        // missing.
        if (f.fixedPitch) {
            font.setFixedPitch(true);
            font.setStyleHint(QFont::TypeWriter);
        }
        return font;
    }
    // A role with no row, such as System, gets the application's font.
    return QApplication::font();
}

} // namespace ui
