/*
 * Frame for opening, simulating and closing a collection. It owns a TAberturaMovimento that holds
 * the rules and the state, and copies that object's displayed date and command flags into its
 * widgets. After each action (construction, Exibir, save, cancel, closing) it calls Mostrar or
 * reads DataExibida, then Atualizar, so the buttons follow the core's state. Saving and cancelling
 * replace the base frame's handlers. During a closing, navigation is locked through Bloquear while
 * the file task runs; afterwards the frame reloads the opening and the tree.
 */
#include "TfrmAbreMovimento.h"

#include "TAberturaMovimento.h"
#include "TAberturaRelatorio.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TDataEdicao.h"
#include "TDataHora.h"
#include "TFechamentoMovimento.h"
#include "TIbxUtils.h"
#include "TJanelaPrincipal.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TSimulacaoJanela.h"
#include "TUtilitarios.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The wait cursor for the life of the object.
class TCursorEspera {
public:
    // Paired with the destructor, so every exit from the scope, an exception included, restores
    // the cursor once.
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
    // Copies are forbidden because each copy's destructor would pop the override-cursor stack
    // again.
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

} // namespace

// The core object is built from the singletons in the initializer list, so the end of the
// constructor can load its date. The child widgets are parented to the frame.
TfrmAbreMovimento::TfrmAbreMovimento(TJanelaPrincipal* janela, QWidget* parent)
    : TFramePadrao(janela, parent),
      m_Abertura(std::make_unique<TAberturaMovimento>(TIbxUtils::Instancia(), TArvore::Instancia(),
                                                      TAmbiente::Instancia(), TUtilitarios::Instancia())),
      m_DataRecolhimento(new TDataEdicao(this)), m_AvisoSemIndices(new QLabel(this)),
      m_BotaoNovaAbertura(new QPushButton(QStringLiteral("&Nova Abertura"), this)),
      m_BotaoSimulacao(new QPushButton(QStringLiteral("&Simulação"), this)),
      m_BotaoFechamento(new QPushButton(QStringLiteral("Fec&hamento"), this)) {
    setObjectName(QStringLiteral("frmAbreMovimento"));
    m_DataRecolhimento->setObjectName(QStringLiteral("dteDataRecolhimento"));
    m_BotaoNovaAbertura->setObjectName(QStringLiteral("btnNovaAbertura"));
    m_BotaoSimulacao->setObjectName(QStringLiteral("btnSimulacao"));
    m_BotaoFechamento->setObjectName(QStringLiteral("btnFechamento"));

    auto* titulo = new QLabel(QStringLiteral("Abertura de Movimento"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 2);
    titulo->setFont(fonte);

    auto* grupo = new QGroupBox(this);
    auto* linha = new QHBoxLayout(grupo);
    auto* rotulo = new QLabel(QStringLiteral("Data de Recolhimento:"), grupo);
    rotulo->setBuddy(m_DataRecolhimento->Edicao());
    m_DataRecolhimento->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    linha->addWidget(rotulo);
    linha->addWidget(m_DataRecolhimento);
    linha->addStretch(1);

    // Shown while the index tables are the demonstration's.
    m_AvisoIndices = new QLabel(this);
    m_AvisoIndices->setObjectName(QStringLiteral("lblIndicesDemonstracao"));
    m_AvisoIndices->setWordWrap(true);
    m_AvisoIndices->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));

    m_AvisoSemIndices->setObjectName(QStringLiteral("lblSemIndices"));
    m_AvisoSemIndices->setWordWrap(true);
    // Plain text keeps the quotes and the command line in the notice from being read as rich-text
    // markup.
    m_AvisoSemIndices->setTextFormat(Qt::PlainText);
    m_AvisoSemIndices->setText(QStringLiteral(
        "As tabelas de índices do FGTS estão vazias: nenhuma data de recolhimento pode ser aceita "
        "ainda.\n\n"
        "Para recolher de verdade, importe a tabela oficial de índices publicada pela TAVRA "
        "(Utilitários > Importar > Índices do FGTS, disponível em uma próxima versão).\n\n"
        "Para conhecer o sistema, feche o programa e carregue as tabelas de demonstração com o "
        "comando\n    zorv-cli indices demo --edital AAAA-MM\n"
        "(por exemplo --edital 2026-03); depois abra o programa de novo e informe em \"Nova Abertura\" "
        "uma data de recolhimento do período mostrado em Ajuda > Sobre. As tabelas de demonstração "
        "são sintéticas: os valores calculados com elas não são valores devidos."));
    m_AvisoSemIndices->setStyleSheet(
        QStringLiteral("QLabel { background: #fff3b0; border: 1px solid #d9c060; padding: 8px; }"));

    Conteudo()->addWidget(titulo);
    Conteudo()->addWidget(grupo);
    Conteudo()->addWidget(m_AvisoSemIndices);
    Conteudo()->addWidget(m_AvisoIndices);
    Conteudo()->addStretch(1);

    // The frame's commands stand before the base's "&Salvar" and "&Cancelar", which take their
    // place while editing.
    BarraBotoes()->insertWidget(1, m_BotaoNovaAbertura);
    BarraBotoes()->insertWidget(2, m_BotaoSimulacao);
    BarraBotoes()->insertWidget(3, m_BotaoFechamento);
    // Editing and deleting records are not commands of this frame; AoMudarEdicao hides them again
    // on every mode change.
    BotaoAlterar()->setVisible(false);
    BotaoExcluir()->setVisible(false);
    // The base's own Salvar and Cancelar slots are disconnected first; otherwise one click would
    // run both the base slot and this frame's handler.
    disconnect(BotaoSalvar(), &QPushButton::clicked, this, &TFramePadrao::Salvar);
    disconnect(BotaoCancelar(), &QPushButton::clicked, this, &TFramePadrao::Cancelar);
    connect(BotaoSalvar(), &QPushButton::clicked, this, &TfrmAbreMovimento::btnSalvarClick);
    connect(BotaoCancelar(), &QPushButton::clicked, this, &TfrmAbreMovimento::btnCancelarClick);
    connect(m_BotaoNovaAbertura, &QPushButton::clicked, this, &TfrmAbreMovimento::btnNovaAberturaClick);
    connect(m_BotaoSimulacao, &QPushButton::clicked, this, &TfrmAbreMovimento::btnSimulacaoClick);
    connect(m_BotaoFechamento, &QPushButton::clicked, this, &TfrmAbreMovimento::btnFechamentoClick);

    // The date stays read-only until a new opening enters edit mode (see AoMudarEdicao).
    m_DataRecolhimento->setEnabled(false);
    // Mostrar is called before DataExibida, so the date shown comes from the collection just
    // loaded.
    m_Abertura->Mostrar();
    m_DataRecolhimento->DefinirValor(m_Abertura->DataExibida());
    Atualizar();
    MostrarIndices();
}

