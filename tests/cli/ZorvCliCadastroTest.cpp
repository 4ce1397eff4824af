// The register edited from the command line as a user or a script does it: the entry rules
// of the screens (checks, questions, catalogued messages) decide what is written, and what
// "mostrar --json" prints can be given back as "campo=valor" arguments.

#include "../registration/TFixturaVinculo.h"
#include "TExecucaoCli.h"
#include "TIbxUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// kResponsavel is the responsible party's number; CompanyOfTheResponsiblePartyStartsFromItsData
// also registers a company with that same number.
const QString kResponsavel = QStringLiteral("11222333000181");
const QString kEmpresa = QStringLiteral("12345678000195");

QStringList CamposResponsavel() {
    return {"tipo=1",
            "inscricao=" + kResponsavel,
            "razao=ESCRITORIO CONTABIL",
            "contato=JOAO SOUZA",
            "ddd=61",
            "telefone=33334444",
            "email=joao@exemplo.com.br",
            "logradouro=RUA UM",
            "bairro=CENTRO",
            "cep=70040010",
            "cidade=BRASILIA",
            "uf=DF"};
}

// The failing-check test passes "70000000" here to get message 100101.
QStringList CamposEmpresa(const QString& cep = QStringLiteral("70040010")) {
    return {"tipo=1",
            "inscricao=" + kEmpresa,
            "razao=EMPRESA TESTE",
            "logradouro=RUA DOIS",
            "bairro=CENTRO",
            "cep=" + cep,
            "cidade=BRASILIA",
            "uf=DF",
            "ddd=61",
            "telefone=33334444",
            "cnae=0111301",
            "fpas=515",
            "simples=1"};
}

QStringList ChaveVinculo() {
    return {"tipo=1", "inscricao=" + kEmpresa, "pis=" + TFixturaVinculo::kPIS, "categoria=1",
            "admissao=01/03/2005"};
}

// The worker of the register fixture, dismissed without cause, with its termination data.
QStringList CamposVinculo() {
    // The key fields come first, so ChaveVinculo alone finds the same bond for mostrar, alterar
    // and excluir. The amounts use both decimal forms, "500,50" and "1234.56".
    return ChaveVinculo() + QStringList{"nome=MARIA DA SILVA",
                                        "sexo=2",
                                        "grauInstrucao=5",
                                        "ctps=1234567",
                                        "serieCtps=12345",
                                        "nascimento=01/01/1980",
                                        "opcao=01/03/2005",
                                        "movimentacao=31/05/2010",
                                        "codigoMovimentacao=I1",
                                        "codigoSaque=01",
                                        "cbo=000101",
                                        "avisoPrevio=1",
                                        "horasSemanais=44",
                                        "reposicaoVagas=N",
                                        "remuneracaoAnterior=1000",
                                        "remuneracaoRescisao=500,50",
                                        "tipoPensao=N",
                                        "saldoRescisorio=1234.56"};
}

// Output that is not a JSON object yields an empty object, so checks on missing fields fail
// instead of crashing.
QJsonObject Objeto(const TExecucaoCli& execucao) {
    return QJsonDocument::fromJson(execucao.saida.toUtf8()).object();
}

// Output that is not an array yields an empty array of size 0, which the "nothing found" checks
// depend on.
QJsonArray Lista(const TExecucaoCli& execucao) {
    return QJsonDocument::fromJson(execucao.saida.toUtf8()).array();
}

// The "campo=valor" arguments of a shown object, without the read-only fields.
QStringList ComoArgumentos(const QJsonObject& objeto, const QStringList& somenteLeitura) {
    QStringList argumentos;
    // QJsonObject iterates its keys in sorted order, so the arguments come out in that order and
    // not in the order they were shown.
    for (auto it = objeto.begin(); it != objeto.end(); ++it) {
        if (somenteLeitura.contains(it.key()))
            continue;
        // Strings pass through unchanged. Whole numbers print without a decimal point and other
        // numbers with two decimals: 44 gives "44", 500.5 gives "500.50" and 1234.56 gives
        // "1234.56". These forms are ones the entry rules accept.
        const double numero = it.value().toDouble();
        const QString valor = it.value().isString() ? it.value().toString()
                              : numero == std::trunc(numero)
                                  ? QString::number(static_cast<qint64>(numero))
                                  : QString::number(numero, 'f', 2);
        argumentos << it.key() + "=" + valor;
    }
    return argumentos;
}

