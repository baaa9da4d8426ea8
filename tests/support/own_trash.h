#pragma once
// A Trash of the test's own. For as long as it lives, HOME and TMPDIR lead
// into one fresh temporary folder: the temporary folders made meanwhile lie
// on the volume of that home, so what the file commands move to the Trash
// lands in its home trash ($HOME/.local/share/Trash), never in a trash of
// the machine, and goes with it at the end.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace testing {

class OwnTrash {
public:
    OwnTrash()
    {
        const QString home = root_.filePath(QStringLiteral("home"));
        const QString temp = root_.filePath(QStringLiteral("tmp"));
        QDir().mkpath(home);
        QDir().mkpath(temp);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("TMPDIR", QFile::encodeName(temp));
        qunsetenv("XDG_DATA_HOME");
    }
    ~OwnTrash()
    {
        restore("HOME", hadHome_, home_);
        restore("TMPDIR", hadTemp_, temp_);
        restore("XDG_DATA_HOME", hadData_, data_);
    }
    OwnTrash(const OwnTrash&) = delete;
    OwnTrash& operator=(const OwnTrash&) = delete;

    QString path() const { return root_.filePath(QStringLiteral("home/.local/share/Trash")); }
    // Empties the trash (and lets a test block it again from scratch).
    bool empty() const { return QDir(root_.filePath(QStringLiteral("home/.local"))).removeRecursively(); }
    // The names in the trash's "files" folder.
    QStringList trashedNames() const
    {
        return QDir(path() + QStringLiteral("/files"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }
    // The lines of a trashed item's ".trashinfo", keyed by what stands
    // before '=' (the heading line by itself).
    QMap<QString, QString> info(const QString& trashedName) const
    {
        QMap<QString, QString> keys;
        QFile file(path() + QStringLiteral("/info/") + trashedName + QStringLiteral(".trashinfo"));
        if (!file.open(QIODevice::ReadOnly))
            return keys;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype equals = line.indexOf(u'=');
            keys.insert(equals < 0 ? line : line.left(equals), equals < 0 ? QString() : line.mid(equals + 1));
        }
        return keys;
    }

private:
    static void restore(const char* name, bool had, const QByteArray& value)
    {
        had ? qputenv(name, value) : qunsetenv(name);
    }

    bool hadHome_ = qEnvironmentVariableIsSet("HOME");
    QByteArray home_ = qgetenv("HOME");
    bool hadTemp_ = qEnvironmentVariableIsSet("TMPDIR");
    QByteArray temp_ = qgetenv("TMPDIR");
    bool hadData_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    QByteArray data_ = qgetenv("XDG_DATA_HOME");
    QTemporaryDir root_;
};

} // namespace testing
