#pragma once

#include "TfrmImportacaoPadrao.h"

class TDBUtils;

// The import of the index tables ("ZORV Eletrônica", "Aguarde. Importando Índices do FGTS..."):
// the file comes from TDialogoArquivoIndice, the import is TImportacaoIndices in the
// transmission software's scratch folder, with its progress in the window's bar. The outcome
// is "TI0074", or "TI" + the result code ("TI0227", "TI0192": nothing was changed).
class TfrmImportacaoIndice : public TfrmImportacaoPadrao {
    Q_OBJECT

public:
    explicit TfrmImportacaoIndice(TDBUtils& banco, QWidget* parent = nullptr);

    // The reason of the last refusal, for the log and the tests.
    const QString& TextoErro() const { return m_TextoErro; }

protected:
    QString EscolherArquivo() override;
    QString Executar(const QString& arquivo) override;
    QString Prefixo() const override { return QStringLiteral("TI"); }
    QString MensagemSucesso() const override { return QStringLiteral("TI0074"); }

private:
    TDBUtils& m_Banco;
    QString m_TextoErro;
};
