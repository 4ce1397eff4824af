/*
 * Tests the notice of rejected resend guides. Helper functions build fixed-width header, detail
 * and trailer lines, pad them to TArqReeenvioRejeitado::kTamanhoLinha and encode them as
 * windows-1252 with CRLF endings. Registradas reads the inconsistencies recorded for file number 5
 * as message, record-code and line triples, which the tests compare whole. The tests check the
 * table from rejection code to message, a notice handed over by TArqRetornoGuia's processed-guides
 * load, and single faults that are each refused with 0385.
 */
#include "TArqReeenvioRejeitado.h"

#include "TArqRetornoGuia.h"
#include "TFixturaFechamento.h"

#include <QStringEncoder>
#include <gtest/gtest.h>
#include <vector>

namespace {

using F = TFixturaFechamento;

// Inscriptions with valid check digits.
constexpr qint64 kEmpresaA = 33444555000181LL;
constexpr qint64 kEmpresaB = 44555666000181LL;
// The 30-character identifier written into the header. The first test also stores it on the
// protocol row, tying the notice to that request.
const QString kIdentificador = QStringLiteral("200506011020301230000000012345");
const QString kCodigo = QStringLiteral("85880000007168102392005060115253723034445551");

// Pads with blanks to the record length. Longer text is kept whole, not cut.
QString Preencher(const QString& inicio) {
    return inicio.leftJustified(TArqReeenvioRejeitado::kTamanhoLinha, u' ');
}

// Lays out "0", an 8-character date, "02FGTS1", the responsible inscription as 14 zero-padded
// digits, a 24-column name and a 30-column identifier. The name and identifier are padded but not
// cut, so longer values would shift the fields after them.
QString Cabecalho(qint64 responsavel = F::kResponsavel,
                  const QString& nome = QStringLiteral("ESCRITORIO CONTABIL CENT"),
                  const QString& identificador = kIdentificador,
                  const QString& data = QStringLiteral("02062005")) {
    // Index 15 is the final "1" of "02FGTS1", which the "header inscription type" case replaces.
    return Preencher("0" + data + "02FGTS1" +
                     QStringLiteral("%1").arg(responsavel, 14, 10, QLatin1Char('0')) +
                     nome.leftJustified(24) + identificador.leftJustified(30));
}

// Lays out "11", the employer as 14 digits, an 8-character date and the bar code, padded to 90
// columns. The 2-character rejection code follows at 0-based column 90.
QString Detalhe(qint64 empresa, const QString& codigo, const QString& data = QStringLiteral("01062005"),
                const QString& barras = kCodigo) {
    return Preencher(("11" + QStringLiteral("%1").arg(empresa, 14, 10, QLatin1Char('0')) + data + barras)
                         .leftJustified(90) +
                     codigo);
}

// "9" followed by the detail count as 8 zero-padded digits.
QString Trailer(int quantidade) {
    return Preencher("9" + QStringLiteral("%1").arg(quantidade, 8, 10, QLatin1Char('0')));
}

// A notice of two refused guides, codes "01" and "10".
QStringList Aviso() {
    return {Cabecalho(), Detalhe(kEmpresaA, "01"), Detalhe(kEmpresaB, "10"), Trailer(2)};
}

QByteArray Bytes(const QStringList& linhas) {
    QStringEncoder codificador("windows-1252");
    // The lines are joined with CRLF and a CRLF is added after the last one.
    return codificador.encode(linhas.join("\r\n") + "\r\n");
}

// One recorded inconsistency as the tests compare it: message number, trimmed record code, and
// line.
struct TRegistrada {
    int mensagem;
    QString registro;
    int linha;
    // The defaulted equality lets whole vectors be compared with EXPECT_EQ.
    bool operator==(const TRegistrada&) const = default;
};

// Lets gtest print both vectors when a comparison fails.
std::ostream& operator<<(std::ostream& saida, const TRegistrada& r) {
    return saida << r.mensagem << " registro " << r.registro.toStdString() << " linha " << r.linha;
}

class TArqReeenvioRejeitadoTest : public ::testing::Test {
protected:
    // Reads file number 5's inconsistencies in recording order.
    std::vector<TRegistrada> Registradas() {
        std::vector<TRegistrada> registradas;
        auto linhas =
            f.Banco().Query("SELECT NU_MENSAGEM, CO_REGISTRO, NU_LINHA_ERRO FROM SFGTBG18_INCONSISTENCIA_ARQUIVO "
                            "WHERE NU_ARQUIVO = 5 ORDER BY NU_INCONSISTENCIA");
        for (int i = 0; i < linhas->Quantidade(); ++i)
            registradas.push_back({linhas->LinhaEm(i)[0].AsInteger(),
                                   linhas->LinhaEm(i)[1].AsString().trimmed(),
                                   linhas->LinhaEm(i)[2].AsInteger()});
        return registradas;
    }

