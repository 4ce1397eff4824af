#pragma once

#include <QString>

class TResponsavel;

// How a run of the file generation ended.
enum class TResultadoGeracao { Sucesso, Falha, Cancelada };

// The closing task: calculates and saves the amounts of the participating bonds, writes the
// rescission transmission file, opens its protocol and sends the file; once the channel
// accepted it, the bonds sent go from state 1 to 2 and the opening is erased
// (TConclusaoFechamento). All of it is one transaction, committed only on success and rolled
// back on a failure or a cancellation (whose causes it records as closing inconsistencies).
class TGeradorArquivo {
public:
    virtual ~TGeradorArquivo() = default;
    virtual TResultadoGeracao Gerar(TResponsavel& responsavel) = 0;
    // The four-digit message of the last run that failed (a channel result, a file that could
    // not be written, a database failure); empty when it succeeded, was cancelled or left its
    // causes as closing inconsistencies.
    virtual QString Mensagem() const { return QString(); }
    // Where the last run kept its file (GRAVA_ARQUIVO = "S"); empty when it was not kept.
    virtual QString ArquivoGuardado() const { return QString(); }
};
