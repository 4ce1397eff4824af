#pragma once

class TResponsavel;

// How a run of the file generation ended.
enum class TResultadoGeracao { Sucesso, Falha, Cancelada };

// The closing task: calculates and saves the amounts of the participating bonds, writes the
// rescission transmission file, opens its protocol and sends the file. It works in its own
// transaction, rolled back on a failure or a cancellation (whose causes it records as closing
// inconsistencies); it does not change the bonds' collection states nor the opening.
class TGeradorArquivo {
public:
    virtual ~TGeradorArquivo() = default;
    virtual TResultadoGeracao Gerar(TResponsavel& responsavel) = 0;
};
