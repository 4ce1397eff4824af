/*
 * Maps button ordinals to captions and results, where ordinal n is the button whose flag is bit n
 * of a TBotaoMensagem mask. It also picks a message's default button from these tables.
 */
#include "TApresentadorMensagem.h"

namespace {
struct Botao {
    const char* legenda;
    int resultado;
};
// In ordinal order.
constexpr Botao kBotoes[TBotaoMensagem::QuantidadeBotoes] = {
    {"&Sim", 6},     {"&Não", 7},     {"OK", 1},     {"Cancelar", 2},        {"&Abortar", 3},
    {"&Repetir", 4}, {"&Ignorar", 5}, {"&Todos", 8}, {"Nã&o para Todos", 9}, {"&Sim para Todos", 10},
    {"&Help", 0},
};
} // namespace

// Ordinals outside 0–10 give an empty caption here, and Resultado gives 0 for them.
QString TBotaoMensagem::Legenda(int ordinal) {
    if (ordinal < 0 || ordinal >= QuantidadeBotoes)
        return QString();
    return QString::fromUtf8(kBotoes[ordinal].legenda);
}

int TBotaoMensagem::Resultado(int ordinal) {
    if (ordinal < 0 || ordinal >= QuantidadeBotoes)
        return 0;
    return kBotoes[ordinal].resultado;
}

QString TBotaoMensagem::LegendaTipo(TTipoMensagem tipo) {
    switch (tipo) {
    case TTipoMensagem::Aviso:
        return QStringLiteral("Atenção");
    case TTipoMensagem::Erro:
        return QStringLiteral("Erro");
    case TTipoMensagem::Informacao:
        return QStringLiteral("Informação");
    case TTipoMensagem::Confirmacao:
        return QStringLiteral("Confirma");
    case TTipoMensagem::Personalizada:
        break;
    }
    return QStringLiteral("ZORV Eletrônica");
}

int TDialogoMensagem::OrdinalPadrao() const {
    // A default counts only if it is in the set and answers something, so help (result 0) never
    // becomes the default. Example: buttons Sim|Nao (3) with botaoPadrao 2 fails this test, and
    // the set is not OK alone (4). The answer is then -1, and ResultadoPadrao gives 2.
    if (PossuiBotao(botaoPadrao) && TBotaoMensagem::Resultado(botaoPadrao) != 0)
        return botaoPadrao;
    constexpr int kOrdinalOK = 2;
    if (botoes == TBotaoMensagem::OK)
        return kOrdinalOK;
    return -1;
}

int TDialogoMensagem::ResultadoPadrao() const {
    const int ordinal = OrdinalPadrao();
    return ordinal >= 0 ? TBotaoMensagem::Resultado(ordinal) : TBotaoMensagem::ResultadoCancelar;
}
