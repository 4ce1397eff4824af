/*
 * Runs the file jobs of the progress window. Only the payroll import is carried out: the file, the
 * database and the progress object go to a TArqFolha, and the navigation tree is rebuilt
 * afterwards. Any other kind fails at once with 0396.
 */
#include "TTarefaArquivo.h"

#include "TArqFolha.h"
#include "TArvore.h"

#include <QStringList>

TTarefaArquivo::TTarefaArquivo(int tipo, const QString& caminho, TDBUtils* banco, TArvore* arvore)
    : m_Tipo(tipo), m_Caminho(caminho), m_Banco(banco), m_Arvore(arvore) {}

QStringList TTarefaArquivo::Etapas(int tipo) {
    if (tipo == ImportacaoFolha)
        return {QStringLiteral("Validando arquivo"), QStringLiteral("Validando informações"),
                QStringLiteral("Incluindo informações na base"),
                QStringLiteral("Preparando visualização da tela")};
    return {};
}

bool TTarefaArquivo::Executar(TProgressoTarefa& progresso) {
    m_Mensagem.clear();
    if (m_Tipo != ImportacaoFolha) {
        m_Mensagem = QStringLiteral("0396");
        return false;
    }
    // Without a tree given, the application's single instance is used.
    TArvore& arvore = m_Arvore != nullptr ? *m_Arvore : TArvore::Instancia();
    TArqFolha folha(m_Banco, &arvore);
    folha.DefinirNomeArquivo(m_Caminho);
    folha.DefinirProgresso(&progresso);
    const bool sucesso = folha.Importar();
    m_Mensagem = folha.MensagemResultado();
    if (!sucesso)
        return false;
    // Step 4 is begun before the rebuild and finished (8 = 4 + 4) after it. The import's own
    // message is then replaced by 0074.
    progresso.MarcarEtapa(4);
    arvore.RecarregarArvore();
    progresso.MarcarEtapa(8);
    m_Mensagem = QStringLiteral("0074");
    return true;
}
