// The stored skin as the user sees it: a control that is switched off looks
// switched off.

#include "app/MainWindow.h"
#include "tests/gui/Skinned.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pelmora {
namespace {

// How many pixels of the control, on the window's panel, are drawn as dark
// as text.
int DarkPixels(std::unique_ptr<QWidget> control)
{
    QFrame panel;
    panel.setObjectName(QStringLiteral("bsSkinPanel1"));
    panel.resize(160, 40);
    QWidget* shown = control.release();
    shown->setParent(&panel);
    shown->setGeometry(10, 8, 140, 24);
    const QImage image = panel.grab(shown->geometry()).toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 90) ++dark;
    return dark;
}

TEST(Skin, ASwitchedOffControlShowsItsTextGreyed)
{
    const Skinned skin;
    const struct {
        const char* kind;
        std::function<std::unique_ptr<QWidget>()> make;
    } controls[] = {
        {"combo box", [] { auto c = std::make_unique<QComboBox>(); c->addItem(QStringLiteral("300 dpi WWW")); return c; }},
        {"label", [] { return std::make_unique<QLabel>(QStringLiteral("Resolution: WWW")); }},
        {"check box", [] { return std::make_unique<QCheckBox>(QStringLiteral("Remember WWW")); }},
        {"push button", [] { return std::make_unique<QPushButton>(QStringLiteral("Send WWW")); }},
        {"spin box", [] { auto s = std::make_unique<QSpinBox>(); s->setRange(0, 99999); s->setValue(88888); return s; }},
    };
    for (const auto& c : controls) {
        std::unique_ptr<QWidget> off = c.make();
        off->setEnabled(false);
        const int darkOn = DarkPixels(c.make()), darkOff = DarkPixels(std::move(off));
        EXPECT_GT(darkOn, 20) << c.kind;
        EXPECT_LT(darkOff, darkOn / 4) << c.kind;
    }
    // The path field is switched off only to show the path: black text.
    auto path = std::make_unique<QLineEdit>(QStringLiteral("/HOME/WWW/ITR1.XML"));
    path->setEnabled(false);
    EXPECT_GT(DarkPixels(std::move(path)), 20);
}

} // namespace
} // namespace pelmora
