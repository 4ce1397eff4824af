/*
 * Edits one bond between a worker and a company on two tabs, "Dados Cadastrais" and "Dados
 * Financeiros". The data lives in a TTrabalhador, whose Vinculo and the Vinculo's Rescisao hold
 * most of the fields. Exibir reads it by the key of a tree node, and CarregarCampos fills the
 * controls. AplicarRegras then enables the controls by category, notice type and balance origin,
 * and CopiarCampos writes them back before each check. An inclusion starts from the current
 * company node; that company's key is kept in m_TipoEmpresa and m_InscricaoEmpresa and written
 * into the bond on every copy. Saving and deleting each build a TCadastroTrabalhador, then mirror
 * the change into the tree and the window.
 */
#include "TfrmCadastroTrabalhador.h"

#include "EBancoDados.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TCadastroTrabalhador.h"
#include "TControlesCadastro.h"
#include "TDataEdicao.h"
#include "TEdicao.h"
#include "TJanelaPrincipal.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TMoedaEdicao.h"
#include "TRegrasPensao.h"
#include "TRescisao.h"
#include "TTrabalhador.h"
#include "TUtilitarios.h"
#include "TVinculo.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace {
const QString kPrefixo = TCadastroTrabalhador::Prefixo;
// Stored pension indicators, indexed like the items of cmbTipoPensao: 0 "Não existe" is N, 1
// "Percentual" is P and 2 "Valor" is V. Loading and copying both convert between letter and index
// through this list.
const QStringList kIndicadoresPensao = {QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("V")};
// Index of "Dados Financeiros", the second tab CriarCampos adds. SalvarRegistro switches to it
// when the register asks for account selection.
constexpr int kAbaFinanceira = 1;

// Two controls on one line of a tab: the first, then the second after its caption.
QWidget* Par(QWidget* primeiro, QLabel* rotulo, QWidget* segundo) {
    // Both controls get stretch 1 so they share the row's width, and the caption sits between
    // them.
    auto* linha = new QWidget;
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(primeiro, 1);
    layout->addSpacing(8);
    layout->addWidget(rotulo);
    layout->addWidget(segundo, 1);
    // The caption's mnemonic moves the focus to the second control.
    rotulo->setBuddy(segundo);
    return linha;
}

// The text of a stored number field: empty for nothing or zero.
QString TextoNumero(const QString& valor) {
    const QString texto = valor.trimmed();
    // A value made only of zeros counts as nothing. For example, "000" gives an empty text, while
    // "0120" is kept as it is.
    return texto.isEmpty() || texto.count(u'0') == texto.size() ? QString() : texto;
}
} // namespace

TfrmCadastroTrabalhador::TfrmCadastroTrabalhador(TJanelaPrincipal* janela, QWidget* parent)
    : TFrameCadastro(janela, parent), m_Trabalhador(std::make_unique<TTrabalhador>()) {
    setObjectName(QStringLiteral("frmCadastroTrabalhador"));
    CriarCampos();
    m_OcorrenciaSaldo =
        AdicionarBotao(QStringLiteral("&Ocorrência Saldo"), QStringLiteral("btnOcorrenciaSaldo"));
    // The button only shows the future-version notice.
    connect(m_OcorrenciaSaldo, &QPushButton::clicked, this, [this] { AvisarVersaoFutura(kPrefixo); });
    PreencherListas();
}

TfrmCadastroTrabalhador::~TfrmCadastroTrabalhador() = default;

void TfrmCadastroTrabalhador::CriarCampos() {
    auto* titulo = TControlesCadastro::NovoTitulo(this, QStringLiteral("Cadastro de Trabalhador"));
    m_Empresa = new QLabel(this);
    m_Empresa->setObjectName(QStringLiteral("lblEmpresa"));
    Conteudo()->insertWidget(0, titulo);
    // The company caption goes right below the title. MostrarEmpresa fills it.
    Conteudo()->insertWidget(1, m_Empresa);
    CriarDadosCadastrais();
    CriarDadosFinanceiros();
}

