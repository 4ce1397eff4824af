/*
 * Tests the resend request. Guides are added one at a time with Incluir, which returns an empty
 * string when it accepts a guide and a message code when it refuses one. Solicitar then writes the
 * request file, sends it through the fixture's channel and records the protocol. A successful send
 * empties the guide list; a failed one keeps the list, leaves the database snapshot unchanged and
 * leaves no temporary file behind.
 */
#include "TSolicitacaoReenvio.h"

#include "TCodigoBarras.h"
#include "TFixturaFechamento.h"

#include <QDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using F = TFixturaFechamento;

// Inscriptions with valid check digits.
constexpr qint64 kEmpresaA = 33444555000181LL;
constexpr qint64 kEmpresaB = 44555666000181LL;

// Two guides of employer A and one of employer B (typed lines with valid check digits).
const QString kGuiaA1 =
    TCodigoBarras::LinhaDigitavel(QStringLiteral("85880000007168102392005060115253723034445551"));
// Like kGuiaA1, this typed line is computed from a 44-digit bar code, so its check digits are
// right by construction.
const QString kGuiaA2 =
    TCodigoBarras::LinhaDigitavel(QStringLiteral("85870000001000002392005060115253823034445551"));
const QString kGuiaB =
    TCodigoBarras::LinhaDigitavel(QStringLiteral("85860000002000002392005060115253923044555661"));

// Type 1 is used for CNPJ inscriptions and type 2, in a case below, for a CEI; every guide is paid
// on the fixture's payment date.
TGuiaReenvio Guia(qint64 inscricao, const QString& linha, int tipo = 1) {
    return {tipo, QString::number(inscricao), TDataHora::DeData(F::kPagamento), linha};
}

class TSolicitacaoReenvioTest : public ::testing::Test {
protected:
    // Each request builds its identifier from the fixture clock's current time and the text it is
    // given, which is the same rule the test uses to recompute the header.
    std::unique_ptr<TSolicitacaoReenvio> Solicitacao(const TConfiguracao& configuracao = F::Configuracao()) {
        auto solicitacao = std::make_unique<TSolicitacaoReenvio>(&f.Banco(), f.Utilitarios(), configuracao,
                                                                 f.Instalacao(), f.Relogio());
        solicitacao->DefinirIdentificador([this](const QString& texto) {
            return TConsultasSistema::MontarIdentificador(f.Relogio().Agora(), texto);
        });
        return solicitacao;
    }
    // Adds A1, B and A2 in this order. The sent lines and company rows are later checked in this
    // same order, with employer A appearing twice.
    void Incluir(TSolicitacaoReenvio& solicitacao) {
        ASSERT_EQ(solicitacao.Incluir(Guia(kEmpresaA, kGuiaA1)), "");
        ASSERT_EQ(solicitacao.Incluir(Guia(kEmpresaB, kGuiaB)), "");
        ASSERT_EQ(solicitacao.Incluir(Guia(kEmpresaA, kGuiaA2)), "");
    }

    F f;
};

TEST_F(TSolicitacaoReenvioTest, EachGuideIsCheckedInOrderAndTheFirstFailureRefusesIt) {
    QString umDigitoErrado = kGuiaA1;
    // Changes the digit at index 23 by one, with 9 wrapping to 0, so the line differs from a valid
    // one in exactly one character.
    umDigitoErrado[23] = umDigitoErrado[23] == u'9' ? u'0' : QChar(umDigitoErrado[23].unicode() + 1);
    // A typed line built from 44 zeros; it must be refused as a check-digit error rather than
    // accepted.
    const QString zeros = TCodigoBarras::LinhaDigitavel(QString(44, u'0'));
    struct TCaso {
        const char* nome;
        TGuiaReenvio guia;
        const char* mensagem;
    };
    const TCaso casos[] = {
        {"no inscription type", Guia(kEmpresaA, kGuiaA1, 0), "0240"},
        {"no inscription",
         {1, QStringLiteral("  .  /  "), TDataHora::DeData(F::kPagamento), kGuiaA1},
         "0239"},
        {"CNPJ check digits", Guia(kEmpresaA + 1, kGuiaA1), "0021"},
        {"CEI check digits",
         {2, QStringLiteral("123456789012"), TDataHora::DeData(F::kPagamento), kGuiaA1},
         "0018"},
        {"no payment date", {1, QString::number(kEmpresaA), NullDate, kGuiaA1}, "0063"},
        {"a box left empty", Guia(kEmpresaA, kGuiaA1.left(47)), "0241"},
        {"one wrong check digit", Guia(kEmpresaA, umDigitoErrado), "0242"},
        {"all blocks zero", Guia(kEmpresaA, zeros), "0242"},
        {"the same guide again", Guia(kEmpresaB, kGuiaA1), "0471"},
    };
    auto solicitacao = Solicitacao();
    // A1 goes in first so that the last case has a guide to repeat; the repeat is refused with
    // 0471 even under another employer.
    ASSERT_EQ(solicitacao->Incluir(Guia(kEmpresaA, kGuiaA1)), "");
    for (const TCaso& caso : casos)
        EXPECT_EQ(solicitacao->Incluir(caso.guia), caso.mensagem) << caso.nome;
    // After nine refusals the list still holds only A1.
    ASSERT_EQ(solicitacao->Guias().size(), 1u) << "nothing refused was added";
    // The typed line may carry the separators of its printed form.
    QString pontuada = kGuiaB;
    // The second insert's index counts the space already added. Incluir must strip both separators
    // and store the line as kGuiaB.
    pontuada.insert(12, u' ').insert(25, u'.');
    EXPECT_EQ(solicitacao->Incluir(Guia(kEmpresaB, pontuada)), "");
    EXPECT_EQ(solicitacao->Guias().back().linhaDigitavel, kGuiaB);
}

