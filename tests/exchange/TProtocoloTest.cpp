/*
 * Exercises TProtocolo against a test database. It covers inserting a protocol and reading it
 * back, and the provisional protocol that collects lines, companies and workers before it is
 * confirmed under its real key. It also covers per-company totals, listing by kind, recording the
 * bank's answer by file identifier or bar code, and writing the control file beside a sent file. A
 * protocol row and its SFGTBG14, SFGTBG15 and SFGTBG16 rows are keyed by protocol number and send
 * time, and the tests query those tables directly to see what each call stored. The whole-table
 * counts assume each test's TBancoTeste starts with no protocols.
 */
#include "TProtocolo.h"

#include "EBancoDados.h"
#include "TArquivoControle.h"
#include "TBancoTeste.h"
#include "TEscopoTransacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Send time with seconds set; it is part of the protocol key, so it must round-trip exactly
// through the database.
const TDateTime kEnvio = TDataHora::DeDataHora(QDateTime(QDate(2010, 7, 12), QTime(14, 5, 9)));

class TProtocoloTest : public ::testing::Test {
protected:
    TIbxUtils& banco() { return m_Teste.Banco(); }
    // Runs a query with optional bound parameters and reads its first value as an integer; used
    // only with COUNT(*) queries.
    int Contar(const QString& sql, const TParametros& parametros = {}) {
        return banco().Query(sql, parametros)->Valor(0).AsInteger();
    }
    // A protocol of the kind with its companies A (two workers) and B (one worker) and lines.
    void Preencher(TProtocolo& protocolo) {
        ASSERT_TRUE(protocolo.IncluirEnvioEmpresa({1, 111, QStringLiteral("A"), 0, QString(), NullDate}));
        // Company B gets no name, which is later read back as a null NO_RAZAO_SOCIAL.
        ASSERT_TRUE(protocolo.IncluirEnvioEmpresa({1, 222, QString(), 0, QString(), NullDate}));
        // The worker amounts feed the totals checked later: 100.10 and 0.25 under company 111, and
        // 7 under 222.
        ASSERT_TRUE(protocolo.IncluirEnvioEmpregado(
            {1, 111, 10000000001, 1, TDataHora::DeData(QDate(2001, 3, 1)), QStringLiteral("ANA"), 100.10,
             QStringLiteral("I1"), TDataHora::DeData(QDate(2010, 5, 20))}));
        ASSERT_TRUE(
            protocolo.IncluirEnvioEmpregado({1, 111, 10000000002, 1, TDataHora::DeData(QDate(2001, 3, 1)),
                                             QString(), 0.25, QString(), NullDate}));
        ASSERT_TRUE(
            protocolo.IncluirEnvioEmpregado({1, 222, 10000000003, 1, TDataHora::DeData(QDate(2001, 3, 1)),
                                             QString(), 7, QString(), NullDate}));
        // Three lines, matching the three rows expected in SFGTBG14_OCORRENCIA_GUIA.
        for (int linha = 1; linha <= 3; ++linha)
            ASSERT_TRUE(protocolo.IncluirLinha(linha, QStringLiteral("LINHA %1").arg(linha)));
    }

    TBancoTeste m_Teste;
};

TEST_F(TProtocoloTest, InsertLeavesUnknownColumnsOutAndLooksTheKindUpByDescription) {
    TProtocolo protocolo(&banco());
    protocolo.DefinirProtocolo(QStringLiteral("P1"));
    protocolo.DefinirDataEnvio(kEnvio);
    protocolo.DefinirDescricaoArquivo(QStringLiteral("Solicitação de Saldo Rescisório"));
    // Only number, send time and description are set. The kind is found from the description, and
    // the columns left unset are stored as null, as the count below shows.
    ASSERT_TRUE(protocolo.Incluir());
    EXPECT_EQ(protocolo.TipoArquivo(), 7);
    ASSERT_TRUE(protocolo.ConsultarPorProtocolo(QStringLiteral("P1")));
    // Neither value was set by the test: after a plain insert, the identifier reads "1" and the
    // validity flag reads "S".
    EXPECT_EQ(protocolo.IdentificadorArquivo(), "1");
    EXPECT_EQ(protocolo.ArquivoValido(), "S");
    EXPECT_EQ(protocolo.DataEnvio(), kEnvio);
    EXPECT_EQ(protocolo.DescricaoArquivo(), "Solicitação de Saldo Rescisório");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_CERTIFICADO_DIGITAL IS NULL AND "
                     "DT_RETORNO_PROTOCOLO IS NULL AND NU_ARQUIVO = 7"),
              1);
    // The same key again is refused as a database failure, not raised.
    EXPECT_FALSE(protocolo.Incluir());
    // The code recorded for the duplicate key, read after Incluir returns false.
    EXPECT_EQ(protocolo.CodigoErro(), "0144");
}

