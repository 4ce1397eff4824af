/*
 * Checks the rescission file writer end to end through the closing fixture. Each test fills
 * employers and bonds in the fixture's database, builds a TArqRescisorio from a configuration,
 * calls Gerar, and then inspects the 500-character lines, the bytes the fake channel received, the
 * database rows and the scratch folder. Fields are read with Campo by their 1-based layout
 * positions, and Tipos reduces a file to its sequence of two-character record types. Failure paths
 * compare Retrato snapshots taken before Gerar to show a rollback, and Inconsistencias gives the
 * message numbers recorded. Loops build a local F per case so no rows, channel answers or clock
 * waits carry over between cases.
 */
#include "TArqRescisorio.h"

#include "TCodigoBarras.h"
#include "TFixturaFechamento.h"
#include "TGuiaEmpresa.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using F = TFixturaFechamento;

// Positions are 1-based, as in the layout.
std::string Campo(const QString& linha, int posicao, int tamanho) {
    // QString::mid counts from 0, hence the minus one. Campo(linha, 495, 6) reads indexes 494 to
    // 499, the last six characters of a 500-character line; past the end it returns a shorter or
    // empty string, so a short line fails by content instead of crashing.
    return linha.mid(posicao - 1, tamanho).toStdString();
}

// The first two characters of each line are its record type. Comparing the whole vector checks
// both which records exist and their order in one assertion.
std::vector<std::string> Tipos(const QStringList& linhas) {
    std::vector<std::string> tipos;
    for (const QString& linha : linhas)
        tipos.push_back(Campo(linha, 1, 2));
    return tipos;
}

// A progress that raises the cancel flag once it has been asked `apos` times.
class TProgressoCancelado : public TProgressoTarefa {
public:
    // `apos` is how many questions are answered "not cancelled" before the flag rises. With 0 the
    // first question already cancels; with 3 the fourth does.
    explicit TProgressoCancelado(int apos) : m_Apos(apos) {}
    // The counter is bumped on every call, including calls that return true. It is mutable because
    // the override is const, so a later question also reports cancelled.
    bool Cancelado() const override { return ++m_Perguntas > m_Apos; }

private:
    int m_Apos;
    mutable int m_Perguntas = 0;
};

// Each TEST_F gets a fresh fixture, and with it a fresh database, channel and clock. `arquivo`
// outlives Gerar so tests can read its lines, messages and protocol afterwards.
class TArqRescisorioTest : public ::testing::Test {
protected:
    // Ana and Bruno work for A, Carla for B.
    void TresVinculos() {
        f.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Empresa(F::kEmpresaB, QStringLiteral("EMPRESA B"));
        f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        f.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"));
        f.Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA"));
    }
    void UmVinculo() {
        f.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
    }
    // Each call replaces `arquivo` with a new writer, so a second call starts a second run against
    // the same fixture state. The retry test relies on this.
    bool Gerar(const TConfiguracao& configuracao = F::Configuracao()) {
        arquivo = f.Arquivo(configuracao);
        return arquivo->Gerar();
    }

    F f;
    std::unique_ptr<TArqRescisorio> arquivo;
};

