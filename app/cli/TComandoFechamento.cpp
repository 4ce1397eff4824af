/*
 * Removes the closing of the tree node named on the command line. Executar checks the "retirar"
 * form and opens a session. It then builds the tree, locates the node, has TParticipacao retire
 * the closing, and prints the node's bonds.
 */
#include "TComandoFechamento.h"

#include "TArvore.h"
#include "TIbxUtils.h"
#include "TLimpezaComplementosSaldo.h"
#include "TListaVinculosCli.h"
#include "TNoArvoreCli.h"
#include "TParticipacao.h"
#include "TSessaoCli.h"
#include "TUtilitarios.h"

int TComandoFechamento::Executar(TContextoCli& contexto) {
    const QStringList& args = contexto.argumentos;
    TNoArvoreCli alvo;
    if (args.value(0) != QLatin1String("retirar") || !alvo.Ler(args.mid(1))) {
        if (!alvo.Erro().isEmpty())
            contexto.erro << alvo.Erro() << '\n';
        contexto.erro << "Uso: zorv-cli fechamento retirar " << TNoArvoreCli::Uso() << '\n';
        return 2;
    }
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TArvore& arvore = TArvore::Instancia();
    // A negative node means the target was not located; the error stream is passed in so the
    // reason can be written there.
    const int no = alvo.ConstruirELocalizar(arvore, contexto.erro);
    if (no < 0)
        return 1;
    TLimpezaComplementosSaldo complementos(inicio.Banco());
    TParticipacao participacao(inicio.Banco(), arvore, inicio.Ambiente(), TUtilitarios::Instancia(),
                               &complementos);
    if (!participacao.RetirarFechamento(no))
        return 1;
    contexto.saida << "Fechamento retirado.\n";
    TListaVinculosCli::Escrever(arvore, no, contexto.saida);
    return 0;
}
