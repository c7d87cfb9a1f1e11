// SPDX-License-Identifier: GPL-3.0-or-later
// The window around the table: its parts put together, the hostess's
// wiring, its place and size on the screen, pauses and closing.
#include "frmmain.h"

#include "controls/ctlstatusbar.h"
#include "core/spel.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlinda.h"
#include "hostess/vlindabeeld.h"
#include "resources/programmaicoon.h"
#include "score/podium.h"
#include "speeltafel.h"
#include "toegang.h"
#include "vensterplaats.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace wippel {

frmMain::frmMain(Spel& spel, HiScoreLijst& hiscore, QWidget* parent)
    : QMainWindow(parent), spel_(spel), hiscore_(hiscore)
{
    setWindowTitle(QStringLiteral("Wippel"));
    setWindowIcon(Programmaicoon());
    // Before the first widget, which a screen reader may ask for at once.
    InstalleerToegang();
    veld_ = new Speeltafel(spel_, hiscore_, this);
    setCentralWidget(veld_);
    Podium* einde = veld_->Einde();
    connect(einde, &Podium::NieuwSpel, this, [this] { spel_.NieuwSpel(); });
    connect(einde, &Podium::Afsluiten, this, &QWidget::close);
    connect(einde, &Podium::Verloop, this, [this] { MenuVerloop(); });
    connect(einde, &Podium::StatusTekst, this, [this](const QString& tekst) { statusBar_->SetSimpleText(tekst); });
    connect(veld_->HelpKnop(), &QPushButton::clicked, this, [this] {
        spel_.opties.Spelhulp = !spel_.opties.Spelhulp;
        SpelhulpAanUit();
    });
    MaakStatusBar();
    MaakMenus();
    veld_->ZetMenus(&menus_);
}

frmMain::~frmMain()
{
    // The corner talks to the hostess until it goes: it must go first.
    delete vlindaHoek_;
    vlindaHoek_ = nullptr;
}

void frmMain::MaakStatusBar()
{
    // At the table's foot, where the table's layout puts it.
    statusBar_ = new CtlStatusBar(veld_);
    // The table's small type: the longest game type fits its 1200 twips.
    statusBar_->setFont(Speeltafel::KleineLetter());
    statusBar_->SetNumPanels(2);
    for (int i = 0; i < 2; ++i) {
        statusBar_->SetPanelText(i, {});
        statusBar_->SetPanelWidth(i, 1200);
        statusBar_->SetPanelVisible(i, true);
    }
    statusBar_->SetPanelToolTip(0, QStringLiteral("Het spel dat je speelt: Wippel of Boerenbridge"));
    statusBar_->SetPanelToolTip(1, QStringLiteral("Het aantal slagen dat over is"));
    statusBar_->SetPanelWhatsThisHelpID(0, 1006);
    statusBar_->SetPanelWhatsThisHelpID(1, 1007);
    veld_->ZetStatusBar(statusBar_);
}

void frmMain::InitControls()
{
    // Start-up applies the help only when it is on; the button must show without it.
    veld_->HelpKnop()->setVisible(!spel_.opties.Spelhulp);
    ZetWatIsDit();
    ZetVinkjes();
    veld_->InitControls();
}

void frmMain::ZetOmgeving(Omgeving omgeving)
{
    omgeving_ = std::move(omgeving);
    veld_->ZetAchterkantMap(omgeving_.achterkantMap);
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    PasStartmaatAan();
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    PasStartmaatAan();
}

void frmMain::ToonOpStartmaat(QSize maat)
{
    // The start size is the whole window, frame included, in the middle of
    // the screen. The window manager tells the frame only once the window
    // is up: until then the client gets the whole size, and when the frame
    // shows up in time the client shrinks by it, once.
    resize(maat);
    move(MiddenOpScherm(maat));
    veld_->FormResize();
    startMaat_ = maat;
    show();
    QTimer::singleShot(2000, this, [this] { startMaat_ = {}; });
}

