/*
 * Drives the first-run dialog: an explanatory text and four radio options, with Avancar
 * dispatching on the checked option. The options lead to the payroll import, the responsible-party
 * form, or one of two restore modes. The form is a frame built on first use and inserted into the
 * layout. While it is visible, Avancar saves instead of dispatching, and the dialog switches to a
 * taller fixed height with a Voltar button. The dialog accepts after a successful import, a saved
 * party, or a restore that left a company in the database, and Cancelar rejects it. Hooks set
 * before use can replace the frame factory and both file choosers.
 */
#include "TfrmEntrada.h"

#include "TApresentadorMensagem.h"
#include "TDialogoArquivoFolha.h"
#include "TFabricaFrames.h"
#include "TFramePadrao.h"
#include "TIbxUtils.h"
#include "TTarefaArquivo.h"
#include "TUtilitarios.h"
#include "TfrmProgImporta.h"
#include "TfrmRestaurarBackup.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QString kExplicacao = QStringLiteral("Esta é a primeira vez que o sistema está sendo executado. Para "
                                           "continuar \r\né necessário que os dados do "
                                           "responsável sejam cadastrados.");
const QString kAlternativas = QStringLiteral("Você pode optar por importar os dados de uma folha de "
                                             "pagamento ou \r\ncadastrá-los através de formulário, "
                                             "ou restaurar Backup da base.");

