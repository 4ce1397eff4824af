/*
 * Renders one page of any TDocumento into an RGB image at a chosen width, preparing the painter
 * the same way as every other device.
 */
#include "TImagemDocumento.h"

#include "TDocumento.h"

#include <QPainter>

QImage TImagemDocumento::Pagina(const TDocumento& documento, int pagina, int largura) {
    if (pagina < 0 || pagina >= documento.Paginas() || largura <= 0)
        return QImage();
    const QSize folha = TDocumento::Folha(documento.Paisagem());
    // The height keeps the sheet's proportions, with the product taken in 64 bits; for example,
    // 1050 pixels wide upright gives 1050 * 2970 / 2100 = 1485.
    const int altura = static_cast<int>(static_cast<qint64>(largura) * folha.height() / folha.width());
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    TDocumento::Preparar(pintor, imagem.size(), documento.Paisagem());
    documento.DesenharPagina(pintor, pagina);
    return imagem;
}
