#pragma once
// Which view the right-hand area of the main window shows.
#include <QObject>

namespace model {

class ViewMode : public QObject {
    Q_OBJECT
public:
    enum class View { SortedList, Thumbnails };
    Q_ENUM(View)

    explicit ViewMode(QObject* parent = nullptr) : QObject(parent) {}

    View view() const { return view_; }
    bool showsThumbnails() const { return view_ == View::Thumbnails; }
    // Announces the view on every call, also when it is already shown: a
    // return to the sorted list redoes its work whichever view was shown.
    void setView(View view);

signals:
    void changed(model::ViewMode::View view);

private:
    View view_ = View::SortedList;
};

} // namespace model
