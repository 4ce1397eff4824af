// The road of a collection through the real windows of the desktop program, from a new
// installation without any company: the start-up's first-run window registers the responsible
// party, the main window adds a company and a worker through their frames, the collection frame
// opens a collection on a payment date of the index tables, the bond is marked as taking part
// and the closing runs in test mode through the closing task in the progress window.

#include "TAmbiente.h"
#include "TAplicacaoTeste.h"
#include "TDataEdicao.h"
#include "TEdicao.h"
#include "TEspelhoArvore.h"
#include "TFramePadrao.h"
#include "TIconesArvore.h"
#include "TImagemArvore.h"
#include "TIndicesDemonstracao.h"
#include "TInicioDesktop.h"
#include "TInstalacaoDesktopTeste.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TMoedaEdicao.h"
#include "TUsuarioTeste.h"
#include "TfrmAbreMovimento.h"
#include "TfrmCadastroTrabalhador.h"
#include "TfrmDadosComplementares.h"
#include "TfrmEntrada.h"
#include "TfrmPrincipal.h"
#include "TfrmProgImporta.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <memory>

namespace {

using U = TUsuarioTeste;
using R = TRegrasComandos;

constexpr qint64 kResponsavel = 11222333000181;
constexpr qint64 kEmpresa = 33444555000181;
constexpr qint64 kPIS = 12345678919;

// Answers the questions of the road by message code ("000035"; the whole text for a direct
// one) and records every dialog; a question without an answer takes its default button.
class TRespostasCaminho : public TApresentadorMensagem {
public:
    std::map<QString, int> respostas;
    std::vector<TDialogoMensagem> dialogos;
    QStringList caixas;

    int Exibir(const TDialogoMensagem& dialogo) override {
        dialogos.push_back(dialogo);
        const auto resposta = respostas.find(Codigo(dialogo));
        return resposta != respostas.end() ? resposta->second : dialogo.ResultadoPadrao();
    }
    void ExibirCaixaSistema(const QString& texto, const QString&, TIconeCaixa) override { caixas << texto; }

