#pragma once

#include <QMap>
#include <QString>

class QWidget;
class TDBUtils;

// Opens the reports the windows offer in the preview; a report with nothing to
// print shows RE0086 instead, or, for the request listings, the box "Não há dados para
// gerar o relatório".
class TAberturaRelatorio {
public:
    // The inconsistencies of a file kind (3: the closing's report, others: the
    // load report).
    static void Inconsistencias(int arquivo, QWidget* pai, TDBUtils* banco = nullptr);
    // A listing of the catalogue by name ("empresas", "alteracoes", "reenvios", ...) with its
    // filters.
    static void Listagem(const QString& nome, QWidget* pai, TDBUtils* banco = nullptr,
                         const QMap<QString, QString>& filtros = {});
    // The workers listing in the order the user picks first (nothing opens when the choice is
    // given up).
    static void Trabalhadores(QWidget* pai, TDBUtils* banco = nullptr);
};
