#pragma once
// Modal messages to the user. Logic asks through this interface; the real
// implementation shows a message box, the scripted one answers as a test
// told it to and keeps every request for the test to read.
#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

enum class BoxIcon { None, Warning, Information };
enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

struct BoxRequest {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
    bool operator==(const BoxRequest&) const = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual BoxAnswer ask(const BoxRequest& request) = 0;
};

class WidgetMessageBoxes final : public MessageBoxes {
public:
    // owner: the window each box is shown over, asked anew for every box.
    void setOwner(std::function<QWidget*()> owner) { owner_ = std::move(owner); }
    BoxAnswer ask(const BoxRequest& request) override;

private:
    std::function<QWidget*()> owner_;
};

class ScriptedMessageBoxes final : public MessageBoxes {
public:
    // Answers given in order; when they run out, a Yes/No question gets No
    // (the answer that changes nothing) and a notice gets Ok.
    void script(QList<BoxAnswer> answers) { answers_ = std::move(answers); }
    const QList<BoxRequest>& asked() const { return asked_; }
    void forget() { asked_.clear(); }
    BoxAnswer ask(const BoxRequest& request) override;

private:
    QList<BoxAnswer> answers_;
    QList<BoxRequest> asked_;
};

} // namespace platform
