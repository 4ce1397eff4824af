#pragma once

#include "TFramePadrao.h"

#include <QMap>
#include <QString>

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class TArvore;
class TListaSuspensa;
class TUtilitarios;
struct TChaveVinculo;

// What the three registration frames (responsible party, company, worker) share on top of the
// base data frame: the tabs that hold their controls (enabled only while editing), the names
// of the fields the entry checks report (so a failure puts the focus on its control), the
// frame's own buttons (shown outside editing), the lists filled from the reference tables and
// the lookup of the navigation tree's nodes.
class TFrameCadastro : public TFramePadrao {
    Q_OBJECT

public:
    explicit TFrameCadastro(TJanelaPrincipal* janela, QWidget* parent = nullptr);

    QTabWidget* Abas() const { return m_Abas; }
    // The control of a field reported by the entry checks; null when the frame has none.
    QWidget* Campo(const QString& nome) const { return m_Campos.value(nome, nullptr); }
    // Shows the field's tab and puts the focus on its control; false when there is none.
    bool FocarCampo(const QString& nome);
    // Fills the lists from the reference tables again (after an index import or a restore).
    virtual void PreencherListas() = 0;
    // "Al&terar", "Excl&uir" and the frame's buttons that stand for window commands are
    // enabled as the window's commands are.
    void AtualizarComandos() override;

protected:
    // A new tab with a grid for the frame's controls.
    QGridLayout* AdicionarAba(const QString& titulo);
    // A labelled control in the grid, at a row and a column pair (label, control); the control
    // spans `colunas` column pairs.
    QLabel* AdicionarCampo(QGridLayout* grade, int linha, int coluna, const QString& rotulo,
                           QWidget* controle, int colunas = 1);
    void RegistrarCampo(const QString& nome, QWidget* controle);
    // A button of the frame, placed before the base buttons and hidden while editing; with a
    // command of the window's enabling rules (TRegrasComandos::Comando) it is enabled only
    // while that command is.
    QPushButton* AdicionarBotao(const QString& legenda, const QString& nomeObjeto, unsigned comando = 0);
    // The window allows the command now (always, without a window).
    bool ComandoPermitido(unsigned comando) const;

    // The tabs' controls follow the edit state; the frame's buttons are hidden while editing.
    void AoMudarEdicao(bool emEdicao) override;

    // A list filled by a query of the reference tables, nothing chosen; false, with the list
    // empty, when the database fails.
    static bool PreencherLista(TListaSuspensa* lista, const QString& sql);
    // The lists could not be filled: prefix + "0144".
    static void AvisarFalhaListas(const QString& prefixo);
    // The function is not in this version yet: an information message with the prefix.
    void AvisarVersaoFutura(const QString& prefixo);

    // The mask of an inscription of a type: CNPJ (1) or CEI (2; also for any other type).
    static QString MascaraInscricao(int tipo);
    // The inscription number shown for a type: 14 digits for a CNPJ, 12 for a CEI, empty for 0.
    static QString TextoInscricao(int tipo, qint64 numero);

    static TArvore& Arvore();
    static TUtilitarios& Utilitarios();
    // Positions of tree records (-1 when there is none).
    static int NoDaEmpresa(int tipo, qint64 inscricao);
    static int NoDoVinculo(const TChaveVinculo& chave);

private:
    QTabWidget* m_Abas;
    QMap<QString, QWidget*> m_Campos;
    QList<QPushButton*> m_Botoes;
    QMap<QPushButton*, unsigned> m_ComandosBotoes;
};
