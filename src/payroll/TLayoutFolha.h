/*
 * Gives each field of the fixed-width payroll lines as a TCampoArquivo: a 1-based start, a length,
 * 'N' or 'A', and a caption. Within each record type the fields tile the line from position 3 to
 * 359. Position 360 holds the end marker, and positions 1 and 2 hold the type.
 */
#pragma once

#include "TCampoArquivo.h"

// The payroll file's records, field by field: lines of exactly 360 characters, the record
// type in the first two, "*" in the last. Shared by the reader and by whoever writes the file.
struct TLayoutFolha {
    // Equal to FimRegistro's start, so a full line ends exactly at the marker.
    static constexpr int kTamanhoLinha = 360;

    // Positions 1 to 2, read with TArquivo::Campo and compared to "00", "10", "40" or "43" to
    // "45".
    static constexpr TCampoArquivo TipoRegistro{1, 2, 'N', ""};
    static constexpr TCampoArquivo FimRegistro{360, 1, 'A', ""};

    // "00" header: responsible party and payment date.
    struct Cabecalho {
        // Header fields start at 3, right after the record type.
        static constexpr TCampoArquivo Filler1{3, 51, 'A', ""};
        static constexpr TCampoArquivo TipoRemessa{54, 1, 'N', "Tipo Remessa: "};
        static constexpr TCampoArquivo TipoInscricao{55, 1, 'N', "Tipo de Inscrição: "};
        static constexpr TCampoArquivo Inscricao{56, 14, 'N', "Inscrição: "};
        static constexpr TCampoArquivo RazaoSocial{70, 30, 'A', ""};
        static constexpr TCampoArquivo Contato{100, 20, 'A', ""};
        static constexpr TCampoArquivo Logradouro{120, 50, 'A', ""};
        static constexpr TCampoArquivo Bairro{170, 20, 'A', ""};
        static constexpr TCampoArquivo CEP{190, 8, 'N', "CEP: "};
        static constexpr TCampoArquivo Localidade{198, 20, 'A', ""};
        static constexpr TCampoArquivo UF{218, 2, 'A', ""};
        static constexpr TCampoArquivo Telefone{220, 12, 'N', "Telefone: "};
        static constexpr TCampoArquivo Email{232, 60, 'A', ""};
        // Positions 292 to 299, read by TLeituraFolha::Data as ddmmyyyy.
        static constexpr TCampoArquivo DataPagamento{292, 8, 'N', "Data Recolhimento: "};
        // Covers 300 to 359, leaving 360 for FimRegistro.
        static constexpr TCampoArquivo Filler2{300, 60, 'A', ""};
    };

    // "10" company.
    struct Empresa {
        static constexpr TCampoArquivo TipoInscricao{3, 1, 'N', "Tipo de Inscrição: "};
        static constexpr TCampoArquivo Inscricao{4, 14, 'N', "Inscrição: "};
        // Positions 18 to 53, between the inscription (4 to 17) and the company name at 54.
        static constexpr TCampoArquivo FillerZeros{18, 36, 'N', ""};
        static constexpr TCampoArquivo RazaoSocial{54, 40, 'A', ""};
        static constexpr TCampoArquivo Logradouro{94, 50, 'A', ""};
        static constexpr TCampoArquivo Bairro{144, 20, 'A', ""};
        static constexpr TCampoArquivo CEP{164, 8, 'N', "CEP: "};
        static constexpr TCampoArquivo Localidade{172, 20, 'A', ""};
        static constexpr TCampoArquivo UF{192, 2, 'A', ""};
        // Twelve digits, split by LerTelefone into four for the area code and eight for the
        // number.
        static constexpr TCampoArquivo Telefone{194, 12, 'N', "Telefone: "};
        static constexpr TCampoArquivo CNAE{206, 7, 'N', "CNAE: "};
        static constexpr TCampoArquivo Simples{213, 1, 'N', "Simples: "};
        static constexpr TCampoArquivo FPAS{214, 3, 'N', "FPAS: "};
        // Covers 217 to 359.
        static constexpr TCampoArquivo Filler{217, 143, 'A', ""};
    };

    // The worker key shared by "40" and the complements "43" to "45".
    struct ChaveTrabalhador {
        // These fields sit at the same places in "40" and in the complements. Positions 18 to 32
        // are defined separately by each record.
        static constexpr TCampoArquivo TipoInscricao{3, 1, 'N', "Tipo de Inscrição: "};
        static constexpr TCampoArquivo Inscricao{4, 14, 'N', "Inscrição: "};
        // Positions 33 to 43. Eleven digits, read as qint64 for the bond key.
        static constexpr TCampoArquivo PIS{33, 11, 'N', "PIS/PASEP: "};
        static constexpr TCampoArquivo DataAdmissao{44, 8, 'N', "Data de Admissão: "};
        static constexpr TCampoArquivo Categoria{52, 2, 'N', "Categoria: "};
    };

