/*
 * Renders a report as plain text lines, one per printed line, each with a one-letter prefix that
 * tells its kind.
 */
#include "TRelatorio.h"

QStringList TRelatorio::Texto() const {
    QStringList texto{QStringLiteral("# ") + titulo};
    if (!subtitulo.isEmpty())
        texto << QStringLiteral("# ") + subtitulo;
    for (const QString& linha : cabecalho)
        texto << QStringLiteral("# ") + linha;
    if (!colunas.empty()) {
        QStringList titulos;
        for (const TColunaRelatorio& coluna : colunas)
            titulos << coluna.titulo;
        texto << QStringLiteral("| ") + titulos.join(QStringLiteral(" | "));
    }
    // Texts are read with value(), so a line with fewer texts than its kind uses prints empty text
    // instead of failing. A total {"TOTAL", "3"} becomes "T TOTAL = 3", and with no second text it
    // is just "T TOTAL".
    for (const TLinhaRelatorio& linha : linhas) {
        switch (linha.tipo) {
        case TLinhaRelatorio::TTipo::Grupo:
            texto << QStringLiteral("G ") + linha.textos.value(0);
            break;
        case TLinhaRelatorio::TTipo::Detalhe:
            texto << QStringLiteral("D ") + linha.textos.join(QStringLiteral(" | "));
            break;
        case TLinhaRelatorio::TTipo::Total:
            texto << QStringLiteral("T ") + linha.textos.value(0) +
                         (linha.textos.value(1).isEmpty() ? QString()
                                                          : QStringLiteral(" = ") + linha.textos.value(1));
            break;
        case TLinhaRelatorio::TTipo::Nota:
            texto << QStringLiteral("N ") + linha.textos.value(0);
            break;
        }
    }
    return texto;
}
