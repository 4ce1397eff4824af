#pragma once

#include "TFramePadrao.h"
#include "TGeradorArquivoJanela.h"

#include <memory>

class QLabel;
class QPushButton;
class TAberturaMovimento;
class TDataEdicao;
class TVerificadorCertificado;

// The collection frame ("Abertura de Movimento"), shown for the responsible party's node: the
// payment date of the open collection, a new opening ("&Nova Abertura", then "&Salvar" or
// "&Cancelar"), the simulation of every participating bond ("&Simulação") and the closing
// ("Fec&hamento"). The rules are those of the collection's core classes; the frame shows and
// asks.
class TfrmAbreMovimento : public TFramePadrao {
    Q_OBJECT

public:
    explicit TfrmAbreMovimento(TJanelaPrincipal* janela, QWidget* parent = nullptr);
    ~TfrmAbreMovimento() override;

    // What the closing needs from the transmission side: the certificate check and the closing
    // task of a responsible party. Without them "Fec&hamento" tells that the closing is not
    // available.
    void DefinirFechamento(TVerificadorCertificado* certificado,
                           TGeradorArquivoJanela::TFabricaTarefa fabrica);

    void Exibir(const TRecArvore& no) override;

    TDataEdicao* DataRecolhimento() const { return m_DataRecolhimento; }
    QPushButton* BotaoNovaAbertura() const { return m_BotaoNovaAbertura; }
    QPushButton* BotaoSimulacao() const { return m_BotaoSimulacao; }
    QPushButton* BotaoFechamento() const { return m_BotaoFechamento; }
    // The notice of demonstration index tables (hidden while the tables are not marked).
    QLabel* AvisoIndices() const { return m_AvisoIndices; }
    // What to do when the index tables are empty (shown only then).
    QLabel* AvisoSemIndices() const { return m_AvisoSemIndices; }

public slots:
    void btnNovaAberturaClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnSimulacaoClick();
    void btnFechamentoClick();

protected:
    void AoMudarEdicao(bool emEdicao) override;

private:
    // Shows the core's date and the enabled state of the commands.
    void Atualizar();
    // Shows the notice when the index tables are the demonstration's.
    void MostrarIndices();
    // The lock of the window during a closing: the tree and menus, and the frame's commands.
    void Bloquear(bool bloquear);

    std::unique_ptr<TAberturaMovimento> m_Abertura;
    TDataEdicao* m_DataRecolhimento;
    QLabel* m_AvisoSemIndices;
    QPushButton* m_BotaoNovaAbertura;
    QPushButton* m_BotaoSimulacao;
    QPushButton* m_BotaoFechamento;
    QLabel* m_AvisoIndices = nullptr;
    TVerificadorCertificado* m_Certificado = nullptr;
    TGeradorArquivoJanela::TFabricaTarefa m_FabricaFechamento;
};