    static QString Codigo(const TDialogoMensagem& dialogo) {
        const qsizetype separador = dialogo.texto.indexOf(QLatin1String(" - "));
        return separador == 6 ? dialogo.texto.left(6) : dialogo.texto;
    }
    // The codes shown since the last call.
    QStringList Novos() {
        QStringList codigos;
        for (size_t i = m_Lidos; i < dialogos.size(); ++i)
            codigos << Codigo(dialogos[i]);
        m_Lidos = dialogos.size();
        return codigos;
    }

private:
    size_t m_Lidos = 0;
};

// Runs an action on the first window of a class that becomes the active modal window (at a
// turn of the event loop inside its exec). A window the action leaves open is a failure and is
// closed, so that the test cannot hang.
class TJanelasModais {
public:
    void AoAbrir(const char* classe, std::function<void(QDialog*)> acao) {
        auto* relogio = new QTimer(&m_Contexto);
        relogio->setInterval(5);
        QObject::connect(relogio, &QTimer::timeout, &m_Contexto, [this, relogio, classe, acao] {
            auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (janela == nullptr || !janela->isVisible() || !janela->inherits(classe))
                return;
            relogio->stop();
            ++m_Abertas[classe];
            QApplication::setActiveWindow(janela);
            acao(janela);
            if (janela->isVisible()) {
                ADD_FAILURE() << classe << " was left open";
                janela->reject();
            }
        });
        relogio->start();
    }
    int Abertas(const char* classe) const {
        const auto abertas = m_Abertas.find(classe);
        return abertas == m_Abertas.end() ? 0 : abertas->second;
    }

private:
    QObject m_Contexto;
    std::map<std::string, int> m_Abertas;
};

TDBUtils& Banco() {
    return TIbxUtils::Instancia();
}
int Contar(const QString& sql, const TParametros& parametros = {}) {
    return Banco().Query(sql, parametros)->Valor(0).AsInteger();
}
template <typename T> T* Campo(QWidget* frame, const char* nome) {
    T* campo = frame->findChild<T*>(QLatin1String(nome));
    EXPECT_NE(campo, nullptr) << nome;
    return campo;
}
QString FrameMostrado(const TfrmPrincipal& janela) {
    return janela.FrameAtual() != nullptr ? janela.FrameAtual()->objectName() : QString();
}
// The tree record of the bond (or the root with pis 0; the company with pis -1).
const TRecArvore* Registro(qint64 pis) {
    for (const TRecArvore& r : TArvore::Instancia().Registros())
        if ((pis == 0 && r.nivel == 0) || (pis == -1 && r.nivel == 1) ||
            (pis > 0 && r.nivel == 2 && r.pis == pis))
            return &r;
    return nullptr;
}
// The picture index an item of a tab's tree shows.
int ImagemMostrada(const TfrmPrincipal& janela, int aba, const TRecArvore* registro) {
    if (registro == nullptr)
        return -1;
    const QTreeWidgetItem* item = TEspelhoArvore::Item(*janela.Arvore(aba), registro->no);
    return item != nullptr ? item->data(0, TEspelhoArvore::PapelImagem).toInt() : -1;
}
void ClicarNo(TfrmPrincipal& janela, int aba, const TRecArvore* registro) {
    ASSERT_NE(registro, nullptr);
    if (janela.Abas()->currentIndex() != aba)
        U::ClicarAba(janela.Abas(), aba);
    ASSERT_EQ(janela.Abas()->currentIndex(), aba);
    U::ClicarItem(janela.Arvore(aba), TEspelhoArvore::Item(*janela.Arvore(aba), registro->no));
    ASSERT_EQ(janela.NoSelecionado(), registro->no);
}

// The fields of the first-run window's responsible party frame.
void PreencherResponsavel(TFramePadrao* frame) {
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbTipoInscricao"), "1");
    U::Digitar(Campo<TMaskEdicao>(frame, "edtInscricao"), QString::number(kResponsavel));
    U::Digitar(Campo<TEdicao>(frame, "edtRazaoSocial"), "ESCRITORIO CONTABIL CENTRAL");
    U::Digitar(Campo<TEdicao>(frame, "edtContato"), "JOAO DA SILVA");
    U::Digitar(Campo<TEdicao>(frame, "edtDDD"), "61");
    U::Digitar(Campo<TEdicao>(frame, "edtTelefone"), "33224455");
    U::Digitar(Campo<TEdicao>(frame, "edtEmail"), "contato@contabil.com.br");
    U::Digitar(Campo<TEdicao>(frame, "edtLogradouro"), "SCS QUADRA 2 BLOCO C");
    U::Digitar(Campo<TEdicao>(frame, "edtBairro"), "ASA SUL");
    U::Digitar(Campo<TMaskEdicao>(frame, "edtCEP"), "70302000");
    U::Digitar(Campo<TEdicao>(frame, "edtCidade"), "BRASILIA");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbUF"), "DF");
}

void PreencherEmpresa(TFramePadrao* frame) {
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbTipoInscricao"), "1");
    U::Digitar(Campo<TMaskEdicao>(frame, "edtInscricao"), QString::number(kEmpresa));
    U::Sair(Campo<TMaskEdicao>(frame, "edtInscricao"));
    U::Digitar(Campo<TEdicao>(frame, "edtRazaoSocial"), "PADARIA PAO QUENTE LTDA");
    U::Digitar(Campo<TEdicao>(frame, "edtLogradouro"), "AVENIDA GOIAS 1000");
    U::Digitar(Campo<TEdicao>(frame, "edtBairro"), "SETOR CENTRAL");
    U::Digitar(Campo<TEdicao>(frame, "edtCidade"), "GOIANIA");
    U::Digitar(Campo<TMaskEdicao>(frame, "edtCEP"), "74005010");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbUF"), "GO");
    U::Digitar(Campo<TEdicao>(frame, "edtDDD"), "62");
    U::Digitar(Campo<TEdicao>(frame, "edtTelefone"), "32125566");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbFPAS"), "507");
    U::Digitar(Campo<TListaSuspensa>(frame, "cmbCNAE"), "1091101");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbSimples"), "1");
}

// A category-1 employee admitted on 02/03/2015 and dismissed without cause on 20/02/2026 after
// a worked notice: the register tab, then the financial tab.
void PreencherTrabalhador(TfrmCadastroTrabalhador* frame) {
    U::ClicarAba(frame->Abas(), 0);
    U::Digitar(Campo<TMaskEdicao>(frame, "edtPIS"), QString::number(kPIS));
    U::Digitar(Campo<TMaskEdicao>(frame, "edtCPF"), "52998224725");
    U::Digitar(Campo<TEdicao>(frame, "edtNome"), "MARIA DA SILVA");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbCategoria"), "01");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbSexo"), "2");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbGrauInstrucao"), "07");
    U::Digitar(Campo<TListaSuspensa>(frame, "cmbCBO"), "000101");
    U::Digitar(Campo<TEdicao>(frame, "edtCTPS"), "1234567");
    U::Digitar(Campo<TEdicao>(frame, "edtSerieCTPS"), "123");
    U::Digitar(Campo<TDataEdicao>(frame, "dtpNascimento")->Edicao(), "10051985");
    U::Digitar(Campo<TDataEdicao>(frame, "dtpAdmissao")->Edicao(), "02032015");
    U::Digitar(Campo<TDataEdicao>(frame, "dtpMovimentacao")->Edicao(), "20022026");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbCodigoMovimentacao"), "I1");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbAvisoPrevio"), "1");
    U::Digitar(Campo<TDataEdicao>(frame, "dtpInicioAvisoPrevio")->Edicao(), "21012026");
    U::Digitar(Campo<TEdicao>(frame, "edtHorasSemanais"), "44");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbReposicaoVagas"), "Não");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbCodigoSaque"), "01");

    U::ClicarAba(frame->Abas(), 1);
    U::Digitar(Campo<TEdicao>(frame, "edtBanco"), "104");
    U::Digitar(Campo<TEdicao>(frame, "edtAgencia"), "1234");
    U::Digitar(Campo<TEdicao>(frame, "edtConta"), "123456789");
    U::Sair(Campo<TEdicao>(frame, "edtConta"));
    U::Digitar(Campo<TMoedaEdicao>(frame, "edtRemuneracaoAnterior"), "2100,55");
    U::Digitar(Campo<TMoedaEdicao>(frame, "edtRemuneracaoRescisao"), "1500,00");
    U::Escolher(Campo<TListaSuspensa>(frame, "cmbTipoPensao"), "Não existe");
    U::Digitar(Campo<TMoedaEdicao>(frame, "edtSaldoEmpresa"), "5432,10");
}