// The smallest file has header 00, employer 10, worker 40, amounts 42, employer total 80 and file
// total 90. Every line is exactly 500 characters, ending in a six-digit sequence number; the third
// line, for example, ends in "000003".
TEST_F(TArqRescisorioTest, OneEmployerOneBondGivesTheShortestSequenceNumberedFromOne) {
    UmVinculo();
    ASSERT_TRUE(Gerar()) << arquivo->MensagemResultado().toStdString();
    const QStringList linhas = f.LinhasEnviadas();
    EXPECT_EQ(Tipos(linhas), (std::vector<std::string>{"00", "10", "40", "42", "80", "90"}));
    for (int i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].size(), 500) << i;
        EXPECT_EQ(Campo(linhas[i], 495, 6),
                  QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')).toStdString());
    }
    // A successful run must record no inconsistency rows at all, not just avoid fatal ones.
    EXPECT_TRUE(f.Inconsistencias().empty());

    // Header: remittance, service, the responsible party, version 2.0.5, payment date, the
    // generation time of the clock, the identifier of positions 1-340 and the certificate.
    const QString& h = linhas[0];
    EXPECT_EQ(Campo(h, 54, 7), "102FGTS");
    EXPECT_EQ(Campo(h, 61, 15), "111222333000181");
    EXPECT_EQ(Campo(h, 76, 30), "ESCRITORIO CONTABIL CENTRAL LT");
    EXPECT_EQ(Campo(h, 196, 8), "70302000");
    EXPECT_EQ(Campo(h, 226, 12), "006133224455");
    EXPECT_EQ(Campo(h, 298, 43), "002050T01062005VASK010106200510203000000000");
    // h.mid(340, 30) is positions 341 to 370. The identifier is rebuilt from the fixture clock and
    // the header's own first 340 characters, so any change earlier in the header changes it.
    EXPECT_EQ(h.mid(340, 30), TConsultasSistema::MontarIdentificador(F::kAgora, h.left(340)));
    // Positions 469 to 494 carry the certificate the fake channel hands out. In test mode they
    // stay blank.
    EXPECT_EQ(Campo(h, 469, 26), f.Canal().certificado.toStdString());

    // Worker: key, name, the "N" of no registration change, dates, amounts and fine base.
    const QString& t = linhas[2];
    EXPECT_EQ(Campo(t, 3, 51), "133444555000172000000000000000100000000010103200101");
    EXPECT_EQ(Campo(t, 54, 4), "ANA ");
    EXPECT_EQ(Campo(t, 124, 13), "N123456700123");
    EXPECT_EQ(Campo(t, 153, 10), "03062005I1");
    EXPECT_EQ(Campo(t, 210, 21), "N00000000000000000000");
    EXPECT_EQ(Campo(t, 242, 20), "10412340000123456789");
    EXPECT_EQ(Campo(t, 270, 15), "000000000123456");
    EXPECT_EQ(Campo(t, 339, 15), "000000000113876");
    // Index 353 is position 354, just after the fine base that ends at 353. Everything up to the
    // sequence number at 495 must be spaces.
    EXPECT_EQ(t.mid(353, 141), QString(141, QLatin1Char(' ')));

    // Amounts: deposit and contribution of the month before and of the termination month.
    const QString& v = linhas[3];
    // The amounts record repeats the worker record's 51-character key at positions 3 to 53, which
    // ties it to its worker.
    EXPECT_EQ(v.mid(2, 51), t.mid(2, 51));
    EXPECT_EQ(Campo(v, 54, 13), "0000000009876");
    EXPECT_EQ(Campo(v, 93, 13), "0000000000617");
    EXPECT_EQ(Campo(v, 119, 13), "0000000004000");
    EXPECT_EQ(Campo(v, 249, 13), "0000000045550");
    EXPECT_EQ(Campo(v, 288, 13), "0000000011388");
}

// Record 80 closes each employer, so a 10/80 pair brackets that employer's 40/42 records. The
// single 90 at the end adds up all employers.
TEST_F(TArqRescisorioTest, EachEmployerHasItsOwnTotalsAndTheFileAddsThemUp) {
    TresVinculos();
    ASSERT_TRUE(Gerar()) << arquivo->MensagemResultado().toStdString();
    const QStringList linhas = f.LinhasEnviadas();
    ASSERT_EQ(Tipos(linhas), (std::vector<std::string>{"00", "10", "40", "42", "40", "42", "80", "10", "40",
                                                       "42", "80", "90"}));
    // Per bond: deposits 594.26, contributions 122.55, remunerations 1734.56, fine base 1138.76.
    const QString& a = linhas[6];
    EXPECT_EQ(Campo(a, 3, 15), "133444555000172");
    EXPECT_EQ(Campo(a, 18, 36), std::string(36, '9'));
    EXPECT_EQ(Campo(a, 54, 15), "000000000118852");
    EXPECT_EQ(Campo(a, 99, 15), "000000000024510");
    EXPECT_EQ(Campo(a, 129, 15), "000000000346912");
    EXPECT_EQ(Campo(a, 144, 15), "000000000227752");
    EXPECT_EQ(Campo(a, 159, 42), "000002000002000000000000000000000000000000");
    const QString& b = linhas[10];
    EXPECT_EQ(Campo(b, 3, 15), "144555666000133");
    EXPECT_EQ(Campo(b, 54, 15), "000000000059426");
    EXPECT_EQ(Campo(b, 159, 12), "000001000001");
    // The file total has three bonds: remunerations 1734.56 × 3 = 5203.68 at 54, deposits 594.26 ×
    // 3 = 1782.78 at 71 and contributions 122.55 × 3 = 367.65 at 117. The key positions are all
    // nines.
    const QString& total = linhas[11];
    EXPECT_EQ(Campo(total, 3, 51), std::string(51, '9'));
    EXPECT_EQ(Campo(total, 54, 17), "00000000000520368");
    EXPECT_EQ(Campo(total, 71, 16), "0000000000178278");
    EXPECT_EQ(Campo(total, 117, 15), "000000000036765");
    EXPECT_EQ(Campo(total, 147, 42), "000003000003000000000000000000000000000000");
    // Each employer's guide got its own identifier; the two roots differ, so in one second
    // and without a pause.
    EXPECT_EQ(f.Relogio().Esperado(), 0);
    // Positions 217 to 260 of a 10 record hold that employer's 44-character bar code.
    EXPECT_NE(Campo(linhas[1], 217, 44), Campo(linhas[7], 217, 44));
}

