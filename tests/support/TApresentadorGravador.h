#pragma once

#include "TApresentadorMensagem.h"

#include <vector>

// A presenter for tests: records every dialog and message box and answers with a chosen
// result (or each dialog's default button when none is chosen).
class TApresentadorGravador : public TApresentadorMensagem {
public:
    struct Caixa {
        QString texto;
        QString legenda;
        TIconeCaixa icone;
    };

    int Exibir(const TDialogoMensagem& dialogo) override {
        m_Dialogos.push_back(dialogo);
        return m_Resposta != 0 ? m_Resposta : dialogo.ResultadoPadrao();
    }
    void ExibirCaixaSistema(const QString& texto, const QString& legenda, TIconeCaixa icone) override {
        m_Caixas.push_back({texto, legenda, icone});
    }

    // The result every dialog answers from now on (0: the default button).
    void DefinirResposta(int resultado) { m_Resposta = resultado; }
    const std::vector<TDialogoMensagem>& Dialogos() const { return m_Dialogos; }
    const std::vector<Caixa>& Caixas() const { return m_Caixas; }
    void Limpar() {
        m_Dialogos.clear();
        m_Caixas.clear();
    }

private:
    int m_Resposta = 0;
    std::vector<TDialogoMensagem> m_Dialogos;
    std::vector<Caixa> m_Caixas;
};
