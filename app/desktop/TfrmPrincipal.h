#pragma once

#include "TComandosPrincipal.h"
#include "TJanelaPrincipal.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDBUtils;
class TFramePadrao;
struct TRecArvore;

// The main window ("ZORV Eletrônica"): the navigation tree under the tabs "&Cadastro" and
// "&Movimento" on the left, the data frame of the selected node on the right, and the menus,
// tool bar and pop-up menus of every command. The tree widgets mirror the records of the
// process-wide tree controller; the commands call the core and the enabling rules
// (TRegrasComandos) decide what can be used after every selection and change of tab.
class TfrmPrincipal : public QDialog, public TJanelaPrincipal {
    Q_OBJECT

public:
    // The kinds of data frame.
    enum TipoFrame {
        FrameResponsavel,
        FrameEmpresa,
        FrameTrabalhador,
        FrameAbreMovimento,
        FrameDadosComplementares,
        QuantidadeFrames
    };

    // Builds the window and the navigation tree (a failing build leaves the tree empty) and
    // selects the first node.
    explicit TfrmPrincipal(QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    void HabilitarNavegacao(bool habilitar) override;
    void AtualizarArvore(int no = -1) override;
    void SelecionarNo(int no) override;
    void ExibirNoSelecionado() override;
    void NovaEmpresa() override;
    void NovoTrabalhador() override;
    bool ComandoHabilitado(unsigned comando) const override;

    QAction* Acao(const QString& nome) const { return m_Comandos.Acao(nome); }
    const TComandosPrincipal& Comandos() const { return m_Comandos; }
    QTabWidget* Abas() const { return m_Abas; }
    // The tree widget of a tab (TRegrasComandos::Aba).
    QTreeWidget* Arvore(int aba) const { return m_Arvores[aba]; }
    // The frame shown on the right (none when the tree is empty).
    TFramePadrao* FrameAtual() const;
    int NoSelecionado() const { return m_No; }
    // The notice shown under the tool bar while the channel is in test mode.
    QLabel* AvisoModoTeste() const { return m_AvisoModoTeste; }
    int AbaAtual() const;

    // The width the trees never go below: a few levels of indentation, the picture and the
    // beginning of a name.
    int LarguraMinimaArvore() const;
    // The least room of the data frames: every frame shows all its fields whole in it.
    QSize AreaMinimaFrames() const;

    // Opens where the window was when the program last closed (inside the available area of
    // the screen); the first time, centred on the primary screen with its default size, or
    // maximised when the screen cannot hold that size. From then on the window's place is
    // kept in the configuration when it closes.
    void RestaurarGeometria();
    // Writes the window's place ("JANELA_PRINCIPAL" of the configuration), once
    // RestaurarGeometria has been called.
    void GuardarGeometria();

    // How the payroll file is chosen; by default the open dialog that accepts only "ZORV.re".
    void DefinirEscolhaArquivoFolha(std::function<QString(QWidget*)> escolha) {
        m_EscolhaArquivoFolha = std::move(escolha);
    }

public slots:
    // "&Sair": frees the frames, empties the scratch folder, disconnects and frees the database
    // access object (silently when that fails) and closes the window.
    void Sair();
    void Alterar();
    void Excluir();
    void Localizar();
    void ImportarFolha();
    void MarcarParticipacao();
    void DesmarcarParticipacao();
    void RetirarFechamento();
    void ReceberArquivos();
    // "Backup do Sistema".
    void FazerBackup();
    // "Restaurar Backup" in mode 0 (this release's archives) or 1 (release 1.3.3).
    void RestaurarBackup(int modo);
    // "&Índices do FGTS": the import of an index archive (TfrmImportacaoIndice); after it the
    // tree and the frame show the erased collection and the title loses the demonstration mark.
    void ImportarIndices();
    void Ajuda();
    void Sobre();

protected:
    // Esc never closes the window: in an edit it cancels the edit (asking first when
    // something was changed), elsewhere it does nothing.
    void keyPressEvent(QKeyEvent* evento) override;
    // A window placed by RestaurarGeometria is put back inside the screen once its frame is
    // known.
    void showEvent(QShowEvent* evento) override;
    // Every way of closing the window keeps its place.
    void done(int resultado) override;

private:
    void CriarLayout();
    QLabel* CriarAvisoModoTeste();
    void ConectarComandos();
    void ConstruirArvore();
    void MostrarIndices();
    void AoMudarItem(int aba, QTreeWidgetItem* item);
    void AoMudarAba(int aba);
    void AbrirMenuContexto(int aba, const QPoint& posicao);
    void Exibir();
    // The decision about the selected registration change node (on "&Cadastro").
    void DecidirAlteracao();
    void AplicarRegras();
    // Tells the user that the command's window is not part of this build.
    void Indisponivel(const QString& funcao);
    TFramePadrao* Frame(TipoFrame tipo);
    void LiberarFrames();
    const TRecArvore* Registro(int no) const;
    static TDBUtils& Banco();

    TComandosPrincipal m_Comandos;
    QTabWidget* m_Abas = nullptr;
    QTreeWidget* m_Arvores[2] = {};
    std::vector<QTreeWidgetItem*> m_Itens[2];
    QStackedWidget* m_Frames = nullptr;
    QWidget* m_SemFrame = nullptr;
    QLabel* m_AvisoModoTeste = nullptr;
    TFramePadrao* m_FramesPorTipo[QuantidadeFrames] = {};
    int m_No = -1;
    bool m_Decidindo = false;
    bool m_GuardarGeometria = false;
    std::function<QString(QWidget*)> m_EscolhaArquivoFolha;
};
