#pragma once
// The drive list: the places the user can start browsing from (see
// platform/places.h).
#include "platform/places.h"

#include <QComboBox>

namespace ui {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(const platform::Places& places, QWidget* parent = nullptr);

    platform::Place drive() const;
    // Makes a place the current drive; raises driveChanged when it differs
    // from the one shown. With silently set, no event is raised.
    void setDrive(const platform::Place& place, bool silently = false);
    // Re-reads the mounted volumes (a stick plugged in since), keeping the
    // current drive.
    void reloadPlaces();

    void showPopup() override;

signals:
    void driveChanged();

private:
    const platform::Places& places_;
    int shown_ = -1;
};

} // namespace ui
