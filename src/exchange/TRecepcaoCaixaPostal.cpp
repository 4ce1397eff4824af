/*
 * Serves one receiving mode against the mailbox named by kCaixa. Listar reads the mode's message
 * list; Importar fetches one message's bytes, hands them to the mode's loader and deletes the
 * message by the mode's rule; Excluir deletes on request. A non-empty m_PastaTeste puts the object
 * in test mode: one file per mode on disk replaces the mailbox, and nothing is fetched or deleted.
 * The progress sink and the copy folder are read only when a loader is built, so DefinirProgresso
 * and DefinirGuarda must come before Importar to take effect.
 */
#include "TRecepcaoCaixaPostal.h"

#include "TArqCargaSaldo.h"
#include "TArqChaveIdentificacao.h"
#include "TArqRetornoGuia.h"
#include "TModoRecepcao.h"
#include "TUtilitarios.h"

#include <QDir>
#include <QStringList>

// m_Arvore may be null. It is passed on to the guide and balance loaders only; the key loader is
// built without it.
TRecepcaoCaixaPostal::TRecepcaoCaixaPostal(TDBUtils& banco, TUtilitarios& utilitarios, int modo, TArvore* arvore)
    : m_Banco(banco), m_Utilitarios(utilitarios), m_Modo(modo), m_Arvore(arvore) {}

// Gives the kind Listar asks the channel for. An empty answer makes Listar report nothing waiting
// without calling the channel.
QByteArray TRecepcaoCaixaPostal::TipoCaixa(int modo) {
    switch (modo) {
    case TModoRecepcao::Saldo:
        return QByteArrayLiteral("VSS");
    case TModoRecepcao::ChaveIdentificacao:
        return QByteArrayLiteral("VSR");
    case TModoRecepcao::GuiasProcessadas:
        return QByteArrayLiteral("VSP");
    default:
        return {};
    }
}

// Names the one file that test mode lists for a mode. The loaders join this name to m_PastaTeste.
QString TRecepcaoCaixaPostal::ArquivoTeste(int modo) {
    switch (modo) {
    case TModoRecepcao::Saldo:
        return QStringLiteral("Teste_Saldo.txt");
    case TModoRecepcao::ChaveIdentificacao:
        return QStringLiteral("OCORRENCIA_CHAVE_IDENTIFICACAO.txt");
    case TModoRecepcao::GuiasProcessadas:
        return QStringLiteral("VASK20040604100403.vsk");
    default:
        return {};
    }
}

// Covers the same three modes as TipoCaixa and ArquivoTeste. For any other mode, Importar returns
// a NaoObtida result with an empty code.
bool TRecepcaoCaixaPostal::ModoDisponivel(int modo) {
    return modo == TModoRecepcao::GuiasProcessadas || modo == TModoRecepcao::Saldo ||
           modo == TModoRecepcao::ChaveIdentificacao;
}

// Only stores the values. Each later Carregar* passes them to its loader when the folder is
// non-empty, so an empty folder turns the copy off.
void TRecepcaoCaixaPostal::DefinirGuarda(const QString& pastaTemp, const QDateTime& momento) {
    m_PastaGuarda = pastaTemp;
    m_MomentoGuarda = momento;
}

// The vector is cleared first, so every failure path leaves the caller an empty list.
int TRecepcaoCaixaPostal::Listar(std::vector<TMensagemCaixa>& mensagens) {
    mensagens.clear();
    const QByteArray tipo = TipoCaixa(m_Modo);
    if (tipo.isEmpty())
        return kNadaAguardando; // a mode without a mailbox kind lists nothing
    // Test mode lists a single entry with id 0 and a fixed date, without asking the channel.
    // Importar and Excluir ignore that id in test mode.
    if (!m_PastaTeste.isEmpty()) {
        mensagens.push_back({0, ArquivoTeste(m_Modo), QStringLiteral("02/02/2004")});
        return 0;
    }
    QStringList lista;
    // Any non-zero channel result is returned unchanged, with the list still empty.
    const int resultado = m_Utilitarios.ConsultarVASK(lista, tipo, 1, QString::fromLatin1(kCaixa));
    if (resultado != 0)
        return resultado;
    // Three entries per message: id, file name, generation date.
    for (qsizetype i = 0; i + 2 < lista.size(); i += 3) {
        // The loop bound drops a trailing group shorter than three entries, and a group whose id
        // is not a number is skipped. Example: 7 entries give two messages and the seventh entry
        // is ignored.
        bool numero = false;
        const qint32 id = lista[i].trimmed().toInt(&numero);
        if (numero)
            mensagens.push_back({id, lista[i + 1], lista[i + 2]});
    }
    // When every group was dropped, the method reports 999 just as when nothing waits, so callers
    // need only test the result.
    return mensagens.empty() ? kNadaAguardando : 0;
}

