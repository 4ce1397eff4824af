/*
 * Field map for reading the bank's identification-key occurrence file; each TCampoArquivo gives a
 * 1-based start, a length, a kind and a display label. The fields at struct level sit at the same
 * place in every record, and each nested struct adds the fields of one record type. A reader
 * therefore chooses the struct by TipoRegistro and then cuts the line with it.
 */
#pragma once

#include "TCampoArquivo.h"

// The identification-key occurrence file the bank returns: 500-character records, "00" the
// header (first and only once), "10" a company, "40" a worker movement of the company above.
// Positions are 1-based; 'N' digits, 'A' text.
struct TLayoutChaveIdentificacao {
    static constexpr int kTamanhoLinha = 500;
    static constexpr TCampoArquivo TipoRegistro{1, 2, 'N', "Tipo de Registro: "};
    // Every record opens with the responsible party's inscription.
    static constexpr TCampoArquivo TipoInscricaoResponsavel{3, 1, 'N', "Tipo de Inscrição: "};
    static constexpr TCampoArquivo InscricaoResponsavel{4, 14, 'N', "Inscrição: "};
    // Positions 496-500 close every record, right after each record type's Mensagem2.
    static constexpr TCampoArquivo Sequencial{496, 5, 'N', "Número Sequêncial: "};

    // Positions 69-149 of the header have no field here.
    struct Cabecalho {
        static constexpr TCampoArquivo RazaoSocial{18, 30, 'A', "Razão Social: "};
        static constexpr TCampoArquivo Identificacao{48, 20, 'A', "Identificação do Arquivo: "};
        static constexpr TCampoArquivo Aplicativo{68, 1, 'N', "Código do Aplicativo: "};
        static constexpr TCampoArquivo Estado{150, 1, 'N', "Situação do Arquivo: "};
        static constexpr TCampoArquivo CodigoMensagem{151, 4, 'N', "Código da Mensagem: "};
        static constexpr TCampoArquivo Mensagem1{155, 250, 'A', "Descrição da Mensagem: "};
        static constexpr TCampoArquivo Mensagem2{405, 91, 'A', "Descrição da Mensagem: "};
    };

    // Positions 104-150 of the company record have no field here.
    struct Empresa {
        static constexpr TCampoArquivo TipoInscricao{18, 1, 'N', "Tipo de Inscrição da Empresa: "};
        static constexpr TCampoArquivo Inscricao{19, 14, 'N', "Inscrição da Empresa: "};
        static constexpr TCampoArquivo RazaoSocial{33, 40, 'A', "Razão Social: "};
        static constexpr TCampoArquivo Estabelecimento{73, 14, 'N', "Código do Estabelecimento: "};
        // 17 digits, the length that TGuiasRecolhimento::IdentificadorGravado splits as 6 and 11.
        static constexpr TCampoArquivo IdentificadorGuia{87, 17, 'N', "Identificador ZORV: "};
        static constexpr TCampoArquivo CodigoMensagem{151, 4, 'N', "Código da Mensagem: "};
        static constexpr TCampoArquivo Mensagem1{155, 250, 'A', "Descrição da Mensagem: "};
        static constexpr TCampoArquivo Mensagem2{405, 91, 'A', "Descrição da Mensagem: "};
        // The stored name is the first 30 characters of the 40.
        static constexpr int kTamanhoNomeGravado = 30;
    };

    // Worker dates are yyyymmdd, the reverse of the rescission file's ddmmyyyy, so each file needs
    // its own date format when parsed.
    struct Trabalhador {
        // The company inscription takes positions 18-32, as in record 10, so a worker line carries
        // its company without the record above.
        static constexpr TCampoArquivo TipoInscricao{18, 1, 'N', "Tipo de Inscrição da Empresa: "};
        static constexpr TCampoArquivo Inscricao{19, 14, 'N', "Inscrição da Empresa: "};
        static constexpr TCampoArquivo PIS{33, 11, 'N', "PIS/PASEP: "};
        static constexpr TCampoArquivo DataAdmissao{44, 8, 'N', "Data de Admissão: "}; // yyyymmdd
        static constexpr TCampoArquivo Categoria{52, 2, 'N', "Categoria: "};
        static constexpr TCampoArquivo Nome{54, 40, 'A', "Nome do Trabalhador: "};
        static constexpr TCampoArquivo CodigoTrabalhador{94, 11, 'N', "Código do Trabalhador: "};
        static constexpr TCampoArquivo CodigoMovimentacao{105, 2, 'A', "Código de Movimentação: "};
        static constexpr TCampoArquivo DataMovimentacao{107, 8, 'N', "Data de Movimentação: "}; // yyyymmdd
        static constexpr TCampoArquivo CodigoSaque{115, 2, 'A', "Código do Saque: "};
        static constexpr TCampoArquivo PensaoAlimenticia{118, 1, 'A', "Indicativo de Pensão Alimenticia: "};
        static constexpr TCampoArquivo Chave{119, 23, 'A', "Chave de Identificação: "};
        static constexpr TCampoArquivo ValidadeGuia{142, 8, 'N', "Validade da Guia: "}; // yyyymmdd
        static constexpr TCampoArquivo BaseDados{151, 2, 'A', "Base de Dados: "};
        // The worker message block starts at 153, two positions later than in the header and
        // company records. Mensagem2 is therefore 89 characters here against 91 there, and both
        // end at 495.
        static constexpr TCampoArquivo CodigoMensagem{153, 4, 'N', "Código da Mensagem: "};
        static constexpr TCampoArquivo Mensagem1{157, 250, 'A', "Descrição da Mensagem: "};
        static constexpr TCampoArquivo Mensagem2{407, 89, 'A', "Descrição da Mensagem: "};
    };
};
