#pragma once
// The file list: the sorted list on screen. It asks for the selection
// processing once per user action (a click or a key that changes the current
// row or the selection), and once per change a command makes to it;
// rebuilding the rows and the focus arriving never ask for it.
#include <QListWidget>

namespace ui {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Replaces every row; afterwards nothing is selected and no row is current.
    void setRows(const QStringList& rows);
    int selectedCount() const;

signals:
    void selectionProcessingWanted();
    // Any mouse button pressed over the list (the right button never
    // changes the selection).
    void buttonPressed(Qt::MouseButton button, const QPoint& globalPos);
    // Enter, on the main keyboard or the keypad.
    void enterPressed();
    // The Menu key or Shift+F10: the keyboard's right button, at the
    // current row (or the list's corner when no row is current).
    void menuKeyPressed(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void changed();
    // Runs a base-class handler as one user action: the changes it makes
    // ask for the processing once, at the end.
    template <class F>
    void asOneAction(F&& handler);

    int actionDepth_ = 0;
    bool changedDuringAction_ = false;
    bool quiet_ = false;
};

} // namespace ui
