/*
 * Implements the main window: it stacks the menu bar, the tool bar and the test-mode notice above
 * a splitter that holds two tabbed tree widgets on the left and a stack of data frames on the
 * right. The records of the tree controller (TArvore) are mirrored into both trees through
 * TEspelhoArvore, with one item per record in m_Itens, so a record's index is also its item's
 * index in each tab. A selection travels from AoMudarItem or a command through SelecionarNo, then
 * Exibir, which picks a frame by the record's level and the current tab, and then AplicarRegras,
 * which enables the commands. Frames are created on first use and cached in m_FramesPorTipo. The
 * window's place is saved only after RestaurarGeometria has set m_GuardarGeometria.
 */
#include "TfrmPrincipal.h"

#include "TAberturaRelatorio.h"
#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TAtualizacaoBase.h"
#include "TAvisoIndisponivel.h"
#include "TColocacaoJanela.h"
#include "TDecisaoAlteracao.h"
#include "TDialogoArquivoFolha.h"
#include "TEspelhoArvore.h"
#include "TFabricaFrames.h"
#include "TFramePadrao.h"
#include "TGeometriaJanela.h"
#include "TGravacaoConfiguracao.h"
#include "TIbxUtils.h"
#include "TLimpezaComplementosSaldo.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TParticipacao.h"
#include "TUsoPastaTemp.h"
#include "TPosicaoJanela.h"
#include "TRecepcaoArquivos.h"
#include "TTarefaArquivo.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificadoCanal.h"
#include "TfrmAguarde.h"
#include "TfrmAjuda.h"
#include "TfrmLocalizar.h"
#include "TfrmBackup.h"
#include "TfrmProgImporta.h"
#include "TfrmImportacaoIndice.h"
#include "TfrmRestaurarBackup.h"
#include "TfrmSobre.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The base of the window title; MostrarIndices appends the demonstration notice to it when the
// index tables are marked.
const QString kLegenda = QStringLiteral("ZORV Eletrônica");
// The window's size when it first opens.
constexpr QSize kTamanhoPadrao(1040, 680);
// The least room of the data frames, in average characters and lines of the window's font.
constexpr int kLarguraAreaFrames = 100;
// For example, a font with an average character width of 7 and a line height of 16 gives a least
// frame area of 700 by 560 pixels.
constexpr int kAlturaAreaFrames = 35;

// Turns the navigation back on when a long command ends, whatever way it ends.
class TNavegacaoSuspensa {
public:
    // Disables the tabs and every command and shows the wait cursor. Because the undoing is in the
    // destructor, an exception out of the command still restores both.
    explicit TNavegacaoSuspensa(TJanelaPrincipal& janela) : m_Janela(janela) {
        m_Janela.HabilitarNavegacao(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Restores the cursor before turning navigation back on. HabilitarNavegacao(true) also
    // re-applies the enabling rules for the selected node.
    ~TNavegacaoSuspensa() {
        QApplication::restoreOverrideCursor();
        m_Janela.HabilitarNavegacao(true);
    }
    // Not copyable: a copy would restore the override cursor and the navigation a second time when
    // it is destroyed.
    TNavegacaoSuspensa(const TNavegacaoSuspensa&) = delete;
    TNavegacaoSuspensa& operator=(const TNavegacaoSuspensa&) = delete;

private:
    TJanelaPrincipal& m_Janela;
};
} // namespace

// The order of the steps matters: the layout takes the menu bar and tool bar from m_Comandos,
// ConectarComandos needs its actions, and ConstruirArvore needs the tree widgets the layout
// created.
TfrmPrincipal::TfrmPrincipal(QWidget* parent) : QDialog(parent), m_Comandos(this) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(kLegenda);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    CriarLayout();
    ConectarComandos();
    ConstruirArvore();
}

TfrmPrincipal::~TfrmPrincipal() {
    // A window still open when the program stops (a signal ends the event loops) keeps its place
    // too.
    if (isVisible())
        GuardarGeometria();
}