// The index tables of the edital of March 2026 (demonstration figures), written before the
// program starts, as an index import would have left them.
TResumoIndicesDemonstracao Indices(const TInstalacao& instalacao) {
    TIbxUtils banco;
    banco.DefinirCaminhoBanco(instalacao.ArquivoBanco());
    banco.DefinirUsuario(TConfiguracao::UsuarioPadrao);
    banco.DefinirSenha(TConfiguracao::SenhaPadrao);
    banco.Connect();
    TIndicesDemonstracao indices(banco);
    EXPECT_TRUE(indices.Preencher(QDate(2026, 3, 1))) << indices.CodigoErro().toStdString();
    banco.Desconectar();
    return indices.Resumo();
}

} // namespace

// From the first-run window of a new installation to a closed collection: every step through
// the windows the user sees, with the database rows and the tree checked after each one.
//
// The user knows nothing beforehand: the new installation has no index tables, so the collection
// frame first explains what to do; after the demonstration tables are loaded (as the command
// line's "indices demo" does, with the program closed) the road goes on in a second run.
TEST(TCaminhoColetaTest, DaPrimeiraExecucaoAoFechamentoEmModoDeTeste) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao;
    instalacao.EscreverConfiguracao(
        QStringLiteral("SELECIONA_ARQUIVO_TELVIA=N\nLOGSQL=N\nGRAVA_ARQUIVO=N\n"));
    QDate pagamento;

    TRespostasCaminho respostas;
    respostas.respostas = {{"000035", TBotaoMensagem::ResultadoSim},
                           {"100035", TBotaoMensagem::ResultadoSim},
                           {"400146", TBotaoMensagem::ResultadoSim},
                           {"Deseja Incluir Complemento Saldo?", TBotaoMensagem::ResultadoSim},
                           {"990492", TBotaoMensagem::ResultadoSim}};
    TUtilitarios::Instancia().DefinirApresentador(&respostas);

    TJanelasModais modais;
    bool chegouAoFim = false;

    // 1. The first run: "Cadastrar Responsável", "&Avançar", the fields, "&Avançar", "000035".
    modais.AoAbrir("TfrmEntrada", [&](QDialog* dialogo) {
        auto* entrada = qobject_cast<TfrmEntrada*>(dialogo);
        ASSERT_NE(entrada, nullptr);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG02_EMPRESA"), 0);
        QRadioButton* cadastrar = entrada->BotaoOpcao(TfrmEntrada::CadastrarResponsavel);
        QTest::mouseClick(cadastrar, Qt::LeftButton, {}, QPoint(6, cadastrar->height() / 2)); // its circle
        ASSERT_TRUE(entrada->BotaoOpcao(TfrmEntrada::CadastrarResponsavel)->isChecked());
        QTest::mouseClick(entrada->BotaoAvancar(), Qt::LeftButton);
        ASSERT_TRUE(entrada->FrameVisivel());
        PreencherResponsavel(entrada->FrameResponsavel());
        QTest::mouseClick(entrada->BotaoAvancar(), Qt::LeftButton);
        EXPECT_EQ(respostas.Novos(), (QStringList{"000035", "000078"}));
        EXPECT_FALSE(entrada->isVisible());
        EXPECT_EQ(entrada->result(), QDialog::Accepted);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ? AND "
                         "IC_ESTADO_EMPRESA = 'R' AND NO_CONTATO = 'JOAO DA SILVA'",
                         {kResponsavel}),
                  1);
    });

    // 1b. The main window says it runs in test mode; the collection frame explains that the
    // index tables are empty and how to go on, and refuses any payment date (FE0201).
    bool explicou = false;
    modais.AoAbrir("TfrmPrincipal", [&](QDialog* dialogo) {
        auto* janela = qobject_cast<TfrmPrincipal*>(dialogo);
        ASSERT_NE(janela, nullptr);
        EXPECT_FALSE(janela->AvisoModoTeste()->isHidden());
        ClicarNo(*janela, R::Movimento, Registro(0));
        auto* abertura = qobject_cast<TfrmAbreMovimento*>(janela->FrameAtual());
        ASSERT_NE(abertura, nullptr);
        ASSERT_FALSE(abertura->AvisoSemIndices()->isHidden());
        EXPECT_TRUE(abertura->AvisoSemIndices()->text().contains("zorv-cli indices demo --edital"));
        EXPECT_TRUE(abertura->AvisoSemIndices()->text().contains(QStringLiteral("tabela oficial")));
        QTest::mouseClick(abertura->BotaoNovaAbertura(), Qt::LeftButton);
        U::Digitar(abertura->DataRecolhimento()->Edicao(), "12032026");
        QTest::mouseClick(abertura->BotaoSalvar(), Qt::LeftButton);
        EXPECT_EQ(respostas.Novos(), QStringList{"FE0201"});
        QTest::mouseClick(abertura->BotaoCancelar(), Qt::LeftButton);
        EXPECT_FALSE(abertura->EmEdicao());
        explicou = true;
        janela->Acao("Sair")->trigger();
    });
    {
        TInicioDesktop primeira(instalacao.Instalacao());
        EXPECT_EQ(primeira.Executar(), TInicioDesktop::TFim::Encerrado);
    }
    ASSERT_TRUE(explicou);
    ASSERT_EQ(modais.Abertas("TfrmEntrada"), 1);

    // The demonstration tables, loaded while the program is closed.
    const TResumoIndicesDemonstracao indices = Indices(instalacao.Instalacao());
    pagamento = indices.primeiroRecolhimento;
    ASSERT_TRUE(pagamento.isValid());

    modais.AoAbrir("TfrmPrincipal", [&](QDialog* dialogo) {
        auto* janela = qobject_cast<TfrmPrincipal*>(dialogo);
        ASSERT_NE(janela, nullptr);
        TArvore& arvore = TArvore::Instancia();

        // 2. The main window shows the responsible party's node and frame.
        ASSERT_EQ(arvore.QuantidadeRegistros(), 1);
        EXPECT_EQ(janela->Arvore(R::Cadastro)->topLevelItem(0)->text(0), "ESCRITORIO CONTABIL CENTRAL");
        EXPECT_EQ(janela->NoSelecionado(), 0);
        EXPECT_EQ(FrameMostrado(*janela), "frmCadastroResponsavel");
        EXPECT_TRUE(janela->Acao("NovaEmpresa")->isEnabled());
        EXPECT_FALSE(janela->Acao("NovoTrabalhador")->isEnabled());

        // 3. "&Empresa": the company frame for a new company; "&Salvar" adds its node.
        janela->Acao("NovaEmpresa")->trigger();
        ASSERT_EQ(FrameMostrado(*janela), "frmCadastroEmpresa");
        TFramePadrao* empresa = janela->FrameAtual();
        ASSERT_TRUE(empresa->EmEdicao());
        EXPECT_FALSE(janela->Abas()->isEnabled());
        PreencherEmpresa(empresa);
        QTest::mouseClick(empresa->BotaoSalvar(), Qt::LeftButton);
        EXPECT_EQ(respostas.Novos(), (QStringList{"100035", "100078"}));
        ASSERT_FALSE(empresa->EmEdicao());
        EXPECT_TRUE(janela->Abas()->isEnabled());
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ? AND "
                         "IC_ESTADO_EMPRESA = 'E' AND NU_INSS = 507",
                         {kEmpresa}),
                  1);
        const TRecArvore* noEmpresa = Registro(-1);
        ASSERT_NE(noEmpresa, nullptr);
        EXPECT_EQ(noEmpresa->texto, "PADARIA PAO QUENTE LTDA");
        EXPECT_EQ(janela->NoSelecionado(), noEmpresa->no);
        EXPECT_EQ(ImagemMostrada(*janela, R::Cadastro, noEmpresa), TImagemArvore::Empresa);
        EXPECT_EQ(FrameMostrado(*janela), "frmCadastroEmpresa");

        // 4. "&Trabalhador" on the company: both tabs of the worker frame, "&Salvar", "0146".
        ASSERT_TRUE(janela->Acao("NovoTrabalhador")->isEnabled());
        janela->Acao("NovoTrabalhador")->trigger();
        ASSERT_EQ(FrameMostrado(*janela), "frmCadastroTrabalhador");
        auto* trabalhador = qobject_cast<TfrmCadastroTrabalhador*>(janela->FrameAtual());
        ASSERT_NE(trabalhador, nullptr);
        ASSERT_TRUE(trabalhador->EmEdicao());
        PreencherTrabalhador(trabalhador);
        QTest::mouseClick(trabalhador->BotaoSalvar(), Qt::LeftButton);
        EXPECT_EQ(respostas.Novos(), (QStringList{"400146", "400078"}));
        ASSERT_FALSE(trabalhador->EmEdicao());
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ? AND "
                         "NU_INSCRICAO = ? AND IC_ESTADO_MOVIMENTO = 0 AND CO_MOVIMENTACAO = 'I1' AND "
                         "DT_MOVIMENTACAO_VINCULO = ? AND COALESCE(IC_VALIDACAO_VINCULO, 'N') = 'N'",
                         {kPIS, kEmpresa, TValor::Data(QDate(2026, 2, 20))}),
                  1);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ? AND "
                         "VR_REMUNERACAO_RESCISAO = 1500 AND VR_SALDO_RESCISORIO = 5432.10 AND "
                         "IC_ORIGEM_SALDO_RESCISORIO = 'E'",
                         {kPIS}),
                  1);
        const TRecArvore* noVinculo = Registro(kPIS);
        ASSERT_NE(noVinculo, nullptr);
        EXPECT_EQ(noVinculo->texto, "MARIA DA SILVA");
        EXPECT_EQ(noVinculo->pai, Registro(-1)->no);
        EXPECT_EQ(janela->NoSelecionado(), noVinculo->no);
        EXPECT_EQ(ImagemMostrada(*janela, R::Cadastro, noVinculo), TImagemArvore::Vinculo);

        // 5. "&Movimento": the collection frame on the root, "&Nova Abertura", a collection
        // date of the index tables, "&Salvar", "Sim" to the complement question: the bond's
        // complement frame is shown.
        ClicarNo(*janela, R::Movimento, Registro(0));
        ASSERT_EQ(FrameMostrado(*janela), "frmAbreMovimento");
        auto* abertura = qobject_cast<TfrmAbreMovimento*>(janela->FrameAtual());
        ASSERT_NE(abertura, nullptr);
        EXPECT_TRUE(abertura->AvisoSemIndices()->isHidden());
        EXPECT_FALSE(abertura->BotaoFechamento()->isEnabled());
        QTest::mouseClick(abertura->BotaoNovaAbertura(), Qt::LeftButton);
        ASSERT_TRUE(abertura->EmEdicao());
        U::Digitar(abertura->DataRecolhimento()->Edicao(), pagamento.toString("ddMMyyyy"));
        QTest::mouseClick(abertura->BotaoSalvar(), Qt::LeftButton);
        EXPECT_EQ(respostas.Novos(), QStringList{"Deseja Incluir Complemento Saldo?"});
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO WHERE DT_PAGAMENTO = ? AND "
                         "NU_INSCRICAO = ?",
                         {TValor::Data(pagamento), kResponsavel}),
                  1);
        EXPECT_EQ(TAmbiente::Instancia().DataPagamento(), TDataHora::DeData(pagamento));
        noVinculo = Registro(kPIS);
        EXPECT_EQ(janela->NoSelecionado(), noVinculo->no);
        ASSERT_EQ(FrameMostrado(*janela), "frmDadosComplementares");
        auto* complementos = qobject_cast<TfrmDadosComplementares*>(janela->FrameAtual());
        EXPECT_TRUE(complementos->Trabalhador()->text().contains("MARIA DA SILVA"))
            << complementos->Trabalhador()->text().toStdString();

        // 6. "Marcar Participação" on the bond: it takes part.
        ASSERT_TRUE(janela->Acao("MarcarParticipacao")->isEnabled());
        janela->Acao("MarcarParticipacao")->trigger();
        EXPECT_EQ(respostas.Novos(), QStringList{});
        EXPECT_EQ(
            Contar("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?", {kPIS}),
            1);
        noVinculo = Registro(kPIS);
        EXPECT_EQ(noVinculo->estado, 1);
        EXPECT_EQ(ImagemMostrada(*janela, R::Movimento, noVinculo), TImagemArvore::VinculoParticipando);
        EXPECT_EQ(ImagemMostrada(*janela, R::Movimento, Registro(-1)), TImagemArvore::EmpresaParticipando);
        EXPECT_TRUE(janela->Acao("DesmarcarParticipacao")->isEnabled());

        // 7. "Fec&hamento" in test mode: the closing task runs in the progress window; the bond
        // is sent and the opening erased.
        ClicarNo(*janela, R::Movimento, Registro(0));
        ASSERT_EQ(FrameMostrado(*janela), "frmAbreMovimento");
        ASSERT_TRUE(abertura->BotaoFechamento()->isEnabled());
        QString tituloProgresso;
        modais.AoAbrir("TfrmProgImporta", [&](QDialog* progresso) {
            tituloProgresso = progresso->windowTitle();
            // The task ends by itself; the window closes when it does.
            QEventLoop espera;
            QObject::connect(progresso, &QDialog::finished, &espera, &QEventLoop::quit);
            if (progresso->isVisible())
                espera.exec();
        });
        QTest::mouseClick(abertura->BotaoFechamento(), Qt::LeftButton);
        EXPECT_EQ(modais.Abertas("TfrmProgImporta"), 1);
        EXPECT_EQ(tituloProgresso, "Geração de arquivo ZORV");
        // The question and the final message say that nothing went to the bank.
        EXPECT_EQ(respostas.Novos(), (QStringList{"990492", "990493"}));
        EXPECT_EQ(
            Contar("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?", {kPIS}),
            2);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO"), 0);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 1);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO WHERE NU_PIS_ENVIO = ?", {kPIS}), 1);
        EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 3"), 0);
        noVinculo = Registro(kPIS);
        EXPECT_EQ(noVinculo->estado, 2);
        EXPECT_EQ(ImagemMostrada(*janela, R::Movimento, noVinculo), TImagemArvore::VinculoEnviado);
        EXPECT_EQ(ImagemMostrada(*janela, R::Cadastro, noVinculo), TImagemArvore::VinculoEnviado);
        EXPECT_EQ(ImagemMostrada(*janela, R::Movimento, Registro(-1)), TImagemArvore::EmpresaEnviada);
        EXPECT_EQ(abertura->DataRecolhimento()->Valor(), NullDate);
        EXPECT_FALSE(abertura->BotaoFechamento()->isEnabled());
        EXPECT_TRUE(janela->Abas()->isEnabled());
        EXPECT_TRUE(janela->Acao("RetirarFechamento")->isEnabled());

        chegouAoFim = true;
        janela->Acao("Sair")->trigger();
    });

    TInicioDesktop inicio(instalacao.Instalacao());
    EXPECT_EQ(inicio.Executar(), TInicioDesktop::TFim::Encerrado);
    EXPECT_EQ(modais.Abertas("TfrmEntrada"), 1);
    EXPECT_EQ(modais.Abertas("TfrmPrincipal"), 2);
    EXPECT_TRUE(chegouAoFim);
    EXPECT_TRUE(respostas.caixas.isEmpty()) << respostas.caixas.join('\n').toStdString();
    EXPECT_EQ(TDBUtils::AccessInstance(0), nullptr);
}

