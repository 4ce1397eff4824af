/*
 * Fixed-width map of the rescission transmission file. Each record type has a nested struct of
 * TCampoArquivo entries (1-based start, length, kind and an empty label), and the repeated amounts
 * of records 42 and 44-46 are computed instead of listed. The record type at 1-2 and the counter
 * at 495-500 are common to all records. Each struct's last field ends at 494, so the counter
 * follows without a gap.
 */
#pragma once

#include "TCampoArquivo.h"

// The rescission transmission file's records, field by field: lines of exactly 500 characters,
// the record type in the first two and the record counter in the last six. Dates are written
// "ddmmyyyy" and amounts in hundredths, both as digits ('N'). Shared by the writer and by
// whoever reads the lines back.
struct TLayoutRescisorio {
    static constexpr int kTamanhoLinha = 500;

    static constexpr TCampoArquivo TipoRegistro{1, 2, 'N', ""};
    // Six digits from 495 end exactly at 500, the line length.
    static constexpr TCampoArquivo Contador{495, 6, 'N', ""};

    // "00" header: the responsible party, the payment date and the file identifier.
    struct Cabecalho {
        // Header positions 3-53 are filler, the span that worker records use for their key.
        static constexpr TCampoArquivo Filler1{3, 51, 'A', ""};
        static constexpr TCampoArquivo TipoRemessa{54, 1, 'N', ""};
        static constexpr TCampoArquivo CodigoServico{55, 2, 'N', ""};
        static constexpr TCampoArquivo Fgts{57, 4, 'A', ""};
        static constexpr TCampoArquivo TipoInscricao{61, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{62, 14, 'N', ""};
        static constexpr TCampoArquivo RazaoSocial{76, 30, 'A', ""};
        static constexpr TCampoArquivo Contato{106, 20, 'A', ""};
        static constexpr TCampoArquivo Logradouro{126, 50, 'A', ""};
        static constexpr TCampoArquivo Bairro{176, 20, 'A', ""};
        static constexpr TCampoArquivo CEP{196, 8, 'N', ""};
        static constexpr TCampoArquivo Localidade{204, 20, 'A', ""};
        static constexpr TCampoArquivo UF{224, 2, 'A', ""};
        static constexpr TCampoArquivo DDD{226, 4, 'N', ""};
        static constexpr TCampoArquivo Telefone{230, 8, 'N', ""};
        static constexpr TCampoArquivo Email{238, 60, 'A', ""};
        static constexpr TCampoArquivo Versao{298, 5, 'N', ""};
        static constexpr TCampoArquivo TipoArquivo{303, 2, 'A', ""};
        static constexpr TCampoArquivo DataPagamento{305, 8, 'N', ""};
        static constexpr TCampoArquivo Aplicacao{313, 6, 'A', ""};
        static constexpr TCampoArquivo DataHoraGeracao{319, 14, 'N', ""};
        static constexpr TCampoArquivo DataValidacao{333, 8, 'N', ""};
        // The identifier is computed over characters 1-340, which stop just before this field, so
        // neither the identifier nor anything after it feeds its own computation.
        static constexpr TCampoArquivo Identificador{341, 30, 'N', ""};
        static constexpr TCampoArquivo Filler2{371, 98, 'A', ""};
        // Ends at 494, leaving 495-500 to the counter.
        static constexpr TCampoArquivo Certificado{469, 26, 'A', ""};
        // The part of the header the file identifier is computed from.
        static constexpr int kTamanhoBaseIdentificador = 340;
    };

    // "10" employer and its guide.
    struct Empresa {
        static constexpr TCampoArquivo TipoInscricao{3, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{4, 14, 'N', ""};
        // Zero-filled over 18-53, the span where worker records carry TipoTomador,
        // InscricaoTomador, PIS, DataAdmissao and Categoria.
        static constexpr TCampoArquivo Zeros{18, 36, 'N', ""};
        static constexpr TCampoArquivo RazaoSocial{54, 40, 'A', ""};
        static constexpr TCampoArquivo Logradouro{94, 50, 'A', ""};
        static constexpr TCampoArquivo Bairro{144, 20, 'A', ""};
        static constexpr TCampoArquivo CEP{164, 8, 'N', ""};
        static constexpr TCampoArquivo Localidade{172, 20, 'A', ""};
        static constexpr TCampoArquivo UF{192, 2, 'A', ""};
        static constexpr TCampoArquivo DDD{194, 4, 'N', ""};
        static constexpr TCampoArquivo Telefone{198, 8, 'N', ""};
        // Simples comes before FPAS in the line, while the company guide table lists FPAS first.
        static constexpr TCampoArquivo Simples{206, 1, 'N', ""};
        static constexpr TCampoArquivo FPAS{207, 3, 'N', ""};
        static constexpr TCampoArquivo CNAE{210, 7, 'N', ""};
        // 44 digits at 217-260, from which TGuiasRecolhimento builds the typed line that keys the
        // stored guides.
        static constexpr TCampoArquivo CodigoBarras{217, 44, 'N', ""};
        // Banco to DataProcessamento (261-284) are not read when the company guide is stored;
        // those columns are written as NULL there.
        static constexpr TCampoArquivo Banco{261, 3, 'N', ""};
        static constexpr TCampoArquivo Agencia{264, 5, 'N', ""};
        static constexpr TCampoArquivo DataQuitacao{269, 8, 'N', ""};
        static constexpr TCampoArquivo DataProcessamento{277, 8, 'N', ""};
        static constexpr TCampoArquivo DigitosBlocos{285, 4, 'N', ""};
        static constexpr TCampoArquivo Filler{289, 206, 'A', ""};
    };

