// The closing of a collection through the command line and the real transmission channel
// library: a new installation with the demonstration index tables, a register imported from a
// payroll file, the opening, everybody marked, then "fechar". The channel works in a folder of
// the test (registered through ZORV_REGISTRO) with a certificate made for the responsible
// party's CNPJ at test time.

#include "../exchange/TCertificadoTeste.h"
#include "../payroll/TGeradorFolhaTeste.h"
#include "TCodigoBarras.h"
#include "TExecucaoCli.h"
#include "TIbxUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

namespace G = TGeradorFolhaTeste;

// The tables a closing writes; a closing that fails must leave them as they were.
const QStringList kTabelas{"SFGTBG01_ABERTURA_RECOLHIMENTO",
                           "SFGTBG04_VINCULO_EMPREGATICIO",
                           "SFGTBG06_INFORMACAO_RESCISAO",
                           "SFGTBG07_COMPLEMENTO_SALDO",
                           "SFGTBG08_GUIA_TOTALIZADORA",
                           "SFGTBG09_GUIA_INDIVIDUAL",
                           "SFGTBG13_PROTOCOLO",
                           "SFGTBG14_OCORRENCIA_GUIA",
                           "SFGTBG15_ENVIO_EMPRESA",
                           "SFGTBG16_ENVIO_EMPREGADO"};

using TRetrato = std::map<QString, QStringList>;

std::unique_ptr<TIbxUtils> Conectar(const QString& home) {
    auto banco = std::make_unique<TIbxUtils>();
    banco->DefinirCaminhoBanco(home + "/VASK/BD/ZORV.FDB");
    banco->DefinirUsuario("VASK_USER2004");
    banco->Connect();
    return banco;
}

// Every row of the tables a closing writes (one text per row, sorted) and the message numbers
// of the closing inconsistencies. The connection is closed again: the command line needs the
// database to itself.
struct TEstadoBanco {
    TRetrato tabelas;
    std::vector<int> inconsistencias;

    static TEstadoBanco Ler(const QString& home) {
        TEstadoBanco estado;
        auto banco = Conectar(home);
        for (const QString& tabela : kTabelas) {
            auto linhas = banco->Query("SELECT * FROM " + tabela);
            QStringList textos;
            for (int i = 0; i < linhas->Quantidade(); ++i) {
                QStringList valores;
                for (const TValor& valor : linhas->LinhaEm(i))
                    valores << valor.TextoLog();
                textos << valores.join(QLatin1Char('|'));
            }
            textos.sort();
            estado.tabelas[tabela] = textos;
        }
        auto linhas =
            banco->Query("SELECT NU_MENSAGEM FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 3 "
                         "ORDER BY NU_INCONSISTENCIA");
        for (int i = 0; i < linhas->Quantidade(); ++i)
            estado.inconsistencias.push_back(linhas->LinhaEm(i).at(0).AsInteger());
        return estado;
    }
};

void CopiarPasta(const QString& origem, const QString& destino) {
    QDirIterator it(origem, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QDir().mkpath(destino);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString alvo = destino + QLatin1Char('/') + QDir(origem).relativeFilePath(caminho);
        if (it.fileInfo().isDir())
            QDir().mkpath(alvo);
        else
            QFile::copy(caminho, alvo);
    }
}

QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escrever(const QString& arquivo, const QByteArray& dados) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
    ASSERT_EQ(f.write(dados), dados.size());
}