// A simulation and a closing that find a participating bond failing the collection's check mark
// its node as inconsistent in both trees of the main window; a bond that passes stays unmarked.
TEST(TCaminhoColetaTest, SimulacaoEFechamentoRecusadosMarcamOVinculoNaArvore) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao;
    instalacao.EscreverConfiguracao(QStringLiteral("SELECIONA_ARQUIVO_TELVIA=N\n"));
    const TResumoIndicesDemonstracao indices = Indices(instalacao.Instalacao());
    ASSERT_EQ(instalacao.Iniciar(), TSituacaoInicio::Pronto);
    TRespostasCaminho respostas;
    TUtilitarios::Instancia().DefinirApresentador(&respostas);

    // Ana takes part with her termination amounts; Bruno takes part without any (0225).
    constexpr qint64 kAna = 10000000001;
    constexpr qint64 kBruno = 10000000002;
    instalacao.Responsavel();
    instalacao.Empresa(TInstalacaoDesktopTeste::kEmpresaA, "PADARIA PAO QUENTE LTDA");
    instalacao.Vinculo(TInstalacaoDesktopTeste::kEmpresaA, kAna, "ANA LIMA", 1);
    instalacao.Vinculo(TInstalacaoDesktopTeste::kEmpresaA, kBruno, "BRUNO ALVES", 1);
    Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET DT_MOVIMENTACAO_VINCULO = ?",
                    {TValor::Data(QDate(2026, 2, 20))});
    Banco().Execute(
        "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_RESCISAO, IC_TIPO_PNSO_ALMNA, "
        "IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO) VALUES (1, ?, ?, 1, ?, 1500, 'N', 'N', 0)",
        {TInstalacaoDesktopTeste::kEmpresaA, kAna, TValor::Data(TInstalacaoDesktopTeste::kAdmissao)});
    Banco().Execute("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                    "DT_PAGAMENTO) VALUES (1, ?, ?)",
                    {TInstalacaoDesktopTeste::kResponsavel, TValor::Data(indices.primeiroRecolhimento)});
    TAmbiente::Instancia().RecarregarDatas(Banco());

    TfrmPrincipal janela;
    janela.show();
    QApplication::setActiveWindow(&janela);
    // Whether the item of a bond shows the inconsistent mark, on each tab.
    auto Marcado = [&](qint64 pis) -> bool {
        const TRecArvore* registro = Registro(pis);
        std::vector<bool> marcas;
        for (int aba : {R::Cadastro, R::Movimento}) {
            const QTreeWidgetItem* item = TEspelhoArvore::Item(*janela.Arvore(aba), registro->no);
            const bool marca = item->data(0, TEspelhoArvore::PapelInconsistente).toBool();
            EXPECT_EQ(item->icon(0).cacheKey(), TIconesArvore::Icone(registro->imagem, marca).cacheKey());
            marcas.push_back(marca);
        }
        EXPECT_EQ(marcas[0], marcas[1]);
        return marcas[0];
    };
    ASSERT_FALSE(Marcado(kAna));
    ASSERT_FALSE(Marcado(kBruno));

    ClicarNo(janela, R::Movimento, Registro(0));
    auto* abertura = qobject_cast<TfrmAbreMovimento*>(janela.FrameAtual());
    ASSERT_NE(abertura, nullptr);
    ASSERT_TRUE(abertura->BotaoSimulacao()->isEnabled());
    QTest::mouseClick(abertura->BotaoSimulacao(), Qt::LeftButton);
    EXPECT_EQ(respostas.Novos(), QStringList{"FE0368"});
    EXPECT_TRUE(Marcado(kBruno));
    EXPECT_FALSE(Marcado(kAna));
    EXPECT_EQ(janela.NoSelecionado(), Registro(0)->no);

    // The tree read again has no marks; the closing's check marks Bruno again and stops.
    ASSERT_TRUE(TArvore::Instancia().Construir());
    janela.AtualizarArvore(0);
    ASSERT_FALSE(Marcado(kBruno));
    ClicarNo(janela, R::Movimento, Registro(0));
    QTest::mouseClick(abertura->BotaoFechamento(), Qt::LeftButton);
    EXPECT_EQ(respostas.Novos(), QStringList{"FE0368"});
    EXPECT_TRUE(Marcado(kBruno));
    EXPECT_FALSE(Marcado(kAna));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 3 AND "
                     "NU_MENSAGEM = 225"),
              1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 1"), 2);
    janela.hide();
}
