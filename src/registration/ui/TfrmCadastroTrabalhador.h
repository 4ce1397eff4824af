#pragma once

#include "TFrameCadastro.h"
#include "TRegrasCategoriaTrabalhador.h"

#include <memory>

class QLabel;
class QPushButton;
class TDataEdicao;
class TEdicao;
class TListaSuspensa;
class TMaskEdicao;
class TMoedaEdicao;
class TTrabalhador;

// "Cadastro de Trabalhador": a worker with the bond of a tree node and its termination data
// ("Dados Cadastrais" and "Dados Financeiros" tabs); inclusion under a company, alteration and
// deletion of the bond (messages with the prefix "40"). The category and alimony choices open,
// close and fill the fields their rules name. "&Ocorrência Saldo" and the choice of the
// accounts behind the bank's balance ("...") come in a later version.
class TfrmCadastroTrabalhador : public TFrameCadastro {
    Q_OBJECT

public:
    explicit TfrmCadastroTrabalhador(TJanelaPrincipal* janela, QWidget* parent = nullptr);
    ~TfrmCadastroTrabalhador() override;

    // Loads the worker and bond of a bond node (or of its change node) and shows them.
    void Exibir(const TRecArvore& no) override;
    // Inclusion of a bond in the company of the tree's current record (a company node or one
    // of its bonds); nothing happens when the current record is not under a company.
    void NovoRegistro() override;
    bool ValidarCampos() override;
    bool SalvarRegistro() override;
    void Excluir() override;
    void PreencherListas() override;

    void CarregarCampos();
    TTrabalhador& Trabalhador();

protected:
    void AoMudarEdicao(bool emEdicao) override;
    void LimparCampos() override;

private:
    void CriarCampos();
    void CriarDadosCadastrais();
    void CriarDadosFinanceiros();
    void CopiarCampos();
    // The fields the category, the alimony indicator and the balance's origin open or close.
    void AplicarRegras();
    void AoEscolherCategoria();
    // An indemnified notice has no start date: the field is emptied and closed.
    void AoEscolherAvisoPrevio();
    void AoEscolherPensao();
    void AplicarPensao(bool ajustarValor);
    void MostrarSaldos();
    // The choice of the accounts that make the bank's balance.
    void SelecionarContas();
    void MostrarEmpresa(int tipo, qint64 inscricao);
    QString OrigemSaldo() const;

    std::unique_ptr<TTrabalhador> m_Trabalhador;
    TRegrasCategoriaTrabalhador m_Regras;
    int m_TipoEmpresa = 0;
    qint64 m_InscricaoEmpresa = 0;

    QLabel* m_Empresa;
    // Dados Cadastrais
    TMaskEdicao* m_PIS;
    TMaskEdicao* m_CPF;
    TListaSuspensa* m_Categoria;
    TEdicao* m_Nome;
    TListaSuspensa* m_Sexo;
    TListaSuspensa* m_GrauInstrucao;
    TListaSuspensa* m_CBO;
    TEdicao* m_CTPS;
    TEdicao* m_SerieCTPS;
    TDataEdicao* m_Nascimento;
    TDataEdicao* m_Admissao;
    TDataEdicao* m_Opcao;
    TDataEdicao* m_Movimentacao;
    TListaSuspensa* m_CodigoMovimentacao;
    TListaSuspensa* m_AvisoPrevio;
    TDataEdicao* m_InicioAvisoPrevio;
    TEdicao* m_HorasSemanais;
    TListaSuspensa* m_ReposicaoVagas;
    TListaSuspensa* m_CodigoSaque;
    // Dados Financeiros
    TListaSuspensa* m_TipoTomador;
    TMaskEdicao* m_InscricaoTomador;
    TEdicao* m_Banco;
    TEdicao* m_Agencia;
    TEdicao* m_Conta;
    TDataEdicao* m_DataDissidio;
    TMoedaEdicao* m_ValorDissidio;
    TMoedaEdicao* m_RemuneracaoAnterior;
    TMoedaEdicao* m_RemuneracaoRescisao;
    TMoedaEdicao* m_ValorAvisoPrevio;
    TListaSuspensa* m_TipoPensao;
    QLabel* m_RotuloPensao;
    TMoedaEdicao* m_ValorPensao;
    TMoedaEdicao* m_SaldoBanco;
    QPushButton* m_Contas;
    TMoedaEdicao* m_SaldoEmpresa;
    QPushButton* m_OcorrenciaSaldo;
};