void TfrmCadastroTrabalhador::CriarDadosCadastrais() {
    QGridLayout* grade = AdicionarAba(QStringLiteral("Dados Cadastrais"));
    using F = TEdicao::TFiltro;
    m_PIS = TControlesCadastro::NovaMascara(this, "edtPIS", QStringLiteral("999.99999.99-9;0; "));
    m_CPF = TControlesCadastro::NovaMascara(this, "edtCPF", QStringLiteral("999.999.999-99;0; "));
    m_Categoria = TControlesCadastro::NovaLista(this, "cmbCategoria");
    m_Nome = TControlesCadastro::NovaEdicao(this, "edtNome", 70, F::Nome);
    m_Sexo = TControlesCadastro::NovaLista(this, "cmbSexo",
                                           {QStringLiteral("1 - Masculino"), QStringLiteral("2 - Feminino")});
    m_GrauInstrucao = TControlesCadastro::NovaLista(this, "cmbGrauInstrucao");
    m_CBO = TControlesCadastro::NovaLista(this, "cmbCBO");
    m_CBO->DefinirEditavel(6, true);
    m_CTPS = TControlesCadastro::NovaEdicao(this, "edtCTPS", 7, F::Digitos, true);
    m_SerieCTPS = TControlesCadastro::NovaEdicao(this, "edtSerieCTPS", 5, F::Digitos, true);
    m_Nascimento = TControlesCadastro::NovaData(this, "dtpNascimento");
    m_Admissao = TControlesCadastro::NovaData(this, "dtpAdmissao");
    m_Opcao = TControlesCadastro::NovaData(this, "dtpOpcao");
    m_Movimentacao = TControlesCadastro::NovaData(this, "dtpMovimentacao");
    m_CodigoMovimentacao = TControlesCadastro::NovaLista(this, "cmbCodigoMovimentacao");
    m_AvisoPrevio =
        TControlesCadastro::NovaLista(this, "cmbAvisoPrevio",
                                      {QStringLiteral("1 - Trabalhado"), QStringLiteral("2 - Indenizado"),
                                       QStringLiteral("3 - Ausência/Dispensa")});
    m_InicioAvisoPrevio = TControlesCadastro::NovaData(this, "dtpInicioAvisoPrevio");
    m_HorasSemanais = TControlesCadastro::NovaEdicao(this, "edtHorasSemanais", 2, F::Digitos);
    m_ReposicaoVagas = TControlesCadastro::NovaLista(this, "cmbReposicaoVagas",
                                                     {QStringLiteral("Sim"), QStringLiteral("Não")});
    m_CodigoSaque = TControlesCadastro::NovaLista(this, "cmbCodigoSaque");

    AdicionarCampo(grade, 0, 0, QStringLiteral("PIS/PASEP:"), m_PIS);
    AdicionarCampo(grade, 0, 1, QStringLiteral("CPF:"), m_CPF);
    AdicionarCampo(grade, 1, 0, QStringLiteral("Nome:"), m_Nome, 2);
    AdicionarCampo(grade, 2, 0, QStringLiteral("Categoria:"), m_Categoria, 2);
    AdicionarCampo(grade, 3, 0, QStringLiteral("Sexo:"), m_Sexo);
    AdicionarCampo(grade, 3, 1, QStringLiteral("CBO:"), m_CBO);
    AdicionarCampo(grade, 4, 0, QStringLiteral("Grau de Instrução:"), m_GrauInstrucao, 2);
    AdicionarCampo(grade, 5, 0, QStringLiteral("CTPS:"), m_CTPS);
    AdicionarCampo(grade, 5, 1, QStringLiteral("Série:"), m_SerieCTPS);
    AdicionarCampo(grade, 6, 0, QStringLiteral("Data de Nascimento:"), m_Nascimento);
    AdicionarCampo(grade, 6, 1, QStringLiteral("Data de Admissão:"), m_Admissao);
    AdicionarCampo(grade, 7, 0, QStringLiteral("Data de Opção:"), m_Opcao);
    AdicionarCampo(grade, 7, 1, QStringLiteral("Data de Movimentação:"), m_Movimentacao);
    AdicionarCampo(grade, 8, 0, QStringLiteral("Código de Movimentação:"), m_CodigoMovimentacao, 2);
    AdicionarCampo(grade, 9, 0, QStringLiteral("Aviso Prévio:"), m_AvisoPrevio);
    AdicionarCampo(grade, 9, 1, QStringLiteral("Início do Aviso Prévio:"), m_InicioAvisoPrevio);
    AdicionarCampo(grade, 10, 0, QStringLiteral("Horas Semanais:"), m_HorasSemanais);
    AdicionarCampo(grade, 10, 1, QStringLiteral("Reposição de Vaga:"), m_ReposicaoVagas);
    AdicionarCampo(grade, 11, 0, QStringLiteral("Código de Saque:"), m_CodigoSaque, 2);

    RegistrarCampo(QStringLiteral("pis"), m_PIS);
    RegistrarCampo(QStringLiteral("cpf"), m_CPF);
    RegistrarCampo(QStringLiteral("categoria"), m_Categoria);
    RegistrarCampo(QStringLiteral("nome"), m_Nome);
    RegistrarCampo(QStringLiteral("sexo"), m_Sexo);
    RegistrarCampo(QStringLiteral("grauInstrucao"), m_GrauInstrucao);
    RegistrarCampo(QStringLiteral("cbo"), m_CBO);
    RegistrarCampo(QStringLiteral("ctps"), m_CTPS);
    RegistrarCampo(QStringLiteral("serieCtps"), m_SerieCTPS);
    RegistrarCampo(QStringLiteral("nascimento"), m_Nascimento);
    RegistrarCampo(QStringLiteral("admissao"), m_Admissao);
    RegistrarCampo(QStringLiteral("opcao"), m_Opcao);
    RegistrarCampo(QStringLiteral("movimentacao"), m_Movimentacao);
    RegistrarCampo(QStringLiteral("codigoMovimentacao"), m_CodigoMovimentacao);
    RegistrarCampo(QStringLiteral("avisoPrevio"), m_AvisoPrevio);
    RegistrarCampo(QStringLiteral("inicioAvisoPrevio"), m_InicioAvisoPrevio);
    RegistrarCampo(QStringLiteral("horasSemanais"), m_HorasSemanais);
    RegistrarCampo(QStringLiteral("reposicaoVagas"), m_ReposicaoVagas);
    RegistrarCampo(QStringLiteral("codigoSaque"), m_CodigoSaque);

    connect(m_Categoria, &QComboBox::activated, this, [this] { AoEscolherCategoria(); });
    connect(m_AvisoPrevio, &QComboBox::activated, this, [this] { AoEscolherAvisoPrevio(); });
    // Reacts only while editing with a category chosen. InformarAdmissao may derive a new option
    // date from the admission date; the option control is rewritten only when that date actually
    // changed.
    connect(m_Admissao, &TDataEdicao::ValorAlterado, this, [this] {
        if (!EmEdicao() || m_Categoria->currentIndex() < 0)
            return;
        TRegrasCategoriaTrabalhador::TCampos campos;
        campos.admissao = m_Admissao->Valor();
        campos.opcao = m_Opcao->Valor();
        TRegrasCategoriaTrabalhador::InformarAdmissao(m_Categoria->Codigo().toInt(), campos);
        if (campos.opcao != m_Opcao->Valor())
            m_Opcao->DefinirValor(campos.opcao);
    });
}

