#pragma once
// What a screen reader reads of this program over AT-SPI: it connects to the
// accessibility bus as a screen reader does, finds the program there and
// asks its bridge for the names of its windows. The bridge answers from this
// same process, so every call is made without blocking and waits with the
// event loop running.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QStringList>
#include <unistd.h>

namespace testing {

class AtSpiReader {
public:
    AtSpiReader()
    {
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        if (address.isValid())
            bus_ = QDBusConnection::connectToBus(address.value(), QStringLiteral("screen reader"));
    }
    ~AtSpiReader() { QDBusConnection::disconnectFromBus(QStringLiteral("screen reader")); }
    AtSpiReader(const AtSpiReader&) = delete;
    AtSpiReader& operator=(const AtSpiReader&) = delete;

    // The program's own connection to the accessibility bus, once its bridge
    // has made it: the one name on the bus, other than ours, that belongs to
    // this process.
    bool findProgram()
    {
        if (!bus_.isConnected())
            return false;
        const QDBusMessage names = bus_.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames")));
        for (const QString& name : names.arguments().value(0).toStringList()) {
            if (!name.startsWith(u':') || name == bus_.baseService())
                continue;
            QDBusMessage ask = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"));
            ask << name;
            const QDBusReply<uint> pid = bus_.call(ask);
            if (pid.isValid() && pid.value() == uint(getpid())) {
                program_ = name;
                return true;
            }
        }
        return false;
    }

    // The names of the program's windows, as the children of its
    // application object give them.
    QStringList windowNames()
    {
        QStringList names;
        const QDBusMessage children = ask(QStringLiteral("/org/a11y/atspi/accessible/root"),
                                          QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
        if (children.type() != QDBusMessage::ReplyMessage || children.arguments().isEmpty())
            return names;
        // a(so): each child's bus name and object path.
        const QDBusArgument list = children.arguments().first().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            const QDBusMessage name =
                ask(path.path(), QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                    {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
            if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty())
                names.append(name.arguments().first().value<QDBusVariant>().variant().toString());
        }
        list.endArray();
        return names;
    }

private:
    QDBusMessage ask(const QString& path, const QString& interface, const QString& method,
                     const QVariantList& arguments = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(program_, path, interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = bus_.asyncCall(call, 20000);
        const QDeadlineTimer deadline(30000);
        while (!pending.isFinished() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return pending.reply();
    }

    QDBusConnection bus_{QString()};
    QString program_;
};

} // namespace testing
