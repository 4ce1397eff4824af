#pragma once

#include "TComandoCli.h"

// The index tables:
// - "indices demo --edital AAAA-MM" replaces them with the synthetic demonstration tables of
//   that edital month (see TIndicesDemonstracao) and says what it wrote. They are not the
//   official tables: the command says so every time.
// - "indices importar ARQUIVO.zip" replaces them with an index archive (TImportacaoIndices),
//   with a progress bar, and tells the outcome ("TI0074", or "TI0192" and why).
// - "indices publicar PASTA ARQUIVO.zip" builds an index archive from the four data files of
//   the folder (TPublicacaoIndices).
class TComandoIndices : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("indices"); }
    QString Descricao() const override {
        return QStringLiteral("demo --edital AAAA-MM | importar ARQUIVO.zip | publicar PASTA ARQUIVO.zip: "
                              "tabelas de índices do FGTS");
    }
    QString Uso() const override {
        return QStringLiteral("  zorv-cli indices demo --edital AAAA-MM\n"
                              "  zorv-cli indices importar ARQUIVO.zip\n"
                              "  zorv-cli indices publicar PASTA ARQUIVO.zip\n");
    }
    int Executar(TContextoCli& contexto) override;

private:
    int Demonstracao(TContextoCli& contexto);
    int Importar(TContextoCli& contexto);
    int Publicar(TContextoCli& contexto);
};
