#pragma once

#include <QMetaObject>
#include <functional>

class TDBUtils;

// The end of the user's unit of work in the desktop program: each time the event loop of the
// thread that makes this object is about to wait for the next event (the command the user gave
// is done), the access object's read transaction ends, so reads made between two waits share
// one transaction and none outlives the command. A task's thread reading at that moment keeps
// its transaction (the access object never ends it under a statement).
class TEncerramentoLeitura {
public:
    // The access object at each wait (none: nothing to end); by default the process-wide one.
    explicit TEncerramentoLeitura(std::function<TDBUtils*()> banco = {});
    ~TEncerramentoLeitura();
    TEncerramentoLeitura(const TEncerramentoLeitura&) = delete;
    TEncerramentoLeitura& operator=(const TEncerramentoLeitura&) = delete;

private:
    std::function<TDBUtils*()> m_Banco;
    QMetaObject::Connection m_Ligacao;
};
