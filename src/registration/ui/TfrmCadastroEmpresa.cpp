/*
 * Company registration frame. It keeps one TEmpresa as the record being shown or edited, loads it
 * into the controls with CarregarCampos and copies the controls back with CopiarCampos. Checks,
 * saving and deleting are handed to TCadastroEmpresa. Exibir replaces the record from a tree node,
 * and NovoRegistro starts an empty one. SalvarRegistro checks the inscription again, validates,
 * saves and then updates the navigation tree. While adding, leaving the inscription field checks
 * the key at once, either clearing a key that is taken or filling the fields from a matching
 * responsible party.
 */
#include "TfrmCadastroEmpresa.h"

#include "EBancoDados.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TCadastroEmpresa.h"
#include "TControlesCadastro.h"
#include "TEdicao.h"
#include "TEmpresa.h"
#include "TEndereco.h"
#include "TJanelaPrincipal.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TRegrasComandos.h"
#include "TUtilitarios.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {
const QString kPrefixo = TCadastroEmpresa::Prefixo;
} // namespace

TfrmCadastroEmpresa::TfrmCadastroEmpresa(TJanelaPrincipal* janela, QWidget* parent)
    : TFrameCadastro(janela, parent), m_Empresa(std::make_unique<TEmpresa>(nullptr, &Arvore())) {
    setObjectName(QStringLiteral("frmCadastroEmpresa"));
    CriarCampos();
    m_NovoTrabalhador =
        AdicionarBotao(QStringLiteral("&Novo Trabalhador"), QStringLiteral("btnNovoTrabalhador"),
                       TRegrasComandos::NovoTrabalhador);
    connect(m_NovoTrabalhador, &QPushButton::clicked, this, [this] {
        if (Janela() != nullptr)
            Janela()->NovoTrabalhador();
    });
    // Lists are filled only after the controls exist, and PreencherListas ends with
    // CarregarCampos, which shows the empty record.
    PreencherListas();
}

TfrmCadastroEmpresa::~TfrmCadastroEmpresa() {
    // The inscription field loses the focus while the widgets are torn down; the frame is no
    // longer there to check the key.
    disconnect(m_Inscricao, nullptr, this, nullptr);
}

