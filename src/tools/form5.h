#pragma once
// The keyboard shortcuts window: a fixed text in a fixed-width font, framed.
#include <QWidget>

class QPlainTextEdit;

namespace tools {

class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5();
    QPlainTextEdit* Text1 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tools
