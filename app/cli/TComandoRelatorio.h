#pragma once

#include "TComandoCli.h"

// "relatorio NOME [filtro=valor ...] --pdf ARQUIVO": writes a report straight to a PDF file,
// without a display.
class TComandoRelatorio : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("relatorio"); }
    QString Descricao() const override {
        return QStringLiteral("NOME [filtros] --pdf ARQUIVO: grava um relatório em PDF");
    }
    QString Uso() const override;
    int Executar(TContextoCli& contexto) override;
};
