/*
 * Splits the channel's certificate text into an inscription type and number. It also wraps the
 * channel call so that a raised std::exception becomes result -1 instead of leaving Obter.
 */
#include "TInfoCertificado.h"

#include "TUtilitarios.h"

#include <exception>

namespace {
qint64 Numero(const QString& texto) {
    bool ok = false;
    const qint64 numero = texto.toLongLong(&ok);
    // Negative numbers also become 0.
    return ok && numero >= 0 ? numero : 0;
}
} // namespace

TRetInfoCert TInfoCertificado::Interpretar(int resultado, const QString& texto) {
    TRetInfoCert info;
    info.resultado = resultado;
    info.texto = texto;
    if (resultado != 0)
        return info;
    const qint64 tipo = Numero(texto.left(2));
    // A known type still needs 16 characters; a shorter text returns with type and number 0.
    if (tipo == 1 && texto.size() >= 16)
        info.inscricao = Numero(texto.mid(2, 14));
    else if (tipo == 2 && texto.size() >= 16)
        info.inscricao = Numero(texto.mid(4, 12));
    else
        return info;
    info.tipoInscricao = static_cast<qint32>(tipo);
    return info;
}

TRetInfoCert TInfoCertificado::Obter(TUtilitarios& utilitarios) {
    try {
        QString texto;
        const int resultado = utilitarios.ObterInfoCertVASK(texto);
        return Interpretar(resultado, texto);
    } catch (const std::exception&) {
        TRetInfoCert falha;
        falha.resultado = -1;
        return falha;
    }
}