void TfrmCadastroTrabalhador::CriarDadosFinanceiros() {
    QGridLayout* grade = AdicionarAba(QStringLiteral("Dados Financeiros"));
    using F = TEdicao::TFiltro;
    // The blank first item makes indexes 1 and 2 match codes 1 and 2, because CarregarCampos sets
    // the index directly from the stored tomador type.
    m_TipoTomador = TControlesCadastro::NovaLista(
        this, "cmbTipoTomador",
        {QStringLiteral("   "), QStringLiteral("1 - CNPJ"), QStringLiteral("2 - CEI")});
    m_InscricaoTomador = TControlesCadastro::NovaMascara(this, "edtInscricaoTomador", MascaraInscricao(1));
    m_Banco = TControlesCadastro::NovaEdicao(this, "edtBanco", 3, F::Digitos, true);
    m_Agencia = TControlesCadastro::NovaEdicao(this, "edtAgencia", 4, F::Digitos, true);
    m_Conta = TControlesCadastro::NovaEdicao(this, "edtConta", 13, F::Digitos, true);
    m_DataDissidio = TControlesCadastro::NovaData(this, "dtpDissidio");
    m_ValorDissidio = TControlesCadastro::NovaMoeda(this, "edtValorDissidio");
    m_RemuneracaoAnterior = TControlesCadastro::NovaMoeda(this, "edtRemuneracaoAnterior");
    m_RemuneracaoRescisao = TControlesCadastro::NovaMoeda(this, "edtRemuneracaoRescisao");
    m_ValorAvisoPrevio = TControlesCadastro::NovaMoeda(this, "edtValorAvisoPrevio");
    m_TipoPensao = TControlesCadastro::NovaLista(
        this, "cmbTipoPensao",
        {QStringLiteral("Não existe"), QStringLiteral("Percentual"), QStringLiteral("Valor")});
    m_ValorPensao = TControlesCadastro::NovaMoeda(this, "edtValorPensao");
    m_SaldoBanco = TControlesCadastro::NovaMoeda(this, "edtSaldoBanco");
    // Never typed into: MostrarSaldos fills it from the termination balance when its origin is
    // "C".
    m_SaldoBanco->setReadOnly(true);
    m_SaldoBanco->setFocusPolicy(Qt::NoFocus);
    m_Contas = new QPushButton(QStringLiteral("..."), this);
    m_Contas->setObjectName(QStringLiteral("btnContas"));
    m_Contas->setFixedWidth(32);
    m_SaldoEmpresa = TControlesCadastro::NovaMoeda(this, "edtSaldoEmpresa");

    // One cell holds the bank balance with the "..." account button beside it.
    auto* saldoBanco = new QWidget(this);
    auto* linhaSaldo = new QHBoxLayout(saldoBanco);
    linhaSaldo->setContentsMargins(0, 0, 0, 0);
    linhaSaldo->setSpacing(2);
    linhaSaldo->addWidget(m_SaldoBanco, 1);
    linhaSaldo->addWidget(m_Contas);

    // One column of captions, so the long ones do not add up across the tab; the short pairs
    // share a line.
    auto* rotuloInscricao = new QLabel(QStringLiteral("Inscrição do Tomador:"), this);
    auto* rotuloAgencia = new QLabel(QStringLiteral("Agência:"), this);
    m_RotuloPensao = new QLabel(QStringLiteral("Valor:"), this);
    m_RotuloPensao->setObjectName(QStringLiteral("lblValorPensao"));
    AdicionarCampo(grade, 0, 0, QStringLiteral("Tipo de Inscrição do Tomador:"),
                   Par(m_TipoTomador, rotuloInscricao, m_InscricaoTomador));
    AdicionarCampo(grade, 1, 0, QStringLiteral("Banco:"), Par(m_Banco, rotuloAgencia, m_Agencia));
    AdicionarCampo(grade, 2, 0, QStringLiteral("Conta:"), m_Conta);
    AdicionarCampo(grade, 3, 0, QStringLiteral("Data do Dissídio:"), m_DataDissidio);
    AdicionarCampo(grade, 4, 0, QStringLiteral("Valor FGTS:"), m_ValorDissidio);
    AdicionarCampo(grade, 5, 0, QStringLiteral("Remuneração do Mês Anterior:"), m_RemuneracaoAnterior);
    AdicionarCampo(grade, 6, 0, QStringLiteral("Remuneração do Mês da Rescisão:"), m_RemuneracaoRescisao);
    AdicionarCampo(grade, 7, 0, QStringLiteral("Aviso Prévio Indenizado:"), m_ValorAvisoPrevio);
    AdicionarCampo(grade, 8, 0, QStringLiteral("Pensão Alimentícia:"),
                   Par(m_TipoPensao, m_RotuloPensao, m_ValorPensao));
    AdicionarCampo(grade, 9, 0, QStringLiteral("Saldo Informado pela TAVRA:"), saldoBanco);
    AdicionarCampo(grade, 10, 0, QStringLiteral("Saldo Informado pela Empresa:"), m_SaldoEmpresa);
    // The room left goes beside the fields, which keep the width of their values.
    grade->setColumnStretch(2, 1);

    RegistrarCampo(QStringLiteral("tipoTomador"), m_TipoTomador);
    RegistrarCampo(QStringLiteral("inscricaoTomador"), m_InscricaoTomador);
    RegistrarCampo(QStringLiteral("banco"), m_Banco);
    RegistrarCampo(QStringLiteral("agencia"), m_Agencia);
    RegistrarCampo(QStringLiteral("conta"), m_Conta);
    RegistrarCampo(QStringLiteral("dataDissidio"), m_DataDissidio);
    RegistrarCampo(QStringLiteral("valorDissidio"), m_ValorDissidio);
    RegistrarCampo(QStringLiteral("remuneracaoAnterior"), m_RemuneracaoAnterior);
    RegistrarCampo(QStringLiteral("remuneracaoRescisao"), m_RemuneracaoRescisao);
    RegistrarCampo(QStringLiteral("valorAvisoPrevio"), m_ValorAvisoPrevio);
    RegistrarCampo(QStringLiteral("tipoPensao"), m_TipoPensao);
    RegistrarCampo(QStringLiteral("valorPensao"), m_ValorPensao);

    // As with the company inscription, the tomador inscription is emptied only when the chosen
    // type changes the mask.
    connect(m_TipoTomador, &QComboBox::activated, this, [this] {
        const QString mascara = MascaraInscricao(m_TipoTomador->Codigo().toInt());
        if (mascara != m_InscricaoTomador->Mascara()) {
            m_InscricaoTomador->DefinirMascara(mascara);
            m_InscricaoTomador->DefinirValor(QString());
        }
    });
    connect(m_TipoPensao, &QComboBox::activated, this, [this] { AoEscolherPensao(); });
    connect(m_Contas, &QPushButton::clicked, this, [this] { SelecionarContas(); });
}

