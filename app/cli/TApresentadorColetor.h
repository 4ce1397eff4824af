#pragma once

#include "TApresentadorMensagem.h"

#include <QStringList>

// Keeps the messages of a command whose output is JSON, so that they reach the JSON text instead
// of the standard output: each dialog is kept as its text and answered with its default button;
// message boxes (failures no code handled) go on to the terminal.
class TApresentadorColetor : public TApresentadorMensagem {
public:
    explicit TApresentadorColetor(TApresentadorMensagem& terminal) : m_Terminal(terminal) {}

    int Exibir(const TDialogoMensagem& dialogo) override {
        m_Mensagens << dialogo.texto;
        m_HouveErro = m_HouveErro || dialogo.tipo == TTipoMensagem::Erro;
        return dialogo.ResultadoPadrao();
    }
    void ExibirCaixaSistema(const QString& texto, const QString& legenda, TIconeCaixa icone) override {
        m_HouveErro = true;
        m_Terminal.ExibirCaixaSistema(texto, legenda, icone);
    }

    const QStringList& Mensagens() const { return m_Mensagens; }
    bool HouveErro() const { return m_HouveErro; }

private:
    TApresentadorMensagem& m_Terminal;
    QStringList m_Mensagens;
    bool m_HouveErro = false;
};