// The texts carry CRLF breaks, and each CRLF becomes a single LF so the label does not show an
// extra break per line.
QString ParaTela(QString texto) {
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

TfrmEntrada::TfrmEntrada(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_Texto(new QLabel(ParaTela(kExplicacao) + QStringLiteral("\n\n") + ParaTela(kAlternativas), this)),
      m_AreaOpcoes(new QGroupBox(QStringLiteral("Escolha uma das Opções"), this)),
      m_BarraBotoes(new QWidget(this)), m_Voltar(new QPushButton(QStringLiteral("&Voltar"), m_BarraBotoes)),
      m_Avancar(new QPushButton(QStringLiteral("&Avançar"), m_BarraBotoes)),
      m_Cancelar(new QPushButton(QStringLiteral("&Cancelar"), m_BarraBotoes)) {
    setObjectName(QStringLiteral("frmEntrada"));
    setWindowTitle(QStringLiteral("ZORV Eletrônica"));

    m_Texto->setObjectName(QStringLiteral("lblExplicacao"));
    m_Texto->setWordWrap(true);
    const QString legendas[4] = {QStringLiteral("Importar Folha de Pagamento"),
                                 QStringLiteral("Cadastrar Responsável"), QStringLiteral("Restaurar Backup"),
                                 QStringLiteral("Restaurar Backup versão 1.3.3")};
    auto* layoutOpcoes = new QVBoxLayout(m_AreaOpcoes);
    for (int i = 0; i < 4; ++i) {
        m_Opcoes[i] = new QRadioButton(legendas[i], m_AreaOpcoes);
        m_Opcoes[i]->setObjectName(QStringLiteral("rdbOpcao%1").arg(i));
        layoutOpcoes->addWidget(m_Opcoes[i]);
    }
    // Import is preselected and Avançar is the default button, so pressing Enter at once starts
    // the payroll import.
    m_Opcoes[ImportarFolha]->setChecked(true);

    m_Voltar->setObjectName(QStringLiteral("btnVoltar"));
    m_Avancar->setObjectName(QStringLiteral("btnAvancar"));
    m_Cancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_Voltar->setVisible(false);
    m_Avancar->setDefault(true);
    connect(m_Voltar, &QPushButton::clicked, this, &TfrmEntrada::Voltar);
    connect(m_Avancar, &QPushButton::clicked, this, &TfrmEntrada::Avancar);
    connect(m_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout(m_BarraBotoes);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addStretch(1);
    botoes->addWidget(m_Voltar);
    botoes->addWidget(m_Avancar);
    botoes->addWidget(m_Cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Texto);
    layout->addWidget(m_AreaOpcoes);
    layout->addStretch(1);
    layout->addWidget(m_BarraBotoes);

    setMinimumWidth(620);
    // Height is fixed and switches between AlturaOpcoes (324) and AlturaCadastro (430) as the view
    // changes; only the width can grow beyond 620.
    DefinirAltura(AlturaOpcoes);
    Centralizar();
    m_Avancar->setFocus();
}

TfrmEntrada::~TfrmEntrada() = default;

bool TfrmEntrada::FrameVisivel() const {
    return m_Frame != nullptr && !m_Frame->isHidden();
}

void TfrmEntrada::DefinirAltura(int altura) {
    setFixedHeight(altura);
}

void TfrmEntrada::Centralizar() {
    // Falls back to the primary screen when the window has no screen yet; with no screen at all,
    // the position is left unchanged.
    const QScreen* tela = screen() != nullptr ? screen() : QApplication::primaryScreen();
    if (tela == nullptr)
        return;
    QRect area = frameGeometry();
    area.moveCenter(tela->availableGeometry().center());
    move(area.topLeft());
}

void TfrmEntrada::Avancar() {
    // With the form showing, Avancar means save, and the radio choice is ignored.
    if (FrameVisivel()) {
        GravarResponsavel();
        return;
    }
    if (m_Opcoes[ImportarFolha]->isChecked())
        ImportarFolhaPagamento();
    else if (m_Opcoes[CadastrarResponsavel]->isChecked())
        MostrarCadastro();
    else if (m_Opcoes[RestaurarBackup]->isChecked())
        Restaurar(TfrmRestaurarBackup::ModoAtual);
    else if (m_Opcoes[RestaurarBackupAntigo]->isChecked())
        Restaurar(TfrmRestaurarBackup::ModoAntigo);
}

void TfrmEntrada::ImportarFolhaPagamento() {
    // Options and buttons are disabled while the file is chosen and imported, so a second click
    // cannot start another action; both come back once the import returns.
    m_AreaOpcoes->setEnabled(false);
    m_BarraBotoes->setEnabled(false);
    const QString caminho =
        m_EscolhaArquivoFolha
            ? m_EscolhaArquivoFolha(this)
            : TDialogoArquivoFolha::Escolher(
                  this, QStringLiteral("Selecione o arquivo de folha de pagamento para importação"),
                  QStringLiteral("Arquivo de importação de folha de pagamento (ZORV.re)"));
    bool importou = false;
    // A blank path, meaning the dialog was cancelled, skips the import and leaves importou false,
    // so the window stays open.
    if (!caminho.trimmed().isEmpty()) {
        TTarefaArquivo tarefa(TTarefaArquivo::ImportacaoFolha, caminho.trimmed());
        TfrmProgImporta progresso(this);
        importou = progresso.Executar(
            tarefa, TTarefaArquivo::ImportacaoFolha, QStringLiteral("Importação de Folha de Pagamento"),
            {QStringLiteral("Validando arquivo"), QStringLiteral("Validando informações"),
             QStringLiteral("Incluindo informações na base"),
             QStringLiteral("Preparando visualização da tela")});
    }
    m_AreaOpcoes->setEnabled(true);
    m_BarraBotoes->setEnabled(true);
    if (importou)
        accept();
}

void TfrmEntrada::MostrarCadastro() {
    // The frame is built only once and kept: Voltar merely hides it, so showing the form again
    // reuses the same frame.
    if (m_Frame == nullptr) {
        m_Frame = m_FabricaFrame ? m_FabricaFrame(this, this)
                                 : TFabricaFrames::ResponsavelPrimeiraExecucao(this, this);
        m_Frame->setObjectName(QStringLiteral("frmCadastroResponsavel"));
        // Index 2 places the frame after the text and the option box, before the stretch and the
        // button bar, and stretch 1 gives it the spare height.
        static_cast<QVBoxLayout*>(layout())->insertWidget(2, m_Frame, 1);
    }
    m_Texto->hide();
    m_AreaOpcoes->hide();
    DefinirAltura(AlturaCadastro);
    m_Voltar->show();
    // The mode is set through the class rather than through this frame; GravarResponsavel sets it
    // to Consulta after a successful save.
    TFramePadrao::DefinirModoEdicao(TFramePadrao::Inclusao);
    m_Frame->show();
    m_Frame->NovoRegistro();
    // "&Avançar" saves and "&Voltar" goes back: the frame's own buttons are not needed here.
    for (QPushButton* botao :
         {m_Frame->BotaoAlterar(), m_Frame->BotaoExcluir(), m_Frame->BotaoSalvar(), m_Frame->BotaoCancelar()})
        botao->hide();
    Centralizar();
}

void TfrmEntrada::GravarResponsavel() {
    // Invalid fields, a "No" to confirmation "000035", or a failed save each return with the form
    // still open and the mode unchanged.
    if (!m_Frame->ValidarCampos())
        return;
    if (TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("000035"), 3, 0, QString(), 0,
                                                 TBotaoMensagem::Sim | TBotaoMensagem::Nao) !=
        TBotaoMensagem::ResultadoSim)
        return;
    if (!m_Frame->SalvarRegistro())
        return;
    // The party is registered: the main window opens its frame for consultation, never for
    // another inclusion.
    TFramePadrao::DefinirModoEdicao(TFramePadrao::Consulta);
    accept();
}

void TfrmEntrada::Voltar() {
    if (m_Frame != nullptr)
        m_Frame->hide();
    m_Voltar->hide();
    m_Texto->show();
    m_AreaOpcoes->show();
    DefinirAltura(AlturaOpcoes);
    Centralizar();
}

void TfrmEntrada::ExibirNoSelecionado() {
    Voltar();
}

void TfrmEntrada::Restaurar(int modo) {
    try {
        // The restore window is shown, advanced once and then rejected, so it closes whatever that
        // step did; it is destroyed at the end of the try block.
        TfrmRestaurarBackup restauracao(TIbxUtils::Instancia(), modo, this);
        if (m_EscolhaArquivoBackup)
            restauracao.DefinirEscolhaArquivo(m_EscolhaArquivoBackup);
        restauracao.show();
        restauracao.Avancar();
        restauracao.reject();
    } catch (const std::exception&) {
        // A failed restore told its message already; the first run goes on.
    }
    // A restore that left a company in the database ends the first run.
    if (!TIbxUtils::Instancia()
             .Query(QStringLiteral("SELECT FIRST 1 NU_INSCRICAO FROM SFGTBG02_EMPRESA"))
             ->Vazio())
        accept();
}

void TfrmEntrada::keyPressEvent(QKeyEvent* evento) {
    // Esc over the responsible party's form goes back to the options (asking first when
    // something was typed); it never throws the typed form away with the window.
    if (evento->matches(QKeySequence::Cancel) && FrameVisivel()) {
        m_Frame->DesistirEdicao();
        // Accepting the event keeps QDialog from treating Esc as reject and closing the window.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfrmEntrada::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    m_Avancar->setFocus();
}
