#pragma once

#include "TCabecalhoImpressao.h"
#include "TComprovanteImpresso.h"
#include "TDocumento.h"

#include <vector>

// The worker receipts, one page each: title and identifier, the employer's and the worker's
// data, the financial grid with the two totals and the note, and the payment section of a
// settled guide.
class TDocumentoComprovante : public TDocumento {
public:
    TDocumentoComprovante(std::vector<TComprovanteImpresso> comprovantes, TCabecalhoImpressao cabecalho);

    QString Titulo() const override;
    bool Paisagem() const override { return false; }
    int Paginas() const override { return static_cast<int>(m_Comprovantes.size()); }
    void DesenharPagina(QPainter& pintor, int pagina) const override;

private:
    std::vector<TComprovanteImpresso> m_Comprovantes;
    TCabecalhoImpressao m_Cabecalho;
};
