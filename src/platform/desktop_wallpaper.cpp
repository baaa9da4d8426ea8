#include "platform/desktop_wallpaper.h"

#include "platform/desktop_tools.h"

#include <QUrl>

namespace platform {

namespace {
enum class Method { GnomeSettings, CinnamonSettings, MateSettings, Xfce, Plasma, Lxqt, Lxde };

struct KnownDesktop {
    const char* name; // as XDG_CURRENT_DESKTOP gives it, compared ignoring case
    Method method;
};

constexpr KnownDesktop kDesktops[] = {
    {"GNOME", Method::GnomeSettings},   {"ubuntu", Method::GnomeSettings},
    {"Unity", Method::GnomeSettings},   {"Budgie", Method::GnomeSettings},
    {"Pantheon", Method::GnomeSettings}, {"X-Cinnamon", Method::CinnamonSettings},
    {"Cinnamon", Method::CinnamonSettings}, {"MATE", Method::MateSettings},
    {"XFCE", Method::Xfce},             {"KDE", Method::Plasma},
    {"LXQt", Method::Lxqt},             {"LXDE", Method::Lxde},
};

// Desktops that keep the wallpaper in GSettings.
struct SettingsKeys {
    Method method;
    const char* schema;
    const char* key;
    const char* darkKey; // the dark-style picture, where the desktop has one
    bool asUri;          // the value is a file URI rather than a path
};

constexpr SettingsKeys kSettingsKeys[] = {
    {Method::GnomeSettings, "org.gnome.desktop.background", "picture-uri", "picture-uri-dark", true},
    {Method::CinnamonSettings, "org.cinnamon.desktop.background", "picture-uri", nullptr, true},
    {Method::MateSettings, "org.mate.background", "picture-filename", nullptr, false},
};

// Tools for a window manager without a desktop of its own, in order of
// preference, with the arguments before the file.
struct BareTool {
    const char* program;
    const char* option;
};
constexpr BareTool kBareTools[] = {{"feh", "--bg-center"}, {"xwallpaper", "--center"}};

const QString kGSettings = QStringLiteral("gsettings");
const QString kXfconf = QStringLiteral("xfconf-query");

// The text of a GVariant string as "gsettings get" prints it: in single
// quotes, or double quotes when it holds a single quote, with backslash
// escapes.
QString unquoteVariantString(const QByteArray& printed)
{
    const QString text = QString::fromUtf8(printed).trimmed();
    if (text.size() < 2 || (text.front() != u'\'' && text.front() != u'"') || text.back() != text.front())
        return {};
    QString inner;
    const QString body = text.mid(1, text.size() - 2);
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == u'\\' && i + 1 < body.size())
            ++i;
        inner += body[i];
    }
    return inner;
}

WallpaperResult setWithGSettings(DesktopTools& tools, const SettingsKeys& keys, const QString& file)
{
    if (!tools.isInstalled(kGSettings))
        return WallpaperResult::NoTool;
    const QString value = keys.asUri ? QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) : file;
    const QString schema = QString::fromUtf8(keys.schema);
    const QString key = QString::fromUtf8(keys.key);
    if (!tools.run({kGSettings, {QStringLiteral("set"), schema, key, value}}).ok())
        return WallpaperResult::Refused;
    // Older versions have no dark-style key: its failure does not count.
    if (keys.darkKey)
        tools.run({kGSettings, {QStringLiteral("set"), schema, QString::fromUtf8(keys.darkKey), value}});
    // Without the session's settings service gsettings keeps the value in
    // its own memory and still succeeds: reading it back in a new process
    // tells whether the desktop really has it.
    const ToolResult check = tools.run({kGSettings, {QStringLiteral("get"), schema, key}});
    return check.ok() && unquoteVariantString(check.output) == value ? WallpaperResult::Set : WallpaperResult::Refused;
}

