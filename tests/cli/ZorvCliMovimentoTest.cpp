// A collection through the command line, from a new installation: demonstration index tables,
// a register written with bound statements, the opening, participation and closing removal.

#include "TIbxUtils.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Holds the exit code and both output streams, each decoded as UTF-8.
struct TSaida {
    int codigo;
    QString saida;
    QString erro;
};

// Runs the binary with --home in front of the arguments and waits up to 120 s. Both streams are
// read only after the process has ended.
TSaida Cli(const QString& home, const QStringList& argumentos) {
    QProcess processo;
    processo.start(QStringLiteral(ZORV_CLI), QStringList{"--home", home} + argumentos);
    processo.waitForFinished(120000);
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

constexpr qint64 kResponsavel = 11222333000181;
constexpr qint64 kEmpresa = 33444555000172;
constexpr qint64 kPIS = 10000000001;

// Opens the installation's database file directly. When the pointer is a temporary in a chained
// call, the connection is released at the end of that statement.
std::unique_ptr<TIbxUtils> Conectar(const QString& home) {
    auto banco = std::make_unique<TIbxUtils>();
    banco->DefinirCaminhoBanco(home + "/VASK/BD/ZORV.FDB");
    banco->DefinirUsuario("VASK_USER2004");
    banco->Connect();
    return banco;
}

// Reads the movement state of the only bond, selected by kPIS. Valor(0) takes the first column of
// the result, so the bond must exist.
int Estado(const QString& home) {
    return Conectar(home)
        ->Query("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?", {kPIS})
        ->Valor(0)
        .AsInteger();
}

} // namespace

TEST(ZorvCliMovimento, DaInstalacaoAoVinculoParticipando) {
    QTemporaryDir pasta;
    const QString home = pasta.path();
    ASSERT_EQ(Cli(home, {"init"}).codigo, 0);

    const TSaida indices = Cli(home, {"indices", "demo", "--edital", "2026-03"});
    ASSERT_EQ(indices.codigo, 0) << indices.erro.toStdString();
    // The demonstration tables print a warning that they are synthetic and not official, and print
    // a collection window from 10/03/2026 to 09/04/2026.
    EXPECT_TRUE(indices.saida.contains("SINTÉTICAS")) << indices.saida.toStdString();
    EXPECT_TRUE(indices.saida.contains("NÃO são os índices oficiais"));
    EXPECT_TRUE(indices.saida.contains("de 10/03/2026 a 09/04/2026"));

    {
        // The connection lives only inside this block, so it is closed before the command-line
        // runs below open the database.
        auto banco = Conectar(home);
        banco->Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                       "IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?)",
                       {1, kResponsavel, "RESPONSAVEL LTDA", "R"});
        // The company the bond belongs to. Only kEmpresa is used by the bond and by the selector
        // below, and kResponsavel is stored with state "R".
        banco->Execute(
            "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, NU_INSS, "
            "IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?, ?)",
            {1, kEmpresa, "EMPRESA A", 507, "E"});
        banco->Execute("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)", {kPIS, "ANA"});
        const TValor admissao = TValor::Data(QDate(2015, 3, 2));
        // The bond starts with IC_ESTADO_MOVIMENTO 0. Estado() reads this column as the state
        // throughout the test, and the admission date also serves as the option date.
        banco->Execute(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, "
            "IC_AVISO_PREVIO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {1, kEmpresa, kPIS, 1, admissao, admissao, TValor::Data(QDate(2026, 2, 20)), "I1", 1, 0, "N"});
        banco->Execute("INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                       "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_RESCISAO, IC_TIPO_PNSO_ALMNA) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {1, kEmpresa, kPIS, 1, admissao, 1500.0, "N"});
    }

    // A Saturday inside the window is refused; a collection date of the edital is accepted.
    const TSaida sabado = Cli(home, {"abertura", "--data", "14/03/2026"});
    EXPECT_EQ(sabado.codigo, 1);
    EXPECT_TRUE(sabado.erro.contains("FE0397")) << sabado.erro.toStdString();
    // 12/03/2026 falls inside the 10/03–09/04 window printed by the demonstration tables.
    const TSaida abertura = Cli(home, {"abertura", "--data", "12/03/2026"});
    ASSERT_EQ(abertura.codigo, 0) << abertura.erro.toStdString() << abertura.saida.toStdString();
    EXPECT_TRUE(abertura.saida.contains("Data de recolhimento: 12/03/2026"));

    // The selector lists the bond's key fields as key=value pairs: type, inscription, PIS,
    // category and admission date, matching the values inserted above.
    const QStringList vinculo{"vinculo",
                              "tipo=1",
                              QString("inscricao=%1").arg(kEmpresa),
                              QString("pis=%1").arg(kPIS),
                              "categoria=1",
                              "admissao=02/03/2015"};
    const TSaida marcar = Cli(home, QStringList{"participacao", "marcar"} + vinculo);
    ASSERT_EQ(marcar.codigo, 0) << marcar.erro.toStdString() << marcar.saida.toStdString();
    EXPECT_TRUE(marcar.saida.contains("1 participando")) << marcar.saida.toStdString();
    // Marking moves the state from 0 to 1.
    EXPECT_EQ(Estado(home), 1);

    const TSaida desmarcar = Cli(home, {"participacao", "desmarcar", "todos"});
    ASSERT_EQ(desmarcar.codigo, 0) << desmarcar.erro.toStdString();
    EXPECT_EQ(Estado(home), 0);

    // A sent bond: its closing is removed after the confirmation ("Sim" by default).
    Conectar(home)->Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 2");
    const TSaida retirar = Cli(home, QStringList{"fechamento", "retirar"} + vinculo);
    ASSERT_EQ(retirar.codigo, 0) << retirar.erro.toStdString();
    // Removing the closing takes the bond from state 2 back to 0, so it is reported as not taking
    // part.
    EXPECT_TRUE(retirar.saida.contains("0 não participa")) << retirar.saida.toStdString();
    EXPECT_EQ(Estado(home), 0);

    // Refusals exit with 1 and change nothing: unmarking a bond that does not take part, and
    // marking or unmarking a processed one.
    const TSaida naoParticipa = Cli(home, QStringList{"participacao", "desmarcar"} + vinculo);
    EXPECT_EQ(naoParticipa.codigo, 1);
    EXPECT_TRUE(naoParticipa.erro.contains("O item selecionado não pode ser modificado."))
        << naoParticipa.erro.toStdString();
    // With state 3, both actions below must be refused and leave the state at 3.
    Conectar(home)->Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 3");
    for (const char* acao : {"marcar", "desmarcar"}) {
        const TSaida recusa = Cli(home, QStringList{"participacao", acao} + vinculo);
        EXPECT_EQ(recusa.codigo, 1) << acao;
        EXPECT_TRUE(recusa.erro.contains("O item selecionado não pode ser modificado.")) << acao;
        EXPECT_EQ(Estado(home), 3) << acao;
    }

    // A selector without the remaining key fields and an edital month of 13 are both usage errors,
    // so both exit with 2.
    EXPECT_EQ(Cli(home, {"participacao", "marcar", "vinculo", "tipo=1"}).codigo, 2);
    EXPECT_EQ(Cli(home, {"indices", "demo", "--edital", "2026-13"}).codigo, 2);
}
