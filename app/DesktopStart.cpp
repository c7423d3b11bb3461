#include "app/DesktopStart.h"

#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace pelmora {

namespace {

constexpr int NoDesktopStatus = 1;

// Where the window system was named; unnamed, Qt's own messages on the
// failure say nothing more.
bool DisplayNamed()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

// The check program beside this one; empty where it was moved away.
std::string CheckProgram()
{
    std::error_code error;
    const std::filesystem::path check = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "pelmora-check";
    return !error && std::filesystem::exists(check, error) ? check.string() : std::string();
}

QtMessageHandler qtHandler = nullptr;
// What Qt said while the window system started, given out once it has.
QList<std::pair<QtMsgType, QString>> held;

[[noreturn]] void EndWithoutDesktop()
{
    const std::string check = CheckProgram();
    std::fprintf(stderr,
                 "Pelmora is a window: it needs a desktop session (an X11 or Wayland display) and could not reach one.\n"
                 "To print a return without a display, run the check program:\n"
                 "    %s RETURN.xml OUT-FOLDER\n"
                 "It writes each report of the return into OUT-FOLDER as a PDF and as PNG pages.\n",
                 check.empty() ? "pelmora-check" : check.c_str());
    if (DisplayNamed() && !held.isEmpty()) {
        std::fputs("The window system said:\n", stderr);
        for (const auto& [type, text] : held) std::fprintf(stderr, "    %s\n", qPrintable(text));
    }
    std::_Exit(NoDesktopStatus);
}

// Qt ends the program with a fatal message when no window system starts.
void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) EndWithoutDesktop();
    held.append({type, qFormatLogMessage(type, context, message)});
}

} // namespace

std::unique_ptr<QApplication> StartOnDesktop(int& argc, char** argv)
{
    qtHandler = qInstallMessageHandler(WhileStarting);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(qtHandler);
    for (const auto& [type, text] : held) qtHandler(type, QMessageLogContext(), text);
    held.clear();
    return application;
}

} // namespace pelmora