    // The worker key shared by "40", "42" and the complements "44" to "46".
    struct ChaveTrabalhador {
        static constexpr TCampoArquivo TipoInscricao{3, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{4, 14, 'N', ""};
        static constexpr TCampoArquivo TipoTomador{18, 1, 'N', ""};
        static constexpr TCampoArquivo InscricaoTomador{19, 14, 'N', ""};
        static constexpr TCampoArquivo PIS{33, 11, 'N', ""};
        static constexpr TCampoArquivo DataAdmissao{44, 8, 'N', ""};
        static constexpr TCampoArquivo Categoria{52, 2, 'N', ""};
        // Positions 3 to 53 as a whole.
        static constexpr TCampoArquivo Chave{3, 51, 'N', ""};
    };

    // "40" worker, bond and termination.
    struct Trabalhador {
        // A 70-character name at 54-123, right after the shared key.
        static constexpr TCampoArquivo Nome{54, 70, 'A', ""};
        static constexpr TCampoArquivo AlteracaoCadastral{124, 1, 'A', ""};
        static constexpr TCampoArquivo CTPS{125, 7, 'N', ""};
        static constexpr TCampoArquivo SerieCTPS{132, 5, 'N', ""};
        static constexpr TCampoArquivo DataOpcao{137, 8, 'N', ""};
        static constexpr TCampoArquivo DataNascimento{145, 8, 'N', ""};
        static constexpr TCampoArquivo DataMovimentacao{153, 8, 'N', ""};
        static constexpr TCampoArquivo CodigoMovimentacao{161, 2, 'A', ""};
        static constexpr TCampoArquivo DataDissidio{163, 8, 'N', ""};
        static constexpr TCampoArquivo AvisoPrevio{171, 1, 'N', ""};
        static constexpr TCampoArquivo CBO{172, 6, 'A', ""};
        static constexpr TCampoArquivo Sexo{178, 1, 'N', ""};
        static constexpr TCampoArquivo GrauInstrucao{179, 2, 'N', ""};
        static constexpr TCampoArquivo HorasSemanais{181, 2, 'N', ""};
        static constexpr TCampoArquivo CodigoSaque{183, 3, 'A', ""};
        static constexpr TCampoArquivo DataInicioAviso{186, 8, 'N', ""};
        static constexpr TCampoArquivo ReposicaoVagas{194, 1, 'A', ""};
        // Fifteen-digit amounts hold hundredths, so they have at most 13 integer digits and 2
        // decimals.
        static constexpr TCampoArquivo ValorDissidio{195, 15, 'N', ""};
        static constexpr TCampoArquivo TipoPensao{210, 1, 'A', ""};
        static constexpr TCampoArquivo PercentualPensao{211, 5, 'N', ""};
        static constexpr TCampoArquivo ValorPensao{216, 15, 'N', ""};
        static constexpr TCampoArquivo CPF{231, 11, 'N', ""};
        static constexpr TCampoArquivo Banco{242, 3, 'N', ""};
        static constexpr TCampoArquivo Agencia{245, 4, 'N', ""};
        static constexpr TCampoArquivo Conta{249, 13, 'N', ""};
        // The four bases from 262 to 353 are each an 8-digit due date followed by a 15-digit
        // amount, 23 characters per pair.
        static constexpr TCampoArquivo DataDevidaAnterior{262, 8, 'N', ""};
        static constexpr TCampoArquivo RemuneracaoAnterior{270, 15, 'N', ""};
        static constexpr TCampoArquivo DataDevidaRescisao{285, 8, 'N', ""};
        static constexpr TCampoArquivo RemuneracaoRescisao{293, 15, 'N', ""};
        static constexpr TCampoArquivo DataDevidaAviso{308, 8, 'N', ""};
        static constexpr TCampoArquivo ValorAvisoPrevio{316, 15, 'N', ""};
        static constexpr TCampoArquivo DataDevidaMulta{331, 8, 'N', ""};
        // This amount is the one stored as VR_MULTA_RESCISORIA.
        static constexpr TCampoArquivo BaseMulta{339, 15, 'N', ""};
        static constexpr TCampoArquivo Filler{354, 141, 'A', ""};
    };

