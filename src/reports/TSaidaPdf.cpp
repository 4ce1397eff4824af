/*
 * Writes a TDocumento to PDF: it opens the file itself, points a QPdfWriter at it and draws each
 * page through one painter.
 */
#include "TSaidaPdf.h"

#include "TDocumento.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

bool TSaidaPdf::Gravar(const TDocumento& documento, const QString& caminho, QString& erro) {
    QFile arquivo(caminho);
    // The file is opened here, before the writer exists, so the message can carry the system's
    // reason for the failure.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        erro = QStringLiteral("Não foi possível gravar \"%1\": %2. Escolha outra pasta ou outro nome.")
                   .arg(caminho, arquivo.errorString());
        return false;
    }
    QPdfWriter escritor(&arquivo);
    escritor.setTitle(documento.Titulo());
    escritor.setCreator(QStringLiteral("ZORV"));
    escritor.setResolution(300);
    // Zero margins give the document the whole A4 sheet, in landscape when it asks for it, at 300
    // dots per inch.
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       documento.Paisagem() ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0)));
    QPainter pintor;
    if (!pintor.begin(&escritor)) {
        erro =
            QStringLiteral("Não foi possível gravar \"%1\". Escolha outra pasta ou outro nome.").arg(caminho);
        return false;
    }
    for (int pagina = 0; pagina < documento.Paginas(); ++pagina) {
        if (pagina > 0)
            escritor.newPage();
        // The save and restore around each page stop the painter state set by Preparar and the
        // drawing from carrying over to the next page.
        pintor.save();
        TDocumento::Preparar(pintor, QSize(escritor.width(), escritor.height()), documento.Paisagem());
        documento.DesenharPagina(pintor, pagina);
        pintor.restore();
    }
    pintor.end();
    arquivo.close();
    // Checked after close, so a failure while flushing the written pages is still reported.
    if (arquivo.error() != QFileDevice::NoError) {
        erro = QStringLiteral("Falha ao gravar \"%1\": %2.").arg(caminho, arquivo.errorString());
        return false;
    }
    return true;
}
