#pragma once

#include <QImage>
#include <QString>
#include <vector>

// Reads an interleaved 2 of 5 code back from the pixels of one row of a drawn image: the runs
// of dark and light pixels between the first and the last dark one, each taken as narrow or
// wide against the start pattern's narrow width. Answers the digits (empty when the runs are
// not a well-formed code) and the measured ratio of wide to narrow.
struct TLeituraBarras {
    QString digitos;
    double razao = 0;
};

inline TLeituraBarras LerBarras(const QImage& imagem, int y, int xInicio = 0, int xFim = -1) {
    static const char* kPadroes[10] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                       "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
    if (xFim < 0)
        xFim = imagem.width();
    auto escuro = [&](int x) { return qGray(imagem.pixel(x, y)) < 128; };
    std::vector<int> corridas;
    int x = xInicio;
    while (x < xFim && !escuro(x))
        ++x;
    while (x < xFim) {
        const bool cor = escuro(x);
        int tamanho = 0;
        while (x < xFim && escuro(x) == cor) {
            ++tamanho;
            ++x;
        }
        corridas.push_back(tamanho);
    }
    if (corridas.size() % 2 == 0 && !corridas.empty())
        corridas.pop_back(); // the light run after the last bar is not part of the code
    TLeituraBarras leitura;
    if (corridas.size() < 7 || corridas.size() % 10 != 7)
        return leitura;
    const double estreito = (corridas[0] + corridas[1] + corridas[2] + corridas[3]) / 4.0;
    QString tipos;
    double somaLargos = 0;
    int largos = 0;
    for (const int corrida : corridas) {
        const bool largo = corrida > 1.5 * estreito;
        tipos += largo ? QLatin1Char('W') : QLatin1Char('N');
        if (largo) {
            somaLargos += corrida;
            ++largos;
        }
    }
    if (!tipos.startsWith(QStringLiteral("NNNN")) || !tipos.endsWith(QStringLiteral("WNN")))
        return leitura;
    QString digitos;
    for (qsizetype i = 4; i + 10 <= tipos.size() - 3; i += 10) {
        QString barras, espacos;
        for (int k = 0; k < 10; k += 2) {
            barras += tipos[i + k];
            espacos += tipos[i + k + 1];
        }
        int primeiro = -1, segundo = -1;
        for (int d = 0; d < 10; ++d) {
            if (barras == QLatin1String(kPadroes[d]))
                primeiro = d;
            if (espacos == QLatin1String(kPadroes[d]))
                segundo = d;
        }
        if (primeiro < 0 || segundo < 0)
            return leitura;
        digitos += QString::number(primeiro) + QString::number(segundo);
    }
    leitura.digitos = digitos;
    leitura.razao = largos == 0 ? 0 : somaLargos / largos / estreito;
    return leitura;
}
