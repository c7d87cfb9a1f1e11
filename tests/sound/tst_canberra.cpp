// SPDX-License-Identifier: GPL-3.0-or-later
// libcanberra is opened at the first sound, not when the player is made:
// asking whether a sound plays or stopping it loads nothing either.
#include "sound/canberraspeler.h"

#include <QtTest>

#include <dlfcn.h>

using namespace wippel;

namespace {

bool Geopend()
{
    void* bibliotheek = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (bibliotheek)
        dlclose(bibliotheek);
    return bibliotheek != nullptr;
}

} // namespace

class TstCanberra : public QObject {
    Q_OBJECT

private slots:
    void openBijHetEersteGeluid()
    {
        QVERIFY(!Geopend());
        CanberraSpeler speler;
        QVERIFY(!speler.Speelt());
        speler.Stop();
        QVERIFY(!Geopend());
        speler.Speel(GELUIDEN_MAP "/programma-starten.wav");
        QVERIFY(Geopend());
        speler.Stop();
    }
};

QTEST_MAIN(TstCanberra)
#include "tst_canberra.moc"
