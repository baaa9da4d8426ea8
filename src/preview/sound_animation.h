#pragma once
// The looping animation that stands in the preview box while a sound plays.
// It runs only while it is shown.
#include <QLabel>

class QMovie;

namespace preview {

class SoundAnimation : public QLabel {
    Q_OBJECT
public:
    explicit SoundAnimation(QWidget* parent = nullptr);
    QMovie* movie() const { return movie_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* movie_;
};

} // namespace preview
