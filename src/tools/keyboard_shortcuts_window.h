#pragma once
// The keyboard shortcuts window: a fixed text in a fixed-width font, framed.
#include <QWidget>

class QPlainTextEdit;

namespace tools {

class KeyboardShortcutsWindow : public QWidget {
    Q_OBJECT
public:
    KeyboardShortcutsWindow();
    QPlainTextEdit* shortcutsBox = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tools
