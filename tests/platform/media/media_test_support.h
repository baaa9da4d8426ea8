#pragma once
// What the media tests share: the committed clips, a watcher of the
// player's notifications, and a look at the process's open files.
#include "platform/media_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QThread>

namespace media_test {

inline QString clip(const QString& name)
{
    return QStringLiteral(MEDIA_CLIPS "/") + name;
}

// Copies a clip (and, for a playlist, its entries) into a folder of the
// test's own, so that the test may rename and delete it.
inline QString copyClip(const QString& name, const QString& folder)
{
    for (const QString& entry : {name, QStringLiteral("tone.wav"), QStringLiteral("tagged.mp3")})
        QFile::copy(clip(entry), QDir(folder).filePath(entry));
    return QDir(folder).filePath(name);
}

// How many descriptors of this process refer to the file.
inline int descriptorsOpenTo(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (!target.isEmpty() && fd.symLinkTarget() == target)
            ++count;
    }
    return count;
}

// Records every notification, connected directly so that one emitted on a
// foreign thread is seen there rather than hidden by a queued delivery.
struct Notifications : QObject {
    QList<QPair<int, int>> changes;
    int streams = 0;
    int doubleClicks = 0;
    int offUiThread = 0;
    explicit Notifications(platform::MediaPlayer& player)
    {
        connect(&player, &platform::MediaPlayer::playStateChanged, this,
                [this](int from, int to) {
                    note();
                    changes.append({from, to});
                },
                Qt::DirectConnection);
        connect(&player, &platform::MediaPlayer::newStream, this, [this] { note(); ++streams; },
                Qt::DirectConnection);
        connect(&player, &platform::MediaPlayer::videoDoubleClicked, this,
                [this] { note(); ++doubleClicks; }, Qt::DirectConnection);
    }
    bool reached(int state) const
    {
        for (const auto& change : changes)
            if (change.second == state)
                return true;
        return false;
    }
    bool endedStopped() const { return !changes.isEmpty() && changes.last().second == 0; }

private:
    void note()
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            ++offUiThread;
    }
};

} // namespace media_test
