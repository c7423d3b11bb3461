// The program started where no display can be reached: it says that it
// needs a desktop session and names the check program, in place of Qt's
// abort.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace pelmora::test {
namespace {

TEST(NoDisplay, TheProgramSaysItNeedsADesktopSessionAndNamesTheCheckProgram)
{
    const struct {
        const char* setting;
        const char* display; // nullptr: none named
        bool windowSystemSaid; // Qt's reason follows where a display was named
    } cases[] = {
        {"no display named", nullptr, false},
        {"a display that is not there", ":424242", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(QString::fromLatin1(variable));
        if (c.display) environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(PELMORA_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_TRUE(said.startsWith(QStringLiteral(
            "Pelmora is a window: it needs a desktop session (an X11 or Wayland display) and could not reach one.\n"
            "To print a return without a display, run the check program:\n    ")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("pelmora-check RETURN.xml OUT-FOLDER\n"))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("Reinstalling"))) << said.toStdString();
        EXPECT_EQ(said.contains(QStringLiteral("The window system said:\n")), c.windowSystemSaid) << said.toStdString();
    }
}

} // namespace
} // namespace pelmora::test
