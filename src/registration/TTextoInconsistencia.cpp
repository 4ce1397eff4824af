/*
 * Builds an inconsistency's display text by putting the trimmed field content in place of every
 * '&' of the trimmed catalogue message.
 */
#include "TTextoInconsistencia.h"

#include "TInconsistencia.h"

QString TTextoInconsistencia::Texto(const QString& mensagem, const QString& conteudo) {
    QString texto = mensagem.trimmed();
    texto.replace(QLatin1Char('&'), conteudo.trimmed());
    return texto.trimmed();
}

QString TTextoInconsistencia::Texto(TInconsistencia& inconsistencia) {
    // Without a current row or a DE_MENSAGEM column the message is empty, so the text is empty.
    const QString mensagem = inconsistencia.PossuiResultado() && !inconsistencia.Fim() &&
                                     inconsistencia.PossuiCampo(QStringLiteral("DE_MENSAGEM"))
                                 ? inconsistencia.Campo(QStringLiteral("DE_MENSAGEM")).AsString()
                                 : QString();
    return Texto(mensagem, inconsistencia.ConteudoCampo());
}