// Each complement group is 21 characters: a six-digit year and month followed by a 15-digit amount
// in cents. Starting at 54, 21 groups end exactly at 494 (54 + 21 × 21 = 495), so the 22nd
// competence spills into a second 44 record.
TEST_F(TArqRescisorioTest, ComplementsGoTwentyOneCompetencesToARecord) {
    struct TCaso {
        int competencias;
        int gruposNoSegundo;
    };
    // Both cases expect two 44 records and one 46 record; only the number of groups in the second
    // 44 differs.
    for (const TCaso caso : {TCaso{21, 0}, TCaso{22, 1}}) {
        SCOPED_TRACE(caso.competencias);
        F g;
        g.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        g.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        g.Complementos(F::kEmpresaA, F::kAna, 1, caso.competencias);
        g.Complementos(F::kEmpresaA, F::kAna, 3, 2);
        auto gerado = g.Arquivo(F::Configuracao());
        ASSERT_TRUE(gerado->Gerar()) << gerado->MensagemResultado().toStdString();
        const QStringList linhas = g.LinhasEnviadas();
        ASSERT_EQ(Tipos(linhas),
                  (std::vector<std::string>{"00", "10", "40", "42", "44", "44", "46", "80", "90"}));
        const QString& primeiro = linhas[4];
        EXPECT_EQ(primeiro.mid(2, 51), linhas[2].mid(2, 51));
        // January 2003 with 10.00, then a cent more per month; 21 groups fill up to 494.
        EXPECT_EQ(Campo(primeiro, 54, 21), "200301000000000001000");
        // The 21st group starts at 54 + 20 × 21 = 474. Twenty months after January 2003 is
        // September 2004, and its amount is 10.00 plus 20 cents.
        EXPECT_EQ(Campo(primeiro, 54 + 20 * 21, 21), "200409000000000001020");
        const QString& segundo = linhas[5];
        EXPECT_EQ(segundo.mid(2, 51), linhas[2].mid(2, 51));
        if (caso.gruposNoSegundo == 1) {
            EXPECT_EQ(Campo(segundo, 54, 21), "200410000000000001021");
        }
        // For no spilled group: 494 − 53 = 441 zeros, from 54 to 494. For one group: 420 zeros,
        // from 75. The unused tail is filled with zeros, not spaces.
        const int zeros = 494 - 53 - caso.gruposNoSegundo * 21;
        EXPECT_EQ(Campo(segundo, 495 - zeros, zeros), std::string(static_cast<size_t>(zeros), '0'));
        // The 46 record carries the two groups of the third complement call, January and February
        // 2003. Positions 96 to 494 (399 characters) are zeros.
        EXPECT_EQ(Campo(linhas[6], 54, 42), "200301000000000001000200302000000000001001");
        EXPECT_EQ(Campo(linhas[6], 96, 399), std::string(399, '0'));
        // Counts of 44, 45 and 46 in the employer's and the file's totals.
        EXPECT_EQ(Campo(linhas[7], 171, 18), "000002000000000001");
        EXPECT_EQ(Campo(linhas[8], 159, 18), "000002000000000001");
    }
}

TEST_F(TArqRescisorioTest, EmployerRecordCarriesTheGuideBarCodeAndItsBlockDigits) {
    UmVinculo();
    ASSERT_TRUE(Gerar());
    const QString empresa = f.LinhasEnviadas()[1];
    // Index 216 is position 217, the start of the 44-character bar code.
    const QString codigo = empresa.mid(216, 44);
    // 858, check digit, the guide total 716.81 (deposits 594.26 + contributions 122.55), 0239,
    // the payment date and the identifier of the clock's second 10:20:30: day 152 of 2005,
    // second 37230, digits 2 to 8 of the inscription, 1.
    EXPECT_EQ(codigo.left(3).toStdString(), "858");
    EXPECT_EQ(codigo.mid(4).toStdString(), "0000007168102392005060115253723034445551");
    // The fourth digit is the modulo-11 check over the other 43 digits, so it is recomputed from
    // the rest instead of being hard-coded.
    EXPECT_EQ(codigo.mid(3, 1).toInt(), TCodigoBarras::DigitoModulo11(codigo.left(3) + codigo.mid(4)));
    // Positions 285 to 288 hold the block check digits derived from the whole bar code. Positions
    // 261 to 284 between them are zero-filled.
    EXPECT_EQ(empresa.mid(284, 4), TCodigoBarras::DigitosVerificadores(codigo));
    EXPECT_EQ(Campo(empresa, 261, 24), std::string(24, '0'));

    // The guide waits under its typed line, with the worker line, and the sent company row has it.
    const QString linhaDigitavel = TCodigoBarras::LinhaDigitavel(codigo);
    // A null DT_PROCESSAMENTO marks the guide as not yet processed.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ? AND "
                       "NU_INSCRICAO_GUIA = ? AND DT_RECOLHIMENTO = ? AND DT_PROCESSAMENTO IS NULL",
                       {linhaDigitavel, F::kEmpresaA, TValor::Data(F::kPagamento)}),
              1);
    // The worker's guide line stores the fine deposit 455.50 and the fine base 1138.76 that the 40
    // record carries as "000000000113876".
    EXPECT_EQ(
        f.Contar("SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL WHERE CO_BARRAS = ? AND NU_PIS_GUIA = ? "
                 "AND VR_DEPOSITO_MULTA_RESCISORIA = 455.50 AND VR_MULTA_RESCISORIA = 1138.76",
                 {linhaDigitavel, F::kAna}),
        1);
    // Exactly one guide row exists, so generation adds no extra or duplicate guide rows.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA"), 1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE CO_BARRAS_ENVIO_EMPRESA = ? AND "
                       "DT_RECOLHIMENTO_ENVIO_EMPRESA = ?",
                       {linhaDigitavel, TValor::Data(F::kPagamento)}),
              1);
}

