#pragma once
// A main window started on a folder of real files, for the tests of the
// full-screen viewer and the slide show, and what they look at.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "app/viewer_part.h"
#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QtTest>

namespace testing {

struct ViewerFixture {
    std::unique_ptr<TestEnv> env = std::make_unique<TestEnv>();
    QString dir = env->home + QStringLiteral("/Pictures");
    std::unique_ptr<app::Program> program;

    // The folder of the stepping tables: a.bmp (red 100x100), b.wav (a
    // sound), c.jpg (green 200x100).
    void writeStandardFolder()
    {
        QVERIFY(writePicture(dir + "/a.bmp", QSize(100, 100), Qt::red));
        TestEnv::put(dir + "/b.wav", "RIFF");
        QVERIFY(writePicture(dir + "/c.jpg", QSize(200, 100), Qt::green, "JPEG"));
    }

    void start(const char* patterns = "*.bmp;*.wav;*.jpg;*.gif")
    {
        program = env->startIn(dir, patterns);
        program->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program->window()));
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint at = program->controls().fileList->visualItemRect(program->controls().fileList->item(row)).center();
        QTest::mouseClick(program->controls().fileList->viewport(), Qt::LeftButton, modifiers, at);
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < program->controls().fileList->count(); ++i) {
            if (program->controls().fileList->item(i)->isSelected())
                rows.append(i);
        }
        return rows;
    }
};

// A viewer window's picture box and the line that names a file it cannot
// show, found by their object names.
inline ui::PictureBox* pictureBoxOf(const QWidget* window)
{
    return window->findChild<ui::PictureBox*>(QStringLiteral("pictureBox"));
}
inline QLabel* messageLineOf(const QWidget* window)
{
    return window->findChild<QLabel*>(QStringLiteral("messageLine"));
}

// What a viewer window shows: the picture's colour at the middle of the
// area, or the text of its line.
inline QColor colourAt(const ui::PictureBox* box, int x, int y)
{
    return box->content().pixelColor(x, y);
}
// Near enough for a JPEG's flat colour.
inline bool looksLike(const QColor& seen, const QColor& wanted)
{
    return std::abs(seen.red() - wanted.red()) < 24 && std::abs(seen.green() - wanted.green()) < 24
        && std::abs(seen.blue() - wanted.blue()) < 24;
}

} // namespace testing
