// SPDX-License-Identifier: GPL-3.0-or-later
#include "geschiedenislijst.h"

#include "score/frmverloop.h"

#include <QFont>

namespace wippel {

// Supplies the rows of the history table to Qt's views, along with two small text helpers. The
// games sit in one vector in display order; VoegToe appends a page at the end and Wis empties it,
// both between the begin and end calls by which a view learns of the change. data and headerData
// derive what is shown from the column enum, so its order matters. Pages must be handed over
// newest first, since nothing is sorted here.
QString AantalSpellen(long long aantal)
{
    return aantal == 1 ? QStringLiteral("1 spel") : QStringLiteral("%1 spellen").arg(aantal);
}

QString NiveauTekst(int sterkte)
{
    switch (sterkte) {
    // So 0 gives "gewoon", 1 gives "sterk" and 3 gives "sterk (3)".
    case 0: return QStringLiteral("gewoon");
    case 1: return QStringLiteral("sterk");
    default: return QStringLiteral("sterk (%1)").arg(sterkte);
    }
}


int GeschiedenisLijst::rowCount(const QModelIndex& ouder) const
{
    // A table has no child rows, so Qt's model rules ask for 0 under a valid parent.
    return ouder.isValid() ? 0 : static_cast<int>(regels_.size());
}

int GeschiedenisLijst::columnCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : AantalKolommen;
}

QVariant GeschiedenisLijst::data(const QModelIndex& index, int rol) const
{
    // Guards the vector access below; an unknown column falls through to an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SpelRegel& r = regels_[static_cast<size_t>(index.row())];
    switch (rol) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Datum: return SpelMoment(r.datum);
        case Spel: return QString::fromStdString(r.spelType);
        case Computers: return NiveauTekst(r.sterkte);
        case Punten: return r.totaal;
        case Plaats: return r.rang;
        default: return {};
        }
    case Qt::TextAlignmentRole:
        // Relies on the enum order: Punten and the columns after it hold numbers and align right.
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (index.column() >= Punten ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::FontRole:
        if (index.column() == Computers && r.sterkte > 0) {
            QFont vet;
            vet.setBold(true);
            return vet;
        }
        return {};
    case Qt::ToolTipRole:
        if (index.column() == Computers)
            return r.sterkte > 0 ? QStringLiteral("De computerspelers speelden sterk")
                                 : QStringLiteral("De computerspelers speelden zoals gewoonlijk");
        return {};
    default: return {};
    }
}

QVariant GeschiedenisLijst::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    // An empty answer for the vertical header leaves the rows without numbers.
    if (richting != Qt::Horizontal || rol != Qt::DisplayRole)
        return {};
    switch (sectie) {
    case Datum: return QStringLiteral("Datum");
    case Spel: return QStringLiteral("Spel");
    case Computers: return QStringLiteral("Computers");
    case Punten: return QStringLiteral("Punten");
    case Plaats: return QStringLiteral("Plaats");
    default: return {};
    }
}

void GeschiedenisLijst::Wis()
{
    // A reset makes views drop their selection and indexes, which would point to rows that are
    // gone.
    beginResetModel();
    regels_.clear();
    endResetModel();
}

void GeschiedenisLijst::VoegToe(std::vector<SpelRegel> regels)
{
    // An empty page would announce a last row before the first, which beginInsertRows does not
    // accept.
    if (regels.empty())
        return;
    const int eerste = rowCount();
    // The bounds are inclusive: 20 games added to 50 are rows 50 to 69. The call must come before
    // the vector changes.
    beginInsertRows({}, eerste, eerste + static_cast<int>(regels.size()) - 1);
    for (SpelRegel& r : regels)
        regels_.push_back(std::move(r));
    endInsertRows();
}

} // namespace wippel