void TfrmCadastroEmpresa::CriarCampos() {
    auto* titulo = TControlesCadastro::NovoTitulo(this, QStringLiteral("Cadastro de Empresa"));
    Conteudo()->insertWidget(0, titulo);

    QGridLayout* grade = AdicionarAba(QStringLiteral("Empresa"));
    m_TipoInscricao = TControlesCadastro::NovaLista(this, "cmbTipoInscricao");
    // The type list gets fixed items instead of a query, and its codes 1 and 2 are what
    // MascaraInscricao receives.
    m_TipoInscricao->DefinirItens({QStringLiteral("1 - CNPJ"), QStringLiteral("2 - CEI")});
    // Starts with the type-1 mask; CarregarCampos and AoEscolherTipoInscricao replace it when the
    // type changes.
    m_Inscricao = TControlesCadastro::NovaMascara(this, "edtInscricao", MascaraInscricao(1));
    m_RazaoSocial = TControlesCadastro::NovaEdicao(this, "edtRazaoSocial", 40, TEdicao::TFiltro::NomeDigitos);
    m_Logradouro = TControlesCadastro::NovaEdicao(this, "edtLogradouro", 50, TEdicao::TFiltro::Nenhum);
    m_Bairro = TControlesCadastro::NovaEdicao(this, "edtBairro", 20, TEdicao::TFiltro::Nenhum);
    m_Cidade = TControlesCadastro::NovaEdicao(this, "edtCidade", 20, TEdicao::TFiltro::Nenhum);
    m_CEP = TControlesCadastro::NovaMascara(this, "edtCEP", QStringLiteral("99999-999;0; "));
    m_UF = TControlesCadastro::NovaLista(this, "cmbUF");
    m_DDD = TControlesCadastro::NovaEdicao(this, "edtDDD", 4, TEdicao::TFiltro::Digitos);
    m_Telefone = TControlesCadastro::NovaEdicao(this, "edtTelefone", 8, TEdicao::TFiltro::Digitos);
    m_CNAE = TControlesCadastro::NovaLista(this, "cmbCNAE");
    m_CNAE->DefinirEditavel(7, true);
    m_FPAS = TControlesCadastro::NovaLista(this, "cmbFPAS");
    m_Simples = TControlesCadastro::NovaLista(this, "cmbSimples");

    AdicionarCampo(grade, 0, 0, QStringLiteral("Tipo de Inscrição:"), m_TipoInscricao);
    AdicionarCampo(grade, 0, 1, QStringLiteral("Inscrição:"), m_Inscricao);
    // Razão Social, Logradouro and SIMPLES span two column pairs, filling their rows.
    AdicionarCampo(grade, 1, 0, QStringLiteral("Razão Social:"), m_RazaoSocial, 2);
    AdicionarCampo(grade, 2, 0, QStringLiteral("Logradouro:"), m_Logradouro, 2);
    AdicionarCampo(grade, 3, 0, QStringLiteral("Bairro:"), m_Bairro);
    AdicionarCampo(grade, 3, 1, QStringLiteral("Cidade:"), m_Cidade);
    AdicionarCampo(grade, 4, 0, QStringLiteral("CEP:"), m_CEP);
    AdicionarCampo(grade, 4, 1, QStringLiteral("UF:"), m_UF);
    AdicionarCampo(grade, 5, 0, QStringLiteral("DDD:"), m_DDD);
    AdicionarCampo(grade, 5, 1, QStringLiteral("Telefone:"), m_Telefone);
    AdicionarCampo(grade, 6, 0, QStringLiteral("CNAE:"), m_CNAE);
    AdicionarCampo(grade, 6, 1, QStringLiteral("FPAS:"), m_FPAS);
    AdicionarCampo(grade, 7, 0, QStringLiteral("SIMPLES:"), m_Simples, 2);

    // These names must match the field names that TCadastroEmpresa::ValidarCampos returns, because
    // ValidarCampos passes that name to FocarCampo.
    RegistrarCampo(QStringLiteral("tipo"), m_TipoInscricao);
    RegistrarCampo(QStringLiteral("inscricao"), m_Inscricao);
    RegistrarCampo(QStringLiteral("razao"), m_RazaoSocial);
    RegistrarCampo(QStringLiteral("logradouro"), m_Logradouro);
    RegistrarCampo(QStringLiteral("bairro"), m_Bairro);
    RegistrarCampo(QStringLiteral("cep"), m_CEP);
    RegistrarCampo(QStringLiteral("cidade"), m_Cidade);
    RegistrarCampo(QStringLiteral("uf"), m_UF);
    RegistrarCampo(QStringLiteral("ddd"), m_DDD);
    RegistrarCampo(QStringLiteral("telefone"), m_Telefone);
    RegistrarCampo(QStringLiteral("cnae"), m_CNAE);
    RegistrarCampo(QStringLiteral("fpas"), m_FPAS);
    RegistrarCampo(QStringLiteral("simples"), m_Simples);

    // activated fires only on a user choice, so the selection made by CarregarCampos does not
    // clear the inscription.
    connect(m_TipoInscricao, &QComboBox::activated, this, [this] { AoEscolherTipoInscricao(); });
    connect(m_Inscricao, &TMaskEdicao::Saida, this, [this] { AoSairInscricao(); });
}

void TfrmCadastroEmpresa::PreencherListas() {
    const std::pair<TListaSuspensa*, QString> listas[] = {
        {m_UF, QStringLiteral("SELECT SG_UF FROM SFGTBT08_UNIDADE_FEDERACAO ORDER BY SG_UF")},
        {m_CNAE, QStringLiteral("SELECT LPAD(CAST(NU_IBGE AS VARCHAR(7)), 7, '0') FROM "
                                "SFGTBT03_ATIVIDADE_CNAE_NIVEL_5 ORDER BY NU_IBGE")},
        {m_FPAS, QStringLiteral("SELECT CAST(NU_INSS AS VARCHAR(3)) FROM SFGTBT01_FPAS ORDER BY NU_INSS")},
        {m_Simples, QStringLiteral("SELECT CAST(NU_SIMPLES AS VARCHAR(6)) || ' - ' || DE_SIMPLES FROM "
                                   "SFGTBT02_TIPO_OPCAO_SIMPLES ORDER BY NU_SIMPLES")},
    };
    bool preenchidas = true;
    for (const auto& [lista, sql] : listas)
        preenchidas = PreencherLista(lista, sql) && preenchidas;
    if (!preenchidas)
        AvisarFalhaListas(kPrefixo);
    // Reloading the fields selects the current record's codes again in the refilled lists.
    CarregarCampos();
}

