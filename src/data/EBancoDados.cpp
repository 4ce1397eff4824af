/*
 * Stores the engine's message, code and advice. EmUsoPorOutraConexao matches the code against the
 * lock, update-conflict, deadlock and lock-timeout codes of ibase.h.
 */
#include "EBancoDados.h"

#include <ibase.h>

EBancoDados::EBancoDados(QString mensagemTecnica, long codigo, QString explicacao)
    : EExcecao(std::move(mensagemTecnica)), m_Codigo(codigo), m_Explicacao(std::move(explicacao)) {}

bool EBancoDados::EmUsoPorOutraConexao() const {
    return m_Codigo == isc_lock_conflict || m_Codigo == isc_update_conflict || m_Codigo == isc_deadlock ||
           m_Codigo == isc_lock_timeout;
}