TEST_F(TArqRescisorioTest, FileIsWindowsTextOfFiveHundredCharactersPerLineEndedByCrLf) {
    f.Empresa(F::kEmpresaA, QStringLiteral("CONSTRUÇÃO AÇÃO LTDA"));
    f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("JOSÉ CONCEIÇÃO"));
    ASSERT_TRUE(Gerar());
    ASSERT_EQ(f.Canal().envios.size(), 1u);
    const QByteArray bytes = f.Canal().envios[0].conteudo;
    // Six records of 500 characters plus CR and LF each, 3012 bytes. A multi-byte encoding of the
    // accented names would change this size.
    ASSERT_EQ(bytes.size(), 6 * 502);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(bytes.mid(i * 502 + 500, 2), "\r\n") << i;
        // No line feed inside the 500 data characters, so each record is a single line.
        EXPECT_FALSE(bytes.mid(i * 502, 500).contains('\n')) << i;
    }
    // "Ç" 0xC7, "Ã" 0xC3, "É" 0xC9, one byte each, in the employer's and the worker's names.
    EXPECT_EQ(bytes.mid(502 + 53, 20), QByteArray("CONSTRU\xC7\xC3O A\xC7\xC3O LTDA"));
    EXPECT_EQ(bytes.mid(2 * 502 + 53, 15), QByteArray("JOS\xC9 CONCEI\xC7\xC3O "));
}

