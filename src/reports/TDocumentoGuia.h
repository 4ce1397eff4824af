#pragma once

#include "TCabecalhoImpressao.h"
#include "TDocumento.h"
#include "TGuiaImpressa.h"

#include <QImage>
#include <QRect>
#include <vector>

// The company guides, one page each: the company's copy ("Via Empresa", bar code with wide
// elements of 2 units) over the bank's copy ("Via Banco", wide elements of 3 units, the
// warning not to receive after the due date and the bank's logo when there is one), each with
// every numbered field, the digit line, the bar code and the box for the mechanical
// authentication.
class TDocumentoGuia : public TDocumento {
public:
    // Page units (tenths of a millimetre) per bar code unit.
    static constexpr double kUnidadeBarras = 4.0;

    TDocumentoGuia(std::vector<TGuiaImpressa> guias, TCabecalhoImpressao cabecalho, QImage logo = QImage());

    QString Titulo() const override { return QStringLiteral("ZORV - Tresvalde"); }
    bool Paisagem() const override { return false; }
    int Paginas() const override { return static_cast<int>(m_Guias.size()); }
    void DesenharPagina(QPainter& pintor, int pagina) const override;

    // Where the bar code of a copy (0 = company, 1 = bank) lies on the page, in page units.
    static QRectF AreaCodigoBarras(int via, const QString& codigoBarras);
    // Where the bank's logo lies on the page (top left of the bank's copy), in page units.
    static QRect AreaLogo();

private:
    void DesenharVia(QPainter& pintor, const TGuiaImpressa& guia, int via) const;

    std::vector<TGuiaImpressa> m_Guias;
    TCabecalhoImpressao m_Cabecalho;
    QImage m_Logo;
};
