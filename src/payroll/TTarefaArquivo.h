#pragma once

#include "TTarefa.h"

#include <QString>

class TArvore;
class TDBUtils;

// The file jobs of the progress window, by kind: 1 payroll import. A successful import ends
// with the navigation tree rebuilt (step 4). A kind this build does not run fails with 0396.
class TTarefaArquivo : public TTarefa {
public:
    enum Tipo { ImportacaoFolha = 1 };

    TTarefaArquivo(int tipo, const QString& caminho, TDBUtils* banco = nullptr, TArvore* arvore = nullptr);

    bool Executar(TProgressoTarefa& progresso) override;
    QString Mensagem() const override { return m_Mensagem; }
    // The file the job reads.
    const QString& Caminho() const { return m_Caminho; }
    // The job's step texts, for whoever shows them.
    static QStringList Etapas(int tipo);

private:
    int m_Tipo;
    QString m_Caminho;
    TDBUtils* m_Banco;
    TArvore* m_Arvore;
    QString m_Mensagem;
};