// A collection ready to be closed, prepared once per test program through the command line:
// two employers (the first with two workers, one of them with balance complements), the
// opening on 12/03/2026 and every bond taking part.
const QString& Modelo() {
    static QTemporaryDir pasta;
    static const QString home = [] {
        const QString h = pasta.filePath("instalacao");
        QDir().mkpath(h);
        EXPECT_EQ(TExecucaoCli::Rodar(h, {"init"}).codigo, 0);
        const TExecucaoCli indices = TExecucaoCli::Rodar(h, {"indices", "demo", "--edital", "2026-03"});
        EXPECT_EQ(indices.codigo, 0) << indices.erro.toStdString();
        // The tables stand for the official ones here: their demonstration mark is cleared, as
        // the official import clears it.
        Conectar(h)->Execute("DELETE FROM ZORV_INDICES_DEMONSTRACAO");

        const QString maria = G::PISValido(1234567891);
        const QString jose = G::PISValido(1234567892);
        const QString rita = G::PISValido(1234567893);
        const QString arquivo = pasta.filePath("ZORV.re");
        G::Gravar(arquivo, G::Linhas({G::Cabecalho(), G::Empresa(), G::Trabalhador(maria),
                                      G::Complemento("43", maria, {{202601, 100000}, {202602, 120000}}),
                                      G::Trabalhador(jose, G::kEmpresa, "JOSE DOS SANTOS"),
                                      G::Empresa(G::kEmpresa2, "EMPRESA B LTDA"),
                                      G::Trabalhador(rita, G::kEmpresa2, "RITA DE CASSIA"), G::Trailer()}));
        const TExecucaoCli importar = TExecucaoCli::Rodar(h, {"importar-folha", arquivo});
        EXPECT_EQ(importar.codigo, 0) << importar.saida.toStdString() << importar.erro.toStdString();
        const TExecucaoCli abertura = TExecucaoCli::Rodar(h, {"abertura", "--data", "12/03/2026"});
        EXPECT_EQ(abertura.codigo, 0) << abertura.saida.toStdString() << abertura.erro.toStdString();
        const TExecucaoCli marcar = TExecucaoCli::Rodar(h, {"participacao", "marcar", "todos", "--yes"});
        EXPECT_EQ(marcar.codigo, 0) << marcar.saida.toStdString() << marcar.erro.toStdString();
        EXPECT_EQ(marcar.saida.count("1 participando"), 3) << marcar.saida.toStdString();
        return h;
    }();
    return home;
}

// One closing case: its own copy of the prepared installation, its own channel folder
// registered as "Caminho", and a certificate of the responsible party's CNPJ unless told
// otherwise.
class TCasoFechamento {
public:
    explicit TCasoFechamento(const QString& cnpjCertificado = QString::number(G::kResponsavel)) {
        m_Home = m_Pasta.filePath("instalacao");
        CopiarPasta(Modelo(), m_Home);
        m_Canal = m_Pasta.filePath("kel");
        QDir().mkpath(m_Canal);
        const QString registro = m_Pasta.filePath("registro.ini");
        Escrever(registro, "[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=" + m_Canal.toUtf8() + "\n");
        m_Ambiente = QProcessEnvironment::systemEnvironment();
        m_Ambiente.insert("ZORV_REGISTRO", registro);
        m_Ambiente.remove("ZORV_CANAL");
        m_Ambiente.remove("KELVASK_SENHA_CERTIFICADO");
        m_Ambiente.remove("KELVASK_CERTIFICADO");
        if (!cnpjCertificado.isEmpty()) {
            const QString certificado = m_Pasta.filePath("certificado.pem");
            TCertificadoTeste({.cnpj = cnpjCertificado}).GravarPem(certificado);
            m_Ambiente.insert("KELVASK_CERTIFICADO", certificado);
        }
    }

    const QString& Home() const { return m_Home; }
    QProcessEnvironment& Ambiente() { return m_Ambiente; }

    // Makes the channel answer `resultado` to every send.
    void ForcarEnvio(int resultado) {
        QDir().mkpath(Caixa());
        Escrever(Caixa("forcar-EnviarVASK"), QByteArray::number(resultado) + "\n");
    }

    QString Caixa(const QString& relativo = QString()) const {
        return QDir(m_Canal).filePath("CaixaPostal/" + relativo);
    }
    QStringList Enviados() const {
        return QDir(Caixa("Enviados")).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // The rescission files and their companions left in the installation's scratch folder.
    QStringList Temporarios() const {
        return QDir(m_Home + "/VASK/TEMP").entryList({"*.VSK", "*.VS1"}, QDir::Files);
    }

    // Starts "zorv-cli --home … argumentos" with the case's environment, its outputs going to
    // files (several cases run at once and nobody reads their pipes meanwhile).
    void Iniciar(const QStringList& argumentos) {
        m_Processo = std::make_unique<QProcess>();
        m_Processo->setProcessEnvironment(m_Ambiente);
        m_Processo->setStandardOutputFile(m_Pasta.filePath("saida.txt"));
        m_Processo->setStandardErrorFile(m_Pasta.filePath("erro.txt"));
        m_Processo->start(QStringLiteral(ZORV_CLI), QStringList{"--home", m_Home} + argumentos);
    }
    TExecucaoCli Aguardar() {
        m_Processo->waitForFinished(120000);
        TExecucaoCli execucao{m_Processo->exitCode(), QString::fromUtf8(Ler(m_Pasta.filePath("saida.txt"))),
                              QString::fromUtf8(Ler(m_Pasta.filePath("erro.txt")))};
        m_Processo.reset();
        return execucao;
    }
    TExecucaoCli Rodar(const QStringList& argumentos) {
        Iniciar(argumentos);
        return Aguardar();
    }

private:
    QTemporaryDir m_Pasta;
    QString m_Home;
    QString m_Canal;
    QProcessEnvironment m_Ambiente;
    std::unique_ptr<QProcess> m_Processo;
};

std::string Saidas(const TExecucaoCli& execucao) {
    return "saída:\n" + execucao.saida.toStdString() + "\nerro:\n" + execucao.erro.toStdString();
}

} // namespace

