#include "TDecimal.h"

#include <cmath>

namespace {

constexpr int kDigitosSignificativos = 15;

// Sign, integer digits and fraction digits of a value written with 15 significant digits.
struct TPartes {
    bool negativo = false;
    QString inteiro;
    QString fracao;
};

bool Decompor(double valor, TPartes& partes) {
    if (!std::isfinite(valor))
        return false;
    // "d.dddddddddddddde+XX": the 'e' form carries the 15 digits and the exponent.
    const QString cientifico = QString::number(valor, 'e', kDigitosSignificativos - 1);
    const qsizetype posE = cientifico.indexOf(u'e');
    QString mantissa = cientifico.left(posE);
    const int expoente = cientifico.mid(posE + 1).toInt();
    partes.negativo = mantissa.startsWith(u'-');
    if (partes.negativo)
        mantissa.remove(0, 1);
    mantissa.remove(u'.');
    if (valor == 0.0) {
        partes.negativo = false;
        partes.inteiro = QStringLiteral("0");
        partes.fracao = QString(kDigitosSignificativos - 1, u'0');
        return true;
    }
    const int digitosInteiros = expoente + 1;
    if (digitosInteiros <= 0) {
        partes.inteiro = QStringLiteral("0");
        partes.fracao = QString(-digitosInteiros, u'0') + mantissa;
    } else if (digitosInteiros >= mantissa.size()) {
        partes.inteiro = mantissa + QString(digitosInteiros - mantissa.size(), u'0');
        partes.fracao.clear();
    } else {
        partes.inteiro = mantissa.left(digitosInteiros);
        partes.fracao = mantissa.mid(digitosInteiros);
    }
    return true;
}

// Adds one to a text of decimal digits ("199" gives "200", "99" gives "100").
QString SomarUm(const QString& digitos) {
    QString resultado = digitos;
    for (qsizetype i = resultado.size() - 1; i >= 0; --i) {
        if (resultado[i] != u'9') {
            resultado[i] = QChar(resultado[i].unicode() + 1);
            return resultado;
        }
        resultado[i] = u'0';
    }
    return QStringLiteral("1") + resultado;
}

// The digits of the value rounded half away from zero to the given decimals, without the
// separator, and its sign.
bool Arredondar(double valor, int casas, QString& digitos, bool& negativo) {
    TPartes partes;
    if (!Decompor(valor, partes))
        return false;
    QString fracao = partes.fracao;
    if (fracao.size() < casas + 1)
        fracao += QString(casas + 1 - fracao.size(), u'0');
    digitos = partes.inteiro + fracao.left(casas);
    if (fracao[casas] >= u'5')
        digitos = SomarUm(digitos);
    negativo = partes.negativo;
    return true;
}

} // namespace

QString TDecimal::Posicional(double valor) {
    TPartes partes;
    if (!Decompor(valor, partes))
        return QString();
    QString texto = partes.negativo ? QStringLiteral("-") : QString();
    texto += partes.inteiro;
    if (!partes.fracao.isEmpty())
        texto += u'.' + partes.fracao;
    return texto;
}

QString TDecimal::Fixo(double valor, int casas) {
    if (casas < 0)
        casas = 0;
    QString digitos;
    bool negativo = false;
    if (!Arredondar(valor, casas, digitos, negativo)) {
        digitos = QString(casas + 1, u'0');
        negativo = false;
    }
    if (digitos.size() < casas + 1)
        digitos = QString(casas + 1 - digitos.size(), u'0') + digitos;
    QString inteiro = digitos.left(digitos.size() - casas);
    while (inteiro.size() > 1 && inteiro[0] == u'0')
        inteiro.remove(0, 1);
    QString texto = inteiro;
    if (casas > 0)
        texto += u'.' + digitos.right(casas);
    const bool zero = digitos.count(u'0') == digitos.size();
    if (negativo && !zero)
        texto.prepend(u'-');
    return texto;
}

qint64 TDecimal::Centavos(double valor) {
    // The amounts of the system are answered without writing their text. Below a billion, the
    // 15-digit decimal reading lies within 1e-4 hundredths of the value (and the product by 100
    // within 1e-5), so a value whose hundredths are farther than 1e-3 from a half rounds the
    // same way from either. Values near a half (0.285) and beyond take the decimal text.
    constexpr double kLimiteDireto = 1e9;
    constexpr double kMargemMeio = 1e-3;
    if (std::isfinite(valor) && std::fabs(valor) < kLimiteDireto) {
        const double centesimos = std::fabs(valor) * 100.0;
        const double inteiros = std::floor(centesimos);
        const double fracao = centesimos - inteiros;
        if (std::fabs(fracao - 0.5) > kMargemMeio) {
            const qint64 centavos = static_cast<qint64>(inteiros) + (fracao > 0.5 ? 1 : 0);
            return valor < 0 ? -centavos : centavos;
        }
    }
    QString digitos;
    bool negativo = false;
    if (!Arredondar(valor, 2, digitos, negativo))
        return 0;
    bool ok = false;
    const qint64 centavos = digitos.toLongLong(&ok);
    if (!ok)
        return 0;
    return negativo ? -centavos : centavos;
}
