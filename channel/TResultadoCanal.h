#pragma once

// The results the channel answers, call by call.
struct TResultadoCanal {
    static constexpr int Sucesso = 0;

    // EnviarVASK: 1 to 17 are the channel's refusals (18 is only ever answered when forced).
    struct Envio {
        static constexpr int ArquivoInexistente = 1;    // no name, no such file, or a folder
        static constexpr int ArquivoIlegivel = 2;       // the file cannot be opened
        static constexpr int ArquivoVazio = 3;          // the file has no bytes
        static constexpr int ControleAusente = 4;       // no ".VS1" companion beside the file
        static constexpr int ControleInvalido = 5;      // the companion is not one 10-digit number
        static constexpr int CaixaIndisponivel = 6;     // channel folder not registered or unusable
        static constexpr int ControleDivergente = 7;    // control number of another modification time
        static constexpr int ServicoDesconhecido = 8;   // service other than "GER", "GES", "GEP"
        static constexpr int AplicacaoDesconhecida = 9; // application other than "VASK"
        static constexpr int SemCertificado = 10;       // no certificate configured, or its file is missing
        static constexpr int CertificadoIlegivel = 11;  // not a certificate, or a wrong password
        static constexpr int CertificadoSemInscricao = 12; // no CNPJ or CEI in the certificate
        static constexpr int CertificadoForaValidade = 13; // expired or not yet valid
        static constexpr int RegistroInvalido = 14;        // a line whose length is not the service's record
        static constexpr int FalhaArmazenamento = 15;      // the sent file could not be kept in the mailbox
        static constexpr int FalhaInterna = 17;            // an unexpected failure inside the channel
    };

    // ReceberVASK.
    struct Recebimento {
        static constexpr int NadaNovo = 1;
        static constexpr int CaixaIndisponivel = 2;
        static constexpr int FalhaTransferencia = 3; // a file could not be placed in the INBOX
        static constexpr int SemCertificado = 8;     // no certificate with an inscription available
        static constexpr int AplicacaoDesconhecida = 9;
        static constexpr int FalhaInterna = 11;
    };

    // ConsultarVASK, ObterArqMsgVASK, ExcluirVASK.
    struct Caixa {
        static constexpr int Falha = 1;
        static constexpr int Vazia = 999; // nothing waiting, or no such message
    };

    // ObterInfoCertVASK.
    struct Certificado {
        static constexpr int NaoConfigurado = 1;
        static constexpr int Ilegivel = 2; // missing file, not a certificate, wrong password
        static constexpr int SemInscricao = 3;
        static constexpr int FalhaInterna = 4;
    };
};