TEST(ZorvCliFechamento, FechaEnviandoPeloCanalEGuardaOProtocolo) {
    TCasoFechamento caso;
    const TEstadoBanco antes = TEstadoBanco::Ler(caso.Home());
    const TExecucaoCli fechar = caso.Rodar({"fechar", "--yes"});
    ASSERT_EQ(fechar.codigo, 0) << Saidas(fechar);
    // The calculation saved every bond's amounts (what a failed closing must take back).
    const TEstadoBanco depois = TEstadoBanco::Ler(caso.Home());
    for (const char* tabela :
         {"SFGTBG06_INFORMACAO_RESCISAO", "SFGTBG08_GUIA_TOTALIZADORA", "SFGTBG09_GUIA_INDIVIDUAL"})
        EXPECT_NE(depois.tabelas.at(tabela), antes.tabelas.at(tabela)) << tabela;
    EXPECT_TRUE(fechar.saida.contains("Responsável: 11.222.333/0001-81 - RESPONSAVEL LTDA"))
        << Saidas(fechar);
    EXPECT_TRUE(fechar.saida.contains("Data de recolhimento: 12/03/2026"));
    EXPECT_FALSE(fechar.saida.contains("Modo de teste"));
    EXPECT_TRUE(fechar.erro.contains("100% Enviando Informações")) << Saidas(fechar);

    // The protocol under the key the channel gave, its folder in the mailbox.
    auto banco = Conectar(caso.Home());
    auto protocolo =
        banco->Query("SELECT CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_ARQUIVO, NU_IDENTIFICADOR_ARQUIVO, "
                     "CO_CERTIFICADO_DIGITAL FROM SFGTBG13_PROTOCOLO");
    ASSERT_EQ(protocolo->Quantidade(), 1);
    const QString numero = protocolo->Valor(0).AsString().trimmed();
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(numero).hasMatch()) << numero.toStdString();
    EXPECT_EQ(protocolo->Valor(2).AsInteger(), 3);
    EXPECT_EQ(protocolo->Valor(3).AsString().trimmed().size(), 30);
    EXPECT_TRUE(protocolo->Valor(4).AsString().startsWith("0111222333000181"))
        << protocolo->Valor(4).AsString().toStdString();
    const QString envio =
        TDataHora::ParaDataHora(protocolo->Valor(1).AsDateTime()).toString("dd/MM/yyyy HH:mm:ss");
    EXPECT_TRUE(fechar.saida.contains(
        "Protocolo: " +
        QStringList{numero.mid(0, 8), numero.mid(8, 8), numero.mid(16, 8), numero.mid(24, 8)}.join('.')))
        << Saidas(fechar);
    EXPECT_TRUE(fechar.saida.contains("Envio: " + envio)) << Saidas(fechar);
    ASSERT_EQ(caso.Enviados(), QStringList{numero});
    const QDir enviado(caso.Caixa("Enviados/" + numero));
    QSettings descricao(enviado.filePath("envio.ini"), QSettings::IniFormat);
    EXPECT_EQ(descricao.value("Envio/Recibo").toString(), envio);
    EXPECT_EQ(descricao.value("Envio/Servico").toString(), "GER");
    EXPECT_EQ(descricao.value("Envio/Inscricao").toString(), "11222333000181");

    // The file in the mailbox is byte for byte the lines recorded with the protocol, CR LF.
    auto linhas = banco->Query("SELECT NU_LINHA, DE_LINHA_ARQUIVO FROM SFGTBG14_OCORRENCIA_GUIA WHERE "
                               "CO_PROTOCOLO = ? ORDER BY NU_LINHA",
                               {numero});
    QByteArray esperado;
    QStringEncoder codificador("windows-1252");
    QStringList tipos;
    for (int i = 0; i < linhas->Quantidade(); ++i) {
        EXPECT_EQ(linhas->LinhaEm(i).at(0).AsInteger(), i + 1);
        const QString linha = linhas->LinhaEm(i).at(1).AsString();
        EXPECT_EQ(linha.size(), 500);
        tipos << linha.left(2);
        esperado += codificador.encode(linha) + "\r\n";
    }
    EXPECT_EQ(tipos,
              (QStringList{"00", "10", "40", "42", "44", "40", "42", "80", "10", "40", "42", "80", "90"}));
    const QStringList vsk = enviado.entryList({"VASK*.VSK"}, QDir::Files);
    ASSERT_EQ(vsk.size(), 1);
    EXPECT_EQ(Ler(enviado.filePath(vsk.first())), esperado);
    // The control companion is written with CR LF, and the channel took it.
    const QByteArray controle = Ler(enviado.filePath(QString(vsk.first()).replace(".VSK", ".VS1")));
    EXPECT_TRUE(QRegularExpression("^[0-9]{10}\r\n$").match(QString::fromLatin1(controle)).hasMatch())
        << controle.toStdString();

    // Companies and workers of the send, the bonds sent and the opening gone.
    EXPECT_EQ(banco
                  ->Query("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE CO_PROTOCOLO = ? AND "
                          "CO_BARRAS_ENVIO_EMPRESA IS NOT NULL AND VR_TOTAL_RECOLHIDO > 0",
                          {numero})
                  ->Valor(0)
                  .AsInteger(),
              2);
    EXPECT_EQ(banco->Query("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO WHERE CO_PROTOCOLO = ?", {numero})
                  ->Valor(0)
                  .AsInteger(),
              3);
    EXPECT_EQ(banco->Query("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = 'XX'")
                  ->Valor(0)
                  .AsInteger(),
              0);
    EXPECT_EQ(
        banco->Query("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO <> 2")
            ->Valor(0)
            .AsInteger(),
        0);
    EXPECT_EQ(banco->Query("SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO")->Valor(0).AsInteger(), 0);
    EXPECT_TRUE(caso.Temporarios().isEmpty()) << caso.Temporarios().join(' ').toStdString();
}

