#pragma once

#include "TCampoArquivo.h"

// The balance request file's records, field by field: lines of exactly 67 characters, the
// record type in the first position and the line number in the last six. Dates are written
// "ddmmyyyy"; numbers are zero-filled.
struct TLayoutSolicitacaoSaldo {
    static constexpr int kTamanhoLinha = 67;

    static constexpr TCampoArquivo TipoRegistro{1, 1, 'N', ""};
    static constexpr TCampoArquivo Linha{62, 6, 'N', ""};

    // "0" header: the responsible party, the server's date and the file identifier.
    struct Cabecalho {
        static constexpr TCampoArquivo TipoInscricao{2, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{3, 14, 'N', ""};
        static constexpr TCampoArquivo Data{17, 8, 'N', ""};
        static constexpr TCampoArquivo Brancos{25, 6, 'A', ""};
        static constexpr TCampoArquivo Um{31, 1, 'N', ""};
        static constexpr TCampoArquivo Identificador{32, 30, 'N', ""};
        // The identifier sums the character codes of positions 1-31.
        static constexpr int kTamanhoBaseIdentificador = 31;
    };

    // "1" employer, written before the first worker of each employer.
    struct Empresa {
        static constexpr TCampoArquivo TipoInscricao{2, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{3, 14, 'N', ""};
        static constexpr TCampoArquivo Um{27, 1, 'N', ""};
    };

    // "2" worker: the bond whose balance is asked for.
    struct Trabalhador {
        static constexpr TCampoArquivo TipoInscricao{2, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{3, 14, 'N', ""};
        static constexpr TCampoArquivo PIS{17, 11, 'N', ""};
        static constexpr TCampoArquivo Categoria{28, 2, 'N', ""};
        static constexpr TCampoArquivo DataAdmissao{30, 8, 'N', ""};
    };

    // "9" trailer: the number of employer records.
    struct Trailer {
        static constexpr TCampoArquivo Empresas{2, 6, 'N', ""};
    };
};