    // "40" worker, bond and termination data.
    struct Trabalhador {
        // Positions 18 to 32 hold the service taker here, in the gap left by ChaveTrabalhador.
        static constexpr TCampoArquivo TipoTomador{18, 1, 'N', "Tipo Inscrição Tomador: "};
        static constexpr TCampoArquivo InscricaoTomador{19, 14, 'N', "Inscrição Tomador: "};
        static constexpr TCampoArquivo Nome{54, 70, 'A', ""};
        static constexpr TCampoArquivo CTPS{124, 7, 'N', "Número CTPS: "};
        static constexpr TCampoArquivo SerieCTPS{131, 5, 'N', "Serie CTPS: "};
        static constexpr TCampoArquivo Sexo{136, 1, 'N', "Sexo: "};
        static constexpr TCampoArquivo GrauInstrucao{137, 2, 'N', "Grau Instrução: "};
        static constexpr TCampoArquivo DataNascimento{139, 8, 'N', "Data Nascimento: "};
        static constexpr TCampoArquivo HorasSemanais{147, 2, 'N', "Horas Trabalhadas: "};
        static constexpr TCampoArquivo CBO{149, 6, 'A', ""};
        static constexpr TCampoArquivo DataOpcao{155, 8, 'N', "Data Opção: "};
        static constexpr TCampoArquivo CodigoMovimentacao{163, 2, 'A', ""};
        static constexpr TCampoArquivo DataMovimentacao{165, 8, 'N', "Data Movimento: "};
        static constexpr TCampoArquivo CodigoSaque{173, 3, 'A', ""};
        static constexpr TCampoArquivo AvisoPrevio{176, 1, 'N', "Aviso: "};
        static constexpr TCampoArquivo DataAviso{177, 8, 'N', "Data Aviso: "};
        static constexpr TCampoArquivo ReposicaoVagas{185, 1, 'A', ""};
        static constexpr TCampoArquivo DataDissidio{186, 8, 'N', "Data Dissídio: "};
        // Fifteen digits with two implied decimals, so 000000000012345 reads as 123.45.
        static constexpr TCampoArquivo ValorDissidio{194, 15, 'N', "Valor Dissídio: "};
        static constexpr TCampoArquivo RemuneracaoAnterior{209, 15, 'N',
                                                           "Valor Remuneração do Mês Anterior a Rescisão: "};
        static constexpr TCampoArquivo RemuneracaoRescisao{224, 15, 'N',
                                                           "Valor Remuneração do Mês da Rescisão: "};
        static constexpr TCampoArquivo ValorAviso{239, 15, 'N', "Valor Aviso Indenizado: "};
        static constexpr TCampoArquivo TipoPensao{254, 1, 'A', ""};
        // Five digits with two implied decimals, so 01250 reads as 12.5. It is read only when
        // TipoPensao is "P".
        static constexpr TCampoArquivo PercentualPensao{255, 5, 'N', "Valor Percentual da Pensão: "};
        // Read only when TipoPensao is "V".
        static constexpr TCampoArquivo ValorPensao{260, 15, 'N', "Valor da Pensão: "};
        static constexpr TCampoArquivo CPF{275, 11, 'N', "CPF: "};
        static constexpr TCampoArquivo Banco{286, 3, 'N', "Banco: "};
        static constexpr TCampoArquivo Agencia{289, 4, 'N', "Agência: "};
        static constexpr TCampoArquivo Conta{293, 13, 'N', "Conta Corrente: "};
        static constexpr TCampoArquivo SaldoInformado{306, 15, 'N',
                                                      "Valor de Saldo Informado pela Empresa: "};
        // Covers 321 to 359.
        static constexpr TCampoArquivo Filler{321, 39, 'A', ""};
    };

    // "43", "44", "45" balance complements: fourteen pairs of competence and value.
    struct Complemento {
        // Each pair takes 21 positions: a 6-digit competence and then a 15-digit value.
        static constexpr int kPares = 14;
        static constexpr TCampoArquivo FillerTipo{18, 1, 'N', ""};
        static constexpr TCampoArquivo FillerInscricao{19, 14, 'N', ""};
        // The last pair ends at 347, so this filler covers 348 to 359.
        static constexpr TCampoArquivo Filler{348, 12, 'A', ""};
        // Pair n (0 to 13).
        static constexpr TCampoArquivo Competencia(int par) { return {54 + 21 * par, 6, 'N', ""}; }
        // Pair 0 has its value at 60 to 74. Pair 13 has its competence at 327 to 332 and its value
        // at 333 to 347.
        static constexpr TCampoArquivo Valor(int par) {
            return {60 + 21 * par, 15, 'N', "Valor da Competência: "};
        }
    };

    // "90" trailer.
    struct Trailer {
        // Positions 3 to 53, right after the type.
        static constexpr TCampoArquivo Noves{3, 51, 'N', ""};
        static constexpr TCampoArquivo Filler{54, 306, 'A', ""};
    };
};