// The default result is NaoObtida with resultadoExclusao -1, and each early return leaves it that
// way.
TRecepcaoCaixaPostal::TResultadoMensagem TRecepcaoCaixaPostal::Importar(const TMensagemCaixa& mensagem) {
    TResultadoMensagem resultado;
    if (!ModoDisponivel(m_Modo))
        return resultado; // no loader for the mode: nothing is fetched
    const bool teste = !m_PastaTeste.isEmpty();
    const QString caixa = QString::fromLatin1(kCaixa);
    QByteArray conteudo;
    // In test mode nothing is fetched and conteudo stays empty; the loaders read the test file
    // instead.
    const int obtido = teste ? 0 : m_Utilitarios.ObterArqMsgVASK(mensagem.id, conteudo, caixa);
    if (obtido != 0) {
        // Not fetched: not loaded, and it stays in the mailbox.
        resultado.codigo = obtido == kNadaAguardando ? QStringLiteral("CT0262") : QStringLiteral("CT0261");
        return resultado;
    }
    // ModoDisponivel already limited m_Modo to three values, so the final else handles only
    // processed guides.
    if (m_Modo == TModoRecepcao::Saldo)
        CarregarSaldo(conteudo, resultado);
    else if (m_Modo == TModoRecepcao::ChaveIdentificacao)
        CarregarChaves(conteudo, resultado);
    else
        CarregarGuias(conteudo, resultado);
    if (teste || m_Modo == TModoRecepcao::Saldo)
        return resultado; // nothing was fetched, or the user deletes it once conferred
    // Identification-key occurrences: deleted only once stored (a refused one stays for another try).
    if (m_Modo == TModoRecepcao::ChaveIdentificacao && resultado.situacao != TSituacao::Carregada)
        return resultado;
    // Processed guides: a fetched message is deleted whatever its load gave.
    resultado.resultadoExclusao = m_Utilitarios.ExcluirVASK(mensagem.id, caixa);
    // Every path that returned above leaves resultadoExclusao at -1, so -1 tells the caller no
    // deletion was tried.
    return resultado;
}

// Test mode reports 0 without touching anything. Otherwise the channel's deletion result is passed
// back as it is.
int TRecepcaoCaixaPostal::Excluir(const TMensagemCaixa& mensagem) {
    if (!m_PastaTeste.isEmpty())
        return 0;
    return m_Utilitarios.ExcluirVASK(mensagem.id, QString::fromLatin1(kCaixa));
}

// A new loader is built for each message, so no count or cancel state carries over from an earlier
// message.
void TRecepcaoCaixaPostal::CarregarGuias(const QByteArray& conteudo, TResultadoMensagem& resultado) {
    TArqRetornoGuia carga(&m_Banco, TArqRetornoGuia::kProcessadas, m_Arvore);
    carga.DefinirProgresso(m_Progresso);
    if (!m_PastaGuarda.isEmpty())
        carga.DefinirGuarda(m_PastaGuarda, m_MomentoGuarda);
    // Outside test mode the fetched bytes are loaded. In test mode the file ArquivoTeste names
    // inside m_PastaTeste is read, and conteudo is not used.
    const bool sucesso = m_PastaTeste.isEmpty()
                             ? carga.Carregar(conteudo)
                             : carga.CarregarArquivo(QDir(m_PastaTeste).filePath(ArquivoTeste(m_Modo)));
    // A failure is split by the loader's cancel flag: a cancelled load is Interrompida, and any
    // other failure is Recusada.
    resultado.situacao = sucesso           ? TSituacao::Carregada
                         : carga.Cancelado() ? TSituacao::Interrompida
                                             : TSituacao::Recusada;
    resultado.mensagem = carga.MensagemResultado();
    resultado.guias = carga.GuiasGravadas();
    resultado.trabalhadores = carga.TrabalhadoresGravados();
    // Only the size of the loader's processed-bond list is kept; the list itself goes away with
    // the loader.
    resultado.vinculosProcessados = carga.VinculosProcessados().size();
    resultado.arquivoGuardado = carga.ArquivoGuardado();
    resultado.reenvioRejeitado = carga.ReenvioRejeitado();
    resultado.rejeicoes = carga.Rejeicoes();
}

// Has the same shape as CarregarGuias but uses the balance loader. The accounts held back are kept
// only as a count.
void TRecepcaoCaixaPostal::CarregarSaldo(const QByteArray& conteudo, TResultadoMensagem& resultado) {
    TArqCargaSaldo carga(&m_Banco, m_Arvore);
    carga.DefinirProgresso(m_Progresso);
    if (!m_PastaGuarda.isEmpty())
        carga.DefinirGuarda(m_PastaGuarda, m_MomentoGuarda);
    const bool sucesso = m_PastaTeste.isEmpty()
                             ? carga.Carregar(conteudo)
                             : carga.CarregarArquivo(QDir(m_PastaTeste).filePath(ArquivoTeste(m_Modo)));
    resultado.situacao = sucesso           ? TSituacao::Carregada
                         : carga.Cancelado() ? TSituacao::Interrompida
                                             : TSituacao::Recusada;
    resultado.mensagem = carga.MensagemResultado();
    resultado.contas = carga.ContasCarregadas();
    resultado.vinculosAtualizados = carga.VinculosAtualizados();
    resultado.alteracoes = carga.AlteracoesCadastrais();
    resultado.contasRetidas = carga.ContasRetidas().size();
    resultado.arquivoGuardado = carga.ArquivoGuardado();
}

// The key loader gets the database, progress and copy folder but no tree. Its counts fill the
// company, worker and key fields.
void TRecepcaoCaixaPostal::CarregarChaves(const QByteArray& conteudo, TResultadoMensagem& resultado) {
    TArqChaveIdentificacao carga(&m_Banco);
    carga.DefinirProgresso(m_Progresso);
    if (!m_PastaGuarda.isEmpty())
        carga.DefinirGuarda(m_PastaGuarda, m_MomentoGuarda);
    const bool sucesso = m_PastaTeste.isEmpty()
                             ? carga.Carregar(conteudo)
                             : carga.CarregarArquivo(QDir(m_PastaTeste).filePath(ArquivoTeste(m_Modo)));
    resultado.situacao = sucesso           ? TSituacao::Carregada
                         : carga.Cancelado() ? TSituacao::Interrompida
                                             : TSituacao::Recusada;
    resultado.mensagem = carga.MensagemResultado();
    resultado.empresas = carga.EmpresasGravadas();
    resultado.trabalhadores = carga.TrabalhadoresGravados();
    resultado.chaves = carga.ChavesGravadas();
    resultado.arquivoGuardado = carga.ArquivoGuardado();
}
