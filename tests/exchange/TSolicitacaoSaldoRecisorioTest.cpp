/*
 * Tests the terminal-balance request. Vinculos lists the bonds to ask about. Solicitar writes a
 * request file of employer and worker lines into a folder, sends it with service "GES", stores a
 * protocol of file kind 7 with its companies and workers, and removes both the file and its
 * companion. The fixture fixes the file identifier so that header lines compare exactly, and SetUp
 * gives employer A two workers and employer B one. Refusals and a missing protocol store nothing,
 * and test mode skips the channel.
 */
#include "TSolicitacaoSaldoRecisorio.h"

#include "TFixturaFechamento.h"
#include "TInstalacao.h"
#include "TRegistro.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

// Returned for every request, so the header's 30-character identifier is known in advance.
const QString kIdentificador = QStringLiteral("200506011020301230000000001234");

class TSolicitacaoSaldoRecisorioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Pasta.isValid());
        f.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Empresa(F::kEmpresaB, QStringLiteral("EMPRESA B"));
        f.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"), 0);
        f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"), 0);
        f.Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA"), 0);
    }

    std::unique_ptr<TSolicitacaoSaldoRecisorio> Solicitacao(const TConfiguracao& configuracao) {
        auto solicitacao =
            std::make_unique<TSolicitacaoSaldoRecisorio>(&f.Banco(), f.Utilitarios(), configuracao, f.Relogio());
        solicitacao->DefinirIdentificador([](const QString&) { return kIdentificador; });
        return solicitacao;
    }

    // The scratch folder under the temporary directory, which Solicitar has to be able to create.
    QString Pasta() const { return m_Pasta.filePath(QStringLiteral("VASK/TEMP")); }

    F f;
    QTemporaryDir m_Pasta;
};

// Two workers of one employer and one of another, listed out of order and one twice: records
// 0, 1, 2, 2, 1, 2, 9 numbered from 000001, sent with "GES", the protocol of kind 7 with its
// lines, companies and workers.
TEST_F(TSolicitacaoSaldoRecisorioTest, RequestIsWrittenByEmployerAndSentUnderAProtocol) {
    auto solicitacao = Solicitacao(F::Configuracao());
    std::vector<TChaveVinculo> vinculos = TSolicitacaoSaldoRecisorio::Vinculos(f.Banco());
    ASSERT_EQ(vinculos.size(), 3u);
    // Reversed, and with the first bond repeated, the input is out of order and holds a duplicate.
    // The file still groups workers under their employer and lists each worker once.
    std::reverse(vinculos.begin(), vinculos.end());
    vinculos.push_back(vinculos.front());
    ASSERT_TRUE(solicitacao->Solicitar(Pasta(), vinculos)) << solicitacao->MensagemResultado().toStdString();
    EXPECT_EQ(solicitacao->MensagemResultado(), "0005");

    ASSERT_EQ(f.Canal().envios.size(), 1u);
    EXPECT_EQ(f.Canal().envios[0].servico, "GES");
    EXPECT_EQ(f.Canal().envios[0].aplicacao, "VASK");
    EXPECT_TRUE(f.Canal().envios[0].arquivo.endsWith("/VASK/TEMP/SolicitacaoIS.VSK"));
    EXPECT_FALSE(f.Canal().envios[0].controle.isEmpty());
    const QStringList linhas = f.LinhasEnviadas();
    // The header's date is the database server's.
    const QString hoje = QLocale::c().toString(
        TDataHora::ParaData(TConsultasSistema(f.Banco()).DataHoraServidor(true)), QStringLiteral("ddMMyyyy"));
    // The header holds record type 0, inscription type 1, the responsible party's 14 digits, the
    // server's date, six blanks, a 1, the identifier and the sequence, 67 characters in all. Each
    // employer line is followed by its worker lines, and the trailer's count is 2.
    const QStringList esperadas{
        "0111222333000181" + hoje + "      " "1" + kIdentificador + "000001",
        "1133444555000172" + QString(10, ' ') + "1" + QString(34, ' ') + "000002",
        "2133444555000172" "10000000001" "01" "01032001" + QString(24, ' ') + "000003",
        "2133444555000172" "10000000002" "01" "01032001" + QString(24, ' ') + "000004",
        "1144555666000133" + QString(10, ' ') + "1" + QString(34, ' ') + "000005",
        "2144555666000133" "10000000003" "01" "01032001" + QString(24, ' ') + "000006",
        "9000002" + QString(54, ' ') + "000007"};
    EXPECT_EQ(linhas.join('\n').toStdString(), esperadas.join('\n').toStdString());
    for (const QString& linha : linhas)
        EXPECT_EQ(linha.size(), 67);

    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE NU_ARQUIVO = 7 AND CO_PROTOCOLO = "
                       "'2005060100000042' AND NU_IDENTIFICADOR_ARQUIVO = ?",
                       {kIdentificador}),
              1);
    // One occurrence row per file line (7), one company row per employer (2) and one worker row
    // per distinct worker (3), each stored with its name.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG14_OCORRENCIA_GUIA"), 7);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE NO_RAZAO_SOCIAL IS NOT NULL"), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO WHERE NO_EMPREGADO IS NOT NULL"), 3);
    EXPECT_EQ(solicitacao->Empresas(), 2);
    EXPECT_EQ(solicitacao->Trabalhadores(), 3);
    // Neither the file nor its companion stays behind.
    EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files).isEmpty());
}

