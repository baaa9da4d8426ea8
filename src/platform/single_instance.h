#pragma once
// One running program per program folder: the program folder and its work
// folders are shared state, so a second launch hands its path to the program
// already running and ends, instead of emptying the other's work copies at
// quit. The two meet on a local socket in the user's runtime folder, which
// only the user can reach.
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: what makes two launches the same program (the program folder).
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Hands a path (empty: only come to the front) to the program already
    // running. True when one runs (it has the path); false when none does.
    bool handOver(const QString& path);
    // Becomes the running program; later launches reach pathReceived.
    bool listen();
    QString socketPath() const { return socketPath_; }

signals:
    void pathReceived(const QString& path);

private:
    void receive();

    QString socketPath_;
    QLocalServer* server_ = nullptr;
};

} // namespace platform