TEST_F(TProtocoloTest, ConfirmingTheProvisionalKeyCarriesLinesCompaniesAndWorkers) {
    // Everything from the provisional insert to the confirmation runs inside this scope, which is
    // committed by Confirmar below.
    TEscopoTransacao transacao(banco());
    TProtocolo protocolo(&banco());
    protocolo.DefinirTipoArquivo(3);
    // The provisional row holds 'XX' as number and identifier and a fixed placeholder send time,
    // as the count below checks.
    ASSERT_TRUE(protocolo.IncluirProvisorio());
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = 'XX' AND "
                     "NU_IDENTIFICADOR_ARQUIVO = 'XX' AND DT_ENVIO_PROTOCOLO = ?",
                     {TValor::DataHora(QDateTime(QDate(2004, 1, 1), QTime(0, 0)))}),
              1);
    // Lines, companies and workers are stored under the provisional key before it is confirmed.
    Preencher(protocolo);
    // Totals are computed while workers exist; without workers this call returns false, as a later
    // test shows.
    ASSERT_TRUE(protocolo.TotalizarEnvioEmpresas());
    protocolo.DefinirProtocolo(QStringLiteral("20100712000099"));
    protocolo.DefinirIdentificadorArquivo(QStringLiteral("ID-30"));
    protocolo.DefinirDataEnvio(kEnvio);
    // Moves the provisional row and all its dependent rows to the number and send time set just
    // above, and stores the new identifier.
    ASSERT_TRUE(protocolo.ConfirmarProtocolo());
    transacao.Confirmar();

    const TParametros chave{"20100712000099", TValor::DataHora(kEnvio)};
    const QString doProtocolo = QStringLiteral(" WHERE CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ?");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = 'XX'"), 0);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO" + doProtocolo +
                         " AND NU_IDENTIFICADOR_ARQUIVO = "
                         "'ID-30'",
                     chave),
              1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG14_OCORRENCIA_GUIA" + doProtocolo, chave), 3);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA" + doProtocolo, chave), 2);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO" + doProtocolo, chave), 3);

    // Totals per company: 100.10 + 0.25 and 7.00; unknown name left empty.
    auto empresas = protocolo.EmpresasDoEnvio();
    ASSERT_TRUE(empresas);
    ASSERT_EQ(empresas->Quantidade(), 2);
    // Company 111's total is 100.10 + 0.25 = 100.35; rows come back with company 111 first.
    EXPECT_DOUBLE_EQ(empresas->LinhaEm(0).at(empresas->IndiceColuna("VR_TOTAL_RECOLHIDO")).AsFloat(), 100.35);
    EXPECT_EQ(empresas->LinhaEm(0).at(empresas->IndiceColuna("NU_ENVIO_EMPRESA")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(empresas->LinhaEm(1).at(empresas->IndiceColuna("VR_TOTAL_RECOLHIDO")).AsFloat(), 7.0);
    EXPECT_TRUE(empresas->LinhaEm(1).at(empresas->IndiceColuna("NO_RAZAO_SOCIAL")).IsNull());
    auto empregados = protocolo.EmpregadosDoEnvio(1, 111);
    ASSERT_TRUE(empregados);
    ASSERT_EQ(empregados->Quantidade(), 2);
    EXPECT_EQ(empregados->LinhaEm(0).at(empregados->IndiceColuna("NO_EMPREGADO")).AsString(), "ANA");
    // The second worker was given an empty movement code, which is stored as null.
    EXPECT_TRUE(empregados->LinhaEm(1).at(empregados->IndiceColuna("CO_MOVIMENTACAO")).IsNull());

    // Deleting the protocol takes everything under its key with it.
    ASSERT_TRUE(protocolo.Excluir());
    // Whole-table counts work here because this protocol is the only one the test created.
    for (const char* tabela : {"SFGTBG13_PROTOCOLO", "SFGTBG14_OCORRENCIA_GUIA", "SFGTBG15_ENVIO_EMPRESA",
                               "SFGTBG16_ENVIO_EMPREGADO"})
        EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabela)), 0) << tabela;
}

