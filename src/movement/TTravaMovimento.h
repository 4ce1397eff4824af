#pragma once

class TDBUtils;

// One closing at a time on a shared database. A closing holds the open collection's row
// (SFGTBG01) from the start of its send transaction to its commit or rollback; a second desk that
// starts closing meanwhile is refused at once, before it writes or sends anything, and one that
// starts after the first committed finds the collection closed. A payroll import writes the same
// row in its own transaction, so an import and a closing never run together either.
class TTravaMovimento {
public:
    enum class TSituacao {
        Obtida,      // the row is held until the caller's transaction ends
        EmUso,       // another connection holds or changes it (another desk's closing or import)
        SemMovimento // no collection is open any more (another desk closed it)
    };

    // Runs inside the caller's transaction. Other database failures raise EBancoDados.
    static TSituacao Travar(TDBUtils& banco);
};
