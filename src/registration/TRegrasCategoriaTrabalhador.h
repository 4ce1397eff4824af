#pragma once

#include "TDataHora.h"

#include <QString>

// The rules of the worker entry tied to the category the user chooses: which fields the
// category leaves open, and the values it fixes, empties or gives back. One object per entry,
// because the work card set aside for category 5 is given back when the user leaves it.
class TRegrasCategoriaTrabalhador {
public:
    // The CBO of a domestic worker (category 6).
    static inline const QString CBODomestico = QStringLiteral("005121");

    // The values of the entry that a category choice may change.
    struct TCampos {
        QString cbo;
        QString codigoMovimentacao;
        QString ctps;
        QString serieCtps;
        TDateTime admissao = NullDate;
        TDateTime opcao = NullDate;
    };

    // Categories 1, 3, 4 and 7 close the option date (their FGTS option is the admission); the
    // others leave it open.
    static bool DataOpcaoAberta(int categoria);
    // Category 6 closes the CBO (it is fixed at "005121").
    static bool CBOAberto(int categoria);
    // Category 5 (a director without a work card) closes the work card number and series.
    static bool CTPSAberta(int categoria);

    // The user chose a category. Category 6 fixes the CBO at "005121"; any other empties a CBO
    // of "005121" and a movement code "I4". Category 5 sets the work card number and series
    // aside and empties them; choosing another category afterwards gives them back. A category
    // that closes the option date makes it the admission date.
    void EscolherCategoria(int categoria, TCampos& campos);
    // The admission date was typed: an option date closed by the category follows it.
    static void InformarAdmissao(int categoria, TCampos& campos);
    // Forgets a work card set aside (another record is shown).
    void Reiniciar();

private:
    bool m_CTPSGuardada = false;
    QString m_CTPS;
    QString m_SerieCTPS;
};
