/*
 * Creates each command action once, registered both by name and in creation order. The menus, the
 * tool bar and the pop-up menus then reuse those same action objects by name, so enabling or
 * hiding one action affects every place that shows it. kGovernados ties the TRegrasComandos flags
 * to action names: Aplicar and Habilitado go through that table, while HabilitarTodos goes through
 * the full list.
 */
#include "TComandosPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace {
using R = TRegrasComandos;

// The rule-governed commands and their actions.
const std::pair<R::Comando, const char*> kGovernados[] = {
    {R::NovaEmpresa, "NovaEmpresa"},
    {R::NovoTrabalhador, "NovoTrabalhador"},
    {R::Alterar, "Alterar"},
    {R::Excluir, "Excluir"},
    {R::Localizar, "Localizar"},
    {R::MarcarParticipacao, "MarcarParticipacao"},
    {R::DesmarcarParticipacao, "DesmarcarParticipacao"},
    {R::RetirarFechamento, "RetirarFechamento"},
    {R::Simulacao, "Simulacao"},
    {R::ImprimirGuia, "ImprimirGuia"},
};
} // namespace

// The bars are children of the window. Every action must be created before any menu looks it up,
// because Acao answers null for a name not yet created.
TComandosPrincipal::TComandosPrincipal(QWidget* janela)
    : m_Janela(janela), m_BarraMenus(new QMenuBar(janela)), m_BarraFerramentas(new QToolBar(janela)) {
    m_BarraMenus->setObjectName(QStringLiteral("mnuPrincipal"));
    m_BarraFerramentas->setObjectName(QStringLiteral("tbrPrincipal"));

    Criar("NovaEmpresa", "&Empresa");
    Criar("NovoTrabalhador", "&Trabalhador");
    // F8 and F9 work wherever the focus is in the window, because Criar adds each action to the
    // window.
    Criar("Alterar", "Al&terar")->setShortcut(Qt::Key_F8);
    Criar("Excluir", "Excl&uir")->setShortcut(Qt::Key_F9);
    Criar("Localizar", "&Localizar");
    Criar("ImportarFolha", "&Importar Folha");
    Criar("Sair", "&Sair");

    Criar("MarcarParticipacao", "Marcar Participação");
    Criar("DesmarcarParticipacao", "Desmarcar Participação");
    Criar("RetirarFechamento", "&Retirar Fechamento");
    Criar("Simulacao", "Simulação");

    Criar("ArquivosEnviados", "Arquivos &Enviados à TAVRA");
    Criar("ConsultaSaldoRescisorio", "&Saldo Rescisório");
    // The rejected-resend query is created and put in its menu but hidden; hiding the shared
    // action hides it everywhere.
    Criar("ArquivoReenvioRejeitado", "Arquivo &Reenvio Rejeitado")->setVisible(false);
    Criar("Guias", "&Guias");

    // Only names must be unique; captions such as "&Empresa" and "&Saldo Rescisório" appear twice,
    // in different menus.
    Criar("RelatorioEmpresa", "&Empresa");
    Criar("RelatorioTrabalhador", "&Trabalhador");
    Criar("RelatorioAlteracaoCadastral", "&Alteração Cadastral");
    Criar("RelatorioFolhaPagamento", "&Folha de Pagamento");
    Criar("RelatorioFechamento", "Fe&chamento");
    Criar("RelatorioArquivoSaldo", "&Arquivo de Saldo &Rescisório");
    Criar("RelatorioGuiasProcessadas", "Arquivo Guias &Processadas na TAVRA");
    Criar("RelatorioOcorrenciaSaldo", "&Ocorrência Arquivo Saldo Rescisório");
    Criar("RelatorioOcorrenciaChave", "Oco&rrência Chave Identificação");

    Criar("ReceberArquivos", "Rece&ber Arquivos");
    Criar("CarregarGuiasProcessadas", "Guias &Processadas na TAVRA");
    Criar("CarregarSaldoRescisorio", "&Saldo Rescisório");
    Criar("CarregarOcorrenciaChave", "Ocorrência Chave Identificação");
    Criar("SolicitarSaldoRescisorio", "&Arquivo de Saldo &Rescisório");
    Criar("SolicitarReenvio", "&Reenvio de Guias &Processadas na TAVRA");

    Criar("ImportarIndices", "&Índices do FGTS");
    Criar("FazerBackup", "&Fazer Backup");
    Criar("RestaurarBackup", "&Restaurar Backup");
    Criar("RestaurarBackupAntigo", "Restaurar Backup versão 1.3.3");

    // Ajuda is the only action that HabilitarTodos leaves enabled.
    Criar("Ajuda", "&Ajuda")->setShortcut(Qt::Key_F1);
    Criar("Sobre", "&Sobre ...");
    Criar("ImprimirGuia", "&Imprimir Guia");

    // Seven top-level menus follow; Menu adds a submenu made of the named actions.
    auto* arquivo = m_BarraMenus->addMenu(QStringLiteral("&Arquivo"));
    Menu(arquivo, QStringLiteral("&Novo"), {"NovaEmpresa", "NovoTrabalhador"});
    arquivo->addAction(Acao("Alterar"));
    arquivo->addAction(Acao("Excluir"));
    arquivo->addSeparator();
    arquivo->addAction(Acao("Localizar"));
    arquivo->addSeparator();
    arquivo->addAction(Acao("ImportarFolha"));
    arquivo->addSeparator();
    arquivo->addAction(Acao("Sair"));

    auto* movimento = m_BarraMenus->addMenu(QStringLiteral("M&ovimento"));
    movimento->addAction(Acao("MarcarParticipacao"));
    movimento->addAction(Acao("DesmarcarParticipacao"));
    movimento->addAction(Acao("RetirarFechamento"));
    movimento->addSeparator();
    movimento->addAction(Acao("Simulacao"));

    auto* consultas = m_BarraMenus->addMenu(QStringLiteral("Co&nsultas"));
    for (const char* nome :
         {"ArquivosEnviados", "ConsultaSaldoRescisorio", "ArquivoReenvioRejeitado", "Guias"})
        consultas->addAction(Acao(QString::fromLatin1(nome)));

    auto* relatorios = m_BarraMenus->addMenu(QStringLiteral("&Relatórios"));
    for (const char* nome :
         {"RelatorioEmpresa", "RelatorioTrabalhador", "RelatorioAlteracaoCadastral",
          "RelatorioFolhaPagamento", "RelatorioFechamento", "RelatorioArquivoSaldo",
          "RelatorioGuiasProcessadas", "RelatorioOcorrenciaSaldo", "RelatorioOcorrenciaChave"})
        relatorios->addAction(Acao(QString::fromLatin1(nome)));

    auto* tavra = m_BarraMenus->addMenu(QStringLiteral("&TAVRA"));
    tavra->addAction(Acao("ReceberArquivos"));
    Menu(tavra, QStringLiteral("&Carregar Arquivos"),
         {"CarregarGuiasProcessadas", "CarregarSaldoRescisorio", "CarregarOcorrenciaChave"});
    Menu(tavra, QStringLiteral("So&licitar"), {"SolicitarSaldoRescisorio", "SolicitarReenvio"});

    auto* utilitarios = m_BarraMenus->addMenu(QStringLiteral("&Utilitários"));
    Menu(utilitarios, QStringLiteral("&Importar"), {"ImportarIndices"});
    utilitarios->addSeparator();
    for (const char* nome : {"FazerBackup", "RestaurarBackup", "RestaurarBackupAntigo"})
        utilitarios->addAction(Acao(QString::fromLatin1(nome)));

    auto* ajuda = m_BarraMenus->addMenu(QStringLiteral("A&juda"));
    ajuda->addAction(Acao("Ajuda"));
    ajuda->addAction(Acao("Sobre"));

    // The icons come from the current application style, so they follow the platform's look.
    QStyle* estilo = QApplication::style();
    const std::pair<const char*, QStyle::StandardPixmap> ferramentas[] = {
        {"NovaEmpresa", QStyle::SP_FileDialogNewFolder},  {"NovoTrabalhador", QStyle::SP_FileIcon},
        {"Alterar", QStyle::SP_FileDialogContentsView},   {"Excluir", QStyle::SP_TrashIcon},
        {"Localizar", QStyle::SP_FileDialogDetailedView}, {"ImportarFolha", QStyle::SP_DialogOpenButton},
        {"ReceberArquivos", QStyle::SP_ArrowDown},        {"Ajuda", QStyle::SP_MessageBoxQuestion},
        {"Sair", QStyle::SP_DialogCloseButton},
    };
    m_BarraFerramentas->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The table's order is the tool bar's order. Separators before ReceberArquivos, Ajuda and Sair
    // split the bar into four groups.
    for (const auto& [nome, icone] : ferramentas) {
        QAction* acao = Acao(QString::fromLatin1(nome));
        acao->setIcon(estilo->standardIcon(icone));
        // Compares action pointers, which is valid because each name maps to exactly one action.
        if (acao == Acao("Ajuda") || acao == Acao("Sair") || acao == Acao("ReceberArquivos"))
            m_BarraFerramentas->addSeparator();
        m_BarraFerramentas->addAction(acao);
    }

    // Each pop-up menu is parented to the window and stored under its TRegrasComandos::Menu kind.
    // An empty name in the list stands for a separator.
    auto contexto = [this](R::Menu tipo, const QStringList& nomes) {
        auto* menu = new QMenu(m_Janela);
        menu->setObjectName(QStringLiteral("mnuContexto%1").arg(static_cast<int>(tipo)));
        for (const QString& nome : nomes) {
            if (nome.isEmpty())
                menu->addSeparator();
            else
                menu->addAction(Acao(nome));
        }
        // QHash::insert replaces, so if a kind were registered twice only the later menu would be
        // kept.
        m_MenusContexto.insert(tipo, menu);
    };
    // No pop-up is made for MenuNenhum, so MenuContexto answers null for it.
    contexto(R::MenuResponsavel, {"NovaEmpresa", "Alterar"});
    contexto(R::MenuEmpresa, {"NovoTrabalhador", "Alterar", "Excluir"});
    contexto(R::MenuTrabalhador, {"Alterar", "Excluir", "", "ImprimirGuia"});
    contexto(R::MenuMarcar, {"MarcarParticipacao", "", "RetirarFechamento"});
    contexto(R::MenuDesmarcar, {"DesmarcarParticipacao", "", "RetirarFechamento"});
}

