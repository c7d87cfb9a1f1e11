// Wippel: the card table in its window.
#include "table/toepassing.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wippel"));
    wippel::LaadNederlandseVertaling();

    wippel::Toepassing wippel(wippel::ZoekBestandsplaatsen());
    const QScreen* scherm = QApplication::primaryScreen();
    wippel.Main(scherm ? scherm->geometry().width() : 1024);
    return QApplication::exec();
}
