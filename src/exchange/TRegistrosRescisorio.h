#pragma once

#include "TDataHora.h"
#include "TRegistroArquivo.h"
#include "TTotaisRescisorio.h"

#include <QDateTime>
#include <QString>

class TEmpresa;
class TRescisao;
class TResponsavel;
class TVinculo;

// The records of the rescission transmission file, each filled from the register: the header
// 00, the employer 10, the worker 40 with its amounts 42 and balance complements 44 to 46, the
// employer totals 80 and the file totals 90. The record counter (positions 495-500) is left to
// whoever adds the record to the file.
class TRegistrosRescisorio {
public:
    // The bar code an employer's record 10 carries until its guide is known.
    static QString CodigoBarrasProvisorio();

    // The header without its file identifier (positions 341-370 blank), which is computed from
    // its positions 1-340.
    static TRegistroArquivo Cabecalho(TResponsavel& responsavel, const QString& versao, TDateTime pagamento,
                                      const QDateTime& geracao, const QString& certificado);
    // The system version as the header writes it: the dots removed, at most five characters.
    static QString VersaoCabecalho(const QString& versao);

    // The employer with the provisional bar code and zero check digits.
    static TRegistroArquivo Empresa(TEmpresa& empresa);
    // The employer's record with its guide's bar code at 217-260 and the four block check
    // digits at 285-288.
    static QString CompletarEmpresa(const QString& linha, const QString& codigoBarras);

    // The worker of the loaded bond, its termination record after the calculation, "S" or "N"
    // for a pending registration change and the calculation's fine base. An alimony type
    // other than "N", "P" or "V" leaves out positions 211-230.
    static TRegistroArquivo Trabalhador(TVinculo& vinculo, bool alteracaoCadastral, double baseMulta);
    // The twenty computed amounts of the termination record, under the worker key (positions
    // 3-53) of the worker's record.
    static TRegistroArquivo Valores(const QString& linhaTrabalhador, const TRescisao& rescisao);

    // An empty record of balance complements of the kind (1: "44", 2: "45", 3: "46") under the
    // worker key.
    static TRegistroArquivo Complemento(int tipo, const QString& linhaTrabalhador);
    // The competence group at the position (0 to 20) of a complement record.
    static void GrupoComplemento(TRegistroArquivo& registro, int grupo, int ano, int mes, double deposito);
    // "0" from the end of the groups written up to position 494.
    static void FecharComplemento(TRegistroArquivo& registro, int grupos);

    static TRegistroArquivo TotaisEmpresa(int tipoInscricao, qint64 inscricao,
                                          const TTotaisRescisorio& totais);
    static TRegistroArquivo TotaisArquivo(const TTotaisRescisorio& totais);

    // The bond's amounts added to the employer's sums.
    static void SomarVinculo(TTotaisRescisorio& totais, const TRescisao& rescisao, double baseMulta);
};
