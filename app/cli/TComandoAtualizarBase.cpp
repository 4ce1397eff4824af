/*
 * Runs "atualizar-base". It takes no arguments, opens a session, notes the current version, runs
 * the update steps and prints one line per version reached. The step lines are printed before the
 * failure check, so a failure midway still lists the versions done, then its message, and returns
 * 1.
 */
#include "TComandoAtualizarBase.h"

#include "TAtualizacaoBase.h"
#include "TIbxUtils.h"
#include "TSessaoCli.h"
#include "TTextoTerminal.h"

int TComandoAtualizarBase::Executar(TContextoCli& contexto) {
    if (!contexto.argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("O comando não recebe argumentos."));
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TAtualizacaoBase atualizacao(inicio.Banco());
    // Read before the update so the "nothing to update" line can name the version. An empty answer
    // is shown as "?".
    const QString antes = atualizacao.Versao();
    const QStringList passos = atualizacao.Executar();
    for (const QString& versao : passos)
        contexto.saida << "Base atualizada para a versão " << versao << '\n';
    if (!atualizacao.Falha().isEmpty()) {
        contexto.erro << "Falha na atualização para a versão " << TTextoTerminal::Visivel(atualizacao.Falha())
                      << '\n';
        return 1;
    }
    if (passos.isEmpty())
        contexto.saida << "A base já está na versão " << (antes.isEmpty() ? QStringLiteral("?") : antes)
                       << ": nada a atualizar.\n";
    return 0;
}
