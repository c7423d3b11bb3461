#pragma once

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace pelmora {

// The program's stored skin on the whole application while it lives.
struct Skinned {
    Skinned()
    {
        QFile skin(QStringLiteral(":/iMetal.qss"));
        EXPECT_TRUE(skin.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    }
    ~Skinned() { qApp->setStyleSheet(QString()); }
    Skinned(const Skinned&) = delete;
    Skinned& operator=(const Skinned&) = delete;
};

} // namespace pelmora