void TfrmPrincipal::CriarLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // setMenuBar places the menu bar above all the layout's items without making it one of them.
    layout->setMenuBar(m_Comandos.BarraMenus());
    layout->addWidget(m_Comandos.BarraFerramentas());
    m_AvisoModoTeste = CriarAvisoModoTeste();
    layout->addWidget(m_AvisoModoTeste);

    auto* divisor = new QSplitter(Qt::Horizontal, this);
    divisor->setObjectName(QStringLiteral("splPrincipal"));
    m_Abas = new QTabWidget(divisor);
    m_Abas->setObjectName(QStringLiteral("pgcArvore"));
    const QString titulos[2] = {QStringLiteral("&Cadastro"), QStringLiteral("&Movimento")};
    // Tab 0 is "&Cadastro" and tab 1 is "&Movimento", the same mapping AbaAtual uses. Capturing
    // the tab index lets one handler serve both trees.
    for (int aba = 0; aba < 2; ++aba) {
        auto* arvore = new QTreeWidget(m_Abas);
        arvore->setObjectName(aba == 0 ? QStringLiteral("tvwCadastro") : QStringLiteral("tvwMovimento"));
        arvore->setHeaderHidden(true);
        arvore->setColumnCount(1);
        arvore->setIconSize(QSize(20, 20));
        arvore->setUniformRowHeights(true);
        arvore->setContextMenuPolicy(Qt::CustomContextMenu);
        // Both trees emit this signal. AoMudarItem ignores the tree that is not on the current
        // tab.
        connect(arvore, &QTreeWidget::currentItemChanged, this,
                [this, aba](QTreeWidgetItem* item) { AoMudarItem(aba, item); });
        connect(arvore, &QTreeWidget::customContextMenuRequested, this,
                [this, aba](const QPoint& posicao) { AbrirMenuContexto(aba, posicao); });
        m_Abas->addTab(arvore, titulos[aba]);
        m_Arvores[aba] = arvore;
    }
    // A change of tab re-selects the same record index, so the frame can switch to the other tab's
    // kind.
    connect(m_Abas, &QTabWidget::currentChanged, this, &TfrmPrincipal::AoMudarAba);

    m_Frames = new QStackedWidget(divisor);
    m_Frames->setObjectName(QStringLiteral("pnlFrames"));
    m_SemFrame = new QWidget(m_Frames);
    // The empty page holds the room every frame needs, so the window's least size is the same
    // whichever frames were shown (a frame that needs more still widens it).
    m_SemFrame->setMinimumSize(AreaMinimaFrames());
    m_Frames->addWidget(m_SemFrame);

    // The width is computed from the first tree's font and settings and applied to both trees.
    for (QTreeWidget* arvore : m_Arvores)
        arvore->setMinimumWidth(LarguraMinimaArvore());
    divisor->addWidget(m_Abas);
    divisor->addWidget(m_Frames);
    // Neither side can collapse to nothing, and the stretch factors give every extra pixel of
    // width to the frames.
    divisor->setChildrenCollapsible(false);
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);
    // Initial widths of the tree and frame sides; the splitter scales them to the space it
    // actually gets.
    divisor->setSizes({320, 700});
    layout->addWidget(divisor, 1);
    // expandedTo takes the larger value of each dimension: a minimum hint of 1100 by 600 gives a
    // size of 1100 by 680.
    resize(kTamanhoPadrao.expandedTo(minimumSizeHint()));
}

// For example, indentation 20, icon 20, average character 7, scroll bar 17 and frame 1 give 60 +
// 20 + 168 + 17 + 2 + 8 = 275 pixels.
int TfrmPrincipal::LarguraMinimaArvore() const {
    const QTreeWidget* arvore = m_Arvores[0];
    const QFontMetrics metricas(arvore->font());
    return 3 * arvore->indentation() + arvore->iconSize().width() + 24 * metricas.averageCharWidth() +
           arvore->verticalScrollBar()->sizeHint().width() + 2 * arvore->frameWidth() + 8;
}

// Measured with the window's own font, not with any frame's font.
QSize TfrmPrincipal::AreaMinimaFrames() const {
    const QFontMetrics metricas(font());
    return {kLarguraAreaFrames * metricas.averageCharWidth(), kAlturaAreaFrames * metricas.height()};
}