// Every refusal of the channel (forced through its test hook) leaves the database as it was:
// 1 to 17 show FE0157 to FE0173; 18 is recorded as inconsistency 250 and offered as a report.
TEST(ZorvCliFechamento, RecusaDoCanalNaoMudaNada) {
    struct TCaso {
        int resultado;
        std::unique_ptr<TCasoFechamento> fechamento;
        TEstadoBanco antes;
    };
    std::vector<TCaso> casos;
    for (int resultado = 1; resultado <= 18; ++resultado) {
        TCaso caso{resultado, std::make_unique<TCasoFechamento>(), {}};
        caso.fechamento->ForcarEnvio(resultado);
        caso.antes = TEstadoBanco::Ler(caso.fechamento->Home());
        casos.push_back(std::move(caso));
    }
    // All at once, so the table costs about the time of one run.
    for (TCaso& caso : casos)
        caso.fechamento->Iniciar({"fechar", "--yes"});
    for (TCaso& caso : casos) {
        SCOPED_TRACE("resultado " + std::to_string(caso.resultado));
        const TExecucaoCli fechar = caso.fechamento->Aguardar();
        EXPECT_EQ(fechar.codigo, 1) << Saidas(fechar);
        const TEstadoBanco depois = TEstadoBanco::Ler(caso.fechamento->Home());
        EXPECT_EQ(depois.tabelas, caso.antes.tabelas);
        EXPECT_TRUE(caso.antes.inconsistencias.empty());
        if (caso.resultado < 18) {
            const QString mensagem = QString("FE%1").arg(156 + caso.resultado, 4, 10, QLatin1Char('0'));
            EXPECT_TRUE(fechar.erro.contains(mensagem)) << mensagem.toStdString() << '\n' << Saidas(fechar);
            EXPECT_TRUE(depois.inconsistencias.empty());
        } else {
            EXPECT_EQ(depois.inconsistencias, std::vector<int>{250});
            EXPECT_TRUE(fechar.saida.contains("FE0367")) << Saidas(fechar);
            EXPECT_TRUE(fechar.saida.contains("0250 - ")) << Saidas(fechar);
        }
        EXPECT_TRUE(caso.fechamento->Enviados().isEmpty());
        EXPECT_TRUE(caso.fechamento->Temporarios().isEmpty());
    }
}

