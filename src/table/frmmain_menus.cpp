// The menu bar and the context menus of the table.
#include "frmmain.h"

#include "core/spel.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace wippel {

namespace {

QAction* Vinkje(QMenu* menu, const QString& tekst, bool aan)
{
    QAction* actie = menu->addAction(tekst);
    actie->setCheckable(true);
    actie->setChecked(aan);
    return actie;
}

} // namespace

void frmMain::MaakMenus()
{
    Menus& m = menus_;
    QMenu* spel = menuBar()->addMenu(QStringLiteral("&Spel"));
    m.mnuNieuwSpel = spel->addAction(QStringLiteral("&Nieuw spel"));
    m.mnuNieuwSpel->setShortcut(Qt::Key_F2);
    connect(m.mnuNieuwSpel, &QAction::triggered, this, [this] { spel_.MenuNieuwSpel(); });
    spel->addSeparator();
    m.mnuAfsluiten = spel->addAction(QStringLiteral("&Afsluiten"));
    connect(m.mnuAfsluiten, &QAction::triggered, this, &QWidget::close);

    const Opties& o = spel_.opties;
    QMenu* opties = menuBar()->addMenu(QStringLiteral("&Opties"));
    m.mnuOmgekeerdSorteren = Vinkje(opties, QStringLiteral("&Omgekeerd sorteren"), o.Aflopend);
    m.mnuBreedUitspreiden = Vinkje(opties, QStringLiteral("&Kaarten breed uitspreiden"), o.BreedUitspreiden);
    m.mnuOptiesGroot = Vinkje(opties, QStringLiteral("G&rote kaarten"), o.GroteKaarten);

    m.mnuKaartenContext = new QMenu(QStringLiteral("Kaarten"), this);
    m.mnuKaartenOmgekeerd = Vinkje(m.mnuKaartenContext, QStringLiteral("&Omgekeerd sorteren"), o.Aflopend);
    m.mnuKaartenBreed = Vinkje(m.mnuKaartenContext, QStringLiteral("&Breed uitspreiden"), o.BreedUitspreiden);
    m.mnuKaartenGroot = Vinkje(m.mnuKaartenContext, QStringLiteral("&Grote kaarten"), o.GroteKaarten);

    auto omgekeerd = [this] {
        SchakelOptie(spel_.opties.Aflopend, {menus_.mnuOmgekeerdSorteren, menus_.mnuKaartenOmgekeerd});
        SorteerHand(spel_, 1);
        if (spel_.RondeNr >= 1)
            ToonHand(1);
    };
    auto breed = [this] {
        SchakelOptie(spel_.opties.BreedUitspreiden, {menus_.mnuBreedUitspreiden, menus_.mnuKaartenBreed});
        SchikKaartenVanSpeler(1);
    };
    auto groot = [this] {
        SchakelOptie(spel_.opties.GroteKaarten, {menus_.mnuOptiesGroot, menus_.mnuKaartenGroot});
        KaartgrootteInstellen();
    };
    for (QAction* actie : {m.mnuOmgekeerdSorteren, m.mnuKaartenOmgekeerd})
        connect(actie, &QAction::triggered, this, omgekeerd);
    for (QAction* actie : {m.mnuBreedUitspreiden, m.mnuKaartenBreed})
        connect(actie, &QAction::triggered, this, breed);
    for (QAction* actie : {m.mnuOptiesGroot, m.mnuKaartenGroot})
        connect(actie, &QAction::triggered, this, groot);
}

void frmMain::SchakelOptie(bool& optie, std::initializer_list<QAction*> vinkjes)
{
    optie = !optie;
    for (QAction* vinkje : vinkjes)
        vinkje->setChecked(optie);
}

void frmMain::ToonContextMenu(QMenu* menu)
{
    if (menu)
        menu->popup(QCursor::pos());
}

} // namespace wippel
