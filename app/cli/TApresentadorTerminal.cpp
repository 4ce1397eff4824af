/*
 * Prints each dialog on the standard or error output and, when it is a question, answers it by
 * --yes, by a line typed at the terminal, or by its default button, then echoes the chosen button.
 * ExigirResposta must be called before Exibir for the terminal question or the forced "Não" to
 * apply. The optional hook runs before every message, so a progress line can be closed first.
 */
#include "TApresentadorTerminal.h"

#include "TTextoTerminal.h"

#include <QIODevice>
#include <QTextStream>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// These are the ordinals of the Sim and Não buttons within a dialog's buttons.
constexpr int kOrdinalSim = 0;
constexpr int kOrdinalNao = 1;

// Removes the '&' that marks a keyboard shortcut in a button caption.
QString SemAtalho(QString legenda) {
    return legenda.remove(QLatin1Char('&'));
}

bool Terminal(std::FILE* arquivo) {
#ifdef Q_OS_WIN
    return arquivo != nullptr && _isatty(_fileno(arquivo)) != 0;
#else
    return arquivo != nullptr && isatty(fileno(arquivo)) != 0;
#endif
}
} // namespace

void TApresentadorTerminal::ExigirResposta(std::FILE* entrada) {
    m_ExigirResposta = true;
    // A redirected or piped input is not a terminal. m_Entrada then stays null and Exibir answers
    // "Não".
    m_Entrada = Terminal(entrada) ? entrada : nullptr;
}

int TApresentadorTerminal::Perguntar(const TDialogoMensagem& dialogo) {
    QTextStream saida(stdout);
    saida << "  [s/n]: " << Qt::flush;
    QTextStream entrada(m_Entrada, QIODevice::ReadOnly);
    // At the end of the input the line is empty, and an empty answer becomes Não.
    const QString resposta = entrada.readLine().trimmed().toLower();
    // "s" or "sim" counts only when the dialog offers a Sim button. Any other text becomes Não.
    if (dialogo.PossuiBotao(kOrdinalSim) && (resposta == u"s" || resposta == u"sim"))
        return kOrdinalSim;
    return kOrdinalNao;
}

int TApresentadorTerminal::Exibir(const TDialogoMensagem& dialogo) {
    const bool erro = dialogo.tipo == TTipoMensagem::Erro;
    m_HouveErro = m_HouveErro || erro;
    if (m_AntesDeEscrever)
        m_AntesDeEscrever();
    QTextStream saida(erro ? stderr : stdout);
    saida << dialogo.Legenda() << ": " << TTextoTerminal::Visivel(dialogo.texto, true) << '\n';
    // A dialog is a question when it has button 0 or any button set other than plain OK. An
    // OK-only notice returns OK without printing an answer.
    const bool pergunta = dialogo.PossuiBotao(0) || dialogo.botoes != TBotaoMensagem::OK;
    if (!pergunta)
        return TBotaoMensagem::ResultadoOK;

    int resposta = dialogo.ResultadoPadrao();
    int ordinalEscolhido = dialogo.botaoPadrao;
    // --yes takes priority over ExigirResposta, but only for dialogs that offer Sim.
    if (m_ResponderSim && dialogo.PossuiBotao(kOrdinalSim)) {
        resposta = TBotaoMensagem::ResultadoSim;
        ordinalEscolhido = kOrdinalSim;
    } else if (m_ExigirResposta) {
        if (m_Entrada != nullptr) {
            // The flush makes the question text appear before the "[s/n]" prompt, which Perguntar
            // writes through its own stream.
            saida.flush();
            ordinalEscolhido = Perguntar(dialogo);
            resposta = TBotaoMensagem::Resultado(ordinalEscolhido);
            // The answer the user typed is returned directly and is not echoed as "Resposta".
            return resposta;
        }
        ordinalEscolhido = kOrdinalNao;
        resposta = TBotaoMensagem::ResultadoNao;
        saida << "  Sem terminal para perguntar: responda com --yes para confirmar.\n";
    }
    // The echo shows "(fechada)" when the chosen ordinal is not one of the dialog's buttons, for
    // example a default outside its set.
    const QString legenda = dialogo.PossuiBotao(ordinalEscolhido) || ordinalEscolhido == kOrdinalNao
                                ? SemAtalho(TBotaoMensagem::Legenda(ordinalEscolhido))
                                : QStringLiteral("(fechada)");
    saida << "  Resposta: " << legenda << '\n';
    return resposta;
}

void TApresentadorTerminal::ExibirCaixaSistema(const QString& texto, const QString& legenda,
                                               TIconeCaixa icone) {
    // Only an error box counts as a failure, although every box goes to the error output.
    if (icone == TIconeCaixa::Erro)
        m_HouveErro = true;
    if (m_AntesDeEscrever)
        m_AntesDeEscrever();
    QTextStream(stderr) << legenda << ": " << TTextoTerminal::Visivel(texto, true) << '\n';
}
