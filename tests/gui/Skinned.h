#pragma once

#include "app/MainWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace pelmora {

// The program's stored skin on the whole application while it lives.
struct Skinned {
    Skinned()
    {
        EXPECT_FALSE(SkinStyleSheet().isEmpty());
        ApplySkin(*qApp);
    }
    ~Skinned()
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(font);
    }
    Skinned(const Skinned&) = delete;
    Skinned& operator=(const Skinned&) = delete;

    const QFont font = QApplication::font(); // the application's before
};

} // namespace pelmora