// The channel's refusals store nothing and are recorded as inconsistencies of kind 7; result 18
// is 0250. Test mode never calls the channel and stores the protocol of the clock.
TEST_F(TSolicitacaoSaldoRecisorioTest, RefusalsStoreNothingAndTestModeDoesNotCallTheChannel) {
    // The extra arguments limit the list to employer A's two bonds.
    const std::vector<TChaveVinculo> vinculos = TSolicitacaoSaldoRecisorio::Vinculos(f.Banco(), 1, F::kEmpresaA);
    ASSERT_EQ(vinculos.size(), 2u);
    const auto retrato = f.Retrato();
    struct TCaso {
        int resultado;
        const char* mensagem;
        int inconsistencia;
    };
    // Each refusal maps the channel's result to a message and records the same number as an
    // inconsistency of kind 7 that carries the responsible party's inscription.
    for (const TCaso& caso : {TCaso{1, "0157", 157}, TCaso{17, "0173", 173}, TCaso{18, "0250", 250}}) {
        SCOPED_TRACE(caso.resultado);
        f.Canal().resultado = caso.resultado;
        auto solicitacao = Solicitacao(F::Configuracao());
        EXPECT_FALSE(solicitacao->Solicitar(Pasta(), vinculos));
        EXPECT_EQ(solicitacao->MensagemResultado(), caso.mensagem);
        EXPECT_EQ(f.Retrato(), retrato);
        EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 7 AND "
                           "NU_MENSAGEM = ? AND NU_INSCRICAO_RSPNL_INCNA IS NOT NULL",
                           {caso.inconsistencia}),
                  1);
        EXPECT_TRUE(QDir(Pasta()).entryList(QDir::Files).isEmpty());
    }
    // Result 0 with no protocol number also fails and stores nothing.
    f.Canal().resultado = 0;
    f.Canal().protocolo.clear();
    EXPECT_FALSE(Solicitacao(F::Configuracao())->Solicitar(Pasta(), vinculos));
    EXPECT_EQ(f.Retrato(), retrato);

    const size_t envios = f.Canal().envios.size();
    // Configuracao(true) is test mode: no send happens, the protocol is built from the fixture
    // clock, and the two workers are stored.
    auto teste = Solicitacao(F::Configuracao(true));
    ASSERT_TRUE(teste->Solicitar(Pasta(), vinculos));
    EXPECT_EQ(f.Canal().envios.size(), envios);
    EXPECT_EQ(teste->ProtocoloEnviado(), "12345620050601102030123");
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO"), 2);
    // No kind-7 inconsistency remains after this successful request, even though each refusal
    // above left one.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 7"), 0);

    auto vazia = Solicitacao(F::Configuracao(true));
    // An empty bond list is refused with 0116.
    EXPECT_FALSE(vazia->Solicitar(Pasta(), {}));
    EXPECT_EQ(vazia->MensagemResultado(), "0116");
}

// The folder is the channel's "VASK/TEMP"; in test mode without a channel folder, the
// installation's scratch folder. A folder that cannot be made stops the request with 0227.
TEST_F(TSolicitacaoSaldoRecisorioTest, FolderComesFromTheChannelAndAFolderThatCannotBeMadeStops) {
    const QString ini = m_Pasta.filePath(QStringLiteral("registro.ini"));
    const TInstalacao instalacao(m_Pasta.filePath(QStringLiteral("instalacao")));
    // With an empty registry file, there is no folder outside test mode, and in test mode it is
    // the installation's scratch folder.
    EXPECT_EQ(TSolicitacaoSaldoRecisorio::Pasta(TRegistro(ini), instalacao, false), QString());
    EXPECT_EQ(TSolicitacaoSaldoRecisorio::Pasta(TRegistro(ini), instalacao, true), instalacao.PastaTemp());
    QFile registro(ini);
    ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
    // The registry entry's Caminho becomes the base, which gives /opt/kel/VASK/TEMP.
    registro.write("[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=/opt/kel\n");
    registro.close();
    EXPECT_EQ(TSolicitacaoSaldoRecisorio::Pasta(TRegistro(ini), instalacao, true), "/opt/kel/VASK/TEMP");

    // A plain file stands where a folder is needed, so its TEMP subfolder cannot be created.
    QFile bloqueio(m_Pasta.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    auto solicitacao = Solicitacao(F::Configuracao());
    EXPECT_FALSE(solicitacao->Solicitar(bloqueio.fileName() + QStringLiteral("/TEMP"),
                                        TSolicitacaoSaldoRecisorio::Vinculos(f.Banco())));
    EXPECT_EQ(solicitacao->MensagemResultado(), "0227");
    // Alongside the 0227 code, FalhaPasta keeps the text that explains which folder failed.
    EXPECT_TRUE(solicitacao->FalhaPasta().startsWith("Não foi possível criar o diretório temporário ("));
    EXPECT_TRUE(f.Canal().envios.empty());
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 0);
}

} // namespace
