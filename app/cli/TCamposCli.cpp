/*
 * Splits "campo=valor" arguments into a map, then converts each field on request: whole numbers by
 * digit count, amounts in two spellings, dates as dd/MM/yyyy, and search texts by column length.
 * Ler refuses structural problems at once and returns nullopt with a message. The typed accessors
 * instead keep only the first malformed value in m_Erro and return the default, so a caller can
 * apply every field and then check Erro().
 */
#include "TCamposCli.h"

#include <QLocale>
#include <QRegularExpression>

std::optional<TCamposCli> TCamposCli::Ler(const QStringList& argumentos, const QStringList& camposAceitos,
                                          QString& erro) {
    TCamposCli campos;
    for (const QString& argumento : argumentos) {
        const qsizetype igual = argumento.indexOf(QLatin1Char('='));
        // This rejects both a missing '=' (index -1) and an empty name ("=5" gives index 0).
        if (igual <= 0) {
            erro = QStringLiteral("Argumento sem \"campo=valor\": %1").arg(argumento);
            return std::nullopt;
        }
        const QString nome = argumento.left(igual);
        if (!camposAceitos.contains(nome)) {
            erro = QStringLiteral("Campo desconhecido: %1 (aceitos: %2)")
                       .arg(nome, camposAceitos.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        if (campos.m_Valores.contains(nome)) {
            erro = QStringLiteral("Campo repetido: %1").arg(nome);
            return std::nullopt;
        }
        // The value is everything after the first '=', so "razao=a=b" keeps "a=b". An empty value
        // is also kept.
        campos.m_Valores.insert(nome, argumento.mid(igual + 1));
    }
    return campos;
}

int TCamposCli::DigitosCampo(const QString& campo) {
    // The lengths of the entry fields (a list's code for the fields chosen from a list).
    static const QMap<QString, int> digitos{
        {QStringLiteral("tipo"), 1},          {QStringLiteral("tipoTomador"), 1},
        {QStringLiteral("sexo"), 1},          {QStringLiteral("avisoPrevio"), 1},
        {QStringLiteral("simples"), 1},       {QStringLiteral("categoria"), 2},
        {QStringLiteral("horasSemanais"), 2}, {QStringLiteral("pis"), 11},
        {QStringLiteral("inscricao"), 14},    {QStringLiteral("inscricaoTomador"), 14}};
    // Fields not listed take 18 digits. Eighteen digits always fit in a qint64, so toLongLong
    // cannot overflow.
    return digitos.value(campo, 18);
}

std::optional<qint64> TCamposCli::LerInteiro(const QString& texto, int digitos) {
    const QString numero = texto.trimmed();
    // The size is checked after trimming, and only digits pass, so signs and inner blanks are
    // refused. Example: " 007 " with 3 digits gives 7.
    if (numero.isEmpty() || numero.size() > digitos)
        return std::nullopt;
    for (const QChar c : numero)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return numero.toLongLong();
}

std::optional<double> TCamposCli::LerDinheiro(const QString& texto) {
    // "1234", "1234,5", "1234.56": digits and at most two decimals after one separator; or
    // "1.234,56": thousands separated by '.', then ',' and the decimals.
    static const QRegularExpression simples(QStringLiteral("^([0-9]+)(?:[.,]([0-9]{1,2}))?$"));
    static const QRegularExpression milhares(
        QStringLiteral("^([0-9]{1,3}(?:\\.[0-9]{3})+),([0-9]{1,2})$"));
    const QString numero = texto.trimmed();
    // The simple form is tried first. "1.23" reads as 1.23, while "1.234" matches neither pattern
    // (three decimals, no ',') and is refused.
    QRegularExpressionMatch partes = simples.match(numero);
    if (!partes.hasMatch())
        partes = milhares.match(numero);
    if (!partes.hasMatch())
        return std::nullopt;
    // Removing the dots turns "1.234,5" into "1234" and "5". The number is rebuilt as "1234.5" and
    // parsed in the C locale, so the user's locale cannot change the separator.
    const QString inteiros = partes.captured(1).remove(QLatin1Char('.'));
    const QString decimais = partes.captured(2);
    const double valor = QLocale::c().toDouble(inteiros + QLatin1Char('.') +
                                               (decimais.isEmpty() ? QStringLiteral("0") : decimais));
    if (valor > MaximoDinheiro)
        return std::nullopt;
    return valor;
}

QString TCamposCli::Texto(const QString& campo, const QString& padrao) const {
    return m_Valores.value(campo, padrao);
}

void TCamposCli::RegistrarErro(const QString& campo, const QString& esperado) {
    // Only the first error is kept; later ones are dropped.
    if (m_Erro.isEmpty())
        m_Erro =
            QStringLiteral("Valor inválido em %1: \"%2\" (%3)").arg(campo, m_Valores.value(campo), esperado);
}

qint64 TCamposCli::Inteiro(const QString& campo, qint64 padrao) {
    // An absent or blank field returns the default without recording any error.
    if (!m_Valores.contains(campo) || m_Valores.value(campo).trimmed().isEmpty())
        return padrao;
    const int digitos = DigitosCampo(campo);
    const auto valor = LerInteiro(m_Valores.value(campo), digitos);
    if (!valor) {
        RegistrarErro(campo, digitos == 1 ? QStringLiteral("um dígito")
                                          : QStringLiteral("número inteiro de até %1 dígitos").arg(digitos));
        return padrao;
    }
    return *valor;
}

double TCamposCli::Dinheiro(const QString& campo, double padrao) {
    if (!m_Valores.contains(campo) || m_Valores.value(campo).trimmed().isEmpty())
        return padrao;
    const auto valor = LerDinheiro(m_Valores.value(campo));
    if (!valor) {
        RegistrarErro(campo, QStringLiteral("valor sem sinal, com até duas casas decimais após ',', "
                                            "por exemplo 1.234,56, até 9.999.999.999.999,99"));
        return padrao;
    }
    return *valor;
}

QString TCamposCli::Pesquisa(const QString& campo, int tamanho) {
    const QString texto = m_Valores.value(campo);
    // The text is returned even when it is too long. An earlier error keeps priority over this
    // one.
    if (texto.size() > tamanho && m_Erro.isEmpty())
        m_Erro = QStringLiteral("Texto longo demais em %1: %2 caracteres (o campo tem no máximo %3).")
                     .arg(campo)
                     .arg(texto.size())
                     .arg(tamanho);
    return texto;
}

TDateTime TCamposCli::Data(const QString& campo, TDateTime padrao) {
    if (!m_Valores.contains(campo))
        return padrao;
    const QString texto = m_Valores.value(campo).trimmed();
    // A blank value clears the date to NullDate. An absent field instead keeps padrao.
    if (texto.isEmpty())
        return NullDate;
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    // A text that is not a date reaches the entity as the invalid date, whose own check
    // reports it with its catalogue message, as the entry screens do.
    return data.isValid() ? TDataHora::DeData(data) : DataInvalida;
}
