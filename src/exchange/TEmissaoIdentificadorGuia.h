#pragma once

#include "TRelogio.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <functional>
#include <mutex>

// Hands out the instants of guide identifiers so that no two guides ever share one. An
// identifier names its second and digits 2 to 8 of the inscription (TCodigoBarras::CampoLivre),
// so a new one is taken at the current time and waits only when that identifier was already
// issued here or is stored with a guide, and then only until the next second begins. Employers
// of different roots closed in the same second do not wait at all.
//
// What was issued is remembered for the life of the object, failed runs included: a closing
// retried right after a failure (whose guides were rolled back but whose file may have reached
// the bank) never repeats an identifier of the failed run. The program keeps one for the whole
// process (Processo()); a test keeps its own.
class TEmissaoIdentificadorGuia {
public:
    // Whether a stored guide carries the identifier; may raise when it cannot be told.
    using TGravado = std::function<bool(const QString& identificador)>;

    // The instant of a new identifier of the inscription, read from the clock after the waits
    // needed. A negative inscription has no identifier: the current instant, nothing remembered.
    QDateTime Emitir(qint64 inscricao, TRelogio& relogio, const TGravado& gravado = {});

    static TEmissaoIdentificadorGuia& Processo();

private:
    // Remembers the identifier; false when it was already issued.
    bool Reservar(const QString& identificador);

    std::mutex m_Mutex;
    QSet<QString> m_Emitidos;
};
