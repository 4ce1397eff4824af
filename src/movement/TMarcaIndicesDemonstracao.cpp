/*
 * Keeps the demonstration mark as one row in its own table and checks for the table in the
 * Firebird catalogue before reading or clearing it. A database that lacks the table therefore
 * still answers Marcada and Limpar without error. Marcar does not check for the table, so
 * GarantirTabela has to be called before it.
 */
#include "TMarcaIndicesDemonstracao.h"

#include "TDBUtils.h"

namespace {
const QString kTabela = QStringLiteral("ZORV_INDICES_DEMONSTRACAO");
} // namespace

TMarcaIndicesDemonstracao::TMarcaIndicesDemonstracao(TDBUtils& banco) : m_Banco(banco) {}

bool TMarcaIndicesDemonstracao::TabelaExiste() {
    // The catalogue has one row per table name; no row means the table was never created.
    return !m_Banco
                .Query(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {kTabela})
                ->Vazio();
}

void TMarcaIndicesDemonstracao::GarantirTabela() {
    if (m_Banco.InTransaction() || TabelaExiste())
        return;
    m_Banco.Execute(QStringLiteral("CREATE TABLE ZORV_INDICES_DEMONSTRACAO (DT_EDITAL DATE NOT NULL)"));
}

void TMarcaIndicesDemonstracao::Marcar(const QDate& edital) {
    // Deleting first keeps at most one row, so the FIRST 1 read in Marcada gets the month last
    // set.
    m_Banco.Execute(QStringLiteral("DELETE FROM ZORV_INDICES_DEMONSTRACAO"));
    // Only the month is kept: an edital on day 17 of a month is stored as day 1 of that month.
    const QDate mes(edital.year(), edital.month(), 1);
    m_Banco.Execute(QStringLiteral("INSERT INTO ZORV_INDICES_DEMONSTRACAO (DT_EDITAL) VALUES (?)"),
                    {TValor::Data(mes)});
}

void TMarcaIndicesDemonstracao::Limpar() {
    if (TabelaExiste())
        m_Banco.Execute(QStringLiteral("DELETE FROM ZORV_INDICES_DEMONSTRACAO"));
}

bool TMarcaIndicesDemonstracao::Marcada() {
    // Cleared first so that a false answer never leaves an earlier month in Edital().
    m_Edital = QDate();
    if (!TabelaExiste())
        return false;
    const auto linhas =
        m_Banco.Query(QStringLiteral("SELECT FIRST 1 DT_EDITAL FROM ZORV_INDICES_DEMONSTRACAO"));
    if (linhas->Vazio())
        return false;
    m_Edital = linhas->Valor(0).AsDate();
    return true;
}

QString TMarcaIndicesDemonstracao::Aviso(const QDate& edital) {
    // The month is shown as MM/yyyy, which fits the first-of-month date that Marcar stores.
    return QStringLiteral(
               "Tabelas de índices de DEMONSTRAÇÃO (edital %1): valores fictícios, não são valores "
               "devidos.")
        .arg(edital.toString(QStringLiteral("MM/yyyy")));
}

QString TMarcaIndicesDemonstracao::TextoRecusaFechamento() {
    return QStringLiteral(
        "As tabelas de índices do FGTS são de demonstração (zorv-cli indices demo): um arquivo calculado "
        "com elas não pode ser transmitido. Carregue as tabelas oficiais de índices pelo menu "
        "Utilitários > Importar > Índices do FGTS e feche novamente; para ensaiar o fechamento sem "
        "transmitir, use o modo de teste (SELECIONA_ARQUIVO_TELVIA=N no VASK.ini, ou zorv-cli fechar "
        "--sem-canal).");
}
