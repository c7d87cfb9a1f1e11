// SPDX-License-Identifier: GPL-3.0-or-later
// The error a custom control raises to its host: a number, the control that
// raised it and a description, thrown as an exception. The control's state is
// as it was before the call that failed.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

namespace wippel {

struct ControlFout : std::exception {
    ControlFout(int nummer, QString bron, QString beschrijving)
        : nummer(nummer), bron(std::move(bron)), beschrijving(std::move(beschrijving)),
          m_tekst((this->bron + QStringLiteral(": ") + this->beschrijving).toUtf8())
    {
    }

    const char* what() const noexcept override { return m_tekst.constData(); }

    int nummer;
    QString bron;
    QString beschrijving;

private:
    QByteArray m_tekst;
};

} // namespace wippel
