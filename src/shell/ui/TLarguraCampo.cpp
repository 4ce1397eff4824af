/*
 * Works out how wide a QLineEdit must be for a text to fit without scrolling. It asks the field's
 * own style how much of a trial width is left for contents, and keeps widening the trial until the
 * text fits. Alargar applies that width to a size hint, and DigitosMaisLargos and Letras build the
 * sample texts the other field classes measure.
 */
#include "TLarguraCampo.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace {
// QLineEdit draws its text this far from each side of its contents rectangle.
constexpr int kMargemHorizontal = 2;

// Each digit's advance is compared with the best so far and only a strictly wider one replaces it.
// With equal-width digits the answer stays '0'.
QChar DigitoMaisLargo(const QFontMetrics& metricas) {
    QChar maisLargo = u'0';
    for (char16_t c = u'1'; c <= u'9'; ++c)
        if (metricas.horizontalAdvance(QChar(c)) > metricas.horizontalAdvance(maisLargo))
            maisLargo = QChar(c);
    return maisLargo;
}
} // namespace

int TLarguraCampo::Largura(const QLineEdit& campo, const QString& texto) {
    const QFontMetricsF metricas(campo.font());
    QStyle* estilo = campo.style();
    QStyleOptionFrame opcao;
    opcao.initFrom(&campo);
    // The option is filled as a sunken line-edit frame with this field's frame width and read-only
    // state, so the style computes the contents rectangle for this field's look.
    opcao.lineWidth =
        campo.hasFrame() ? estilo->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &campo) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    if (campo.isReadOnly())
        opcao.state |= QStyle::State_ReadOnly;
    opcao.features = QStyleOptionFrame::None;

    // The field scrolls when the text, one pixel and the caret do not fit in the line.
    const int cursor = estilo->pixelMetric(QStyle::PM_TextCursorWidth, &opcao, &campo);
    const QMargins margens = campo.textMargins();
    // Example: a text 100.3 px wide with a 1 px caret and no text margins gives ceil 101 + 1 + 1 +
    // 4 = 107.
    const int necessario = static_cast<int>(std::ceil(metricas.horizontalAdvance(texto))) + 1 + cursor +
                           2 * kMargemHorizontal + margens.left() + margens.right();
    const int altura = std::max(campo.height(), campo.fontMetrics().height() + 8);
    int largura = necessario;
    // The style takes frame and padding out of the trial width, so each round adds the shortfall.
    // For example, with 107 needed and 101 usable, the next trial is 113. After 8 rounds the last
    // trial is kept even if still short.
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        opcao.rect = QRect(0, 0, largura, altura);
        const int util = estilo->subElementRect(QStyle::SE_LineEditContents, &opcao, &campo).width();
        if (util >= necessario)
            break;
        largura += necessario - util;
    }
    // The widget's contents margins lie outside the rectangle the style measured, so they are
    // added on top.
    const QMargins conteudo = campo.contentsMargins();
    return largura + conteudo.left() + conteudo.right();
}

QSize TLarguraCampo::Alargar(const QLineEdit& campo, QSize tamanho, const QString& texto) {
    tamanho.setWidth(std::max(tamanho.width(), Largura(campo, texto)));
    return tamanho;
}

QString TLarguraCampo::DigitosMaisLargos(const QFontMetrics& metricas, const QString& modelo) {
    const QChar digito = DigitoMaisLargo(metricas);
    QString texto = modelo;
    for (QChar& c : texto)
        if (c.isDigit())
            c = digito;
    return texto;
}

QString TLarguraCampo::Letras(int quantidade) {
    // The count is clamped: a negative count gives an empty string and anything above 20 gives the
    // 20 letters "A" to "T".
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").left(std::clamp(quantidade, 0, CaracteresVisiveis));
}
