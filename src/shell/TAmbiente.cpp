/*
 * Reads the two dates the environment keeps from the database. Each is taken from the first row of
 * its query, or is NullDate when the query returns no rows.
 */
#include "TAmbiente.h"

#include "TDBUtils.h"

namespace {
TDateTime PrimeiraData(TDBUtils& banco, const QString& sql, const QString& coluna) {
    auto resultado = banco.Query(sql);
    if (resultado->Vazio())
        return NullDate;
    return resultado->Campo(coluna).AsDateTime();
}
} // namespace

TAmbiente& TAmbiente::Instancia() {
    // Created on the first call and shared by every caller after that.
    static TAmbiente ambiente;
    return ambiente;
}

void TAmbiente::RecarregarDatas(TDBUtils& banco) {
    m_DataEditalProrata = PrimeiraData(
        banco,
        QStringLiteral("SELECT DISTINCT DT_EDITAL_PRORATA AS DATA_EDITAL FROM SFGTBT18_INDICE_PRORATA"),
        QStringLiteral("DATA_EDITAL"));
    m_DataPagamento =
        PrimeiraData(banco, QStringLiteral("SELECT DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO"),
                     QStringLiteral("DT_PAGAMENTO"));
}
