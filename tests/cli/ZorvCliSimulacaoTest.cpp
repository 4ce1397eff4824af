// The simulation through the command line, from a new installation: demonstration index tables,
// a register written with bound statements, the opening, everybody marked, then "simular".

#include "TDecimal.h"
#include "TExecucaoCli.h"
#include "TIbxUtils.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an installation through the command line, writes two employers and two dismissed bonds
// straight into its database with Registrar, then runs the opening, the participation and the
// simulation. The first test checks that each bond's four parts add up to its totals and to the
// company total, that the late bond carries charges, and the codes for an empty participation and
// for wrong usage. The second zeroes one bond's values and follows inconsistency 0225 through the
// text and JSON outputs. Registrar must run after "init" and "indices", because it connects to the
// database file that init creates. Money is compared through Centavos.
constexpr qint64 kResponsavel = 11222333000181;
// Both bonds belong to kEmpresa. kResponsavel is stored with state "R" and kEmpresa with state
// "E", and the simulation is expected to list only kEmpresa.
constexpr qint64 kEmpresa = 33444555000172;

// Each JSON number is passed through TDecimal::Centavos to a qint64, so totals are compared as
// integers instead of as doubles.
qint64 Centavos(const QJsonValue& valor) {
    return TDecimal::Centavos(valor.toDouble());
}

// Writes rows with bound parameters as VASK_USER2004, using the installation under home.
void Registrar(const QString& home) {
    TIbxUtils banco;
    banco.DefinirCaminhoBanco(home + "/VASK/BD/ZORV.FDB");
    banco.DefinirUsuario("VASK_USER2004");
    banco.Connect();
    banco.Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                  "IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?)",
                  {1, kResponsavel, "RESPONSAVEL LTDA", "R"});
    banco.Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, NU_INSS, "
                  "IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?, ?)",
                  {1, kEmpresa, "Empresa A", 507, "E"});
    // Ana dismissed in February (late parts through the demonstration indices), Bruno in March
    // (on time) with an indemnified notice.
    struct TVinculo {
        // Primary key of the employee row, also used in the bond and termination rows.
        qint64 pis;
        const char* nome;
        QDate demissao;
        // Stored in IC_AVISO_PREVIO. The test expects Bruno's value 2 to be shown as "2 -
        // Indenizado".
        int aviso;
        // Amounts in reais. A positive saldo also selects origin "E" instead of "N".
        double anterior, rescisao, avisoPrevio, saldo;
    };
    // Ana is dismissed on 20/02/2026 with 2100.55 prior, 1500.00 at termination and a balance of
    // 5432.10. Bruno is dismissed on 11/03/2026 with 900.00 at termination, 1800.00 notice and no
    // balance.
    const TVinculo vinculos[] = {{10000000001, "ANA", QDate(2026, 2, 20), 1, 2100.55, 1500.00, 0, 5432.10},
                                 {10000000002, "BRUNO", QDate(2026, 3, 11), 2, 0, 900.00, 1800.00, 0}};
    // The same date is used as admission and option date for both bonds. It is part of the key
    // linking the bond to its termination row.
    const TValor admissao = TValor::Data(QDate(2015, 3, 2));
    for (const TVinculo& v : vinculos) {
        // For each bond, the employee row is written first, then the bond, then the termination
        // information, which is keyed by type, inscricao, pis, categoria and admission.
        banco.Execute("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)", {v.pis, v.nome});
        banco.Execute(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, "
            "IC_AVISO_PREVIO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {1, kEmpresa, v.pis, 1, admissao, admissao, TValor::Data(v.demissao), "I1", v.aviso, 0, "N"});
        banco.Execute(
            "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, "
            "VR_AVISO_PREVIO, VR_SALDO_RESCISORIO, IC_ORIGEM_SALDO_RESCISORIO, IC_TIPO_PNSO_ALMNA) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {1, kEmpresa, v.pis, 1, admissao, v.anterior, v.rescisao, v.avisoPrevio, v.saldo,
             v.saldo > 0 ? "E" : "N", "N"});
    }
}

} // namespace

