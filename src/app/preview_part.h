#pragma once
// The preview box as the other features use it, over the preview's
// functions, until the preview has an object of its own.
#include "model/preview.h"

namespace app {

class Program;

class PreviewPart final : public model::Preview {
public:
    explicit PreviewPart(Program& program) : program_(program) {}

    bool showPicture(const QString& path) override;
    void clear() override;

private:
    Program& program_;
};

} // namespace app
