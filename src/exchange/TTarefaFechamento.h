#pragma once

#include "TArqRescisorio.h"
#include "TTarefa.h"

#include <QString>
#include <QStringList>
#include <memory>

// The closing task of a collection: the closing run (TArqRescisorio) as a job of the progress
// window, which shows it titled "Geração de arquivo ZORV" with three steps. Its message is the
// run's four-digit outcome message (empty when the run succeeded, was cancelled or left its
// causes as closing inconsistencies).
class TTarefaFechamento : public TTarefa {
public:
    TTarefaFechamento(TDBUtils* banco, TUtilitarios& utilitarios, const TConfiguracao& configuracao,
                      const TInstalacao& instalacao, TRelogio& relogio = TRelogio::Sistema());
    ~TTarefaFechamento() override;

    // The run, to be set up (channel call, identifier) before the task starts.
    TArqRescisorio& Arquivo() { return *m_Arquivo; }

    bool Executar(TProgressoTarefa& progresso) override;
    QString Mensagem() const override { return m_Mensagem; }
    QString ArquivoGuardado() const override { return m_Arquivo->ArquivoGuardado(); }
    bool Cancelada() const { return m_Cancelada; }

    static QString Titulo();
    // "Calculando ZORV", "Acessando Telvia", "Enviando Informações".
    static QStringList Etapas();

private:
    std::unique_ptr<TArqRescisorio> m_Arquivo;
    QString m_Mensagem;
    bool m_Cancelada = false;
};