// XFCE keeps one picture per monitor and workspace; every one that exists
// gets the file.
WallpaperResult setOnXfce(DesktopTools& tools, const QString& file)
{
    if (!tools.isInstalled(kXfconf))
        return WallpaperResult::NoTool;
    const QString channel = QStringLiteral("xfce4-desktop");
    const ToolResult listed = tools.run({kXfconf, {QStringLiteral("-c"), channel, QStringLiteral("-l")}});
    if (!listed.ok())
        return WallpaperResult::Refused;
    QStringList properties;
    for (const QByteArray& line : listed.output.split('\n')) {
        const QString property = QString::fromUtf8(line).trimmed();
        if (property.startsWith(QStringLiteral("/backdrop/"))
            && (property.endsWith(QStringLiteral("/last-image")) || property.endsWith(QStringLiteral("/image-path"))))
            properties.append(property);
    }
    if (properties.isEmpty())
        return WallpaperResult::Refused;
    bool all = true;
    for (const QString& property : properties)
        all = tools.run({kXfconf, {QStringLiteral("-c"), channel, QStringLiteral("-p"), property, QStringLiteral("-s"), file}})
                  .ok()
              && all;
    return all ? WallpaperResult::Set : WallpaperResult::Refused;
}

// A JavaScript string literal holding text, whatever characters it has.
QString scriptString(const QString& text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            literal += u'\\';
        if (c.unicode() < 0x20)
            literal += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    return literal + u'"';
}

WallpaperResult setOnPlasma(DesktopTools& tools, const QString& file)
{
    const QString applier = QStringLiteral("plasma-apply-wallpaperimage");
    if (tools.isInstalled(applier))
        return tools.run({applier, {file}}).ok() ? WallpaperResult::Set : WallpaperResult::Refused;
    // Older Plasma: its shell's scripting interface, every desktop of every screen.
    const QString dbusSend = QStringLiteral("dbus-send");
    if (!tools.isInstalled(dbusSend))
        return WallpaperResult::NoTool;
    const QString script =
        QStringLiteral("var all = desktops();"
                       "for (var i = 0; i < all.length; i++) {"
                       " var d = all[i];"
                       " d.wallpaperPlugin = \"org.kde.image\";"
                       " d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];"
                       " d.writeConfig(\"Image\", %1);"
                       "}")
            .arg(scriptString(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)));
    const ToolRun run{dbusSend,
                      {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.kde.plasmashell"), QStringLiteral("--type=method_call"),
                       QStringLiteral("/PlasmaShell"), QStringLiteral("org.kde.PlasmaShell.evaluateScript"),
                       QStringLiteral("string:") + script}};
    return tools.run(run).ok() ? WallpaperResult::Set : WallpaperResult::Refused;
}

WallpaperResult setWithFileManager(DesktopTools& tools, const QString& program, const QString& file)
{
    if (!tools.isInstalled(program))
        return WallpaperResult::NoTool;
    return tools.run({program, {QStringLiteral("--set-wallpaper=") + file}}).ok() ? WallpaperResult::Set
                                                                               : WallpaperResult::Refused;
}

WallpaperResult setWith(Method method, DesktopTools& tools, const QString& file)
{
    for (const SettingsKeys& keys : kSettingsKeys) {
        if (keys.method == method)
            return setWithGSettings(tools, keys, file);
    }
    switch (method) {
    case Method::Xfce: return setOnXfce(tools, file);
    case Method::Plasma: return setOnPlasma(tools, file);
    case Method::Lxqt: return setWithFileManager(tools, QStringLiteral("pcmanfm-qt"), file);
    case Method::Lxde: return setWithFileManager(tools, QStringLiteral("pcmanfm"), file);
    default: return WallpaperResult::NoTool;
    }
}

WallpaperResult setOnBareWindowManager(DesktopTools& tools, const QString& file)
{
    for (const BareTool& tool : kBareTools) {
        const QString program = QString::fromUtf8(tool.program);
        if (tools.isInstalled(program))
            return tools.run({program, {QString::fromUtf8(tool.option), file}}).ok() ? WallpaperResult::Set
                                                                                   : WallpaperResult::Refused;
    }
    return WallpaperResult::NoTool;
}
} // namespace

WallpaperResult setDesktopWallpaper(DesktopTools& tools, const QString& file)
{
    for (const QString& name : tools.desktopNames()) {
        for (const KnownDesktop& desktop : kDesktops) {
            if (name.compare(QString::fromUtf8(desktop.name), Qt::CaseInsensitive) == 0)
                return setWith(desktop.method, tools, file);
        }
    }
    return setOnBareWindowManager(tools, file);
}

} // namespace platform