TEST_F(TProtocoloTest, ConfirmationFailsWithoutAProvisionalRowOrOnATakenKey) {
    TProtocolo existente(&banco());
    existente.DefinirProtocolo(QStringLiteral("P1"));
    existente.DefinirDataEnvio(kEnvio);
    ASSERT_TRUE(existente.Incluir());

    TProtocolo protocolo(&banco());
    protocolo.DefinirProtocolo(QStringLiteral("P2"));
    protocolo.DefinirDataEnvio(kEnvio);
    // ConfirmarProtocolo needs a provisional row to exist, and here none does.
    EXPECT_FALSE(protocolo.ConfirmarProtocolo()); // nothing was provisional

    ASSERT_TRUE(protocolo.IncluirProvisorio());
    protocolo.DefinirProtocolo(QStringLiteral("P1"));
    protocolo.DefinirDataEnvio(kEnvio);
    // P1 with kEnvio is the key of the protocol inserted above, so confirming onto it fails and
    // the provisional row stays.
    EXPECT_FALSE(protocolo.ConfirmarProtocolo()); // the key belongs to another protocol
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = 'XX'"), 1);
}

TEST_F(TProtocoloTest, TotalsNeedWorkersAndCompanyUpdatesSetOnlyWhatIsGiven) {
    TProtocolo protocolo(&banco());
    protocolo.DefinirProtocolo(QStringLiteral("P1"));
    protocolo.DefinirDataEnvio(kEnvio);
    ASSERT_TRUE(protocolo.Incluir());
    ASSERT_TRUE(protocolo.IncluirEnvioEmpresa({1, 111, QStringLiteral("A"), 0, QString(), NullDate}));
    // One company and no workers, so totals are refused.
    EXPECT_FALSE(protocolo.TotalizarEnvioEmpresas());

    // The empty name and the zero leave those columns as stored; only the bar code and
    // DT_RECOLHIMENTO_ENVIO_EMPRESA are written, and the total stays null.
    ASSERT_TRUE(protocolo.AlterarEnvioEmpresa(
        {1, 111, QString(), 0, QStringLiteral("858"), TDataHora::DeData(QDate(2010, 7, 12))}));
    EXPECT_EQ(
        Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE NO_RAZAO_SOCIAL = 'A' AND "
               "CO_BARRAS_ENVIO_EMPRESA = '858' AND DT_RECOLHIMENTO_ENVIO_EMPRESA = DATE '2010-07-12' AND "
               "VR_TOTAL_RECOLHIDO IS NULL"),
        1);
}

TEST_F(TProtocoloTest, ListsByKindsAndRecordsTheBanksAnswer) {
    struct TLinha {
        const char* numero;
        int tipo;
        const char* identificador;
        int dia;
    };
    // Rows are out of order on purpose: R2 is sent a day after R1 but inserted first, and E1 has
    // kind 6, outside the kinds asked for.
    for (const TLinha linha : {TLinha{"R2", 3, "ID-R2", 2}, TLinha{"S1", 7, "ID-S1", 1},
                               TLinha{"R1", 3, "ID-R1", 1}, TLinha{"E1", 6, "ID-E1", 1}}) {
        TProtocolo protocolo(&banco());
        protocolo.DefinirProtocolo(QLatin1String(linha.numero));
        protocolo.DefinirDataEnvio(TDataHora::DeData(QDate(2010, 7, linha.dia)));
        protocolo.DefinirTipoArquivo(linha.tipo);
        protocolo.DefinirIdentificadorArquivo(QLatin1String(linha.identificador));
        ASSERT_TRUE(protocolo.Incluir());
    }
    // Ordered by the kind's description ("Arquivo de Recolhimento..." before "Solicitação de
    // Saldo..."), then by send time.
    TProtocolo lista(&banco());
    // Walked as a cursor with Fim and Proximo; the expected order is R1 then R2 by send time
    // within kind 3, then S1.
    ASSERT_TRUE(lista.ListarPorTipos({3, 7}));
    QStringList numeros;
    for (; !lista.Fim(); lista.Proximo())
        numeros << lista.Protocolo();
    EXPECT_EQ(numeros, (QStringList{"R1", "R2", "S1"}));
    // An empty kind list and a list matching no rows both give false.
    EXPECT_FALSE(lista.ListarPorTipos({}));
    EXPECT_FALSE(lista.ListarPorTipos({9}));

    TProtocolo retorno(&banco());
    retorno.DefinirIdentificadorArquivo(QStringLiteral("ID-R2"));
    // The protocol is found by file identifier alone; the call sets its validity flag and its
    // return date.
    ASSERT_TRUE(retorno.RegistrarRetorno(QStringLiteral("N"), TDataHora::DeData(QDate(2010, 7, 20))));
    ASSERT_TRUE(retorno.ConsultarPorIdentificador(QStringLiteral("ID-R2")));
    EXPECT_EQ(retorno.Protocolo(), "R2");
    EXPECT_EQ(retorno.ArquivoValido(), "N");
    EXPECT_EQ(TDataHora::ParaData(retorno.DataRetorno()), QDate(2010, 7, 20));
    // Without a date the server's current date is taken.
    retorno.DefinirIdentificadorArquivo(QStringLiteral("ID-R1"));
    ASSERT_TRUE(retorno.RegistrarRetorno(QStringLiteral("S")));
    EXPECT_EQ(TDataHora::ParaData(retorno.DataRetorno()), QDate::currentDate());
    retorno.DefinirIdentificadorArquivo(QStringLiteral("NENHUM"));
    // An identifier that no protocol has gives false.
    EXPECT_FALSE(retorno.RegistrarRetorno(QStringLiteral("S")));
}

