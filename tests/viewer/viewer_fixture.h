#pragma once
// A main window started on a folder of real files, for the tests of the
// full-screen viewer and the slide show, and what they look at.
#include "support/pictures_on_disk.h"
#include "support/test_env.h"

#include "ui/file_list_box.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QtTest>

namespace testing {

struct ViewerFixture {
    std::unique_ptr<TestEnv> env = std::make_unique<TestEnv>();
    QString dir = env->home + QStringLiteral("/Pictures");
    std::unique_ptr<app::MainWindow> form;

    // The folder of the stepping tables: a.bmp (red 100x100), b.wav (a
    // sound), c.jpg (green 200x100).
    void writeStandardFolder()
    {
        QVERIFY(writePicture(dir + "/a.bmp", QSize(100, 100), Qt::red));
        TestEnv::put(dir + "/b.wav", "RIFF");
        QVERIFY(writePicture(dir + "/c.jpg", QSize(200, 100), Qt::green, "JPEG"));
    }

    void start()
    {
        form = env->startIn(dir, "*.bmp;*.wav;*.jpg;*.gif");
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint at = form->fileList->visualItemRect(form->fileList->item(row)).center();
        QTest::mouseClick(form->fileList->viewport(), Qt::LeftButton, modifiers, at);
    }

    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int i = 0; i < form->fileList->count(); ++i) {
            if (form->fileList->item(i)->isSelected())
                rows.append(i);
        }
        return rows;
    }
};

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
