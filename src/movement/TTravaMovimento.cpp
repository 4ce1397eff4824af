/*
 * Takes the lock on the open collection's row with a locking select, and tells an empty table
 * apart from a row held by another connection.
 */
#include "TTravaMovimento.h"

#include "EBancoDados.h"
#include "TDBUtils.h"

TTravaMovimento::TSituacao TTravaMovimento::Travar(TDBUtils& banco) {
    try {
        const auto abertura =
            banco.Query(QStringLiteral("SELECT DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO WITH LOCK"));
        return abertura->Vazio() ? TSituacao::SemMovimento : TSituacao::Obtida;
    } catch (const EBancoDados& falha) {
        if (falha.EmUsoPorOutraConexao())
            return TSituacao::EmUso;
        throw;
    }
}
