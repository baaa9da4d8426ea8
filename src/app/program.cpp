/*
 * Builds the shared state and the main window, then makes each feature's part in an order where
 * every part finds the interfaces it asks for already made. The accessors for a feature's
 * interfaces dereference that feature's part, so they work only once wireFeatures has made it. The
 * window's closing signal is connected directly, so the closing steps run inside that signal's
 * emission.
 */
#include "app/program.h"

#include "app/browser_part.h"
#include "app/command_table.h"
#include "app/fileops_part.h"
#include "app/main_window.h"
#include "app/preview_part.h"
#include "app/settings_part.h"
#include "app/shutdown.h"
#include "app/thumbnails_part.h"
#include "app/tools_part.h"
#include "app/viewer_part.h"
#include "model/selection.h"
#include "ui/file_list_box.h"

namespace app {

// Members are made in declaration order, so mediaRelease_ reads services_ after it has been moved
// in, and the main window receives a listing, command states and window set already built.
Program::Program(Services services)
    : services_(std::move(services)),
      mediaRelease_(services_.media, services_.folder.entry(core::ProgramFile::PlaceholderSound)),
      listing_(services_.fs),
      commands_(initialCommandStates()),
      window_(std::make_unique<MainWindow>(commands_, services_.clock, services_.media, services_.places, services_.fs,
                                           listing_, windowSet_))
{
    // The selection wraps the file list's selection model, which exists only once the main window
    // has made its controls.
    selection_ = std::make_unique<model::Selection>(*controls().fileList->selectionModel());
    // The closing steps run while the window closes, before it reports the end.
    QObject::connect(window_.get(), &MainWindow::closing, window_.get(), [this] { runMainWindowClosing(*this); },
                     Qt::DirectConnection);
    wireFeatures();
    window_->finishSetUp();
}

// Defined here, where every part's type is complete, so the unique pointers can delete them; the
// parts go first and services_ last, the reverse of declaration.
Program::~Program() = default;

void Program::wireFeatures()
{
    // The browser shows the first picture and closes the properties windows:
    // the preview comes first.
    previewPart_ = std::make_unique<PreviewPart>(*this);
    // Needs the preview part, made on the line above, because detailedProperties() dereferences
    // it.
    window_->setBeforeEveryCommand([this] { detailedProperties().closeAll(); });
    browserPart_ = std::make_unique<BrowserPart>(*this);
    viewerPart_ = std::make_unique<ViewerPart>(*this);
    fileOpsPart_ = std::make_unique<FileOpsPart>(*this);
    // Settings use the folder browser and the properties, so this part has to follow the preview
    // and browser parts.
    settingsPart_ = std::make_unique<SettingsPart>(*this);
    toolsPart_ = std::make_unique<ToolsPart>(*this);
    thumbnailsPart_ = std::make_unique<ThumbnailsPart>(*this);
    // Quit ends by closing the main window, which also runs the closing steps connected in the
    // constructor.
    setCommand(model::Action::Quit, [this](model::Origin) { runQuit(*this); });
}

const MainWindowControls& Program::controls() const
{
    return window_->controls();
}

model::Preview& Program::picturePreview()
{
    return previewPart_->picture;
}

model::DetailedProperties& Program::detailedProperties()
{
    return previewPart_->properties;
}

model::FolderBrowser& Program::folderBrowser()
{
    return browserPart_->navigation;
}

ui::WindowsInFront& Program::windowsInFront()
{
    return *window_;
}

tools::ToolCommands& Program::tools()
{
    return toolsPart_->commands;
}

model::PopupMenus& Program::popupMenus()
{
    return *window_;
}

model::Viewers& Program::viewers()
{
    return viewerPart_->launcher;
}

QAction* Program::action(model::CommandId id) const
{
    return window_->action(id);
}

QPushButton* Program::button(model::CommandId id) const
{
    return window_->button(id);
}

void Program::runCommand(model::Action action, model::Origin origin)
{
    window_->runCommand(action, origin);
}

void Program::setCommand(model::Action action, std::function<void(model::Origin)> handler)
{
    window_->setCommand(action, std::move(handler));
}

QWidget* Program::frontWindow()
{
    return window_->frontWindow();
}

QWidget* Program::windowForMessages()
{
    return window_->windowForMessages();
}

bool Program::isClosing() const
{
    return window_->isClosing();
}

} // namespace app
