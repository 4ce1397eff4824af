/*
 * Builds the closing-validation inconsistency report by listing the closing rows through
 * TInconsistencia and formatting them with TRelInconsistenciaCarga::Linhas, without the record and
 * line columns.
 */
#include "TRelInconsistenciaFechamento.h"

#include "TConsultasSistema.h"
#include "TInconsistencia.h"
#include "TRelInconsistenciaCarga.h"

TRelInconsistenciaFechamento::TRelInconsistenciaFechamento(TDBUtils& banco) : m_Banco(banco) {}

TRelatorio TRelInconsistenciaFechamento::Montar() const {
    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELATÓRIO DE INCONSISTÊNCIAS DE VALIDAÇÃO DE FECHAMENTO");
    TInconsistencia inconsistencias(&m_Banco);
    // When ListarFechamento returns false, the report holds only its title.
    if (inconsistencias.ListarFechamento())
        TRelInconsistenciaCarga::Linhas(inconsistencias, false, relatorio,
                                        TConsultasSistema(m_Banco).TextoJanelaProrata(false));
    return relatorio;
}
