#pragma once

#include <QFrame>
#include <QStringList>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TJanelaPrincipal;
struct TRecArvore;

// The base of the data frames shown beside the navigation tree (registration, collection and
// complementary data). It owns the buttons "Al&terar", "Excl&uir", "&Salvar" and "&Cancelar",
// the global edit mode and the edit state; a frame places its controls in Conteudo() and
// overrides the operations below.
class TFramePadrao : public QFrame {
    Q_OBJECT

public:
    // ModoEdicao: 0 inclusion, 1 alteration, 2 consultation (one value for every frame).
    static constexpr int Inclusao = 0;
    static constexpr int Alteracao = 1;
    static constexpr int Consulta = 2;
    static int ModoEdicao();
    static void DefinirModoEdicao(int modo);

    explicit TFramePadrao(TJanelaPrincipal* janela, QWidget* parent = nullptr);

    // Fills the controls from the node's record (consultation).
    virtual void Exibir(const TRecArvore& no);
    // Prepares an inclusion: empty controls, mode 0, edit state.
    virtual void NovoRegistro();
    // Copies the controls into the entity and runs its validations in order; true when all
    // pass (the base answers true).
    virtual bool ValidarCampos();
    // The frame's own part of "&Salvar": true when the record was saved.
    virtual bool SalvarRegistro();
    // "Excl&uir" (the base does nothing).
    virtual void Excluir();

    // The window's alter command ("Al&terar" in the menu, the tool bar, F8 and the frame's own
    // button): mode 1, then the edit state.
    void IniciarAlteracao();
    // The window applied its enabling rules: a frame whose buttons stand for window commands
    // enables them alike (the base has none).
    virtual void AtualizarComandos() {}
    // Esc while editing: the edit is cancelled as "&Cancelar" does, after the question
    // "990491" (default "Não") when something was changed since the edit began. Outside an
    // edit nothing happens.
    void DesistirEdicao();
    // Something in the controls changed since the edit began.
    bool Modificado() const;

    bool EmEdicao() const { return m_EmEdicao; }
    QPushButton* BotaoAlterar() const { return m_BotaoAlterar; }
    QPushButton* BotaoExcluir() const { return m_BotaoExcluir; }
    QPushButton* BotaoSalvar() const { return m_BotaoSalvar; }
    QPushButton* BotaoCancelar() const { return m_BotaoCancelar; }

public slots:
    // "Al&terar": mode 1 (an inclusion clears every field first), then the edit state.
    void Alterar();
    // "&Salvar": the frame's save; when it succeeds, mode 2 and the edit state ends.
    void Salvar();
    // "&Cancelar": mode 2, the edit state ends and the selected node's frame is shown again.
    void Cancelar();

protected:
    // The area where the frame places its controls, above the button bar.
    QVBoxLayout* Conteudo() const { return m_Conteudo; }
    // The button bar, for a frame's own buttons (placed before the base buttons).
    QHBoxLayout* BarraBotoes() const { return m_BarraBotoes; }
    TJanelaPrincipal* Janela() const { return m_Janela; }

    void EntrarEdicao();
    void SairEdicao();
    // Called when the edit state begins or ends (e.g. to enable the frame's tab).
    virtual void AoMudarEdicao(bool emEdicao);
    // Empties every child control: texts emptied, lists without selection, amounts 0.
    virtual void LimparCampos();

private:
    // What the controls hold (texts, list choices, check marks), to tell whether they changed.
    QStringList EstadoCampos() const;

    TJanelaPrincipal* m_Janela;
    QVBoxLayout* m_Conteudo;
    QHBoxLayout* m_BarraBotoes;
    QPushButton* m_BotaoAlterar;
    QPushButton* m_BotaoExcluir;
    QPushButton* m_BotaoSalvar;
    QPushButton* m_BotaoCancelar;
    bool m_EmEdicao = false;
    QStringList m_EstadoInicial;
};