bool frmMain::ToonOpVensterplaats(const std::string& tekst)
{
    const auto stand = LeesVensterplaats(tekst);
    if (!stand)
        return false;
    QScreen* scherm = QGuiApplication::screenAt(stand->plek.center());
    if (!scherm)
        scherm = screen();
    // The place is the inside's; the title bar above it stays on the screen.
    const auto plek = PlekOpScherm(stand->plek, scherm->availableGeometry(),
                                   style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    if (!plek)
        return false;
    setGeometry(*plek);
    veld_->FormResize();
    if (stand->gemaximaliseerd)
        showMaximized();
    else
        show();
    return true;
}

void frmMain::ToonGemaximaliseerd(QSize maat)
{
    resize(maat);
    move(MiddenOpScherm(maat));
    showMaximized();
}

std::string frmMain::Vensterplaats() const
{
    // The size it had before maximising, so un-maximising next time gives it back.
    return SchrijfVensterplaats({normalGeometry(), isMaximized()});
}

void frmMain::PasStartmaatAan()
{
    const QSize rand = frameGeometry().size() - size();
    if (startMaat_.isEmpty() || rand.isEmpty())
        return;
    // A window given another size meanwhile (by the player, or by the table
    // before its first frame was out) keeps it.
    if (size() != startMaat_) {
        startMaat_ = {};
        return;
    }
    const QSize maat = startMaat_;
    startMaat_ = {};
    resize(maat - rand);
    move(MiddenOpScherm(maat));
}

QPoint frmMain::MiddenOpScherm(QSize maat) const
{
    const QRect scherm = screen()->availableGeometry();
    return {scherm.x() + (scherm.width() - maat.width()) / 2, scherm.y() + (scherm.height() - maat.height()) / 2};
}

void frmMain::MaakVlinda(Willekeur& rnd)
{
    vlinda_ = std::make_unique<clsVlinda>(spel_, rnd);
    vlindaHoek_ = new VlindaHoek(*vlinda_, *veld_->Praatwolkje(), *veld_->PraatwolkjeStip(), *veld_->Vrouw(),
                                 *veld_->BiedPijltje(), this);
    vlinda_->ZetScherm(vlindaHoek_);
    veld_->ZetVlinda(vlinda_.get());
    vlindaHoek_->ZetPlaatser([this] { veld_->ZetPraatwolkjeOpPunt(); });
    menus_.mnuVlinda = &vlindaHoek_->Menu();
    menus_.mnuVlindaHerhaal = vlindaHoek_->ActieHerhaal();
    // Her menu's two options are the main menu's, under her names.
    Volgt(vlindaHoek_->ActieBegeleidendeHulp(), menus_.mnuSpelhulp);
    Volgt(vlindaHoek_->ActieCommentaar(), menus_.mnuCommentaar);
    connect(vlindaHoek_, &VlindaHoek::Geluid, this,
            [this](const QString& gebeurtenis) { SpeelGeluid(gebeurtenis.toStdString()); });
    connect(vlindaHoek_, &VlindaHoek::StopHulpGekozen, this, [this] {
        spel_.opties.Spelhulp = false;
        SpelhulpAanUit();
    });
    connect(vlindaHoek_, &VlindaHoek::TerugblikGekozen, this, &frmMain::ToonTerugblik);
}

void frmMain::SpelhulpAanUit()
{
    const bool aan = spel_.opties.Spelhulp;
    menus_.mnuSpelhulp->setChecked(aan);
    veld_->HelpKnop()->setVisible(!aan);
    if (vlinda_)
        vlinda_->SpelhulpAanUit(spel_.HulpSlagen);
}

void frmMain::Wacht(float seconden)
{
    if (seconden <= 0)
        return;
    // A nested loop keeps the window alive without using the processor.
    QEventLoop lus;
    QTimer::singleShot(static_cast<int>(std::lround(seconden * 1000)), &lus, &QEventLoop::quit);
    lus.exec();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (eindeBezig_) {
        event->accept();
        return;
    }
    eindeBezig_ = true;
    veld_->Sluit();
    if (einde_)
        einde_();
    event->accept();
}

} // namespace wippel
