/*
 * Reads table structure from the database's system tables. Ler turns each field row into a
 * TColunaBackup, mapping type and scale through TipoDoCampo, and Copiaveis keeps the columns whose
 * type is not Outro. Geradores lists the generators that are not system ones, and
 * IdentificadorSimples checks a name's form.
 */
#include "TEstruturaTabela.h"

#include "TDBUtils.h"

namespace {
// Field types of the system table RDB$FIELDS.
TColunaBackup::Tipo TipoDoCampo(int tipo, int escala) {
    switch (tipo) {
    case 7:  // SMALLINT
    case 8:  // INTEGER
    case 16: // BIGINT
        // A negative scale means stored decimals: a field with scale -2 becomes Numerico, and Ler
        // sets decimais to 2.
        return escala < 0 ? TColunaBackup::Tipo::Numerico : TColunaBackup::Tipo::Inteiro;
    case 10: // FLOAT
    case 27: // DOUBLE PRECISION
        return TColunaBackup::Tipo::Flutuante;
    case 14: // CHAR
    case 37: // VARCHAR
        return TColunaBackup::Tipo::Texto;
    case 12:
        return TColunaBackup::Tipo::Data;
    case 13:
        return TColunaBackup::Tipo::Hora;
    case 35:
        return TColunaBackup::Tipo::DataHora;
    default:
        return TColunaBackup::Tipo::Outro;
    }
}
} // namespace

QList<TColunaBackup> TEstruturaTabela::Ler(TDBUtils& banco, const QString& tabela) {
    // The table name is bound and compared exactly; a name that is not found gives no rows and an
    // empty list.
    const auto resultado = banco.Query(
        QStringLiteral(
            "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, F.RDB$FIELD_SCALE, "
            "F.RDB$COMPUTED_BLR IS NOT NULL, F.RDB$DIMENSIONS "
            "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
            "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"),
        {tabela});
    QList<TColunaBackup> colunas;
    for (int i = 0; i < resultado->Quantidade(); ++i) {
        const auto& linha = resultado->LinhaEm(i);
        TColunaBackup coluna;
        coluna.nome = linha[0].AsString();
        const int escala = linha[2].AsInteger();
        // The computed flag comes back from a boolean expression, so it is accepted either as a
        // non-zero integer or as the text "true".
        const bool calculada = linha[3].AsInteger() != 0 || linha[3].AsString() == QLatin1String("true");
        // A NULL dimension count means the column is not an array.
        const bool vetor = !linha[4].IsNull() && linha[4].AsInteger() > 0;
        // Computed and array columns become Outro whatever their field type, so Copiaveis leaves
        // them out.
        coluna.tipo =
            calculada || vetor ? TColunaBackup::Tipo::Outro : TipoDoCampo(linha[1].AsInteger(), escala);
        coluna.decimais = escala < 0 ? -escala : 0;
        colunas << coluna;
    }
    return colunas;
}

QList<TColunaBackup> TEstruturaTabela::Copiaveis(TDBUtils& banco, const QString& tabela) {
    QList<TColunaBackup> colunas;
    for (const TColunaBackup& coluna : Ler(banco, tabela))
        if (coluna.tipo != TColunaBackup::Tipo::Outro)
            colunas << coluna;
    return colunas;
}

QStringList TEstruturaTabela::Geradores(TDBUtils& banco) {
    const auto resultado = banco.Query(QStringLiteral(
        "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "ORDER BY RDB$GENERATOR_NAME"));
    QStringList nomes;
    for (int i = 0; i < resultado->Quantidade(); ++i)
        nomes << resultado->LinhaEm(i)[0].AsString();
    return nomes;
}

bool TEstruturaTabela::IdentificadorSimples(const QString& nome) {
    // From 1 to 63 characters, starting with A to Z: "TABELA_1" passes, while "1TABELA", "tabela"
    // and an empty name fail.
    if (nome.isEmpty() || nome.size() > 63 || !(nome[0] >= u'A' && nome[0] <= u'Z'))
        return false;
    for (const QChar c : nome)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$'))
            return false;
    return true;
}