void TfrmCadastroTrabalhador::PreencherListas() {
    // Each list is paired with the query that fills it. Category and education codes are padded to
    // two digits before " - "; for example, category 1 shows as "01 - …".
    const std::pair<TListaSuspensa*, QString> listas[] = {
        {m_Categoria, QStringLiteral("SELECT LPAD(CAST(NU_CATEGORIA AS VARCHAR(2)), 2, '0') || ' - ' || "
                                     "DE_CATEGORIA FROM SFGTBT04_CATEGORIA_EMPREGADO ORDER BY NU_CATEGORIA")},
        {m_GrauInstrucao,
         QStringLiteral("SELECT LPAD(CAST(NU_GRAU_INSTRUCAO AS VARCHAR(2)), 2, '0') || ' - ' || "
                        "DE_GRAU_INSTRUCAO FROM SFGTBT09_TIPO_GRAU_INSTRUCAO "
                        "ORDER BY NU_GRAU_INSTRUCAO")},
        {m_CBO, QStringLiteral("SELECT CO_CBO FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO <> '005121' "
                               "ORDER BY CO_CBO")},
        {m_CodigoMovimentacao, QStringLiteral("SELECT CO_MOVIMENTACAO || ' - ' || DE_MOVIMENTACAO FROM "
                                              "SFGTBT07_TIPO_MOVIMENTACAO ORDER BY CO_MOVIMENTACAO")},
        {m_CodigoSaque, QStringLiteral("SELECT CO_SAQUE || '- ' || DE_SAQUE FROM SFGTBT06_MOTIVO_SAQUE "
                                       "ORDER BY CO_SAQUE")},
    };
    bool preenchidas = true;
    // PreencherLista runs before the && so that every list is filled even after a failure. With
    // the operands swapped, short-circuiting would skip every list after the first one that fails.
    for (const auto& [lista, sql] : listas)
        preenchidas = PreencherLista(lista, sql) && preenchidas;
    if (!preenchidas)
        AvisarFalhaListas(kPrefixo);
    // Runs after the refill, so the entity's codes are selected among the new items.
    CarregarCampos();
}

TTrabalhador& TfrmCadastroTrabalhador::Trabalhador() {
    return *m_Trabalhador;
}