    // "42" the twenty amounts: for each part (month before, termination month, notice, fine)
    // deposit, JAM, deposit fine, contribution and contribution fine, 13 digits each from
    // position 54.
    struct Valores {
        // Amounts here are 13 digits, against the 15 of the record 40 bases.
        static constexpr int kPrimeiraPosicao = 54;
        static constexpr int kTamanhoValor = 13;
        static constexpr int kQuantidade = 20;
        // Index 0 starts at 54 and index 19 at 54 + 19 × 13 = 301, ending at 313, so the Filler
        // begins at 314. The index must stay within 0-19; any other value is computed as given and
        // lands on the Filler or the counter.
        static constexpr TCampoArquivo Valor(int indice) {
            return {kPrimeiraPosicao + indice * kTamanhoValor, kTamanhoValor, 'N', ""};
        }
        static constexpr TCampoArquivo Filler{314, 181, 'A', ""};
    };

    // "44", "45", "46" balance complements: up to 21 competence groups (year 4, month 2,
    // deposit 15) from position 54, then "0" up to position 494.
    struct Complemento {
        // Twenty-one groups of 21 characters from 54 end at 54 + 441 - 1 = 494, so a full record
        // leaves nothing to fill with zeros.
        static constexpr int kPrimeiraPosicao = 54;
        // Each group is year 4 + month 2 + deposit 15 = 21 characters.
        static constexpr int kTamanhoGrupo = 21;
        static constexpr int kGruposPorRegistro = 21;
        static constexpr int kUltimaPosicao = 494;
    };

    // "80" employer totals.
    struct TotaisEmpresa {
        static constexpr TCampoArquivo TipoInscricao{3, 1, 'N', ""};
        static constexpr TCampoArquivo Inscricao{4, 14, 'N', ""};
        // Nines fill 18-53, where the company record has zeros and worker records have their key.
        static constexpr TCampoArquivo Noves{18, 36, 'N', ""};
        // All amounts here are 15-digit hundredths.
        static constexpr TCampoArquivo Depositos{54, 15, 'N', ""};
        static constexpr TCampoArquivo JAM{69, 15, 'N', ""};
        static constexpr TCampoArquivo MultasDeposito{84, 15, 'N', ""};
        static constexpr TCampoArquivo Contribuicoes{99, 15, 'N', ""};
        static constexpr TCampoArquivo MultasContribuicao{114, 15, 'N', ""};
        static constexpr TCampoArquivo Remuneracoes{129, 15, 'N', ""};
        static constexpr TCampoArquivo BasesMulta{144, 15, 'N', ""};
        // One six-digit count per record type, from 159 to 200.
        static constexpr TCampoArquivo Registros40{159, 6, 'N', ""};
        static constexpr TCampoArquivo Registros42{165, 6, 'N', ""};
        static constexpr TCampoArquivo Registros44{171, 6, 'N', ""};
        static constexpr TCampoArquivo Registros45{177, 6, 'N', ""};
        static constexpr TCampoArquivo Registros46{183, 6, 'N', ""};
        static constexpr TCampoArquivo Registros50{189, 6, 'N', ""};
        static constexpr TCampoArquivo Registros51{195, 6, 'N', ""};
        static constexpr TCampoArquivo Filler{201, 294, 'A', ""};
    };

    // "90" file totals.
    struct TotaisArquivo {
        // Nines fill 3-53, the whole span of the worker key.
        static constexpr TCampoArquivo Noves{3, 51, 'N', ""};
        // Remuneracoes takes 17 digits and Depositos 16, wider than the 15 of the same company
        // totals.
        static constexpr TCampoArquivo Remuneracoes{54, 17, 'N', ""};
        static constexpr TCampoArquivo Depositos{71, 16, 'N', ""};
        static constexpr TCampoArquivo JAM{87, 15, 'N', ""};
        static constexpr TCampoArquivo MultasDeposito{102, 15, 'N', ""};
        static constexpr TCampoArquivo Contribuicoes{117, 15, 'N', ""};
        static constexpr TCampoArquivo MultasContribuicao{132, 15, 'N', ""};
        static constexpr TCampoArquivo Registros40{147, 6, 'N', ""};
        static constexpr TCampoArquivo Registros42{153, 6, 'N', ""};
        static constexpr TCampoArquivo Registros44{159, 6, 'N', ""};
        static constexpr TCampoArquivo Registros45{165, 6, 'N', ""};
        static constexpr TCampoArquivo Registros46{171, 6, 'N', ""};
        static constexpr TCampoArquivo Registros50{177, 6, 'N', ""};
        static constexpr TCampoArquivo Registros51{183, 6, 'N', ""};
        // 306 characters from 189 end at 494, like every other record's last field.
        static constexpr TCampoArquivo Filler{189, 306, 'A', ""};
    };
};