TEST_F(TProtocoloTest, ProcessedGuideStampsTheCompanyAndConfirmsItsProtocol) {
    TProtocolo protocolo(&banco());
    protocolo.DefinirProtocolo(QStringLiteral("P1"));
    protocolo.DefinirDataEnvio(kEnvio);
    protocolo.DefinirTipoArquivo(3);
    ASSERT_TRUE(protocolo.Incluir());
    // Starts from an invalid flag, so the confirmation below has something to change.
    protocolo.DefinirArquivoValido(QStringLiteral("N"));
    ASSERT_TRUE(protocolo.Alterar());
    ASSERT_TRUE(protocolo.IncluirEnvioEmpresa({1, 111, QString(), 0, QStringLiteral("LINHA48"), NullDate}));

    TProtocolo retorno(&banco());
    // A bar code that no company has still returns true.
    EXPECT_TRUE(retorno.ConfirmarPorCodigoBarras(QStringLiteral("OUTRA")));
    // Finds the protocol through the company holding this bar code; it sets the flag to "S" and
    // the return date to the current date, as checked below.
    ASSERT_TRUE(retorno.ConfirmarPorCodigoBarras(QStringLiteral("LINHA48")));
    ASSERT_TRUE(
        retorno.GravarDataProcessamento(QStringLiteral("LINHA48"), TDataHora::DeData(QDate(2010, 8, 2))));
    ASSERT_TRUE(retorno.ConsultarPorProtocolo(QStringLiteral("P1")));
    EXPECT_EQ(retorno.ArquivoValido(), "S");
    EXPECT_EQ(TDataHora::ParaData(retorno.DataRetorno()), QDate::currentDate());
    EXPECT_EQ(
        Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE DT_PROCESSAMENTO = DATE '2010-08-02'"), 1);
}

TEST_F(TProtocoloTest, ControlFileHoldsTheControlNumberOfTheFilesModificationTime) {
    const QString nome = QDir(m_Teste.Pasta()).filePath(QStringLiteral("VASK20100712140509"));
    TProtocolo protocolo(&banco());
    protocolo.DefinirNomeArquivo(nome + QStringLiteral(".VSK"));
    // Fails while the file whose time it reads does not exist.
    EXPECT_FALSE(protocolo.GravarArquivoControle()); // no ".VSK" yet

    QFile arquivo(nome + QStringLiteral(".VSK"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("00\r\n");
    arquivo.flush();
    // The modification time is set explicitly, so the expected control number does not depend on
    // when the test runs.
    const QDateTime alteracao(QDate(2026, 12, 13), QTime(9, 5, 42));
    ASSERT_TRUE(arquivo.setFileTime(alteracao, QFileDevice::FileModificationTime));
    arquivo.close();
    // Writes a .VS1 file next to the .VSK, holding the control number followed by CRLF.
    ASSERT_TRUE(protocolo.GravarArquivoControle());
    QFile controle(nome + QStringLiteral(".VS1"));
    ASSERT_TRUE(controle.open(QIODevice::ReadOnly));
    // NumeroControle takes day, month, year, hour and minute, so the 42 seconds set on the file
    // play no part.
    EXPECT_EQ(controle.readAll(),
              QByteArray::fromStdString(TArquivoControle::NumeroControle(13, 12, 2026, 9, 5)) + "\r\n");
}

} // namespace
