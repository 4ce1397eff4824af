#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

// One table of an index archive: its data file (the INSERT statements that fill the table),
// its check file (the check number of the data file) and the table.
struct TParIndice {
    QString dados;
    QString controle;
    QString tabela;
};

// The entries of an index archive, in the order the tables are loaded, and the names under
// which such an archive is accepted.
class TArquivosIndice {
public:
    static QList<TParIndice> Pares() {
        return {{QStringLiteral("DIAUTIL"), QStringLiteral("DIAUTIL.001"), QStringLiteral("SFGTBT15_DIA_UTIL")},
                {QStringLiteral("GUIARESCISORIA"), QStringLiteral("GUIARESCISORIA.001"),
                 QStringLiteral("SFGTBT16_INDICE_GUIA_RESCISORIA")},
                {QStringLiteral("SIMPLIFICADO"), QStringLiteral("SIMPLIFICADO.001"),
                 QStringLiteral("SFGTBT17_INDICE_SIMPLIFICADO")},
                {QStringLiteral("PRORATA"), QStringLiteral("PRORATA.001"),
                 QStringLiteral("SFGTBT18_INDICE_PRORATA")}};
    }
    // The eight entry names, in upper case.
    static QStringList Entradas() {
        QStringList nomes;
        for (const TParIndice& par : Pares())
            nomes << par.dados << par.controle;
        return nomes;
    }
    // The name the open dialog proposes.
    static QString NomePadrao() { return QStringLiteral("IND_ZORV.zip"); }
    // Whether a chosen file may be imported: named exactly "IndicesZORV.zip", or "IND_ZORV.ZIP"
    // in any case of letters.
    static bool NomeAceito(const QString& caminho) {
        const QString nome = QFileInfo(caminho).fileName();
        return nome == QLatin1String("IndicesZORV.zip") || nome.toUpper() == QLatin1String("IND_ZORV.ZIP");
    }
};
