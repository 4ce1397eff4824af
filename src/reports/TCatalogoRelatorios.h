#pragma once

#include "TDocumento.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>
#include <memory>

class TDBUtils;

// Every printable report by name, as the command line and the preview ask for it: a name
// ("guias", ...) and its filters ("codigo" = typed lines separated by ',', ...). Builds the
// report's document, or says why there is none: a message code to show (empty result), or a
// usage error (unknown name or filter). Database failures propagate as EBancoDados.
class TCatalogoRelatorios {
public:
    struct TResultado {
        std::unique_ptr<TDocumento> documento;
        // Catalogue code to show when the report has nothing to print ("RE0086").
        QString mensagem;
        // Text shown in a plain box when the report has nothing to print (request listings).
        QString textoVazio;
        // Wrong name or filter.
        QString erro;
    };

    TCatalogoRelatorios(TDBUtils& banco, const QString& pastaPrograma, QDateTime momento);

    // The names and, for the help text, a line on each report's filters.
    static QStringList Nomes();
    static QString Uso();

    TResultado Montar(const QString& nome, const QMap<QString, QString>& filtros) const;

private:
    TResultado Guias(const QMap<QString, QString>& filtros) const;
    TResultado Comprovantes(const QMap<QString, QString>& filtros) const;
    TResultado Listagem(const QString& nome, const QMap<QString, QString>& filtros) const;

    TDBUtils& m_Banco;
    QString m_PastaPrograma;
    QDateTime m_Momento;
};
