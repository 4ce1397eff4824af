#pragma once

#include "TCabecalhoImpressao.h"
#include "TDocumento.h"
#include "TPaginacaoRelatorio.h"
#include "TRelatorio.h"

#include <vector>

// Lays a listing on A4 pages: on every page the header (program and version, title and
// subtitle, "DATA:", "HORA:", "PAG: 001/003", "Versão do Aplicativo: …", the report's own
// header lines and the column titles), then the lines that fit (group headers in bold over a
// shaded band, details in their columns, totals in bold with their value against the right
// edge).
class TRenderizadorRelatorio : public TDocumento {
public:
    TRenderizadorRelatorio(TRelatorio relatorio, TCabecalhoImpressao cabecalho);

    QString Titulo() const override { return m_Relatorio.titulo; }
    bool Paisagem() const override { return m_Relatorio.paisagem; }
    int Paginas() const override { return static_cast<int>(m_Inicios.size()); }
    void DesenharPagina(QPainter& pintor, int pagina) const override;

    const TRelatorio& Relatorio() const { return m_Relatorio; }
    // The index of the first line of each page.
    const std::vector<int>& Inicios() const { return m_Inicios; }

    // Heights in tenths of a millimetre.
    static TPaginacaoRelatorio::TAlturas Alturas();
    static constexpr int kMargem = 100;

private:
    int AlturaCabecalho() const;
    int DesenharCabecalho(QPainter& pintor, int pagina) const;
    void DesenharLinha(QPainter& pintor, const TLinhaRelatorio& linha, int y) const;

    TRelatorio m_Relatorio;
    TCabecalhoImpressao m_Cabecalho;
    std::vector<int> m_Inicios;
    std::vector<int> m_Colunas; // left edge of each column, and the right edge of the last
};
