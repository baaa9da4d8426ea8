/*
 * Starts the full program on a throw-away program folder and drives it as a user would. The
 * constructor writes three settings files before Program exists, so that start-up reads them. It
 * then runs start-up, shows the window and waits until the window is exposed. open, settle and
 * arrowKey act through Qt's event system and have finished their work when they return.
 */
#include "viewer_session.h"

#include "app/startup.h"
#include "app/browser_part.h"
#include "model/listing.h"
#include "ui/file_list_box.h"
#include "ui/folder_tree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWindow>

namespace bench {

namespace {
// Every kind of file the program lists, as the file-types window writes them.
constexpr auto kEveryKind = "*.bmp;*.dib;*.rle;*.gif;*.jpg;*.jpeg;*.jpe;*.ico;*.cur;*.wmf;"
                            "*.wav;*.mp3;*.mid;*.midi;*.wma;*.m3u;*.avi;*.mpg;*.mpeg;*.ivf";

// Writes the value in double quotes with a CRLF ending, so "abc" becomes "abc" in quotes followed
// by \r\n. The parent folders are created first. If the file can't be opened, nothing is written.
void writeSetting(const QString& path, const QByteArray& value)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write('"' + value + "\"\r\n");
}
} // namespace

// data_ is declared before folder_, so the temporary directory exists when folder_ takes its path.
ViewerSession::ViewerSession(const QString& corpus)
    : places_(corpus), folder_(data_.path())
{
    // No start-up screen and no question before deleting.
    writeSetting(folder_.entry(core::ProgramFile::AdvancedSettings), "0011");
    // With every kind set, the list shows all the corpus's media, not only the types the program
    // picks by default.
    writeSetting(folder_.entry(core::ProgramFile::FileTypes), kEveryKind);
    writeSetting(folder_.entry(core::ProgramFile::LastFolder), corpus.toUtf8());
    // The services are members that Program is handed. app_ is declared last, so it is destroyed
    // before any of them.
    app_ = std::make_unique<app::Program>(app::Services{fs_, boxes_, clock_, media_, places_, folder_,
                                                                          {desktopTools_, links_, printers_, tray_}, trash_});
    app::runStartup(*app_);
    app_->window().show();
    // Tries at most 100 rounds, each processing events for up to 10 ms, so the wait for exposure
    // lasts about a second at most.
    for (int i = 0; i < 100 && !app_->window().windowHandle()->isExposed(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
}

ViewerSession::~ViewerSession() = default;

bool ViewerSession::open(const QString& folder)
{
    app_->browser().navigation.folderClicked(folder);
    // Succeeds only if the listing now shows the cleaned path; "/corpus/a/" is compared as
    // "/corpus/a".
    return app_->listing().folder() == QDir::cleanPath(folder);
}

void ViewerSession::settle()
{
    // Posted events are delivered before pending ones are processed, so deferred layout and
    // painting happen before a measurement.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

void ViewerSession::arrowKey(bool down)
{
    const int key = down ? Qt::Key_Down : Qt::Key_Up;
    // sendEvent delivers synchronously, so the row has moved by the time arrowKey returns. The
    // release event follows the press so that the widget sees a whole keystroke.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(app_->controls().fileList, &press);
    QApplication::sendEvent(app_->controls().fileList, &release);
}

} // namespace bench