    F f;
};

TEST_F(TArqReeenvioRejeitadoTest, EachRejectionCodeHasItsMessageAndNoOtherCodeHasOne) {
    const char* esperadas[] = {"0456", "0457", "0458", "0459", "0460", "0461", "0462", "0463",
                               "0464", "0296", "0465", "0466", "0467", "0468", "0469", "0470"};
    // Codes "01" to "16" are zero-padded to two digits and compared with esperadas by position;
    // "10" gives "0296".
    for (int codigo = 1; codigo <= 16; ++codigo)
        EXPECT_EQ(TArqReeenvioRejeitado::MensagemRejeicao(
                      QStringLiteral("%1").arg(codigo, 2, 10, QLatin1Char('0'))),
                  esperadas[codigo - 1])
            << codigo;
    // Codes outside 01–16, unpadded codes, blank codes, non-digit codes and codes with a leading
    // space all give an empty message.
    for (const char* codigo : {"00", "17", "99", "1", "", "0A", " 1"})
        EXPECT_EQ(TArqReeenvioRejeitado::MensagemRejeicao(codigo), "") << codigo;
}

// Handed over by the processed-guides load: the rejections are recorded with their messages, the
// resend request the notice answers is returned as not valid, and no guide is stored.
TEST_F(TArqReeenvioRejeitadoTest, TheProcessedGuidesLoadHandsTheNoticeOverAndTheRequestIsReturned) {
    // A protocol row for file 6, marked valid, carries the notice's identifier. This is the
    // request the notice answers.
    f.Banco().Execute("INSERT INTO SFGTBG13_PROTOCOLO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_ARQUIVO, "
                      "IC_ARQUIVO_VALIDO, NU_IDENTIFICADOR_ARQUIVO) VALUES ('P6', ?, 6, 'S', ?)",
                      {TValor::DataHora(F::kAgora), kIdentificador});
    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas);
    ASSERT_TRUE(carga.Carregar(Bytes(Aviso()))) << carga.MensagemResultado().toStdString();
    // The processed-guides load recognises the notice and hands it over, recording the rejections
    // instead of storing guides.
    EXPECT_TRUE(carga.ReenvioRejeitado());
    EXPECT_EQ(carga.Rejeicoes(), 2);
    EXPECT_EQ(carga.GuiasGravadas(), 0);
    EXPECT_EQ(Registradas(), (std::vector<TRegistrada>{{456, "1", 2}, {296, "1", 3}}));
    auto empresa = f.Banco().Query("SELECT NU_INSCRICAO_EMPRESA, NU_INSCRICAO_RSPNL_INCNA FROM "
                                   "SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_MENSAGEM = 296");
    EXPECT_EQ(empresa->Valor(0).AsString().trimmed().toLongLong(), kEmpresaB);
    EXPECT_EQ(empresa->LinhaEm(0)[1].AsString().trimmed().toLongLong(), F::kResponsavel);
    auto protocolo =
        f.Banco().Query("SELECT IC_ARQUIVO_VALIDO, DT_RETORNO_PROTOCOLO FROM SFGTBG13_PROTOCOLO");
    // The answered request is marked not valid ('N') and gets a return date.
    EXPECT_EQ(protocolo->Valor(0).AsString(), "N");
    EXPECT_FALSE(protocolo->LinhaEm(0)[1].IsNull());
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA"), 0);

    // A guide not refused (code 00) records nothing.
    TArqReeenvioRejeitado aviso(&f.Banco());
    // A notice whose only guide has code "00" succeeds and records no rejection.
    ASSERT_TRUE(aviso.Processar({Cabecalho(), Detalhe(kEmpresaA, "00"), Trailer(1)}));
    EXPECT_EQ(aviso.Rejeicoes(), 0);
    EXPECT_EQ(aviso.Identificador(), kIdentificador);
    // Processing this notice also deleted the two rejections recorded earlier.
    EXPECT_TRUE(Registradas().empty()) << "the earlier inconsistencies of the kind were deleted";
}

