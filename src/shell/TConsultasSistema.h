#pragma once

#include "TDataHora.h"

#include <QDateTime>
#include <QString>

class TDBUtils;

// The small questions the system asks its own database: whether a date is a working day,
// the pro-rata window of the current edition, the server's clock, the version of the
// database structure and the identifier of an outbound file. Database failures are not
// caught: they propagate as EBancoDados.
class TConsultasSistema {
public:
    explicit TConsultasSistema(TDBUtils& banco);

    // Whether the day of the date (its time ignored) is in the working-day calendar
    // (SFGTBT15_DIA_UTIL). A value that is not a date is never a working day.
    bool DiaUtil(TDateTime data) const;

    // The collection date that fixes the pro-rata window: the earliest DT_RECOLHIMENTO_PRORATA
    // of SFGTBT18_INDICE_PRORATA (every collection date of an edition lies in one window, and
    // the earliest one names its month whatever order the rows were loaded in); NullDate when
    // the table holds no date.
    TDateTime DataRecolhimentoProrata() const;
    // Whether the date lies in the pro-rata window; never with an empty index table.
    bool DentroJanelaProrata(TDateTime data) const;
    // The window for messages: "(entre DD/MM/YYYY e DD/MM/YYYY)", or in the short form
    // "DD/MM/YYYY à DD/MM/YYYY"; empty with an empty index table.
    QString TextoJanelaProrata(bool curto) const;

    // The database server's current date and time, or only the date.
    TDateTime DataHoraServidor(bool apenasData) const;

    // The current version of the database structure (the row of SFGTBT22_PARAMETRO_SISTEMA
    // with the latest DT_VERSAO_SISTEMA): CO_VERSAO_SISTEMA trimmed followed by " ", and
    // with the date also " - " and the date as "dd/mm/yyyy". An empty table answers an empty
    // text (no version is known).
    QString TextoVersao(bool comData) const;

    // A 30-digit identifier of an outbound file: the server time (see MontarIdentificador).
    QString IdentificadorArquivo(const QString& texto) const;
    // The identifier for a given moment: the moment as yyyyMMddHHmmsszzz followed by the sum
    // of the byte values of the text in Windows-1252, modulo 65536, as 13 digits. A character
    // Windows-1252 cannot write counts as the encoder's replacement byte. An invalid moment
    // gives an empty text.
    static QString MontarIdentificador(const QDateTime& momento, const QString& texto);

private:
    TDBUtils& m_Banco;
};
