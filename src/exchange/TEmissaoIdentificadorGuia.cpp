/*
 * Issues guide identifier instants, reserving each identifier in a mutex-guarded set held by one
 * process-wide instance.
 */
#include "TEmissaoIdentificadorGuia.h"

#include "TCodigoBarras.h"

QDateTime TEmissaoIdentificadorGuia::Emitir(qint64 inscricao, TRelogio& relogio, const TGravado& gravado) {
    for (;;) {
        const QDateTime agora = relogio.Agora();
        const QString identificador = TCodigoBarras::CampoLivre(inscricao, agora);
        if (identificador.isEmpty())
            return agora;
        // The identifier is reserved before the stored check, so one found stored stays reserved;
        // a clash at 10:00:00.300 waits 700 ms, reaching the next second.
        if (Reservar(identificador) && !(gravado && gravado(identificador)))
            return agora;
        // Taken: the next second gives another identifier.
        relogio.Esperar(1000 - agora.time().msec());
    }
}

bool TEmissaoIdentificadorGuia::Reservar(const QString& identificador) {
    const std::lock_guard<std::mutex> trava(m_Mutex);
    if (m_Emitidos.contains(identificador))
        return false;
    m_Emitidos.insert(identificador);
    return true;
}

TEmissaoIdentificadorGuia& TEmissaoIdentificadorGuia::Processo() {
    static TEmissaoIdentificadorGuia emissao;
    return emissao;
}
