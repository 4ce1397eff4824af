/*
 * Shows and edits the installation's single responsible party on the "Responsável" tab. The
 * constructor builds the controls and the "&Nova Empresa" button. Exibir reads the registered
 * party into a fresh TResponsavel, CarregarCampos copies it into the controls, and CopiarCampos
 * copies them back before each check. Validation and saving each build their own
 * TCadastroResponsavel over the same tree. A successful save rebuilds the tree, reads the party
 * again and emits RegistroSalvo. m_Responsavel is replaced but never left empty, so Responsavel()
 * and CarregarCampos always have an object to work on.
 */
#include "TfrmCadastroResponsavel.h"

#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TCadastroResponsavel.h"
#include "TControlesCadastro.h"
#include "TEdicao.h"
#include "TEndereco.h"
#include "TJanelaPrincipal.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TRegrasComandos.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Prepended to the error codes of the messages shown here and passed to AvisarFalhaListas, so this
// frame's messages carry the register's prefix.
const QString kPrefixo = TCadastroResponsavel::Prefixo;
} // namespace

TfrmCadastroResponsavel::TfrmCadastroResponsavel(TJanelaPrincipal* janela, QWidget* parent)
    : TFrameCadastro(janela, parent), m_Responsavel(std::make_unique<TResponsavel>(nullptr, &Arvore())) {
    setObjectName(QStringLiteral("frmCadastroResponsavel"));
    CriarCampos();
    m_NovaEmpresa = AdicionarBotao(QStringLiteral("&Nova Empresa"), QStringLiteral("btnNovaEmpresa"),
                                   TRegrasComandos::NovaEmpresa);
    // Without a window the click does nothing.
    connect(m_NovaEmpresa, &QPushButton::clicked, this, [this] {
        if (Janela() != nullptr)
            Janela()->NovaEmpresa();
    });
    // AoMudarEdicao hides the button again after each base call, so it stays hidden through every
    // edit change.
    BotaoExcluir()->setVisible(false);
    // Fills the UF list, then loads the empty entity into the controls.
    PreencherListas();
}

TfrmCadastroResponsavel::~TfrmCadastroResponsavel() = default;

void TfrmCadastroResponsavel::CriarCampos() {
    auto* titulo = TControlesCadastro::NovoTitulo(this, QStringLiteral("Cadastro de Responsável"));
    // Index 0 puts the title above whatever Conteudo already holds.
    Conteudo()->insertWidget(0, titulo);

    QGridLayout* grade = AdicionarAba(QStringLiteral("Responsável"));
    m_TipoInscricao = TControlesCadastro::NovaLista(this, "cmbTipoInscricao");
    m_TipoInscricao->DefinirItens({QStringLiteral("1 - CNPJ"), QStringLiteral("2 - CEI")});
    // Starts with the type 1 mask, the same one LimparCampos restores.
    m_Inscricao = TControlesCadastro::NovaMascara(this, "edtInscricao", MascaraInscricao(1));
    m_RazaoSocial = TControlesCadastro::NovaEdicao(this, "edtRazaoSocial", 40, TEdicao::TFiltro::NomeDigitos);
    m_Contato = TControlesCadastro::NovaEdicao(this, "edtContato", 20, TEdicao::TFiltro::Nome);
    m_DDD = TControlesCadastro::NovaEdicao(this, "edtDDD", 4, TEdicao::TFiltro::Digitos);
    m_Telefone = TControlesCadastro::NovaEdicao(this, "edtTelefone", 8, TEdicao::TFiltro::Digitos);
    m_Email = TControlesCadastro::NovaEdicao(this, "edtEmail", 60, TEdicao::TFiltro::Email);
    m_Logradouro = TControlesCadastro::NovaEdicao(this, "edtLogradouro", 50, TEdicao::TFiltro::Nenhum);
    m_Bairro = TControlesCadastro::NovaEdicao(this, "edtBairro", 20, TEdicao::TFiltro::Nenhum);
    m_Cidade = TControlesCadastro::NovaEdicao(this, "edtCidade", 20, TEdicao::TFiltro::Nenhum);
    m_CEP = TControlesCadastro::NovaMascara(this, "edtCEP", QStringLiteral("99999-999;0; "));
    m_UF = TControlesCadastro::NovaLista(this, "cmbUF");

    AdicionarCampo(grade, 0, 0, QStringLiteral("Tipo de Inscrição:"), m_TipoInscricao);
    AdicionarCampo(grade, 0, 1, QStringLiteral("Inscrição:"), m_Inscricao);
    AdicionarCampo(grade, 1, 0, QStringLiteral("Razão Social:"), m_RazaoSocial, 2);
    AdicionarCampo(grade, 2, 0, QStringLiteral("Contato:"), m_Contato, 2);
    AdicionarCampo(grade, 3, 0, QStringLiteral("DDD:"), m_DDD);
    AdicionarCampo(grade, 3, 1, QStringLiteral("Telefone:"), m_Telefone);
    AdicionarCampo(grade, 4, 0, QStringLiteral("E-mail:"), m_Email, 2);
    AdicionarCampo(grade, 5, 0, QStringLiteral("Logradouro:"), m_Logradouro, 2);
    AdicionarCampo(grade, 6, 0, QStringLiteral("Bairro:"), m_Bairro);
    AdicionarCampo(grade, 6, 1, QStringLiteral("Cidade:"), m_Cidade);
    AdicionarCampo(grade, 7, 0, QStringLiteral("CEP:"), m_CEP);
    AdicionarCampo(grade, 7, 1, QStringLiteral("UF:"), m_UF);

    // Keys under which the controls are registered. ValidarCampos passes the field name returned
    // by the register check to FocarCampo, which can only reach the controls listed here.
    RegistrarCampo(QStringLiteral("tipo"), m_TipoInscricao);
    RegistrarCampo(QStringLiteral("inscricao"), m_Inscricao);
    RegistrarCampo(QStringLiteral("razao"), m_RazaoSocial);
    RegistrarCampo(QStringLiteral("contato"), m_Contato);
    RegistrarCampo(QStringLiteral("ddd"), m_DDD);
    RegistrarCampo(QStringLiteral("telefone"), m_Telefone);
    RegistrarCampo(QStringLiteral("email"), m_Email);
    RegistrarCampo(QStringLiteral("logradouro"), m_Logradouro);
    RegistrarCampo(QStringLiteral("bairro"), m_Bairro);
    RegistrarCampo(QStringLiteral("cep"), m_CEP);
    RegistrarCampo(QStringLiteral("cidade"), m_Cidade);
    RegistrarCampo(QStringLiteral("uf"), m_UF);

    // The inscription is emptied only when the mask really changes, because digits typed under the
    // old mask would not fit the new one. Picking the type already chosen keeps what was typed.
    connect(m_TipoInscricao, &QComboBox::activated, this, [this] {
        const QString mascara = MascaraInscricao(m_TipoInscricao->Codigo().toInt());
        if (mascara != m_Inscricao->Mascara()) {
            m_Inscricao->DefinirMascara(mascara);
            m_Inscricao->DefinirValor(QString());
        }
    });
}

