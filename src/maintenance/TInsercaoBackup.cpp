/*
 * Parses one backup INSERT statement into its table name, column names and literal values without
 * running it. A private cursor, TLeitura, walks the text from left to right. Interpretar calls its
 * pieces in the statement's fixed order (keywords, table, column list, VALUES, value list) and
 * refuses at the first piece that does not fit. Names come back upper-cased, so keywords and names
 * match in any case of letters.
 */
#include "TInsercaoBackup.h"

#include "TEstruturaTabela.h"

namespace {
// A cursor over the statement's text that reads its pieces one after the other.
class TLeitura {
public:
    explicit TLeitura(const QString& texto) : m_Texto(texto) {}

    void PularEspacos() {
        // Only space, tab, CR and LF count as blanks; any other character stops the skip and must
        // be matched by the next piece.
        while (m_Posicao < m_Texto.size() && (m_Texto[m_Posicao] == u' ' || m_Texto[m_Posicao] == u'\t' ||
                                              m_Texto[m_Posicao] == u'\r' || m_Texto[m_Posicao] == u'\n'))
            ++m_Posicao;
    }
    bool Fim() {
        PularEspacos();
        return m_Posicao >= m_Texto.size();
    }
    bool Simbolo(QChar simbolo) {
        PularEspacos();
        if (m_Posicao < m_Texto.size() && m_Texto[m_Posicao] == simbolo) {
            ++m_Posicao;
            return true;
        }
        return false;
    }
    // A name of letters, digits, '_' and '$', answered in upper case; empty when none.
    QString Nome() {
        PularEspacos();
        const qsizetype inicio = m_Posicao;
        // Only ASCII characters qualify: a non-ASCII letter ends the name there and is left for
        // the next piece.
        while (m_Posicao < m_Texto.size() &&
               (m_Texto[m_Posicao].isLetterOrNumber() || m_Texto[m_Posicao] == u'_' ||
                m_Texto[m_Posicao] == u'$') &&
               m_Texto[m_Posicao].unicode() < 128)
            ++m_Posicao;
        return m_Texto.mid(inicio, m_Posicao - inicio).toUpper();
    }
    // The whole name is compared, so 'NULLX' is not NULL; on a mismatch the position is put back
    // so that another piece can be tried at the same place.
    bool Palavra(const char* palavra) {
        const qsizetype antes = m_Posicao;
        if (Nome() == QLatin1String(palavra))
            return true;
        m_Posicao = antes;
        return false;
    }
    std::optional<TLiteralSqlBackup> Literal() {
        PularEspacos();
        if (m_Posicao >= m_Texto.size())
            return std::nullopt;
        const QChar c = m_Texto[m_Posicao];
        // A doubled apostrophe inside the text stands for one: 'it''s' gives it's.
        if (c == u'\'') {
            QString texto;
            ++m_Posicao;
            while (m_Posicao < m_Texto.size()) {
                if (m_Texto[m_Posicao] == u'\'') {
                    if (m_Posicao + 1 < m_Texto.size() && m_Texto[m_Posicao + 1] == u'\'') {
                        texto += u'\'';
                        m_Posicao += 2;
                        continue;
                    }
                    ++m_Posicao;
                    return TLiteralSqlBackup{TLiteralSqlBackup::Tipo::Texto, texto};
                }
                texto += m_Texto[m_Posicao++];
            }
            return std::nullopt; // text not closed
        }
        // Numbers are only scanned here, not checked: digits, '.', 'e', 'E', and a sign only right
        // after an 'e' or 'E', so '-1.5e+3' is read whole while '1-2' stops at the '-'. Whether
        // the form suits the column is decided later by TLiteralBackup::Ler.
        if (c == u'-' || c == u'+' || c == u'.' || (c >= u'0' && c <= u'9')) {
            const qsizetype inicio = m_Posicao++;
            while (m_Posicao < m_Texto.size()) {
                const QChar d = m_Texto[m_Posicao];
                const bool expoente = (d == u'-' || d == u'+') &&
                                      (m_Texto[m_Posicao - 1] == u'e' || m_Texto[m_Posicao - 1] == u'E');
                if (!((d >= u'0' && d <= u'9') || d == u'.' || d == u'e' || d == u'E' || expoente))
                    break;
                ++m_Posicao;
            }
            return TLiteralSqlBackup{TLiteralSqlBackup::Tipo::Numero,
                                     m_Texto.mid(inicio, m_Posicao - inicio)};
        }
        // Tried last, once the value is neither a text nor a number; the default literal is NULL.
        if (Palavra("NULL"))
            return TLiteralSqlBackup{};
        return std::nullopt;
    }

private:
    const QString& m_Texto;
    qsizetype m_Posicao = 0;
};
} // namespace

std::optional<TInsercaoBackup> TInsercaoBackup::Interpretar(const QString& texto) {
    TLeitura leitura(texto);
    TInsercaoBackup insercao;
    if (!leitura.Palavra("INSERT") || !leitura.Palavra("INTO"))
        return std::nullopt;
    insercao.m_Tabela = leitura.Nome();
    if (!TEstruturaTabela::IdentificadorSimples(insercao.m_Tabela) || !leitura.Simbolo(u'('))
        return std::nullopt;
    // Columns are separated by commas, and each one must pass the same identifier check as the
    // table.
    do {
        const QString coluna = leitura.Nome();
        if (!TEstruturaTabela::IdentificadorSimples(coluna))
            return std::nullopt;
        insercao.m_Colunas << coluna;
    } while (leitura.Simbolo(u','));
    if (!leitura.Simbolo(u')') || !leitura.Palavra("VALUES") || !leitura.Simbolo(u'('))
        return std::nullopt;
    do {
        auto valor = leitura.Literal();
        if (!valor)
            return std::nullopt;
        insercao.m_Valores << *valor;
    } while (leitura.Simbolo(u','));
    if (!leitura.Simbolo(u')'))
        return std::nullopt;
    // The closing semicolon is optional.
    leitura.Simbolo(u';');
    // Fim skips trailing blanks, so only blanks may follow; a second statement after the semicolon
    // makes the whole text fail.
    if (!leitura.Fim() || insercao.m_Colunas.size() != insercao.m_Valores.size())
        return std::nullopt;
    return insercao;
}