TfrmAbreMovimento::~TfrmAbreMovimento() = default;

void TfrmAbreMovimento::DefinirFechamento(TVerificadorCertificado* certificado,
                                          TGeradorArquivoJanela::TFabricaTarefa fabrica) {
    m_Certificado = certificado;
    m_FabricaFechamento = std::move(fabrica);
}

// Any std::exception from reading the mark leaves demonstracao false, so the notice stays hidden
// instead of the frame failing to open.
void TfrmAbreMovimento::MostrarIndices() {
    TMarcaIndicesDemonstracao marca(TIbxUtils::Instancia());
    bool demonstracao = false;
    try {
        demonstracao = marca.Marcada();
    } catch (const std::exception&) {
        // Without the database nothing is told.
    }
    m_AvisoIndices->setText(demonstracao ? TMarcaIndicesDemonstracao::Aviso(marca.Edital()) : QString());
    m_AvisoIndices->setVisible(demonstracao);
}

void TfrmAbreMovimento::Atualizar() {
    // Start-up reads the pro-rata edital of the index tables: none means the tables are empty.
    m_AvisoSemIndices->setVisible(!TDataHora::EhData(TAmbiente::Instancia().DataEditalProrata()));
    // The enabled states are read from the core on every call, so one call after any state change
    // keeps the buttons in step.
    m_BotaoSimulacao->setEnabled(m_Abertura->SimulacaoHabilitada());
    m_BotaoFechamento->setEnabled(m_Abertura->FechamentoHabilitado());
    // New opening is re-enabled on every refresh; in this file only Bloquear disables it.
    m_BotaoNovaAbertura->setEnabled(true);
}

// The node is ignored because the frame always shows the open collection. A pending edit is
// cancelled in the core before leaving edit mode, so switching nodes discards an unsaved date.
void TfrmAbreMovimento::Exibir(const TRecArvore& /*no*/) {
    if (EmEdicao()) {
        m_Abertura->Cancelar();
        SairEdicao();
    }
    m_Abertura->Mostrar();
    m_DataRecolhimento->DefinirValor(m_Abertura->DataExibida());
    Atualizar();
    MostrarIndices();
}

