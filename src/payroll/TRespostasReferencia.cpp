/*
 * Wraps a TDBUtils and caches the results of SELECTs that read only reference tables, named
 * SFGTBT<digits>_... The cache key is the SQL text plus the typed parameter values; all other SQL
 * passes straight through to the database. Each SQL text is classified once and the verdict kept
 * in m_Referencia. m_Consultas counts calls that reached the database, and a cache hit returns a
 * fresh copy positioned on its first row.
 */
#include "TRespostasReferencia.h"

#include <QRegularExpression>

namespace {

// A value written so that two values that differ never write the same.
QString Texto(const TValor& valor) {
    switch (valor.TipoValor()) {
    case TValor::Tipo::Decimal:
        // With 17 significant digits, different doubles never print the same, so they never share
        // a cache key.
        return QString::number(valor.AsFloat(), 'g', 17);
    case TValor::Tipo::Data:
    case TValor::Tipo::DataHora:
        return QString::number(valor.AsDateTime(), 'g', 17);
    default:
        return valor.TextoLog();
    }
}

} // namespace

TRespostasReferencia::TRespostasReferencia(TDBUtils& banco) : m_Banco(banco) {
    DefinirConectado(true);
}

bool TRespostasReferencia::SoReferencia(const QString& sql) {
    constexpr auto opcoes =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"), opcoes);
    // Whatever else may read or change something other than a reference table.
    static const QRegularExpression outros(QStringLiteral("SFGTBG|RDB\\$|MON\\$|GEN_ID|NEXT\\s+VALUE|ZORV_"), opcoes);
    // A FROM list (up to the clause that ends it) and the table of every JOIN.
    static const QRegularExpression lista(
        QStringLiteral("\\bFROM\\s+(.*?)(?=\\b(?:WHERE|ORDER|GROUP|HAVING|PLAN|ROWS|UNION|LEFT|RIGHT|INNER|"
                       "FULL|CROSS|JOIN)\\b|\\)|$)"),
        opcoes);
    static const QRegularExpression juncao(QStringLiteral("\\bJOIN\\s+([A-Z0-9_$]+)"), opcoes);
    static const QRegularExpression referencia(QStringLiteral("^SFGTBT\\d+_[A-Z0-9_]+$"), opcoes);
    // The statement must start with SELECT and contain none of the listed tokens anywhere, in any
    // case.
    if (!select.match(sql).hasMatch() || outros.match(sql).hasMatch())
        return false;
    QStringList tabelas;
    for (auto encontrada = lista.globalMatch(sql); encontrada.hasNext();)
        for (const QString& item : encontrada.next().captured(1).split(QLatin1Char(',')))
            tabelas << item.trimmed().section(QLatin1Char(' '), 0, 0);
    for (auto encontrada = juncao.globalMatch(sql); encontrada.hasNext();)
        tabelas << encontrada.next().captured(1);
    for (const QString& tabela : tabelas)
        if (!referencia.match(tabela).hasMatch())
            return false;
    // A SELECT where no table was found is not cached.
    return !tabelas.isEmpty();
}

std::unique_ptr<TResultado> TRespostasReferencia::Query(const QString& sql, const TParametros& parametros,
                                                        TComando* comando) {
    auto classificada = m_Referencia.constFind(sql);
    if (classificada == m_Referencia.constEnd())
        classificada = m_Referencia.insert(sql, SoReferencia(sql));
    // A call that brings a command object always goes to the database, even for a reference query.
    if (comando != nullptr || !classificada.value()) {
        ++m_Consultas;
        return m_Banco.Query(sql, parametros, comando);
    }
    QString chave = sql;
    for (const TValor& valor : parametros)
        chave += QChar(0x1f) + QString::number(static_cast<int>(valor.TipoValor())) + QChar(0x1e) + Texto(valor);
    auto resposta = m_Respostas.constFind(chave);
    if (resposta == m_Respostas.constEnd()) {
        ++m_Consultas;
        resposta = m_Respostas.insert(chave, *m_Banco.Query(sql, parametros));
    }
    // Each caller gets its own copy, so moving its cursor leaves the cached result at its first
    // row for the next hit.
    auto copia = std::make_unique<TResultado>(resposta.value());
    copia->Primeiro();
    return copia;
}
