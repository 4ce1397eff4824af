#include "TCamposCli.h"

std::optional<TCamposCli> TCamposCli::Ler(const QStringList& argumentos, const QStringList& camposAceitos,
                                          QString& erro) {
    TCamposCli campos;
    for (const QString& argumento : argumentos) {
        const qsizetype igual = argumento.indexOf(QLatin1Char('='));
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
        campos.m_Valores.insert(nome, argumento.mid(igual + 1));
    }
    return campos;
}

QString TCamposCli::Texto(const QString& campo, const QString& padrao) const {
    return m_Valores.value(campo, padrao);
}

qint64 TCamposCli::Inteiro(const QString& campo, qint64 padrao) {
    if (!m_Valores.contains(campo) || m_Valores.value(campo).trimmed().isEmpty())
        return padrao;
    bool ok = false;
    const qint64 valor = m_Valores.value(campo).trimmed().toLongLong(&ok);
    if (!ok && m_Erro.isEmpty())
        m_Erro = QStringLiteral("Valor inteiro inválido em %1: %2").arg(campo, m_Valores.value(campo));
    return ok ? valor : padrao;
}

double TCamposCli::Decimal(const QString& campo, double padrao) {
    if (!m_Valores.contains(campo) || m_Valores.value(campo).trimmed().isEmpty())
        return padrao;
    QString texto = m_Valores.value(campo).trimmed();
    if (texto.contains(QLatin1Char(',')))
        texto = texto.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    if (!ok && m_Erro.isEmpty())
        m_Erro = QStringLiteral("Valor decimal inválido em %1: %2").arg(campo, m_Valores.value(campo));
    return ok ? valor : padrao;
}

TDateTime TCamposCli::Data(const QString& campo, TDateTime padrao) {
    if (!m_Valores.contains(campo))
        return padrao;
    const QString texto = m_Valores.value(campo).trimmed();
    if (texto.isEmpty())
        return NullDate;
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    // A text that is not a date reaches the entity as the invalid date, whose own check
    // reports it with its catalogued message, as the entry screens do.
    return data.isValid() ? TDataHora::DeData(data) : DataInvalida;
}