// m_Lista keeps creation order, which is the order Acoes() reports, and the hash gives lookup by
// name. A repeated name would replace the hash entry but still stay in the list.
QAction* TComandosPrincipal::Criar(const QString& nome, const QString& legenda) {
    auto* acao = new QAction(legenda, m_Janela);
    // For example, "Sair" gets the object name "actSair".
    acao->setObjectName(QStringLiteral("act") + nome);
    // The window holds the actions so their shortcuts work wherever the focus is.
    m_Janela->addAction(acao);
    m_Acoes.insert(nome, acao);
    m_Lista.append(acao);
    return acao;
}

QMenu* TComandosPrincipal::Menu(QMenu* pai, const QString& titulo, const QStringList& acoes) {
    QMenu* menu = pai->addMenu(titulo);
    for (const QString& nome : acoes)
        menu->addAction(Acao(nome));
    return menu;
}

QMenu* TComandosPrincipal::MenuContexto(TRegrasComandos::Menu menu) const {
    // Null for a kind that has no pop-up menu.
    return m_MenusContexto.value(menu);
}

// Only the actions in kGovernados are touched. Each is enabled when its flag is in the mask, so
// R::Alterar | R::Excluir enables those two and disables the other eight.
void TComandosPrincipal::Aplicar(unsigned habilitados) {
    for (const auto& [comando, nome] : kGovernados)
        Acao(QString::fromLatin1(nome))->setEnabled((habilitados & comando) != 0);
}

