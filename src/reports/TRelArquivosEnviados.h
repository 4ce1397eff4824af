#pragma once

#include "TRelatorio.h"

#include <QList>
#include <QString>

class TDBUtils;

// The listing of the rescission files sent to the bank (file kinds 3 and 9): the company rows
// of each sent file (SFGTBG15_ENVIO_EMPRESA) under their protocol (SFGTBG13_PROTOCOLO) with
// their workers (SFGTBG16_ENVIO_EMPREGADO), by send date and protocol, then by company and
// worker. Each protocol opens a group "DATA ENVIO:" / "PROTOCOLO:", each company a group with
// its inscription and name; a company's workers follow, and its total closes it. Database
// failures propagate as EBancoDados.
class TRelArquivosEnviados {
public:
    explicit TRelArquivosEnviados(TDBUtils& banco);

    // Optionally one protocol (its dots are ignored) and some company inscriptions.
    TRelatorio Montar(const QString& protocolo = QString(), const QList<qint64>& inscricoes = {}) const;

private:
    TDBUtils& m_Banco;
};
