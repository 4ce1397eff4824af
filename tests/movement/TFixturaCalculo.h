/*
 * Inline helpers that each issue one or a few statements through TDBUtils::Execute. Their defaults
 * let a test state only the values it cares about. The company, the bond and the opening all
 * default to inscription type 1 and kCNPJ, so rows written by different helpers join without extra
 * arguments.
 */
#pragma once

#include "TDBUtils.h"
#include "TDataHora.h"

#include <QDate>
#include <QList>
#include <QString>

// Rows of the register and of the index tables written straight into a test database for the
// calculation and the balance complements: a company, a bond with its termination record, the
// opening, a few working days and single index rows. Every statement binds its values.
namespace TFixturaCalculo {

inline constexpr qint64 kCNPJ = 11222333000181LL;
inline constexpr qint64 kPIS = 12345678919LL;

// The calculation API takes TDateTime. Dia builds one from calendar parts so that expectations
// read as plain dates.
inline TDateTime Dia(int ano, int mes, int dia) {
    return TDataHora::DeData(QDate(ano, mes, dia));
}

// The defaults give a type-1 company under kCNPJ. The company state is always written as 'E'.
inline void InserirEmpresa(TDBUtils& banco, int fpas = 507, int simples = 1, int tipo = 1,
                           qint64 inscricao = kCNPJ) {
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_SIMPLES, "
                       "NU_INSS, NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?, ?, 'E')"),
        {tipo, inscricao, simples, fpas, QStringLiteral("EMPRESA TESTE")});
}

// The weekdays from `de` to `ate`, except the holidays.
inline void InserirDiasUteis(TDBUtils& banco, const QDate& de, const QDate& ate,
                             const QList<QDate>& feriados = {}) {
    // QDate numbers Monday to Friday as 1 to 5, so weekends are skipped. Both ends are included,
    // and if de comes after ate nothing is inserted. Example: 1 to 31 August 2010 starts on a
    // Sunday, so nine weekend days are dropped and 22 rows are written.
    for (QDate dia = de; dia <= ate; dia = dia.addDays(1))
        if (dia.dayOfWeek() <= 5 && !feriados.contains(dia))
            banco.Execute(QStringLiteral("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)"),
                          {TValor::Data(dia)});
}

inline void Abrir(TDBUtils& banco, const QDate& pagamento) {
    // Deleting first leaves exactly one opening after the call.
    banco.Execute(QStringLiteral("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO"));
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                       "DT_PAGAMENTO) VALUES (1, ?, ?)"),
        {kCNPJ, TValor::Data(pagamento)});
}

// One simplified-index row: every JAM column `jam`, every simplified column `simplificado`.
inline void InserirSimplificado(TDBUtils& banco, const QDate& edital, const QDate& competencia, double jam,
                                double simplificado = 1) {
    // Column names and placeholders are built up together, one per name, after the two date
    // columns, so they always line up.
    QString colunas;
    QString marcas;
    TParametros parametros{TValor::Data(edital), TValor::Data(competencia)};
    const char* nomes[] = {"IN_JAM_OPCAO_67",
                           "IN_JAM_OPCAO_68",
                           "IN_JAM_OPCAO_69",
                           "IN_JAM_OPCAO_70",
                           "IN_JAM_OPCAO_ATE_0971",
                           "IN_JAM_OPCAO_MAIOR_0971",
                           "IN_SIMPLIFICADO_1_OPCAO_67",
                           "IN_SIMPLIFICADO_2_OPCAO_67",
                           "IN_SIMPLIFICADO_1_OPCAO_68",
                           "IN_SIMPLIFICADO_2_OPCAO_68",
                           "IN_SIMPLIFICADO_1_OPCAO_69",
                           "IN_SIMPLIFICADO_2_OPCAO_69",
                           "IN_SIMPLIFICADO_1_OPCAO_70",
                           "IN_SIMPLIFICADO_2_OPCAO_70",
                           "IN_SMPLO_1_OPCAO_ATE_0971",
                           "IN_SMPLO_2_OPCAO_ATE_0971",
                           "IN_SMPLO_1_OPCAO_MAIOR_0971",
                           "IN_SMPLO_2_OPCAO_MAIOR_0971"};
    // The bound 18 is the number of names in the list. Indexes 0 to 5 are the JAM columns and take
    // jam; the other twelve take simplificado.
    for (int i = 0; i < 18; ++i) {
        colunas += QStringLiteral(", ") + QLatin1String(nomes[i]);
        marcas += QStringLiteral(", ?");
        parametros.emplace_back(i < 6 ? jam : simplificado);
    }
    // Only names from the fixed list go into the SQL text; every value is bound.
    banco.Execute(
        "INSERT INTO SFGTBT17_INDICE_SIMPLIFICADO (DT_EDITAL_SIMPLIFICADO, DT_COMPETENCIA_SIMPLIFICADO" +
            colunas + ") VALUES (?, ?" + marcas + ")",
        parametros);
}

