#pragma once

#include "TComandoCli.h"

// "importar-folha ARQUIVO [--relatorio] [--json]": imports a payroll file on the worker thread
// with a progress bar on the error output, then prints the outcome; with --relatorio also the
// inconsistencies of the payroll file. With --json one object with "resultado" ("importado",
// "recusado", "cancelado"), "mensagens" and, with --relatorio, "inconsistencias". Code 1 when
// nothing was written.
class TComandoImportarFolha : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("importar-folha"); }
    QString Descricao() const override { return QStringLiteral("importa um arquivo de folha de pagamento"); }
    QString Uso() const override {
        return QStringLiteral("  zorv-cli importar-folha ARQUIVO [--relatorio] [--json]\n");
    }
    int Executar(TContextoCli& contexto) override;
};
