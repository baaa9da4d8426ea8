#pragma once
// The windows that show a file's detailed properties.
namespace model {

class DetailedProperties {
public:
    virtual ~DetailedProperties() = default;
    // Closes every properties window (each command does it first).
    virtual void closeAll() = 0;
    // The "Detailed properties" command: the window of the current file.
    virtual void showForCurrentFile() = 0;
    // The full-screen viewer's right-click item: the picture's window.
    virtual void showPictureProperties() = 0;
};

} // namespace model