TEST_F(TArqRescisorioTest, SentFileLeavesItsProtocolUnderTheReturnedKey) {
    TresVinculos();
    ASSERT_TRUE(Gerar());
    ASSERT_EQ(f.Canal().envios.size(), 1u);
    const TCanalFalso::TEnvio& envio = f.Canal().envios[0];
    EXPECT_EQ(envio.servico, "GER");
    EXPECT_EQ(envio.aplicacao, "VASK");
    // The file name starts with VASK and the clock's date and time to the second, and it lives in
    // the installation's scratch folder.
    EXPECT_TRUE(envio.arquivo.startsWith(f.Instalacao().PastaTemp() + "/VASK20050601102030"));
    EXPECT_TRUE(envio.arquivo.endsWith(".VSK"));
    // The control companion sent alongside the file is ten digits followed by CR LF, with nothing
    // else.
    EXPECT_TRUE(QRegularExpression("^[0-9]{10}\r\n$").match(QString::fromLatin1(envio.controle)).hasMatch());
    const QStringList linhas = f.LinhasEnviadas();

    // The protocol: the number without dots, the receipt time, kind 3, the header's identifier
    // and the certificate; nothing left under the provisional key.
    const TValor envioEm = TValor::DataHora(QDateTime(QDate(2005, 6, 1), QTime(10, 21, 5)));
    // Protocol rows are keyed by the number with the dots removed together with the receipt time
    // the channel returned (10:21:05), not the generation time.
    const TParametros chave{"2005060100000042", envioEm};
    EXPECT_EQ(arquivo->ProtocoloEnviado(), "2005060100000042");
    // A single protocol row shows the provisional key was replaced rather than left beside the
    // final one.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 1);
    EXPECT_EQ(
        f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ? "
                 "AND NU_ARQUIVO = 3 AND IC_ARQUIVO_VALIDO = 'S' AND NU_IDENTIFICADOR_ARQUIVO = ? AND "
                 "CO_CERTIFICADO_DIGITAL = ? AND DT_RETORNO_PROTOCOLO IS NULL",
                 {chave[0], chave[1], linhas[0].mid(340, 30), f.Canal().certificado}),
        1);
    // One row per line, the whole line; one per company with its total; one per worker.
    auto ocorrencias =
        f.Banco().Query("SELECT NU_LINHA, DE_LINHA_ARQUIVO FROM SFGTBG14_OCORRENCIA_GUIA WHERE "
                        "CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ? ORDER BY NU_LINHA",
                        chave);
    // SFGTBG14 stores one row per file line, with NU_LINHA counted from 1 and the full
    // 500-character text.
    ASSERT_EQ(ocorrencias->Quantidade(), linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(ocorrencias->LinhaEm(i).at(0).AsInteger(), i + 1);
        EXPECT_EQ(ocorrencias->LinhaEm(i).at(1).AsString(), linhas[i]);
    }
    auto empresas =
        f.Banco().Query("SELECT NU_INSCRICAO_ENVIO, VR_TOTAL_RECOLHIDO, NO_RAZAO_SOCIAL, "
                        "NU_ENVIO_EMPRESA, CO_BARRAS_ENVIO_EMPRESA FROM SFGTBG15_ENVIO_EMPRESA WHERE "
                        "CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ? ORDER BY NU_INSCRICAO_ENVIO",
                        chave);
    // Ordering by inscription puts employer A (133…) before B (144…). A's total is two guides of
    // 716.81 each, and its bar code is again stored as its typed line.
    ASSERT_EQ(empresas->Quantidade(), 2);
    EXPECT_EQ(empresas->LinhaEm(0).at(0).AsInt64(), F::kEmpresaA);
    EXPECT_DOUBLE_EQ(empresas->LinhaEm(0).at(1).AsFloat(), 2 * 716.81);
    EXPECT_EQ(empresas->LinhaEm(0).at(2).AsString(), "EMPRESA A");
    EXPECT_EQ(empresas->LinhaEm(0).at(3).AsInteger(), 1);
    EXPECT_EQ(empresas->LinhaEm(0).at(4).AsString(), TCodigoBarras::LinhaDigitavel(linhas[1].mid(216, 44)));
    EXPECT_DOUBLE_EQ(empresas->LinhaEm(1).at(1).AsFloat(), 716.81);
    // Each of the three bonds yields one employee row of 716.81 (594.26 + 122.55) with movement I1
    // dated at the termination.
    EXPECT_EQ(
        f.Contar("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO WHERE CO_PROTOCOLO = ? AND "
                 "DT_ENVIO_PROTOCOLO = ? AND VR_TOTAL_RECOLHIDO = 716.81 AND CO_MOVIMENTACAO = 'I1' AND "
                 "DT_MOVIMENTACAO = ?",
                 {chave[0], chave[1], TValor::Data(F::kRescisao)}),
        3);
    // The amounts stay saved; the generated file and its companion are gone.
    EXPECT_EQ(
        f.Contar("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO WHERE VR_DEPOSITO_MULTA_RESCISORIA = "
                 "455.50"),
        3);
    // After a successful send, both the generated file and its companion are deleted from the
    // scratch folder, and the result message is empty.
    EXPECT_TRUE(f.ArquivosTemporarios().isEmpty());
    EXPECT_TRUE(arquivo->MensagemResultado().isEmpty());
}

// Every refused case still shows one send, yet the database must match its snapshot and no file
// may remain. The failure comes from the answer, not from a send that never happened.
TEST_F(TArqRescisorioTest, RefusedSendLeavesTheDatabaseAsItWasAndNoFile) {
    struct TCaso {
        int resultado;
        QString protocolo;
        QString recibo;
        QString mensagem;
        std::vector<int> inconsistencias;
    };
    const QString protocolo = QStringLiteral("1.2.3");
    const QString recibo = QStringLiteral("01/06/2005 10:21:05");
    std::vector<TCaso> casos;
    // Refusals 1 to 17 are shown as 0157 to 0173; 18 is recorded as 250; an unknown answer
    // says the file could not be sent; an accepted send without number or receipt time is
    // recorded as 352 or 353.
    for (int resultado = 1; resultado <= 17; ++resultado)
        casos.push_back({resultado, protocolo, recibo, QStringLiteral("0%1").arg(156 + resultado), {}});
    casos.push_back({18, protocolo, recibo, QString(), {250}});
    // Result 25 falls outside the numbered refusals and gets "0173", the same message as result
    // 17.
    casos.push_back({25, protocolo, recibo, QStringLiteral("0173"), {}});
    // Result 0 means accepted. A protocol without digits is recorded as inconsistency 352. An
    // impossible date such as 31 February, or an empty receipt, is recorded as 353.
    casos.push_back({0, QStringLiteral(" ... "), recibo, QString(), {352}});
    casos.push_back({0, protocolo, QStringLiteral("31/02/2005 10:00:00"), QString(), {353}});
    casos.push_back({0, protocolo, QString(), QString(), {353}});
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.resultado);
        F g;
        g.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        g.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        g.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"));
        g.Canal().resultado = caso.resultado;
        g.Canal().protocolo = caso.protocolo;
        g.Canal().recibo = caso.recibo;
        // Retrato is taken before the writer is built so that anything Gerar changes shows as a
        // difference.
        const auto antes = g.Retrato();
        auto gerado = g.Arquivo(F::Configuracao());
        EXPECT_FALSE(gerado->Gerar());
        EXPECT_EQ(g.Canal().envios.size(), 1u);
        EXPECT_EQ(gerado->ResultadoCanal(), caso.resultado);
        EXPECT_EQ(gerado->MensagemResultado(), caso.mensagem);
        EXPECT_EQ(g.Inconsistencias(), caso.inconsistencias);
        EXPECT_EQ(g.Retrato(), antes);
        EXPECT_TRUE(g.ArquivosTemporarios().isEmpty()) << g.ArquivosTemporarios().join(' ').toStdString();
    }
}