TEmpresa& TfrmCadastroEmpresa::Empresa() {
    return *m_Empresa;
}

void TfrmCadastroEmpresa::Exibir(const TRecArvore& no) {
    m_No = no;
    // Any edit in progress is ended before the record is replaced.
    if (EmEdicao())
        SairEdicao();
    m_Empresa = std::make_unique<TEmpresa>(nullptr, &Arvore());
    if (!m_Empresa->ConsultarEmpresa(no.tipoInscricao, no.inscricao)) {
        Utilitarios().ExibirMensagem(kPrefixo + m_Empresa->CodigoErro(), 1, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        // On a failed lookup the error code is shown with the frame's prefix, and the frame falls
        // back to an empty record.
        m_Empresa = std::make_unique<TEmpresa>(nullptr, &Arvore());
    }
    CarregarCampos();
}

void TfrmCadastroEmpresa::CarregarCampos() {
    const TEmpresa& empresa = *m_Empresa;
    const int tipo = empresa.TipoInscricao();
    // Type 0 gives an empty code; when no item matches, nothing is chosen.
    if (!m_TipoInscricao->SelecionarCodigo(tipo > 0 ? QString::number(tipo) : QString()))
        m_TipoInscricao->setCurrentIndex(-1);
    m_Inscricao->DefinirMascara(MascaraInscricao(tipo));
    m_Inscricao->DefinirValor(TextoInscricao(tipo, empresa.InscricaoNumero()));
    m_RazaoSocial->setText(empresa.RazaoSocial());
    TEndereco& endereco = m_Empresa->Endereco();
    m_Logradouro->setText(endereco.Logradouro().trimmed());
    m_Bairro->setText(endereco.Bairro().trimmed());
    m_Cidade->setText(endereco.Localidade().trimmed());
    // An empty or "0" CEP shows as empty; any other value is left-padded to 8 digits, so "1310100"
    // becomes "01310100".
    m_CEP->DefinirValor(endereco.CEP().trimmed().isEmpty() || endereco.CEP().trimmed() == u"0"
                            ? QString()
                            : endereco.CEP().trimmed().rightJustified(8, u'0'));
    m_UF->SelecionarCodigo(endereco.UF());
    // A stored "0" in DDD or telephone is shown as empty.
    m_DDD->setText(empresa.DDD().trimmed() == u"0" ? QString() : empresa.DDD().trimmed());
    m_Telefone->setText(empresa.Telefone().trimmed() == u"0" ? QString() : empresa.Telefone().trimmed());
    m_CNAE->SelecionarCodigo(empresa.CNAE());
    m_FPAS->SelecionarCodigo(empresa.FPAS());
    // A SIMPLES value of 0 or less selects nothing.
    m_Simples->SelecionarCodigo(empresa.Simples() > 0 ? QString::number(empresa.Simples()) : QString());
}

void TfrmCadastroEmpresa::CopiarCampos() {
    TEmpresa& empresa = *m_Empresa;
    // An unchosen type gives an empty code, which toInt turns into 0.
    empresa.DefinirTipoInscricao(m_TipoInscricao->Codigo().toInt());
    empresa.DefinirInscricao(m_Inscricao->Valor());
    empresa.DefinirRazaoSocial(m_RazaoSocial->text());
    TEndereco& endereco = empresa.Endereco();
    endereco.DefinirLogradouro(m_Logradouro->text());
    endereco.DefinirBairro(m_Bairro->text());
    endereco.DefinirLocalidade(m_Cidade->text());
    endereco.DefinirCEP(m_CEP->Valor());
    endereco.DefinirUF(m_UF->Codigo());
    empresa.DefinirDDD(m_DDD->text());
    empresa.DefinirTelefone(m_Telefone->text());
    empresa.DefinirCNAE(m_CNAE->Codigo());
    empresa.DefinirFPAS(m_FPAS->Codigo());
    // The first character of the chosen text is the SIMPLES code.
    const QString simples = m_Simples->currentIndex() < 0 ? QString() : m_Simples->currentText().left(1);
    empresa.DefinirSimples(simples.toInt());
}

void TfrmCadastroEmpresa::LimparCampos() {
    TFrameCadastro::LimparCampos();
    // The base call clears the controls, and the mask goes back to the type-1 mask that the
    // constructor set.
    m_Inscricao->DefinirMascara(MascaraInscricao(1));
}

void TfrmCadastroEmpresa::NovoRegistro() {
    const TArvore& arvore = Arvore();
    // A new company starts only when the tree has no selection or the root (level 0) is selected;
    // otherwise the call does nothing.
    if (arvore.IndiceAtual() >= 0 && arvore.RegistroAtual().nivel != 0)
        return;
    m_Empresa = std::make_unique<TEmpresa>(nullptr, &Arvore());
    m_No = TRecArvore();
    // The record and node are reset before the base starts the new entry, so it works on an empty
    // company.
    TFrameCadastro::NovoRegistro();
}

void TfrmCadastroEmpresa::AoMudarEdicao(bool emEdicao) {
    TFrameCadastro::AoMudarEdicao(emEdicao);
    const bool inclusao = ModoEdicao() == Inclusao;
    // Outside editing the key controls are enabled again for the next edit, while the page
    // disabled by the base call above still blocks them. During an edit, only adding unlocks them.
    m_TipoInscricao->setEnabled(!emEdicao || inclusao);
    m_Inscricao->setEnabled(!emEdicao || inclusao);
    if (!emEdicao)
        return;
    if (inclusao)
        m_TipoInscricao->setFocus(Qt::OtherFocusReason);
    else
        m_RazaoSocial->setFocus(Qt::OtherFocusReason);
}

void TfrmCadastroEmpresa::AoEscolherTipoInscricao() {
    const QString mascara = MascaraInscricao(m_TipoInscricao->Codigo().toInt());
    // The value is cleared only when the mask actually changes, so choosing the same type again
    // keeps what was typed.
    if (mascara != m_Inscricao->Mascara()) {
        m_Inscricao->DefinirMascara(mascara);
        m_Inscricao->DefinirValor(QString());
    }
}

void TfrmCadastroEmpresa::AoSairInscricao() {
    // The check runs only while adding, since the key fields are locked while altering.
    if (!EmEdicao() || ModoEdicao() != Inclusao)
        return;
    // A scratch company holding only the key is checked, so m_Empresa is left untouched.
    TEmpresa digitada(nullptr, &Arvore());
    digitada.DefinirTipoInscricao(m_TipoInscricao->Codigo().toInt());
    digitada.DefinirInscricao(m_Inscricao->Valor());
    TCadastroEmpresa cadastro(Utilitarios(), nullptr, &Arvore());
    switch (cadastro.ConferirInscricao(digitada)) {
    case TCadastroEmpresa::TInscricaoInformada::Livre:
        return;
    // A company with this key already exists: the value is cleared and the focus returns to the
    // field for another entry.
    case TCadastroEmpresa::TInscricaoInformada::Empresa:
        m_Inscricao->DefinirValor(QString());
        m_Inscricao->setFocus(Qt::OtherFocusReason);
        return;
    case TCadastroEmpresa::TInscricaoInformada::Responsavel:
        // A responsible party with this key falls through, and the name, phone and address that
        // digitada holds after the check are copied into the fields.
        break;
    }
    m_RazaoSocial->setText(digitada.RazaoSocial());
    m_Telefone->setText(digitada.Telefone().trimmed());
    m_DDD->setText(digitada.DDD().trimmed());
    TEndereco& endereco = digitada.Endereco();
    m_Logradouro->setText(endereco.Logradouro().trimmed());
    m_Bairro->setText(endereco.Bairro().trimmed());
    m_Cidade->setText(endereco.Localidade().trimmed());
    m_CEP->DefinirValor(endereco.CEP().trimmed().rightJustified(8, u'0'));
    m_UF->SelecionarCodigo(endereco.UF());
    // CNAE, FPAS and SIMPLES are left unchosen so the user picks them for the company.
    m_CNAE->SelecionarCodigo(QString());
    m_FPAS->SelecionarCodigo(QString());
    m_Simples->SelecionarCodigo(QString());
}

void TfrmCadastroEmpresa::ReiniciarInclusao() {
    m_Empresa = std::make_unique<TEmpresa>(nullptr, &Arvore());
    // Starts the entry over: a new empty record, add mode again, cleared fields and the focus on
    // the type.
    DefinirModoEdicao(Inclusao);
    LimparCampos();
    m_TipoInscricao->setFocus(Qt::OtherFocusReason);
}

bool TfrmCadastroEmpresa::ValidarCampos() {
    // The controls are copied first because validation reads the record, not the widgets; an empty
    // field name means every check passed.
    CopiarCampos();
    TCadastroEmpresa cadastro(Utilitarios(), nullptr, &Arvore());
    const QString campo = cadastro.ValidarCampos(*m_Empresa);
    if (campo.isEmpty())
        return true;
    FocarCampo(campo);
    return false;
}

bool TfrmCadastroEmpresa::SalvarRegistro() {
    const bool inclusao = ModoEdicao() == Inclusao;
    TCadastroEmpresa cadastro(Utilitarios(), nullptr, &Arvore());
    if (inclusao) {
        CopiarCampos();
        // While adding, the key is checked again at save time, since the other check runs only
        // when the focus leaves the inscription field.
        if (cadastro.ConferirInscricao(*m_Empresa, false) == TCadastroEmpresa::TInscricaoInformada::Empresa) {
            ReiniciarInclusao();
            return false;
        }
    }
    if (!ValidarCampos())
        return false;
    switch (cadastro.Salvar(*m_Empresa, inclusao)) {
    case TResultadoCadastro::Gravado:
        AtualizarArvoreAposSalvar(inclusao);
        return true;
    case TResultadoCadastro::Recusado:
        // Only a refusal with error code 0207 while adding restarts the entry; any other refusal
        // keeps the fields for correction.
        if (inclusao && m_Empresa->CodigoErro() == u"0207")
            ReiniciarInclusao();
        return false;
    case TResultadoCadastro::Cancelado:
        break;
    }
    return false;
}

void TfrmCadastroEmpresa::AtualizarArvoreAposSalvar(bool inclusao) {
    TArvore& arvore = Arvore();
    const TEmpresa& empresa = *m_Empresa;
    // State "A" marks a company that is also the responsible party, and that decides the root's
    // type or name below.
    const bool responsavel = empresa.Estado().trimmed() == u"A";
    int no = -1;
    if (inclusao) {
        no = arvore.IncluirEmpresa(empresa.TipoInscricao(), empresa.InscricaoNumero(), empresa.RazaoSocial(),
                                   responsavel ? u'A' : u'E');
        // Node 0 is the root; it takes type A when the new company is the responsible party.
        if (responsavel)
            arvore.DefinirTipoNo(0, u'A');
    } else {
        no = NoDaEmpresa(empresa.TipoInscricao(), empresa.InscricaoNumero());
        arvore.RenomearNo(no, empresa.RazaoSocial());
        // The root shows the same row when the company is also the responsible party.
        if (responsavel)
            arvore.RenomearNo(0, empresa.RazaoSocial());
    }
    // When no node is found (-1), m_No stays as it was.
    if (no >= 0)
        m_No = arvore.Registros()[static_cast<size_t>(no)];
    if (Janela() != nullptr)
        Janela()->AtualizarArvore(no);
}

void TfrmCadastroEmpresa::Excluir() {
    // Type 0 means no record is loaded, and deleting is refused while editing.
    if (m_Empresa->TipoInscricao() == 0 || EmEdicao())
        return;
    // Read before the delete so the root's type can be reset afterwards.
    const bool responsavel = m_Empresa->Estado().trimmed() == u"A";
    TCadastroEmpresa cadastro(Utilitarios(), nullptr, &Arvore());
    if (cadastro.Excluir(*m_Empresa) != TResultadoCadastro::Gravado)
        return;
    TArvore& arvore = Arvore();
    // The tree node is removed only after the delete reports Gravado, and the root goes back to
    // type R if this company was the responsible party.
    arvore.ExcluirNo(NoDaEmpresa(m_Empresa->TipoInscricao(), m_Empresa->InscricaoNumero()));
    if (responsavel)
        arvore.DefinirTipoNo(0, u'R');
    m_Empresa = std::make_unique<TEmpresa>(nullptr, &Arvore());
    m_No = TRecArvore();
    if (Janela() != nullptr)
        Janela()->AtualizarArvore(0);
}