TEST_F(TSolicitacaoReenvioTest, TheRequestIsSentWithGepAndRecordedWithOneCompanyRowPerGuide) {
    auto solicitacao = Solicitacao();
    Incluir(*solicitacao);
    ASSERT_TRUE(solicitacao->Solicitar()) << solicitacao->MensagemResultado().toStdString();
    // 0005 is the success message, and the guides are cleared once they are sent.
    EXPECT_EQ(solicitacao->MensagemResultado(), "0005");
    EXPECT_TRUE(solicitacao->Guias().empty());

    ASSERT_EQ(f.Canal().envios.size(), 1u);
    const auto& envio = f.Canal().envios.front();
    EXPECT_EQ(envio.servico, "GEP");
    EXPECT_EQ(QFileInfo(envio.arquivo).fileName(), "VASKRE20050601102030.vsk");
    EXPECT_FALSE(envio.controle.isEmpty()) << "the .VS1 companion went beside it";
    EXPECT_TRUE(f.ArquivosTemporarios().isEmpty()) << f.ArquivosTemporarios().join(',').toStdString();

    const QStringList linhas = f.LinhasEnviadas();
    // Five lines of 90 characters each: a header, one detail line per guide, and a trailer.
    ASSERT_EQ(linhas.size(), 5);
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 90) << linha.toStdString();
    const QString identificador = TConsultasSistema::MontarIdentificador(F::kAgora, linhas[0].left(54));
    EXPECT_EQ(linhas[0], "00106200502FGTS111222333000181ESCRITORIO CONTABIL CENT" + identificador + "000001");
    // A detail line holds record type 1, inscription type 1, the 14-digit inscription, the payment
    // date as ddMMyyyy, the 44-digit bar code (not the typed line), 16 blanks and a six-digit
    // sequence: 1+1+14+8+44+16+6 = 90.
    EXPECT_EQ(linhas[1], "1133444555000181"
                         "01062005" +
                             TCodigoBarras::CodigoBarrasDaLinha(kGuiaA1) + QString(16, u' ') + "000002");
    EXPECT_EQ(linhas[2].mid(1, 15), "144555666000181");
    // Index 24 = 1 + 1 + 14 + 8, which is where each detail line's bar code begins.
    EXPECT_EQ(linhas[3].mid(24, 44), TCodigoBarras::CodigoBarrasDaLinha(kGuiaA2));
    // The trailer holds 3, the number of guides, in eight digits, followed by blanks and sequence
    // 5.
    EXPECT_EQ(linhas[4], "900000003" + QString(75, u' ') + "000005");

    // The protocol number and receipt time are the ones the fixture's channel returned, and they
    // key the stored rows.
    const TParametros chave{QStringLiteral("2005060100000042"),
                            TValor::DataHora(QDateTime(QDate(2005, 6, 1), QTime(10, 21, 5)))};
    EXPECT_EQ(
        f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ? "
                 "AND NU_ARQUIVO = 6 AND NU_IDENTIFICADOR_ARQUIVO = ?",
                 {chave[0], chave[1], identificador}),
        1);
    // One occurrence row is stored per sent line, 5 in all.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG14_OCORRENCIA_GUIA WHERE CO_PROTOCOLO = ?", {chave[0]}),
              5);
    const auto empresas = f.Banco().Query(
        "SELECT NU_ENVIO_EMPRESA, NU_INSCRICAO_ENVIO, CO_BARRAS_ENVIO_EMPRESA, DT_RECOLHIMENTO_ENVIO_EMPRESA "
        "FROM "
        "SFGTBG15_ENVIO_EMPRESA WHERE CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ? ORDER BY NU_ENVIO_EMPRESA",
        chave);
    ASSERT_EQ(empresas->Quantidade(), 3) << "two guides of one company are both kept";
    const std::pair<qint64, QString> esperadas[] = {
        {kEmpresaA, kGuiaA1}, {kEmpresaB, kGuiaB}, {kEmpresaA, kGuiaA2}};
    // Rows are numbered 1 to 3 in the order the guides were added, and each keeps its own
    // inscription, bar code and payment date.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(empresas->LinhaEm(i)[0].AsInteger(), i + 1);
        EXPECT_EQ(empresas->LinhaEm(i)[1].AsInt64(), esperadas[i].first);
        EXPECT_EQ(empresas->LinhaEm(i)[2].AsString().trimmed(), esperadas[i].second);
        EXPECT_EQ(TDataHora::ParaData(empresas->LinhaEm(i)[3].AsDateTime()), F::kPagamento);
    }
}

