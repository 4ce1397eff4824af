#pragma once

#include "TRegrasComandos.h"

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// The commands of the main window: one action per command with its caption, shortcut and
// object name ("act" + name), the seven main menus, the tool bar and the pop-up menus of the
// tree. The window connects the actions to its operations; Aplicar enables the commands the
// enabling rules govern.
class TComandosPrincipal {
public:
    explicit TComandosPrincipal(QWidget* janela);

    // The action of a name ("Alterar", "Sair", ...); none for an unknown name.
    QAction* Acao(const QString& nome) const { return m_Acoes.value(nome); }
    const QList<QAction*>& Acoes() const { return m_Lista; }

    QMenuBar* BarraMenus() const { return m_BarraMenus; }
    QToolBar* BarraFerramentas() const { return m_BarraFerramentas; }
    // The pop-up menu of a kind (none for MenuNenhum).
    QMenu* MenuContexto(TRegrasComandos::Menu menu) const;

    // Enables the rule-governed commands in the set (TRegrasComandos::Comando flags) and
    // disables the others of them.
    void Aplicar(unsigned habilitados);
    // Whether the action of a rule-governed command (a TRegrasComandos::Comando) is enabled.
    bool Habilitado(unsigned comando) const;
    // Every command but the help on or off (the edit state of a frame); on again, the rules
    // are applied by the caller.
    void HabilitarTodos(bool habilitar);

    // The action's caption without its mnemonic ("&Guias" -> "Guias").
    static QString LegendaSemMnemonico(const QAction* acao);

private:
    QAction* Criar(const QString& nome, const QString& legenda);
    QMenu* Menu(QMenu* pai, const QString& titulo, const QStringList& acoes);

    QWidget* m_Janela;
    QHash<QString, QAction*> m_Acoes;
    QList<QAction*> m_Lista;
    QMenuBar* m_BarraMenus;
    QToolBar* m_BarraFerramentas;
    QHash<int, QMenu*> m_MenusContexto;
};
