#pragma once

class TDBUtils;

// The transaction of a multi-statement operation: starts the default transaction when none
// is active and then owns it — Confirmar commits it, and leaving the scope without
// Confirmar (a failure) rolls it back. Inside a caller's transaction it does nothing: the
// caller commits or rolls back.
class TEscopoTransacao {
public:
    explicit TEscopoTransacao(TDBUtils& banco);
    ~TEscopoTransacao();
    TEscopoTransacao(const TEscopoTransacao&) = delete;
    TEscopoTransacao& operator=(const TEscopoTransacao&) = delete;

    // Commits when this scope started the transaction.
    void Confirmar();
    // Rolls back at once when this scope started the transaction.
    void Desfazer();
    bool IniciouTransacao() const { return m_Iniciou; }

private:
    TDBUtils& m_Banco;
    bool m_Iniciou = false;
};
