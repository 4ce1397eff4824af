/*
 * Shared layer of the registration frames. It builds tab pages whose grids hold labelled controls,
 * and it maps field names to controls so a failed check can bring up the right tab and focus the
 * control. It also adds frame buttons ahead of the base ones. The edit state drives both kinds of
 * widget: pages are enabled and frame buttons hidden while editing, and pages and buttons added
 * later take the current state. Commands go through ComandoPermitido, which is checked both on
 * click and in AtualizarComandos. Static helpers fill lists from queries, format inscriptions and
 * find tree nodes.
 */
#include "TFrameCadastro.h"

#include "EBancoDados.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TChaveVinculo.h"
#include "TDBUtils.h"
#include "TIbxUtils.h"
#include "TItensLista.h"
#include "TJanelaPrincipal.h"
#include "TListaSuspensa.h"
#include "TRegrasComandos.h"
#include "TUtilitarios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFrameCadastro::TFrameCadastro(TJanelaPrincipal* janela, QWidget* parent)
    : TFramePadrao(janela, parent), m_Abas(new QTabWidget(this)) {
    m_Abas->setObjectName(QStringLiteral("pgcCadastro"));
    Conteudo()->addWidget(m_Abas);
    // The frame's "Al&terar" and "Excl&uir" are the window's commands, under the same rules.
    disconnect(BotaoAlterar(), &QPushButton::clicked, this, &TFramePadrao::Alterar);
    disconnect(BotaoExcluir(), &QPushButton::clicked, this, &TFramePadrao::Excluir);
    // The window's rule is checked again at click time, and a refused command does nothing.
    connect(BotaoAlterar(), &QPushButton::clicked, this, [this] {
        if (ComandoPermitido(TRegrasComandos::Alterar))
            IniciarAlteracao();
    });
    connect(BotaoExcluir(), &QPushButton::clicked, this, [this] {
        if (ComandoPermitido(TRegrasComandos::Excluir))
            Excluir();
    });
}

bool TFrameCadastro::ComandoPermitido(unsigned comando) const {
    // Command 0 means no rule, and a frame without a window allows everything.
    return comando == 0 || Janela() == nullptr || Janela()->ComandoHabilitado(comando);
}

void TFrameCadastro::AtualizarComandos() {
    BotaoAlterar()->setEnabled(ComandoPermitido(TRegrasComandos::Alterar));
    BotaoExcluir()->setEnabled(ComandoPermitido(TRegrasComandos::Excluir));
    // Only buttons added with a nonzero command are in this map, so the other frame buttons keep
    // their state.
    for (auto botao = m_ComandosBotoes.cbegin(); botao != m_ComandosBotoes.cend(); ++botao)
        botao.key()->setEnabled(ComandoPermitido(botao.value()));
}

QGridLayout* TFrameCadastro::AdicionarAba(const QString& titulo) {
    auto* pagina = new QWidget;
    auto* externo = new QVBoxLayout(pagina);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(6);
    externo->addLayout(grade);
    // The stretch keeps the grid rows packed at the top of the page.
    externo->addStretch(1);
    m_Abas->addTab(pagina, titulo);
    // A page added during editing gets the same state that AoMudarEdicao gives the existing pages.
    pagina->setEnabled(EmEdicao());
    return grade;
}

QLabel* TFrameCadastro::AdicionarCampo(QGridLayout* grade, int linha, int coluna, const QString& rotulo,
                                       QWidget* controle, int colunas) {
    auto* legenda = new QLabel(rotulo);
    legenda->setBuddy(controle);
    // Each logical column uses two grid columns: the label at 2c and the control from 2c+1,
    // spanning 2·colunas−1. For example, coluna 1 with colunas 2 puts the label in grid column 2
    // and the control in columns 3 to 5.
    grade->addWidget(legenda, linha, coluna * 2, Qt::AlignRight | Qt::AlignVCenter);
    grade->addWidget(controle, linha, coluna * 2 + 1, 1, colunas * 2 - 1);
    return legenda;
}

void TFrameCadastro::RegistrarCampo(const QString& nome, QWidget* controle) {
    // A name registered twice keeps only the last control.
    m_Campos.insert(nome, controle);
}