// Stops before anything is written: a certificate of another CNPJ, none at all, a channel
// library that cannot be loaded, and a run without --yes and without a terminal to ask on.
TEST(ZorvCliFechamento, RecusaAntesDoEnvioNaoMudaNada) {
    struct TCaso {
        const char* nome;
        QString cnpj;
        bool semBiblioteca;
        QStringList argumentos;
        const char* mensagem;
    };
    const TCaso casos[] = {
        {"certificado de outro CNPJ", "12345678000195", false, {"fechar", "--yes"}, "FE0380"},
        {"sem certificado", "", false, {"fechar", "--yes"}, "FE0261"},
        {"sem a biblioteca do canal", "11222333000181", true, {"fechar", "--yes"}, "FE0261"},
        {"sem --yes nem terminal", "11222333000181", false, {"fechar"}, "Resposta: Não"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCasoFechamento caso(c.cnpj);
        if (c.semBiblioteca)
            caso.Ambiente().insert("ZORV_CANAL", caso.Home() + "/nenhuma/libKelVASK.so");
        const TEstadoBanco antes = TEstadoBanco::Ler(caso.Home());
        const TExecucaoCli fechar = caso.Rodar(c.argumentos);
        EXPECT_EQ(fechar.codigo, 1) << Saidas(fechar);
        EXPECT_TRUE((fechar.saida + fechar.erro).contains(c.mensagem)) << Saidas(fechar);
        const TEstadoBanco depois = TEstadoBanco::Ler(caso.Home());
        EXPECT_EQ(depois.tabelas, antes.tabelas);
        EXPECT_TRUE(depois.inconsistencias.empty());
        EXPECT_TRUE(caso.Enviados().isEmpty());
    }
}

// Index tables marked as the demonstration's: "status" says so, a closing through the channel is
// refused with the way to load the official tables and changes nothing; the test mode closes.
TEST(ZorvCliFechamento, IndicesDeDemonstracaoNaoSaemPeloCanal) {
    TCasoFechamento caso;
    Conectar(caso.Home())->Execute("INSERT INTO ZORV_INDICES_DEMONSTRACAO (DT_EDITAL) VALUES ('2026-03-01')");
    const TExecucaoCli status = caso.Rodar({"status"});
    EXPECT_TRUE(status.saida.contains("Tabelas de índices de DEMONSTRAÇÃO (edital 03/2026)"))
        << Saidas(status);
    const TExecucaoCli json = caso.Rodar({"status", "--json"});
    EXPECT_TRUE(json.saida.contains("\"indicesDemonstracao\": true")) << Saidas(json);

    const TEstadoBanco antes = TEstadoBanco::Ler(caso.Home());
    const TExecucaoCli fechar = caso.Rodar({"fechar", "--yes"});
    EXPECT_EQ(fechar.codigo, 1) << Saidas(fechar);
    EXPECT_TRUE(fechar.erro.contains("Importar > Índices do FGTS")) << Saidas(fechar);
    EXPECT_EQ(TEstadoBanco::Ler(caso.Home()).tabelas, antes.tabelas);
    EXPECT_TRUE(caso.Enviados().isEmpty());

    EXPECT_EQ(caso.Rodar({"fechar", "--sem-canal", "--yes"}).codigo, 0);
}

// The test mode of one run: no certificate needed, nothing in the mailbox, the protocol from the
// clock, and the installation's settings untouched.
TEST(ZorvCliFechamento, SemCanalFechaEmModoDeTeste) {
    TCasoFechamento caso(QString{});
    const QByteArray configuracao = Ler(caso.Home() + "/VASK/VASK.ini");
    const TExecucaoCli fechar = caso.Rodar({"fechar", "--sem-canal", "--yes"});
    ASSERT_EQ(fechar.codigo, 0) << Saidas(fechar);
    EXPECT_TRUE(fechar.saida.contains("Modo de teste")) << Saidas(fechar);

    auto banco = Conectar(caso.Home());
    auto protocolo = banco->Query("SELECT CO_PROTOCOLO FROM SFGTBG13_PROTOCOLO");
    ASSERT_EQ(protocolo->Quantidade(), 1);
    const QString numero = protocolo->Valor(0).AsString().trimmed();
    EXPECT_TRUE(QRegularExpression("^123456[0-9]{17}$").match(numero).hasMatch()) << numero.toStdString();
    EXPECT_TRUE(fechar.saida.contains("Protocolo: " + numero)) << Saidas(fechar);
    EXPECT_EQ(
        banco->Query("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO <> 2")
            ->Valor(0)
            .AsInteger(),
        0);
    EXPECT_TRUE(caso.Enviados().isEmpty());
    EXPECT_EQ(Ler(caso.Home() + "/VASK/VASK.ini"), configuracao);
}

TEST(ZorvCliFechamento, GuiasDoFechamentoEmPdfSemTela) {
    TCasoFechamento caso(QString{});
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("guias.pdf");
    // No display: the command finds its own way to draw.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove("DISPLAY");
    ambiente.remove("QT_QPA_PLATFORM");
    const TExecucaoCli antes =
        TExecucaoCli::Rodar(caso.Home(), {"relatorio", "guias", "--pdf", pdf}, ambiente);
    EXPECT_EQ(antes.codigo, 1) << Saidas(antes);
    EXPECT_TRUE((antes.saida + antes.erro).contains("Não existem dados para a emissão do relatório."))
        << Saidas(antes);
    EXPECT_FALSE(QFile::exists(pdf));

    ASSERT_EQ(caso.Rodar({"fechar", "--sem-canal", "--yes"}).codigo, 0);
    int guias = 0;
    {
        auto banco = Conectar(caso.Home());
        guias = banco->Query("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA")->Valor(0).AsInteger();
    }
    ASSERT_GT(guias, 0);
    const TExecucaoCli relatorio =
        TExecucaoCli::Rodar(caso.Home(), {"relatorio", "guias", "--pdf", pdf}, ambiente);
    ASSERT_EQ(relatorio.codigo, 0) << Saidas(relatorio);
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(guias))));

    // The request listings say they have nothing in their own words; a stored request prints.
    for (const char* nome : {"reenvios", "solicitacoes-saldo"}) {
        const TExecucaoCli vazio =
            TExecucaoCli::Rodar(caso.Home(), {"relatorio", nome, "--pdf", pdf}, ambiente);
        EXPECT_EQ(vazio.codigo, 1) << nome;
        EXPECT_TRUE(vazio.erro.contains("Não há dados para gerar o relatório")) << Saidas(vazio);
    }
    {
        auto banco = Conectar(caso.Home());
        const QDateTime envio(QDate(2026, 3, 10), QTime(11, 0));
        banco->Execute(
            "INSERT INTO SFGTBG13_PROTOCOLO (NU_IDENTIFICADOR_ARQUIVO, CO_PROTOCOLO, "
            "DT_ENVIO_PROTOCOLO, IC_ARQUIVO_VALIDO, NU_ARQUIVO) VALUES ('1', '12345678', ?, 'S', 6)",
            {TValor::DataHora(envio)});
        banco->Execute(
            "INSERT INTO SFGTBG15_ENVIO_EMPRESA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, "
            "NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA, CO_BARRAS_ENVIO_EMPRESA) "
            "VALUES ('12345678', ?, 1, 33444555000172, 1, ?)",
            {TValor::DataHora(envio), QString(48, QLatin1Char('8'))});
    }
    const TExecucaoCli reenvios = TExecucaoCli::Rodar(
        caso.Home(), {"relatorio", "reenvios", "protocolo=1234.5678", "--pdf", pdf}, ambiente);
    ASSERT_EQ(reenvios.codigo, 0) << Saidas(reenvios);
    EXPECT_TRUE(reenvios.saida.contains("reenvios: 1 página(s)")) << Saidas(reenvios);

    const TExecucaoCli desconhecido =
        TExecucaoCli::Rodar(caso.Home(), {"relatorio", "nada", "--pdf", pdf}, ambiente);
    EXPECT_EQ(desconhecido.codigo, 2);
    EXPECT_TRUE(desconhecido.erro.contains("Relatório desconhecido: nada")) << Saidas(desconhecido);
}

