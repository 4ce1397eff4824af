#pragma once

#include "TApresentadorMensagem.h"

#include <cstdio>
#include <functional>

// Shows messages on the terminal: information and warnings on the standard output, errors
// and message boxes on the error output. A question is answered without waiting for the
// user: "Sim" when the command line said --yes and the question offers it, otherwise the
// question's default button; the answer is printed after the question.
//
// A command whose "Sim" cannot be undone (a file sent to the bank) asks for an explicit answer
// with ExigirResposta: from then on a question that --yes does not answer is asked on the
// terminal, and without a terminal to ask on it is answered "Não".
class TApresentadorTerminal : public TApresentadorMensagem {
public:
    explicit TApresentadorTerminal(bool responderSim) : m_ResponderSim(responderSim) {}

    int Exibir(const TDialogoMensagem& dialogo) override;
    void ExibirCaixaSistema(const QString& texto, const QString& legenda, TIconeCaixa icone) override;

    // Questions are asked on `entrada` when it is a terminal, else answered "Não".
    void ExigirResposta(std::FILE* entrada = stdin);
    bool ResponderSim() const { return m_ResponderSim; }
    // Runs before any message is written (a progress bar ends its line); none by default.
    void DefinirAntesDeEscrever(std::function<void()> acao) { m_AntesDeEscrever = std::move(acao); }

    // Whether an error message or box was shown (the command then ends with a failure code).
    bool HouveErro() const { return m_HouveErro; }

private:
    // The ordinal of the button the user typed at the terminal ("s", "sim", "n", "não"...);
    // "Não" for anything else and at the end of the input.
    int Perguntar(const TDialogoMensagem& dialogo);

    bool m_ResponderSim;
    bool m_ExigirResposta = false;
    std::FILE* m_Entrada = nullptr;
    std::function<void()> m_AntesDeEscrever;
    bool m_HouveErro = false;
};
