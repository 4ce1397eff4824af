/*
 * Marks or unmarks participation for the item named on the command line, then lists that item's
 * bonds and, when a report is asked for, the closing inconsistencies. Arguments are checked before
 * a session opens. The tree is built and the item located through TNoArvoreCli, and TParticipacao
 * then works on that node index with the session's database and environment. Wrong usage returns
 * 2; a failed action, a shown error or a bond left in the wrong state returns 1.
 */
#include "TComandoParticipacao.h"

#include "TArvore.h"
#include "TIbxUtils.h"
#include "TInconsistencia.h"
#include "TLimpezaComplementosSaldo.h"
#include "TListaVinculosCli.h"
#include "TNoArvoreCli.h"
#include "TParticipacao.h"
#include "TSessaoCli.h"
#include "TTextoInconsistencia.h"
#include "TUtilitarios.h"

namespace {
// When ListarFechamento returns false, nothing is written, not even the heading. Message numbers
// are zero-padded to four digits, so 37 prints as "0037".
void EscreverInconsistencias(TIbxUtils& banco, QTextStream& saida) {
    TInconsistencia inconsistencias(&banco);
    if (!inconsistencias.ListarFechamento())
        return;
    saida << "Inconsistências:\n";
    for (; !inconsistencias.Fim(); inconsistencias.Proximo())
        saida << "  PIS " << inconsistencias.PIS() << " (" << inconsistencias.NomeEmpregado().trimmed()
              << "): " << QString::number(inconsistencias.Mensagem()).rightJustified(4, QLatin1Char('0'))
              << " - " << TTextoInconsistencia::Texto(inconsistencias) << '\n';
}
} // namespace

int TComandoParticipacao::Executar(TContextoCli& contexto) {
    const QStringList& args = contexto.argumentos;
    const QString acao = args.value(0);
    TNoArvoreCli alvo;
    // Because of short-circuiting, Ler runs only for "marcar" or "desmarcar"; any other action
    // goes straight to the usage text.
    if ((acao != QLatin1String("marcar") && acao != QLatin1String("desmarcar")) || !alvo.Ler(args.mid(1))) {
        if (!alvo.Erro().isEmpty())
            contexto.erro << alvo.Erro() << '\n';
        contexto.erro << "Uso: zorv-cli participacao marcar|desmarcar " << TNoArvoreCli::Uso() << '\n';
        return 2;
    }
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TArvore& arvore = TArvore::Instancia();
    // This call gets the error stream for its own messages; a negative index means no node, and
    // the command returns 1 without further output.
    const int no = alvo.ConstruirELocalizar(arvore, contexto.erro);
    if (no < 0)
        return 1;
    TLimpezaComplementosSaldo complementos(inicio.Banco());
    TParticipacao participacao(inicio.Banco(), arvore, inicio.Ambiente(), TUtilitarios::Instancia(),
                               &complementos);
    const bool marcar = acao == QLatin1String("marcar");
    const bool feito = marcar ? participacao.MarcarParticipacao(no) : participacao.DesmarcarParticipacao(no);

    TListaVinculosCli::Escrever(arvore, no, contexto.saida);
    if (participacao.AbrirRelatorio())
        EscreverInconsistencias(inicio.Banco(), contexto.saida);
    const TRecArvore& registro = arvore.Registros()[static_cast<size_t>(no)];
    // Only level-2 records are checked; any other level counts as being in the asked state.
    // Example: "desmarcar" on a level-2 record whose estado stays 1 gives false, and the command
    // returns 1.
    const bool vinculoNoEstado = registro.nivel != 2 || registro.estado == (marcar ? 1 : 0);
    // A refusal recorded by the presenter gives 1 even when the action itself reported success.
    return !feito || contexto.apresentador.HouveErro() || !vinculoNoEstado ? 1 : 0;
}
