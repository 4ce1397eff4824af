#pragma once

#include "TJanelaPrincipal.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFramePadrao;

// The first-run window ("ZORV Eletrônica"), shown when the database holds no company: four ways
// of filling it ("Importar Folha de Pagamento", "Cadastrar Responsável", "Restaurar Backup",
// "Restaurar Backup versão 1.3.3"), chosen with "&Avançar". It closes accepted after a
// successful import or a saved responsible party; "&Cancelar" closes it rejected.
class TfrmEntrada : public QDialog, public TJanelaPrincipal {
    Q_OBJECT

public:
    enum Opcao { ImportarFolha, CadastrarResponsavel, RestaurarBackup, RestaurarBackupAntigo };
    static constexpr int AlturaOpcoes = 324;
    static constexpr int AlturaCadastro = 430;

    explicit TfrmEntrada(QWidget* parent = nullptr);
    ~TfrmEntrada() override;

    QRadioButton* BotaoOpcao(Opcao opcao) const { return m_Opcoes[opcao]; }
    QPushButton* BotaoVoltar() const { return m_Voltar; }
    QPushButton* BotaoAvancar() const { return m_Avancar; }
    QPushButton* BotaoCancelar() const { return m_Cancelar; }
    QGroupBox* AreaOpcoes() const { return m_AreaOpcoes; }
    // The responsible party's frame (none before it was first shown).
    TFramePadrao* FrameResponsavel() const { return m_Frame; }
    bool FrameVisivel() const;

    // How the responsible party's frame is made; by default
    // TFabricaFrames::ResponsavelPrimeiraExecucao (the window asks "000035", the frame saves).
    void DefinirFabricaFrame(std::function<TFramePadrao*(TJanelaPrincipal*, QWidget*)> fabrica) {
        m_FabricaFrame = std::move(fabrica);
    }
    // How the payroll file is chosen; by default the open dialog that accepts only "ZORV.re".
    void DefinirEscolhaArquivoFolha(std::function<QString(QWidget*)> escolha) {
        m_EscolhaArquivoFolha = std::move(escolha);
    }
    // How the restore window chooses its archive; by default its open dialog.
    void DefinirEscolhaArquivoBackup(std::function<QString(QWidget*, const QString&)> escolha) {
        m_EscolhaArquivoBackup = std::move(escolha);
    }

    // What the embedded frame asks of its window: nothing here but going back to the options
    // when the frame's edits are discarded.
    void HabilitarNavegacao(bool) override {}
    void AtualizarArvore(int = -1) override {}
    void SelecionarNo(int) override {}
    void ExibirNoSelecionado() override;
    void NovaEmpresa() override {}
    void NovoTrabalhador() override {}

public slots:
    void Avancar();
    void Voltar();

protected:
    // "&Avançar" has the focus when the window opens.
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ImportarFolhaPagamento();
    void MostrarCadastro();
    void GravarResponsavel();
    void Restaurar(int modo);
    void Centralizar();
    void DefinirAltura(int altura);

    QLabel* m_Texto;
    QGroupBox* m_AreaOpcoes;
    QRadioButton* m_Opcoes[4] = {};
    QWidget* m_BarraBotoes;
    QPushButton* m_Voltar;
    QPushButton* m_Avancar;
    QPushButton* m_Cancelar;
    TFramePadrao* m_Frame = nullptr;
    std::function<QString(QWidget*)> m_EscolhaArquivoFolha;
    std::function<QString(QWidget*, const QString&)> m_EscolhaArquivoBackup;
    std::function<TFramePadrao*(TJanelaPrincipal*, QWidget*)> m_FabricaFrame;
};