// Configuracao(true) selects test mode. The channel is never called, not even for the certificate,
// and the protocol is "123456" followed by the clock to the millisecond.
TEST_F(TArqRescisorioTest, TestModeSendsNothingAndTakesTheProtocolFromTheClock) {
    UmVinculo();
    ASSERT_TRUE(Gerar(F::Configuracao(true)));
    EXPECT_TRUE(f.Canal().envios.empty());
    EXPECT_EQ(f.Canal().chamadasCertificado, 0);
    // The clock stood at 10:20:30.123; the guide identifier needed no pause.
    EXPECT_EQ(arquivo->ProtocoloEnviado(), "12345620050601102030123");
    EXPECT_EQ(TDataHora::ParaDataHora(arquivo->DataEnvio()).date(), QDate(2005, 6, 1));
    // The send time keeps the clock's second but not its 123 milliseconds, or this comparison with
    // 10:20:30 would fail.
    EXPECT_EQ(TDataHora::ParaDataHora(arquivo->DataEnvio()).time(), QTime(10, 20, 30));
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = ? AND "
                       "CO_CERTIFICADO_DIGITAL IS NULL",
                       {"12345620050601102030123"}),
              1);
    // Without a certificate, positions 469 to 494 of the header stay blank and the protocol row
    // stores a null certificate.
    EXPECT_EQ(arquivo->Linhas()[0].mid(468, 26), QString(26, QLatin1Char(' ')));
    EXPECT_TRUE(f.ArquivosTemporarios().isEmpty());
}

// Kept files go to a sub-folder named by the clock: the scratch folder itself is emptied at
// every start and exit, its sub-folders are not.
TEST_F(TArqRescisorioTest, KeptFileGoesToADatedSubFolderWithoutItsCompanion) {
    UmVinculo();
    // The second flag of Configuracao asks for the file to be kept. It is still sent, and then
    // moved out of the scratch folder's top level.
    ASSERT_TRUE(Gerar(F::Configuracao(false, true)));
    EXPECT_TRUE(f.ArquivosTemporarios().isEmpty()) << f.ArquivosTemporarios().join(' ').toStdString();
    const QString caminho = f.Instalacao().PastaTemp() + "/Arquivos_20050601_102030/VASK20050601102030.VSK";
    EXPECT_EQ(arquivo->ArquivoGuardado(), caminho);
    // chopped(4) drops ".VSK", so this checks that no ".VS1" companion sits beside the kept file.
    EXPECT_FALSE(QFile::exists(caminho.chopped(4) + ".VS1"));
    QFile guardado(caminho);
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    EXPECT_EQ(guardado.readAll(), f.Canal().envios.at(0).conteudo);
    EXPECT_FALSE(f.Canal().envios.at(0).controle.isEmpty());
}

// Five questions happen in a run with three bonds. `perguntas` 0 and 1 cancel before the first and
// second bond, 3 cancels after the last bond and 4 cancels just before the send.
TEST_F(TArqRescisorioTest, CancelledRunSendsNothingAndRollsBack) {
    // Asked before each of the three bonds, after the last one and before the send.
    for (const int perguntas : {0, 1, 3, 4}) {
        SCOPED_TRACE(perguntas);
        F g;
        g.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        g.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        g.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"));
        g.Vinculo(F::kEmpresaA, F::kCarla, QStringLiteral("CARLA"));
        const auto antes = g.Retrato();
        TProgressoCancelado progresso(perguntas);
        auto gerado = g.Arquivo(F::Configuracao());
        gerado->DefinirProgresso(&progresso);
        EXPECT_FALSE(gerado->Gerar());
        // A cancelled run is not a failure with inconsistencies. No row is recorded, the snapshot
        // is unchanged and nothing is sent.
        EXPECT_TRUE(gerado->Cancelado());
        EXPECT_TRUE(g.Canal().envios.empty());
        EXPECT_EQ(g.Retrato(), antes);
        EXPECT_TRUE(g.Inconsistencias().empty());
        EXPECT_TRUE(g.ArquivosTemporarios().isEmpty());
    }
}