TEST_F(TSolicitacaoReenvioTest, AFailedSendLeavesNothingAndTellsWhy) {
    struct TCaso {
        const char* nome;
        int resultado;
        QString protocolo;
        QString recibo;
        const char* mensagem;
        int inconsistencia; // 0: none recorded
    };
    // Result 18 gives 0250 even though its receipt is not a date either, so the channel's result
    // takes precedence over the receipt. Result 10 and the two missing-answer cases record no
    // inconsistency.
    const TCaso casos[] = {
        {"a refusal of the channel", 3, "1.2", "01/06/2005 10:21:05", "0159", 159},
        {"not sent (10)", 10, "1.2", "01/06/2005 10:21:05", "0166", 0},
        {"the channel's recording failed (18)", 18, "1.2", "RECIBO 18", "0250", 250},
        {"no protocol number", 0, "", "01/06/2005 10:21:05", "0352", 0},
        {"no readable receipt", 0, "1.2", "ontem", "0353", 0},
    };
    for (const TCaso& caso : casos) {
        // An earlier refusal, replaced by a new one.
        f.Banco().Execute("DELETE FROM SFGTBG18_INCONSISTENCIA_ARQUIVO");
        f.Banco().Execute(
            "INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_MENSAGEM, NU_ARQUIVO) "
            "VALUES (GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 1), 160, 6)");
        const auto antes = f.Retrato();
        f.Canal().resultado = caso.resultado;
        f.Canal().protocolo = caso.protocolo;
        f.Canal().recibo = caso.recibo;
        auto solicitacao = Solicitacao();
        Incluir(*solicitacao);
        EXPECT_FALSE(solicitacao->Solicitar()) << caso.nome;
        EXPECT_EQ(solicitacao->MensagemResultado(), caso.mensagem) << caso.nome;
        EXPECT_EQ(f.Retrato(), antes) << caso.nome;
        EXPECT_EQ(solicitacao->Guias().size(), 3u) << caso.nome << ": the request can be sent again";
        EXPECT_TRUE(f.ArquivosTemporarios().isEmpty()) << caso.nome;
        const auto registradas =
            f.Banco().Query("SELECT NU_MENSAGEM FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 6");
        ASSERT_EQ(registradas->Quantidade(), 1) << caso.nome;
        EXPECT_EQ(registradas->Valor(0).AsInteger(), caso.inconsistencia == 0 ? 160 : caso.inconsistencia)
            << caso.nome << ": a refusal of the channel replaces the earlier one, nothing else touches it";
    }
}

TEST_F(TSolicitacaoReenvioTest, AnEmptyRequestOrAnotherPartysCertificateSendsNothing) {
    auto vazia = Solicitacao();
    EXPECT_FALSE(vazia->Solicitar());
    // 0088 is returned when no guide was added.
    EXPECT_EQ(vazia->MensagemResultado(), "0088");

    // The channel now reports a certificate that holds employer B's inscription instead of that of
    // the configured responsible party.
    f.Canal().certificado = QStringLiteral("01445556660001810000000000");
    auto outra = Solicitacao();
    Incluir(*outra);
    EXPECT_FALSE(outra->Solicitar());
    EXPECT_EQ(outra->MensagemResultado(), "0380");
    // The request is refused before anything is sent or stored.
    EXPECT_TRUE(f.Canal().envios.empty());
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 0);
}

} // namespace