// A new installation for each test.
class ZorvCliCadastroTest : public ::testing::Test {
protected:
    // Every test starts from a freshly initialised installation; a failed init stops the test
    // before any command runs.
    void SetUp() override {
        const TExecucaoCli init = Cli({"init"});
        ASSERT_EQ(init.codigo, 0) << init.erro.toStdString();
    }
    TExecucaoCli Cli(const QStringList& argumentos) {
        return TExecucaoCli::Rodar(m_Pasta.path(), argumentos);
    }
    QString Banco() const { return m_Pasta.path() + "/VASK/BD/ZORV.FDB"; }

    QTemporaryDir m_Pasta;
};

// An EXPECT rather than an ASSERT: the test continues, and a caller can append more context with
// <<. Both outputs are printed on failure.
#define ESPERAR_CODIGO(execucao, esperado)                                                                   \
    EXPECT_EQ((execucao).codigo, esperado) << (execucao).saida.toStdString() << (execucao).erro.toStdString()

TEST_F(ZorvCliCadastroTest, RegisterRoundTripThroughTheEntryRules) {
    // Responsible party: the first save registers it, the next one changes it.
    const TExecucaoCli responsavel =
        Cli(QStringList{"responsavel", "gravar"} + CamposResponsavel() << "--yes");
    ESPERAR_CODIGO(responsavel, 0);
    EXPECT_TRUE(responsavel.saida.contains("000078")) << responsavel.saida.toStdString();
    // A second gravar with only contato changes that one field; the razao from the first save
    // survives, as the mostrar below shows.
    ESPERAR_CODIGO(Cli({"responsavel", "gravar", "contato=ANA LIMA", "--yes"}), 0);
    const QJsonObject mostrado = Objeto(Cli({"responsavel", "mostrar", "--json"}));
    EXPECT_EQ(mostrado["contato"].toString(), "ANA LIMA");
    EXPECT_EQ(mostrado["razao"].toString(), "ESCRITORIO CONTABIL");
    EXPECT_EQ(mostrado["inscricao"].toString(), kResponsavel);
    // The responsible party's state is "R" here. The other test shows it becoming "A" once a
    // company is registered under its number.
    EXPECT_EQ(mostrado["estado"].toString(), "R");

    // Company: included, listed, one field changed.
    ESPERAR_CODIGO(Cli(QStringList{"empresa", "incluir"} + CamposEmpresa() << "--yes"), 0);
    const QJsonArray empresas = Lista(Cli({"empresas", "--json"}));
    ASSERT_EQ(empresas.size(), 1);
    EXPECT_EQ(empresas[0].toObject()["inscricao"].toString(), kEmpresa);
    ESPERAR_CODIGO(
        Cli({"empresa", "alterar", "tipo=1", "inscricao=" + kEmpresa, "razao=EMPRESA NOVA", "--yes"}), 0);
    const QJsonObject empresa =
        Objeto(Cli({"empresa", "mostrar", "tipo=1", "inscricao=" + kEmpresa, "--json"}));
    EXPECT_EQ(empresa["razao"].toString(), "EMPRESA NOVA");
    // alterar changes only the fields given; the others keep their stored values.
    EXPECT_EQ(empresa["cep"].toString(), "70040010") << "fields not given keep their values";
    EXPECT_EQ(empresa["cnae"].toString(), "0111301");
    EXPECT_EQ(empresa["simples"].toInt(), 1);
    EXPECT_EQ(empresa["estado"].toString(), "E");

    // Worker with bond and termination data.
    const TExecucaoCli inclusao = Cli(QStringList{"vinculo", "incluir"} + CamposVinculo() << "--yes");
    ESPERAR_CODIGO(inclusao, 0);
    EXPECT_TRUE(inclusao.saida.contains("400078")) << inclusao.saida.toStdString();
    const QJsonArray vinculos = Lista(Cli({"trabalhadores", "tipo=1", "inscricao=" + kEmpresa, "--json"}));
    ASSERT_EQ(vinculos.size(), 1);
    EXPECT_EQ(vinculos[0].toObject()["nome"].toString(), "MARIA DA SILVA");
    EXPECT_EQ(vinculos[0].toObject()["pis"].toString(), TFixturaVinculo::kPIS);
    EXPECT_EQ(Lista(Cli({"trabalhadores", "nome=JOSE", "--json"})).size(), 0);

    // Searched by number as the locate dialog takes it: masked, bare, or by its leading digits
    // (the CNPJ's root).
    for (const char* cnpj : {"12.345.678/0001-95", "12.345.678", "12345678"})
        EXPECT_EQ(Lista(Cli({"empresas", QStringLiteral("cnpj=") + cnpj, "--json"})).size(), 1) << cnpj;
    // A different root number finds nothing, so the search matches the leading digits and not some
    // looser pattern.
    EXPECT_EQ(Lista(Cli({"empresas", "cnpj=12.345.679", "--json"})).size(), 0);
    EXPECT_EQ(Lista(Cli({"empresas", "cei=12345678", "--json"})).size(), 0) << "registered as a CNPJ";
    // Two search criteria at once are a usage error, exit code 2.
    ESPERAR_CODIGO(Cli({"empresas", "cnpj=12345678", "nome=EMPRESA"}), 2);
    const QString pis = TFixturaVinculo::kPIS;
    // The mask splits the digits 3-5-2-1; the second form below is only the first 8 digits,
    // searched as a prefix.
    const QString pisMascara =
        pis.left(3) + "." + pis.mid(3, 5) + "." + pis.mid(8, 2) + "-" + pis.mid(10); // 999.99999.99-9
    for (const QString& digitado : {pisMascara, pis.left(8)}) {
        const QJsonArray porPIS = Lista(Cli({"trabalhadores", "pis=" + digitado, "--json"}));
        ASSERT_EQ(porPIS.size(), 1) << digitado.toStdString();
        EXPECT_EQ(porPIS[0].toObject()["nome"].toString(), "MARIA DA SILVA");
    }
    // As with companies, a number and a name together are refused with exit code 2.
    ESPERAR_CODIGO(Cli({"trabalhadores", "pis=" + pis, "nome=MARIA"}), 2);

    const QJsonObject vinculo = Objeto(Cli(QStringList{"vinculo", "mostrar"} + ChaveVinculo() << "--json"));
    EXPECT_EQ(vinculo["nome"].toString(), "MARIA DA SILVA");
    EXPECT_EQ(vinculo["nascimento"].toString(), "01/01/1980");
    EXPECT_EQ(vinculo["movimentacao"].toString(), "31/05/2010");
    EXPECT_EQ(vinculo["codigoMovimentacao"].toString(), "I1");
    EXPECT_EQ(vinculo["cbo"].toString(), "000101");
    EXPECT_EQ(vinculo["horasSemanais"].toInt(), 44);
    EXPECT_DOUBLE_EQ(vinculo["remuneracaoAnterior"].toDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(vinculo["remuneracaoRescisao"].toDouble(), 500.5);
    EXPECT_DOUBLE_EQ(vinculo["saldoRescisorio"].toDouble(), 1234.56);
    EXPECT_EQ(vinculo["origemSaldo"].toString(), "E") << "a balance the company informs";
    // A bond just included has movement state 0.
    EXPECT_EQ(vinculo["estadoMovimento"].toInt(), 0);

    // What was shown goes back in, with one field changed: only that field changes.
    const QStringList somenteLeitura = {"estadoMovimento", "inconsistente", "origemSaldo"};
    const TExecucaoCli alteracao =
        Cli(QStringList{"vinculo", "alterar"} + ComoArgumentos(vinculo, somenteLeitura) << "horasSemanais=40"
                                                                                        << "--yes");
    ESPERAR_CODIGO(alteracao, 2) << "a field given twice is a usage error";
    QStringList argumentos = ComoArgumentos(vinculo, somenteLeitura);
    // Replacing the shown value instead of appending gives each field once, which is accepted.
    argumentos.replaceInStrings(QRegularExpression("^horasSemanais=.*"), "horasSemanais=40");
    ESPERAR_CODIGO(Cli(QStringList{"vinculo", "alterar"} + argumentos << "--yes"), 0);
    QJsonObject alterado = Objeto(Cli(QStringList{"vinculo", "mostrar"} + ChaveVinculo() << "--json"));
    EXPECT_EQ(alterado["horasSemanais"].toInt(), 40);
    // Putting 44 back in the copy and comparing whole objects proves no other field changed,
    // including the amounts that went through ComoArgumentos' formatting.
    alterado["horasSemanais"] = 44;
    EXPECT_EQ(alterado, vinculo);

    // Deletes, each after its question.
    ESPERAR_CODIGO(Cli(QStringList{"vinculo", "excluir"} + ChaveVinculo() << "--yes"), 0);
    EXPECT_EQ(Lista(Cli({"trabalhadores", "--json"})).size(), 0);
    const TExecucaoCli semVinculo = Cli(QStringList{"vinculo", "mostrar"} + ChaveVinculo());
    ESPERAR_CODIGO(semVinculo, 1);
    EXPECT_TRUE(semVinculo.erro.contains("Vínculo não encontrado.")) << semVinculo.erro.toStdString();
    ESPERAR_CODIGO(Cli({"empresa", "excluir", "tipo=1", "inscricao=" + kEmpresa, "--yes"}), 0);
    const TExecucaoCli semEmpresa = Cli({"empresa", "mostrar", "tipo=1", "inscricao=" + kEmpresa});
    ESPERAR_CODIGO(semEmpresa, 1);
    EXPECT_TRUE(semEmpresa.erro.contains("Empresa não encontrada.")) << semEmpresa.erro.toStdString();
    // Even after every other deletion, the responsible party can still be shown.
    ESPERAR_CODIGO(Cli({"responsavel", "mostrar"}), 0) << "the responsible party is never deleted";
}

TEST_F(ZorvCliCadastroTest, CompanyOfTheResponsiblePartyStartsFromItsData) {
    ESPERAR_CODIGO(Cli(QStringList{"responsavel", "gravar"} + CamposResponsavel() << "--yes"), 0);
    // Only the key and three company-only fields are given; the name and the address must come
    // from the responsible party's record with the same number.
    ESPERAR_CODIGO(Cli({"empresa", "incluir", "tipo=1", "inscricao=" + kResponsavel, "cnae=0111301",
                        "fpas=515", "simples=1", "--yes"}),
                   0);
    const QJsonObject empresa =
        Objeto(Cli({"empresa", "mostrar", "tipo=1", "inscricao=" + kResponsavel, "--json"}));
    EXPECT_EQ(empresa["razao"].toString(), "ESCRITORIO CONTABIL");
    EXPECT_EQ(empresa["cep"].toString(), "70040010");
    EXPECT_EQ(empresa["estado"].toString(), "A");
    // Registering a company under the responsible party's number also changes the responsible
    // party's own state.
    EXPECT_EQ(Objeto(Cli({"responsavel", "mostrar", "--json"}))["estado"].toString(), "A");
}

TEST_F(ZorvCliCadastroTest, FailedChecksShowTheScreensMessageAndWriteNothing) {
    // No company exists yet, so the bond is refused with 400498. Since 400146 never appears, the
    // check runs before the confirmation question.
    const TExecucaoCli semEmpresa = Cli(QStringList{"vinculo", "incluir"} + CamposVinculo() << "--yes");
    ESPERAR_CODIGO(semEmpresa, 1);
    EXPECT_TRUE(semEmpresa.erro.contains("400498 - ")) << "a bond of a company not registered";
    EXPECT_FALSE(semEmpresa.saida.contains("400146")) << "refused before the question";
    EXPECT_EQ(Lista(Cli({"trabalhadores", "--json"})).size(), 0);

    // The same CEP is refused with 100101 both on inclusion and on alteration, and an alteration
    // refused this way keeps the stored cep.
    const TExecucaoCli cep = Cli(QStringList{"empresa", "incluir"} + CamposEmpresa("70000000") << "--yes");
    ESPERAR_CODIGO(cep, 1);
    EXPECT_TRUE(cep.erro.contains("100101 - ")) << cep.erro.toStdString();
    EXPECT_EQ(Lista(Cli({"empresas", "--json"})).size(), 0);

    ESPERAR_CODIGO(Cli(QStringList{"empresa", "incluir"} + CamposEmpresa() << "--yes"), 0);
    const TExecucaoCli alteracao =
        Cli({"empresa", "alterar", "tipo=1", "inscricao=" + kEmpresa, "cep=70000000", "--yes"});
    ESPERAR_CODIGO(alteracao, 1);
    EXPECT_TRUE(alteracao.erro.contains("100101 - ")) << alteracao.erro.toStdString();
    EXPECT_EQ(
        Objeto(Cli({"empresa", "mostrar", "tipo=1", "inscricao=" + kEmpresa, "--json"}))["cep"].toString(),
        "70040010");
    // Including the same company twice is refused with 100207.
    const TExecucaoCli repetida = Cli(QStringList{"empresa", "incluir"} + CamposEmpresa() << "--yes");
    ESPERAR_CODIGO(repetida, 1);
    EXPECT_TRUE(repetida.erro.contains("100207 - ")) << repetida.erro.toStdString();

    QStringList semHoras = CamposVinculo();
    // horasSemanais=0 parses, so it is refused by an entry rule (400111, exit code 1). Values such
    // as -40 or 440 are refused while parsing, with exit code 2.
    semHoras.replaceInStrings(QRegularExpression("^horasSemanais=.*"), "horasSemanais=0");
    const TExecucaoCli vinculo = Cli(QStringList{"vinculo", "incluir"} + semHoras << "--yes");
    ESPERAR_CODIGO(vinculo, 1);
    EXPECT_TRUE(vinculo.erro.contains("400111 - ")) << vinculo.erro.toStdString();
    EXPECT_EQ(Lista(Cli({"trabalhadores", "--json"})).size(), 0);

    // A balance that comes from the worker's accounts is not the company's to inform.
    ESPERAR_CODIGO(Cli(QStringList{"vinculo", "incluir"} + CamposVinculo() << "--yes"), 0);
    {
        // The flag is set straight in the database because origemSaldo is read-only on the command
        // line. The statement has no WHERE, but only one bond exists here.
        TIbxUtils banco;
        banco.DefinirCaminhoBanco(Banco());
        banco.DefinirUsuario("VASK_USER2004");
        banco.Connect();
        banco.Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET IC_ORIGEM_SALDO_RESCISORIO = 'C'");
    }
    const TExecucaoCli saldo = Cli(QStringList{"vinculo", "alterar"} + ChaveVinculo() << "saldoRescisorio=10"
                                                                                      << "--yes");
    // With the balance marked as coming from the worker's accounts, changing it is refused and the
    // stored 1234.56 stays.
    ESPERAR_CODIGO(saldo, 1);
    EXPECT_DOUBLE_EQ(
        Objeto(Cli(QStringList{"vinculo", "mostrar"} + ChaveVinculo() << "--json"))["saldoRescisorio"]
            .toDouble(),
        1234.56);
}

TEST_F(ZorvCliCadastroTest, NumbersAreTakenAsTheEntryScreensTakeThem) {
    ESPERAR_CODIGO(Cli(QStringList{"empresa", "incluir"} + CamposEmpresa() << "--yes"), 0);
    ESPERAR_CODIGO(Cli(QStringList{"vinculo", "incluir"} + CamposVinculo() << "--yes"), 0);

    // Refused before anything is written: the message names the field, the exit code is 2.
    const struct {
        const char* campo;
        const char* valor;
    } recusados[] = {
        {"valorDissidio", "nan"},
        {"valorDissidio", "inf"},
        {"valorDissidio", "1e308"},
        {"valorDissidio", "1.000"},
        {"valorDissidio", "1,000.50"},
        {"valorDissidio", "10,555"},
        {"valorDissidio", "1.2345,00"},
        {"valorDissidio", "1.00.0,00"},
        {"valorDissidio", "0x10"},
        {"valorDissidio", "10000000000000"},
        {"remuneracaoRescisao", "-1"},
        {"remuneracaoAnterior", "+1"},
        {"valorAvisoPrevio", "-0,01"},
        {"saldoRescisorio", "-5"},
        {"valorPensao", "1 000"},
        {"horasSemanais", "-40"},
        {"horasSemanais", "4294967336"},
        {"horasSemanais", "440"},
        {"horasSemanais", "+4"},
        {"sexo", "4294967297"},
        {"avisoPrevio", "1.0"},
        {"tipoTomador", "-1"},
        {"inscricaoTomador", "123456789012345"},
    };
    // Every case alters the bond stored above; the reads after the loops check that none of them
    // wrote anything.
    for (const auto& caso : recusados) {
        const QString campo = QString::fromLatin1(caso.campo);
        const TExecucaoCli execucao =
            Cli(QStringList{"vinculo", "alterar"} + ChaveVinculo() << campo + "=" + caso.valor << "--yes");
        ESPERAR_CODIGO(execucao, 2) << campo.toStdString() << "=" << caso.valor;
        // The message must quote the field and the value exactly as typed, e.g. valorDissidio:
        // "nan".
        EXPECT_TRUE(execucao.erro.contains(campo + ": \"" + caso.valor + "\""))
            << execucao.erro.toStdString();
    }
    // section('=', 0, 0) takes the field name, e.g. "tipo" from "tipo=4294967297", so the pattern
    // replaces only that key's argument in ChaveVinculo and the key stays otherwise valid.
    for (const QString& chave : {QStringLiteral("tipo=4294967297"), QStringLiteral("categoria=4294967297"),
                                 QStringLiteral("pis=-1"), QStringLiteral("inscricao=1e5")}) {
        QStringList argumentos = ChaveVinculo();
        argumentos.replaceInStrings(QRegularExpression("^" + chave.section('=', 0, 0) + "=.*"), chave);
        ESPERAR_CODIGO(Cli(QStringList{"vinculo", "mostrar"} + argumentos), 2) << chave.toStdString();
    }
    // The same limits apply to a company's fields.
    ESPERAR_CODIGO(Cli({"empresa", "alterar", "tipo=1", "inscricao=" + kEmpresa, "simples=4294967297"}), 2);
    const QJsonObject intacto = Objeto(Cli(QStringList{"vinculo", "mostrar"} + ChaveVinculo() << "--json"));
    // valorDissidio is still 0 after all ten refused attempts on it.
    EXPECT_DOUBLE_EQ(intacto["valorDissidio"].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(intacto["remuneracaoRescisao"].toDouble(), 500.5);
    EXPECT_EQ(intacto["horasSemanais"].toInt(), 44);

    // Taken: ',' decimals with '.' between thousands, or '.' as the only separator.
    const struct {
        const char* valor;
        double esperado;
    } aceitos[] = {{"1.234,56", 1234.56}, {"1234,5", 1234.5},
                   {"1234.56", 1234.56},  {"7", 7.0},
                   {"0,01", 0.01},        {"9.999.999.999.999,99", 9999999999999.99}};
    // The same field is altered in turn, and each value is read back at once, so each case is
    // checked on its own.
    for (const auto& caso : aceitos) {
        ESPERAR_CODIGO(Cli(QStringList{"vinculo", "alterar"} + ChaveVinculo()
                           << QStringLiteral("remuneracaoAnterior=") + caso.valor << "--yes"),
                       0)
            << caso.valor;
        const QJsonObject vinculo =
            Objeto(Cli(QStringList{"vinculo", "mostrar"} + ChaveVinculo() << "--json"));
        EXPECT_DOUBLE_EQ(vinculo["remuneracaoAnterior"].toDouble(), caso.esperado) << caso.valor;
    }
}

TEST_F(ZorvCliCadastroTest, QuestionsWithoutYesTakeTheirDefault) {
    // The save confirmation's default is "Sim"; a deletion's is "Não".
    const TExecucaoCli inclusao = Cli(QStringList{"empresa", "incluir"} + CamposEmpresa());
    // Without --yes the save confirmation takes its default, "Sim", so the inclusion goes through
    // with exit code 0.
    ESPERAR_CODIGO(inclusao, 0);
    ESPERAR_CODIGO(Cli(QStringList{"vinculo", "incluir"} + CamposVinculo()), 0);

    const TExecucaoCli empresa = Cli({"empresa", "excluir", "tipo=1", "inscricao=" + kEmpresa});
    ESPERAR_CODIGO(empresa, 1);
    // A company that still has a worker gets an extra question, 100002. The default answer "Não"
    // is printed and the deletion ends with exit code 1, leaving the company in place.
    EXPECT_TRUE(empresa.saida.contains("100002")) << "a company with workers is asked about them";
    EXPECT_TRUE(empresa.saida.contains("Resposta: Não")) << empresa.saida.toStdString();
    EXPECT_TRUE(empresa.erro.contains("Operação cancelada.")) << empresa.erro.toStdString();
    ESPERAR_CODIGO(Cli({"empresa", "mostrar", "tipo=1", "inscricao=" + kEmpresa}), 0);

    const TExecucaoCli vinculo = Cli(QStringList{"vinculo", "excluir"} + ChaveVinculo());
    ESPERAR_CODIGO(vinculo, 1);
    // The bond's deletion is likewise cancelled by default, and the worker is still listed.
    EXPECT_TRUE(vinculo.erro.contains("Operação cancelada.")) << vinculo.erro.toStdString();
    EXPECT_EQ(Lista(Cli({"trabalhadores", "--json"})).size(), 1);
}

TEST_F(ZorvCliCadastroTest, WrongUsageIsExitCodeTwoWithTheCommandsHelp) {
    // An unknown field is a usage error. The command's help, with forms such as "empresa alterar",
    // follows the message on standard error.
    const TExecucaoCli desconhecido = Cli({"empresa", "incluir", "foo=1"});
    ESPERAR_CODIGO(desconhecido, 2);
    EXPECT_TRUE(desconhecido.erro.contains("Campo desconhecido: foo")) << desconhecido.erro.toStdString();
    EXPECT_TRUE(desconhecido.erro.contains("empresa alterar")) << "the command's forms follow";

    ESPERAR_CODIGO(Cli(QStringList{"vinculo", "alterar"} + ChaveVinculo() << "estadoMovimento=1"), 2)
        << "read-only fields are not taken";
    // A key missing pis, categoria and admissao is refused as incomplete.
    ESPERAR_CODIGO(Cli({"vinculo", "mostrar", "tipo=1", "inscricao=" + kEmpresa}), 2) << "an incomplete key";
    // A non-numeric inscricao is refused while parsing.
    ESPERAR_CODIGO(Cli({"empresa", "mostrar", "tipo=1", "inscricao=abc"}), 2);
    QStringList horasEmTexto = CamposVinculo();
    horasEmTexto.replaceInStrings(QRegularExpression("^horasSemanais=.*"), "horasSemanais=quarenta");
    ESPERAR_CODIGO(Cli(QStringList{"vinculo", "incluir"} + horasEmTexto), 2);
    // tipo without inscricao is refused as a filter.
    ESPERAR_CODIGO(Cli({"trabalhadores", "tipo=1"}), 2);
    // An unknown action and a command with no action both exit with 2.
    ESPERAR_CODIGO(Cli({"empresa", "apagar"}), 2);
    ESPERAR_CODIGO(Cli({"responsavel"}), 2);
    // None of the refused inclusions above wrote a bond.
    EXPECT_EQ(Lista(Cli({"trabalhadores", "--json"})).size(), 0);
}

} // namespace