TEST_F(TArqRescisorioTest, FailedCalculationStopsAfterItsBondWithoutItsRecord) {
    TresVinculos();
    // A negative remuneration gives a negative deposit: the calculation fails.
    f.Alterar("SFGTBG06_INFORMACAO_RESCISAO", "VR_REMUNERACAO_RESCISAO = ?", {-500.0}, F::kEmpresaA,
              F::kBruno);
    const auto antes = f.Retrato();
    EXPECT_FALSE(Gerar());
    EXPECT_EQ(Tipos(arquivo->Linhas()), (std::vector<std::string>{"00", "10", "40", "42"}));
    // Inconsistency 422 names Bruno, his employer and the responsible party. The snapshot still
    // matches although this row was added, so the inconsistency outlives the rollback.
    EXPECT_EQ(f.Inconsistencias(), std::vector<int>{422});
    EXPECT_EQ(
        f.Contar("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_MENSAGEM = 422 AND "
                 "CO_PIS_INCONSISTENCIA = ? AND NU_INSCRICAO_EMPRESA = ? AND NO_EMPREGADO = 'BRUNO' AND "
                 "NU_INSCRICAO_RSPNL_INCNA = ?",
                 {F::kBruno, F::kEmpresaA, F::kResponsavel}),
        1);
    EXPECT_TRUE(f.Canal().envios.empty());
    EXPECT_EQ(f.Retrato(), antes);
    EXPECT_TRUE(arquivo->MensagemResultado().isEmpty());
}

TEST_F(TArqRescisorioTest, FineBaseBelowTheMinimumWritesTheBondAndStops) {
    TresVinculos();
    // A minimum of 5000 for category 1 puts every bond's fine base of 1138.76 below it. The first
    // bond, Ana, is written and the run stops with 449 before the second.
    f.Banco().Execute("UPDATE SFGTBT14_ALIQUOTA_CALCULO_DPSTO SET VR_SALDO_RESCISORIO_MINIMO = 5000 "
                      "WHERE NU_CATEGORIA = 1");
    EXPECT_FALSE(Gerar());
    EXPECT_EQ(Tipos(arquivo->Linhas()), (std::vector<std::string>{"00", "10", "40", "42"}));
    EXPECT_EQ(f.Inconsistencias(), std::vector<int>{449});
    EXPECT_TRUE(f.Canal().envios.empty());
}

TEST_F(TArqRescisorioTest, MissingBalanceIndexIsKeptAfterTheRollbackAndFailsTheRun) {
    UmVinculo();
    // A bank balance credited in March: its JAM needs the February index, which is missing.
    f.Alterar("SFGTBG06_INFORMACAO_RESCISAO", "IC_ORIGEM_SALDO_RESCISORIO = 'C'", {}, F::kEmpresaA, F::kAna);
    f.Banco().Execute("INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                      "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NU_SITUACAO_CONTA_EMPREGADO, "
                      "DT_CREDITO_JUROS) VALUES (1, ?, ?, 1, ?, 5, 1, ?)",
                      {F::kEmpresaA, F::kAna, TValor::Data(F::kAdmissao), TValor::Data(QDate(2005, 3, 10))});
    const auto antes = f.Retrato();
    EXPECT_FALSE(Gerar());
    EXPECT_EQ(f.Inconsistencias(), std::vector<int>{372});
    // The inconsistency's field content starts with the missing month, "02/2005".
    EXPECT_EQ(
        f.Contar(
            "SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE DE_CONTEUDO_CAMPO LIKE '02/2005%' "
            "AND CO_PIS_INCONSISTENCIA = ?",
            {F::kAna}),
        1);
    EXPECT_TRUE(f.Canal().envios.empty());
    EXPECT_EQ(f.Retrato(), antes);
}

TEST_F(TArqRescisorioTest, RecordOfTheWrongLengthIsRefused) {
    struct TCaso {
        const char* descricao;
        const char* tipo;
        double pensao;
    };
    // Both cases make the 40 record a length other than 500. A five-digit percentage field cannot
    // hold 1000.00, and type X writes no amount fields.
    const TCaso casos[] = {
        {"a percentage of 1000.00 needs six digits of the five", "P", 1000},
        {"an alimony type other than N, P or V leaves out its amounts", "X", 0},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        F g;
        g.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        g.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        g.Alterar("SFGTBG06_INFORMACAO_RESCISAO", "IC_TIPO_PNSO_ALMNA = ?, VR_PENSAO_ALMNA = ?",
                  {caso.tipo, caso.pensao}, F::kEmpresaA, F::kAna);
        auto gerado = g.Arquivo(F::Configuracao());
        EXPECT_FALSE(gerado->Gerar());
        // The refused 40 record is not kept in Linhas, so only the header and the employer record
        // remain.
        EXPECT_EQ(Tipos(gerado->Linhas()), (std::vector<std::string>{"00", "10"}));
        EXPECT_EQ(g.Inconsistencias(), std::vector<int>{377});
        // NU_LINHA_ERRO 3 is the line the 40 record would have taken, after the 00 and 10 records.
        EXPECT_EQ(g.Contar("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_LINHA_ERRO = 3 AND "
                           "CO_REGISTRO = '40'"),
                  1);
        EXPECT_TRUE(g.Canal().envios.empty());
    }
}