void TfrmCadastroResponsavel::PreencherListas() {
    // A failed fill only warns. CarregarCampos still runs, so the entity's UF is reselected among
    // whatever items the list holds.
    if (!PreencherLista(m_UF, QStringLiteral("SELECT SG_UF FROM SFGTBT08_UNIDADE_FEDERACAO ORDER BY SG_UF")))
        AvisarFalhaListas(kPrefixo);
    CarregarCampos();
}

TResponsavel& TfrmCadastroResponsavel::Responsavel() {
    return *m_Responsavel;
}

// The node is ignored: there is only one responsible party, always read by ConsultarResponsavel.
// Any edit in progress is left first, so its typed values are discarded.
void TfrmCadastroResponsavel::Exibir(const TRecArvore& /*no*/) {
    if (EmEdicao())
        SairEdicao();
    m_Responsavel = std::make_unique<TResponsavel>(nullptr, &Arvore());
    if (!m_Responsavel->ConsultarResponsavel()) {
        // Message code is the prefix plus the entity's own error code, with a single OK button.
        Utilitarios().ExibirMensagem(kPrefixo + m_Responsavel->CodigoErro(), 1, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        // A fresh object replaces the one whose query failed, so the controls show an empty party
        // instead of whatever that query left behind.
        m_Responsavel = std::make_unique<TResponsavel>(nullptr, &Arvore());
    }
    CarregarCampos();
}

void TfrmCadastroResponsavel::CarregarCampos() {
    TResponsavel& responsavel = *m_Responsavel;
    const int tipo = responsavel.TipoInscricao();
    // Type 0 means none and gives an empty code. When no item matches, the selection is cleared
    // with index -1 instead of keeping the previous one.
    if (!m_TipoInscricao->SelecionarCodigo(tipo > 0 ? QString::number(tipo) : QString()))
        m_TipoInscricao->setCurrentIndex(-1);
    // The mask is set before the value, so the value is formatted under the mask of its own type.
    m_Inscricao->DefinirMascara(MascaraInscricao(tipo));
    m_Inscricao->DefinirValor(TextoInscricao(tipo, responsavel.InscricaoNumero()));
    m_RazaoSocial->setText(responsavel.RazaoSocial());
    m_Contato->setText(responsavel.Contato().trimmed());
    // A stored "0" counts as no phone data. For example, a DDD of " 0 " trims to "0" and is shown
    // empty, as is a telephone of "0".
    m_DDD->setText(responsavel.DDD().trimmed() == u"0" ? QString() : responsavel.DDD().trimmed());
    m_Telefone->setText(responsavel.Telefone().trimmed() == u"0" ? QString()
                                                                 : responsavel.Telefone().trimmed());
    m_Email->setText(responsavel.Email().trimmed());
    TEndereco& endereco = responsavel.Endereco();
    m_Logradouro->setText(endereco.Logradouro().trimmed());
    m_Bairro->setText(endereco.Bairro().trimmed());
    m_Cidade->setText(endereco.Localidade().trimmed());
    // An empty or "0" CEP shows as empty. Any other value is left-padded with zeros to 8 digits;
    // for example, "1310100" becomes "01310100".
    m_CEP->DefinirValor(endereco.CEP().trimmed().isEmpty() || endereco.CEP().trimmed() == u"0"
                            ? QString()
                            : endereco.CEP().trimmed().rightJustified(8, u'0'));
    m_UF->SelecionarCodigo(endereco.UF());
}

void TfrmCadastroResponsavel::CopiarCampos() {
    TResponsavel& responsavel = *m_Responsavel;
    // With no type chosen, the code does not parse, and QString::toInt gives 0.
    responsavel.DefinirTipoInscricao(m_TipoInscricao->Codigo().toInt());
    responsavel.DefinirInscricao(m_Inscricao->Valor());
    responsavel.DefinirRazaoSocial(m_RazaoSocial->text());
    responsavel.DefinirContato(m_Contato->text());
    responsavel.DefinirDDD(m_DDD->text());
    responsavel.DefinirTelefone(m_Telefone->text());
    responsavel.DefinirEmail(m_Email->text());
    TEndereco& endereco = responsavel.Endereco();
    endereco.DefinirLogradouro(m_Logradouro->text());
    endereco.DefinirBairro(m_Bairro->text());
    endereco.DefinirLocalidade(m_Cidade->text());
    endereco.DefinirCEP(m_CEP->Valor());
    endereco.DefinirUF(m_UF->Codigo());
}

void TfrmCadastroResponsavel::LimparCampos() {
    TFrameCadastro::LimparCampos();
    // After the base clears the controls, the inscription mask goes back to the type 1 mask used
    // at construction.
    m_Inscricao->DefinirMascara(MascaraInscricao(1));
}

void TfrmCadastroResponsavel::NovoRegistro() {
    // A new entity before the base starts the inclusion, so nothing from the shown party carries
    // over.
    m_Responsavel = std::make_unique<TResponsavel>(nullptr, &Arvore());
    TFrameCadastro::NovoRegistro();
}

void TfrmCadastroResponsavel::AoMudarEdicao(bool emEdicao) {
    TFrameCadastro::AoMudarEdicao(emEdicao);
    // Hidden again because the responsible party is never deleted here.
    BotaoExcluir()->setVisible(false);
    if (emEdicao)
        (ModoEdicao() == Inclusao ? static_cast<QWidget*>(m_TipoInscricao) : m_RazaoSocial)
            ->setFocus(Qt::OtherFocusReason);
}

// The controls are copied first, so the check sees the typed values. An empty field name from the
// check means everything passed.
bool TfrmCadastroResponsavel::ValidarCampos() {
    CopiarCampos();
    TCadastroResponsavel cadastro(Utilitarios(), nullptr, &Arvore());
    const QString campo = cadastro.ValidarCampos(*m_Responsavel);
    if (campo.isEmpty())
        return true;
    FocarCampo(campo);
    return false;
}

// Validation copies the controls and checks them again even when the caller has already validated.
// A result other than Gravado returns false with the entity as typed.
bool TfrmCadastroResponsavel::SalvarRegistro() {
    if (!ValidarCampos())
        return false;
    const bool inclusao = ModoEdicao() == Inclusao;
    TCadastroResponsavel cadastro(Utilitarios(), nullptr, &Arvore());
    // m_Confirmar is false after DispensarConfirmacao, so Salvar is told not to ask for
    // confirmation again.
    if (cadastro.Salvar(*m_Responsavel, inclusao, m_Confirmar) != TResultadoCadastro::Gravado)
        return false;
    // Moving the responsible role may change company rows too: the tree is built again.
    TArvore& arvore = Arvore();
    arvore.Construir();
    // Record 0, the root, becomes the tree's current record.
    arvore.LocalizarRegistro(0);
    // Read back from the register, so the controls show what was stored rather than what was
    // typed.
    m_Responsavel = std::make_unique<TResponsavel>(nullptr, &Arvore());
    m_Responsavel->ConsultarResponsavel();
    CarregarCampos();
    // The window is asked to mirror the rebuilt tree at its root node.
    if (Janela() != nullptr)
        Janela()->AtualizarArvore(0);
    emit RegistroSalvo();
    return true;
}
