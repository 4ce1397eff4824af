/*
 * Tests TRecepcaoArquivos::Receber, which checks for a responsible company and for the certificate
 * before asking the channel to receive, and turns each channel result into a message code and
 * type. A local channel stub counts receive calls and returns chosen results.
 * TApresentadorGravador records the dialogs shown, which Mensagens reduces to code and type. SetUp
 * inserts one company whose inscription matches the stub's default certificate.
 */
#include "TRecepcaoArquivos.h"
#include "TAmbiente.h"
#include "TApresentadorGravador.h"
#include "TBancoTeste.h"
#include "TCanalTransmissao.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificadoCanal.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// A channel that answers a chosen receive result and a chosen certificate.
class TCanalFixo : public TCanalTransmissao {
public:
    // The value ReceberVASK returns, which Receber passes back unchanged.
    int resultadoRecepcao = 0;
    int chamadasRecepcao = 0;
    int resultadoCertificado = 0;
    // Type 01 followed by the inscription of the company SetUp inserts, so the default certificate
    // is accepted.
    QString certificado = QStringLiteral("0111222333000181");

    int EnviarVASK(const QString&, QString&, QString&, const QString&, const QString&) override { return 1; }
    int ReceberVASK(const QString& aplicacao) override {
        ++chamadasRecepcao;
        // Any application name other than "VASK" raises, so Receber must pass exactly that name.
        if (aplicacao != QLatin1String("VASK"))
            throw std::runtime_error("unexpected application");
        return resultadoRecepcao;
    }
    int ConsultarVASK(QStringList&, const QByteArray&, qint16, const QString&) override { return 999; }
    int ObterArqMsgVASK(qint32, QByteArray&, const QString&) override { return 1; }
    int ExcluirVASK(qint32, const QString&) override { return 0; }
    // The text is filled even when the result signals failure.
    int ObterInfoCertVASK(QString& texto) override {
        texto = certificado;
        return resultadoCertificado;
    }
};

class TRecepcaoArquivosTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Utilitarios.DefinirBanco(&m_Teste.Banco());
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirCanal(&m_Canal);
        m_Teste.Banco().Execute(
            "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
            "NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (1, 11222333000181, 'RESP', 'R')");
    }
    void Configurar(const QString& linha) {
        m_Ambiente.DefinirConfiguracao(TConfiguracao::DeLinhas({linha}));
    }
    int Receber() {
        // Built anew on each call from the current configuration, so a Configurar before Receber
        // takes effect.
        TVerificadorCertificadoCanal certificado(m_Utilitarios, m_Ambiente.Configuracao());
        return TRecepcaoArquivos(m_Teste.Banco(), m_Utilitarios, m_Ambiente, certificado).Receber();
    }
    // Each dialog becomes its first six characters, a slash and its type number, e.g. "RA0197/1".
    QStringList Mensagens() const {
        QStringList textos;
        for (const TDialogoMensagem& dialogo : m_Gravador.Dialogos())
            textos << dialogo.texto.left(6) + QLatin1Char('/') +
                          QString::number(static_cast<int>(dialogo.tipo));
        return textos;
    }

    TBancoTeste m_Teste;
    TApresentadorGravador m_Gravador;
    TUtilitarios m_Utilitarios;
    TAmbiente m_Ambiente;
    TCanalFixo m_Canal;
};
} // namespace

TEST(TRecepcaoArquivosResultadoTest, CadaResultadoDoCanalEmSuaMensagem) {
    struct Caso {
        int resultado;
        const char* codigo;
        int tipo;
    };
    // Only results 0 and 1 show type 2; results 4 to 7, 10, 12 and unlisted values such as 17, -1
    // and 999 all map to RA0162.
    const Caso casos[] = {
        {0, "RA0006", 2},  {1, "RA0196", 2},  {2, "RA0256", 1},  {3, "RA0197", 1},
        {4, "RA0162", 1},  {5, "RA0162", 1},  {6, "RA0162", 1},  {7, "RA0162", 1},
        {8, "RA0198", 1},  {9, "RA0199", 1},  {10, "RA0162", 1}, {11, "RA0200", 1},
        {12, "RA0162", 1}, {17, "RA0162", 1}, {-1, "RA0162", 1}, {999, "RA0162", 1},
    };
    for (const Caso& caso : casos) {
        const auto mensagem = TRecepcaoArquivos::MensagemDoResultado(caso.resultado);
        EXPECT_EQ(mensagem.codigo, QString::fromLatin1(caso.codigo)) << caso.resultado;
        EXPECT_EQ(mensagem.tipo, caso.tipo) << caso.resultado;
    }
}

TEST_F(TRecepcaoArquivosTest, ResultadoDoCanalMostrado) {
    m_Canal.resultadoRecepcao = 3;
    EXPECT_EQ(Receber(), 3);
    EXPECT_EQ(Mensagens(), QStringList{"RA0197/1"});

    m_Gravador.Limpar();
    m_Canal.resultadoRecepcao = 12;
    EXPECT_EQ(Receber(), 12);
    EXPECT_EQ(Mensagens(), QStringList{"RA0162/1"});
    // Both calls reached the channel.
    EXPECT_EQ(m_Canal.chamadasRecepcao, 2);
}

TEST_F(TRecepcaoArquivosTest, CertificadoDeOutraInscricaoOuAusenteRecusaSemChamarOCanal) {
    // A certificate for another inscription is refused with FE0380, and a failed certificate call
    // with FE0261; both return -1.
    m_Canal.certificado = QStringLiteral("0199888777000166");
    EXPECT_EQ(Receber(), -1);
    m_Canal.resultadoCertificado = 1;
    EXPECT_EQ(Receber(), -1);
    EXPECT_EQ(Mensagens(), (QStringList{"FE0380/1", "FE0261/1"}));
    EXPECT_EQ(m_Canal.chamadasRecepcao, 0);
}

TEST_F(TRecepcaoArquivosTest, ModoDeTesteNaoChamaOCanal) {
    // With this setting, Receber returns 0 and shows RA0494 without consulting the certificate or
    // the channel.
    Configurar(QStringLiteral("SELECIONA_ARQUIVO_TELVIA=N"));
    m_Canal.resultadoCertificado = 1; // would refuse if it were asked
    EXPECT_EQ(Receber(), 0);
    EXPECT_EQ(Mensagens(), QStringList{"RA0494/2"});
    EXPECT_EQ(m_Canal.chamadasRecepcao, 0);
}

TEST_F(TRecepcaoArquivosTest, SemResponsavelNadaERecebido) {
    // With no company row, Receber stops at RA0502 before reaching the channel.
    m_Teste.Banco().Execute("DELETE FROM SFGTBG02_EMPRESA");
    EXPECT_EQ(Receber(), -1);
    EXPECT_EQ(Mensagens(), QStringList{"RA0502/1"});
    EXPECT_EQ(m_Canal.chamadasRecepcao, 0);
}