// Runs on each change of edit mode. The frame's own commands hide while Salvar and Cancelar take
// their place, and the date can be edited only during the edit.
void TfrmAbreMovimento::AoMudarEdicao(bool emEdicao) {
    BotaoAlterar()->setVisible(false);
    BotaoExcluir()->setVisible(false);
    m_BotaoNovaAbertura->setVisible(!emEdicao);
    m_BotaoSimulacao->setVisible(!emEdicao);
    m_BotaoFechamento->setVisible(!emEdicao);
    m_DataRecolhimento->setEnabled(emEdicao);
    if (emEdicao)
        m_DataRecolhimento->setFocus();
    Atualizar();
}

// The core decides whether a new opening needs editing; when it leaves Editando false, the frame
// is put back out of edit mode.
void TfrmAbreMovimento::btnNovaAberturaClick() {
    m_Abertura->NovaAbertura();
    if (m_Abertura->Editando())
        EntrarEdicao();
    else
        SairEdicao();
}

void TfrmAbreMovimento::btnSalvarClick() {
    bool salvo = false;
    {
        // The guard is scoped to the save alone, so the cursor is restored before any focus change
        // or question below.
        TCursorEspera espera;
        salvo = m_Abertura->Salvar(m_DataRecolhimento->Valor());
    }
    // On failure the frame stays in edit mode with the whole date selected, ready to be typed
    // again.
    if (!salvo) {
        m_DataRecolhimento->setFocus();
        m_DataRecolhimento->Edicao()->selectAll();
        return;
    }
    m_DataRecolhimento->DefinirValor(m_Abertura->DataExibida());
    // The complement question comes once the frame has left its edit mode.
    SairEdicao();
    // A negative value means there is no node to go to; any other value is passed to the window,
    // which selects that tree node.
    const int complemento = m_Abertura->OferecerComplemento();
    if (complemento >= 0 && Janela() != nullptr)
        Janela()->SelecionarNo(complemento);
}

void TfrmAbreMovimento::btnCancelarClick() {
    // Cancelling asks the core first, so the date shown is the one the core kept, not the text
    // typed.
    m_Abertura->Cancelar();
    m_DataRecolhimento->DefinirValor(m_Abertura->DataExibida());
    SairEdicao();
}

void TfrmAbreMovimento::btnSimulacaoClick() {
    TSimulacaoJanela::Simular(this, Janela(), TEscopoSimulacao::Todos);
}

// Unlocking calls Atualizar instead of enabling every button, so commands the core disallows stay
// disabled.
void TfrmAbreMovimento::Bloquear(bool bloquear) {
    if (Janela() != nullptr)
        Janela()->HabilitarNavegacao(!bloquear);
    if (bloquear) {
        m_BotaoNovaAbertura->setEnabled(false);
        m_BotaoSimulacao->setEnabled(false);
        m_BotaoFechamento->setEnabled(false);
    } else {
        Atualizar();
    }
}

void TfrmAbreMovimento::btnFechamentoClick() {
    // Both the certificate check and the task factory must have been given through
    // DefinirFechamento; without either, an error message is shown and nothing runs.
    if (m_Certificado == nullptr || !m_FabricaFechamento) {
        TUtilitarios::Instancia().ExibirMensagemArgs(
            QStringLiteral("FE"), static_cast<int>(TTipoMensagem::Erro), 0,
            QStringLiteral("O fechamento não está disponível: o acesso ao Telvia não foi instalado."), 0, {},
            TBotaoMensagem::OK);
        return;
    }
    TGeradorArquivoJanela gerador(this, m_FabricaFechamento);
    // The lock is applied through the generator's start callback rather than up front, so it takes
    // effect only once the task starts.
    gerador.DefinirAoIniciar([this] { Bloquear(true); });
    TFechamentoMovimento fechamento(TIbxUtils::Instancia(), TArvore::Instancia(), TAmbiente::Instancia(),
                                    TUtilitarios::Instancia(), *m_Certificado, gerador);
    try {
        // Its outcome was told to the user; the frame and the tree show what it left.
        TCursorEspera espera;
        fechamento.Fechar();
    } catch (const std::exception& falha) {
        TUtilitarios::Instancia().TratarExcecao(falha);
    }

    // The date shown follows the collection: empty once the closing erased the opening.
    m_Abertura->Mostrar();
    m_DataRecolhimento->DefinirValor(m_Abertura->DataExibida());
    // The unlock runs after the closing whether it returned or threw, and after the core was
    // reloaded, so Atualizar sees the new state.
    Bloquear(false);
    // The tree shows what the closing left: the sent bonds, or the marks of the bonds that
    // failed its check.
    if (Janela() != nullptr)
        Janela()->AtualizarArvore();
    // The inconsistency report opens last, after the tree refresh, and only when the closing asks
    // for it.
    if (fechamento.MostrarRelatorio())
        TAberturaRelatorio::Inconsistencias(3, this);
}