// One fault at a time: the run is refused with the fault's message at its line, and no rejection
// is recorded.
TEST_F(TArqReeenvioRejeitadoTest, EachSingleFaultRefusesTheNoticeAtItsLine) {
    struct TCaso {
        const char* nome;
        QStringList linhas;
        TRegistrada esperada;
    };
    // A detail line one character shorter than the record length.
    QString curta = Aviso()[1];
    curta.chop(1);
    // Adding 1 to the inscription breaks its check digits.
    QString cnpjErrado = Detalhe(kEmpresaA + 1, "01");
    const TCaso casos[] = {
        {"two lines", {Cabecalho(), Trailer(0)}, {385, "0", 1}},
        {"no header first", {Detalhe(kEmpresaA, "01"), Detalhe(kEmpresaB, "10"), Trailer(2)}, {385, "1", 1}},
        {"no trailer last", {Cabecalho(), Detalhe(kEmpresaA, "01"), Detalhe(kEmpresaB, "10")}, {385, "0", 1}},
        {"an unknown record",
         {Cabecalho(), Detalhe(kEmpresaA, "01"), Preencher("5"), Trailer(1)},
         {113, "5", 3}},
        {"a second header", {Cabecalho(), Detalhe(kEmpresaA, "01"), Cabecalho(), Trailer(1)}, {135, "0", 3}},
        {"a trailer before the last line",
         {Cabecalho(), Detalhe(kEmpresaA, "01"), Trailer(1), Detalhe(kEmpresaB, "10"), Trailer(2)},
         {135, "9", 3}},
        {"header inscription type",
         {Cabecalho().replace(15, 1, "3"), Detalhe(kEmpresaA, "01"), Trailer(1)},
         {385, "0", 1}},
        {"detail CNPJ check digits", {Cabecalho(), cnpjErrado, Trailer(1)}, {385, "1", 2}},
        {"a short line", {Cabecalho(), curta, Detalhe(kEmpresaB, "10"), Trailer(2)}, {385, "1", 2}},
        {"blank identifier",
         {Cabecalho(F::kResponsavel, "ESCRITORIO CONTABIL CENT", ""), Detalhe(kEmpresaA, "01"), Trailer(1)},
         {385, "0", 1}},
        {"zero identifier",
         {Cabecalho(F::kResponsavel, "ESCRITORIO CONTABIL CENT", QString(30, u'0')), Detalhe(kEmpresaA, "01"),
          Trailer(1)},
         {385, "0", 1}},
        {"responsible name",
         {Cabecalho(F::kResponsavel, "ESCRITORIO @ CONTABIL"), Detalhe(kEmpresaA, "01"), Trailer(1)},
         {385, "0", 1}},
        {"header date",
         {Cabecalho(F::kResponsavel, "ESCRITORIO CONTABIL CENT", kIdentificador, "31022005"),
          Detalhe(kEmpresaA, "01"), Trailer(1)},
         {385, "0", 1}},
        {"another responsible party",
         {Cabecalho(kEmpresaB), Detalhe(kEmpresaA, "01"), Trailer(1)},
         {487, "0", 1}},
        {"detail date", {Cabecalho(), Detalhe(kEmpresaA, "01", "        "), Trailer(1)}, {385, "1", 2}},
        {"bar code not numeric",
         {Cabecalho(), Detalhe(kEmpresaA, "01", "01062005", QString(kCodigo).replace(5, 1, "X")), Trailer(1)},
         {385, "1", 2}},
        {"rejection code not numeric", {Cabecalho(), Detalhe(kEmpresaA, "0X"), Trailer(1)}, {385, "1", 2}},
        {"rejection code not in the table",
         {Cabecalho(), Detalhe(kEmpresaA, "17"), Trailer(1)},
         {385, "1", 2}},
        {"trailer count",
         {Cabecalho(), Detalhe(kEmpresaA, "01"), Detalhe(kEmpresaB, "10"), Trailer(3)},
         {385, "9", 4}},
    };
    // Each case uses a new notice object. The run must end with result 0385, no rejections
    // counted, and exactly the expected inconsistency with its record code and line.
    for (const TCaso& caso : casos) {
        TArqReeenvioRejeitado aviso(&f.Banco());
        EXPECT_FALSE(aviso.Processar(caso.linhas)) << caso.nome;
        EXPECT_EQ(aviso.MensagemResultado(), "0385") << caso.nome;
        EXPECT_EQ(aviso.Rejeicoes(), 0) << caso.nome;
        EXPECT_EQ(Registradas(), std::vector<TRegistrada>{caso.esperada}) << caso.nome;
    }
}

} // namespace
