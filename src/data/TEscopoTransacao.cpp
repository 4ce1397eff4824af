/*
 * m_Iniciou records whether this scope started the transaction; every call acts only then.
 */
#include "TEscopoTransacao.h"

#include "TDBUtils.h"

TEscopoTransacao::TEscopoTransacao(TDBUtils& banco) : m_Banco(banco) {
    if (!m_Banco.InTransaction()) {
        m_Banco.StartTransaction();
        m_Iniciou = true;
    }
}

TEscopoTransacao::~TEscopoTransacao() {
    if (!m_Iniciou)
        return;
    try {
        if (m_Banco.InTransaction())
            m_Banco.Rollback();
    } catch (...) {
        // A rollback that fails leaves nothing to undo: the engine discards the transaction.
    }
}

void TEscopoTransacao::Confirmar() {
    if (!m_Iniciou)
        return;
    m_Banco.Commit();
    // Cleared only after Commit succeeds, so a failed commit is rolled back by the destructor.
    m_Iniciou = false;
}

void TEscopoTransacao::Desfazer() {
    if (!m_Iniciou)
        return;
    // Cleared first, so the destructor never repeats a failed rollback.
    m_Iniciou = false;
    if (m_Banco.InTransaction())
        m_Banco.Rollback();
}
