#pragma once

#include "TFrameCadastro.h"

#include <memory>

class QPushButton;
class TEdicao;
class TListaSuspensa;
class TMaskEdicao;
class TResponsavel;

// "Cadastro de Responsável": the installation's responsible party at the tree's root
// ("Responsável" tab), its first registration and its alterations (messages with the prefix
// "00"); it cannot be deleted here. "&Nova Empresa" asks the window for the company frame in
// inclusion mode. The first-run window embeds it: NovoRegistro, then "&Salvar" saves the
// first responsible party in a transaction of its own and emits RegistroSalvo.
class TfrmCadastroResponsavel : public TFrameCadastro {
    Q_OBJECT

public:
    explicit TfrmCadastroResponsavel(TJanelaPrincipal* janela, QWidget* parent = nullptr);
    ~TfrmCadastroResponsavel() override;

    // Loads the registered responsible party (the root node's) and shows it.
    void Exibir(const TRecArvore& no) override;
    // The first registration.
    void NovoRegistro() override;
    bool ValidarCampos() override;
    bool SalvarRegistro() override;
    // The responsible party is never deleted here.
    void Excluir() override {}
    void PreencherListas() override;

    void CarregarCampos();
    TResponsavel& Responsavel();
    // The first-run window asks "000035" itself before it saves: the frame's save then does
    // not ask again.
    void DispensarConfirmacao() { m_Confirmar = false; }

signals:
    // A save succeeded (the tree was rebuilt and the window asked to mirror it).
    void RegistroSalvo();

protected:
    void AoMudarEdicao(bool emEdicao) override;
    void LimparCampos() override;

private:
    void CriarCampos();
    void CopiarCampos();

    std::unique_ptr<TResponsavel> m_Responsavel;
    bool m_Confirmar = true;

    TListaSuspensa* m_TipoInscricao;
    TMaskEdicao* m_Inscricao;
    TEdicao* m_RazaoSocial;
    TEdicao* m_Contato;
    TEdicao* m_DDD;
    TEdicao* m_Telefone;
    TEdicao* m_Email;
    TEdicao* m_Logradouro;
    TEdicao* m_Bairro;
    TEdicao* m_Cidade;
    TMaskEdicao* m_CEP;
    TListaSuspensa* m_UF;
    QPushButton* m_NovaEmpresa;
};
