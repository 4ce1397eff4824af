#pragma once

#include "TFrameCadastro.h"
#include "TRecArvore.h"

#include <memory>

class QPushButton;
class TEdicao;
class TEmpresa;
class TListaSuspensa;
class TMaskEdicao;

// "Cadastro de Empresa": the company of a tree node ("Empresa" tab), its inclusion from the
// root, alteration and deletion (messages with the prefix "10"). "&Novo Trabalhador" asks the
// window for the worker frame in inclusion mode for this company.
class TfrmCadastroEmpresa : public TFrameCadastro {
    Q_OBJECT

public:
    explicit TfrmCadastroEmpresa(TJanelaPrincipal* janela, QWidget* parent = nullptr);
    ~TfrmCadastroEmpresa() override;

    // Loads the company of a company node (or of the node of one of its bonds) and shows it.
    void Exibir(const TRecArvore& no) override;
    // Inclusion, only while the tree's root is the current record (or none is).
    void NovoRegistro() override;
    bool ValidarCampos() override;
    bool SalvarRegistro() override;
    void Excluir() override;
    void PreencherListas() override;

    // Copies the entity into the controls.
    void CarregarCampos();
    // The company shown or being edited.
    TEmpresa& Empresa();

protected:
    void AoMudarEdicao(bool emEdicao) override;
    void LimparCampos() override;

private:
    void CriarCampos();
    // Copies the controls into the entity.
    void CopiarCampos();
    void AoEscolherTipoInscricao();
    // Leaving the inscription of a new company: the responsible party's key brings its data;
    // a registered company's key is refused (0207) and emptied.
    void AoSairInscricao();
    // Back to an empty inclusion with the focus on the inscription type.
    void ReiniciarInclusao();
    void AtualizarArvoreAposSalvar(bool inclusao);

    std::unique_ptr<TEmpresa> m_Empresa;
    TRecArvore m_No;

    TListaSuspensa* m_TipoInscricao;
    TMaskEdicao* m_Inscricao;
    TEdicao* m_RazaoSocial;
    TEdicao* m_Logradouro;
    TEdicao* m_Bairro;
    TEdicao* m_Cidade;
    TMaskEdicao* m_CEP;
    TListaSuspensa* m_UF;
    TEdicao* m_DDD;
    TEdicao* m_Telefone;
    TListaSuspensa* m_CNAE;
    TListaSuspensa* m_FPAS;
    TListaSuspensa* m_Simples;
    QPushButton* m_NovoTrabalhador;
};
