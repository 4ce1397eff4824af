#pragma once

#include "TFramePadrao.h"

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TComplementosTrabalhador;

// The complementary data frame of a worker's bond ("Complemento de Saldo do Trabalhador"): the
// balance complements in three tabs ("Não Recolhidos", "Recolhidos e Não Processados",
// "Recolhidos e Não Individualizados") with the deposit total of each, the termination balance
// base and the total balance base; "&Novo Complemento" adds a competence to the active tab's
// kind, "Excl&uir" deletes the selected one, "&Simulação" simulates the bond. Messages carry
// the active tab's prefix ("43", "44" or "45").
class TfrmDadosComplementares : public TFramePadrao {
    Q_OBJECT

public:
    explicit TfrmDadosComplementares(TJanelaPrincipal* janela, QWidget* parent = nullptr);
    ~TfrmDadosComplementares() override;

    // Shows the bond of a worker's node.
    void Exibir(const TRecArvore& no) override;
    // "Excl&uir": deletes the selected competence of the active tab after a confirmation.
    void Excluir() override;

    // The complement kind of the active tab (1 to 3) and its message prefix.
    int TipoAtivo() const;
    QString Prefixo() const;

    QTabWidget* Abas() const { return m_Abas; }
    // The grid and the deposit total of a kind (1 to 3).
    QTableWidget* Grade(int tipo) const;
    QLineEdit* Total(int tipo) const;
    QLineEdit* SaldoRescisorio() const { return m_SaldoResc; }
    QLineEdit* TotalDepositoZorv() const { return m_TotalDepositoVASK; }
    QLineEdit* TotalSaldoRescisorio() const { return m_TotSaldoResc; }
    QLabel* Observacao() const { return m_Observacao; }
    QLabel* Empresa() const { return m_Empresa; }
    QLabel* Trabalhador() const { return m_Trabalhador; }
    QPushButton* BotaoNovoComplemento() const { return m_BotaoNovoComplemento; }
    QPushButton* BotaoSimulacao() const { return m_BotaoSimulacao; }

public slots:
    void btnNovoComplementoClick();
    void btnSimulacaoClick();

protected:
    void AoMudarEdicao(bool emEdicao) override;

private:
    struct TAba {
        QTableWidget* grade = nullptr;
        QLineEdit* total = nullptr;
    };

    // Shows what the complements hold: header, grids, totals and the enabled commands.
    void Preencher();
    void Mensagem(const QString& numero, int tipo, const QStringList& argumentos = {});

    std::unique_ptr<TComplementosTrabalhador> m_Complementos;
    bool m_Carregado = false;
    QLabel* m_Empresa;
    QLabel* m_Trabalhador;
    QTabWidget* m_Abas;
    std::array<TAba, 3> m_Grades;
    QLineEdit* m_SaldoResc;
    QLabel* m_RotuloTotalDeposito;
    QLineEdit* m_TotalDepositoVASK;
    QLabel* m_Observacao;
    QLineEdit* m_TotSaldoResc;
    QPushButton* m_BotaoNovoComplemento;
    QPushButton* m_BotaoSimulacao;
};