// One guide-index row, keyed by edital, due date and collection date, with the index and the
// fine's index.
inline void InserirGuia(TDBUtils& banco, const QDate& edital, const QDate& vencimento, const QDate& pagamento,
                        double indice, double indiceMulta) {
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBT16_INDICE_GUIA_RESCISORIA (DT_EDITAL_GUIA, DT_VENCIMENTO, "
                       "DT_RCLTO_INDICE_RESCISORIA, VR_INDICE, VR_INDICE_MULTA_RESCISORIA) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {TValor::Data(edital), TValor::Data(vencimento), TValor::Data(pagamento), indice, indiceMulta});
}

// One pro-rata row for a collection date, holding its three lateness factors.
inline void InserirProrata(TDBUtils& banco, const QDate& edital, const QDate& pagamento, double doisMeses,
                           double umMes, double mes) {
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                       "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, ?, ?, ?)"),
        {TValor::Data(edital), TValor::Data(pagamento), doisMeses, umMes, mes});
}

// A bond and its termination record.
struct TDadosVinculo {
    // The defaults describe a category-1 bond with movement "I1" and state 1, dismissed after
    // several years.
    int categoria = 1;
    QDate admissao = QDate(2001, 3, 1);
    QDate opcao = QDate(2001, 3, 1);
    QDate rescisao = QDate(2010, 5, 20);
    int aviso = 1;
    QString movimento = QStringLiteral("I1");
    int estado = 1;
    qint64 pis = kPIS;
    // Termination record.
    double anterior = 1000;
    double mesRescisao = 500;
    double avisoPrevio = 0;
    double saldo = 2000;
    QString origemSaldo = QStringLiteral("E");
    // An invalid date, the default, is written as NULL.
    QDate dissidio;
    double valorDissidio = 0;
    double complementos = 0;
};

inline void InserirVinculo(TDBUtils& banco, const TDadosVinculo& d) {
    // This uses Firebird's UPDATE OR INSERT ... MATCHING, so several bonds can share one worker
    // row without a duplicate-key error.
    banco.Execute(
        QStringLiteral("UPDATE OR INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?) "
                       "MATCHING (NU_PIS)"),
        {d.pis, QStringLiteral("TRABALHADOR")});
    // The same admission value keys both the bond row and the termination row, so the two match.
    const TValor admissao = TValor::Data(d.admissao);
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                       "NU_CATEGORIA, DT_ADMISSAO_VINCULO, CO_MOVIMENTACAO, DT_OPCAO, IC_AVISO_PREVIO, "
                       "IC_ESTADO_MOVIMENTO, DT_MOVIMENTACAO_VINCULO) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {kCNPJ, d.pis, d.categoria, admissao, d.movimento, TValor::Data(d.opcao), d.aviso, d.estado,
         TValor::Data(d.rescisao)});
    banco.Execute(
        QStringLiteral(
            "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_DISSIDIO, VR_DISSIDIO, VR_REMUNERACAO_ANTERIOR_RSCSO, "
            "VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, VR_SALDO_RESCISORIO, IC_ORIGEM_SALDO_RESCISORIO, "
            "VR_DEPOSITO_CMPLO_SALDO, IC_TIPO_PNSO_ALMNA) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "'N')"),
        {kCNPJ, d.pis, d.categoria, admissao,
         d.dissidio.isValid() ? TValor::Data(d.dissidio) : TValor::Nulo(), d.valorDissidio, d.anterior,
         d.mesRescisao, d.avisoPrevio, d.saldo, d.origemSaldo, d.complementos});
}

// Reads the first column of the first row as an integer, which suits COUNT(*) queries.
inline int Contar(TDBUtils& banco, const QString& sql, const TParametros& parametros = {}) {
    return banco.Query(sql, parametros)->Valor(0).AsInteger();
}

} // namespace TFixturaCalculo