// Compares against one exact flag value. A mask holding several flags matches no entry and answers
// false, as does any command outside the table.
bool TComandosPrincipal::Habilitado(unsigned comando) const {
    for (const auto& [governado, nome] : kGovernados)
        if (governado == comando)
            return Acao(QString::fromLatin1(nome))->isEnabled();
    return false;
}

void TComandosPrincipal::HabilitarTodos(bool habilitar) {
    // The help stays at hand (F1) while a frame is being edited.
    for (QAction* acao : std::as_const(m_Lista))
        acao->setEnabled(habilitar || acao == Acao(QStringLiteral("Ajuda")));
    // The top-level menu titles are switched too, so whole menus grey out. The pop-up items need
    // no separate step, since they are the same actions already switched above.
    for (QAction* menu : m_BarraMenus->actions())
        menu->setEnabled(habilitar);
    // With the menus and the tool bar off, the help is reachable only through its F1 shortcut on
    // the window.
    m_BarraFerramentas->setEnabled(habilitar);
}

// Removes every ampersand, so a caption with two mnemonics such as "&Arquivo de Saldo &Rescisório"
// comes out without either.
QString TComandosPrincipal::LegendaSemMnemonico(const QAction* acao) {
    QString legenda = acao->text();
    legenda.remove(QLatin1Char('&'));
    return legenda;
}
