#pragma once

#include <QString>

class TAmbiente;
class TDBUtils;
class TUtilitarios;
class TVerificadorCertificado;

// "Receber Arquivos": after the certificate check of the responsible party, the transmission
// channel downloads what waits for the system ("VASK") and its result is told with the
// prefix "RA". In test mode (SELECIONA_ARQUIVO_TELVIA = "N") nothing goes through the channel:
// "RA0494" says so and the download counts as done (result 0).
class TRecepcaoArquivos {
public:
    TRecepcaoArquivos(TDBUtils& banco, TUtilitarios& utilitarios, TAmbiente& ambiente,
                      TVerificadorCertificado& certificado);

    // What a channel result tells: its message code and dialog kind (2 information, 1 error);
    struct TMensagemResultado {
        QString codigo;
        int tipo = 0;
    };
    // 0 "RA0006" and 1 "RA0196" as information; 2 "RA0256", 3 "RA0197", 8 "RA0198",
    // 9 "RA0199", 11 "RA0200" as errors; any other value (4 to 7, 10, 12 on, negative) "RA0162"
    // as an error.
    static TMensagemResultado MensagemDoResultado(int resultado);

    // Checks the certificate (the responsible party not found: FE0144; the check refused:
    // "FE" + its number, as errors), calls the channel and shows its result. Answers the
    // channel's result, or -1 when the channel was not called. A channel that raises reaches
    // the caller.
    int Receber();

private:
    TDBUtils& m_Banco;
    TUtilitarios& m_Utilitarios;
    TAmbiente& m_Ambiente;
    TVerificadorCertificado& m_Certificado;
};
