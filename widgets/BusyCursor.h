#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace pelmora::widgets {

// Shows the busy cursor over every window of the program for as long as it
// lives: around work that keeps the window thread for more than a moment.
// Guards nest.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Gives back the ordinary cursor for as long as it lives, inside busy work
// that waits for the user (a window or a message box it opens), and the busy
// cursor afterwards.
class CursorAtRest {
public:
    CursorAtRest()
    {
        for (; QGuiApplication::overrideCursor(); ++lifted_) QGuiApplication::restoreOverrideCursor();
    }
    ~CursorAtRest()
    {
        for (int i = 0; i < lifted_; ++i) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    CursorAtRest(const CursorAtRest&) = delete;
    CursorAtRest& operator=(const CursorAtRest&) = delete;

private:
    int lifted_ = 0;
};

} // namespace pelmora::widgets