// The flag is set before anything else, so closing saves the place even on a first run that has no
// stored geometry.
void TfrmPrincipal::RestaurarGeometria() {
    m_GuardarGeometria = true;
    const auto guardada = TGeometriaJanela::DeTexto(TAmbiente::Instancia().Configuracao().JanelaPrincipal());
    if (guardada.has_value()) {
        // The normal rectangle is placed first and the maximised state is added afterwards, so
        // leaving maximised mode returns to that rectangle.
        TColocacaoJanela::Colocar(*this, guardada->retangulo);
        if (guardada->maximizada)
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    QScreen* tela = QGuiApplication::primaryScreen();
    // Without a primary screen, an empty rectangle is used as the area.
    const QRect area = tela != nullptr ? tela->availableGeometry() : QRect();
    const QSize tamanho = kTamanhoPadrao.expandedTo(minimumSizeHint());
    TColocacaoJanela::Centralizar(*this, tamanho, area.center());
    // grownBy adds the window frame's margins, so the small-screen test is made on the window's
    // outer size.
    if (TPosicaoJanela::TelaPequena(area, tamanho.grownBy(TColocacaoJanela::Moldura(*this))))
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Does nothing until RestaurarGeometria has run, so a window that was never placed from the
// configuration never overwrites the stored place.
void TfrmPrincipal::GuardarGeometria() {
    if (!m_GuardarGeometria)
        return;
    const bool maximizada = isMaximized();
    // While maximised, normalGeometry keeps the rectangle to return to, and the flag restores the
    // maximised state on the next start.
    const TGeometriaJanela geometria{maximizada ? normalGeometry() : geometry(), maximizada};
    TAmbiente& ambiente = TAmbiente::Instancia();
    // Works on a copy of the configuration: the copy is changed and handed back, then only this
    // one key is written to the configuration file.
    TConfiguracao configuracao = ambiente.Configuracao();
    configuracao.DefinirJanelaPrincipal(geometria.Texto());
    ambiente.DefinirConfiguracao(configuracao);
    // A configuration that cannot be written only loses the window's place.
    TGravacaoConfiguracao::Gravar(ambiente.Instalacao().ArquivoConfiguracao(),
                                  TConfiguracao::ChaveJanelaPrincipal, geometria.Texto());
}

// The zero-delay timer runs the correction after the show event has been fully processed, when the
// platform has given the window its frame.
void TfrmPrincipal::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (m_GuardarGeometria)
        QTimer::singleShot(0, this, [this] { TColocacaoJanela::Corrigir(*this); });
}

// accept and reject both reach done. The place is saved before the base call hides the window, and
// a hidden window's geometry is not saved.
void TfrmPrincipal::done(int resultado) {
    if (isVisible())
        GuardarGeometria();
    QDialog::done(resultado);
}

// The label is created hidden or shown once, when the layout is built, and its parent is the
// window.
QLabel* TfrmPrincipal::CriarAvisoModoTeste() {
    auto* aviso =
        new QLabel(QStringLiteral("Modo de teste: nenhum arquivo é enviado à TAVRA nem recebido dela "
                                  "(SELECIONA_ARQUIVO_TELVIA=N no VASK.ini)."),
                   this);
    aviso->setObjectName(QStringLiteral("lblModoTeste"));
    aviso->setWordWrap(true);
    aviso->setMargin(6);
    aviso->setStyleSheet(QStringLiteral("QLabel { background: #fff3b0; color: #5a4500; font-weight: bold; "
                                        "border-bottom: 1px solid #d9c060; }"));
    // The configuration is read at start-up and holds for the whole run.
    aviso->setVisible(TAmbiente::Instancia().Configuracao().ModoTesteCanal());
    return aviso;
}

// ligar looks the action up by name in m_Comandos and connects its triggered signal to a member
// that takes no arguments, so the checked flag of the signal is dropped.
void TfrmPrincipal::ConectarComandos() {
    auto ligar = [this](const char* nome, auto operacao) {
        connect(Acao(QString::fromLatin1(nome)), &QAction::triggered, this, operacao);
    };
    ligar("NovaEmpresa", &TfrmPrincipal::NovaEmpresa);
    ligar("NovoTrabalhador", &TfrmPrincipal::NovoTrabalhador);
    ligar("Alterar", &TfrmPrincipal::Alterar);
    ligar("Excluir", &TfrmPrincipal::Excluir);
    ligar("Localizar", &TfrmPrincipal::Localizar);
    ligar("ImportarFolha", &TfrmPrincipal::ImportarFolha);
    ligar("Sair", &TfrmPrincipal::Sair);
    ligar("MarcarParticipacao", &TfrmPrincipal::MarcarParticipacao);
    ligar("DesmarcarParticipacao", &TfrmPrincipal::DesmarcarParticipacao);
    ligar("RetirarFechamento", &TfrmPrincipal::RetirarFechamento);
    ligar("ReceberArquivos", &TfrmPrincipal::ReceberArquivos);
    ligar("FazerBackup", &TfrmPrincipal::FazerBackup);
    ligar("ImportarIndices", &TfrmPrincipal::ImportarIndices);
    // RestaurarBackup needs a mode, so each of the two actions binds its own mode in a lambda.
    connect(Acao(QStringLiteral("RestaurarBackup")), &QAction::triggered, this,
            [this] { RestaurarBackup(TfrmRestaurarBackup::ModoAtual); });
    connect(Acao(QStringLiteral("RestaurarBackupAntigo")), &QAction::triggered, this,
            [this] { RestaurarBackup(TfrmRestaurarBackup::ModoAntigo); });
    ligar("Ajuda", &TfrmPrincipal::Ajuda);
    ligar("Sobre", &TfrmPrincipal::Sobre);

    // The reports open in the preview.
    const std::pair<const char*, const char*> listagens[] = {{"RelatorioEmpresa", "empresas"},
                                                             {"RelatorioAlteracaoCadastral", "alteracoes"}};
    // Each lambda captures its own report name by value, so each action opens its own listing.
    for (const auto& [acao, relatorio] : listagens)
        connect(Acao(QString::fromLatin1(acao)), &QAction::triggered, this,
                [this, nome = QString::fromLatin1(relatorio)] { TAberturaRelatorio::Listagem(nome, this); });
    // The workers listing asks its order first.
    connect(Acao(QStringLiteral("RelatorioTrabalhador")), &QAction::triggered, this,
            [this] { TAberturaRelatorio::Trabalhadores(this); });
    const std::pair<const char*, int> inconsistencias[] = {{"RelatorioFolhaPagamento", 1},
                                                           {"RelatorioArquivoSaldo", 2},
                                                           {"RelatorioFechamento", 3},
                                                           {"RelatorioGuiasProcessadas", 5}};
    // The number of each pair is passed unchanged to TAberturaRelatorio::Inconsistencias as the
    // report's type.
    for (const auto& [acao, arquivo] : inconsistencias)
        connect(Acao(QString::fromLatin1(acao)), &QAction::triggered, this,
                [this, tipo = arquivo] { TAberturaRelatorio::Inconsistencias(tipo, this); });

    // The windows of these commands come with later parts of the system.
    for (const char* nome :
         {"Simulacao", "ArquivosEnviados", "ConsultaSaldoRescisorio", "ArquivoReenvioRejeitado", "Guias",
          "RelatorioOcorrenciaSaldo", "RelatorioOcorrenciaChave", "CarregarGuiasProcessadas",
          "CarregarSaldoRescisorio", "CarregarOcorrenciaChave", "SolicitarSaldoRescisorio",
          "SolicitarReenvio", "ImprimirGuia"}) {
        // The action is captured so that the notice can name the command by its caption without
        // the mnemonic.
        QAction* acao = Acao(QString::fromLatin1(nome));
        connect(acao, &QAction::triggered, this,
                [this, acao] { Indisponivel(TComandosPrincipal::LegendaSemMnemonico(acao)); });
    }
}

void TfrmPrincipal::ConstruirArvore() {
    // The wait window lives on the stack until the end of the method, so it stays up through the
    // database update and the tree build and changes its message between the two.
    TfrmAguarde aguarde(QStringLiteral("Carregando Dados ..."), this);
    aguarde.Mostrar(QStringLiteral("Carregando Dados ..."));
    // A database of an earlier release is brought up to date first; a failed step says nothing.
    TAtualizacaoBase(Banco()).Executar();
    aguarde.Mostrar(QStringLiteral("Inicializando sistema ..."));
    // A failing build leaves the tree empty; the window opens all the same.
    TArvore::Instancia().Construir();
    // Selects the first record, or nothing when the build left no records.
    AtualizarArvore(0);
    MostrarIndices();
}

// The title says when the index tables are the demonstration's synthetic ones.
void TfrmPrincipal::MostrarIndices() {
    // Marcada can throw; Edital is read only when the mark is found.
    TMarcaIndicesDemonstracao marca(Banco());
    bool demonstracao = false;
    try {
        demonstracao = marca.Marcada();
    } catch (const std::exception&) {
        // Without the database the plain title stays.
    }
    setWindowTitle(demonstracao
                       ? kLegenda + QStringLiteral(" - ") + TMarcaIndicesDemonstracao::Aviso(marca.Edital())
                       : kLegenda);
}

// Every database operation in this window goes through this one instance.
TDBUtils& TfrmPrincipal::Banco() {
    return TIbxUtils::Instancia();
}

// Returns null for -1 and for any index out of range; callers use this as the test for "no
// selection". The pointer points into the controller's vector.
const TRecArvore* TfrmPrincipal::Registro(int no) const {
    const auto& registros = TArvore::Instancia().Registros();
    if (no < 0 || static_cast<size_t>(no) >= registros.size())
        return nullptr;
    return &registros[static_cast<size_t>(no)];
}

// Any tab index other than 1 counts as "&Cadastro".
int TfrmPrincipal::AbaAtual() const {
    return m_Abas->currentIndex() == 1 ? TRegrasComandos::Movimento : TRegrasComandos::Cadastro;
}

// Returns null for the empty page, since m_SemFrame is a plain QWidget and not a TFramePadrao.
TFramePadrao* TfrmPrincipal::FrameAtual() const {
    return qobject_cast<TFramePadrao*>(m_Frames->currentWidget());
}

// When navigation comes back on, AplicarRegras sets each command again from the rules for the
// selected node.
void TfrmPrincipal::HabilitarNavegacao(bool habilitar) {
    m_Abas->setEnabled(habilitar);
    m_Comandos.HabilitarTodos(habilitar);
    if (habilitar)
        AplicarRegras();
}

// For each tab, Atualizar first tries to bring the existing items up to date; when it returns
// false, the tree is mirrored from scratch. A negative index keeps the current node, and an
// invalid one falls back to the first record or to -1. For example, with 5 records and m_No at 7,
// node 0 is selected.
void TfrmPrincipal::AtualizarArvore(int no) {
    const auto& registros = TArvore::Instancia().Registros();
    for (int aba = 0; aba < 2; ++aba) {
        if (!TEspelhoArvore::Atualizar(m_Itens[aba], registros))
            m_Itens[aba] = TEspelhoArvore::Espelhar(*m_Arvores[aba], registros);
    }
    if (no < 0)
        no = m_No;
    if (Registro(no) == nullptr)
        no = registros.empty() ? -1 : 0;
    SelecionarNo(no);
}

void TfrmPrincipal::SelecionarNo(int no) {
    // Records added or removed without AtualizarArvore: the widgets follow them first.
    const auto& registros = TArvore::Instancia().Registros();
    for (int aba = 0; aba < 2; ++aba)
        if (m_Itens[aba].size() != registros.size())
            m_Itens[aba] = TEspelhoArvore::Espelhar(*m_Arvores[aba], registros);
    // Any index without a record becomes -1, meaning no selection.
    m_No = Registro(no) != nullptr ? no : -1;
    // The frames read the selected node from the tree controller (a new worker's company, a
    // new company's root).
    if (m_No >= 0)
        TArvore::Instancia().LocalizarRegistro(m_No);
    for (int aba = 0; aba < 2; ++aba) {
        // Blocking the signals stops setCurrentItem from firing currentItemChanged, which would
        // call SelecionarNo again. The blocker is released at the end of each loop pass.
        const QSignalBlocker bloqueio(m_Arvores[aba]);
        // Works because m_Itens was resized to match the records just above, so the record index
        // is also the item index.
        QTreeWidgetItem* item = m_No >= 0 ? m_Itens[aba][static_cast<size_t>(m_No)] : nullptr;
        m_Arvores[aba]->setCurrentItem(item);
        if (item != nullptr)
            m_Arvores[aba]->scrollToItem(item);
    }
    Exibir();
}

void TfrmPrincipal::ExibirNoSelecionado() {
    Exibir();
}

// Changes on the hidden tab's tree are ignored, and so is a null item, which is what a cleared
// tree reports.
void TfrmPrincipal::AoMudarItem(int aba, QTreeWidgetItem* item) {
    if (aba != AbaAtual() || item == nullptr)
        return;
    SelecionarNo(TEspelhoArvore::No(item));
}

void TfrmPrincipal::AoMudarAba(int /*aba*/) {
    SelecionarNo(m_No);
}

// While the navigation is suspended (the tabs are disabled) no menu opens. The clicked node is
// selected first, so the menu and the rules refer to it.
void TfrmPrincipal::AbrirMenuContexto(int aba, const QPoint& posicao) {
    QTreeWidgetItem* item = m_Arvores[aba]->itemAt(posicao);
    if (item == nullptr || !m_Abas->isEnabled())
        return;
    SelecionarNo(TEspelhoArvore::No(item));
    const TRecArvore* registro = Registro(m_No);
    if (registro == nullptr)
        return;
    // TComandosPrincipal can return no menu for a record; then nothing is shown.
    if (QMenu* menu = m_Comandos.MenuContexto(
            TRegrasComandos::MenuContexto(static_cast<TRegrasComandos::Aba>(AbaAtual()), *registro)))
        menu->exec(m_Arvores[aba]->viewport()->mapToGlobal(posicao));
}

void TfrmPrincipal::Exibir() {
    const TRecArvore* registro = Registro(m_No);
    if (registro == nullptr) {
        m_Frames->setCurrentWidget(m_SemFrame);
        AplicarRegras();
        return;
    }
    const bool cadastro = AbaAtual() == TRegrasComandos::Cadastro;
    // A level-3 record on "&Cadastro" shows no frame of its own. The flag ensures that several
    // selections arriving before the queued call runs queue only one decision.
    if (cadastro && registro->nivel == 3) {
        // Decided once the tree widget has finished its selection: the decision rebuilds the
        // tree, which must not happen inside the widget's own notification.
        if (!m_Decidindo) {
            m_Decidindo = true;
            QMetaObject::invokeMethod(this, &TfrmPrincipal::DecidirAlteracao, Qt::QueuedConnection);
        }
        return;
    }
    TipoFrame tipo = FrameResponsavel;
    // Level 0 gives the Responsavel frame on "&Cadastro" and AbreMovimento on "&Movimento". Level
    // 1 gives Empresa on both tabs. Every other level gives Trabalhador on "&Cadastro" and
    // DadosComplementares on "&Movimento", which includes level 3 on "&Movimento".
    switch (registro->nivel) {
    case 0:
        tipo = cadastro ? FrameResponsavel : FrameAbreMovimento;
        break;
    case 1:
        tipo = FrameEmpresa;
        break;
    default:
        tipo = cadastro ? FrameTrabalhador : FrameDadosComplementares;
        break;
    }
    TFramePadrao* frame = Frame(tipo);
    // The frame is given its own copy, so it does not depend on the records vector, which later
    // rebuilds may change. Frame may create the frame, so it is brought to the front before it is
    // filled.
    const TRecArvore copia = *registro;
    m_Frames->setCurrentWidget(frame);
    frame->Exibir(copia);
    AplicarRegras();
}

// Runs later through the event queue, so it checks again that a level-3 node on "&Cadastro" is
// still selected. The flag is cleared on every path so that later level-3 nodes can queue a
// decision again.
void TfrmPrincipal::DecidirAlteracao() {
    const TRecArvore* registro = Registro(m_No);
    if (registro == nullptr || registro->nivel != 3 || AbaAtual() != TRegrasComandos::Cadastro) {
        m_Decidindo = false;
        return;
    }
    // Decidir returns the node to select once it has finished, and AtualizarArvore mirrors
    // whatever records the decision changed.
    const int no = TDecisaoAlteracao(Banco(), TArvore::Instancia(), TUtilitarios::Instancia()).Decidir(m_No);
    AtualizarArvore(no);
    m_Decidindo = false;
}

// Each kind of frame is created once, on first use, and then reused.
TFramePadrao* TfrmPrincipal::Frame(TipoFrame tipo) {
    if (m_FramesPorTipo[tipo] != nullptr)
        return m_FramesPorTipo[tipo];
    // Indexed by TipoFrame, so the order of the names must follow the enum.
    static const char* const nomes[QuantidadeFrames] = {"frmCadastroResponsavel", "frmCadastroEmpresa",
                                                        "frmCadastroTrabalhador", "frmAbreMovimento",
                                                        "frmDadosComplementares"};
    TFramePadrao* frame = nullptr;
    switch (tipo) {
    case FrameResponsavel:
        frame = TFabricaFrames::Responsavel(this, m_Frames);
        break;
    case FrameEmpresa:
        frame = TFabricaFrames::Empresa(this, m_Frames);
        break;
    case FrameTrabalhador:
        frame = TFabricaFrames::Trabalhador(this, m_Frames);
        break;
    case FrameAbreMovimento:
        frame = TFabricaFrames::AbreMovimento(this, m_Frames);
        break;
    default:
        frame = TFabricaFrames::DadosComplementares(this, m_Frames);
        break;
    }
    frame->setObjectName(QString::fromLatin1(nomes[tipo]));
    m_Frames->addWidget(frame);
    m_FramesPorTipo[tipo] = frame;
    return frame;
}

void TfrmPrincipal::LiberarFrames() {
    // The empty page becomes current first, so removing the frames never makes the stack switch to
    // another frame.
    m_Frames->setCurrentWidget(m_SemFrame);
    for (TFramePadrao*& frame : m_FramesPorTipo) {
        if (frame == nullptr)
            continue;
        m_Frames->removeWidget(frame);
        delete frame;
        // The cached pointer is cleared, so a later call to Frame would create the frame again.
        frame = nullptr;
    }
}

void TfrmPrincipal::AplicarRegras() {
    const TRecArvore* registro = Registro(m_No);
    // Counts are taken over every record relative to the selected one. With no selection, a
    // default record and a false flag are passed to Habilitados.
    const auto contagens = TRegrasComandos::Contar(TArvore::Instancia().Registros(), m_No);
    m_Comandos.Aplicar(TRegrasComandos::Habilitados(static_cast<TRegrasComandos::Aba>(AbaAtual()),
                                                    registro != nullptr ? *registro : TRecArvore{}, contagens,
                                                    registro != nullptr));
    // After the window's commands are set, the frame on show updates its own buttons.
    if (TFramePadrao* frame = FrameAtual())
        frame->AtualizarComandos();
}

bool TfrmPrincipal::ComandoHabilitado(unsigned comando) const {
    return m_Comandos.Habilitado(comando);
}

void TfrmPrincipal::keyPressEvent(QKeyEvent* evento) {
    // The Cancel key sequence is Esc. The event is accepted and the base handler is not called, so
    // QDialog's reject never closes the window.
    if (evento->matches(QKeySequence::Cancel)) {
        if (TFramePadrao* frame = FrameAtual())
            frame->DesistirEdicao();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfrmPrincipal::Indisponivel(const QString& funcao) {
    TAvisoIndisponivel::Avisar(funcao);
}

void TfrmPrincipal::NovaEmpresa() {
    // The action's enabled state is checked here because the method is also reachable through
    // TJanelaPrincipal, not only through the action. The frame is shown without changing m_No.
    if (!Acao(QStringLiteral("NovaEmpresa"))->isEnabled())
        return;
    TFramePadrao* frame = Frame(FrameEmpresa);
    m_Frames->setCurrentWidget(frame);
    frame->NovoRegistro();
}

void TfrmPrincipal::NovoTrabalhador() {
    if (!Acao(QStringLiteral("NovoTrabalhador"))->isEnabled())
        return;
    TFramePadrao* frame = Frame(FrameTrabalhador);
    m_Frames->setCurrentWidget(frame);
    frame->NovoRegistro();
}

void TfrmPrincipal::Alterar() {
    TFramePadrao* frame = FrameAtual();
    if (frame == nullptr || !Acao(QStringLiteral("Alterar"))->isEnabled())
        return;
    frame->IniciarAlteracao();
}

void TfrmPrincipal::Excluir() {
    TFramePadrao* frame = FrameAtual();
    if (frame == nullptr || !Acao(QStringLiteral("Excluir"))->isEnabled())
        return;
    frame->Excluir();
}

void TfrmPrincipal::Localizar() {
    TfrmLocalizar localizar(this);
    if (localizar.exec() != QDialog::Accepted)
        return;
    // A line with a PIS of 0 is looked up as a company; any other line is looked up as a worker's
    // employment by PIS, category and admission.
    const TPesquisaLocalizar::TLinha linha = localizar.Escolhida();
    TArvore& arvore = TArvore::Instancia();
    const bool achou = linha.pis == 0 ? arvore.LocalizarEmpresa(linha.tipoInscricao, linha.inscricao)
                                      : arvore.LocalizarVinculo(linha.tipoInscricao, linha.inscricao,
                                                                linha.pis, linha.categoria, linha.admissao);
    // When nothing is found, the selection stays as it was.
    if (achou)
        SelecionarNo(arvore.IndiceAtual());
}

void TfrmPrincipal::ImportarFolha() {
    // A chooser set with DefinirEscolhaArquivoFolha is used instead of the file dialog. A blank or
    // empty path means the choice was cancelled.
    const QString caminho = m_EscolhaArquivoFolha
                                ? m_EscolhaArquivoFolha(this)
                                : TDialogoArquivoFolha::Escolher(
                                      this, QStringLiteral("Selecione o arquivo de ZORV para importação"),
                                      QStringLiteral("Arquivo de importação ZORV (ZORV.re)"));
    if (caminho.trimmed().isEmpty())
        return;
    TTarefaArquivo tarefa(TTarefaArquivo::ImportacaoFolha, caminho);
    {
        TfrmProgImporta progresso(this);
        progresso.Executar(tarefa, TTarefaArquivo::ImportacaoFolha, QStringLiteral("Importação"),
                           TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha));
    }
    // A successful import rebuilt the tree controller's records.
    AtualizarArvore(0);
}

void TfrmPrincipal::MarcarParticipacao() {
    // The cleaning object is passed by pointer and stays alive for the whole operation.
    // Afterwards, the tree is refreshed keeping the same node index.
    TLimpezaComplementosSaldo limpeza(Banco());
    TParticipacao participacao(Banco(), TArvore::Instancia(), TAmbiente::Instancia(),
                               TUtilitarios::Instancia(), &limpeza);
    participacao.MarcarParticipacao(m_No);
    AtualizarArvore(m_No);
    if (participacao.AbrirRelatorio())
        TAberturaRelatorio::Inconsistencias(3, this);
}

void TfrmPrincipal::DesmarcarParticipacao() {
    // Unlike marking and retiring, this operation gets no cleaning object.
    TParticipacao participacao(Banco(), TArvore::Instancia(), TAmbiente::Instancia(),
                               TUtilitarios::Instancia());
    participacao.DesmarcarParticipacao(m_No);
    AtualizarArvore(m_No);
}

void TfrmPrincipal::RetirarFechamento() {
    TLimpezaComplementosSaldo limpeza(Banco());
    TParticipacao participacao(Banco(), TArvore::Instancia(), TAmbiente::Instancia(),
                               TUtilitarios::Instancia(), &limpeza);
    participacao.RetirarFechamento(m_No);
    AtualizarArvore(m_No);
}

void TfrmPrincipal::ReceberArquivos() {
    // Declared first, so it is destroyed last: the navigation returns only after the receiver and
    // the certificate checker are gone, even when an exception leaves the method.
    TNavegacaoSuspensa suspensa(*this);
    TVerificadorCertificadoCanal certificado(TUtilitarios::Instancia(),
                                             TAmbiente::Instancia().Configuracao());
    TRecepcaoArquivos(Banco(), TUtilitarios::Instancia(), TAmbiente::Instancia(), certificado).Receber();
}

void TfrmPrincipal::Ajuda() {
    TfrmAjuda::Abrir(this);
}

void TfrmPrincipal::FazerBackup() {
    // Modal; the dialog lives only for the duration of exec.
    TfrmBackup backup(Banco(), this);
    backup.exec();
}

void TfrmPrincipal::RestaurarBackup(int modo) {
    TfrmRestaurarBackup restauracao(Banco(), modo, this);
    // The register was replaced: the tree is built again from the database.
    restauracao.DefinirAoRestaurar([this] {
        TArvore::Instancia().RecarregarArvore();
        AtualizarArvore(0);
    });
    restauracao.exec();
}

void TfrmPrincipal::ImportarIndices() {
    TfrmImportacaoIndice importacao(Banco(), this);
    // When the import returns false, the tree and the title are left untouched. After an import,
    // AtualizarArvore(-1) keeps the current node index.
    if (!importacao.Importar())
        return;
    TArvore::Instancia().RecarregarArvore();
    AtualizarArvore(-1);
    MostrarIndices();
}

void TfrmPrincipal::Sobre() {
    // Opened without blocking; WA_DeleteOnClose frees each dialog when it closes.
    auto* sobre = new TfrmSobre(this);
    sobre->setAttribute(Qt::WA_DeleteOnClose);
    sobre->open();
}

void TfrmPrincipal::Sair() {
    // The frames are freed before the database is disconnected. LiberarInstancia runs even when
    // the try block threw, and accept goes through done, which saves the window's place.
    LiberarFrames();
    try {
        TUsoPastaTemp::Sair(TAmbiente::Instancia().Instalacao().PastaTemp());
        if (TDBUtils* banco = TDBUtils::AccessInstance(0))
            banco->Desconectar();
    } catch (const std::exception&) {
        // The exit goes on silently: the window closes whatever the database answers.
    }
    TDBUtils::LiberarInstancia();
    accept();
}
