/*
 * Field map of the balance file the bank returns, one nested type per record kind, read against a
 * 160-character line. Each field's first two numbers act as a 1-based start and a width: each
 * field begins where the previous one ends, so in the header Filler ends at 127 + 28 = 155, where
 * Sequencial starts, and 155 + 6 = 161 is one past the line. The third value is 'N' on counts,
 * dates and numbers and 'A' on names and free text.
 */
#pragma once

#include "TCampoArquivo.h"

// The balance file the bank returns: lines of exactly 160 characters, the record type in the
// first position ("0" header, "1" employer, "2" worker account, "8" employer totals, "9"
// trailer) and the line's sequential number in the last six. Dates are "ddmmyyyy"; amounts are
// in hundredths.
struct TLayoutSaldo {
    static constexpr int kTamanhoLinha = 160;

    static constexpr TCampoArquivo TipoRegistro{1, 1, 'N', ""};
    // Positions 155-160, shared by every record kind; each kind's own fields stop at 154.
    static constexpr TCampoArquivo Sequencial{155, 6, 'N', ""};

    // Record "0": its fields run without gaps from 2 to 154, ending with the 28-wide Filler.
    struct Cabecalho {
        static constexpr TCampoArquivo TipoRemessa{2, 1, 'N', ""};
        static constexpr TCampoArquivo CodigoServico{3, 2, 'N', ""};
        static constexpr TCampoArquivo CodigoCabecalho{5, 4, 'A', ""};
        static constexpr TCampoArquivo TipoInscricao{9, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{10, 14, 'N', ""};
        static constexpr TCampoArquivo Nome{24, 30, 'A', ""};
        static constexpr TCampoArquivo DataGravacao{54, 8, 'N', ""};
        static constexpr TCampoArquivo NomeArquivo{62, 30, 'A', ""};
        static constexpr TCampoArquivo Texto{92, 35, 'A', ""};
        static constexpr TCampoArquivo Filler{127, 28, 'A', ""};
    };

    // Record "1": 2 + 14 = 16, 16 + 40 = 56 and onward, up to Mensagem, which fills 89-154.
    struct Empresa {
        static constexpr TCampoArquivo NumeroEmpresa{2, 14, 'N', ""};
        static constexpr TCampoArquivo Nome{16, 40, 'A', ""};
        static constexpr TCampoArquivo DataCredito{56, 8, 'N', ""};
        static constexpr TCampoArquivo DataContabil{64, 8, 'N', ""};
        static constexpr TCampoArquivo TipoInscricao{72, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{73, 14, 'N', ""};
        static constexpr TCampoArquivo Situacao{87, 2, 'N', ""};
        static constexpr TCampoArquivo Mensagem{89, 66, 'A', ""};
    };

    // Record "2": one worker's bond and its balance; Saldo holds 13 digits in hundredths, so
    // "0000000012345" reads as 123.45.
    struct Conta {
        static constexpr TCampoArquivo NumeroEmpresa{2, 14, 'N', ""};
        static constexpr TCampoArquivo NumeroEmpregado{16, 11, 'N', ""};
        static constexpr TCampoArquivo Nome{27, 40, 'A', ""};
        static constexpr TCampoArquivo DataAdmissao{67, 8, 'N', ""};
        static constexpr TCampoArquivo Saldo{75, 13, 'N', ""};
        static constexpr TCampoArquivo Categoria{88, 2, 'N', ""};
        static constexpr TCampoArquivo TipoInscricao{90, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{91, 14, 'N', ""};
        static constexpr TCampoArquivo PIS{105, 11, 'N', ""};
        static constexpr TCampoArquivo SituacaoPIS{116, 2, 'N', ""};
        static constexpr TCampoArquivo SituacaoConta{118, 2, 'N', ""};
        static constexpr TCampoArquivo AnoCompetencia{120, 4, 'N', ""};
        static constexpr TCampoArquivo MesCompetencia{124, 2, 'N', ""};
        static constexpr TCampoArquivo Restante{126, 29, 'A', ""};
    };

    // Record "8": defines no field at positions 2-15, and defines none after Total, which ends at
    // 38.
    struct TotaisEmpresa {
        static constexpr TCampoArquivo Quantidade{16, 7, 'N', ""};
        static constexpr TCampoArquivo Total{23, 16, 'N', ""};
    };

    // Record "9": four contiguous counters and the grand total, 2-38; the rest of the line has no
    // field.
    struct Trailer {
        static constexpr TCampoArquivo Empresas{2, 7, 'N', ""};
        static constexpr TCampoArquivo Contas{9, 7, 'N', ""};
        static constexpr TCampoArquivo TotaisEmpresa{16, 7, 'N', ""};
        static constexpr TCampoArquivo Total{23, 16, 'N', ""};
    };
};
