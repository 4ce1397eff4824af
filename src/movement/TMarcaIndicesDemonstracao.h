#pragma once

#include <QDate>
#include <QString>

class TDBUtils;

// The mark that the index tables hold the synthetic figures of the demonstration
// (TIndicesDemonstracao) and not the bank's: one row of the program's own table
// ZORV_INDICES_DEMONSTRACAO with the edital month. The demonstration sets it with its fill, the
// import of the official tables clears it; the status, the main window and the opening show it,
// and a closing that would really transmit is refused while it is set. A database created
// before the table existed reads as not marked and gets the table at the next fill.
class TMarcaIndicesDemonstracao {
public:
    explicit TMarcaIndicesDemonstracao(TDBUtils& banco);

    // Creates the table when the database lacks it. Data definition cannot share the fill's
    // transaction, so it runs only outside one (inside one a missing table is left missing).
    // Database failures are passed on (EBancoDados).
    void GarantirTabela();
    // Sets the mark for the edital month, in the caller's transaction when there is one.
    void Marcar(const QDate& edital);
    // Clears the mark (the official tables were loaded); nothing to do without the table.
    void Limpar();
    // Whether the mark is set; Edital() then holds its month.
    bool Marcada();
    const QDate& Edital() const { return m_Edital; }

    // What every screen shows while the mark is set.
    static QString Aviso(const QDate& edital);
    // Why a closing that would transmit is refused, and what to do.
    static QString TextoRecusaFechamento();

private:
    bool TabelaExiste();

    TDBUtils& m_Banco;
    QDate m_Edital;
};
