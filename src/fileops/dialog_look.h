#pragma once
// The look the rename and folder dialogs share: a fixed window in the
// program's colour, its controls placed in twips, flat coloured buttons,
// thin framing lines, and a name box that confirms on Enter.
#include <QLine>
#include <QLineEdit>
#include <QRect>
#include <QWidget>
#include <span>

class QLabel;
class QPushButton;

namespace fileops {

// A dialog window: fixed size, centred, painted in the program's colour,
// drawing its framing lines. It reports activation, which the dialogs use
// to put the keyboard in their name box.
class FileDialog : public QWidget {
    Q_OBJECT
public:
    // Sizes, places and lines in twips.
    FileDialog(const char* windowName, const QString& title, QSize sizeTwips, std::span<const QLine> lines = {});

    QLabel* addLabel(const char* name, const QString& text, QRect place, bool heading);
    QLineEdit* addNameBox(const char* name, QRect place);
    QPushButton* addButton(const char* name, const QString& caption, QRect place);

signals:
    void activated();
    void closed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::span<const QLine> lines_;
};

// The name box: at most 30 characters typed; Enter (the main key or the
// keypad's) confirms.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent);
signals:
    void confirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace fileops
