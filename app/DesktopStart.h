#pragma once

#include <QApplication>

#include <memory>

namespace pelmora {

// The application object of the window, made once the window system has
// started. Where no display can be reached the program ends there, with
// status 1 and a message on the error output that it needs a desktop
// session and that the check program prints a return without one, in
// place of Qt's abort.
std::unique_ptr<QApplication> StartOnDesktop(int& argc, char** argv);

} // namespace pelmora
