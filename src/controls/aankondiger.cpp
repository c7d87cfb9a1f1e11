// SPDX-License-Identifier: GPL-3.0-or-later
#include "aankondiger.h"

namespace wippel {

Aankondiger::Aankondiger(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("aankondiger"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
}

void Aankondiger::KondigAan(const QString& tekst)
{
    if (tekst.isEmpty())
        return;
    // A screen reader speaks a notification when it appears; the same text
    // twice must be heard twice, so it is hidden first.
    hide();
    setAccessibleName(tekst);
    show();
    emit Aangekondigd(tekst);
}

Aankondiger* AankondigerVan(QWidget* element)
{
    QWidget* venster = element->window();
    auto* aankondiger = venster->findChild<Aankondiger*>(QString(), Qt::FindDirectChildrenOnly);
    return aankondiger ? aankondiger : new Aankondiger(venster);
}

void KondigAan(QWidget* element, const QString& tekst)
{
    if (element)
        AankondigerVan(element)->KondigAan(tekst);
}

} // namespace wippel
