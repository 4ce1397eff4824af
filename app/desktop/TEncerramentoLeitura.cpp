/*
 * Hooks the thread's event dispatcher so that the access object's read transaction ends each time
 * the loop is about to wait.
 */
#include "TEncerramentoLeitura.h"

#include "TDBUtils.h"

#include <QAbstractEventDispatcher>

TEncerramentoLeitura::TEncerramentoLeitura(std::function<TDBUtils*()> banco) : m_Banco(std::move(banco)) {
    // An empty callable falls back to TDBUtils::AccessInstance.
    if (!m_Banco)
        m_Banco = [] { return TDBUtils::AccessInstance(0); };
    // With no dispatcher, no connection is made and no read is ever ended by this object.
    if (QAbstractEventDispatcher* despachante = QAbstractEventDispatcher::instance())
        m_Ligacao = QObject::connect(despachante, &QAbstractEventDispatcher::aboutToBlock, [this] {
            if (TDBUtils* atual = m_Banco())
                atual->EncerrarLeitura();
        });
}

TEncerramentoLeitura::~TEncerramentoLeitura() {
    // Disconnecting stops the lambda, which captures this, from running after destruction.
    QObject::disconnect(m_Ligacao);
}