TEST_F(TArqRescisorioTest, PendingRegistrationChangeIsFlaggedOnTheWorker) {
    UmVinculo();
    // A confirmed pending change of type 406 for Ana's bond flips position 124 of her worker
    // record from "N" to "S".
    f.Banco().Execute("INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                      "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, IC_CONFIRMACAO, "
                      "NU_EMPREGADO_TAVRA_ALT_CDSTL) VALUES (1, ?, ?, 1, ?, 406, 'S', 7)",
                      {F::kEmpresaA, F::kAna, TValor::Data(F::kAdmissao)});
    ASSERT_TRUE(Gerar());
    EXPECT_EQ(Campo(f.LinhasEnviadas()[2], 124, 1), "S");
}

// The bank got the file but the run failed (no protocol number came back), so its guides were
// rolled back; a retry in the same second still never repeats one of the failed run's guide
// identifiers, and the identifiers of a closed collection are found among the stored guides.
TEST_F(TArqRescisorioTest, RetryInTheSameSecondNeverRepeatsAGuideIdentifier) {
    // With the protocol cleared, the channel accepts the file but returns no number, so the first
    // run fails after the send and rolls back its guides.
    TresVinculos();
    f.Canal().protocolo.clear();
    EXPECT_FALSE(Gerar());
    f.Canal().protocolo = QStringLiteral("2005.0601.0000.0042");
    ASSERT_TRUE(Gerar());
    ASSERT_EQ(f.Canal().envios.size(), 2u);

    std::vector<QString> identificadores;
    for (size_t envio = 0; envio < 2; ++envio)
        for (const int linha : {1, 7})
            identificadores.push_back(f.LinhasEnviadas(envio)[linha].mid(216 + 27, 17));
    // The failed run named 10:20:30 for both roots; the retry waited for 10:20:31 (877 ms).
    EXPECT_EQ(identificadores[0], QStringLiteral("15253723034445551"));
    EXPECT_EQ(identificadores[1], QStringLiteral("15253723045556661"));
    EXPECT_EQ(identificadores[2], QStringLiteral("15253723134445551"));
    EXPECT_EQ(identificadores[3], QStringLiteral("15253723145556661"));
    EXPECT_EQ(f.Relogio().Esperado(), 877);

    // IdentificadorGravado reports whether a stored guide carries the identifier, and sets `ok` to
    // whether the lookup itself worked. Only the retry's identifiers are found.
    TGuiaEmpresa guias(&f.Banco());
    bool ok = false;
    EXPECT_TRUE(guias.IdentificadorGravado(identificadores[2], ok));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(guias.IdentificadorGravado(identificadores[3], ok));
    EXPECT_FALSE(guias.IdentificadorGravado(identificadores[0], ok)); // rolled back with its run
    EXPECT_TRUE(ok);
}

} // namespace

namespace {

// A worker with two bonds in one employer (admitted twice) has two lines in the employer's guide:
// the key of a worker line includes the admission date, so neither is lost.
TEST_F(TArqRescisorioTest, TwoBondsOfOneWorkerInOneEmployerKeepTwoGuideLines) {
    UmVinculo();
    // Admissao gives Ana a second bond at A admitted in 1998. Both bonds get their own 40/42 pair
    // inside the same 10/80 bracket.
    f.Admissao(F::kEmpresaA, F::kAna, QDate(1998, 2, 2));
    ASSERT_TRUE(Gerar()) << arquivo->MensagemResultado().toStdString();
    const QStringList linhas = f.LinhasEnviadas();
    EXPECT_EQ(Tipos(linhas), (std::vector<std::string>{"00", "10", "40", "42", "40", "42", "80", "90"}));
    const QString linhaDigitavel = TCodigoBarras::LinhaDigitavel(linhas[1].mid(216, 44));
    // Both guide lines share the bar code and the PIS. Only DT_ADMISSAO_GUIA tells them apart, so
    // ordering by it puts 1998 first.
    auto admissoes = f.Banco().Query("SELECT DT_ADMISSAO_GUIA FROM SFGTBG09_GUIA_INDIVIDUAL WHERE CO_BARRAS = ? "
                                     "AND NU_PIS_GUIA = ? ORDER BY DT_ADMISSAO_GUIA",
                                     {linhaDigitavel, F::kAna});
    ASSERT_EQ(admissoes->Quantidade(), 2);
    EXPECT_EQ(admissoes->LinhaEm(0).at(0).AsDate(), QDate(1998, 2, 2));
    EXPECT_EQ(admissoes->LinhaEm(1).at(0).AsDate(), F::kAdmissao);
}

} // namespace
