#pragma once
// The About window: the program's title, version and description, its
// emblem, and two links that open the web page and a new mail.
#include <QLabel>
#include <QUrl>

namespace platform {
class DesktopLinks;
}

namespace tools {

// A label that opens an address when clicked, or when Enter or Space is
// pressed while it has the focus.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(platform::DesktopLinks& links, QWidget* parent);
    void setAddress(const QUrl& address);
    QUrl address() const { return address_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::DesktopLinks& links_;
    QUrl address_;
};

// Who made the program and where to reach them; an empty address is shown
// as not given and its link opens nothing.
struct MakerDetails {
    QString author;
    QUrl webPage;
    QString mailAddress;
};
// The details the build was configured with.
MakerDetails configuredMaker();
QUrl mailTo(const QString& address);

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    AboutWindow(platform::DesktopLinks& links, const MakerDetails& maker);
    QLabel* emblem = nullptr;
    LinkLabel* mailLink = nullptr; // the mail address
    LinkLabel* webLink = nullptr;  // the web page

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tools
