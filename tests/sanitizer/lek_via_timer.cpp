// SPDX-License-Identifier: GPL-3.0-or-later
// Loses memory on purpose inside a Qt timer, which the desktop's event loop
// calls from within a system library. The sanitizer build must report it:
// the leak check's suppressions may hide what system libraries keep, never
// a leak of our own that merely passes through them.
#include <QCoreApplication>
#include <QTimer>

namespace {

int* volatile bewaard = nullptr;

void LekMetOpzet()
{
    bewaard = new int[32]{};
    bewaard = nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(1, [] {
        LekMetOpzet();
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
