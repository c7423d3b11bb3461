#pragma once

#include "app/MainForm.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace pelmora {

// The program's stored skin on the whole application while it lives.
struct Skinned {
    Skinned()
    {
        const QString skin = SkinStyleSheet();
        EXPECT_FALSE(skin.isEmpty());
        qApp->setStyleSheet(skin);
    }
    ~Skinned() { qApp->setStyleSheet(QString()); }
    Skinned(const Skinned&) = delete;
    Skinned& operator=(const Skinned&) = delete;
};

} // namespace pelmora