// GRAVA_ARQUIVO=S keeps the generated file in a dated sub-folder of the scratch folder, which
// outlives the emptying at the end of the command, and the outcome says where; --arquivo writes
// a copy of the same bytes where the user asks. A copy that cannot be written is refused before
// anything is done.
TEST(ZorvCliFechamento, ArquivoGeradoGuardadoECopiado) {
    TCasoFechamento caso(QString{});
    {
        QFile ini(caso.Home() + "/VASK/VASK.ini");
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\nGRAVA_ARQUIVO=S\n");
    }
    QTemporaryDir destino;
    ASSERT_TRUE(destino.isValid());

    const TEstadoBanco antes = TEstadoBanco::Ler(caso.Home());
    const TExecucaoCli recusado =
        caso.Rodar({"fechar", "--sem-canal", "--yes", "--arquivo", destino.filePath("nao-existe/copia.VSK")});
    EXPECT_EQ(recusado.codigo, 2) << Saidas(recusado);
    EXPECT_EQ(TEstadoBanco::Ler(caso.Home()).tabelas, antes.tabelas);

    const QString copia = destino.filePath("copia.VSK");
    const TExecucaoCli fechar = caso.Rodar({"fechar", "--sem-canal", "--yes", "--arquivo", copia});
    ASSERT_EQ(fechar.codigo, 0) << Saidas(fechar);
    EXPECT_TRUE(fechar.saida.contains("Cópia do arquivo gerado: " + copia)) << Saidas(fechar);

    const QDir temp(caso.Home() + "/VASK/TEMP");
    const QStringList pastas = temp.entryList({"Arquivos_*"}, QDir::Dirs);
    ASSERT_EQ(pastas.size(), 1) << temp.entryList().join(' ').toStdString();
    const QStringList guardados = QDir(temp.filePath(pastas[0])).entryList({"VASK*.VSK"}, QDir::Files);
    ASSERT_EQ(guardados.size(), 1);
    const QString guardado = temp.filePath(pastas[0] + "/" + guardados[0]);
    EXPECT_TRUE((fechar.saida + fechar.erro).contains(QDir::toNativeSeparators(guardado))) << Saidas(fechar);
    const QByteArray bytes = Ler(copia);
    EXPECT_TRUE(bytes.startsWith("00")) << bytes.left(20).toStdString();
    EXPECT_EQ(Ler(guardado), bytes);
}