TEST(ZorvCliSimulacao, TotaisSaoASomaDasPartes) {
    QTemporaryDir pasta;
    const QString home = pasta.path();
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"init"}).codigo, 0);
    const TExecucaoCli indices = TExecucaoCli::Rodar(home, {"indices", "demo", "--edital", "2026-03"});
    ASSERT_EQ(indices.codigo, 0) << indices.erro.toStdString();
    Registrar(home);
    // The opening date 12/03/2026 comes back later as the company's dataPrevistaPagamento.
    const TExecucaoCli abertura = TExecucaoCli::Rodar(home, {"abertura", "--data", "12/03/2026"});
    ASSERT_EQ(abertura.codigo, 0) << abertura.erro.toStdString() << abertura.saida.toStdString();
    const TExecucaoCli marcar = TExecucaoCli::Rodar(home, {"participacao", "marcar", "todos", "--yes"});
    ASSERT_EQ(marcar.codigo, 0) << marcar.erro.toStdString() << marcar.saida.toStdString();

    const TExecucaoCli simular = TExecucaoCli::Rodar(home, {"simular", "--json"});
    ASSERT_EQ(simular.codigo, 0) << simular.erro.toStdString() << simular.saida.toStdString();
    // falha is checked so that output that is not JSON fails with the raw text, instead of being
    // read silently as an empty object.
    QJsonParseError falha;
    const QJsonObject resultado = QJsonDocument::fromJson(simular.saida.toUtf8(), &falha).object();
    ASSERT_EQ(falha.error, QJsonParseError::NoError) << simular.saida.toStdString();
    EXPECT_EQ(resultado["resultado"].toString(), "listada");
    EXPECT_TRUE(resultado["mensagens"].toArray().isEmpty());
    EXPECT_TRUE(resultado["inconsistencias"].toArray().isEmpty());

    // The test treats element 0 as Ana and element 1 as Bruno.
    const QJsonArray vinculos = resultado["vinculos"].toArray();
    ASSERT_EQ(vinculos.size(), 2);
    qint64 somaVinculos = 0;
    for (const QJsonValue& valor : vinculos) {
        const QJsonObject vinculo = valor.toObject();
        SCOPED_TRACE(vinculo["nome"].toString().toStdString());
        const QJsonArray partes = vinculo["partes"].toArray();
        // Each part adds five amounts to soma, but only deposit and JAM to the worker's share.
        ASSERT_EQ(partes.size(), 4);
        qint64 soma = 0;
        qint64 trabalhador = 0;
        for (const QJsonValue& parte : partes) {
            const QJsonObject p = parte.toObject();
            soma += Centavos(p["deposito"]) + Centavos(p["jam"]) + Centavos(p["multa"]) +
                    Centavos(p["contribuicao"]) + Centavos(p["multaContribuicao"]);
            trabalhador += Centavos(p["deposito"]) + Centavos(p["jam"]);
        }
        EXPECT_GT(soma, 0);
        // total and totalRecolher must both equal the full sum of the parts. totalTrabalhador must
        // equal deposits plus JAM only.
        EXPECT_EQ(Centavos(vinculo["total"]), soma);
        EXPECT_EQ(Centavos(vinculo["totalRecolher"]), soma);
        EXPECT_EQ(Centavos(vinculo["totalTrabalhador"]), trabalhador);
        // The fourth part must have code "400", and its base must match the bond's baseMulta.
        EXPECT_EQ(partes[3].toObject()["codigo"].toString(), "400");
        EXPECT_EQ(Centavos(vinculo["baseMulta"]), Centavos(partes[3].toObject()["base"]));
        somaVinculos += soma;
    }
    // Ana is late: her termination month carries JAM and a fine from the demonstration indices.
    const QJsonObject anaMes = vinculos[0].toObject()["partes"].toArray()[1].toObject();
    EXPECT_GT(Centavos(anaMes["jam"]) + Centavos(anaMes["multa"]), 0);
    EXPECT_EQ(anaMes["deposito"].toDouble(), 120.00);
    EXPECT_EQ(vinculos[1].toObject()["avisoPrevio"].toString(), "2 - Indenizado");

    const QJsonArray empresas = resultado["empresas"].toArray();
    // Only kEmpresa has bonds, so the list of companies has a single entry.
    ASSERT_EQ(empresas.size(), 1);
    const QJsonObject empresa = empresas[0].toObject();
    EXPECT_EQ(empresa["inscricaoFormatada"].toString(), "33.444.555/0001-72");
    // The name is stored as "Empresa A" but is expected in upper case.
    EXPECT_EQ(empresa["razaoSocial"].toString(), "EMPRESA A");
    EXPECT_EQ(empresa["dataPrevistaPagamento"].toString(), "12/03/2026");
    // The company total must equal the sum of both bonds' part sums.
    EXPECT_EQ(Centavos(empresa["total"]), somaVinculos);

    // The text form lists the same company and parts.
    const TExecucaoCli texto = TExecucaoCli::Rodar(home, {"simular"});
    EXPECT_EQ(texto.codigo, 0) << texto.erro.toStdString();
    EXPECT_TRUE(texto.saida.contains("Empresa 33.444.555/0001-72 - EMPRESA A")) << texto.saida.toStdString();
    // The text form must show code 407 as a column.
    EXPECT_TRUE(texto.saida.contains("407   ")) << texto.saida.toStdString();

    // Nobody taking part: FE0108 in the messages and code 1.
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"participacao", "desmarcar", "todos"}).codigo, 0);
    // After every participation is unmarked, the simulation has nobody to list.
    const TExecucaoCli vazio = TExecucaoCli::Rodar(home, {"simular", "--json"});
    EXPECT_EQ(vazio.codigo, 1);
    const QJsonObject semNinguem = QJsonDocument::fromJson(vazio.saida.toUtf8()).object();
    EXPECT_EQ(semNinguem["resultado"].toString(), "sem participantes");
    EXPECT_TRUE(semNinguem["mensagens"].toArray()[0].toString().startsWith("FE0108"))
        << vazio.saida.toStdString();
    // An extra positional argument is a usage error, code 2.
    EXPECT_EQ(TExecucaoCli::Rodar(home, {"simular", "demais"}).codigo, 2);
}

