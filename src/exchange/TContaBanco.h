#pragma once

#include "TChaveVinculo.h"
#include "TContaSaldoTrabalhador.h"

#include <QString>
#include <QtGlobal>

// One worker account as the bank's balance file reports it, with the data its employer and the
// file's header give it: a row of SFGTBG10_CONTA_EMPREGADO_FGTS not stored yet.
struct TContaBanco {
    TChaveVinculo chave;
    qint64 numeroEmpregado = 0;
    int situacaoConta = 0;
    int situacaoPIS = 0;
    double saldo = 0;
    int anoCompetencia = 0;
    int mesCompetencia = 0;
    TDateTime dataGravacao = NullDate;
    QString nome;
    int situacaoEmpresa = 0;
    qint64 numeroEmpresa = 0;
    TDateTime dataCredito = NullDate;

    // The account's row takes these values.
    void Preencher(TContaSaldoTrabalhador& conta) const {
        conta.DefinirChave(chave);
        conta.DefinirNumeroEmpregadoBanco(numeroEmpregado);
        conta.DefinirSituacaoConta(situacaoConta);
        conta.DefinirSituacaoPIS(situacaoPIS);
        conta.DefinirSaldoRescisorio(saldo);
        conta.DefinirAnoMaiorCompetencia(anoCompetencia);
        conta.DefinirMesMaiorCompetencia(mesCompetencia);
        conta.DefinirDataGravacaoArquivo(dataGravacao);
        conta.DefinirNomeEmpregado(nome);
        conta.DefinirSituacaoContaEmpresa(situacaoEmpresa);
        conta.DefinirNumeroEmpresaBanco(numeroEmpresa);
        conta.DefinirDataCreditoJuros(dataCredito);
    }
};