namespace {

// Runs the bank simulator over the case's channel folder (found, as the program finds it,
// through the registry the environment names).
TExecucaoCli RodarBanco(TCasoFechamento& caso, const QStringList& argumentos) {
    QProcess processo;
    processo.setProcessEnvironment(caso.Ambiente());
    processo.start(QStringLiteral(ZORV_BANCO), argumentos);
    processo.waitForFinished(120000);
    return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
            QString::fromUtf8(processo.readAllStandardError())};
}

} // namespace

// The whole road on the command line: closed and sent through the channel, answered by the
// simulator, then "receber" downloads, lists, loads and deletes the processed guides; a second
// "receber" finds nothing. Modes not loadable yet are wrong usage.
TEST(ZorvCliFechamento, ReceberCarregaAsGuiasProcessadasDaCaixaPostalEAsExclui) {
    TCasoFechamento caso;
    for (const QString& modo : {QStringLiteral("5")}) {
        const TExecucaoCli recusado = caso.Rodar({"receber", "--modo", modo});
        EXPECT_EQ(recusado.codigo, 2) << modo.toStdString() << Saidas(recusado);
    }
    const TExecucaoCli fechar = caso.Rodar({"fechar", "--yes"});
    ASSERT_EQ(fechar.codigo, 0) << Saidas(fechar);
    const TExecucaoCli banco =
        RodarBanco(caso, {"--quitacao", "12/03/2026", "--processamento", "13/03/2026"});
    ASSERT_EQ(banco.codigo, 0) << Saidas(banco);

    const TExecucaoCli receber = caso.Rodar({"receber"});
    ASSERT_EQ(receber.codigo, 0) << Saidas(receber);
    EXPECT_TRUE(QRegularExpression("GUIAS_PROCESSADAS_[0-9A-F]{32}\\.vsp  \\d\\d/\\d\\d/\\d{4}  carregado: 2 "
                                   "guia\\(s\\) de empresa, 3 linha\\(s\\) de trabalhador; 3 vínculo\\(s\\)")
                    .match(receber.saida)
                    .hasMatch())
        << Saidas(receber);
    EXPECT_TRUE(receber.saida.contains("Arquivos recebidos: 1; carregados: 1; recusados ou não obtidos: 0."))
        << Saidas(receber);

    auto conexao = Conectar(caso.Home());
    EXPECT_EQ(conexao
                  ->Query("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 3")
                  ->Valor(0)
                  .AsInteger(),
              3);
    conexao.reset();
    const TExecucaoCli guias = caso.Rodar({"guias", "processadas", "--json"});
    ASSERT_EQ(guias.codigo, 0) << Saidas(guias);
    const QJsonArray lista = QJsonDocument::fromJson(guias.saida.toUtf8()).array();
    ASSERT_EQ(lista.size(), 2) << Saidas(guias);
    for (const QJsonValue& guia : lista)
        EXPECT_EQ(guia.toObject()["processamento"].toString(), "13/03/2026");
    EXPECT_TRUE(QDir(caso.Caixa("INBOX")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());

    const TExecucaoCli denovo = caso.Rodar({"receber"});
    EXPECT_EQ(denovo.codigo, 0) << Saidas(denovo);
    EXPECT_FALSE(denovo.saida.contains("Arquivos recebidos")) << Saidas(denovo);
    EXPECT_TRUE(denovo.saida.contains("CT0260"))
        << Saidas(denovo);
}

namespace {

// The typed lines of the guides a closing stored, by inscription.
QStringList LinhasGuias(const QString& home) {
    auto banco = Conectar(home);
    auto linhas = banco->Query("SELECT CO_BARRAS FROM SFGTBG08_GUIA_TOTALIZADORA ORDER BY NU_INSCRICAO_GUIA");
    QStringList codigos;
    for (int i = 0; i < linhas->Quantidade(); ++i)
        codigos << linhas->LinhaEm(i).at(0).AsString().trimmed();
    return codigos;
}

QString ProtocoloDoTipo(const QString& home, int tipo) {
    auto banco = Conectar(home);
    auto linha = banco->Query("SELECT CO_PROTOCOLO FROM SFGTBG13_PROTOCOLO WHERE NU_ARQUIVO = ? ORDER BY "
                              "DT_ENVIO_PROTOCOLO DESC",
                              {tipo});
    return linha->Vazio() ? QString() : linha->Valor(0).AsString().trimmed();
}

} // namespace

// A resend request named by the guides' typed lines or by the rescission file's protocol: the
// request's checks refuse a wrong guide before anything is sent; the request goes through the
// channel with "GEP" and is recorded as a protocol of kind 6 with one company row per guide.
TEST(ZorvCliFechamento, SolicitarReenvioPedeAsGuiasPelaLinhaOuPeloProtocolo) {
    TCasoFechamento caso;
    ASSERT_EQ(caso.Rodar({"fechar", "--yes"}).codigo, 0);
    const QStringList guias = LinhasGuias(caso.Home());
    ASSERT_EQ(guias.size(), 2);
    const QString rescisorio = ProtocoloDoTipo(caso.Home(), 3);

    EXPECT_EQ(caso.Rodar({"solicitar-reenvio"}).codigo, 2);
    EXPECT_EQ(caso.Rodar({"solicitar-reenvio", "--protocolo", rescisorio, guias[0]}).codigo, 2);
    QString errada = guias[0];
    errada[11] = errada[11] == u'9' ? u'0' : QChar(errada[11].unicode() + 1);
    const TExecucaoCli digito = caso.Rodar({"solicitar-reenvio", "33.444.555/0001-81,12/03/2026," + errada});
    EXPECT_EQ(digito.codigo, 1) << Saidas(digito);
    EXPECT_TRUE((digito.saida + digito.erro).contains("SP0242")) << Saidas(digito);
    const TExecucaoCli repetida = caso.Rodar({"solicitar-reenvio", guias[0], guias[0]});
    EXPECT_EQ(repetida.codigo, 1) << Saidas(repetida);
    EXPECT_TRUE((repetida.saida + repetida.erro).contains("SP0471")) << Saidas(repetida);
    QString desconhecida = guias[0];
    desconhecida.replace(0, 3, "859");
    desconhecida[11] = QChar(u'0' + TCodigoBarras::DigitoModulo11(desconhecida.left(11)));
    const TExecucaoCli naoGravada = caso.Rodar({"solicitar-reenvio", desconhecida});
    EXPECT_EQ(naoGravada.codigo, 1) << Saidas(naoGravada);
    EXPECT_TRUE(naoGravada.erro.contains("não encontrada")) << Saidas(naoGravada);
    EXPECT_EQ(caso.Enviados().size(), 1) << "nothing refused went through the channel";

    const TExecucaoCli pedido = caso.Rodar({"solicitar-reenvio", "--protocolo", rescisorio});
    ASSERT_EQ(pedido.codigo, 0) << Saidas(pedido);
    const QString numero = ProtocoloDoTipo(caso.Home(), 6);
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_TRUE(pedido.saida.contains("Guia " + guias[0])) << Saidas(pedido);
    const QDir enviado(caso.Caixa("Enviados/" + numero));
    QSettings descricao(enviado.filePath("envio.ini"), QSettings::IniFormat);
    EXPECT_EQ(descricao.value("Envio/Servico").toString(), "GEP");
    const QStringList vsk = enviado.entryList({"VASKRE*.vsk"}, QDir::Files);
    ASSERT_EQ(vsk.size(), 1) << enviado.entryList().join(' ').toStdString();
    const QList<QByteArray> linhas = Ler(enviado.filePath(vsk.first())).split('\n');
    ASSERT_EQ(linhas.size(), 5) << "header, two guides, trailer and the last line break";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(linhas[i].size(), 91) << i;
    EXPECT_TRUE(caso.Temporarios().isEmpty()) << caso.Temporarios().join(' ').toStdString();

    auto banco = Conectar(caso.Home());
    auto empresas = banco->Query("SELECT CO_BARRAS_ENVIO_EMPRESA, NU_ENVIO_EMPRESA FROM SFGTBG15_ENVIO_EMPRESA "
                                 "WHERE CO_PROTOCOLO = ? ORDER BY NU_ENVIO_EMPRESA",
                                 {numero});
    ASSERT_EQ(empresas->Quantidade(), 2);
    EXPECT_EQ(empresas->LinhaEm(0).at(0).AsString().trimmed(), guias[0]);
    EXPECT_EQ(empresas->LinhaEm(1).at(1).AsInteger(), 2);
}