bool TFrameCadastro::FocarCampo(const QString& nome) {
    QWidget* controle = Campo(nome);
    if (controle == nullptr)
        return false;
    for (int i = 0; i < m_Abas->count(); ++i) {
        // isAncestorOf finds the page at any nesting depth. A control that sits on no page gets
        // the focus without a tab change.
        if (m_Abas->widget(i)->isAncestorOf(controle)) {
            m_Abas->setCurrentIndex(i);
            break;
        }
    }
    controle->setFocus(Qt::OtherFocusReason);
    return true;
}

QPushButton* TFrameCadastro::AdicionarBotao(const QString& legenda, const QString& nomeObjeto,
                                            unsigned comando) {
    auto* botao = new QPushButton(legenda, this);
    botao->setObjectName(nomeObjeto);
    // Inserted before the last four items of the bar, so frame buttons appear in the order they
    // are added.
    BarraBotoes()->insertWidget(BarraBotoes()->count() - 4, botao);
    botao->setVisible(!EmEdicao());
    m_Botoes.append(botao);
    if (comando != 0)
        m_ComandosBotoes.insert(botao, comando);
    return botao;
}

void TFrameCadastro::AoMudarEdicao(bool emEdicao) {
    for (int i = 0; i < m_Abas->count(); ++i)
        m_Abas->widget(i)->setEnabled(emEdicao);
    for (QPushButton* botao : std::as_const(m_Botoes))
        botao->setVisible(!emEdicao);
}

bool TFrameCadastro::PreencherLista(TListaSuspensa* lista, const QString& sql) {
    try {
        lista->Preencher(
            TItensLista::Carregar(TIbxUtils::Instancia(), sql, {}, lista->objectName(), false, false));
        lista->setCurrentIndex(-1);
        return true;
    } catch (const std::exception&) {
        lista->clear();
        return false;
    }
}

void TFrameCadastro::AvisarFalhaListas(const QString& prefixo) {
    Utilitarios().ExibirMensagem(prefixo + QStringLiteral("0144"), 1, 0, QString(), 0, TBotaoMensagem::OK);
}

void TFrameCadastro::AvisarVersaoFutura(const QString& prefixo) {
    Utilitarios().ExibirMensagemArgs(prefixo + QStringLiteral("0000"), 2, 0,
                                     QStringLiteral("Esta função estará disponível em uma próxima versão."),
                                     0, {}, TBotaoMensagem::OK);
}

QString TFrameCadastro::MascaraInscricao(int tipo) {
    return tipo == 1 ? QStringLiteral("99.999.999/9999-99;0; ") : QStringLiteral("999999999999;0; ");
}

QString TFrameCadastro::TextoInscricao(int tipo, qint64 numero) {
    if (numero == 0)
        return QString();
    // Zero-padded to the type's width: 191 gives "00000000000191" for type 1 and "000000000191"
    // for any other type.
    return QStringLiteral("%1").arg(numero, tipo == 1 ? 14 : 12, 10, QChar(u'0'));
}

TArvore& TFrameCadastro::Arvore() {
    return TArvore::Instancia();
}

TUtilitarios& TFrameCadastro::Utilitarios() {
    return TUtilitarios::Instancia();
}

int TFrameCadastro::NoDaEmpresa(int tipo, qint64 inscricao) {
    for (const TRecArvore& registro : Arvore().Registros()) {
        // Only level-1 records are compared, and the first match wins.
        if (registro.nivel == 1 && registro.tipoInscricao == tipo && registro.inscricao == inscricao)
            return registro.no;
    }
    return -1;
}

int TFrameCadastro::NoDoVinculo(const TChaveVinculo& chave) {
    for (const TRecArvore& registro : Arvore().Registros()) {
        // Level-2 records must match all five key parts.
        if (registro.nivel == 2 && registro.pis == chave.pis && registro.inscricao == chave.inscricao &&
            registro.tipoInscricao == chave.tipoInscricao && registro.categoria == chave.categoria &&
            registro.admissao == chave.admissao)
            return registro.no;
    }
    return -1;
}
