#pragma once

#include "TApresentadorMensagem.h"

// Shows messages on the terminal: information and warnings on the standard output, errors
// and message boxes on the error output. A question is answered without waiting for the
// user: "Sim" when the command line said --yes and the question offers it, otherwise the
// question's default button; the answer is printed after the question.
class TApresentadorTerminal : public TApresentadorMensagem {
public:
    explicit TApresentadorTerminal(bool responderSim) : m_ResponderSim(responderSim) {}

    int Exibir(const TDialogoMensagem& dialogo) override;
    void ExibirCaixaSistema(const QString& texto, const QString& legenda, TIconeCaixa icone) override;

    // Whether an error message or box was shown (the command then ends with a failure code).
    bool HouveErro() const { return m_HouveErro; }

private:
    bool m_ResponderSim;
    bool m_HouveErro = false;
};
