#pragma once

// The kinds of file sent to the bank, as NU_ARQUIVO of SFGTBT12_TIPO_ARQUIVO.
struct TTipoArquivoEnvio {
    static constexpr int Rescisorio = 3;
    static constexpr int SolicitacaoReenvio = 6;
    static constexpr int SolicitacaoSaldo = 7;
    static constexpr int RescisorioRetransmitido = 9;
};
