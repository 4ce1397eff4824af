#include "TApresentadorTerminal.h"

#include <QTextStream>

namespace {
QString SemAtalho(QString legenda) {
    return legenda.remove(QLatin1Char('&'));
}
} // namespace

int TApresentadorTerminal::Exibir(const TDialogoMensagem& dialogo) {
    const bool erro = dialogo.tipo == TTipoMensagem::Erro;
    m_HouveErro = m_HouveErro || erro;
    QTextStream saida(erro ? stderr : stdout);
    saida << dialogo.Legenda() << ": " << dialogo.texto << '\n';
    const bool pergunta = dialogo.PossuiBotao(0) || dialogo.botoes != TBotaoMensagem::OK;
    if (!pergunta)
        return TBotaoMensagem::ResultadoOK;

    int resposta = dialogo.ResultadoPadrao();
    int ordinalEscolhido = dialogo.botaoPadrao;
    if (m_ResponderSim && dialogo.PossuiBotao(0)) {
        resposta = TBotaoMensagem::ResultadoSim;
        ordinalEscolhido = 0;
    }
    const QString legenda = dialogo.PossuiBotao(ordinalEscolhido)
                                ? SemAtalho(TBotaoMensagem::Legenda(ordinalEscolhido))
                                : QStringLiteral("(fechada)");
    saida << "  Resposta: " << legenda << '\n';
    return resposta;
}

void TApresentadorTerminal::ExibirCaixaSistema(const QString& texto, const QString& legenda,
                                               TIconeCaixa icone) {
    if (icone == TIconeCaixa::Erro)
        m_HouveErro = true;
    QTextStream(stderr) << legenda << ": " << texto << '\n';
}