// An inconsistency whose catalogue text holds '&' is printed with it filled by the row's
// content (here none, so the mark goes): by the participation and by the simulation, as text
// and as JSON.
TEST(ZorvCliSimulacao, InconsistenciasComOTextoPreenchido) {
    // Each test builds its own installation, so the first test's marking does not leak into this
    // one.
    QTemporaryDir pasta;
    const QString home = pasta.path();
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"init"}).codigo, 0);
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"indices", "demo", "--edital", "2026-03"}).codigo, 0);
    Registrar(home);
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"abertura", "--data", "12/03/2026"}).codigo, 0);
    // The full line is "0225 - " plus the text plus a newline. mid(7) later drops the seven
    // characters "0225 - ".
    const QString esperado = QStringLiteral(
        "0225 - Não há valores informados para o cálculo da rescisão (remunerações, aviso prévio, saldo "
        "rescisório, dissídio ou complemento de saldo).\n");
    {
        // Bruno declares nothing: marking the company refuses him with 225.
        TIbxUtils banco;
        // Opened in its own block so the connection object is gone before the command line runs
        // against the same file.
        banco.DefinirCaminhoBanco(home + "/VASK/BD/ZORV.FDB");
        banco.DefinirUsuario("VASK_USER2004");
        banco.Connect();
        // Bruno (PIS 10000000002) has no balance, so zeroing his termination remuneration and
        // notice leaves nothing to compute.
        banco.Execute(
            "UPDATE SFGTBG06_INFORMACAO_RESCISAO SET VR_REMUNERACAO_RESCISAO = 0, VR_AVISO_PREVIO = 0 "
            "WHERE NU_PIS = 10000000002");
    }
    // Only the output is checked here, not the exit code.
    const TExecucaoCli marcar = TExecucaoCli::Rodar(home, {"participacao", "marcar", "todos", "--yes"});
    EXPECT_TRUE(marcar.saida.contains(esperado)) << marcar.saida.toStdString();
    EXPECT_FALSE(marcar.saida.contains('&')) << marcar.saida.toStdString();
    {
        TIbxUtils banco;
        banco.DefinirCaminhoBanco(home + "/VASK/BD/ZORV.FDB");
        banco.DefinirUsuario("VASK_USER2004");
        banco.Connect();
        // With no WHERE clause, every bond's movement state goes from the 0 written by Registrar
        // to 1. After this, the simulation is expected to report the same 0225.
        banco.Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1");
    }

    const TExecucaoCli texto = TExecucaoCli::Rodar(home, {"simular"});
    // Inconsistencies make the text simulation end with code 1.
    EXPECT_EQ(texto.codigo, 1);
    EXPECT_TRUE(texto.saida.contains(esperado)) << texto.saida.toStdString();
    EXPECT_FALSE(texto.saida.contains('&')) << texto.saida.toStdString();

    const TExecucaoCli json = TExecucaoCli::Rodar(home, {"simular", "--json"});
    const QJsonArray inconsistencias =
        QJsonDocument::fromJson(json.saida.toUtf8()).object()["inconsistencias"].toArray();
    // Only Bruno's bond is inconsistent, so the array holds exactly one entry.
    ASSERT_EQ(inconsistencias.size(), 1) << json.saida.toStdString();
    EXPECT_EQ(inconsistencias[0].toObject()["mensagem"].toString(), "0225");
    // In JSON, the number and the text are separate fields. Adding the newline back lets the text
    // compare against the line after its "0225 - " prefix.
    EXPECT_EQ(inconsistencias[0].toObject()["texto"].toString() + "\n", esperado.mid(7));
}
