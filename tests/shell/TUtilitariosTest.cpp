/*
 * Tests the messaging and error handling of TUtilitarios. MontarMensagem finds the text in
 * SFGTBT13_MENSAGEM_SISTEMA by the code's last four characters, fills each "&" in turn from the
 * arguments and puts the code in front. ExibirMensagem shows the result through the presenter and
 * returns the answer. TratarExcecao appends an entry to the error log and shows an error box.
 * SetUp adds message 9001 with two placeholders.
 */
#include "TUtilitarios.h"
#include "EBancoDados.h"
#include "ENegocio.h"
#include "TApresentadorGravador.h"
#include "TBancoTeste.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TUtilitariosTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirBanco(&m_Teste.Banco());
        // Two "&" placeholders let the cases show partial, full and surplus filling.
        m_Teste.Banco().Execute(
            "INSERT INTO SFGTBT13_MENSAGEM_SISTEMA (NU_MENSAGEM, DE_MENSAGEM) VALUES (?, ?)",
            {9001, "Valor & fora do intervalo & permitido."});
    }

    TBancoTeste m_Teste;
    TApresentadorGravador m_Gravador;
    TUtilitarios m_Utilitarios;
};

TEST_F(TUtilitariosTest, CatalogueTextIsLookedUpByTheLastFourCharactersAndFilled) {
    struct Caso {
        QString codigo;
        int tipo;
        QStringList argumentos;
        QString texto;
        TTipoMensagem tipoMostrado;
    };
    // Each argument replaces the first "&" left in the text so far. "A&B" goes in first, and its
    // own "&" is then filled by "C", giving "ACB". Surplus arguments are ignored. A five-character
    // code gets no code prefix. Types 2, 0 and 3 show as Informacao, Aviso and Confirmacao. A
    // missing number gives "Mensagem não encontrada", and a non-numeric one gives the database
    // access error.
    const std::vector<Caso> casos = {
        {"FE9001", 2, {"10"}, "FE9001 - Valor 10 fora do intervalo & permitido.", TTipoMensagem::Informacao},
        {"FE9001",
         0,
         {"10", "20", "30"},
         "FE9001 - Valor 10 fora do intervalo 20 permitido.",
         TTipoMensagem::Aviso},
        {"FE9001",
         2,
         {"A&B", "C"},
         "FE9001 - Valor ACB fora do intervalo & permitido.",
         TTipoMensagem::Informacao},
        {"109001", 2, {}, "109001 - Valor & fora do intervalo & permitido.", TTipoMensagem::Informacao},
        {"19001", 2, {"x"}, "Valor x fora do intervalo & permitido.", TTipoMensagem::Informacao},
        {"000001",
         3,
         {""},
         QStringLiteral("000001 - Alteração realizada com sucesso."),
         TTipoMensagem::Confirmacao},
        {"FE8888", 2, {"x"}, QStringLiteral("Mensagem não encontrada - FE8888"), TTipoMensagem::Erro},
        {"FEabcd", 2, {}, QStringLiteral("Não foi possível acessar a base de dados"), TTipoMensagem::Erro},
    };
    for (const Caso& caso : casos) {
        const TDialogoMensagem dialogo = m_Utilitarios.MontarMensagem(caso.codigo, caso.tipo, 0, QString(), 0,
                                                                      caso.argumentos, TBotaoMensagem::OK);
        EXPECT_EQ(dialogo.texto, caso.texto) << caso.codigo.toStdString();
        EXPECT_EQ(dialogo.tipo, caso.tipoMostrado) << caso.codigo.toStdString();
    }
    EXPECT_FALSE(m_Teste.Banco().InTransaction()) << "a failed lookup leaves no transaction behind";

    // When the fourth argument holds text, that text is filled instead of the catalogue's and no
    // code is put in front.
    const TDialogoMensagem direto =
        m_Utilitarios.MontarMensagem("990001", 1, 0, "Texto & direto", 0, {"muito"}, 4);
    EXPECT_EQ(direto.texto, "Texto muito direto");

    // A blank code raises ENegocio, and the message quotes it as empty.
    try {
        m_Utilitarios.MontarMensagem("  ", 1, 0, QString(), 0, {}, 4);
        FAIL();
    } catch (const ENegocio& erro) {
        EXPECT_EQ(erro.Mensagem(), QStringLiteral("Código de mensagem inválida: ''"));
    }
}

TEST_F(TUtilitariosTest, UnreachableCatalogueStillShowsADialog) {
    // With the database disconnected, a dialog is still shown with the access error and the call
    // answers OK.
    m_Teste.Banco().Desconectar();
    const int resultado = m_Utilitarios.ExibirMensagem("FE0001", 2, 0, QString(), 2, TBotaoMensagem::OK);
    EXPECT_EQ(resultado, TBotaoMensagem::ResultadoOK);
    ASSERT_EQ(m_Gravador.Dialogos().size(), 1u);
    EXPECT_EQ(m_Gravador.Dialogos()[0].texto, QStringLiteral("Não foi possível acessar a base de dados"));
    EXPECT_EQ(m_Gravador.Dialogos()[0].tipo, TTipoMensagem::Erro);
}