QString TfrmCadastroTrabalhador::OrigemSaldo() const {
    // Only "C" is tested in this frame, and it marks the balance as informed by the bank. An empty
    // origin becomes "N", so it is treated like any other non-bank origin.
    const QString origem = m_Trabalhador->Vinculo().Rescisao().OrigemSaldoRescisorio().trimmed().toUpper();
    return origem.isEmpty() ? QStringLiteral("N") : origem;
}

void TfrmCadastroTrabalhador::MostrarEmpresa(int tipo, qint64 inscricao) {
    // Kept for CopiarCampos, which writes this key into the bond instead of reading it from any
    // control.
    m_TipoEmpresa = tipo;
    m_InscricaoEmpresa = inscricao;
    const int no = NoDaEmpresa(tipo, inscricao);
    // With no tree node for the company, the caption is emptied. Otherwise it shows "Empresa: "
    // followed by that node's text.
    m_Empresa->setText(no < 0 ? QString()
                              : QStringLiteral("Empresa: ") +
                                    Arvore().Registros()[static_cast<size_t>(no)].texto);
}

// The rules state is reset and a new entity is read, so nothing from the previously shown bond
// remains. The bond key comes from the node's five fields.
void TfrmCadastroTrabalhador::Exibir(const TRecArvore& no) {
    if (EmEdicao())
        SairEdicao();
    m_Regras.Reiniciar();
    m_Trabalhador = std::make_unique<TTrabalhador>();
    TChaveVinculo chave;
    chave.tipoInscricao = no.tipoInscricao;
    chave.inscricao = no.inscricao;
    chave.pis = no.pis;
    chave.categoria = no.categoria;
    chave.admissao = no.admissao;
    try {
        m_Trabalhador->ConsultarVinculoTrabalhador(chave);
        // The termination record is made here, after the query has set the key, so it is read now.
        // Any database failure while reading it lands in the catch below.
        m_Trabalhador->Vinculo().Rescisao();
    } catch (const EBancoDados&) {
        // Only EBancoDados is caught. It shows message 0144, and the frame falls back to an empty
        // worker.
        Utilitarios().ExibirMensagem(kPrefixo + QStringLiteral("0144"), 1, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        m_Trabalhador = std::make_unique<TTrabalhador>();
    }
    // The caption follows the node's company even when the read failed.
    MostrarEmpresa(no.tipoInscricao, no.inscricao);
    CarregarCampos();
}

void TfrmCadastroTrabalhador::CarregarCampos() {
    TTrabalhador& trabalhador = *m_Trabalhador;
    TVinculo& vinculo = trabalhador.Vinculo();
    TRescisao& rescisao = vinculo.Rescisao();

    m_PIS->DefinirValor(TextoNumero(trabalhador.PIS()));
    m_CPF->DefinirValor(TextoNumero(trabalhador.CPF()));
    // Category or sex 0 means none, and both give an empty code.
    m_Categoria->SelecionarCodigo(vinculo.Categoria() > 0 ? QString::number(vinculo.Categoria()) : QString());
    m_Nome->setText(trabalhador.Nome().trimmed());
    m_Sexo->SelecionarCodigo(trabalhador.Sexo() > 0 ? QString::number(trabalhador.Sexo()) : QString());
    m_GrauInstrucao->SelecionarCodigo(trabalhador.GrauInstrucao());
    m_CBO->SelecionarCodigo(vinculo.CBO());
    m_CTPS->DefinirValor(TextoNumero(trabalhador.CTPS()));
    m_SerieCTPS->DefinirValor(TextoNumero(trabalhador.SerieCTPS()));
    m_Nascimento->DefinirValor(trabalhador.DataNascimento());
    m_Admissao->DefinirValor(vinculo.DataAdmissao());
    m_Opcao->DefinirValor(vinculo.DataOpcao());
    m_Movimentacao->DefinirValor(vinculo.DataMovimentacao());
    m_CodigoMovimentacao->SelecionarCodigo(vinculo.CodigoMovimentacao());
    m_AvisoPrevio->SelecionarCodigo(vinculo.AvisoPrevio() > 0 ? QString::number(vinculo.AvisoPrevio())
                                                              : QString());
    m_InicioAvisoPrevio->DefinirValor(vinculo.DataInicioAvisoPrevio());
    m_HorasSemanais->setText(vinculo.HorasSemanais() > 0 ? QString::number(vinculo.HorasSemanais())
                                                         : QString());
    const QString reposicao = vinculo.ReposicaoVagas().trimmed().toUpper();
    // Stored "S" selects "Sim" (index 0) and "N" selects "Não" (index 1). Anything else clears the
    // selection.
    m_ReposicaoVagas->setCurrentIndex(reposicao == u"S" ? 0 : reposicao == u"N" ? 1 : -1);
    m_CodigoSaque->SelecionarCodigo(vinculo.CodigoSaque());

    const int tipoTomador = vinculo.TipoInscricaoTomador();
    // Tomador types 0 to 2 are item indexes directly, with 0 being the blank item. Any other value
    // clears the selection.
    m_TipoTomador->setCurrentIndex(tipoTomador >= 0 && tipoTomador <= 2 ? tipoTomador : -1);
    m_InscricaoTomador->DefinirMascara(MascaraInscricao(tipoTomador));
    m_InscricaoTomador->DefinirValor(TextoInscricao(tipoTomador, vinculo.InscricaoTomador()));
    m_Banco->DefinirValor(TextoNumero(vinculo.BancoConta()));
    m_Agencia->DefinirValor(TextoNumero(vinculo.Agencia()));
    m_Conta->DefinirValor(TextoNumero(vinculo.Conta()));
    m_DataDissidio->DefinirValor(rescisao.DataDissidio());
    m_ValorDissidio->DefinirValor(rescisao.ValorDissidio());
    m_RemuneracaoAnterior->DefinirValor(rescisao.RemuneracaoAnterior());
    m_RemuneracaoRescisao->DefinirValor(rescisao.RemuneracaoRescisao());
    m_ValorAvisoPrevio->DefinirValor(rescisao.ValorAvisoPrevio());
    const auto pensao = kIndicadoresPensao.indexOf(rescisao.TipoPensaoAlimenticia().trimmed().toUpper());
    // An indicator outside N, P and V gives -1 from indexOf, which leaves no pension type
    // selected.
    m_TipoPensao->setCurrentIndex(static_cast<int>(pensao));
    m_ValorPensao->DefinirMaximo(0);
    m_ValorPensao->DefinirValor(rescisao.PensaoAlimenticia());
    // Sets the caption, the limit and the enabling from the loaded type without replacing the
    // loaded value.
    AplicarPensao(false);
    MostrarSaldos();
    // Saldos go first, then the enabling, which depends on the balance origin and the selected
    // codes.
    AplicarRegras();
}

void TfrmCadastroTrabalhador::MostrarSaldos() {
    const double saldo = m_Trabalhador->Vinculo().Rescisao().SaldoRescisorio();
    // Only one balance shows the stored amount, and the other shows 0. For example, origin "C"
    // with 1500 puts 1500 in the bank field and 0 in the company field; any other origin does the
    // reverse.
    const bool banco = OrigemSaldo() == u"C";
    m_SaldoBanco->DefinirValor(banco ? saldo : 0);
    m_SaldoEmpresa->DefinirValor(banco ? 0 : saldo);
}

void TfrmCadastroTrabalhador::CopiarCampos() {
    TTrabalhador& trabalhador = *m_Trabalhador;
    TVinculo& vinculo = trabalhador.Vinculo();
    TRescisao& rescisao = vinculo.Rescisao();

    trabalhador.DefinirPIS(m_PIS->Valor());
    trabalhador.DefinirCPF(m_CPF->Valor());
    trabalhador.DefinirNome(m_Nome->text());
    trabalhador.DefinirSexo(m_Sexo->Codigo().toInt());
    const QString grau = m_GrauInstrucao->Codigo();
    // Leading zeros of the code are dropped; for example, "03" is stored as "3". No selection
    // stays empty.
    trabalhador.DefinirGrauInstrucao(grau.isEmpty() ? QString() : QString::number(grau.toInt()));
    trabalhador.DefinirCTPS(m_CTPS->text().trimmed());
    trabalhador.DefinirSerieCTPS(m_SerieCTPS->text().trimmed());
    trabalhador.DefinirDataNascimento(m_Nascimento->Valor());

    vinculo.DefinirTipoInscricao(m_TipoEmpresa);
    vinculo.DefinirInscricao(m_InscricaoEmpresa);
    // A value that does not parse as a number gives 0.
    vinculo.DefinirPIS(m_PIS->Valor().toLongLong());
    // No category chosen is the value the category check knows as "none" (0014).
    vinculo.DefinirCategoria(m_Categoria->currentIndex() < 0 ? 255 : m_Categoria->Codigo().toInt());
    vinculo.DefinirCBO(m_CBO->Codigo());
    vinculo.DefinirDataAdmissao(m_Admissao->Valor());
    vinculo.DefinirDataOpcao(m_Opcao->Valor());
    vinculo.DefinirDataMovimentacao(m_Movimentacao->Valor());
    vinculo.DefinirCodigoMovimentacao(m_CodigoMovimentacao->Codigo());
    vinculo.DefinirAvisoPrevio(m_AvisoPrevio->Codigo().toInt());
    vinculo.DefinirDataInicioAvisoPrevio(m_InicioAvisoPrevio->Valor());
    vinculo.DefinirHorasSemanais(m_HorasSemanais->text().trimmed().toInt());
    const int reposicao = m_ReposicaoVagas->currentIndex();
    // The inverse of CarregarCampos: index 0 stores "S", index 1 stores "N", and no selection
    // stores an empty text.
    vinculo.DefinirReposicaoVagas(reposicao == 0   ? QStringLiteral("S")
                                  : reposicao == 1 ? QStringLiteral("N")
                                                   : QString());
    vinculo.DefinirCodigoSaque(m_CodigoSaque->Codigo());
    vinculo.DefinirTipoInscricaoTomador(m_TipoTomador->Codigo().toInt());
    vinculo.DefinirInscricaoTomador(m_InscricaoTomador->Valor().toLongLong());
    vinculo.DefinirBancoConta(m_Banco->text().trimmed());
    vinculo.DefinirAgencia(m_Agencia->text().trimmed());
    vinculo.DefinirConta(m_Conta->text().trimmed());

    rescisao.DefinirDataDissidio(m_DataDissidio->Valor());
    rescisao.DefinirValorDissidio(m_ValorDissidio->Valor());
    rescisao.DefinirRemuneracaoAnterior(m_RemuneracaoAnterior->Valor());
    rescisao.DefinirRemuneracaoRescisao(m_RemuneracaoRescisao->Valor());
    rescisao.DefinirValorAvisoPrevio(m_ValorAvisoPrevio->Valor());
    const int pensao = m_TipoPensao->currentIndex();
    // No pension type selected stores an empty indicator.
    rescisao.DefinirTipoPensaoAlimenticia(pensao >= 0 ? kIndicadoresPensao.at(pensao) : QString());
    rescisao.DefinirPensaoAlimenticia(m_ValorPensao->Valor());
    // The company balance is copied only when the balance did not come from the bank. The bank
    // balance is never taken from the controls.
    if (OrigemSaldo() != u"C")
        rescisao.InformarSaldoEmpresa(m_SaldoEmpresa->Valor());
}

void TfrmCadastroTrabalhador::LimparCampos() {
    TFrameCadastro::LimparCampos();
    // Every currency control, including both balances, goes back to 0, which the base clearing may
    // not do for them.
    for (TMoedaEdicao* moeda : findChildren<TMoedaEdicao*>())
        moeda->DefinirValor(0);
    m_InscricaoTomador->DefinirMascara(MascaraInscricao(1));
    // Resetting the rules before reapplying the pension and the enabling makes them follow the
    // cleared controls.
    m_Regras.Reiniciar();
    AplicarPensao(false);
    AplicarRegras();
}

void TfrmCadastroTrabalhador::NovoRegistro() {
    const TArvore& arvore = Arvore();
    // An inclusion needs a current node at level 1 or deeper. With the root current, or no node at
    // all, nothing happens.
    if (arvore.IndiceAtual() < 0 || arvore.RegistroAtual().nivel < 1)
        return;
    const TRecArvore empresa = arvore.RegistroAtual();
    m_Trabalhador = std::make_unique<TTrabalhador>();
    // The termination record is made before the key is known, so it starts empty instead of
    // being read from the register.
    m_Trabalhador->Vinculo().Rescisao();
    m_Trabalhador->Vinculo().DefinirTipoInscricao(empresa.tipoInscricao);
    m_Trabalhador->Vinculo().DefinirInscricao(empresa.inscricao);
    MostrarEmpresa(empresa.tipoInscricao, empresa.inscricao);
    // The company key is in place before the base starts the inclusion.
    TFrameCadastro::NovoRegistro();
}

void TfrmCadastroTrabalhador::AoMudarEdicao(bool emEdicao) {
    TFrameCadastro::AoMudarEdicao(emEdicao);
    // Applied before the early return, so the enabling is also updated when editing ends.
    AplicarRegras();
    if (!emEdicao)
        return;
    // Every edit opens on the first tab. The focus goes to PIS in an inclusion and to the name in
    // an alteration.
    Abas()->setCurrentIndex(0);
    (ModoEdicao() == Inclusao ? static_cast<QWidget*>(m_PIS) : m_Nome)->setFocus(Qt::OtherFocusReason);
}

void TfrmCadastroTrabalhador::AplicarRegras() {
    // The bond's key (PIS, category, admission) is written only by an inclusion.
    const bool inclusao = !EmEdicao() || ModoEdicao() == Inclusao;
    m_PIS->setEnabled(inclusao);
    m_Categoria->setEnabled(inclusao);
    m_Admissao->setEnabled(inclusao);
    // No category is treated as category 0 by every rule below.
    const int categoria = m_Categoria->currentIndex() < 0 ? 0 : m_Categoria->Codigo().toInt();
    m_Opcao->setEnabled(TRegrasCategoriaTrabalhador::DataOpcaoAberta(categoria));
    m_CBO->setEnabled(TRegrasCategoriaTrabalhador::CBOAberto(categoria));
    m_CTPS->setEnabled(TRegrasCategoriaTrabalhador::CTPSAberta(categoria));
    m_SerieCTPS->setEnabled(TRegrasCategoriaTrabalhador::CTPSAberta(categoria));
    m_CodigoMovimentacao->setEnabled(true);
    // The notice start date is open only for the notice types the bond's rule allows.
    m_InicioAvisoPrevio->setEnabled(TVinculo::InicioAvisoPrevioAberto(m_AvisoPrevio->Codigo().toInt()));
    const bool banco = OrigemSaldo() == u"C";
    // The account button opens only for a bank balance (origin "C"); the company balance field
    // opens only otherwise.
    m_Contas->setEnabled(banco);
    m_SaldoEmpresa->setEnabled(!banco);
}

void TfrmCadastroTrabalhador::AoEscolherCategoria() {
    // The aggregate's order is cbo, movement code, CTPS, CTPS series, admission, option. m_Regras
    // may change any of them for the chosen category.
    TRegrasCategoriaTrabalhador::TCampos campos{m_CBO->Codigo(),     m_CodigoMovimentacao->Codigo(),
                                                m_CTPS->text(),      m_SerieCTPS->text(),
                                                m_Admissao->Valor(), m_Opcao->Valor()};
    m_Regras.EscolherCategoria(m_Categoria->Codigo().toInt(), campos);
    // The option date is rewritten only when the rule changed it. The other fields are always
    // reset from the rule's result.
    if (campos.opcao != m_Opcao->Valor())
        m_Opcao->DefinirValor(campos.opcao);
    m_CBO->SelecionarCodigo(campos.cbo);
    m_CodigoMovimentacao->SelecionarCodigo(campos.codigoMovimentacao);
    m_CTPS->setText(campos.ctps);
    m_SerieCTPS->setText(campos.serieCtps);
    AplicarRegras();
}

void TfrmCadastroTrabalhador::AoEscolherAvisoPrevio() {
    // A notice type that closes the start date also empties it, so no stale date is copied.
    if (!TVinculo::InicioAvisoPrevioAberto(m_AvisoPrevio->Codigo().toInt()))
        m_InicioAvisoPrevio->DefinirValor(NullDate);
    AplicarRegras();
}

void TfrmCadastroTrabalhador::AoEscolherPensao() {
    AplicarPensao(true);
}

void TfrmCadastroTrabalhador::AplicarPensao(bool ajustarValor) {
    // From a user's pick, ajustarValor replaces the value with the rule's; from loading, the
    // stored value stays.
    const int indice = m_TipoPensao->currentIndex();
    const QString indicador = indice >= 0 ? kIndicadoresPensao.at(indice) : QString();
    const TRegrasPensao::TCampoValor campo = TRegrasPensao::AoEscolher(indicador, m_ValorPensao->Valor());
    m_RotuloPensao->setText(campo.rotulo);
    m_ValorPensao->DefinirMaximo(campo.maximo);
    m_ValorPensao->setEnabled(campo.aberto);
    if (ajustarValor)
        m_ValorPensao->DefinirValor(campo.valor);
}

// Reached both from "..." and from a save that asks for account selection.
void TfrmCadastroTrabalhador::SelecionarContas() {
    AvisarVersaoFutura(kPrefixo);
}

bool TfrmCadastroTrabalhador::ValidarCampos() {
    CopiarCampos();
    TCadastroTrabalhador cadastro(Utilitarios());
    const QString campo = cadastro.ValidarCampos(*m_Trabalhador);
    if (campo.isEmpty())
        return true;
    FocarCampo(campo);
    return false;
}

bool TfrmCadastroTrabalhador::SalvarRegistro() {
    // Read before validation, since ModoEdicao decides how the register saves.
    const bool inclusao = ModoEdicao() == Inclusao;
    if (!ValidarCampos())
        return false;
    TCadastroTrabalhador cadastro(Utilitarios());
    const TResultadoCadastro resultado =
        cadastro.Salvar(*m_Trabalhador, inclusao, !inclusao && OrigemSaldo() == u"C");
    if (resultado != TResultadoCadastro::Gravado) {
        // When the register asks for account selection, the financial tab is shown before the
        // notice.
        if (cadastro.SelecaoContasPedida()) {
            Abas()->setCurrentIndex(kAbaFinanceira);
            SelecionarContas();
        }
        return false;
    }
    TArvore& arvore = Arvore();
    const TVinculo& vinculo = m_Trabalhador->Vinculo();
    const TChaveVinculo chave = vinculo.Chave();
    const QString nome = m_Trabalhador->Nome().trimmed();
    // Only an inclusion adds a node. The rename is keyed by PIS alone, and the bond is marked
    // consistent on every save.
    if (inclusao)
        arvore.IncluirVinculo(chave.tipoInscricao, chave.inscricao, chave.pis, chave.categoria,
                              chave.admissao, nome);
    arvore.RenomearTrabalhador(nome, chave.pis);
    arvore.DefinirInconsistente(chave.tipoInscricao, chave.inscricao, chave.pis, chave.categoria,
                                chave.admissao, false);
    // The window is asked to show the saved bond's node.
    if (Janela() != nullptr)
        Janela()->AtualizarArvore(NoDoVinculo(chave));
    return true;
}

void TfrmCadastroTrabalhador::Excluir() {
    // Nothing happens while editing, or when no bond is shown, which is the case when its PIS is
    // 0.
    if (EmEdicao() || m_Trabalhador->Vinculo().PIS() == 0)
        return;
    TCadastroTrabalhador cadastro(Utilitarios());
    if (cadastro.Excluir(*m_Trabalhador) != TResultadoCadastro::Gravado)
        return;
    TArvore& arvore = Arvore();
    const TChaveVinculo chave = m_Trabalhador->Vinculo().Chave();
    const int no = NoDoVinculo(chave);
    // The company is worked out before ExcluirNo removes the node: either the node's parent, or,
    // without a node, the company's own node.
    const int empresa = no >= 0 ? arvore.Registros()[static_cast<size_t>(no)].pai
                                : NoDaEmpresa(chave.tipoInscricao, chave.inscricao);
    arvore.ExcluirNo(no);
    // An empty worker replaces the deleted one, so the frame shows nothing afterwards.
    m_Trabalhador = std::make_unique<TTrabalhador>();
    // The window is asked to show the company that held the deleted bond.
    if (Janela() != nullptr)
        Janela()->AtualizarArvore(empresa);
}
