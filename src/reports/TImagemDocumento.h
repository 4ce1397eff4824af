#pragma once

#include <QImage>

class TDocumento;

// A page of a document drawn into a picture (the preview, the screenshots and the tests).
class TImagemDocumento {
public:
    // The page drawn on white, `largura` pixels wide (the height follows the sheet); a null
    // image for a page the document does not have.
    static QImage Pagina(const TDocumento& documento, int pagina, int largura);
};