TEST_F(TUtilitariosTest, ButtonsDefaultsAndConfirmations) {
    // Yes/No with Yes as default answers 6 when the default is taken.
    EXPECT_EQ(
        m_Utilitarios.ExibirMensagem("000001", 3, 0, QString(), 0, TBotaoMensagem::Sim | TBotaoMensagem::Nao),
        6);
    // OK alone, whatever default ordinal was asked for: OK is the default (Enter answers 1).
    TDialogoMensagem soOk;
    soOk.botoes = TBotaoMensagem::OK;
    soOk.botaoPadrao = 0;
    EXPECT_EQ(soOk.OrdinalPadrao(), 2);
    EXPECT_EQ(soOk.ResultadoPadrao(), 1);
    // A set without the asked default and more than OK: no default, closing answers 2.
    TDialogoMensagem semPadrao;
    semPadrao.botoes = TBotaoMensagem::OK | 1024;
    semPadrao.botaoPadrao = 0;
    EXPECT_EQ(semPadrao.OrdinalPadrao(), -1);
    EXPECT_EQ(semPadrao.ResultadoPadrao(), 2);
    // The recorder returns 7 as the user's answer, and ExibirMensagem passes it through.
    m_Gravador.DefinirResposta(7);
    EXPECT_EQ(m_Utilitarios.ExibirMensagem("000001", 3, 0, QString(), 0, 3), 7);

    m_Gravador.Limpar();
    // Operations 0, 1 and 2 show messages 0078, 0001 and 0068. Operations 3 and −1 show nothing,
    // so only three dialogs are recorded.
    for (int operacao : {0, 1, 2, 3, -1})
        m_Utilitarios.ExibirConfirmacaoOperacao("10", operacao);
    ASSERT_EQ(m_Gravador.Dialogos().size(), 3u);
    EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith("100078 - "));
    EXPECT_TRUE(m_Gravador.Dialogos()[1].texto.startsWith("100001 - "));
    EXPECT_TRUE(m_Gravador.Dialogos()[2].texto.startsWith("100068 - "));
    for (const auto& dialogo : m_Gravador.Dialogos()) {
        EXPECT_EQ(dialogo.tipo, TTipoMensagem::Informacao);
        EXPECT_EQ(dialogo.botoes, TBotaoMensagem::OK);
    }

    EXPECT_EQ(TBotaoMensagem::Legenda(8), QStringLiteral("Nã&o para Todos"));
    EXPECT_EQ(TBotaoMensagem::Resultado(9), 10);
    EXPECT_EQ(TBotaoMensagem::LegendaTipo(TTipoMensagem::Confirmacao), QStringLiteral("Confirma"));
}

TEST_F(TUtilitariosTest, ExceptionHandlerWritesTheLogEntryAndShowsTheBox) {
    const QString log = m_Teste.Pasta() + "/LogErro.log";
    // The log goes to the test folder so its lines can be read back.
    m_Utilitarios.DefinirArquivoLogErro(log);

    // For EBancoDados the Erro line holds a fixed database text while the Erro Técnico line keeps
    // the exception's own message. The call returns true when the entry was written.
    EXPECT_TRUE(m_Utilitarios.TratarExcecao(EBancoDados("I/O error during \"open\"", 335544344L)));
    // The name callbacks are set only after the first entry, so only the second entry gets Form
    // and Controle lines.
    m_Utilitarios.DefinirNomesJanela([] { return QStringLiteral("frmPrincipal"); },
                                     [] { return QStringLiteral("edtCNPJ"); });
    EXPECT_TRUE(m_Utilitarios.TratarExcecao(std::runtime_error("falha qualquer")));

    QFile arquivo(log);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Each entry begins with an empty line and a line of 68 dashes, and ends with dashes and an
    // empty line. That puts the second entry's Erro line at index 11.
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n');
    const QString tracos(68, '-');
    ASSERT_GE(linhas.size(), 18);
    EXPECT_EQ(linhas[0], "");
    EXPECT_EQ(linhas[1], tracos);
    EXPECT_TRUE(
        QRegularExpression(R"(^Data e Hora: \d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)").match(linhas[2]).hasMatch());
    EXPECT_EQ(linhas[3], QStringLiteral("Erro: Ocorreu um erro ao tentar acessar o banco de dados."));
    EXPECT_EQ(linhas[4], QStringLiteral("Erro Técnico: I/O error during \"open\""));
    EXPECT_EQ(linhas[5], "Tipo de Erro: EBancoDados");
    EXPECT_EQ(linhas[6], tracos) << "no active window and no focused control: no Form or Controle line";
    EXPECT_EQ(linhas[7], "");
    EXPECT_EQ(linhas[11], QStringLiteral("Erro: Ocorreu um erro."));
    EXPECT_EQ(linhas[13], "Tipo de Erro: std::runtime_error");
    EXPECT_EQ(linhas[14], "Form: frmPrincipal");
    EXPECT_EQ(linhas[15], "Controle: edtCNPJ");

    // Each handled exception shows one box, with the application caption and the error icon.
    ASSERT_EQ(m_Gravador.Caixas().size(), 2u);
    EXPECT_EQ(m_Gravador.Caixas()[0].legenda, QStringLiteral("ZORV Eletrônica"));
    EXPECT_EQ(m_Gravador.Caixas()[0].icone, TIconeCaixa::Erro);

    // The folder does not exist, so the log cannot be written and TratarExcecao returns false.
    m_Utilitarios.DefinirArquivoLogErro(m_Teste.Pasta() + "/pasta-inexistente/LogErro.log");
    EXPECT_FALSE(m_Utilitarios.TratarExcecao(std::runtime_error("x")));
    EXPECT_EQ(m_Gravador.Caixas().size(), 3u) << "the box is shown even when the log cannot be written";
}

} // namespace
