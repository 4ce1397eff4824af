#pragma once

#include <QString>
#include <QStringList>

// Dialog kinds of a catalogued message.
enum class TTipoMensagem { Aviso = 0, Erro = 1, Informacao = 2, Confirmacao = 3, Personalizada = 4 };

// The buttons of a message dialog, by ordinal (a set is a bit mask: bit n shows ordinal n),
// and the result each one answers.
struct TBotaoMensagem {
    static constexpr int Sim = 1;
    static constexpr int Nao = 2;
    static constexpr int OK = 4;
    static constexpr int Cancelar = 8;
    static constexpr int Abortar = 16;
    static constexpr int Repetir = 32;
    static constexpr int Ignorar = 64;
    static constexpr int Todos = 128;
    static constexpr int NaoParaTodos = 256;
    static constexpr int SimParaTodos = 512;
    static constexpr int Ajuda = 1024;
    static constexpr int QuantidadeBotoes = 11;

    // Results answered by the dialog.
    static constexpr int ResultadoSim = 6;
    static constexpr int ResultadoNao = 7;
    static constexpr int ResultadoOK = 1;
    static constexpr int ResultadoCancelar = 2;

    // Caption of the button of an ordinal ("&Sim", "&Não", "OK", ...).
    static QString Legenda(int ordinal);
    // Result of the button of an ordinal (0 for the help button, which answers nothing).
    static int Resultado(int ordinal);
    // Caption of a dialog kind ("Atenção", "Erro", "Informação", "Confirma", the program title).
    static QString LegendaTipo(TTipoMensagem tipo);
};

// A message ready to be shown: its final text, kind, buttons and default button.
struct TDialogoMensagem {
    QString texto;
    TTipoMensagem tipo = TTipoMensagem::Informacao;
    int contextoAjuda = 0;
    int botoes = TBotaoMensagem::OK;
    // Ordinal of the default button; no default when that button is not in the set.
    int botaoPadrao = 0;

    QString Legenda() const { return TBotaoMensagem::LegendaTipo(tipo); }
    bool PossuiBotao(int ordinal) const {
        return ordinal >= 0 && ordinal < 31 && (botoes & (1 << ordinal)) != 0;
    }
    // The ordinal of the button that is the default: the one asked for when it is in the set,
    // "OK" when it is the only button (Enter closes such a message), otherwise none (-1).
    int OrdinalPadrao() const;
    // The result of the default button, or "closed without a button" when there is none.
    int ResultadoPadrao() const;
};

// Icons of the system message box.
enum class TIconeCaixa { Erro, Aviso, Informacao };

// How messages reach the user: the desktop shows modal dialogs, the command line writes to
// the terminal, tests record. Installed once at start-up.
class TApresentadorMensagem {
public:
    virtual ~TApresentadorMensagem() = default;
    // Shows the message modally and answers the result of the pressed button (2 when the
    // dialog is closed without a button).
    virtual int Exibir(const TDialogoMensagem& dialogo) = 0;
    // The plain system message box (start-up failures, unexpected errors).
    virtual void ExibirCaixaSistema(const QString& texto, const QString& legenda, TIconeCaixa icone) = 0;
};
